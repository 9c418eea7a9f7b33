// The working and committed output mappings: a setter's half is written with the committed other
// half, committed only after the write went through, and put back when it failed.

#include "models/single_line/OutputMappings.h"

#include <gtest/gtest.h>

#include <vector>

namespace orvo::models::single_line {
namespace {

TEST(OutputMappings, AHalfIsWrittenWithTheCommittedOtherHalfThenCommitted) {
    OutputMappings m = startOutputMappings();
    m.working[OutputMappings::at(OutputMapping::Gpo3)].polarity = 0;   // set by a load, not yet applied
    std::vector<SignalMapping> written;
    EXPECT_TRUE(commitMapping(m, OutputMapping::Gpo3, MappingHalf::Source, 1011, true,
                              [&](const SignalMapping& pair) { written.push_back(pair); }));
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0], (SignalMapping{1011, 1}));   // the committed polarity, not the working one
    EXPECT_EQ(m.committedOf(OutputMapping::Gpo3), (SignalMapping{1011, 1}));
    EXPECT_EQ(m.workingOf(OutputMapping::Gpo3), (SignalMapping{1011, 0}));
    // Other mappings are untouched.
    EXPECT_EQ(m.committedOf(OutputMapping::Gpo2), startOutputMappings().committedOf(OutputMapping::Gpo2));

    EXPECT_TRUE(commitMapping(m, OutputMapping::Gpo3, MappingHalf::Polarity, 0, true,
                              [&](const SignalMapping& pair) { written.push_back(pair); }));
    EXPECT_EQ(written.back(), (SignalMapping{1011, 0}));
    EXPECT_EQ(m.committedOf(OutputMapping::Gpo3), (SignalMapping{1011, 0}));
}

TEST(OutputMappings, AFailedWriteLeavesWorkingAndCommittedAsTheyWere) {
    const OutputMappings before = startOutputMappings();
    for (bool throwOnError : {true, false}) {
        OutputMappings m = before;
        const auto failing = [](const SignalMapping&) { throw static_cast<std::int32_t>(-2075); };
        if (throwOnError) {
            EXPECT_THROW(commitMapping(m, OutputMapping::CustomEvent1, MappingHalf::Source, 2103, true, failing),
                         std::int32_t);
        } else {
            EXPECT_FALSE(commitMapping(m, OutputMapping::CustomEvent1, MappingHalf::Source, 2103, false, failing));
        }
        EXPECT_EQ(m.working, before.working);
        EXPECT_EQ(m.committed, before.committed);
    }
}

}  // namespace
}  // namespace orvo::models::single_line
