// Trigger inputs, outputs and statistics through the exports: source tables and the design
// values they give on each port, the ten outputs both ports share, the camera-control lines of a
// port, debounce units, downscale and phase, the write order of pulse multiplication, the clears,
// and the rollback of a failed output write.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "models/common/forms/AreaTriggerForm.h"
#include "tests/models/dual_area_values/ValuesFixture.h"

namespace dual_area_values {
namespace trigger_io_values_test {

namespace dual = orvo::models::dual_area;

// Checks trigger inputs, outputs, camera-control lines, debounce, downscale, pulse multiplication
// and clears through the board's exports. Each test compares the design journal with expected
// writes built by the helpers below. The free test checks the source table directly: relative
// codes 0-3 and 6-9 are resolved through the port to camera A's or camera B's generators. The
// parameterized tests then confirm, per applet, that outputs shared by both ports store the
// resolved absolute code, while per-port values are kept as given. Refusals return -6000 and leave
// both the journal and the stored value unchanged.
constexpr std::int32_t kTriggerInSrc = 8110;
constexpr std::int32_t kTriggerInPolarity = 8116;
constexpr std::int32_t kGpo0 = 200384;
constexpr std::int32_t kFrontGpo0 = 200392;
constexpr std::int32_t kStatsSource = 200398;
constexpr std::int32_t kStatsPolarity = 200399;
constexpr std::int32_t kDebounce = 300204;
constexpr std::int32_t kDownscale = 300205;
constexpr std::int32_t kDownscalePhase = 300206;
constexpr std::int32_t kInPulseCountClear = 300208;
constexpr std::int32_t kMinMaxClear = 300212;
constexpr std::int32_t kMultiplyPulses = 300213;
constexpr std::int32_t kOutStatsSource = 300236;
constexpr std::int32_t kOutPulseCountClear = 300238;
constexpr std::int32_t kOutputEventSelect = 300242;
constexpr std::int32_t kMissingFrameClear = 300249;
constexpr std::int32_t kCcSelect0 = 300250;

// Every trigger register name starts with this prefix, whichever port writes it.
const std::string kTrigger = "Device1_Process2_Trigger_";

// A name of the port's own trigger block.
std::string cam(std::uint32_t port, const std::string& leaf) {
    // Example: cam(1, "Downscale_Downscale_Downscale") gives the prefix followed by
    // "TriggerCam1_Downscale_Downscale_Downscale".
    return kTrigger + "TriggerCam" + std::to_string(port) + "_" + leaf;
}
// Wraps a single scalar journal entry with the same third field 2 that every trigger write in
// these tests carries.
Write u32(const std::string& name, std::uint32_t dma, std::uint64_t value) { return Write(name, dma, 2, value); }

// Select and invert writes of output o (0-7 outputs, 8-9 front outputs).
std::vector<Write> outputWrites(std::uint32_t dma, int output, std::uint64_t select, std::uint64_t invert) {
    // Outputs 8 and 9 map to front selects 0 and 1, so output 9 uses "SelectFrontOutput_Select1".
    const std::string block = output < 8 ? "SelectOutput_Select" + std::to_string(output)
                                         : "SelectFrontOutput_Select" + std::to_string(output - 8);
    const std::string base = kTrigger + "TriggerOutput_" + block;
    // Select comes before invert; the tests compare the whole journal, so this order is part of
    // the expectation.
    return {u32(base + "_Select_Select_Value", dma, select), u32(base + "_Polarity_Invert", dma, invert)};
}
std::vector<Write> ccWrites(std::uint32_t port, int line, std::uint64_t select, std::uint64_t invert) {
    // Camera-control lines belong to one port's block, and the entries go to that same port.
    const std::string base =
        kTrigger + "TriggerOutput_CameraControl" + std::to_string(port) + "_Select" + std::to_string(line);
    return {u32(base + "_Select_Select_Value", port, select), u32(base + "_Polarity_Invert", port, invert)};
}

class TriggerIo : public ValuesTest {};

// Every output source with its absolute code and design values on both ports.
TEST(TriggerSourceCodes, EverySourceMapsToItsSignalOnBothPorts) {
    struct Row {
        std::int32_t code, absolute0, absolute1;
        std::uint32_t select0, select1, invert;
    };
    // VCC (5) and GND (4) both select signal 20 and differ only in the invert bit.
    std::vector<Row> rows = {{5, 5, 5, 20, 20, 1}, {4, 4, 4, 20, 20, 0}};
    // Per generator index i: absolute camera-A codes 50+i and 60+i select i, camera-B codes 54+i
    // and 64+i select 4+i, front codes 30+i and 40+i select 16+i. The relative codes i and 6+i
    // resolve to camera A on port 0 and camera B on port 1.
    for (std::int32_t i = 0; i < 4; ++i) {
        rows.push_back({50 + i, 50 + i, 50 + i, std::uint32_t(i), std::uint32_t(i), 0});        // camera A
        rows.push_back({60 + i, 60 + i, 60 + i, std::uint32_t(i), std::uint32_t(i), 1});
        rows.push_back({54 + i, 54 + i, 54 + i, std::uint32_t(4 + i), std::uint32_t(4 + i), 0});  // camera B
        rows.push_back({64 + i, 64 + i, 64 + i, std::uint32_t(4 + i), std::uint32_t(4 + i), 1});
        rows.push_back({30 + i, 30 + i, 30 + i, std::uint32_t(16 + i), std::uint32_t(16 + i), 0});  // front
        rows.push_back({40 + i, 40 + i, 40 + i, std::uint32_t(16 + i), std::uint32_t(16 + i), 1});
        rows.push_back({i, 50 + i, 54 + i, std::uint32_t(i), std::uint32_t(4 + i), 0});  // own generators
        rows.push_back({6 + i, 60 + i, 64 + i, std::uint32_t(i), std::uint32_t(4 + i), 1});
    }
    // Inputs 10-17 and their inverted codes 20-27 both select signals 8-15.
    for (std::int32_t i = 0; i < 8; ++i) {
        rows.push_back({10 + i, 10 + i, 10 + i, std::uint32_t(8 + i), std::uint32_t(8 + i), 0});  // inputs
        rows.push_back({20 + i, 20 + i, 20 + i, std::uint32_t(8 + i), std::uint32_t(8 + i), 1});
    }
    // 2 + 4 x 8 + 8 x 2 = 50 rows; the size check makes sure the list covers the whole table, not
    // just a subset of it.
    ASSERT_EQ(rows.size(), orvo::models::area_trigger::kTriggerOutputSourceRows.size());
    for (const Row& r : rows) {
        EXPECT_TRUE(orvo::calc::isEnumValue(orvo::models::area_trigger::kTriggerOutputSourceRows, static_cast<std::uint32_t>(r.code)))
            << r.code;
        EXPECT_EQ(orvo::models::area_trigger::mapTriggerSourceToInternal(0, r.code), r.absolute0) << r.code;
        EXPECT_EQ(orvo::models::area_trigger::mapTriggerSourceToInternal(1, r.code), r.absolute1) << r.code;
        // Relative codes and their absolute codes select the same signal.
        EXPECT_EQ(orvo::models::area_trigger::mapTriggerSourceToSelect(0, r.code), r.select0) << r.code;
        EXPECT_EQ(orvo::models::area_trigger::mapTriggerSourceToSelect(1, r.code), r.select1) << r.code;
        // The absolute code must give the same select as the relative one, so storing the resolved
        // code and reusing it later selects the same signal.
        EXPECT_EQ(orvo::models::area_trigger::mapTriggerSourceToSelect(0, r.absolute0), r.select0) << r.code;
        EXPECT_EQ(orvo::models::area_trigger::mapTriggerSourceToSelect(1, r.absolute1), r.select1) << r.code;
        EXPECT_EQ(orvo::models::area_trigger::mapTriggerSourceToInvert(r.code), r.invert) << r.code;
        // Invert depends only on the code family, so the absolute code of either port gives the
        // same bit.
        EXPECT_EQ(orvo::models::area_trigger::mapTriggerSourceToInvert(r.absolute1), r.invert) << r.code;
    }
}

TEST_P(TriggerIo, SharedOutputsReadBackTheAbsoluteSourceOnBothPorts) {
    struct Case {
        std::uint32_t port;
        int output;  // 0-7 outputs, 8-9 front outputs
        std::int32_t value;
        std::uint64_t select, invert;
        std::int32_t readBack;
    };
    // Each case sets one output from one port and expects the absolute code back on both ports.
    // For example, relative 0 on port 1 is stored as 54, camera B's generator 0.
    const Case cases[] = {
        {0, 0, 0, 0, 0, 50},    // PULSEGEN0 of port 0: camera A's generator 0
        {1, 0, 0, 4, 0, 54},    // the same set on port 1: camera B's
        {1, 3, 9, 7, 1, 67},    // NOT_PULSEGEN3 of port 1
        {0, 5, 5, 20, 1, 5},    // VCC
        {1, 7, 4, 20, 0, 4},    // GND
        {0, 2, 27, 15, 1, 27},  // NOT_BYPASS_GPI_7
        {1, 8, 43, 19, 1, 43},  // NOT_BYPASS_FRONT_GPI_3 on a front output
        {0, 9, 62, 2, 1, 62},   // CAM_A_NOT_PULSEGEN2, set from port 0
        {1, 9, 51, 1, 0, 51},   // CAM_A_PULSEGEN1, set from port 1
    };
    ValuesBoard& b = board();
    for (const Case& c : cases) {
        // Outputs 8 and 9 are front outputs, so output 9 uses id kFrontGpo0 + 1.
        const std::int32_t id = c.output < 8 ? kGpo0 + c.output : kFrontGpo0 + (c.output - 8);
        b.clearJournal();
        ASSERT_EQ(b.set(id, c.value, c.port), 0) << id << " = " << c.value;
        EXPECT_EQ(b.writes(), outputWrites(c.port, c.output, c.select, c.invert)) << id << " = " << c.value;
        // Both ports read the same value because the outputs are shared: the last set wins for
        // both.
        EXPECT_EQ(b.getInt(id, 0), c.readBack);
        EXPECT_EQ(b.getInt(id, 1), c.readBack);
    }
}

TEST_P(TriggerIo, CameraControlLinesKeepTheSourceAsGiven) {
    ValuesBoard& b = board();
    b.clearJournal();
    // Relative 8 on port 1 resolves to camera B's inverted generator 2, which is select 4 + 2 = 6
    // with invert 1, yet the line reads back 8, not 64.
    ASSERT_EQ(b.set(kCcSelect0, 8, 1), 0);  // NOT_PULSEGEN2 on port 1
    EXPECT_EQ(b.writes(), ccWrites(1, 0, 6, 1));
    EXPECT_EQ(b.getInt(kCcSelect0, 1), 8);
    EXPECT_EQ(b.getInt(kCcSelect0, 0), 6) << "port 0 keeps its own line";

    b.clearJournal();
    ASSERT_EQ(b.set(kCcSelect0 + 3, 5, 0), 0);  // VCC
    EXPECT_EQ(b.writes(), ccWrites(0, 3, 20, 1));
    ASSERT_EQ(b.set(kCcSelect0 + 2, 1, 0), 0);  // PULSEGEN1 on port 0
    // writesTo keeps only the journal entries whose name contains the given text, so the VCC
    // writes before this set are filtered out.
    EXPECT_EQ(b.writesTo("CameraControl0_Select2"), ccWrites(0, 2, 1, 0));
    EXPECT_EQ(b.getInt(kCcSelect0 + 2, 0), 1);
}

TEST_P(TriggerIo, SourcesOutsideTheTableAreRefused) {
    ValuesBoard& b = board();
    // The refused codes lie just past or between the table's ranges: 28 after 20-27, 44 after
    // 40-43, 68 after 64-67, 18 and 19 between 17 and 20, 34 between 33 and 40, 58 between 57 and
    // 60.
    for (std::int32_t value : {28, 44, 68, -1, 18, 19, 34, 58}) {
        for (std::int32_t id : {kGpo0, kGpo0 + 6, kFrontGpo0 + 1, kCcSelect0, kCcSelect0 + 3}) {
            b.clearJournal();
            EXPECT_EQ(b.set(id, value, 1), -6000) << id << " = " << value;
            EXPECT_TRUE(b.writes().empty());
        }
    }
    // 60 is output 0's start value, so none of the refusals changed it.
    EXPECT_EQ(b.getInt(kGpo0, 1), 60) << "the start value of output 0";
}

TEST_P(TriggerIo, FailedOutputWriteRestoresTheSharedSlotAndTheValue) {
    ValuesBoard& b = board();
    ASSERT_EQ(b.set(kGpo0 + 3, 51, 0), 0);
    // The select write of output 3 still goes through; only the polarity write, which comes
    // second, fails.
    ASSERT_TRUE(b.design()->failWritesOf(kTrigger + "TriggerOutput_SelectOutput_Select3_Polarity_Invert", -555));
    // Relative 6 on port 1 would store 64. The failure returns the design's -555 and keeps 51 for
    // both ports.
    EXPECT_EQ(b.set(kGpo0 + 3, 6, 1), -555);
    // Neither port reads a source the design was not given.
    EXPECT_EQ(b.getInt(kGpo0 + 3, 0), 51);
    EXPECT_EQ(b.getInt(kGpo0 + 3, 1), 51);
}

TEST_P(TriggerIo, InputSourcesSelectInputsAndFrontInputs) {
    struct Case {
        std::int32_t value;
        std::int64_t select;  // -1: refused
    };
    // Values 0-7 select inputs 0-7 and 16-19 select front inputs at 8-11. 8-15, 20 and -1 are
    // refused; the -1 in select marks a refused case.
    const Case cases[] = {{0, 0}, {7, 7}, {16, 8}, {19, 11}, {8, -1}, {15, -1}, {20, -1}, {-1, -1}};
    ValuesBoard& b = board();
    for (const Case& c : cases) {
        for (std::uint32_t port : {0u, 1u}) {
            for (auto [id, leaf] : {std::pair{kTriggerInSrc, "InputSelect_Select_Value"},
                                    std::pair{kStatsSource, "StatisticsSelect_Select_Value"}}) {
                // The value read before the set is what a refused set must leave in place.
                const std::int32_t before = b.getInt(id, port);
                b.clearJournal();
                const std::int32_t result = b.set(id, c.value, port);
                if (c.select < 0) {
                    EXPECT_EQ(result, -6000) << c.value;
                    EXPECT_TRUE(b.writes().empty());
                    EXPECT_EQ(b.getInt(id, port), before);
                } else {
                    EXPECT_EQ(result, 0) << c.value;
                    // Each port writes its own camera block, with the value translated to its
                    // select, while the read-back returns the value given, for example 16, not 8.
                    EXPECT_EQ(b.writes(), (std::vector<Write>{u32(cam(port, leaf), port, std::uint64_t(c.select))}));
                    EXPECT_EQ(b.getInt(id, port), c.value);
                }
            }
        }
    }
}

TEST_P(TriggerIo, PolarityAndGeneratorSelectsWriteTheValue) {
    struct Case {
        std::int32_t id;
        const char* leaf;
        std::vector<std::int32_t> accepted, refused;
    };
    // Accepted values are written unchanged to the port's block; each refused list holds the first
    // value past the range and, for some, -1.
    const Case cases[] = {
        {kTriggerInPolarity, "InputSelect_Polarity_Invert", {1, 0}, {2, -1}},
        {kStatsPolarity, "StatisticsSelect_Polarity_Invert", {1, 0}, {2}},
        {kOutStatsSource, "OutputStatistics_Select_Select", {3, 0, 2}, {4, -1}},
        {kOutputEventSelect, "OutputEvent_Select_Select", {1, 3}, {4}},
    };
    ValuesBoard& b = board();
    for (const Case& c : cases) {
        for (std::uint32_t port : {0u, 1u}) {
            for (std::int32_t v : c.accepted) {
                b.clearJournal();
                EXPECT_EQ(b.set(c.id, v, port), 0) << c.id << " = " << v;
                EXPECT_EQ(b.writes(), (std::vector<Write>{u32(cam(port, c.leaf), port, std::uint64_t(v))}));
                EXPECT_EQ(b.getInt(c.id, port), v);
            }
            for (std::int32_t v : c.refused) {
                b.clearJournal();
                EXPECT_EQ(b.set(c.id, v, port), -6000) << c.id << " = " << v;
                EXPECT_TRUE(b.writes().empty());
            }
        }
    }
}

TEST_P(TriggerIo, DebounceIsWrittenInUnitsOfThreeTicksToTheSharedDebouncer) {
    struct Case {
        double us;
        std::int64_t units;  // -1: refused
    };
    // One unit is 0.024 us: 0.048 gives 2 and 1.512 gives 63. 1.0 is 41.67 units and gives 42, so
    // values are rounded, not truncated. 0.047 and 1.513 fall outside the microsecond range and
    // are refused even though 0.047 would round to 2. NaN and both infinities are refused.
    const Case cases[] = {{0.048, 2},
                          {1.512, 63},
                          {1.0, 42},
                          {0.06, 3},
                          {0.047, -1},
                          {1.513, -1},
                          {std::numeric_limits<double>::quiet_NaN(), -1},
                          {std::numeric_limits<double>::infinity(), -1},
                          {-std::numeric_limits<double>::infinity(), -1}};
    ValuesBoard& b = board();
    for (const Case& c : cases) {
        for (std::uint32_t port : {0u, 1u}) {
            b.clearJournal();
            const std::int32_t result = b.setDouble(kDebounce, c.us, port);
            if (c.units < 0) {
                EXPECT_EQ(result, -6000) << c.us;
                EXPECT_TRUE(b.writes().empty());
            } else {
                EXPECT_EQ(result, 0) << c.us;
                // Both ports write the same Debounce8 register, which is outside any camera block;
                // only the entry's port field differs.
                EXPECT_EQ(b.writes(), (std::vector<Write>{u32(kTrigger + "TriggerInput_Debounce8_Prescale_Period", port,
                                                               std::uint64_t(c.units))}));
            }
        }
    }
}

TEST_P(TriggerIo, DownscaleAndPhaseCheckEachOther) {
    ValuesBoard& b = board();
    const std::string downscale = cam(1, "Downscale_Downscale_Downscale");
    const std::string pulse = cam(1, "Downscale_Downscale_SelectedPulse");
    // A fresh port refuses phase 1, so the phase must stay below the downscale.
    EXPECT_EQ(b.set(kDownscalePhase, 1, 1), -6000) << "phase 1 needs a downscale of 2";
    EXPECT_EQ(b.set(kDownscalePhase, -1, 1), -6000);
    EXPECT_EQ(b.set(kDownscale, 0, 1), -6000);
    b.clearJournal();
    ASSERT_EQ(b.set(kDownscale, 4, 1), 0);
    ASSERT_EQ(b.set(kDownscalePhase, 3, 1), 0);
    // The phase is written as SelectedPulse = phase + 1, so phase 3 gives 4.
    EXPECT_EQ(b.writes(), (std::vector<Write>{u32(downscale, 1, 4), u32(pulse, 1, 4)}));
    // Downscale 3 would put the held phase 3 out of range, so it is refused and both stored values
    // stay.
    EXPECT_EQ(b.set(kDownscale, 3, 1), -6000);
    EXPECT_EQ(b.getInt(kDownscale, 1), 4);
    EXPECT_EQ(b.getInt(kDownscalePhase, 1), 3);
    // Any positive downscale up to INT32_MAX is accepted, while 0 and negative values are refused.
    EXPECT_EQ(b.set(kDownscale, 2147483647, 1), 0);
    EXPECT_EQ(b.set(kDownscale, INT32_MIN, 1), -6000);
    // Port 0 keeps its own pair.
    EXPECT_EQ(b.set(kDownscalePhase, 1, 0), -6000);
    b.clearJournal();
    EXPECT_EQ(b.set(kDownscalePhase, 0, 0), 0);
    // Port 0 still has its own start downscale, so its phase 1 is refused and phase 0 writes
    // SelectedPulse 1.
    EXPECT_EQ(b.writes(), (std::vector<Write>{u32(cam(0, "Downscale_Downscale_SelectedPulse"), 0, 1)}));
}

TEST_P(TriggerIo, MultipliedPulsesNeverSelectBeyondTheDownscale) {
    ValuesBoard& b = board();
    const auto seq = [](const char* leaf, std::uint64_t v) { return u32(cam(0, leaf), 0, v); };
    const Write clear = u32(cam(0, "Generators_ClearDownscale_Mode"), 0, 2);
    struct Step {
        std::int32_t value;
        std::vector<Write> writes;
    };
    // Raising the count writes Downscale before SelectedPulse, and lowering or repeating the same
    // value writes SelectedPulse first. Either way SelectedPulse never exceeds the downscale
    // between the two writes. The downscale clear always comes last.
    const Step steps[] = {
        {4, {seq("Generators_Sequence_Downscale", 4), seq("Generators_Sequence_SelectedPulse", 4), clear}},
        {2, {seq("Generators_Sequence_SelectedPulse", 2), seq("Generators_Sequence_Downscale", 2), clear}},
        {2, {seq("Generators_Sequence_SelectedPulse", 2), seq("Generators_Sequence_Downscale", 2), clear}},
        {65535, {seq("Generators_Sequence_Downscale", 65535), seq("Generators_Sequence_SelectedPulse", 65535), clear}},
    };
    for (const Step& s : steps) {
        b.clearJournal();
        ASSERT_EQ(b.set(kMultiplyPulses, s.value, 0), 0) << s.value;
        EXPECT_EQ(b.writes(), s.writes) << s.value;
    }
    // The accepted range is 1 to 65535; values outside it write nothing.
    for (std::int32_t refused : {0, 65536, -1}) {
        b.clearJournal();
        EXPECT_EQ(b.set(kMultiplyPulses, refused, 0), -6000);
        EXPECT_TRUE(b.writes().empty());
    }
    EXPECT_EQ(b.getInt(kMultiplyPulses, 0), 65535);
    // Port 1 was never set and keeps its start value 1.
    EXPECT_EQ(b.getInt(kMultiplyPulses, 1), 1);
}

TEST_P(TriggerIo, ClearsApplyOnEverySetAndTheMinMaxClearToggles) {
    ValuesBoard& b = board();
    struct Case {
        std::int32_t id;
        std::string name;
    };
    // These clears accept only 1, and each accepted set writes mode 2, even when the value is
    // already 1.
    const Case modeClears[] = {
        {kInPulseCountClear, cam(1, "InputStatistics_ClearPulses_Mode")},
        {kOutPulseCountClear, cam(1, "OutputStatistics_ClearPulses_Mode")},
        {kMissingFrameClear, kTrigger + "Monitoring_ClearMissingFrame_Cam1_Mode"},
    };
    for (const Case& c : modeClears) {
        b.clearJournal();
        EXPECT_EQ(b.set(c.id, 0, 1), -6000);
        EXPECT_EQ(b.set(c.id, 2, 1), -6000);
        EXPECT_TRUE(b.writes().empty());
        ASSERT_EQ(b.set(c.id, 1, 1), 0);
        ASSERT_EQ(b.set(c.id, 1, 1), 0);
        EXPECT_EQ(b.writes(), (std::vector<Write>{u32(c.name, 1, 2), u32(c.name, 1, 2)}));
        EXPECT_EQ(b.getInt(c.id, 1), 1);
    }
    const std::string minMax = cam(1, "InputStatistics_ClearMinMax_Value");
    b.clearJournal();
    EXPECT_EQ(b.set(kMinMaxClear, 0, 1), -6000);
    ASSERT_EQ(b.set(kMinMaxClear, 1, 1), 0);
    ASSERT_EQ(b.set(kMinMaxClear, 1, 1), 0);
    ASSERT_EQ(b.set(kMinMaxClear, 1, 1), 0);
    // The min-max clear does not pulse a mode: each set flips the value field, 1, 0, 1, starting
    // from 1.
    EXPECT_EQ(b.writes(), (std::vector<Write>{u32(minMax, 1, 1), u32(minMax, 1, 0), u32(minMax, 1, 1)}));
}

TEST_P(TriggerIo, DefaultsLeaveOutputsFourAndFiveOnCameraB) {
    // Both ports set outputs 4 and 5 to their own first two generators, inverted; port 1 comes
    // last, so both ports read camera B's generators back.
    orvo::sim::board::resetSimulation();
    ValuesBoard started(applet(), 0);
    ASSERT_NE(started.record(), nullptr);
    for (std::uint32_t port : {0u, 1u}) {
        // 64 and 65 are camera B's inverted generators 0 and 1: port 1 sets relative 6 and 7 after
        // port 0.
        EXPECT_EQ(started.getInt(kGpo0 + 4, port), 64);
        EXPECT_EQ(started.getInt(kGpo0 + 5, port), 65);
        EXPECT_EQ(started.getInt(kGpo0, port), 60);
        EXPECT_EQ(started.getInt(kFrontGpo0 + 1, port), 64);
        EXPECT_EQ(started.getInt(kInPulseCountClear, port), 1);
    }
    const std::vector<Write> four = started.writesTo("SelectOutput_Select4_");
    // Two writes per port: port 0's pair first, then port 1's pair, which selects 4 + 0 = 4 with
    // invert.
    ASSERT_EQ(four.size(), 4u);
    EXPECT_EQ((std::vector<Write>{four[2], four[3]}), outputWrites(1, 4, 4, 1));
    const std::vector<Write> five = started.writesTo("SelectOutput_Select5_");
    ASSERT_EQ(five.size(), 4u);
    EXPECT_EQ((std::vector<Write>{five[2], five[3]}), outputWrites(1, 5, 5, 1));
}

INSTANTIATE_TEST_SUITE_P(Applets, TriggerIo, kAllApplets, appletTestName);

}  // namespace trigger_io_values_test
}  // namespace dual_area_values
