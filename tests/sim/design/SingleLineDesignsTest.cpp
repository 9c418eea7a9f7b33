// The simulated hardware applets of the six single-camera line-scan applets
// (applets/<Name>/design.txt): each offers the design parameters its applet looks up, in the
// applet's lookup order; the members differ from the group's reference by the edits below; read-only
// values lie inside the ranges the applets describe them with; every event of the group's event
// table is there; the metadata the applet reads at start-up is complete; and the image builds and
// loads at the size Info reports.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "sim/design/DesignImage.h"
#include "sim/design/SimDesign.h"

namespace orvo::sim {
namespace {

// Prefixes of the camera pipeline and of the second process, where the trigger and I/O parameters
// live.
const std::string kCam = "Device1_Process0_";
const std::string kIo = "Device1_Process1_";

// Reads applets/<applet>/design.txt under ORVO_SOURCE_DIR. A missing file fails through
// EXPECT_TRUE, and parsing still runs on the empty text.
DesignContent descriptionOf(const std::string& applet) {
    const std::string path = std::string(ORVO_SOURCE_DIR) + "/applets/" + applet + "/design.txt";
    std::ifstream in(path);
    EXPECT_TRUE(in) << path;
    std::stringstream text;
    text << in.rdbuf();
    return parseDescription(text.str());
}

// Parameters that describe the design's debug points and output formats rather than being looked
// up by the applet's id table.
bool isMetadataParameter(const std::string& name) {
    // Matching is by substring anywhere in the name. Debug_CameraInput_XPosition, for example, is
    // metadata here and so is absent from lookupList, though it is still reachable through byName.
    if (name.find("_Debug_") != std::string::npos) return true;
    if (name.find("_VirtualTrash_") != std::string::npos) return true;
    // SelectSource carries _FG_FORMAT_ but is looked up by the applet, so it stays in the list.
    return name.find("_FG_FORMAT_") != std::string::npos &&
           name != kCam + "OutputFormat_FG_FORMAT_SelectSource";
}

// The looked-up names in design-file order, which is the order the tests compare against the
// reference.
std::vector<std::string> lookupList(const DesignContent& c) {
    std::vector<std::string> names;
    for (const ParameterSpec& p : c.parameters) {
        if (!isMetadataParameter(p.name)) names.push_back(p.name);
    }
    return names;
}

// Turns short names into full camera names by prepending kCam.
std::vector<std::string> camNames(std::initializer_list<const char*> shortNames) {
    std::vector<std::string> out;
    for (const char* s : shortNames) out.push_back(kCam + s);
    return out;
}

// The sixteen names Select0 to Select15 that a member gains with the parallel resort.
std::vector<std::string> resortSelects() {
    std::vector<std::string> out;
    for (int k = 0; k < 16; ++k) {
        out.push_back(kCam + "Buffer_0_TapGeometrySorter_ParallelResort_Select" + std::to_string(k) +
                      "_Select_Value");
    }
    return out;
}

// Concatenates name lists with a taken by value, so the constant groups below are never changed.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Names that members drop or gain together, so each member's edit list stays short.
const std::vector<std::string> kBayerStage =
    camNames({"DeBayerEnhancedRAW_Mode_Mode_Value", "DeBayerRAW_Bayer_BayerInit", "WhiteBalance_White_BayerInit"});
const std::vector<std::string> kColourTables =
    camNames({"LookupTable_R_LUTcontent", "LookupTable_G_LUTcontent", "LookupTable_B_LUTcontent"});
const std::vector<std::string> kWhiteBalance = camNames(
    {"WhiteBalance_White_RedCoefficient", "WhiteBalance_White_BlueCoefficient", "WhiteBalance_White_GreenCoefficient"});
const std::vector<std::string> kOutputFormat =
    camNames({"OutputFormat_DynamicShift_Shift_Value", "OutputFormat_FG_FORMAT_SelectSource"});

struct Member {
    const char* name;
    // Expected length of lookupList for the member.
    std::size_t lookupCount;
    std::vector<std::string> removed;  // names of the reference's list the member lacks
    std::vector<std::string> added;    // names the member has that the reference lacks
    std::vector<std::string> tables;   // its lookup tables
    // Element count of each table in tables.
    std::size_t tableEntries;
    std::vector<std::string> formats;  // inputs of the output multiplexer; empty: none described
    // Expected MaxBits text. It is null when formats is empty, because that test returns before
    // MaxBits is read.
    const char* maxBits;
};

// Test names and failure messages show the applet, not the bytes of the record.
void PrintTo(const Member& m, std::ostream* os) { *os << m.name; }

// The reference has empty edit lists, so its own run compares it with itself. It has 149 names and
// three colour tables of 256 entries.
const Member kReference{"Cap_SoloMaxStripMosaic_RG_GB", 149, {}, {}, kColourTables, 256, {}, nullptr};

// Built once on the first call. Each member's count is 149 minus its removals plus its additions:
// Cap_SoloMaxStripTri, for example, drops 6 and gains 16 + 2, giving 161.
const std::vector<Member>& members() {
    static const std::vector<Member> kMembers{
        kReference,
        {"Cap_SoloMaxStripMosaic_RB_GG", 152, kBayerStage + camNames({"EnableFast_SelectSource"}),
         camNames({"DeBayerEnhanced_Interpolation_IsRB_Number", "WhiteBalance_White_WhereAmI_Colour_InvX_Number",
                   "DeBayerEnhanced_Swap_IsBRthenGG_Value", "WhiteBalance_White_WhereAmI_Colour_InvY_Number",
                   "DeBayerFast_Interpolation5x5_IsBCol_FirstR_Number",
                   "DeBayerFast_Interpolation5x5_G_Line_FirstG_Number", "SelectFast_SelectSource"}),
         kColourTables, 256, {}, nullptr},
        {"Cap_SoloMaxStripTri", 161,
         camNames({"Buffer_0_TapGeometrySorter_DummyTaps", "Buffer_0_TapGeometrySorter_ParallelResort_4X2E_Enable_Value",
                   "EnableFast_SelectSource"}) + kBayerStage,
         resortSelects() + kOutputFormat, kColourTables, 1024, {"FG_COL24", "FG_COL30", "FG_COL48"}, "10"},
        {"Cap_SoloMidStripTri", 160,
         camNames({"Buffer_0_TapGeometrySorter_DummyTaps", "Buffer_0_TapGeometrySorter_ParallelResort_4X2E_Enable_Value",
                   "EnableFast_SelectSource", "Camera_PixelClockZ", "Camera_FullMode"}) + kBayerStage,
         resortSelects() + kOutputFormat + camNames({"Camera_MediumMode"}), kColourTables, 4096,
         {"FG_COL24", "FG_COL30", "FG_COL36", "FG_COL48"}, "12"},
        {"Cap_SoloMidStripLuma", 156,
         camNames({"Buffer_0_TapGeometrySorter_ParallelResort_4X2E_Enable_Value", "EnableFast_SelectSource",
                   "Camera_PixelClockZ", "Camera_FullMode"}) + kBayerStage + kColourTables + kWhiteBalance,
         resortSelects() + kOutputFormat + camNames({"Camera_MediumMode", "LookupTable_LookupTable_LUTcontent"}),
         camNames({"LookupTable_LookupTable_LUTcontent"}), 4096,
         {"FG_GRAY", "FG_GRAY10", "FG_GRAY12", "FG_GRAY16"}, "12"},
        {"Cap_SoloMaxStripLuma", 142,
         camNames({"EnableFast_SelectSource"}) + kBayerStage + kColourTables + kWhiteBalance,
         kOutputFormat + camNames({"LookupTable_LookupTable_LUTcontent"}),
         camNames({"LookupTable_LookupTable_LUTcontent"}), 1024, {"FG_GRAY", "FG_GRAY10", "FG_GRAY16"}, "10"},
    };
    return kMembers;
}

class SingleLineDesign : public ::testing::TestWithParam<Member> {};

// The reference list minus the member's removals, kept in reference order, must equal the member's
// list without its additions. The additions must match the added set exactly.
TEST_P(SingleLineDesign, LookupListIsTheReferenceWithTheMemberEdits) {
    const Member& m = GetParam();
    const DesignContent content = descriptionOf(m.name);
    EXPECT_EQ(content.appletName, m.name);

    const std::vector<std::string> list = lookupList(content);
    ASSERT_EQ(list.size(), m.lookupCount);
    // A name listed twice would shrink the set below the list's length.
    EXPECT_EQ(std::set<std::string>(list.begin(), list.end()).size(), list.size()) << "a name twice";
    EXPECT_EQ(list.front(), kCam + "Buffer_0_DRAM_A_0_RamAddressWidth");
    EXPECT_EQ(list.back(), kIo + "Trigger_Events_SelectCustomSignalEvent1_Polarity_Invert");

    const std::vector<std::string> reference = lookupList(descriptionOf(kReference.name));
    const std::set<std::string> removed(m.removed.begin(), m.removed.end());
    const std::set<std::string> added(m.added.begin(), m.added.end());
    std::vector<std::string> kept;
    for (const std::string& name : reference) {
        if (!removed.count(name)) kept.push_back(name);
    }
    // A removed name that the reference lacks leaves kept too large, so this count fails.
    EXPECT_EQ(kept.size() + added.size(), list.size());
    // The names kept stay in the reference's order; the others are exactly the member's additions.
    std::vector<std::string> ownKept;
    std::set<std::string> ownAdded;
    for (const std::string& name : list) {
        if (added.count(name)) {
            ownAdded.insert(name);
        } else {
            ownKept.push_back(name);
        }
    }
    EXPECT_EQ(ownKept, kept);
    EXPECT_EQ(ownAdded, added);
}

// Covers tables, read-only ranges, the identifier link and the types of the writable scalars.
TEST_P(SingleLineDesign, TablesStatusValuesAndWrittenParameters) {
    const Member& m = GetParam();
    const DesignContent content = descriptionOf(m.name);
    std::map<std::string, const ParameterSpec*> byName;
    for (const ParameterSpec& p : content.parameters) byName[p.name] = &p;

    for (const std::string& table : m.tables) {
        ASSERT_TRUE(byName.count(table)) << table;
        EXPECT_TRUE(byName[table]->isArray) << table;
        EXPECT_EQ(byName[table]->elements.size(), m.tableEntries) << table;
    }
    // The tap-sorter fields exist in every member, removals included, and hold at least ten
    // elements.
    for (const char* field : {"Buffer_0_TapGeometrySorter_TapOrder", "Buffer_0_TapGeometrySorter_ReferenceTapMirror_Field"}) {
        ASSERT_TRUE(byName.count(kCam + field)) << field;
        EXPECT_GE(byName[kCam + field]->elements.size(), 10u) << "the Full sorter writes ten positions";
    }

    // What the applet only reads, with the range its description gives; the applet must be able to
    // show the value the design starts with.
    struct Range {
        std::string name;
        double minimum, maximum;
    };
    // Bounds are inclusive. The values checked are the ones the design starts with, so a
    // PeriodCurrent of 0 would fail the 0.008 minimum.
    const std::vector<Range> statuses{
        {kCam + "Camera_PixelClockX", 0, 85},
        {kCam + "Camera_PixelClockY", 0, 85},
        {kCam + "BoardStatus_FpgaTemperature", 0, 1000},
        {kCam + "BoardStatus_FpgaVccInt", -1000, 1000},
        {kCam + "BoardStatus_FpgaVccAux", -1000, 1000},
        {kCam + "BoardStatus_FpgaVccBram", -1000, 1000},
        {kCam + "BoardStatus_PcieCurrentLinkWidth", 0, 15},
        {kCam + "BoardStatus_PcieCurrentLinkSpeed", 0, 1000},
        {kCam + "BoardStatus_PcieTrainedPayloadSize", 0, 15},
        {kCam + "BoardStatus_PoCLStatePortA", 0, 8},
        {kCam + "BoardStatus_PoCLStatePortB", 0, 8},
        {kCam + "BoardStatus_FpgaDNA", 0, 144115188075855871.0},  // 2^57 - 1
        {kCam + "Overflow_OverflowOccurred", 0, 1},
        {kCam + "Buffer_0_DRAM_A_0_FillLevel", 0, 100},
        {kCam + "Trigger_Trigger_ImgTrgIsBusy", 0, 1},
        {kIo + "Trigger_Inputs_InputStatus_Status", 0, 4095},
        {kIo + "Trigger_Analyzer_Analyzer0_PeriodCurrent", 0.008, 34359738.36},
        {kIo + "Trigger_Analyzer_Analyzer0_PeriodMax", 0.008, 34359738.36},
        {kIo + "Trigger_Analyzer_Analyzer0_PeriodMin", 0.008, 34359738.36},
        {kIo + "Trigger_Analyzer_Analyzer1_PeriodCurrent", 0.008, 34359738.36},
        {kIo + "Trigger_Analyzer_Analyzer1_PeriodMax", 0.008, 34359738.36},
        {kIo + "Trigger_Analyzer_Analyzer1_PeriodMin", 0.008, 34359738.36},
        {kIo + "Trigger_Analyzer_Difference_Status", -4294967296.0, 4294967295.0},
        {kCam + "Debug_CameraInput_XPosition", 8, 16384},
        {kCam + "Debug_CameraInput_YPosition", 1, 16777214},
    };
    for (const Range& r : statuses) {
        ASSERT_TRUE(byName.count(r.name)) << r.name;
        const ParameterSpec& p = *byName[r.name];
        EXPECT_TRUE(p.readOnly) << r.name;
        double value = 0;
        // word holds the raw 64 bits, and the signed types are read back through int64. A
        // Difference_Status stored as 0xFFFFFFFFFFFFFFFF thus compares as -1 rather than about
        // 1.8e19.
        switch (p.type) {
            case kTypeDouble: value = p.real; break;
            case kTypeInt32:
            case kTypeInt64: value = static_cast<double>(static_cast<std::int64_t>(p.word)); break;
            default: value = static_cast<double>(p.word); break;
        }
        EXPECT_GE(value, r.minimum) << r.name;
        EXPECT_LE(value, r.maximum) << r.name;
    }
    // A Full camera's third pixel clock, where the member's record keeps it.
    const std::string z = kCam + "Camera_PixelClockZ";
    // Checked only where the member keeps the name. Cap_SoloMidStripTri and Cap_SoloMidStripLuma
    // remove PixelClockZ.
    if (std::find(m.removed.begin(), m.removed.end(), z) == m.removed.end()) {
        ASSERT_TRUE(byName.count(z));
        EXPECT_TRUE(byName[z]->readOnly);
        EXPECT_LE(byName[z]->word, 85u);
    }

    // The applet identifies the design by the image's own identifier.
    std::map<std::string, std::string> identifiers(content.identifiers.begin(), content.identifiers.end());
    const std::string gdxId = identifiers["__GDX_ID__"];
    EXPECT_EQ(gdxId.size(), 36u);
    EXPECT_EQ(identifiers[":0GDX_MULTI_DATA_ID__"].size(), 36u);
    ASSERT_TRUE(byName.count(kCam + "AppletProperties_AppletUid"));
    // The applet's uid parameter must carry the same text as __GDX_ID__.
    EXPECT_EQ(byName[kCam + "AppletProperties_AppletUid"]->text, gdxId);

    // Times and white-balance factors travel as doubles; everything else the setters write is a
    // writable 32-bit value.
    const std::set<std::string> doubles{
        kCam + "Trigger_Trigger_ExsyncPeriod",          kCam + "Trigger_Trigger_ExsyncExposure",
        kCam + "Trigger_Trigger_Exsync2Delay",          kCam + "Trigger_Trigger_LineTrgDebouncingTime",
        kCam + "Trigger_Trigger_ImgTrgDebouncingTime",  kCam + "WhiteBalance_White_RedCoefficient",
        kCam + "WhiteBalance_White_BlueCoefficient",    kCam + "WhiteBalance_White_GreenCoefficient",
    };
    // Each name from lookupList exists in byName, so the dereference is valid. Read-only values
    // and arrays are skipped; each remaining scalar is Double when it is in the set and UInt32
    // otherwise.
    for (const std::string& name : lookupList(content)) {
        const ParameterSpec& p = *byName[name];
        if (p.readOnly || p.isArray) continue;
        EXPECT_EQ(p.type, doubles.count(name) ? kTypeDouble : kTypeUInt32) << name;
    }
}

TEST_P(SingleLineDesign, EventsOfTheEventTable) {
    const DesignContent content = descriptionOf(GetParam().name);
    // The table holds 1 overflow event, 8 × 2 pin events, 4 × 2 front-pin events and 6 signal
    // events, 31 in all.
    std::vector<std::string> table{kCam + "Overflow_Overflow"};
    for (int k = 0; k < 8; ++k) {
        table.push_back(kIo + "Trigger_Inputs_InputEvents_InputEvents_Pin" + std::to_string(k));
        table.push_back(kIo + "Trigger_Inputs_InputEvents_InputEvents_NotPin" + std::to_string(k));
    }
    for (int k = 0; k < 4; ++k) {
        table.push_back(kIo + "Trigger_Inputs_InputEvents_InputFrontEvents_FrontPin" + std::to_string(k));
        table.push_back(kIo + "Trigger_Inputs_InputEvents_InputFrontEvents_FrontNotPin" + std::to_string(k));
    }
    for (const char* e : {"Cam0FrameStart", "Cam0FrameEnd", "Cam0LineStart", "Cam0LineEnd", "CustomSignalEvent0",
                          "CustomSignalEvent1"}) {
        table.push_back(kIo + "Trigger_Events_Events_LVAL_FVAL_" + e);
    }
    ASSERT_EQ(table.size(), 31u);

    std::map<std::string, std::uint32_t> indexOf;
    std::set<std::uint32_t> indexes;
    for (const EventSpec& e : content.events) {
        indexOf[e.name] = e.index;
        // insert returns false for an index already taken, which flags two events sharing one
        // index.
        EXPECT_TRUE(indexes.insert(e.index).second) << "index " << e.index << " twice";
    }
    for (const std::string& name : table) {
        ASSERT_TRUE(indexOf.count(name)) << name;
        // The event must exist and its index must be below 64.
        EXPECT_LT(indexOf[name], 64u) << "an applet maps the first 64 events only";
    }
    // Counted from index 0 up to the first gap: every event of the table must lie before it.
    std::uint32_t contiguous = 0;
    while (indexes.count(contiguous)) ++contiguous;
    // contiguous counts the indexes present from 0 up to the first gap. With indexes {0, 1, 2, 4}
    // it stops at 3, so a table event at 4 fails.
    for (const std::string& name : table) EXPECT_LT(indexOf[name], contiguous) << name;
}

TEST_P(SingleLineDesign, MetadataTheAppletReadsAtStartUp) {
    const Member& m = GetParam();
    const DesignContent content = descriptionOf(m.name);
    std::map<std::string, const ParameterSpec*> byName;
    for (const ParameterSpec& p : content.parameters) byName[p.name] = &p;
    // Every metadata text looked up this way must also be read-only and typed String. An absent
    // name yields "<missing>".
    auto text = [&](const std::string& name) -> std::string {
        auto it = byName.find(name);
        if (it == byName.end()) return "<missing>";
        EXPECT_TRUE(it->second->readOnly) << name;
        EXPECT_EQ(it->second->type, kTypeString) << name;
        return it->second->text;
    };

    const std::string entries = text(kCam + "Debug_Entries");
    ASSERT_FALSE(entries.empty());
    // Only the first character counts, so the debug point count is 1 to 9, and "12" would be read
    // as 1.
    ASSERT_TRUE(entries[0] >= '1' && entries[0] <= '9') << entries;
    const int count = entries[0] - '0';
    for (int i = 0; i < count; ++i) {
        const std::string n = std::to_string(i);
        const std::string type = text(kCam + "Debug_Type" + n);
        // Both types need the six inject parameters; InjectMonitor also needs the three position
        // and pixel-value parameters.
        EXPECT_TRUE(type == "Inject" || type == "InjectMonitor") << type;
        EXPECT_FALSE(text(kCam + "Debug_Name" + n).empty());
        const std::string path = text(kCam + "Debug_Path" + n);
        for (const char* suffix : {"_OperationMode", "_Insert", "_Inject_WritePixel", "_Inject_WriteFlag", "_DebugFile",
                                   "_Inject_ReadyForInjection"}) {
            EXPECT_TRUE(byName.count(kCam + path + suffix)) << path << suffix;
        }
        if (type == "InjectMonitor") {
            for (const char* suffix : {"_XPosition", "_YPosition", "_PixelValue"}) {
                EXPECT_TRUE(byName.count(kCam + path + suffix)) << path << suffix;
            }
        }
    }

    const std::string prefix = kCam + "OutputFormat_FG_FORMAT_";
    // Members with no formats must not describe NoOfInputs. The early return skips MaxBits, which
    // is null for them.
    if (m.formats.empty()) {
        EXPECT_FALSE(byName.count(prefix + "NoOfInputs")) << "the Bayer designs have one fixed output format";
        return;
    }
    EXPECT_EQ(text(prefix + "NoOfInputs"), std::to_string(m.formats.size()));
    EXPECT_EQ(text(prefix + "MaxBits"), m.maxBits);
    for (std::size_t i = 0; i < m.formats.size(); ++i) {
        const std::string n = std::to_string(i);
        EXPECT_EQ(text(prefix + "Input" + n), m.formats[i]);
        EXPECT_EQ(text(prefix + "InputFlag" + n), "1");
        const std::string trash = kCam + "OutputFormat_Convert" + n + "_VirtualTrash_EnableTrash_Value";
        ASSERT_TRUE(byName.count(trash)) << trash;
        // The discard switch must be writable, unlike the read-only format texts.
        EXPECT_FALSE(byName[trash]->readOnly);
    }
}

// The image written must have exactly imageSize bytes. loadDesignImage must accept it, reporting
// through error otherwise, and the loaded design must agree on name and parameter count and have
// at least one register.
TEST_P(SingleLineDesign, ImageBuildsAndLoadsAtItsSize) {
    const DesignContent content = descriptionOf(GetParam().name);
    ASSERT_GT(content.imageSize, 0u);
    std::ostringstream image;
    writeImage(content, image);
    const std::string bytes = image.str();
    ASSERT_EQ(bytes.size(), content.imageSize);
    std::string error;
    const auto design = loadDesignImage(bytes.data(), bytes.size(), &error);
    ASSERT_TRUE(design) << error;
    EXPECT_EQ(design->appletName(), GetParam().name);
    EXPECT_EQ(design->parameterNames().size(), content.parameters.size());
    EXPECT_GE(design->registerCount(), 1);
    EXPECT_GT(design->parameterId(kIo + "Trigger_Analyzer_Clear_Value"), 0);
}

// The instance name drops the first four characters, so Cap_SoloMaxStripTri becomes
// SoloMaxStripTri.
INSTANTIATE_TEST_SUITE_P(SoloStrip, SingleLineDesign, ::testing::ValuesIn(members()),
                         [](const auto& info) { return std::string(info.param.name).substr(4); });

}  // namespace
}  // namespace orvo::sim
