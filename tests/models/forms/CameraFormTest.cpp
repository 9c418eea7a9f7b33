// Camera type, DVAL, Camera Link core reset, output format, bit alignment and custom shift
// (forms/CameraForm.h) through the exports of the built libraries: the camera types each member
// offers and the mode code each gives the design, the plain switches, and the output format that
// selects the design input carrying it, with the dynamic shift that follows the alignment and the
// custom shift, and their rollback along the chain custom shift -> alignment -> format.

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "tests/models/support/Board.h"

namespace camera_form_test {

using members::Board;
using members::Group;
using members::MemberRef;
using members::Write;
namespace dual_area = orvo::models::dual_area;
namespace dual_line = orvo::models::dual_line;
namespace single_area = orvo::models::single_area;
namespace single_line = orvo::models::single_line;

constexpr std::int32_t kFormat = 700, kBitAlignment = 4010, kDval = 5025, kCamType = 11011, kCoreReset = 11012;
constexpr std::int32_t kCustomShift = 200396;
constexpr std::int32_t kCol24 = 2, kCol30 = 5, kCol36 = 7, kCol48 = 6;
constexpr std::int32_t kGray8 = 3, kGray10 = 21, kGray12 = 22, kGray16 = 1;

std::string named(std::uint32_t port, const std::string& rest) { return "Device1_Process" + std::to_string(port) + "_" + rest; }

class CameraForm : public members::EachMemberTest {
protected:
    std::uint32_t lastPort() const { return ports().back(); }
};

// ---- Camera type ------------------------------------------------------------------------------

// The camera types of each member: what a set answers, and the mode code it writes to the design
// (none: the member passes no mode code, or the type is refused). One table per group, one record
// per member in handle order (members::Pinned).
struct CamTypeCase {
    std::int32_t type;
    std::int32_t result;
    std::int64_t mode;   // -1: no design write
};
using CamTypes = std::vector<CamTypeCase>;

// The Camera Link base types of the dual Bayer and gray members, and what each adds.
CamTypes baseTypes(std::initializer_list<CamTypeCase> more) {
    CamTypes c = {{8, 0, 0},       {16, 0, 4},      {108, 0, 5},    {112, 0, 7},
                  {500, -6000, -1}, {7, -6000, -1}, {0, -6000, -1}, {-1, -6000, -1}};
    c.insert(c.end(), more);
    return c;
}
// The RGB members: their one type, with no mode code.
const CamTypes kRgbTypes = {{500, 0, -1}, {108, -6000, -1}, {8, -6000, -1}, {7, -6000, -1}, {-1, -6000, -1}};

using DA = dual_area::DualAreaApplet;
using DL = dual_line::DualLineApplet;
using SA = single_area::SingleAreaApplet;
using SL = single_line::SingleLineApplet;
const members::Pinned<DA, CamTypes> kDualAreaTypes[] = {
    {DA::kMosaic, baseTypes({{120, 0, 8}, {208, -6000, -1}})},
    {DA::kLuma, baseTypes({{120, 0, 8}, {208, -6000, -1}})},
    {DA::kTri, kRgbTypes},
};
const members::Pinned<DL, CamTypes> kDualLineTypes[] = {
    {DL::kLuma, baseTypes({{120, 0, 8}, {208, -6000, -1}})},
    {DL::kTri, kRgbTypes},
    {DL::kMosaic, baseTypes({{120, -6000, -1}})},
};
// The single-camera area members: Medium or Full types of their colour kind.
const members::Pinned<SA, CamTypes> kSingleAreaTypes[] = {
    {SA::kMidMosaic, {{219, 0, 0}, {208, 0, 2}, {212, 0, 4}, {220, 0, 1}, {214, -6000, -1}, {308, -6000, -1}}},
    {SA::kMidTri, {{214, 0, 2}, {218, 0, 1}, {208, -6000, -1}}},
    {SA::kMidLuma, {{210, 0, 3}, {216, -6000, -1}}},
    {SA::kMaxTri, {{322, 0, 3}, {321, 0, 1}, {308, -6000, -1}}},
    {SA::kMaxMosaic, {{311, 0, 3}, {310, 0, 1}, {320, -6000, -1}}},
    {SA::kMaxLuma, {{308, 0, 0}, {212, -6000, -1}}},
};
const members::Pinned<SL, CamTypes> kSingleLineTypes[] = {
    {SL::kMaxMosaicRgGb, {{308, 0, 0}, {310, 0, 1}, {311, 0, 3}, {108, -6000, -1}}},
    {SL::kMaxMosaicRbGg, {{308, 0, 0}, {310, 0, 1}, {311, -6000, -1}}},
    {SL::kMaxTri, {{320, 0, 0}, {321, 0, 1}, {322, 0, 3}, {108, -6000, -1}}},
    {SL::kMidTri, {{214, 0, 2}, {216, 0, 0}, {218, 0, 1}, {108, -6000, -1}}},
    {SL::kMidLuma, {{208, 0, 2}, {210, 0, 3}, {212, 0, 4}, {219, 0, 0}, {220, 0, 1}, {108, -6000, -1}}},
    {SL::kMaxLuma, {{308, 0, 0}, {310, 0, 1}, {311, 0, 3}, {108, -6000, -1}}},
};

// The design parameter that takes the mode code: the base mode of a dual port, the Medium or Full
// mode of a single camera.
std::string modeParameter(MemberRef m, std::uint32_t port) {
    if (members::isDualGroup(m)) return named(port, "Camera_BaseMode");
    return named(port, members::hasMediumCamera(m) ? "Camera_MediumMode" : "Camera_FullMode");
}

TEST_F(CameraForm, CameraTypesOfEachMemberAndTheirModeCodes) {
    forEachMember(members::allMemberList(), [&] {
        Board& b = board();
        const std::uint32_t port = lastPort();
        const std::int32_t otherBefore = ports().size() > 1 ? b.getInt(kCamType, 0) : 0;
        const CamTypes& cases =
            members::pinnedFor(applet(), kDualAreaTypes, kDualLineTypes, kSingleAreaTypes, kSingleLineTypes);
        for (const CamTypeCase& c : cases) {
            SCOPED_TRACE(c.type);
            const std::int32_t before = b.getInt(kCamType, port);
            b.clearJournal();
            EXPECT_EQ(b.set(kCamType, c.type, port), c.result);
            EXPECT_EQ(b.getInt(kCamType, port), c.result == 0 ? c.type : before);
            if (c.mode >= 0) {
                EXPECT_EQ(b.writes(), (std::vector<Write>{{modeParameter(applet(), port), port, 2,
                                                           static_cast<std::uint64_t>(c.mode)}}));
            } else {
                EXPECT_TRUE(b.writes().empty());
            }
        }
        EXPECT_FALSE(cases.empty()) << "the member's camera types";
        if (ports().size() > 1) {
            EXPECT_EQ(b.getInt(kCamType, 0), otherBefore) << "port 0 keeps its own";
        }
    });
}

// ---- Plain switches ---------------------------------------------------------------------------

TEST_F(CameraForm, CoreResetIsZeroOrOne) {
    forEachMember(members::memberListWhere([](MemberRef m) { return members::hasRow(m, kCoreReset); }), [&] {
        Board& b = board();
        for (std::uint32_t port : ports()) {
            for (std::int32_t v : {1, 0}) {
                b.clearJournal();
                EXPECT_EQ(b.set(kCoreReset, v, port), 0);
                EXPECT_EQ(b.writes(), (std::vector<Write>{{named(port, "Camera_CameraLinkCoreReset"), port, 2,
                                                           static_cast<std::uint64_t>(v)}}));
            }
            b.clearJournal();
            EXPECT_EQ(b.set(kCoreReset, 2, port), -6000);
            EXPECT_EQ(b.set(kCoreReset, -1, port), -6000);
            EXPECT_TRUE(b.writes().empty());
        }
        if (ports().size() > 1) {
            EXPECT_EQ(b.set(kCoreReset, 1, 1), 0);
            EXPECT_EQ(b.getInt(kCoreReset, 1), 1);
            ASSERT_EQ(b.set(kCoreReset, 0, 0), 0);
            EXPECT_EQ(b.getInt(kCoreReset, 1), 1) << "each port its own";
        }
    });
}

TEST_F(CameraForm, DvalIsWrittenAsItIsToThePortsDesignParameter) {
    forEachMember(members::memberListWhere([](MemberRef m) { return members::hasRow(m, kDval); }), [&] {
        Board& b = board();
        for (std::uint32_t port : ports()) {
            const std::string name = named(port, "Camera_DvalMode");
            for (std::int32_t v : {0, 1, 1}) {
                b.clearJournal();
                EXPECT_EQ(b.set(kDval, v, port), 0);
                EXPECT_EQ(b.writes(), (std::vector<Write>{{name, port, 2, static_cast<std::uint64_t>(v)}}));
                EXPECT_EQ(b.getInt(kDval, port), v);
            }
            b.clearJournal();
            for (std::int32_t bad : {2, -1}) EXPECT_EQ(b.set(kDval, bad, port), -6000);
            EXPECT_TRUE(b.writes().empty());
            EXPECT_EQ(b.getInt(kDval, port), 1);
        }
    });
}

TEST_F(CameraForm, DvalWriteFailureRestoresTheShadowValue) {
    forEachMember(members::memberListWhere([](MemberRef m) { return members::hasRow(m, kDval); }), [&] {
        Board& b = board();
        ASSERT_EQ(b.set(kDval, 1, 0), 0);
        ASSERT_TRUE(b.design()->failWritesOf(named(0, "Camera_DvalMode"), -42));
        EXPECT_EQ(b.set(kDval, 0, 0), -42);
        EXPECT_EQ(b.getInt(kDval, 0), 1);
    });
}

// ---- One fixed colour format ------------------------------------------------------------------

// A colour member of one output format takes its 24 bits only, and writes nothing for it; it has
// no alignment and no custom shift.
TEST_F(CameraForm, OneColourFormatIsKeptWithoutAWrite) {
    forEachMember(members::memberListWhere([](MemberRef m) {
                      return members::hasRow(m, kFormat) && !members::hasRow(m, kBitAlignment) &&
                             !members::constantsOf(m).lut.gray();
                  }),
                  [&] {
                      Board& b = board();
                      EXPECT_EQ(b.set(kFormat, kCol24, 0), 0);
                      EXPECT_EQ(b.set(kFormat, kCol48, 0), -6000);
                      EXPECT_EQ(b.set(kFormat, kCol30, ports().back()), -6000);
                      EXPECT_EQ(b.set(kFormat, kGray8, 0), -6000);
                      EXPECT_EQ(b.getInt(kFormat, 0), kCol24);
                      EXPECT_TRUE(b.writes().empty()) << "one fixed format: nothing to switch";
                      EXPECT_EQ(b.set(kBitAlignment, 1, 0), -2070) << "no alignment";
                      EXPECT_EQ(b.set(kCustomShift, 0, 0), -2070);
                  });
}

// ---- Formats the design describes (the area members) ------------------------------------------

class AreaFormat : public members::EachMemberTest {
protected:
    // A design whose metadata offers these formats on every port (all switchable), with a widest
    // output of `maxBits`.
    std::shared_ptr<orvo::sim::Design> designOffering(const std::vector<std::string>& formats, int maxBits) {
        auto design = members::describedDesign(applet());
        for (std::uint32_t port : ports()) {
            const std::string p = named(port, "OutputFormat_");
            design->addText(p + "FG_FORMAT_NoOfInputs", std::to_string(formats.size()));
            design->addText(p + "FG_FORMAT_MaxBits", std::to_string(maxBits));
            for (std::size_t i = 0; i < formats.size(); ++i) {
                const std::string d = std::to_string(i);
                design->addText(p + "FG_FORMAT_Input" + d, formats[i]);
                design->addText(p + "FG_FORMAT_InputFlag" + d, "1");
                design->addUInt32(p + "Convert" + d + "_VirtualTrash_EnableTrash_Value", 0);
            }
        }
        return design;
    }
    static std::string trash(std::uint32_t port, int input) {
        return named(port, "OutputFormat_Convert" + std::to_string(input) + "_VirtualTrash_EnableTrash_Value");
    }
    bool gray() const { return constants().lut.gray(); }
};

std::vector<MemberRef> areaFormatMembers() {
    return members::memberListWhere([](MemberRef m) {
        return m.group == Group::DualArea && members::hasRow(m, kBitAlignment);
    });
}

TEST_F(AreaFormat, FormatSwitchesTheInputsWritesTheShiftAndSelectsTheInput) {
    forEachMember(areaFormatMembers(), [&] {
        Board& b = gray() ? reopen(designOffering({"FG_GRAY", "FG_GRAY10", "FG_GRAY12", "FG_GRAY16"}, 12))
                          : reopen(designOffering({"FG_COL24", "FG_COL30", "FG_COL36", "FG_COL48"}, 12));
        const std::int32_t wide = gray() ? kGray16 : kCol48;
        // Left aligned (the start value): 12 - 16 = -4, written as its two's complement.
        ASSERT_EQ(b.set(kFormat, wide, 1), 0);
        EXPECT_EQ(b.writes(), (std::vector<Write>{
                                  {trash(1, 0), 1, 2, 1},
                                  {trash(1, 1), 1, 2, 1},
                                  {trash(1, 2), 1, 2, 1},
                                  {trash(1, 3), 1, 2, 0},
                                  {named(1, "OutputFormat_DynamicShift_Shift_Value"), 1, 2, 0xFFFFFFFCu},
                                  {named(1, "OutputFormat_FG_FORMAT_SelectSource"), 1, 2, 3},
                              }));
        // Right aligned: the Bayer pipeline aligns up to 12 bits, the gray one up to 16.
        b.clearJournal();
        ASSERT_EQ(b.set(kBitAlignment, 0, 1), 0);
        const auto shifts = b.writesTo("DynamicShift");
        ASSERT_EQ(shifts.size(), 1u);
        EXPECT_EQ(shifts[0].word, gray() ? 0xFFFFFFFCu : 0u);
        EXPECT_EQ(b.writes().size(), 6u) << "the alignment rewrites the whole format";
        // An eight-bit format, left aligned: 12 - 8.
        ASSERT_EQ(b.set(kBitAlignment, 1, 1), 0);
        b.clearJournal();
        ASSERT_EQ(b.set(kFormat, gray() ? kGray8 : kCol24, 1), 0);
        EXPECT_EQ(b.writesTo("DynamicShift")[0].word, 4u);
        EXPECT_EQ(b.writesTo("SelectSource")[0].word, 0u);
        EXPECT_EQ(b.getInt(kFormat, 1), gray() ? kGray8 : kCol24);
        EXPECT_EQ(b.getInt(kFormat, 0), gray() ? kGray8 : kCol24) << "port 0 still has its start value";
        // Not in the applet's table.
        b.clearJournal();
        EXPECT_EQ(b.set(kFormat, gray() ? kCol24 : kGray8, 1), -6000);
        EXPECT_TRUE(b.writes().empty());
    });
}

TEST_F(AreaFormat, FormatTheDesignDoesNotOfferKeepsEveryInput) {
    forEachMember(areaFormatMembers(), [&] {
        if (gray()) return;   // the colour table
        Board& b = reopen(designOffering({"FG_COL24", "FG_COL36"}, 12));
        ASSERT_EQ(b.set(kFormat, kCol36, 0), 0);
        b.clearJournal();
        EXPECT_EQ(b.set(kFormat, kCol30, 0), -6000);
        EXPECT_TRUE(b.writes().empty()) << "no input is discarded for a format no input carries";
        EXPECT_EQ(b.getInt(kFormat, 0), kCol36);
    });
}

TEST_F(AreaFormat, FailedSwitchWriteIsReportedAsUnsupported) {
    forEachMember(areaFormatMembers(), [&] {
        if (gray()) return;   // the colour table
        auto design = designOffering({"FG_COL24", "FG_COL30"}, 12);
        ASSERT_TRUE(design->failWritesOf(trash(0, 1), -99));
        Board& b = reopen(design);
        EXPECT_EQ(b.set(kFormat, kCol30, 0), -2031);
        EXPECT_EQ(b.getInt(kFormat, 0), kCol24);
    });
}

TEST_F(AreaFormat, CustomShiftAcrossTheChain) {
    forEachMember(areaFormatMembers(), [&] {
        Board& b = gray() ? reopen(designOffering({"FG_GRAY", "FG_GRAY16"}, 12))
                          : reopen(designOffering({"FG_COL24", "FG_COL48"}, 12));
        const std::int32_t wide = gray() ? kGray16 : kCol48;
        const std::int32_t narrow = gray() ? kGray8 : kCol24;
        ASSERT_EQ(b.set(kFormat, wide, 0), 0);
        ASSERT_EQ(b.set(kCustomShift, 4, 0), 0);
        ASSERT_EQ(b.set(kBitAlignment, 2, 0), 0);
        // 16-bit samples in a 12-bit pipeline: the shift c + 12 - 16 must lie in 0 .. 11.
        struct Case {
            std::int32_t shift, code;
        } cases[] = {{4, 0}, {15, 0}, {9, 0}, {3, -6000}, {0, -6000}, {16, -6000}, {-1, -6000}};
        for (const Case& c : cases) {
            b.clearJournal();
            EXPECT_EQ(b.set(kCustomShift, c.shift, 0), c.code) << c.shift;
            if (c.code == 0) {
                EXPECT_EQ(b.writesTo("DynamicShift")[0].word, static_cast<std::uint64_t>(c.shift - 4)) << c.shift;
            }
        }
        EXPECT_EQ(b.getInt(kCustomShift, 0), 9) << "refused shifts leave the last accepted one";
        EXPECT_EQ(b.getInt(kBitAlignment, 0), 2);
        // An eight-bit format allows shifts 0 to 7 only, checked before anything is stored.
        ASSERT_EQ(b.set(kBitAlignment, 1, 0), 0);
        ASSERT_EQ(b.set(kCustomShift, 0, 0), 0);
        ASSERT_EQ(b.set(kFormat, narrow, 0), 0);
        EXPECT_EQ(b.set(kCustomShift, 7, 0), 0);
        b.clearJournal();
        EXPECT_EQ(b.set(kCustomShift, 8, 0), -6000);
        EXPECT_TRUE(b.writes().empty());
        // Left aligned, a custom shift is only kept; switching to it is refused when it does not fit
        // and the alignment goes back.
        ASSERT_EQ(b.set(kFormat, wide, 0), 0);
        ASSERT_EQ(b.set(kCustomShift, 2, 0), 0);
        EXPECT_EQ(b.set(kBitAlignment, 2, 0), -6000);
        EXPECT_EQ(b.getInt(kBitAlignment, 0), 1);
        EXPECT_EQ(b.getInt(kCustomShift, 0), 2);
    });
}

TEST_F(AreaFormat, EveryValueReadsBackPerPort) {
    forEachMember(members::groupMemberList({Group::DualArea}), [&] {
        Board& b = board();
        const std::int32_t camType = has(kBitAlignment) ? 120 : 500;
        EXPECT_EQ(b.set(kCamType, camType, 1), 0);
        EXPECT_EQ(b.set(kCoreReset, 1, 1), 0);
        EXPECT_EQ(b.getInt(kCamType, 1), camType);
        EXPECT_EQ(b.getInt(kCoreReset, 1), 1);
        EXPECT_EQ(b.getInt(kCoreReset, 0), 0);
        if (has(kBitAlignment)) {
            EXPECT_EQ(b.getInt(kBitAlignment, 1), 1);
            EXPECT_EQ(b.getInt(kCustomShift, 1), 0);
        }
    });
}

// ---- The gray line format: design inputs from the port's format table -------------------------

// The port's format inputs come from the design's metadata; the test gives port 0 three inputs as
// the metadata would (8, 10 and 16 bits, each with its trash switch), and says port 1's design
// describes none.
class LineGrayFormat : public members::EachMemberTest {
protected:
    Board& withThreeInputs() {
        auto design = members::describedDesign(applet());
        std::uint32_t ids[3];
        for (int i = 0; i < 3; ++i) ids[i] = static_cast<std::uint32_t>(design->addUInt32(trash(i), 0));
        if (ports().size() > 1) design->addText("Device1_Process1_OutputFormat_FG_FORMAT_NoOfInputs", "0");
        Board& b = reopen(design);
        members::withObject(b, [&](auto& object) {
            auto& table = object.portValues(0).outputFormats;
            table.maxBits = 16;
            table.inputCount = 3;
            table.inputs[0] = {kGray8, 8, true, ids[0]};
            table.inputs[1] = {kGray10, 10, true, ids[1]};
            table.inputs[2] = {kGray16, 16, true, ids[2]};
        });
        return b;
    }
    static std::string trash(int input) { return named(0, "OutputFormat_Trash" + std::to_string(input)); }
    std::vector<Write> selection(std::uint64_t selected, std::uint64_t shift) const {
        std::vector<Write> w;
        for (std::uint64_t i = 0; i < 3; ++i) w.push_back({trash(static_cast<int>(i)), 0, 2, i == selected ? 0u : 1u});
        w.push_back({named(0, "OutputFormat_DynamicShift_Shift_Value"), 0, 2, shift});
        w.push_back({named(0, "OutputFormat_FG_FORMAT_SelectSource"), 0, 2, selected});
        return w;
    }
};

std::vector<MemberRef> lineGrayFormatMembers() {
    return members::memberListWhere([](MemberRef m) {
        return m.group == Group::DualLine && members::constantsOf(m).camera.outputMultiplexer;
    });
}

TEST_F(LineGrayFormat, TheInputOfTheFormatIsKeptAndTheOthersDiscarded) {
    forEachMember(lineGrayFormatMembers(), [&] {
        Board& b = withThreeInputs();
        ASSERT_EQ(b.set(kFormat, kGray10, 0), 0);
        // Left aligned (the constructor's): a 10-bit sample moves up by 6 in the 16-bit output.
        EXPECT_EQ(b.writes(), selection(1, 6));
        EXPECT_EQ(b.getInt(kFormat, 0), kGray10);
        b.clearJournal();
        ASSERT_EQ(b.set(kFormat, kGray16, 0), 0);
        EXPECT_EQ(b.writes(), selection(2, 0));
    });
}

TEST_F(LineGrayFormat, AFormatNoInputCarriesIsRefusedWithEverySwitchAsItWas) {
    forEachMember(lineGrayFormatMembers(), [&] {
        Board& b = withThreeInputs();
        EXPECT_EQ(b.set(kFormat, kGray12, 0), -6000);
        EXPECT_EQ(b.set(kFormat, kCol24, 0), -6000) << "not a gray format";
        EXPECT_TRUE(b.writes().empty());
        EXPECT_EQ(b.getInt(kFormat, 0), kGray8);
        if (ports().size() > 1) {
            EXPECT_EQ(b.set(kFormat, kGray10, 1), -6000) << "port 1's design offers no input here";
        }
    });
}

TEST_F(LineGrayFormat, AlignmentAndCustomShiftReRunTheFormat) {
    forEachMember(lineGrayFormatMembers(), [&] {
        Board& b = withThreeInputs();
        ASSERT_EQ(b.set(kFormat, kGray8, 0), 0);
        b.clearJournal();
        ASSERT_EQ(b.set(kBitAlignment, 0, 0), 0);   // right aligned: 16 - 8
        EXPECT_EQ(b.writes(), selection(0, 8));
        b.clearJournal();
        ASSERT_EQ(b.set(kBitAlignment, 2, 0), 0);   // custom, shift 0: 0 + 16 - 8
        EXPECT_EQ(b.writes(), selection(0, 8));
        b.clearJournal();
        ASSERT_EQ(b.set(kCustomShift, 3, 0), 0);    // 3 + 16 - 8
        EXPECT_EQ(b.writes(), selection(0, 11));
        EXPECT_EQ(b.set(kCustomShift, 8, 0), -6000) << "8 bits shift by 7 at most";
        EXPECT_EQ(b.getInt(kCustomShift, 0), 3);
        EXPECT_EQ(b.set(kBitAlignment, 3, 0), -6000);
        EXPECT_EQ(b.getInt(kBitAlignment, 0), 2);
    });
}

TEST_F(LineGrayFormat, AFailedSwitchWriteKeepsTheStoredFormat) {
    forEachMember(lineGrayFormatMembers(), [&] {
        Board& b = withThreeInputs();
        b.design()->failWritesOf(trash(1), -2099);
        EXPECT_EQ(b.set(kFormat, kGray10, 0), -2031);
        EXPECT_EQ(b.getInt(kFormat, 0), kGray8);
        // The alignment that re-runs the format fails the same way and keeps its old value.
        EXPECT_EQ(b.set(kBitAlignment, 0, 0), -2031);
        EXPECT_EQ(b.getInt(kBitAlignment, 0), 1);
        b.design()->clearFaults();
        EXPECT_EQ(b.set(kBitAlignment, 0, 0), 0);
        EXPECT_EQ(b.getInt(kBitAlignment, 0), 0);
    });
}

// Only the first two inputs of the design's own metadata (8 and 10 bits): none of 12 bits.
TEST_F(LineGrayFormat, GrayFormatWithoutAnInputOfItIsRefusedBeforeAnySwitch) {
    forEachMember(lineGrayFormatMembers(), [&] {
        auto design = members::describedDesign(applet());
        design->addText("Device1_Process0_OutputFormat_FG_FORMAT_NoOfInputs", "2");
        Board& b = reopen(design);
        EXPECT_EQ(b.set(kFormat, kGray12, 0), -6000);
        EXPECT_EQ(b.set(kFormat, kCol24, 0), -6000) << "no gray format";
        EXPECT_EQ(b.getInt(kFormat, 0), kGray8);
        EXPECT_TRUE(b.writes().empty());
    });
}

// The custom shift reaches one bit below the format's width.
TEST_F(LineGrayFormat, CustomShiftMaximumFollowsTheFormat) {
    forEachMember(lineGrayFormatMembers(), [&] {
        Board& b = board();
        struct Row {
            std::int32_t format;
            std::uint32_t maximum;
        };
        for (const Row& r : {Row{kGray10, 9}, Row{kGray16, 15}, Row{kGray8, 7}, Row{kGray12, 11}}) {
            ASSERT_EQ(b.set(kFormat, r.format, 0), 0) << r.format;
            EXPECT_EQ(b.maximum(0, kCustomShift), r.maximum) << r.format;
        }
    });
}

}  // namespace camera_form_test
