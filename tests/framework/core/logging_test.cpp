// The logging binding with the stand-in dispatcher at <build>/bin: registration, thresholds set
// by the dispatcher, lines going out, and both callbacks, also from inside the dispatcher's own
// entries. Each test binds afresh.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "framework/core/InstallRoot.h"
#include "framework/core/Logging.h"
#include "framework/platform/Platform.h"
#include "sim/log_relay/LogRelayControl.h"

namespace {

namespace logging = orvo::tools::logging;
namespace platform = orvo::templates::platform;

struct RelayLine {
    uint64_t id;
    int32_t level;
    std::string text;
};

std::vector<RelayLine> relayLines() {
    std::vector<RelayLine> lines;
    for (size_t i = 0; i < log_relay_line_count(); ++i) {
        RelayLine line{};
        char text[512];
        if (log_relay_copy_line(i, &line.id, &line.level, text, sizeof text) == 0) {
            line.text = text;
            lines.push_back(line);
        }
    }
    return lines;
}

// The prefix formatLogLine puts on lines written by the calling thread, for comparing relayed
// text.
std::string ownPrefix() {
    return "thread-id=" + std::to_string(platform::currentThreadId()) + "|";
}

class LoggingTest : public testing::Test {
protected:
    void SetUp() override {
        logging::resetLoggingForTesting();
        log_relay_reset();
        log_relay_set_registration_level(7);
    }
    void TearDown() override {
        // Reset again so no binding or relay state reaches the next test.
        logging::resetLoggingForTesting();
        log_relay_reset();
    }
};

TEST_F(LoggingTest, RelayUnderTheInstallRootIsBoundOnce) {
    ASSERT_NE(logging::findInstallRoot(), nullptr);
    EXPECT_EQ(std::string(logging::findInstallRoot()), ORVO_BUILD_DIR);
    logging::Logging* logging = logging::Logging::instance();
    EXPECT_TRUE(logging->isBound());
    EXPECT_EQ(logging::Logging::instance(), logging);
    logging::getNamedLogger("orvo.wrapper.A");
    // A second instance call returns the same object, and the dispatcher saw one attach and one
    // client.
    EXPECT_EQ(log_relay_attach_count(), 1);
    EXPECT_EQ(log_relay_client_count(), 1);
}

TEST_F(LoggingTest, ThresholdFromDispatcherGatesLines) {
    logging::Logger* logger = logging::getNamedLogger("orvo.wrapper.Cap_Test");
    const uint64_t id = log_relay_logger_id("orvo.wrapper.Cap_Test");
    ASSERT_NE(id, 0u);
    EXPECT_EQ(logger->id(), id);
    EXPECT_NE(logger, logging::Logging::instance()->defaultLogger());

    // At threshold 7, levels 4 to 6 are below it, so nothing reaches the dispatcher.
    for (uint32_t level : {4u, 5u, 6u}) logging::logLine(logger, level, "dropped");
    EXPECT_TRUE(relayLines().empty());

    // The dispatcher lowers this id to 4 and reports 1; afterwards level 3 is still dropped while
    // 4 and 6 go out in order, each with the caller's prefix.
    EXPECT_EQ(log_relay_set_level(id, 4), 1);
    EXPECT_FALSE(logger->isEnabled(3));
    logging::logLine(logger, 3, "below");
    logging::logLine(logger, 4, "FG_WIDTH not found");
    logging::logLine(logger, 6, "grabcore5 failed to load");
    const auto lines = relayLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].id, id);
    EXPECT_EQ(lines[0].level, 4);
    EXPECT_EQ(lines[0].text, ownPrefix() + "FG_WIDTH not found");
    EXPECT_EQ(lines[1].level, 6);
    EXPECT_EQ(lines[1].text, ownPrefix() + "grabcore5 failed to load");
}

