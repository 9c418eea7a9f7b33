// The dual-line event table and how start-up turns a design's event list into names and masks.

#include "models/dual_line/DualLineGroup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "tests/models/support/RecordingLog.h"

namespace orvo::models::dual_line {
namespace {

// One event as the fake design source reports it: its design name and its kind, where only kind 1
// makes the design name usable.
struct FakeEvent {
    std::string name;
    std::uint32_t kind;
};

// The lambda captures the vector by reference and hands out pointers into its strings, so the
// vector must outlive every call. registered only uses the source inside its own call.
DesignEventSource sourceOf(const std::vector<FakeEvent>& events) {
    return [&events](std::uint32_t index) {
        // An index at or past the end yields a value-initialised DesignEvent, unlike in-range
        // events, whose first field is set to true.
        if (index >= events.size()) return DesignEvent{};
        return DesignEvent{true, events[index].name.c_str(), events[index].kind};
    };
}

// Runs registerDesignEvents over both SDK blocks into fresh tables. With no log given, nullptr is
// passed on.
EventTables registered(const std::vector<FakeEvent>& events, const DiagnosticLog* log = nullptr) {
    EventTables tables;
    registerDesignEvents(tables, sdkEventBlocks(), sourceOf(events), log);
    return tables;
}

// Design names of port 0's overflow and of input pin 0's two edges, used as the events of the
// three-event design.
const char* kOverflow0 = "Device1_Process0_Overflow_Overflow";
const char* kPin0 = "Device1_Process2_Trigger_Inputs_InputEvents_InputEvents_Pin0";
const char* kNotPin0 = "Device1_Process2_Trigger_Inputs_InputEvents_InputEvents_NotPin0";

// Both blocks have 31 rows, and 26 rows carry the same design name in both. Block 0's 31 names
// plus block 1's 31 - 26 = 5 own names give the 36 distinct design names.
TEST(DualLineEventTable, TwoBlocksOf31RowsNaming36SdkEvents) {
    const auto blocks = sdkEventBlocks();
    ASSERT_EQ(blocks.size(), 2u);
    ASSERT_EQ(blocks[0].size(), 31u);
    ASSERT_EQ(blocks[1].size(), 31u);
    std::set<std::string> sdkNames;
    std::set<std::string> designNames;
    int shared = 0;
    for (std::size_t r = 0; r < 31; ++r) {
        for (const auto& block : blocks) {
            sdkNames.insert(block[r].sdkName);
            designNames.insert(block[r].designName);
        }
        // The bool comparison adds 1 for each row whose design name is shared by both blocks.
        shared += std::string(blocks[0][r].designName) == blocks[1][r].designName;
    }
    EXPECT_EQ(sdkNames.size(), 36u);
    EXPECT_EQ(designNames.size(), 36u);
    EXPECT_EQ(shared, 26);
    EXPECT_STREQ(blocks[0][0].sdkName, "FG_OVERFLOW_CAM0");
    EXPECT_STREQ(blocks[0][0].designName, kOverflow0);
    EXPECT_STREQ(blocks[1][0].designName, "Device1_Process1_Overflow_Overflow");
    EXPECT_STREQ(blocks[0][20].sdkName, "FG_TRIGGER_FRONT_GPI1_FALLING");
    EXPECT_STREQ(blocks[0][20].designName,
                 "Device1_Process2_Trigger_Inputs_InputEvents_InputFrontEvents_FrontNotPin1");
    EXPECT_STREQ(blocks[1][28].sdkName, "FG_END_OF_LINE_CAM_PORT_1");
    EXPECT_STREQ(blocks[1][28].designName, "Device1_Process2_Trigger_Events_Events_LVAL_FVAL_Cam1LineEnd");
    EXPECT_STREQ(blocks[1][30].sdkName, "FG_CUSTOM_SIGNAL_EVENT_1");
}

TEST(DualLineEventTable, ThreeEventDesignOfAnotherKind) {
    // A design with only three events: the overflow and the falling pin-0 edge of kind 0, and the
    // rising pin-0 edge of kind 2.
    const std::vector<FakeEvent> events = {{kOverflow0, 0}, {kPin0, 2}, {kNotPin0, 0}};
    testing::RecordingLog log;
    const EventTables tables = registered(events, &log);
    // Each SDK name whose design event was found gets its own single bit, here 1, 2 and 4.
    EXPECT_EQ(tables.maskOf("FG_OVERFLOW_CAM0"), 1u);
    EXPECT_EQ(tables.maskOf("FG_TRIGGER_INPUT0_RISING"), 2u);
    EXPECT_EQ(tables.maskOf("FG_TRIGGER_INPUT0_FALLING"), 4u);
    // nameOf maps a single assigned bit back to its SDK name. 0, the two-bit mask 3 and the
    // unassigned bit 8 all give nullptr.
    EXPECT_STREQ(tables.nameOf(1), "FG_OVERFLOW_CAM0");
    EXPECT_STREQ(tables.nameOf(2), "FG_TRIGGER_INPUT0_RISING");
    EXPECT_EQ(tables.nameOf(0), nullptr);
    EXPECT_EQ(tables.nameOf(3), nullptr);
    EXPECT_EQ(tables.nameOf(8), nullptr);
    // Design names count only for events of kind 1; FG_OVERFLOW is a parameter, no event.
    EXPECT_EQ(tables.maskOf(kOverflow0), 0u);
    EXPECT_EQ(tables.maskOf("FG_OVERFLOW"), 0u);
    // Every other row is reported, the shared rows in each block: 28 of block 0, 29 of block 1.
    ASSERT_EQ(log.lines.size(), 57u);
    // Each report is logged at level 4.
    for (const auto& [level, text] : log.lines) EXPECT_EQ(level, 4u);
    const auto messages = log.messages();
    EXPECT_EQ(messages.front(), "cannot retrieve event id for internal event: "
                                "'Device1_Process2_Trigger_Inputs_InputEvents_InputEvents_Pin1'");
    // A row shared by both blocks and missing from the design is reported once per block.
    EXPECT_EQ(std::count(messages.begin(), messages.end(),
                         "cannot retrieve event id for internal event: "
                         "'Device1_Process2_Trigger_Events_Events_LVAL_FVAL_CustomSignalEvent0'"),
              2);
    // Port 1's overflow appears only in block 1, so it is reported once.
    EXPECT_EQ(std::count(messages.begin(), messages.end(),
                         "cannot retrieve event id for internal event: 'Device1_Process1_Overflow_Overflow'"),
              1);
}

// With all 36 design names given as kind 1, nothing is logged. Every row gets a mask, and its
// design name resolves to the same mask. nameOf gives the design name only for block-0 rows that
// block 1 does not share, and the SDK name otherwise.
TEST(DualLineEventTable, KindOneEventsKeepTheirDesignNameUnlessBlockOneNamesThem) {
    // Every design event, of kind 1, in the order of the table (port 0's rows, then port 1's own).
    std::vector<FakeEvent> events;
    std::set<std::string> seen;
    for (const auto& block : sdkEventBlocks()) {
        for (const SdkEventRow& row : block) {
            // insert().second is true only the first time, so a shared row adds a single event.
            if (seen.insert(row.designName).second) events.push_back({row.designName, 1});
        }
    }
    ASSERT_EQ(events.size(), 36u);
    testing::RecordingLog log;
    const EventTables tables = registered(events, &log);
    EXPECT_TRUE(log.lines.empty());
    const auto blocks = sdkEventBlocks();
    for (std::size_t r = 0; r < 31; ++r) {
        for (std::size_t b = 0; b < 2; ++b) {
            const SdkEventRow& row = blocks[b][r];
            const std::uint64_t mask = tables.maskOf(row.sdkName);
            // ASSERT, because a zero mask would make the remaining checks on this row meaningless.
            ASSERT_NE(mask, 0u) << row.sdkName;
            EXPECT_EQ(tables.maskOf(row.designName), mask) << row.designName;
            const bool portZeroOnly = std::string(blocks[0][r].designName) != blocks[1][r].designName;
            EXPECT_STREQ(tables.nameOf(mask), b == 0 && portZeroOnly ? row.designName : row.sdkName);
        }
    }
    // A single high bit that none of the 36 registered events received maps to no name.
    EXPECT_EQ(tables.nameOf(std::uint64_t{1} << 36), nullptr);
}

// An empty design fills no table entries and reports every row of both blocks, 2 × 31 = 62.
TEST(DualLineEventTable, NoEventsNoEntriesEveryRowReported) {
    testing::RecordingLog log;
    const EventTables tables = registered({}, &log);
    EXPECT_TRUE(tables.empty());
    EXPECT_EQ(log.lines.size(), 62u);
    testing::RecordingLog quiet(5);   // a threshold above 4: nothing is written, the tables are the same
    EXPECT_TRUE(registered({}, &quiet).empty());
    EXPECT_TRUE(quiet.lines.empty());
}

}  // namespace
}  // namespace orvo::models::dual_line
