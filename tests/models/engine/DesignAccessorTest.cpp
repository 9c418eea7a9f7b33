// The one accessor form and the start-up id binding, against a fake SDK.

#include "models/common/engine/DesignAccessor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "models/common/engine/DesignIdBinding.h"
#include "tests/models/support/RecordingLog.h"

namespace orvo::models {
namespace design_accessor_test {

// One record per SDK call; value keeps the caller's pointer so a test can check that the accessor
// passes the caller's buffer itself.
struct Call {
    bool write;
    std::int32_t id;
    const void* value;
    std::uint32_t dma;
    std::int32_t type;
};

// Stands in for the SDK: both calls are const, so the log is mutable, and every call returns the
// same preset result.
struct FakeSdk {
    std::int32_t result = 0;
    mutable std::vector<Call> calls;
    std::int32_t setDesignParameter(std::int32_t id, const void* value, std::uint32_t dma, std::int32_t type) const {
        calls.push_back({true, id, value, dma, type});
        return result;
    }
    std::int32_t getDesignParameter(std::int32_t id, void* value, std::uint32_t dma, std::int32_t type) const {
        calls.push_back({false, id, value, dma, type});
        return result;
    }
};

// Three rows bound in order, so table slots 0, 1 and 2 follow this order; the accessor tests use
// slots 0 to 2 and treat 3 upward as outside the table.
const DesignParameterRow kRows[] = {
    {"Device1_Process0_A", DesignAccess::kWrite, DesignValueForm::kUInt32},
    {"Device1_Process0_B", DesignAccess::kRead, DesignValueForm::kDouble},
    {"Device1_Process1_A", DesignAccess::kReadWrite, DesignValueForm::kUInt32},
};

DesignIdTable boundTable() {
    DesignIdTable ids(std::size(kRows));
    // The resolver returns the name's length, 18 for each row here, so every slot holds 18; a null
    // logger is passed.
    bindDesignParameterIds(kRows, ids.slots(), [](const char* name) {
        return static_cast<std::int32_t>(std::string(name).size());   // any id >= 1
    }, nullptr);
    return ids;
}

// Each argument of write and read must reach the SDK as given, with the slot turned into the id
// bound for it.
TEST(DesignAccessor, PassesSlotIdValueDmaAndTypeUnchanged) {
    FakeSdk sdk;
    DesignIdTable ids = boundTable();
    DesignAccessor<FakeSdk> zt(sdk, ids);
    std::uint32_t width = 640;
    double temperature = 0;
    zt.write(2, &width, 1, 2, true);
    zt.read(1, &temperature, 1, 5, true);
    ASSERT_EQ(sdk.calls.size(), 2u);
    EXPECT_TRUE(sdk.calls[0].write);
    EXPECT_EQ(sdk.calls[0].id, ids[2]);
    EXPECT_EQ(sdk.calls[0].value, &width);
    EXPECT_EQ(sdk.calls[0].dma, 1u);
    EXPECT_EQ(sdk.calls[0].type, 2);
    EXPECT_FALSE(sdk.calls[1].write);
    EXPECT_EQ(sdk.calls[1].id, ids[1]);
    EXPECT_EQ(sdk.calls[1].value, &temperature);
    EXPECT_EQ(sdk.calls[1].type, 5);
}

// The flag decides whether a failure throws; a null value is refused before the SDK, with or
// without the flag.
TEST(DesignAccessor, NullValueThrowsOnlyWithFlagAndNeverCallsTheSdk) {
    FakeSdk sdk;
    DesignIdTable ids = boundTable();
    DesignAccessor<FakeSdk> zt(sdk, ids);
    EXPECT_NO_THROW(zt.write(0, nullptr, 0, 2, false));
    EXPECT_NO_THROW(zt.read(0, nullptr, 0, 2, false));
    try {
        zt.write(0, nullptr, 0, 2, true);
        FAIL() << "no throw";
    } catch (int code) {
        // The int thrown for a null value is expected to be -2070.
        EXPECT_EQ(code, -2070);
    }
    EXPECT_THROW(zt.read(1, nullptr, 0, 5, true), int);
    EXPECT_TRUE(sdk.calls.empty());
}

// Negative and positive results alike count as failures, each thrown as the same int.
TEST(DesignAccessor, AnyNonZeroResultIsThrownWithFlagAndDroppedWithout) {
    for (std::int32_t result : {-6000, -12, 7}) {
        FakeSdk sdk;
        sdk.result = result;
        DesignIdTable ids = boundTable();
        DesignAccessor<FakeSdk> zt(sdk, ids);
        std::uint32_t value = 1;
        EXPECT_NO_THROW(zt.write(0, &value, 0, 2, false)) << result;
        EXPECT_NO_THROW(zt.read(0, &value, 0, 2, false)) << result;
        try {
            zt.write(0, &value, 0, 2, true);
            FAIL() << "no throw for " << result;
        } catch (int code) {
            EXPECT_EQ(code, result);
        }
        try {
            zt.read(0, &value, 0, 2, true);
            FAIL() << "no throw for " << result;
        } catch (int code) {
            EXPECT_EQ(code, result);
        }
        // Two unflagged and two flagged calls each reach the SDK, so a dropped result still means
        // one SDK call.
        EXPECT_EQ(sdk.calls.size(), 4u);
    }
}

// Slot 3 is one past the three-row table; without the flag even slot 100 is dropped without a
// throw, and neither call reaches the SDK.
TEST(DesignAccessor, SlotOutsideTheTableIsRefusedWithoutReadingPastIt) {
    FakeSdk sdk;
    DesignIdTable ids = boundTable();
    DesignAccessor<FakeSdk> zt(sdk, ids);
    std::uint32_t value = 1;
    EXPECT_THROW(zt.write(3, &value, 0, 2, true), int);
    EXPECT_NO_THROW(zt.read(100, &value, 0, 2, false));
    EXPECT_TRUE(sdk.calls.empty());
}

// A new table holds zero in each slot until binding writes the resolver's answers into it.
TEST(DesignIdBinding, TableIsZeroUntilBoundThenHoldsEveryResultAsReturned) {
    DesignIdTable ids(std::size(kRows));
    for (std::int32_t id : ids.slots()) {
        EXPECT_EQ(id, 0);
    }
    std::vector<std::string> asked;
    testing::RecordingLog log;
    const std::int32_t answers[] = {17, -3, 0};
    // The resolver is asked once per row in row order, so the running count of names picks the
    // matching answer.
    bindDesignParameterIds(kRows, ids.slots(), [&](const char* name) {
        asked.emplace_back(name);
        return answers[asked.size() - 1];
    }, &log);
    EXPECT_EQ(asked, (std::vector<std::string>{"Device1_Process0_A", "Device1_Process0_B", "Device1_Process1_A"}));
    EXPECT_EQ(ids[0], 17);
    EXPECT_EQ(ids[1], -3);   // unresolved values stay as the SDK gave them
    EXPECT_EQ(ids[2], 0);
    ASSERT_EQ(log.lines.size(), 2u);
    // Only 17 passes; -3 and 0 are each logged at level 4.
    EXPECT_EQ(log.lines[0].first, 4u);
    EXPECT_EQ(log.lines[0].second, "cannot retrieve ZT id for ZT parameter: 'Device1_Process0_B'");
    EXPECT_EQ(log.lines[1].second, "cannot retrieve ZT id for ZT parameter: 'Device1_Process1_A'");
}

// A logger set above level 4 hears nothing, and resolved names never log; the table is reused, so
// the second binding overwrites the first one's answers.
TEST(DesignIdBinding, ResolvedNamesOrAQuietLoggerLogNothing) {
    DesignIdTable ids(std::size(kRows));
    testing::RecordingLog quiet(5);   // threshold above level 4
    bindDesignParameterIds(kRows, ids.slots(), [](const char*) { return -1; }, &quiet);
    EXPECT_TRUE(quiet.lines.empty());
    EXPECT_EQ(ids[2], -1);

    testing::RecordingLog log;
    bindDesignParameterIds(kRows, ids.slots(), [](const char*) { return 5; }, &log);
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(ids[0], 5);
}

}  // namespace design_accessor_test
}  // namespace orvo::models