TEST_F(LoggingTest, SuppressedThreadLogsNothingOthersStillDo) {
    log_relay_set_registration_level(4);
    logging::Logger* logger = logging::getNamedLogger("orvo.wrapper.Quiet");
    // Level 4 registration would pass level 6, but this thread is suppressed, so only the other
    // thread's line arrives.
    EXPECT_TRUE(logger->setThreadEnabled(false));
    logging::logLine(logger, 6, "suppressed");
    std::string otherPrefix;
    std::thread([&] {
        otherPrefix = ownPrefix();
        logging::logLine(logger, 4, "from another thread");
    }).join();
    const auto lines = relayLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, otherPrefix + "from another thread");
}

// Both names map to id 42, so the second name gets the existing logger and keeps threshold 7;
// registration level 2 applies only to Third, which has its own id.
TEST_F(LoggingTest, NamesSharingAnIdShareOneLoggerAndKeepItsThreshold) {
    log_relay_map_name("orvo.wrapper.First", 42);
    log_relay_map_name("orvo.wrapper.Second", 42);
    logging::Logger* first = logging::getNamedLogger("orvo.wrapper.First");
    EXPECT_EQ(first->level(), 7u);
    log_relay_set_registration_level(2);  // ignored for an id that already has a logger
    logging::Logger* second = logging::getNamedLogger("orvo.wrapper.Second");
    EXPECT_EQ(first, second);
    EXPECT_EQ(second->level(), 7u);
    EXPECT_EQ(logging::getNamedLogger("orvo.wrapper.First"), first);
    logging::Logger* third = logging::getNamedLogger("orvo.wrapper.Third");
    EXPECT_NE(third, first);
    EXPECT_EQ(third->level(), 2u);
}

TEST_F(LoggingTest, LevelChangeForUnknownIdChangesNothing) {
    logging::Logger* a = logging::getNamedLogger("orvo.wrapper.A");
    logging::Logger* b = logging::getNamedLogger("orvo.wrapper.B");
    // Id 9999 matches no logger, so both thresholds stay at 7; the change for b's id reaches only
    // b.
    log_relay_set_level(9999, 1);
    EXPECT_EQ(a->level(), 7u);
    EXPECT_EQ(b->level(), 7u);
    log_relay_set_level(b->id(), 5);
    EXPECT_EQ(a->level(), 7u);
    EXPECT_EQ(b->level(), 5u);
}

TEST_F(LoggingTest, AfterDetachLinesAreDroppedAndNewNamesGetTheDefaultLogger) {
    log_relay_set_registration_level(4);
    logging::Logger* logger = logging::getNamedLogger("orvo.wrapper.Before");
    logging::logLine(logger, 4, "bound");
    ASSERT_EQ(relayLines().size(), 1u);

    // After the fired detach the logger object stays usable and keeps threshold 4, but its line is
    // dropped, and a new name gets the default logger without the dispatcher being asked.
    EXPECT_EQ(log_relay_fire_detach(), 1);
    EXPECT_FALSE(logging::Logging::instance()->isBound());
    EXPECT_EQ(logger->level(), 4u);  // still valid, still lowered
    logging::logLine(logger, 4, "after detach");
    EXPECT_EQ(relayLines().size(), 1u);
    EXPECT_EQ(logging::getNamedLogger("orvo.wrapper.After"), logging::Logging::instance()->defaultLogger());
    EXPECT_EQ(log_relay_logger_id("orvo.wrapper.After"), 0u);  // the dispatcher was not asked
}

TEST_F(LoggingTest, LevelChangeFromInsideAttachDoesNotDeadlock) {
    // The hook changes id 1's level during attach, before any logger exists; the change is
    // ignored, and the logger later registered with id 1 still starts at 7.
    log_relay_on_attach(LOG_RELAY_HOOK_LEVEL, 1, 3);  // no logger has id 1 yet: ignored
    logging::Logger* logger = logging::getNamedLogger("orvo.wrapper.A");
    EXPECT_TRUE(logging::Logging::instance()->isBound());
    EXPECT_EQ(logger->id(), 1u);
    EXPECT_EQ(logger->level(), 7u);
}

