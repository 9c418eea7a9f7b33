// The dual-area event table and how start-up turns a design's event list into names and masks.

#include "models/dual_area/DualAreaEvents.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/models/support/RecordingLog.h"

namespace orvo::models::dual_area {
namespace {

// Drives registerDesignEvents with a fake design event list and checks the EventTables it fills.
// FakeDesign hands out a DesignEventSource callback that answers one record per index and counts
// each call. registered runs registration over the two sdkEventBlocks and returns the tables.
// Tests then look up masks with maskOf by SDK or design name and names with nameOf by mask, or
// read the messages a RecordingLog received for rows the design lacks. The expected masks show
// that an event at design index i gets bit i: index 5 gives 32, index 2 gives 4, and index 63
// gives the top bit.
struct FakeEvent {
    std::string name;
    std::uint32_t kind;
};

// A design event list; fetches are counted to show that every step asks the runtime afresh.
struct FakeDesign {
    std::vector<FakeEvent> events;
    // fetches is mutable so the lambda made by the const source() can count calls, and the test
    // reads the count after registration.
    mutable int fetches = 0;
    DesignEventSource source() const {
        // The lambda captures this, so the FakeDesign must outlive every call registration makes
        // through the source.
        return [this](std::uint32_t index) {
            ++fetches;
            if (index >= events.size()) {
                // Past the end of the list a value-initialised DesignEvent is returned, unlike a
                // found record, whose first member is true.
                return DesignEvent{};
            }
            // c_str points into events, so each name stays valid only while events is left
            // unchanged.
            return DesignEvent{true, events[index].name.c_str(), events[index].kind};
        };
    }
};

// Every design event of both blocks, at the index of its row (port 0 first), with one kind.
FakeDesign fullDesign(std::uint32_t kind) {
    FakeDesign design;
    std::set<std::string> seen;
    for (const auto& block : sdkEventBlocks()) {
        for (const SdkEventRow& row : block) {
            // Shared input rows repeat in both blocks, so seen keeps one design event per name.
            // The 64 rows become 40 events, indexed in table order with port 0 first.
            if (seen.insert(row.designName).second) {
                design.events.push_back({row.designName, kind});
            }
        }
    }
    return design;
}

// log defaults to null, for tests that do not check any messages.
EventTables registered(const FakeDesign& design, const DiagnosticLog* log = nullptr) {
    EventTables tables;
    registerDesignEvents(tables, sdkEventBlocks(), design.source(), log);
    return tables;
}

TEST(DualAreaEventTable, TwoBlocksOf32RowsNaming40SdkEvents) {
    const auto blocks = sdkEventBlocks();
    // The test asserts exactly two blocks so that the indexing of blocks[1] below stays in range.
    ASSERT_EQ(blocks.size(), 2u);
    std::set<std::string> sdkNames;
    std::set<std::string> designNames;
    for (const auto& block : blocks) {
        EXPECT_EQ(block.size(), 32u);
        for (const SdkEventRow& row : block) {
            sdkNames.insert(row.sdkName);
            designNames.insert(row.designName);
        }
    }
    // 64 rows but only 40 names: rows 3 to 26, 24 rows, are shared between the blocks, and 64 − 24
    // = 40.
    EXPECT_EQ(sdkNames.size(), 40u);
    EXPECT_EQ(designNames.size(), 40u);
    EXPECT_STREQ(blocks[0][0].sdkName, "FG_OVERFLOW_CAM0");
    EXPECT_STREQ(blocks[1][0].designName, "Device1_Process1_Overflow_Overflow");
    EXPECT_STREQ(blocks[1][31].sdkName, "FG_TRIGGER_OUTPUT_CAM1");
    // The shared inputs repeat unchanged in the second block.
    for (std::size_t row = 3; row < 27; ++row) {
        EXPECT_STREQ(blocks[0][row].sdkName, blocks[1][row].sdkName);
    }
}

TEST(DualAreaEventTable, EverySdkNameAnswersItsOwnOneBitMaskBothWays) {
    const FakeDesign design = fullDesign(0);   // kind 0: only the SDK names are registered
    const EventTables tables = registered(design);
    std::set<std::uint64_t> masks;
    for (const auto& block : sdkEventBlocks()) {
        for (const SdkEventRow& row : block) {
            const std::uint64_t mask = tables.maskOf(row.sdkName);
            ASSERT_NE(mask, 0u) << row.sdkName;
            // mask & (mask − 1) clears the lowest set bit, so a zero result means exactly one bit
            // was set. For example, 32 & 31 = 0.
            EXPECT_EQ(mask & (mask - 1), 0u) << row.sdkName;
            EXPECT_STREQ(tables.nameOf(mask), row.sdkName);
            EXPECT_EQ(tables.maskOf(row.designName), 0u) << "kind 0 is not entered by design name";
            masks.insert(mask);
        }
    }
    // 40 distinct masks shows that no two SDK names share a bit.
    EXPECT_EQ(masks.size(), 40u);
}

TEST(DualAreaEventTable, OverflowAtIndexFiveFollowsTheKindRules) {
    for (std::uint32_t kind : {0u, 1u}) {
        FakeDesign design;
        // Five unrelated kind-2 events push the overflow event to index 5, so its expected mask is
        // 1 << 5 = 32.
        for (int i = 0; i < 5; ++i) {
            design.events.push_back({"Device1_Unrelated_" + std::to_string(i), 2});
        }
        design.events.push_back({"Device1_Process0_Overflow_Overflow", kind});
        const EventTables tables = registered(design);
        EXPECT_EQ(tables.maskOf("FG_OVERFLOW_CAM0"), 32u);
        EXPECT_EQ(tables.maskOf("Device1_Process0_Overflow_Overflow"), kind == 1 ? 32u : 0u);
        // The second design pass renames a kind-1 event after the first block named it.
        EXPECT_STREQ(tables.nameOf(32), kind == 1 ? "Device1_Process0_Overflow_Overflow" : "FG_OVERFLOW_CAM0");
        // Lookup by name is case-sensitive: the lowercase spelling finds nothing.
        EXPECT_EQ(tables.maskOf("fg_overflow_cam0"), 0u);
    }
}

TEST(DualAreaEventTable, SharedInputsAndPortOneEventsEndWithTheirSdkNames) {
    const FakeDesign design = fullDesign(1);
    const EventTables tables = registered(design);
    // Pin3 rising is row 10 of either block; the second block names it last.
    const std::uint64_t pin3 = tables.maskOf("FG_TRIGGER_INPUT3_RISING");
    EXPECT_STREQ(tables.nameOf(pin3), "FG_TRIGGER_INPUT3_RISING");
    // With kind 1 the design name is also entered, and it maps to the same mask as its SDK name.
    EXPECT_EQ(tables.maskOf("Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_Pin3"), pin3);
    EXPECT_STREQ(tables.nameOf(tables.maskOf("FG_OVERFLOW_CAM1")), "FG_OVERFLOW_CAM1");
    // Port 0's overflow keeps the design name given by the design pass. Port 1's overflow and the
    // shared pin, which the second block names again, end with their SDK names.
    EXPECT_STREQ(tables.nameOf(tables.maskOf("FG_OVERFLOW_CAM0")), "Device1_Process0_Overflow_Overflow");
}

TEST(DualAreaEventTable, LowestMatchingIndexWinsAndRecordsAreFetchedAfresh) {
    FakeDesign design;
    for (int i = 0; i < 8; ++i) {
        design.events.push_back({"Device1_Other_" + std::to_string(i), 0});
    }
    // The same name appears at indices 2 and 7. The expected mask 4 = 1 << 2 shows that the lower
    // index is used.
    design.events[2].name = "Device1_Process0_Overflow_Overflow";
    design.events[7].name = "Device1_Process0_Overflow_Overflow";
    const EventTables tables = registered(design);
    EXPECT_EQ(tables.maskOf("FG_OVERFLOW_CAM0"), 4u);
    // Three full walks over 8 events would be 24 calls. Needing more shows records are fetched
    // again for each step rather than kept.
    EXPECT_GT(design.fetches, 8 * 3);   // count, two design passes and the row searches
}

TEST(DualAreaEventTable, OnlyTheFirst64EventsCount) {
    FakeDesign design;
    for (int i = 0; i < 70; ++i) {
        design.events.push_back({"Device1_Event_" + std::to_string(i), 1});
    }
    // Index 63 is the highest bit a 64-bit mask can hold, so it is the last event that can count.
    design.events[63].name = "Device1_Process2_Trigger_Monitoring_MonitoringEvents_Cam1OutputEvent";
    design.events[64].name = "Device1_Process1_Overflow_Overflow";   // beyond the count: not found
    const EventTables tables = registered(design);
    EXPECT_EQ(tables.maskOf("FG_TRIGGER_OUTPUT_CAM1"), std::uint64_t{1} << 63);
    EXPECT_STREQ(tables.nameOf(std::uint64_t{1} << 63), "FG_TRIGGER_OUTPUT_CAM1");
    EXPECT_EQ(tables.maskOf("FG_OVERFLOW_CAM1"), 0u);
    // Device1_Event_0 has kind 1, so it is reachable by its design name, at bit 0.
    EXPECT_EQ(tables.maskOf("Device1_Event_0"), 1u);
}

TEST(DualAreaEventTable, UnknownMasksAnswerNull) {
    const EventTables tables = registered(fullDesign(1));
    EXPECT_EQ(tables.nameOf(0), nullptr);
    EXPECT_EQ(tables.nameOf(3), nullptr);                       // two bits
    EXPECT_EQ(tables.nameOf(std::uint64_t{1} << 62), nullptr);  // no event at that index
}

TEST(DualAreaEventTable, MissingEventsAreReportedInTableOrder) {
    FakeDesign design = fullDesign(1);
    // Removes the five Cam1 monitoring events, so those rows of the second block find no design
    // index.
    std::erase_if(design.events, [](const FakeEvent& e) {
        return e.name.find("MonitoringEvents_Cam1") != std::string::npos;
    });
    testing::RecordingLog log;
    const EventTables tables = registered(design, &log);
    const std::vector<std::string> expected = {
        "cannot retrieve event id for internal event: 'Device1_Process2_Trigger_Monitoring_MonitoringEvents_Cam1Override'",
        "cannot retrieve event id for internal event: 'Device1_Process2_Trigger_Monitoring_MonitoringEvents_Cam1MissingFrame'",
        "cannot retrieve event id for internal event: 'Device1_Process2_Trigger_Monitoring_MonitoringEvents_Cam1HysteresisOn'",
        "cannot retrieve event id for internal event: 'Device1_Process2_Trigger_Monitoring_MonitoringEvents_Cam1HysteresisOff'",
        "cannot retrieve event id for internal event: 'Device1_Process2_Trigger_Monitoring_MonitoringEvents_Cam1OutputEvent'",
    };
    // One message per missing event, in the order its row appears in the table.
    EXPECT_EQ(log.messages(), expected);
    EXPECT_NE(tables.maskOf("FG_TRIGGER_OUTPUT_CAM0"), 0u);
    // Cam0's output event is unaffected, while Cam1's is left without a mask.
    EXPECT_EQ(tables.maskOf("FG_TRIGGER_OUTPUT_CAM1"), 0u);
}

TEST(DualAreaEventTable, EmptyEventListReportsEveryRowOnlyWhenLevelFourIsOn) {
    const FakeDesign none;
    testing::RecordingLog log;
    const EventTables tables = registered(none, &log);
    // 64 lines, one per row of both blocks including the repeated shared inputs. That is more than
    // the 40 distinct names, so each row is reported on its own.
    ASSERT_EQ(log.lines.size(), 64u);
    EXPECT_EQ(log.lines.front().second,
              "cannot retrieve event id for internal event: 'Device1_Process0_Overflow_Overflow'");
    EXPECT_EQ(log.lines.back().second,
              "cannot retrieve event id for internal event: "
              "'Device1_Process2_Trigger_Monitoring_MonitoringEvents_Cam1OutputEvent'");
    EXPECT_EQ(tables.maskOf("FG_OVERFLOW_CAM0"), 0u);

    // Registering the same empty design with this log must produce no lines, so whether the
    // messages are written depends on how the log was built.
    testing::RecordingLog quiet(7);
    registered(none, &quiet);
    EXPECT_TRUE(quiet.lines.empty());
}

}  // namespace
}  // namespace orvo::models::dual_area
