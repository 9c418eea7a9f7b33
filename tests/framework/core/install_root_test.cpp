// The install-root search: from the library's own path, from the environment, and the relay
// path built from the root.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "framework/core/InstallRoot.h"

namespace {

namespace logging = orvo::tools::logging;

#ifdef _WIN32
// setenv and unsetenv come from tests/windows/PosixEnvironment.h, which the build puts first.
constexpr const char* RelaySuffix = "\\bin\\shared-log-relay.dll";
#else
constexpr const char* RelaySuffix = "/bin/shared-log-relay.so";
#endif

// Sets or clears an environment variable for the life of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(InstallRootTest, FromModulePath) {
    struct Case {
        const char* path;
        const char* root;  // null: no root on the path
    };
    const Case cases[] = {
        {"D:\\x\\LIB64\\y.dll", "D:\\x"},
        {"C:\\Sdk\\Hardware Applets\\board\\x.dll", "C:\\Sdk"},
        {"C:\\Sdk\\hardware applets\\x.dll", "C:\\Sdk"},
        {"/opt/orvo/lib/libCap_X.so", "/opt/orvo"},
        {"/opt/orvo/Bin/tool", "/opt/orvo"},
        {"/opt/orvo/dll/deep/er/x.so", "/opt/orvo"},
        // Counted from the library's own directory upward: the nearest marker wins.
        {"/opt/lib/orvo/bin/x.so", "/opt/lib/orvo"},
        // Repeated separators before the marker and after the root are dropped.
        {"/opt/orvo//lib//x.so", "/opt/orvo"},
        {"C:/mixed\\lib/x.dll", "C:/mixed"},
        // A marker right below the top leaves an empty root: "<root>/bin" is then "/bin".
        {"/lib/x.so", ""},
        // Only whole components count, and the file name itself is not a directory.
        {"/opt/library/x.so", nullptr},
        {"/opt/orvo/bin", nullptr},
        {"/opt/libs/binary/x.so", nullptr},
        {"x.so", nullptr},
        {"", nullptr},
        {"/", nullptr},
    };
    for (const Case& c : cases) {
        std::string root = "unchanged";
        const bool found = logging::installRootFromModulePath(c.path, &root);
        if (c.root) {
            EXPECT_TRUE(found) << c.path;
            EXPECT_EQ(root, c.root) << c.path;
        } else {
            EXPECT_FALSE(found) << c.path << " gave " << root;
        }
    }
}

