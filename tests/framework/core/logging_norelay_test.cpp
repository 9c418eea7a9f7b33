// The logging binding when the install root has no dispatcher: this executable is built into
// <build>/core-norelay/bin, a root without shared-log-relay.
#include <gtest/gtest.h>

#include <string>

#include "framework/core/InstallRoot.h"
#include "framework/core/Logging.h"
#include "framework/platform/Platform.h"

namespace {

namespace logging = orvo::tools::logging;
namespace platform = orvo::templates::platform;

#ifdef _WIN32
constexpr const char* OwnRoot = "\\core-norelay";
constexpr const char* RelayInBuild = "\\bin\\shared-log-relay.dll";
#else
constexpr const char* OwnRoot = "/core-norelay";
constexpr const char* RelayInBuild = "/bin/shared-log-relay.so";
#endif

TEST(LoggingWithoutRelayTest, EveryNameGetsTheDefaultLoggerAndNothingFails) {
    ASSERT_NE(logging::findInstallRoot(), nullptr);
    EXPECT_EQ(std::string(logging::findInstallRoot()), std::string(ORVO_BUILD_DIR) + OwnRoot);

    logging::Logging* logging = logging::Logging::instance();
    EXPECT_FALSE(logging->isBound());
    logging::Logger* a = logging::getNamedLogger("orvo.wrapper.A");
    logging::Logger* b = logging::getNamedLogger("orvo.wrapper.B");
    EXPECT_EQ(a, logging->defaultLogger());
    EXPECT_EQ(b, a);
    EXPECT_EQ(a->id(), 0u);
    EXPECT_FALSE(a->isEnabled(6));
    EXPECT_TRUE(a->isEnabled(7));
    a->log(7, logging::formatLogLine("dropped"));  // nowhere to go, and no failure
    logging::dispatchLog(0, 7, "dropped", 0, nullptr);
    logging::Logging::onLevelChange(0, 1);  // the default logger is not in the map
    EXPECT_EQ(a->level(), 7u);

    // The binding is not attempted again, and no dispatcher was loaded.
    EXPECT_EQ(logging::Logging::instance(), logging);
    EXPECT_EQ(platform::findLoadedLibrary(std::string(ORVO_BUILD_DIR) + RelayInBuild), nullptr);
}

}  // namespace
