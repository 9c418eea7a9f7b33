// Logger thresholds, thread suppression and the line format, without a dispatcher.
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "framework/core/Logger.h"
#include "framework/platform/Platform.h"

namespace {

namespace logging = orvo::tools::logging;
namespace platform = orvo::templates::platform;

// isEnabled holds when the level is at least the threshold, compared as unsigned: threshold 7
// passes 7 and 8 but not 6, and 0xFFFFFFFF passes only itself.
TEST(LoggerTest, ThresholdDecidesByUnsignedComparison) {
    struct Case {
        uint32_t threshold;
        uint32_t level;
        bool enabled;
    };
    const Case cases[] = {
        {7, 4, false}, {7, 5, false}, {7, 6, false}, {7, 7, true}, {7, 8, true},
        {4, 3, false}, {4, 4, true},  {4, 6, true},  {0, 0, true}, {0xFFFFFFFFu, 7, false},
        // A level the dispatcher gave as -1 is the largest threshold: nothing passes but itself.
        {static_cast<uint32_t>(-1), 0xFFFFFFFEu, false},
    };
    for (const Case& c : cases) {
        // Each case builds its own logger with the case's threshold and deletes it after the
        // single check.
        logging::Logger* logger = logging::createLogger(9, c.threshold);
        EXPECT_EQ(logger->isEnabled(c.level), c.enabled) << "threshold " << c.threshold << " level " << c.level;
        logging::deleteLogger(logger);
    }
}

TEST(LoggerTest, NewLoggerPassesNothingTheAppletWritesUntilLowered) {
    // A default-built logger has id 0, and until setLevel lowers its threshold none of the
    // warning, error or critical levels pass.
    logging::Logger logger;
    EXPECT_EQ(logger.id(), 0u);
    EXPECT_FALSE(logger.isEnabled(logging::LevelWarning));
    EXPECT_FALSE(logger.isEnabled(logging::LevelError));
    EXPECT_FALSE(logger.isEnabled(logging::LevelCritical));
    logger.setLevel(4);
    EXPECT_TRUE(logger.isEnabled(4));
    EXPECT_TRUE(logger.isEnabled(6));
    EXPECT_FALSE(logger.isEnabled(3));
}

TEST(LoggerTest, SuppressedThreadIsSilentAtEveryLevelOthersAreNot) {
    logging::Logger* logger = logging::createLogger(3, 0);
    // setThreadEnabled returns the calling thread's previous state, so the first call gives true
    // and the repeat gives false.
    EXPECT_TRUE(logger->setThreadEnabled(false));   // was enabled
    EXPECT_FALSE(logger->setThreadEnabled(false));  // already suppressed
    for (uint32_t level : {0u, 4u, 7u, 0xFFFFFFFFu}) EXPECT_FALSE(logger->isEnabled(level)) << level;

    bool otherEnabled = false;
    // Suppression belongs to the calling thread only: a new thread still passes level 4 at
    // threshold 0.
    std::thread([&] { otherEnabled = logger->isEnabled(4); }).join();
    EXPECT_TRUE(otherEnabled);

    EXPECT_FALSE(logger->setThreadEnabled(true));  // it was suppressed
    EXPECT_TRUE(logger->isEnabled(4));
    EXPECT_TRUE(logger->setThreadEnabled(true));
    logging::deleteLogger(logger);
}

TEST(LoggerTest, DeleteNullIsIgnored) {
    logging::deleteLogger(nullptr);
}

// The line starts with "thread-id=", the caller's id in decimal and a bar; an empty message leaves
// just that prefix.
TEST(LoggerTest, LineCarriesTheCallingThreadIdInDecimal) {
    EXPECT_EQ(logging::formatLogLine("parameter not found"),
              "thread-id=" + std::to_string(platform::currentThreadId()) + "|parameter not found");
    std::string fromOther;
    uint64_t otherId = 0;
    std::thread([&] {
        otherId = platform::currentThreadId();
        fromOther = logging::formatLogLine("");
    }).join();
    EXPECT_EQ(fromOther, "thread-id=" + std::to_string(otherId) + "|");
}

}  // namespace
