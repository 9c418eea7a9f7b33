// The stand-in dispatcher on its own, driven the way an applet binds to it: loaded from its
// place in <build>/bin, entry table looked up by name.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "framework/core/LogRelayInterface.h"
#include "framework/platform/Platform.h"
#include "sim/log_relay/LogRelayControl.h"

namespace {

namespace logging = orvo::tools::logging;
namespace platform = orvo::templates::platform;

#ifdef _WIN32
// setenv and unsetenv come from tests/windows/PosixEnvironment.h, which the build puts first.
constexpr const char* RelayInBuild = "\\bin\\shared-log-relay.dll";
#else
constexpr const char* RelayInBuild = "/bin/shared-log-relay.so";
#endif

// What the dispatcher called back, with the client it was given.
struct Calls {
    int detaches = 0;
    std::vector<std::pair<uint64_t, int32_t>> levels;
};
Calls calls;

void onDetach() {
    ++calls.detaches;
}
void onLevel(uint64_t id, int32_t level) {
    calls.levels.emplace_back(id, level);
}

class LogRelayTest : public testing::Test {
protected:
    void SetUp() override {
        calls = Calls{};
        // The relay's state is reset before loading, so each test starts with no clients, no lines
        // and ids counting from 1.
        log_relay_reset();
        module_ = platform::loadLibrary(std::string(ORVO_BUILD_DIR) + RelayInBuild);
        ASSERT_NE(module_, nullptr);
        descriptor_ = static_cast<const logging::LogRelayDescriptor*>(
            platform::findProcedure(module_, logging::LogRelayDescriptorSymbol));
        ASSERT_NE(descriptor_, nullptr);
    }
    void TearDown() override {
        // Detaching in TearDown runs even when the test never attached or already detached; its
        // result is ignored, since detaching an unknown client gives -1.
        if (descriptor_) descriptor_->detach(&client_);
        log_relay_reset();
        platform::freeLibrary(module_);
    }
    void attach() {
        // The relay keys a client by the address passed first and hands back the register and log
        // entry points through the last two arguments.
        ASSERT_EQ(descriptor_->attach(&client_, &onDetach, &onLevel, &registerLogger_, &logMessage_), 0);
        ASSERT_NE(registerLogger_, nullptr);
        ASSERT_NE(logMessage_, nullptr);
    }

