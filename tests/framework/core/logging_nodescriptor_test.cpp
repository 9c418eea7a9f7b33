// The logging binding when the library found at <root>/bin lacks the entry table: this
// executable and such a library live in <build>/core-nodescriptor/bin.
#include <gtest/gtest.h>

#include <string>

#include "framework/core/Logging.h"
#include "framework/platform/Platform.h"

namespace {

namespace logging = orvo::tools::logging;
namespace platform = orvo::templates::platform;

TEST(LoggingWithoutDescriptorTest, LibraryStaysLoadedButNothingIsBound) {
    logging::Logger* logger = logging::getNamedLogger("orvo.wrapper.A");
    EXPECT_FALSE(logging::Logging::instance()->isBound());
    EXPECT_EQ(logger, logging::Logging::instance()->defaultLogger());
    logger->log(7, "dropped");

#ifdef _WIN32
    const std::string path = std::string(ORVO_BUILD_DIR) + "\\core-nodescriptor\\bin\\shared-log-relay.dll";
#else
    const std::string path = std::string(ORVO_BUILD_DIR) + "/core-nodescriptor/bin/shared-log-relay.so";
#endif
    platform::ModuleHandle loaded = platform::findLoadedLibrary(path);
    EXPECT_NE(loaded, nullptr);
    platform::freeLibrary(loaded);  // the reference findLoadedLibrary took
}

}  // namespace
