// Info answers of the dual-area applets: the per-applet facts, the FG constant tables and the
// query dispatch.

#include "models/dual_area/DualAreaInfo.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "framework/sdk/SdkBinding.h"
#include "models/dual_area/DualAreaMemberTables.h"

namespace orvo::models::dual_area {
namespace {

// Per-applet facts, read as kApplets[indexOf(applet)], so the row order has to match indexOf, just
// as the Mosaic, Luma, Tri order in constantTable does. answerInfo hands out the name, version,
// build version, description, category, class string and both identifiers by address, so these
// texts must stay in static storage.
const DualAreaAppletInfo kApplets[] = {
    {"Cap_PairLiteFrameMosaic", "2.1.1.8", "2.1.1.8.20180718.073726", "1.8",
     "Advanced Snapforms with 12Bit image processing, high quality extended Bayer (HQe) demosaicing, "
     "white balancing and lookup table for two Camera Link BASE configuration grayscale area scan "
     "cameras with Bayer CFA and high resolution sensor.",
     "Snapforms:Area",
     "class=standard,family=acquisition,type=dual,sensortype=area,color=bayer,interface=cl",
     "c2237f68-8e59-4db8-a731-2528828d7559", "eb748bec-7c94-4501-b368-bdc5c393ae78",
     7075123, 0, 10},
    {"Cap_PairLiteFrameLuma", "2.1.1.7", "2.1.1.7.20180718.074236", "1.7",
     "Advanced Snapforms with 16Bit image processing and lookup table for two Camera Link BASE "
     "configuration monochrome area scan cameras and high resolution sensor.",
     "Snapforms:Area",
     "class=standard,family=acquisition,type=dual,sensortype=area,color=gray,interface=cl",
     "bc2edad0-dc51-42a2-88b7-3babdb8000dd", "1b4ac010-0b40-4987-bf1e-e45f80dba7cc",
     6603906, 0, 9},
    {"Cap_PairLiteFrameTri", "2.1.1.8", "2.1.1.8.20180718.074727", "1.8",
     "Advanced Snapforms with 8Bit image processing per component and lookup table for two Camera "
     "Link BASE configuration RGB area scan cameras and high resolution sensor.",
     "Snapforms:Area",
     "class=standard,family=acquisition,type=dual,sensortype=area,color=rgb,interface=cl",
     "55efd6f1-64c3-445c-8a0a-b12f30131728", "e34f8533-f3a8-4bd6-a83b-7b9a1d213659",
     6084785, 1, 8},
};

// The FG constants of Cap_PairLiteFrameMosaic, by family. The trigger-output and pulse-generator
// names serve both camera ports with the same values, so each is held once.
const FgConstantRow kMosaicConstants[] = {
    {"FG_YES", 1},
    {"FG_NO", 0},
    {"FG_ON", 1},
    {"FG_OFF", 0},
    {"FG_INITIALIZE", 0},
    {"FG_POCL_CONNECTION_SENSE", 1},
    {"FG_POCL_WAIT_FOR_CONNECTION", 6},
    {"FG_POCL_CAMERA_DETECTED", 2},
    {"FG_POCL_CAMERA_CLOCK_DETECTED", 3},
    {"FG_CL_WAIT_FOR_CONNECTION", 7},
    {"FG_CL_CAMERA_DETECTED", 4},
    {"FG_CL_CAMERA_CLOCK_DETECTED", 5},
    {"FG_POCL_DISABLED", 8},
    {"FG_CL_SINGLETAP_8_BIT", 8},
    {"FG_CL_SINGLETAP_10_BIT", 10},
    {"FG_CL_SINGLETAP_12_BIT", 12},
    {"FG_CL_SINGLETAP_14_BIT", 14},
    {"FG_CL_SINGLETAP_16_BIT", 16},
    {"FG_CL_DUALTAP_8_BIT", 108},
    {"FG_CL_DUALTAP_10_BIT", 110},
    {"FG_CL_DUALTAP_12_BIT", 112},
    {"FG_CL_TRIPLETAP_8_BIT", 120},
    {"FG_APPLY", 1},
    {"FG_ENDOFLINE", 0},
    {"FG_ENDOFFRAME", 1},
    {"FG_GEOMETRY_1X_1Y", 0x1100110},
    {"FG_GEOMETRY_1X_2Y", 0x1100210},
    {"FG_GEOMETRY_1X_2YE", 0x1100211},
    {"FG_GEOMETRY_1X2_1Y", 0x1200110},
    {"FG_GEOMETRY_1X2_2YE", 0x1200211},
    {"FG_GEOMETRY_1X3_1Y", 0x1300110},
    {"FG_GEOMETRY_1X4_1Y", 0x1400110},
    {"FG_GEOMETRY_2X_1Y", 0x2100110},
    {"FG_GEOMETRY_2XE_1Y", 0x2110110},
    {"FG_GEOMETRY_2XM_1Y", 0x2120110},
    {"FG_GEOMETRY_2X_2Y", 0x2100210},
    {"FG_GEOMETRY_2X_2YE", 0x2100211},
    {"FG_GEOMETRY_2XE_2Y", 0x2110210},
    {"FG_GEOMETRY_2XE_2YE", 0x2110211},
    {"FG_GEOMETRY_2XM_2Y", 0x2120210},
    {"FG_GEOMETRY_2XM_2YE", 0x2120211},
    {"FG_GEOMETRY_2X2_1Y", 0x2200110},
    {"FG_GEOMETRY_2X2E_1Y", 0x2210110},
    {"FG_GEOMETRY_2X2M_1Y", 0x2220110},
    {"FG_GEOMETRY_4X_1Y", 0x4100110},
    {"FG_VANTAGEPOINT_TOP_LEFT", 0},
    {"FG_VANTAGEPOINT_TOP_RIGHT", 1},
    {"FG_VANTAGEPOINT_BOTTOM_LEFT", 2},
    {"FG_VANTAGEPOINT_BOTTOM_RIGHT", 3},
    {"FG_COL24", 2},
    {"FG_COL30", 5},
    {"FG_COL36", 7},
    {"FG_COL48", 6},
    {"FG_LEFT_ALIGNED", 1},
    {"FG_RIGHT_ALIGNED", 0},
    {"FG_CUSTOM_BIT_SHIFT_MODE", 2},
    {"FG_CAMPORT", 0},
    {"FG_CAMERASIMULATOR", 1},
    {"FG_HORIZONTAL", 1},
    {"FG_VERTICAL", 2},
    {"FG_DIAGONAL", 3},
    {"FG_PIXEL_FREQUENCY", 0},
    {"FG_LINERATE", 1},
    {"FG_FRAMERATE", 2},
    {"SIMULATION_FREE_RUN", 0},
    {"RISING_EDGE_TRIGGERS_LINE", 8},
    {"RISING_EDGE_TRIGGERS_FRAME", 9},
    {"LUT_TYPE_PROCESSING", 3},
    {"LUT_TYPE_CUSTOM", 0},
    {"LUT_IMPLEMENTATION_FULL_LUT", 0},
    {"LUT_IMPLEMENTATION_KNEELUT", 1},
    {"GreenFollowedByRed", 3},
    {"GreenFollowedByBlue", 0},
    {"RedFollowedByGreen", 2},
    {"BlueFollowedByGreen", 1},
    {"ATM_GENERATOR", 1},
    {"ATM_EXTERNAL", 2},
    {"ATM_SOFTWARE", 4},
    {"ATM_SYNCHRONIZED", 3},
    {"TS_ACTIVE", 0},
    {"TS_ASYNC_STOP", 1},
    {"TS_SYNC_STOP", 2},
    {"TRGINSRC_GPI_0", 0},
    {"TRGINSRC_GPI_1", 1},
    {"TRGINSRC_GPI_2", 2},
    {"TRGINSRC_GPI_3", 3},
    {"TRGINSRC_GPI_4", 4},
    {"TRGINSRC_GPI_5", 5},
    {"TRGINSRC_GPI_6", 6},
    {"TRGINSRC_GPI_7", 7},
    {"TRGINSRC_FRONT_GPI_0", 16},
    {"TRGINSRC_FRONT_GPI_1", 17},
    {"TRGINSRC_FRONT_GPI_2", 18},
    {"TRGINSRC_FRONT_GPI_3", 19},
    {"LOW_ACTIVE", 1},
    {"HIGH_ACTIVE", 0},
    {"IS_BUSY", 1},
    {"IS_NOT_BUSY", 0},
    {"VCC", 5},
    {"GND", 4},
    {"CAM_A_PULSEGEN0", 50},
    {"CAM_A_PULSEGEN1", 51},
    {"CAM_A_PULSEGEN2", 52},
    {"CAM_A_PULSEGEN3", 53},
    {"CAM_A_NOT_PULSEGEN0", 60},
    {"CAM_A_NOT_PULSEGEN1", 61},
    {"CAM_A_NOT_PULSEGEN2", 62},
    {"CAM_A_NOT_PULSEGEN3", 63},
    {"CAM_B_PULSEGEN0", 54},
    {"CAM_B_PULSEGEN1", 55},
    {"CAM_B_PULSEGEN2", 56},
    {"CAM_B_PULSEGEN3", 57},
    {"CAM_B_NOT_PULSEGEN0", 64},
    {"CAM_B_NOT_PULSEGEN1", 65},
    {"CAM_B_NOT_PULSEGEN2", 66},
    {"CAM_B_NOT_PULSEGEN3", 67},
    {"BYPASS_GPI_0", 10},
    {"BYPASS_GPI_1", 11},
    {"BYPASS_GPI_2", 12},
    {"BYPASS_GPI_3", 13},
    {"BYPASS_GPI_4", 14},
    {"BYPASS_GPI_5", 15},
    {"BYPASS_GPI_6", 16},
    {"BYPASS_GPI_7", 17},
    {"NOT_BYPASS_GPI_0", 20},
    {"NOT_BYPASS_GPI_1", 21},
    {"NOT_BYPASS_GPI_2", 22},
    {"NOT_BYPASS_GPI_3", 23},
    {"NOT_BYPASS_GPI_4", 24},
    {"NOT_BYPASS_GPI_5", 25},
    {"NOT_BYPASS_GPI_6", 26},
    {"NOT_BYPASS_GPI_7", 27},
    {"BYPASS_FRONT_GPI_0", 30},
    {"BYPASS_FRONT_GPI_1", 31},
    {"BYPASS_FRONT_GPI_2", 32},
    {"BYPASS_FRONT_GPI_3", 33},
    {"NOT_BYPASS_FRONT_GPI_0", 40},
    {"NOT_BYPASS_FRONT_GPI_1", 41},
    {"NOT_BYPASS_FRONT_GPI_2", 42},
    {"NOT_BYPASS_FRONT_GPI_3", 43},
    {"PULSEGEN0", 0},
    {"PULSEGEN1", 1},
    {"PULSEGEN2", 2},
    {"PULSEGEN3", 3},
    {"NOT_PULSEGEN0", 6},
    {"NOT_PULSEGEN1", 7},
    {"NOT_PULSEGEN2", 8},
    {"NOT_PULSEGEN3", 9},
};
// Pins the base table at 148 rows, so an added or dropped row breaks the build. The Luma and Tri
// tables are derived from this one by removing and inserting rows, so any change here reaches them
// too.
static_assert(std::size(kMosaicConstants) == 148);

// Gray: gray formats in place of the colour formats, no Bayer pattern.
constexpr std::string_view kLumaRemoved[] = {
    "FG_COL24", "FG_COL30", "FG_COL36", "FG_COL48",
    "GreenFollowedByRed", "GreenFollowedByBlue", "RedFollowedByGreen", "BlueFollowedByGreen",
};
// Gray output formats that Luma gains in place of the four FG_COL rows that kLumaRemoved drops.
const FgConstantRow kLumaFormats[] = {
    {"FG_GRAY", 3},
    {"FG_GRAY10", 21},
    {"FG_GRAY12", 22},
    {"FG_GRAY16", 1},
};
// Anchors kLumaFormats at the vantage-point rows, where the removed FG_COL block stood in the
// Mosaic table. If every removal and insertion applies, Luma ends with 148 − 8 + 4 = 144 rows.
const RowInsertion<FgConstantRow> kLumaInserted[] = {
    {"FG_VANTAGEPOINT_BOTTOM_RIGHT", kLumaFormats},
};

// RGB: one camera type and one format, no bit alignment and no Bayer pattern.
constexpr std::string_view kTriRemoved[] = {
    "FG_CL_SINGLETAP_8_BIT", "FG_CL_SINGLETAP_10_BIT", "FG_CL_SINGLETAP_12_BIT",
    "FG_CL_SINGLETAP_14_BIT", "FG_CL_SINGLETAP_16_BIT", "FG_CL_DUALTAP_8_BIT",
    "FG_CL_DUALTAP_10_BIT", "FG_CL_DUALTAP_12_BIT", "FG_CL_TRIPLETAP_8_BIT",
    "FG_COL30", "FG_COL36", "FG_COL48",
    "FG_LEFT_ALIGNED", "FG_RIGHT_ALIGNED", "FG_CUSTOM_BIT_SHIFT_MODE",
    "GreenFollowedByRed", "GreenFollowedByBlue", "RedFollowedByGreen", "BlueFollowedByGreen",
};
// The single camera type Tri keeps, in place of the nine tap camera types that kTriRemoved drops.
const FgConstantRow kTriCameraTypes[] = {
    {"FG_CL_RGB", 500},
};
// FG_POCL_DISABLED directly precedes the tap camera types in the Mosaic table, so this anchor
// keeps FG_CL_RGB in that block. If every edit applies, Tri ends with 148 − 19 + 1 = 130 rows.
const RowInsertion<FgConstantRow> kTriInserted[] = {
    {"FG_POCL_DISABLED", kTriCameraTypes},
};

// Table order and lookup order of one applet's constants.
struct ConstantTable {
    // Rows in table order, the order fgConstantRows exposes.
    std::vector<FgConstantRow> rows;
    // The same rows sorted by name, for fgConstantValue's binary search; they must stay sorted by
    // the comparator that search uses.
    std::vector<FgConstantRow> byName;
};

ConstantTable buildConstantTable(DualAreaApplet applet) {
    ConstantTable table;
    table.rows = buildMemberRows<FgConstantRow>(applet, kMosaicConstants, {kLumaRemoved, kLumaInserted},
                                                {kTriRemoved, kTriInserted});
    // A copy, so sorting byName leaves rows in table order. It has to come after rows is filled,
    // or it would be empty.
    table.byName = table.rows;
    // The sort is stable, so rows with equal names keep their table order and lower_bound finds
    // the earliest of them. The key comparison here and the one in fgConstantValue must agree, or
    // the search misses rows.
    std::stable_sort(table.byName.begin(), table.byName.end(),
                     [](const FgConstantRow& a, const FgConstantRow& b) { return a.key() < b.key(); });
    return table;
}

// Built on first use; a function-local static is initialised exactly once even when two threads
// ask for their first constant at the same moment.
const ConstantTable& constantTable(DualAreaApplet applet) {
    // The first call for any applet builds all three tables at once; tables[indexOf(applet)] needs
    // this Mosaic, Luma, Tri order to match indexOf.
    static const std::array<ConstantTable, 3> tables{buildConstantTable(DualAreaApplet::kMosaic),
                                                     buildConstantTable(DualAreaApplet::kLuma),
                                                     buildConstantTable(DualAreaApplet::kTri)};
    // The static table outlives every caller, so the references and spans handed out from it stay
    // valid.
    return tables[indexOf(applet)];
}

// Writes through an untyped out cell only when the caller supplied one, so callers may pass null
// and use the return value alone. A non-null cell must really hold a T.
template <class T>
void store(void* cell, T value) {
    if (cell != nullptr) {
        *static_cast<T*>(cell) = value;
    }
}

// Stores the address of the data, not its bytes, so the caller's slot must be a const void*. The
// caller reads through that pointer after the call, so the data must outlive it.
void storeText(void* text, const void* address) {
    store<const void*>(text, address);
}

// The two camera ports are indices 0 and 1; because the index is unsigned, no negative value gets
// through.
bool isPort(std::uint32_t index) {
    return index <= 1;
}

}  // namespace

const DualAreaAppletInfo& appletInfo(DualAreaApplet applet) {
    return kApplets[indexOf(applet)];
}

std::span<const FgConstantRow> fgConstantRows(DualAreaApplet applet) {
    return constantTable(applet).rows;
}

// Exact, case-sensitive lookup. A null name fails, and a null value only tests whether the name
// exists. Example: "FG_GRAY" under kLuma gives true and 3, while under kMosaic it is absent and
// the call returns false.
bool fgConstantValue(DualAreaApplet applet, const char* name, std::int32_t* value) {
    if (name == nullptr) {
        return false;
    }
    const std::vector<FgConstantRow>& byName = constantTable(applet).byName;
    const std::string_view key(name);
    // lower_bound yields the first row whose name is not less than the key, so equality must be
    // checked next. Under kMosaic the prefix "FG_COL" lands on "FG_COL24" and is rejected.
    auto it = std::lower_bound(byName.begin(), byName.end(), key,
                               [](const FgConstantRow& row, std::string_view k) { return row.key() < k; });
    if (it == byName.end() || it->key() != key) {
        return false;
    }
    if (value != nullptr) {
        *value = it->value;
    }
    return true;
}

// Answers one info query by its numeric code. The result is either the answer itself or
// kInfoRefused, which marks a known code whose index, sub or name does not fit. Apart from query
// 4352, inout and text are optional out cells: inout takes sizes, handles or zero, and text takes
// an address.
std::int32_t answerInfo(DualAreaApplet applet, const AppletImage& image, std::int32_t query,
                        std::uint32_t index, std::uint32_t sub, void* inout, void* text) {
    const DualAreaAppletInfo& info = appletInfo(applet);
    switch (query) {
    case 848: return info.answer848;
    case 1040: return 0;
    // The icon's size goes to inout and its address to text; a null cell is skipped.
    case 1041: {
        const std::span<const unsigned char> icon = appletIcon(applet);
        store<std::size_t>(inout, icon.size());
        storeText(text, icon.data());
        return 0;
    }
    // Same pattern for the image the caller passed in.
    case 1042:
        store<std::size_t>(inout, image.size);
        storeText(text, image.data);
        return 0;
    case 1043: storeText(text, info.gdxId); return 0;
    case 1044: storeText(text, info.multiDataId); return 0;
    case 1045: return 1;
    case 1792:
    case 1872:
    case 1888: return 2;
    case 2048: return 0x20001;
    case 2160: return 0;
    case 2176: return 29969;   // the same number the start-up hands to the runtime for a .gdx file
    case 2192: return 0;
    case 2304: store<std::int32_t>(inout, 0); return 0;
    case 2560: return 0;
    case 2816: return 1;
    case 3072:
    case 3328: return 0;
    case 4096: storeText(text, info.description); return 0;
    case 4112: storeText(text, info.category); return 0;
    case 4128: storeText(text, info.classString); return 0;
    case 4144: store<void*>(inout, sdk::currentSdkHandle(nullptr)); return 0;
    case 4160: store<void*>(inout, sdk::currentAppletHandle(nullptr)); return 0;
    case 4176: storeText(text, info.name); return 0;
    case 4192: storeText(text, info.version); return 0;
    case 4208: storeText(text, info.buildVersion); return 0;
    case 4352: {
        std::int32_t value = 0;
        // Here inout is read as the constant's name, a C string, and the constant's value is the
        // answer itself. For example, "FG_CL_RGB" returns 500 under kTri but is refused under
        // kMosaic. A null inout gives a null name and is refused.
        return fgConstantValue(applet, static_cast<const char*>(inout), &value) ? value : kInfoRefused;
    }
    case 4608: return 2;
    case 4624:
    case 4640:
    // Only ports 0 and 1 count: index 1 answers 1, and index 2 is refused.
    case 4688: return isPort(index) ? 1 : kInfoRefused;
    case 4656:
    // Answers with the port index itself, only for sub 0: index 1 with sub 0 returns 1, and index
    // 1 with sub 1 is refused.
    case 4672: return (isPort(index) && sub == 0) ? static_cast<std::int32_t>(index) : kInfoRefused;
    case 4704: return isPort(index) ? info.portProperty4704 : kInfoRefused;
    // Unknown codes get kInfoUnsupported, kept apart from kInfoRefused.
    default: return kInfoUnsupported;
    }
}

}  // namespace orvo::models::dual_area