TEST_F(LoggingTest, DetachFromInsideAttachLeavesTheBindingUnbound) {
    // A detach fired during attach leaves the binding unbound, so the name gets the default logger
    // and lines are dropped.
    log_relay_on_attach(LOG_RELAY_HOOK_DETACH, 0, 0);
    logging::Logger* logger = logging::getNamedLogger("orvo.wrapper.A");
    EXPECT_FALSE(logging::Logging::instance()->isBound());
    EXPECT_EQ(logger, logging::Logging::instance()->defaultLogger());
    logging::logLine(logger, 7, "dropped");
    EXPECT_TRUE(relayLines().empty());
}

TEST_F(LoggingTest, LevelChangeFromInsideRegisterLoggerReachesTheKnownLogger) {
    log_relay_map_name("orvo.wrapper.A", 5);
    log_relay_map_name("orvo.wrapper.B", 5);
    logging::Logger* a = logging::getNamedLogger("orvo.wrapper.A");
    EXPECT_EQ(a->level(), 7u);
    // While B registers under the same id, the dispatcher lowers that id's level.
    log_relay_on_register(LOG_RELAY_HOOK_LEVEL, 0, 4);
    // While B registers under id 5 the hook lowers id 5 to 4; that reaches the logger A already
    // created, which B shares, so a level 4 line passes.
    logging::Logger* b = logging::getNamedLogger("orvo.wrapper.B");
    EXPECT_EQ(b, a);
    EXPECT_EQ(a->level(), 4u);
    logging::logLine(b, 4, "lowered from inside registerLogger");
    EXPECT_EQ(relayLines().size(), 1u);
}

TEST_F(LoggingTest, DetachFromInsideRegisterLoggerStillReturnsALogger) {
    // A detach fired during registration still yields a non-null logger, and its lines are
    // dropped.
    log_relay_on_register(LOG_RELAY_HOOK_DETACH, 0, 0);
    logging::Logger* logger = logging::getNamedLogger("orvo.wrapper.A");
    ASSERT_NE(logger, nullptr);
    EXPECT_FALSE(logging::Logging::instance()->isBound());
    logging::logLine(logger, 7, "dropped");
    EXPECT_TRUE(relayLines().empty());
}

TEST_F(LoggingTest, DestroyingTheBindingDetachesFromTheDispatcher) {
    logging::getNamedLogger("orvo.wrapper.A");
    EXPECT_EQ(log_relay_client_count(), 1);
    // Destroying the binding detaches from the dispatcher once and leaves it with no client.
    logging::resetLoggingForTesting();
    EXPECT_EQ(log_relay_detach_count(), 1);
    EXPECT_EQ(log_relay_client_count(), 0);
}

TEST_F(LoggingTest, ConcurrentLoggingAndLevelChanges) {
    log_relay_set_registration_level(4);
    constexpr int Threads = 4;
    constexpr int Lines = 200;
    std::atomic<bool> stop{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < Threads; ++t) {
        threads.emplace_back([t] {
            // Four threads share two names, T0 and T1, each writing 200 lines at level 6.
            logging::Logger* logger = logging::getNamedLogger(("orvo.wrapper.T" + std::to_string(t % 2)).c_str());
            for (int i = 0; i < Lines; ++i) logging::logLine(logger, 6, "line");
        });
    }
    // Ids 1 and 2 are set to 4 and 5 over and over while the writers run; both thresholds pass
    // level 6, so all 4 × 200 = 800 lines must arrive.
    std::thread changer([&] {
        while (!stop) {
            log_relay_set_level(1, 4);
            log_relay_set_level(2, 5);
        }
    });
    for (auto& thread : threads) thread.join();
    stop = true;
    changer.join();
    EXPECT_EQ(relayLines().size(), static_cast<size_t>(Threads * Lines));  // level 6 passes 4 and 5
}

}  // namespace
