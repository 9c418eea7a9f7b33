// Info answers of the dual-line applets: the per-applet facts, the FG constant tables and the
// query dispatch.
//
// query  answer
// 848    0 (RGB: 1)              1041   icon size and data (null for index or sub not 0)
// 1042   image size and address  1043, 1044  the two identifiers
// 1045   1                       1792, 1872, 1888, 4608  2
// 2048   0x20001                 2176   29969 (the key handed to the runtime with a .gdx file)
// 2304   0 into the 32-bit cell  4096 ... 4208  description, category, class, name, versions
// 4144, 4160  the handles remembered at the latest start-up
// 4352   the value of the constant named at inout
// 4624, 4640, 4688  1 per port;  4656, 4672  the port (sub 0);  4704  9 (colour: 8) per port
// 1040, 2160, 2192, 2560, 2816, 3072, 3328  0;  any other code -2130

#include "models/dual_line/DualLineInfo.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "framework/sdk/SdkBinding.h"
#include "models/common/TableEdits.h"

namespace orvo::models::dual_line {
namespace {

const DualLineAppletInfo kApplets[] = {
    {"Cap_PairLiteStripLuma", "2.1.2.8", "2.1.2.8.20180718.075505", "2.8",
     "Advanced Snapforms with 16Bit image processing and lookup table for two Camera Link BASE "
     "configuration monochrome line scan cameras.",
     "Snapforms:Line",
     "class=standard,family=acquisition,type=dual,sensortype=line,color=gray,interface=cl",
     "9c3d3bd4-1a8e-454a-bee6-d6d330ee40e1", "53a63665-cf50-4eac-83c6-c142c4b07618",
     5973505, 0, 9},
    {"Cap_PairLiteStripTri", "2.1.2.0", "2.1.2.0.20180718.075949", "2.0",
     "Advanced Snapforms with 8Bit image processing per component and lookup table for two Camera "
     "Link BASE configuration RGB line scan cameras.",
     "Snapforms:Line",
     "class=standard,family=acquisition,type=dual,sensortype=line,color=rgb,interface=cl",
     "19df9af9-0e34-4431-8a63-47365b0abb22", "69fca9ba-3176-4df3-9672-a7c09e290fe4",
     5562241, 1, 8},
    {"Cap_PairLiteStripMosaic_RG_GB", "2.1.0.2", "2.1.0.2.20180718.075200", "0.2",
     ".",
     "Snapforms:Line",
     "class=standard,family=acquisition,type=dual,sensortype=line,color=bayer,interface=cl-Base",
     "154a674b-1b67-49cc-a811-458b4c5ed4e4", "098af494-6ed6-4127-9a05-5c15edece7f3",
     5290117, 0, 8},
};

// The FG constants of Cap_PairLiteStripLuma: every name of its enumeration tables, once.
const FgConstantRow kLumaConstants[] = {
    {"FG_YES", 1},
    {"FG_NO", 0},
    {"FG_ON", 1},
    {"FG_OFF", 0},
    {"FG_APPLY", 1},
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
    {"FG_ENDOFLINE", 0},
    {"FG_ENDOFFRAME", 1},
    {"FG_GEOMETRY_1X", 0x01100000},
    {"FG_GEOMETRY_1X2", 0x01200000},
    {"FG_GEOMETRY_1X3", 0x01300000},
    {"FG_GEOMETRY_1X4", 0x01400000},
    {"FG_GEOMETRY_2X", 0x02100000},
    {"FG_GEOMETRY_2XE", 0x02110000},
    {"FG_GEOMETRY_2XM", 0x02120000},
    {"FG_GEOMETRY_2X2", 0x02200000},
    {"FG_GEOMETRY_2X2E", 0x02210000},
    {"FG_GEOMETRY_2X2M", 0x02220000},
    {"FG_GEOMETRY_3X", 0x03100000},
    {"FG_GEOMETRY_4X", 0x04100000},
    {"FG_VANTAGEPOINT_TOP_LEFT", 0},
    {"FG_VANTAGEPOINT_TOP_RIGHT", 1},
    {"FG_GRAY", 3},
    {"FG_GRAY10", 21},
    {"FG_GRAY12", 22},
    {"FG_GRAY16", 1},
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
    {"GRABBER_CONTROLLED", 1},
    {"ASYNC_TRIGGER", 2},
    {"GRABBER_CONTROLLED_GATED", 6},
    {"ASYNC_GATED", 5},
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
    {"HIGH_ON_ZERO_LOW", 1},
    {"HIGH_ON_ZERO_HIGH", 0},
    {"FILTER_X1", 1},
    {"FILTER_X2", 2},
    {"FILTER_X4", 3},
    {"SOURCE_A", 0},
    {"SOURCE_B", 1},
    {"FG_LOW", 0},
    {"FG_HIGH", 1},
    {"FREE_RUN", 0},
    {"ASYNC_TRIGGER_MULTIFRAME", 8},
    {"ASYNC_GATED_MULTIFRAME", 6},
    {"CAMERA_FVAL_MULTIFRAME", 9},
    {"IS_BUSY", 1},
    {"IS_NOT_BUSY", 0},
    {"TRGINSOFTWARE", -1},
    {"GND", 4},
    {"VCC", 5},
    {"FG_SIGNAL_CAM0_EXSYNC", 2000},
    {"FG_SIGNAL_CAM0_EXSYNC2", 2001},
    {"FG_SIGNAL_CAM0_FLASH", 2002},
    {"FG_SIGNAL_CAM0_LVAL", 2007},
    {"FG_SIGNAL_CAM0_FVAL", 2008},
    {"FG_SIGNAL_CAM1_EXSYNC", 2010},
    {"FG_SIGNAL_CAM1_EXSYNC2", 2011},
    {"FG_SIGNAL_CAM1_FLASH", 2012},
    {"FG_SIGNAL_CAM1_LVAL", 2017},
    {"FG_SIGNAL_CAM1_FVAL", 2018},
    {"FG_SIGNAL_GPI_0", 1001},
    {"FG_SIGNAL_GPI_1", 1011},
    {"FG_SIGNAL_GPI_2", 1021},
    {"FG_SIGNAL_GPI_3", 1031},
    {"FG_SIGNAL_GPI_4", 1041},
    {"FG_SIGNAL_GPI_5", 1051},
    {"FG_SIGNAL_GPI_6", 1061},
    {"FG_SIGNAL_GPI_7", 1071},
    {"FG_SIGNAL_FRONT_GPI_0", 1081},
    {"FG_SIGNAL_FRONT_GPI_1", 1091},
    {"FG_SIGNAL_FRONT_GPI_2", 1101},
    {"FG_SIGNAL_FRONT_GPI_3", 1111},
    {"FG_SIGNAL_CAM0_LINE_START", 2100},
    {"FG_SIGNAL_CAM0_LINE_END", 2101},
    {"FG_SIGNAL_CAM0_FRAME_START", 2102},
    {"FG_SIGNAL_CAM0_FRAME_END", 2103},
    {"FG_SIGNAL_CAM1_LINE_START", 2110},
    {"FG_SIGNAL_CAM1_LINE_END", 2111},
    {"FG_SIGNAL_CAM1_FRAME_START", 2112},
    {"FG_SIGNAL_CAM1_FRAME_END", 2113},
    {"CC_EXSYNC", 0},
    {"CC_NOT_EXSYNC", 6},
    {"CC_PRESCALER", 1},
    {"CC_NOT_PRESCALER", 7},
    {"CC_STROBEPULSE", 2},
    {"CC_NOT_STROBEPULSE", 8},
    {"CC_GND", 4},
    {"CC_VCC", 5},
    {"CC_GPI_0", 1001},
    {"CC_GPI_1", 1011},
    {"CC_GPI_2", 1021},
    {"CC_GPI_3", 1031},
    {"CC_GPI_4", 1041},
    {"CC_GPI_5", 1051},
    {"CC_GPI_6", 1061},
    {"CC_GPI_7", 1071},
    {"CC_NOT_GPI_0", 1000},
    {"CC_NOT_GPI_1", 1010},
    {"CC_NOT_GPI_2", 1020},
    {"CC_NOT_GPI_3", 1030},
    {"CC_NOT_GPI_4", 1040},
    {"CC_NOT_GPI_5", 1050},
    {"CC_NOT_GPI_6", 1060},
    {"CC_NOT_GPI_7", 1070},
    {"CC_FRONT_GPI_0", 1081},
    {"CC_FRONT_GPI_1", 1091},
    {"CC_FRONT_GPI_2", 1101},
    {"CC_FRONT_GPI_3", 1111},
    {"CC_NOT_FRONT_GPI_0", 1080},
    {"CC_NOT_FRONT_GPI_1", 1090},
    {"CC_NOT_FRONT_GPI_2", 1100},
    {"CC_NOT_FRONT_GPI_3", 1110},
    {"FG_OTHER", -1},
};
static_assert(std::size(kLumaConstants) == 158);

// RGB: one camera type and one format; no gray camera types, 3X geometry, gray formats or bit
// alignment.
constexpr std::string_view kTriRemoved[] = {
    "FG_CL_SINGLETAP_8_BIT", "FG_CL_SINGLETAP_10_BIT", "FG_CL_SINGLETAP_12_BIT",
    "FG_CL_SINGLETAP_14_BIT", "FG_CL_SINGLETAP_16_BIT", "FG_CL_DUALTAP_8_BIT",
    "FG_CL_DUALTAP_10_BIT", "FG_CL_DUALTAP_12_BIT", "FG_CL_TRIPLETAP_8_BIT",
    "FG_GEOMETRY_3X",
    "FG_GRAY", "FG_GRAY10", "FG_GRAY12", "FG_GRAY16",
    "FG_LEFT_ALIGNED", "FG_RIGHT_ALIGNED", "FG_CUSTOM_BIT_SHIFT_MODE",
};
const FgConstantRow kRgbCameraType[] = {{"FG_CL_RGB", 500}};
const FgConstantRow kColourFormat[] = {{"FG_COL24", 2}};
const RowInsertion<FgConstantRow> kTriInserted[] = {
    {"FG_POCL_DISABLED", kRgbCameraType},
    {"FG_VANTAGEPOINT_TOP_RIGHT", kColourFormat},
};

// Bayer: no tap geometry, vantage point, gray formats, bit alignment or triple-tap camera; the
// colour format and the four Bayer patterns instead.
constexpr std::string_view kMosaicRemoved[] = {
    "FG_CL_TRIPLETAP_8_BIT",
    "FG_GEOMETRY_1X", "FG_GEOMETRY_1X2", "FG_GEOMETRY_1X3", "FG_GEOMETRY_1X4",
    "FG_GEOMETRY_2X", "FG_GEOMETRY_2XE", "FG_GEOMETRY_2XM", "FG_GEOMETRY_2X2",
    "FG_GEOMETRY_2X2E", "FG_GEOMETRY_2X2M", "FG_GEOMETRY_3X", "FG_GEOMETRY_4X",
    "FG_VANTAGEPOINT_TOP_LEFT", "FG_VANTAGEPOINT_TOP_RIGHT",
    "FG_GRAY", "FG_GRAY10", "FG_GRAY12", "FG_GRAY16",
    "FG_LEFT_ALIGNED", "FG_RIGHT_ALIGNED", "FG_CUSTOM_BIT_SHIFT_MODE",
};
const FgConstantRow kBayerPatterns[] = {
    {"GreenFollowedByRed", 3},
    {"GreenFollowedByBlue", 0},
    {"RedFollowedByGreen", 2},
    {"BlueFollowedByGreen", 1},
};
const RowInsertion<FgConstantRow> kMosaicInserted[] = {
    {"FG_ENDOFFRAME", kColourFormat},
    {"LUT_IMPLEMENTATION_KNEELUT", kBayerPatterns},
};

std::vector<FgConstantRow> buildConstants(DualLineApplet applet) {
    switch (applet) {
    case DualLineApplet::kTri:
        return applyTableEdits<FgConstantRow>(kLumaConstants, kTriRemoved, kTriInserted);
    case DualLineApplet::kMosaic:
        return applyTableEdits<FgConstantRow>(kLumaConstants, kMosaicRemoved, kMosaicInserted);
    case DualLineApplet::kLuma:
        break;
    }
    return {std::begin(kLumaConstants), std::end(kLumaConstants)};
}

// Table order and lookup order of one applet's constants.
struct ConstantTable {
    std::vector<FgConstantRow> rows;
    std::vector<FgConstantRow> byName;
};

ConstantTable buildConstantTable(DualLineApplet applet) {
    ConstantTable table;
    table.rows = buildConstants(applet);
    table.byName = table.rows;
    std::stable_sort(table.byName.begin(), table.byName.end(),
                     [](const FgConstantRow& a, const FgConstantRow& b) { return a.key() < b.key(); });
    return table;
}

// Built on the first use; a function-local static is initialised exactly once even when two
// threads ask for their first constant at the same moment, and lives until the library goes.
const ConstantTable& constantTable(DualLineApplet applet) {
    static const std::array<ConstantTable, 3> tables{buildConstantTable(DualLineApplet::kLuma),
                                                     buildConstantTable(DualLineApplet::kTri),
                                                     buildConstantTable(DualLineApplet::kMosaic)};
    return tables[indexOf(applet)];
}

template <class T>
void store(void* cell, T value) {
    if (cell != nullptr) std::memcpy(cell, &value, sizeof value);
}

void storeText(void* text, const void* address) { store<const void*>(text, address); }

bool isPort(std::uint32_t index) { return index <= 1; }

}  // namespace

const DualLineAppletInfo& appletInfo(DualLineApplet applet) { return kApplets[indexOf(applet)]; }

std::span<const FgConstantRow> fgConstantRows(DualLineApplet applet) {
    return constantTable(applet).rows;
}

bool fgConstantValue(DualLineApplet applet, const char* name, std::int32_t* value) {
    if (name == nullptr) return false;
    // The name comes from the caller: read no further than the longest name could reach.
    const std::size_t length = strnlen(name, kMaxConstantNameLength + 1);
    if (length > kMaxConstantNameLength) return false;
    const std::string_view key(name, length);
    const std::vector<FgConstantRow>& byName = constantTable(applet).byName;
    auto it = std::lower_bound(byName.begin(), byName.end(), key,
                               [](const FgConstantRow& row, std::string_view k) { return row.key() < k; });
    if (it == byName.end() || it->key() != key) return false;
    if (value != nullptr) *value = it->value;
    return true;
}

std::int32_t answerInfo(DualLineApplet applet, const AppletImage& image, std::int32_t query,
                        std::uint32_t index, std::uint32_t sub, void* inout, void* text) {
    const DualLineAppletInfo& info = appletInfo(applet);
    switch (query) {
    case 848: return info.answer848;
    case 1041: {
        // The icon exists once; a question about any other index or sub gets no data.
        const bool first = index == 0 && sub == 0;
        const std::span<const unsigned char> icon = appletIcon(applet);
        store<std::size_t>(inout, first ? icon.size() : 0);
        storeText(text, first ? icon.data() : nullptr);
        return 0;
    }
    case 1042:
        store<std::size_t>(inout, image.size);
        storeText(text, image.data);
        return 0;
    case 1043: storeText(text, info.gdxId); return 0;
    case 1044: storeText(text, info.multiDataId); return 0;
    case 1045: return 1;
    case 1792:
    case 1872:
    case 1888:
    case 4608: return 2;
    case 2048: return 0x20001;
    case 2176: return 29969;
    case 2304: store<std::int32_t>(inout, 0); return 0;
    case 1040:
    case 2160:
    case 2192:
    case 2560:
    case 2816:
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
        return fgConstantValue(applet, static_cast<const char*>(inout), &value) ? value : kInfoRefused;
    }
    case 4624:
    case 4640:
    case 4688: return isPort(index) ? 1 : kInfoRefused;
    case 4656:
    case 4672: return (isPort(index) && sub == 0) ? static_cast<std::int32_t>(index) : kInfoRefused;
    case 4704: return isPort(index) ? info.portProperty4704 : kInfoRefused;
    default: return kInfoUnsupported;
    }
}

}  // namespace orvo::models::dual_line