    platform::ModuleHandle module_ = nullptr;
    const logging::LogRelayDescriptor* descriptor_ = nullptr;
    int client_ = 0;
    logging::LogRelayRegisterLogger registerLogger_ = nullptr;
    logging::LogRelayLogMessage logMessage_ = nullptr;
};

TEST_F(LogRelayTest, TheLoadedTableIsTheOneTheControlsDrive) {
    attach();
    EXPECT_EQ(log_relay_attach_count(), 1);
    EXPECT_EQ(log_relay_client_count(), 1);
}

TEST_F(LogRelayTest, RegisterGivesStableIdsAndTheRegistrationLevel) {
    attach();
    uint64_t a = 0, b = 0, again = 0;
    int32_t level = 0;
    // Each register call reports the registration level current at that moment, 4 until the
    // control changes it to 6.
    registerLogger_("a", &a, &level);
    EXPECT_EQ(level, 4);  // default: every line the applets write goes out
    log_relay_set_registration_level(6);
    registerLogger_("b", &b, &level);
    EXPECT_EQ(level, 6);
    // Ids go out in order of first registration, so a is 1 and b is 2, and registering "a" again
    // returns 1 instead of a new id.
    registerLogger_("a", &again, &level);
    EXPECT_EQ(a, 1u);
    EXPECT_EQ(b, 2u);
    EXPECT_EQ(again, a);
    EXPECT_EQ(log_relay_logger_id("b"), b);
    EXPECT_EQ(log_relay_logger_id("never"), 0u);

    // A chosen id is never handed out again to a new name.
    log_relay_map_name("fixed", 3);
    uint64_t c = 0;
    registerLogger_("c", &c, &level);
    EXPECT_EQ(c, 4u);
}

TEST_F(LogRelayTest, LinesAreRecordedAndCopiedSafely) {
    attach();
    uint64_t id = 0;
    int32_t level = 0;
    registerLogger_("orvo.wrapper.X", &id, &level);
    logMessage_(id, 5, "thread-id=1|first", 0, nullptr);
    logMessage_(id, 4, "thread-id=1|second", 0, nullptr);
    ASSERT_EQ(log_relay_line_count(), 2u);
    uint64_t lineId = 0;
    int32_t lineLevel = 0;
    // Eight bytes hold seven characters and the NUL, so "thread-id=1|first" comes back as
    // "thread-". With two lines recorded, index 2 is out of range and gives -1.
    char text[8];
    ASSERT_EQ(log_relay_copy_line(0, &lineId, &lineLevel, text, sizeof text), 0);
    EXPECT_EQ(lineId, id);
    EXPECT_EQ(lineLevel, 5);
    EXPECT_STREQ(text, "thread-");  // cut to the buffer, NUL-terminated
    EXPECT_EQ(log_relay_copy_line(2, &lineId, &lineLevel, text, sizeof text), -1);
}

TEST_F(LogRelayTest, LinesGoToTheFileNamedInTheEnvironment) {
    const std::string path = std::string(ORVO_BUILD_DIR) + "/log_relay_test_lines.txt";
    std::remove(path.c_str());
    setenv("ORVO_LOG_RELAY_FILE", path.c_str(), 1);
    attach();
    uint64_t id = 0;
    int32_t level = 0;
    registerLogger_("orvo.wrapper.Y", &id, &level);
    // Each line is written to the file as "[level] name: text" with a newline. The second line,
    // written after unsetenv, must be missing from the file.
    logMessage_(id, 6, "thread-id=7|SDK failed to load", 0, nullptr);
    unsetenv("ORVO_LOG_RELAY_FILE");
    logMessage_(id, 6, "thread-id=7|not in the file", 0, nullptr);

    std::ifstream file(path);
    std::stringstream content;
    content << file.rdbuf();
    EXPECT_EQ(content.str(), "[6] orvo.wrapper.Y: thread-id=7|SDK failed to load\n");
    std::remove(path.c_str());
}

TEST_F(LogRelayTest, ControlsFireTheClientsCallbacks) {
    attach();
    // The return value counts the clients that were told, here the single attached one.
    EXPECT_EQ(log_relay_set_level(3, 5), 1);
    ASSERT_EQ(calls.levels.size(), 1u);
    EXPECT_EQ(calls.levels[0], (std::pair<uint64_t, int32_t>{3, 5}));

    // Firing detach calls every client's detach callback and drops them, so the later set_level
    // reaches no one and returns 0.
    EXPECT_EQ(log_relay_fire_detach(), 1);
    EXPECT_EQ(calls.detaches, 1);
    EXPECT_EQ(log_relay_client_count(), 0);
    EXPECT_EQ(log_relay_set_level(3, 4), 0);  // a detached client hears nothing more
    EXPECT_EQ(calls.levels.size(), 1u);
}

TEST_F(LogRelayTest, HooksCallBackFromInsideAttachAndRegister) {
    // An attach hook makes the relay call onLevel(9, 2) while attach itself is still running.
    log_relay_on_attach(LOG_RELAY_HOOK_LEVEL, 9, 2);
    attach();
    ASSERT_EQ(calls.levels.size(), 1u);
    EXPECT_EQ(calls.levels[0], (std::pair<uint64_t, int32_t>{9, 2}));

    log_relay_on_register(LOG_RELAY_HOOK_LEVEL, 0, 3);  // 0: the id just registered
    uint64_t id = 0;
    int32_t level = 0;
    registerLogger_("z", &id, &level);
    ASSERT_EQ(calls.levels.size(), 2u);
    EXPECT_EQ(calls.levels[1], (std::pair<uint64_t, int32_t>{id, 3}));

    // A detach hook fires onDetach from inside the register call.
    log_relay_on_register(LOG_RELAY_HOOK_DETACH, 0, 0);
    registerLogger_("w", &id, &level);
    EXPECT_EQ(calls.detaches, 1);
}

TEST_F(LogRelayTest, DetachForgetsOnlyThatClient) {
    attach();
    int other = 0;
    logging::LogRelayRegisterLogger r = nullptr;
    logging::LogRelayLogMessage m = nullptr;
    // The second client is known only by the address of other; its detach succeeds once and then
    // gives -1, and set_level still reaches client_ alone.
    descriptor_->attach(&other, &onDetach, &onLevel, &r, &m);
    EXPECT_EQ(log_relay_client_count(), 2);
    EXPECT_EQ(descriptor_->detach(&other), 0);
    EXPECT_EQ(descriptor_->detach(&other), -1);
    EXPECT_EQ(log_relay_client_count(), 1);
    EXPECT_EQ(log_relay_set_level(1, 1), 1);
}

}  // namespace
