#include "framework/platform/Platform.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

namespace platform = orvo::templates::platform;

TEST(Platform, MapsWindowsLibraryNames) {
    struct Case { const char* in; const char* out; };
    const Case cases[] = {
        {"grabcore5.dll", "libgrabcore5.so"},
        {"GRABCORE5.DLL", "libGRABCORE5.so"},
        {"C:\\root\\bin\\shared-log-relay.dll", "C:/root/bin/libshared-log-relay.so"},
        {"/opt/x/liborvo_hw.so", "/opt/x/liborvo_hw.so"},
        {"name.gdx", "name.gdx"},
    };
    for (const auto& c : cases) EXPECT_EQ(platform::nativeLibraryName(c.in), c.out) << c.in;
}

TEST(Platform, FailedLoadReportsTheSystemText) {
    platform::LoadError error;
    EXPECT_EQ(platform::loadLibrary("no-such-library-here.dll", &error), nullptr);
    EXPECT_NE(error.code, 0);
    EXPECT_NE(error.text.find("no-such-library-here"), std::string::npos) << error.text;
    EXPECT_EQ(platform::freeLibrary(nullptr), -1);
    EXPECT_EQ(platform::findProcedure(nullptr, "x"), nullptr);
}

TEST(Platform, FindsThePathOfTheModuleHoldingAnAddress) {
    std::string path;
    ASSERT_TRUE(platform::modulePathOfAddress(reinterpret_cast<const void*>(&platform::tickCount), false, &path));
    EXPECT_EQ(path.front(), '/');
    EXPECT_NE(path.find("platform_tests"), std::string::npos) << path;
    EXPECT_FALSE(platform::modulePathOfAddress(nullptr, false, &path));
}

TEST(Platform, ThreadIdsDifferBetweenThreads) {
    const uint64_t mine = platform::currentThreadId();
    uint64_t other = 0;
    std::thread([&] { other = platform::currentThreadId(); }).join();
    EXPECT_NE(mine, 0u);
    EXPECT_NE(mine, other);
}

TEST(Platform, MonotonicCounterAdvancesAcrossASleep) {
    int64_t f = 0;
    ASSERT_TRUE(platform::performanceFrequency(&f));
    const int64_t start = platform::performanceCounter();
    platform::sleepMilliseconds(5);
    EXPECT_GE(platform::performanceCounter() - start, f * 5 / 1000);
}

TEST(Platform, ExclusiveCreateRefusesAnExistingFile) {
    std::string dir;
    ASSERT_TRUE(platform::tempDirectory(&dir));
    ASSERT_EQ(dir.back(), platform::pathSeparator());
    const std::string path = dir + "orvo-platform-test-" + std::to_string(platform::currentThreadId());
    platform::removeFile(path.c_str());
    const int fd = platform::createExclusiveFile(path.c_str());
    ASSERT_GE(fd, 0);
    EXPECT_EQ(platform::createExclusiveFile(path.c_str()), -1);
    EXPECT_EQ(platform::closeFile(fd), 0);
    EXPECT_EQ(platform::removeFile(path.c_str()), 0);
}

TEST(Platform, LibraryBaseNameDropsTheSystemDecoration) {
    struct Case { const char* in; const char* out; };
    const Case cases[] = {
        {"libCap_PairLiteFrameMosaic.so", "Cap_PairLiteFrameMosaic"},
        {"Cap_PairLiteFrameMosaic.gdx", "Cap_PairLiteFrameMosaic"},
        {"library.txt", "library"},
        {"lib.so", "lib"},
        {"noextension", "noextension"},
    };
    for (const auto& c : cases) EXPECT_EQ(platform::libraryBaseName(c.in), c.out) << c.in;
}
