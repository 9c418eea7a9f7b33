// Configuration files in the cases that once went wrong: files an applet saved after ordinary
// settings load again and give back the same file; values no set would take, and values that are
// no numbers, refuse the file and leave the board as it was.

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "tests/models/conformance/ConfigBoard.h"

namespace config_cases {

using config_board::Board;
using config_board::Parameter;
using config_board::Value;

// A setting by name on a port (0 unless given), a number in the parameter's own form.
struct Setting {
    const char* name;
    double value;
    std::int32_t port = 0;
};

Parameter parameterOf(Board& board, const char* name, std::int32_t port = 0) {
    const std::int32_t id = Fg_getParameterIdByName(board.record(), name);
    const orvo::info::ParameterInfoNode* node = board.node(port, id);
    return {id, name, node != nullptr ? node->kind : orvo::info::kKindInteger, port};
}

Value valueOf(const Parameter&, double number) {
    Value v;
    v.real = number;
    v.integer = static_cast<std::int64_t>(number);
    return v;
}

// Sets each setting; every one must be taken.
void apply(Board& board, const std::vector<Setting>& settings) {
    for (const Setting& s : settings) {
        const Parameter p = parameterOf(board, s.name, s.port);
        ASSERT_EQ(board.setValue(p, valueOf(p, s.value)), 0) << s.name;
    }
}

struct SavedCase {
    const char* applet;
    std::vector<Setting> settings;
};

class SavedFiles : public ::testing::TestWithParam<SavedCase> {};

TEST_P(SavedFiles, LoadAgainAndSaveTheSame) {
    const SavedCase& c = GetParam();
    config_board::ScratchFolder folder;
    orvo::sim::board::resetSimulation();
    Board board(c.applet);
    ASSERT_NE(board.record(), nullptr) << board.openError();
    ASSERT_NO_FATAL_FAILURE(apply(board, c.settings));
    ASSERT_EQ(board.saveTo(folder.path("first.mcf")), 0);
    Board fresh(c.applet);
    const std::size_t lines = log_relay_line_count();
    ASSERT_EQ(fresh.loadFrom(folder.path("first.mcf")), 0) << config_board::logLinesSince(lines);
    ASSERT_EQ(fresh.saveTo(folder.path("second.mcf")), 0);
    const std::string a = config_board::readFile(folder.path("first.mcf"));
    const std::string b = config_board::readFile(folder.path("second.mcf"));
    EXPECT_TRUE(a == b) << config_board::differingLines(a, b);
    // The settings themselves, as the first board answers them.
    for (const Setting& s : c.settings) {
        SCOPED_TRACE(s.name);
        const Parameter p = parameterOf(board, s.name, s.port);
        Value was, now;
        ASSERT_TRUE(board.getValue(p, was));
        ASSERT_TRUE(fresh.getValue(p, now));
        EXPECT_EQ(now.integer, was.integer);
        EXPECT_EQ(now.real, was.real);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SavedFiles,
    ::testing::Values(
        // The simulator's line rate that the save derives from a narrow width is above what a set
        // of the line rate takes: the file holds it as computed.
        SavedCase{"Cap_PairLiteFrameMosaic", {{"FG_CAMERASIMULATOR_WIDTH", 8}}},
        SavedCase{"Cap_PairLiteStripTri", {{"FG_LINEPERIODE", 10}}},
        SavedCase{"Cap_PairLiteStripLuma", {{"FG_LINEPERIODE", 2000}, {"FG_LINETRIGGERDELAY", 1500}}},
        SavedCase{"Cap_PairLiteStripLuma", {{"FG_YOFFSET", 16777215}}},
        SavedCase{"Cap_PairLiteStripTri", {{"FG_YOFFSET", 16777215}}},
        SavedCase{"Cap_PairLiteStripMosaic_RG_GB", {{"FG_YOFFSET", 65532}}},
        SavedCase{"Cap_PairLiteStripMosaic_RG_GB", {{"FG_YOFFSET", 65534}}},
        // A fast line rate of the simulator comes back as itself, not as the default's rate.
        SavedCase{"Cap_PairLiteStripLuma",
                  {{"FG_CAMERASIMULATOR_WIDTH", 24}, {"FG_CAMERASIMULATOR_SELECT_MODE", 1},
                   {"FG_CAMERASIMULATOR_LINERATE", 12.5e6}}},
        // The frame rate of the frame-rate mode is the file's, not the one computed last.
        SavedCase{"Cap_PairLiteFrameMosaic", {{"FG_CAMERASIMULATOR_FRAMERATE", 7}}},
        SavedCase{"Cap_SoloMaxStripTri", {{"FG_CAMERASIMULATOR_FRAMERATE", 19.998}}},
        SavedCase{"Cap_SoloMidFrameLuma", {{"FG_CAMERASIMULATOR_FRAMERATE", 19.998}}},
        // A frame gap set in pixel-frequency mode still counts in line-rate mode, whose node takes
        // no gap: the file holds it, and it comes back.
        SavedCase{"Cap_PairLiteStripTri",
                  {{"FG_CAMERASIMULATOR_SELECT_MODE", 0}, {"FG_CAMERASIMULATOR_FRAME_GAP", 100},
                   {"FG_CAMERASIMULATOR_SELECT_MODE", 1}}},
        SavedCase{"Cap_SoloMidFrameMosaic",
                  {{"FG_CAMERASIMULATOR_SELECT_MODE", 0}, {"FG_CAMERASIMULATOR_FRAME_GAP", 20},
                   {"FG_CAMERASIMULATOR_SELECT_MODE", 1}}},
        SavedCase{"Cap_SoloMaxStripMosaic_RG_GB",
                  {{"FG_CAMERASIMULATOR_SELECT_MODE", 0}, {"FG_CAMERASIMULATOR_FRAME_GAP", 8},
                   {"FG_CAMERASIMULATOR_SELECT_MODE", 1}}},
        // A custom shift the new format cannot take comes down to the format's largest.
        SavedCase{"Cap_PairLiteFrameMosaic",
                  {{"FG_FORMAT", 6}, {"FG_CUSTOM_BIT_SHIFT_RIGHT", 9}, {"FG_FORMAT", 2}}},
        // A pixel frequency set in line-rate mode waits for its mode: the line rate stays where
        // its own set takes it.
        SavedCase{"Cap_SoloMaxStripMosaic_RB_GG", {{"FG_CAMERASIMULATOR_PIXEL_FREQUENCY", 999.9999999999999}}},
        // A wide simulator line taken at a slow line rate, then run by frame rate.
        SavedCase{"Cap_PairLiteStripLuma",
                  {{"FG_CAMERASIMULATOR_SELECT_MODE", 1, 1}, {"FG_CAMERASIMULATOR_LINERATE", 0.1, 1},
                   {"FG_CAMERASIMULATOR_WIDTH", 64935, 1}, {"FG_CAMERASIMULATOR_SELECT_MODE", 2, 1}}},
        // The slowest frame rate of a tall frame runs a hair below it (the line period in whole
        // ticks): the file holds that rate.
        SavedCase{"Cap_SoloMidFrameTri", {{"FG_CAMERASIMULATOR_HEIGHT", 24366}, {"FG_CAMERASIMULATOR_FRAMERATE", 0.1}}}),
    [](const ::testing::TestParamInfo<SavedCase>& info) {
        return std::string(info.param.applet) + "_" + std::to_string(info.index);
    });

// A file saved earlier loads onto whatever the board holds since, and leaves what a fresh board
// leaves after the same load. The cases: the board now runs a slow trigger with long pulses, which
// the file's faster rate, its own pulses, a smaller downscale or a trigger mode or state that
// starts the generator conflict with until the file's own pulses are applied, later in the file.
// The same file with its keys in another order (each section's lines reversed) loads alike.
struct MovedCase {
    const char* applet;
    std::vector<Setting> saved;   // what the board takes before the save
    std::vector<Setting> since;   // and after it
};
void PrintTo(const MovedCase& c, std::ostream* os) {
    *os << c.applet;
    for (const Setting& s : c.saved) *os << " " << s.name << "=" << s.value << " (port " << s.port << ")";
    *os << " save";
    for (const Setting& s : c.since) *os << " " << s.name << "=" << s.value << " (port " << s.port << ")";
}

// Each section's key lines in reverse order; the header and the section lines stay in place.
std::string withSectionsReversed(const std::string& text) {
    std::istringstream in(text);
    std::string line, out;
    std::vector<std::string> keys;
    const auto flush = [&] {
        for (auto k = keys.rbegin(); k != keys.rend(); ++k) out += *k + "\n";
        keys.clear();
    };
    while (std::getline(in, line)) {
        if (line.rfind("FG_", 0) == 0) {
            keys.push_back(line);
            continue;
        }
        flush();
        out += line + "\n";
    }
    flush();
    return out;
}

class MovedBoards : public ::testing::TestWithParam<MovedCase> {};

TEST_P(MovedBoards, LoadAFileSavedEarlier) {
    const MovedCase& c = GetParam();
    config_board::ScratchFolder folder;
    orvo::sim::board::resetSimulation();
    Board board(c.applet);
    ASSERT_NE(board.record(), nullptr) << board.openError();
    ASSERT_NO_FATAL_FAILURE(apply(board, c.saved));
    ASSERT_EQ(board.saveTo(folder.path("earlier.mcf")), 0);
    const std::string earlier = config_board::readFile(folder.path("earlier.mcf"));
    const std::string reversed = withSectionsReversed(earlier);
    ASSERT_NE(reversed, earlier);
    config_board::writeFile(folder.path("reversed.mcf"), reversed);

    Board fresh(c.applet);
    ASSERT_EQ(fresh.loadFrom(folder.path("earlier.mcf")), 0);
    ASSERT_EQ(fresh.saveTo(folder.path("fresh.mcf")), 0);
    const std::string expected = config_board::readFile(folder.path("fresh.mcf"));

    for (const char* file : {"earlier.mcf", "reversed.mcf"}) {
        SCOPED_TRACE(file);
        ASSERT_NO_FATAL_FAILURE(apply(board, c.since));
        const std::size_t lines = log_relay_line_count();
        ASSERT_EQ(board.loadFrom(folder.path(file)), 0) << config_board::logLinesSince(lines);
        ASSERT_EQ(board.saveTo(folder.path("now.mcf")), 0);
        const std::string now = config_board::readFile(folder.path("now.mcf"));
        EXPECT_TRUE(now == expected) << config_board::differingLines(expected, now);
    }
}

// The conflicts on an applet of each area group (the dual one on both ports).
std::vector<MovedCase> movedCases() {
    const Setting slow{"FG_TRIGGER_FRAMESPERSECOND", 1};
    const struct {
        std::vector<Setting> saved, since;
    } conflicts[] = {
        // A long width, a long delay, or the longest delay at the lowest rate.
        {{}, {slow, {"FG_TRIGGER_PULSEFORMGEN2_WIDTH", 500000}}},
        {{}, {slow, {"FG_TRIGGER_PULSEFORMGEN0_DELAY", 500000}}},
        {{}, {{"FG_TRIGGER_FRAMESPERSECOND", 0.0291038304567337}, {"FG_TRIGGER_PULSEFORMGEN1_DELAY", 34000000}}},
        // A generator's delay and width both long: each refuses the other while the design runs it.
        {{}, {slow, {"FG_TRIGGER_PULSEFORMGEN3_DELAY", 500000}, {"FG_TRIGGER_PULSEFORMGEN3_WIDTH", 500000}}},
        // The same rate in the file and on the board, the file's downscale smaller.
        {{}, {{"FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE", 7}, {"FG_TRIGGER_PULSEFORMGEN1_DELAY", 500000},
              {"FG_TRIGGER_PULSEFORMGEN1_WIDTH", 500000}}},
        // A trigger mode, a trigger state and a queue that start the generator at the file's rate.
        {{{"FG_AREATRIGGERMODE", 2}},
         {{"FG_AREATRIGGERMODE", 1}, {"FG_TRIGGERSTATE", 0}, slow, {"FG_TRIGGER_PULSEFORMGEN0_WIDTH", 500000}}},
        {{{"FG_TRIGGERSTATE", 0}}, {{"FG_TRIGGERSTATE", 2}, slow, {"FG_TRIGGER_PULSEFORMGEN0_WIDTH", 500000}}},
        {{{"FG_AREATRIGGERMODE", 2}, {"FG_TRIGGERSTATE", 0}, {"FG_TRIGGERQUEUE_MODE", 1}},
         {{"FG_TRIGGERSTATE", 0}, slow, {"FG_TRIGGER_PULSEFORMGEN0_WIDTH", 500000}}},
    };
    const auto onPort1 = [](std::vector<Setting> settings) {
        for (Setting& s : settings) s.port = 1;
        return settings;
    };
    std::vector<MovedCase> cases;
    for (const auto& c : conflicts) {
        for (const char* applet : {"Cap_SoloMidFrameMosaic", "Cap_SoloMaxFrameMosaic", "Cap_PairLiteFrameMosaic"}) {
            cases.push_back({applet, c.saved, c.since});
        }
        cases.push_back({"Cap_PairLiteFrameTri", onPort1(c.saved), onPort1(c.since)});
    }
    // Port 1 alone leaves the synchronized mode for the generator.
    cases.push_back({"Cap_PairLiteFrameLuma", onPort1({{"FG_AREATRIGGERMODE", 1}}),
                     onPort1({{"FG_AREATRIGGERMODE", 3}, {"FG_TRIGGERSTATE", 0}, slow,
                              {"FG_TRIGGER_PULSEFORMGEN0_WIDTH", 500000}})});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Cases, MovedBoards, ::testing::ValuesIn(movedCases()),
                         [](const ::testing::TestParamInfo<MovedCase>& info) {
                             return std::string(info.param.applet) + "_" + std::to_string(info.index);
                         });

// A file changed by hand: values no set would take and values that are no numbers refuse it, and
// nothing of it stays, in the applet or in its design.
struct Damage {
    const char* applet;
    const char* key;
    const char* value;
};

class DamagedFiles : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedFiles, AreRefusedAndChangeNothing) {
    const Damage& d = GetParam();
    config_board::ScratchFolder folder;
    orvo::sim::board::resetSimulation();
    Board board(d.applet);
    ASSERT_NE(board.record(), nullptr) << board.openError();
    ASSERT_EQ(board.saveTo(folder.path("good.mcf")), 0);
    std::string text = config_board::readFile(folder.path("good.mcf"));
    const std::string head = std::string("\n") + d.key + "=";
    const auto at = text.find(head);
    ASSERT_NE(at, std::string::npos);
    text.replace(at + head.size(), text.find(';', at) - at - head.size(), d.value);
    config_board::writeFile(folder.path("bad.mcf"), text);
    // A value away from what the file says, which the refused load must leave.
    const Parameter width = parameterOf(board, "FG_WIDTH");
    ASSERT_EQ(board.setValue(width, valueOf(width, 512)), 0);
    const std::string before = config_board::stateOf(board);
    EXPECT_EQ(board.loadFrom(folder.path("bad.mcf")), -5000);
    const std::string after = config_board::stateOf(board);
    EXPECT_TRUE(after == before) << config_board::differingLines(before, after);
    // The board takes new values as before: nothing out of range stayed behind.
    EXPECT_EQ(board.setValue(width, valueOf(width, 1024)), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DamagedFiles,
    // At the simulator's default 10 frames per second a line of the one-pixel simulator holds at
    // most 12206 pixels; a frame gap beside 1024 lines ends at 65536 - 1024; in frame-rate mode
    // no gap counts and a file holds 0.
    ::testing::Values(Damage{"Cap_PairLiteStripTri", "FG_CAMERASIMULATOR_WIDTH", "20000"},
                      Damage{"Cap_PairLiteStripLuma", "FG_CAMERASIMULATOR_FRAME_GAP", "64513"},
                      Damage{"Cap_SoloMidStripLuma", "FG_CAMERASIMULATOR_FRAME_GAP", "65000"},
                      Damage{"Cap_PairLiteFrameMosaic", "FG_CAMERASIMULATOR_FRAME_GAP", "100"},
                      Damage{"Cap_PairLiteFrameMosaic", "FG_CAMERASIMULATOR_WIDTH", "0"},
                      Damage{"Cap_PairLiteFrameMosaic", "FG_CUSTOM_BIT_SHIFT_RIGHT", "9"},
                      Damage{"Cap_PairLiteStripMosaic_RG_GB", "FG_XOFFSET", "16000"},
                      Damage{"Cap_PairLiteFrameMosaic", "FG_TRIGGER_FRAMESPERSECOND", "infinity"},
                      Damage{"Cap_PairLiteFrameMosaic", "FG_TRIGGER_FRAMESPERSECOND", "nan"},
                      Damage{"Cap_PairLiteFrameMosaic", "FG_TRIGGER_FRAMESPERSECOND", "1e400"},
                      Damage{"Cap_PairLiteFrameMosaic", "FG_TRIGGER_FRAMESPERSECOND", "8 fps"},
                      Damage{"Cap_SoloMidFrameMosaic", "FG_HEIGHT", "12abc"},
                      Damage{"Cap_SoloMidFrameMosaic", "FG_HEIGHT", ""},
                      Damage{"Cap_SoloMidFrameMosaic", "FG_HEIGHT", "4294967296"},
                      Damage{"Cap_SoloMaxStripMosaic_RG_GB", "FG_DEBUGFILE", "two\nlines"}),
    [](const ::testing::TestParamInfo<Damage>& info) {
        return std::string(info.param.applet) + "_" + std::to_string(info.index);
    });

// The debug point's selection and its two switches are saved for the record and never loaded: a
// file without them, or with any text in them, loads, and a load leaves the debug injection as the
// board has it (a configuration made while debugging does not inject test pixels later).
TEST(DebugKeys, AreSavedButNeverLoaded) {
    constexpr const char* kKeys[] = {"FG_DEBUGSOURCE", "FG_DEBUGINENABLE", "FG_DEBUGOUTENABLE"};
    for (const char* applet : {"Cap_PairLiteFrameMosaic", "Cap_PairLiteStripLuma", "Cap_SoloMidFrameMosaic",
                               "Cap_SoloMaxStripLuma"}) {
        SCOPED_TRACE(applet);
        config_board::ScratchFolder folder;
        orvo::sim::board::resetSimulation();
        Board debugging(applet);
        ASSERT_NE(debugging.record(), nullptr) << debugging.openError();
        const Parameter inject = parameterOf(debugging, "FG_DEBUGINENABLE");
        ASSERT_EQ(debugging.setValue(inject, valueOf(inject, 1)), 0);
        ASSERT_EQ(debugging.saveTo(folder.path("on.mcf")), 0);
        const std::string on = config_board::readFile(folder.path("on.mcf"));
        ASSERT_NE(on.find("\nFG_DEBUGINENABLE=1;"), std::string::npos);

        Board later(applet);
        ASSERT_EQ(later.saveTo(folder.path("off.mcf")), 0);
        EXPECT_EQ(later.loadFrom(folder.path("on.mcf")), 0);
        Value now;
        ASSERT_TRUE(later.getValue(inject, now));
        EXPECT_EQ(now.integer, 0) << "a load switches no injection on";
        EXPECT_EQ(debugging.loadFrom(folder.path("off.mcf")), 0);
        ASSERT_TRUE(debugging.getValue(inject, now));
        EXPECT_EQ(now.integer, 1) << "nor off";

        // Without the keys, and with any text in them.
        std::string cut = on;
        std::string odd = on;
        for (const char* key : kKeys) {
            const std::string head = std::string("\n") + key + "=";
            for (std::size_t at = cut.find(head); at != std::string::npos; at = cut.find(head)) {
                cut.erase(at + 1, cut.find('\n', at + 1) - at);
            }
            for (std::size_t at = odd.find(head); at != std::string::npos; at = odd.find(head, at + 1)) {
                odd.replace(at + head.size(), odd.find(';', at) - at - head.size(), "'any text'");
            }
        }
        ASSERT_EQ(cut.find("FG_DEBUGSOURCE"), std::string::npos);
        config_board::writeFile(folder.path("cut.mcf"), cut);
        config_board::writeFile(folder.path("odd.mcf"), odd);
        EXPECT_EQ(later.loadFrom(folder.path("cut.mcf")), 0);
        EXPECT_EQ(later.loadFrom(folder.path("odd.mcf")), 0);
    }
}

}  // namespace config_cases