TEST(InstallRootTest, EnvironmentFallbackOrderAndTrimming) {
    const char* plainPath = "/opt/none/x.so";  // no marker on it
    const std::string modulePath = plainPath;
    struct Case {
        std::optional<std::string> dir64;
        std::optional<std::string> dir;
        std::optional<std::string> root;
    };
    const Case cases[] = {
        {"/a", "/b", "/a"},                    // the 64-bit variable wins
        {std::nullopt, "/b", "/b"},            // the other only when it is not set
#ifndef _WIN32
        {"", "/b", ""},                        // set but empty counts as set: empty root
#endif
        {"C:\\orvo\\\\\\", std::nullopt, "C:\\orvo"},  // trailing separators go
        {"/opt/orvo//", std::nullopt, "/opt/orvo"},
        {"\\\\", std::nullopt, "\\"},          // the first character always stays
        {std::nullopt, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        ScopedEnv dir64("ORVODIR5_64", c.dir64);
        ScopedEnv dir("ORVODIR5", c.dir);
        std::string root = "unchanged";
        const bool found = logging::resolveInstallRoot(&modulePath, &root);
        EXPECT_EQ(found, c.root.has_value());
        if (c.root) {
            EXPECT_EQ(root, *c.root);
        }
    }
}

TEST(InstallRootTest, ModulePathWinsOverEnvironmentAndOverlongPathFallsBack) {
    ScopedEnv dir64("ORVODIR5_64", std::string("/from/env"));
    std::string root;
    const std::string onPath = "/opt/orvo/lib/x.so";
    ASSERT_TRUE(logging::resolveInstallRoot(&onPath, &root));
    EXPECT_EQ(root, "/opt/orvo");

    // A path that fills the 1024-character buffer is not searched.
    const std::string overlong = "/opt/lib/" + std::string(1024, 'a') + "/x.so";
    ASSERT_TRUE(logging::resolveInstallRoot(&overlong, &root));
    EXPECT_EQ(root, "/from/env");
    ASSERT_TRUE(logging::resolveInstallRoot(nullptr, &root));
    EXPECT_EQ(root, "/from/env");
}

TEST(InstallRootTest, EnvironmentValueIsCutTo1023Characters) {
    ScopedEnv dir64("ORVODIR5_64", std::string(2000, 'r'));
    std::string root;
    ASSERT_TRUE(logging::installRootFromEnvironment(&root));
    EXPECT_EQ(root.size(), 1023u);
}

TEST(InstallRootTest, TestBinaryInBinFindsTheBuildFolder) {
    // This executable lives in <build>/bin, so the build folder is the root, whatever the
    // environment says.
    const char* root = logging::findInstallRoot();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(std::string(root), ORVO_BUILD_DIR);
    EXPECT_EQ(logging::findInstallRoot(), root);  // found once, kept
}

TEST(InstallRootTest, RelayPathThatWouldBeCutIsNotUsed) {
    std::string path;
    ASSERT_TRUE(logging::installLibraryPath("/opt/orvo", "shared-log-relay", &path));
    EXPECT_EQ(path, std::string("/opt/orvo") + RelaySuffix);

    // "/bin/" + name + ".so" is 24 characters: a root of 999 just fits 1023, 1000 does not.
    const std::string fits(1023 - std::string(RelaySuffix).size(), 'r');
    ASSERT_TRUE(logging::installLibraryPath(fits, "shared-log-relay", &path));
    EXPECT_EQ(path.size(), 1023u);
    const std::string tooLong(fits.size() + 1, 'r');
    path = "unchanged";
    EXPECT_FALSE(logging::installLibraryPath(tooLong, "shared-log-relay", &path));
    EXPECT_EQ(path, "unchanged");
    // The longest root the search can give never overflows, it just finds no library.
    EXPECT_EQ(logging::openInstallLibraryAt(std::string(1023, 'r'), "shared-log-relay"), nullptr);
}

TEST(InstallRootTest, OpenInstallLibraryAtMissingLibraryGivesNull) {
    EXPECT_EQ(logging::openInstallLibraryAt(ORVO_BUILD_DIR, "no-such-library"), nullptr);
    EXPECT_EQ(logging::openInstallLibraryAt("/nonexistent/root", "shared-log-relay"), nullptr);
}

}  // namespace

namespace {

namespace platform = orvo::templates::platform;

TEST(DynamicLibraryTest, LoadFindUnloadAndFailure) {
    platform::DynamicLibrary relay(std::string(ORVO_BUILD_DIR) + RelaySuffix, true, false);
    EXPECT_FALSE(relay.isLoaded());
    EXPECT_EQ(relay.findProcedure("log_relay_descriptor"), nullptr);
    relay.load();
    ASSERT_TRUE(relay.isLoaded());
    EXPECT_EQ(relay.errorCode(), 0u);
    EXPECT_NE(relay.findProcedure("log_relay_descriptor"), nullptr);
    EXPECT_EQ(relay.unload(), 0);
    EXPECT_FALSE(relay.isLoaded());
    EXPECT_EQ(relay.unload(), 0);  // nothing held: nothing to fail

    platform::DynamicLibrary missing(std::string("/nonexistent") + RelaySuffix, false, true);
    EXPECT_FALSE(missing.isLoaded());
    EXPECT_NE(missing.errorCode(), 0u);
    EXPECT_FALSE(missing.errorText().empty());
}

}  // namespace
