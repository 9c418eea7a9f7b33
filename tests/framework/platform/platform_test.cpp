#include "framework/platform/Platform.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/ScratchDir.h"
#include "tests/support/UserWithoutRights.h"

#ifndef _WIN32
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace platform = orvo::templates::platform;

namespace {

// The log relay of this build: a library that exists, with a known exported symbol.
#ifdef _WIN32
const std::string RelayLibrary = std::string(ORVO_BUILD_DIR) + "\\bin\\shared-log-relay.dll";
#else
const std::string RelayLibrary = std::string(ORVO_BUILD_DIR) + "/bin/shared-log-relay.so";
#endif

}  // namespace

TEST(Platform, MapsWindowsLibraryNames) {
    struct Case { const char* in; const char* out; };
    const Case cases[] = {
#ifdef _WIN32
        // The names stay; only forward slashes become the system's separator.
        {"grabcore5.dll", "grabcore5.dll"},
        {"GRABCORE5.DLL", "GRABCORE5.DLL"},
        {"C:\\root\\bin\\shared-log-relay.dll", "C:\\root\\bin\\shared-log-relay.dll"},
        {"C:/root/bin/shared-log-relay.dll", "C:\\root\\bin\\shared-log-relay.dll"},
        {"name.gdx", "name.gdx"},
#else
        {"grabcore5.dll", "libgrabcore5.so"},
        {"GRABCORE5.DLL", "libGRABCORE5.so"},
        {"C:\\root\\bin\\shared-log-relay.dll", "C:/root/bin/libshared-log-relay.so"},
        {"/opt/x/liborvo_hw.so", "/opt/x/liborvo_hw.so"},
        {"name.gdx", "name.gdx"},
#endif
    };
    for (const auto& c : cases) EXPECT_EQ(platform::nativeLibraryName(c.in), c.out) << c.in;
}

TEST(Platform, FailedLoadReportsTheSystemText) {
    platform::LoadError error;
    EXPECT_EQ(platform::loadLibrary("no-such-library-here.dll", &error), nullptr);
#ifdef _WIN32
    EXPECT_EQ(error.code, 126);  // ERROR_MOD_NOT_FOUND, with the system's text for it
    EXPECT_FALSE(error.text.empty());
    EXPECT_NE(error.text.back(), '\n') << "the system's line end is not part of the text";
#else
    EXPECT_NE(error.code, 0);
    EXPECT_NE(error.text.find("no-such-library-here"), std::string::npos) << error.text;
#endif
    EXPECT_EQ(platform::freeLibrary(nullptr), -1);
    EXPECT_EQ(platform::findProcedure(nullptr, "x"), nullptr);
}

TEST(Platform, FindsThePathOfTheModuleHoldingAnAddress) {
    std::string path;
    ASSERT_TRUE(platform::modulePathOfAddress(reinterpret_cast<const void*>(&platform::tickCount), false, &path));
#ifdef _WIN32
    // A full path with a drive letter and the system's separators.
    ASSERT_GT(path.size(), 3u);
    EXPECT_EQ(path[1], ':') << path;
    EXPECT_NE(path.find("\\bin\\platform_tests.exe"), std::string::npos) << path;
#else
    EXPECT_EQ(path.front(), '/');
#endif
    EXPECT_NE(path.find("platform_tests"), std::string::npos) << path;
    EXPECT_FALSE(platform::modulePathOfAddress(nullptr, false, &path));
}

TEST(Platform, LoadsALibraryFindsItsSymbolAndItsOwnPath) {
    platform::LoadError error;
    platform::ModuleHandle module = platform::loadLibrary(RelayLibrary, &error);
    ASSERT_NE(module, nullptr) << error.text;
    EXPECT_EQ(error.code, 0);
    void* symbol = platform::findProcedure(module, "log_relay_descriptor");
    ASSERT_NE(symbol, nullptr);
    EXPECT_EQ(platform::findProcedure(module, "no_such_symbol"), nullptr);

    // A library already in the process is found by its path, with a reference of its own.
    platform::ModuleHandle again = platform::findLoadedLibrary(RelayLibrary);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(platform::freeLibrary(again), 0);

    std::string path;
    ASSERT_TRUE(platform::modulePathOfAddress(symbol, false, &path));
    EXPECT_NE(path.find("shared-log-relay"), std::string::npos) << path;
    EXPECT_NE(path.find("bin"), std::string::npos) << path;
    EXPECT_EQ(platform::freeLibrary(module), 0);
}

TEST(Platform, PinnedLibraryStaysLoadedAfterItsLastRelease) {
    platform::ModuleHandle module = platform::loadLibrary(RelayLibrary);
    ASSERT_NE(module, nullptr);
    void* symbol = platform::findProcedure(module, "log_relay_descriptor");
    ASSERT_NE(symbol, nullptr);
    std::string path;
    ASSERT_TRUE(platform::modulePathOfAddress(symbol, true, &path));
    EXPECT_EQ(platform::freeLibrary(module), 0);
    // The one load is given back, yet the library is still there: the pin holds it.
    platform::ModuleHandle still = platform::findLoadedLibrary(RelayLibrary);
    EXPECT_NE(still, nullptr);
    if (still) platform::freeLibrary(still);
}

TEST(Platform, ThreadIdsDifferBetweenThreads) {
    const uint64_t mine = platform::currentThreadId();
    uint64_t other = 0;
    std::thread([&] { other = platform::currentThreadId(); }).join();
    EXPECT_NE(mine, 0u);
    EXPECT_NE(mine, other);
}

TEST(Platform, ThreadTokensTellLiveThreadsApart) {
    const uintptr_t mine = platform::currentThreadToken();
    EXPECT_NE(mine, 0u) << "0 marks a lock without holder";
    EXPECT_EQ(platform::currentThreadToken(), mine);
    uintptr_t other = 0;
    std::thread([&] { other = platform::currentThreadToken(); }).join();
    EXPECT_NE(other, 0u);
    EXPECT_NE(other, mine);
}

#ifndef _WIN32
// The id is the system's own number of the thread: in a new thread, and in the only thread of a
// forked child after its parent has asked for its own (a cache of it would go stale there).
TEST(Platform, ThreadIdIsTheSystemsNumberAlsoAfterFork) {
    const auto systemId = [] { return static_cast<uint64_t>(syscall(SYS_gettid)); };
    EXPECT_EQ(platform::currentThreadId(), systemId());
    EXPECT_EQ(platform::currentThreadId(), systemId());
    bool sameInThread = false;
    std::thread([&] { sameInThread = platform::currentThreadId() == systemId(); }).join();
    EXPECT_TRUE(sameInThread);

    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The child's only thread is numbered as the process.
        _exit(platform::currentThreadId() == static_cast<uint64_t>(getpid()) ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}
#endif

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
#ifdef _WIN32
        {"Cap_PairLiteFrameMosaic.dll", "Cap_PairLiteFrameMosaic"},
        {"libCap_PairLiteFrameMosaic.dll", "libCap_PairLiteFrameMosaic"},  // no prefix to drop
#else
        {"libCap_PairLiteFrameMosaic.so", "Cap_PairLiteFrameMosaic"},
        {"lib.so", "lib"},
#endif
        {"Cap_PairLiteFrameMosaic.gdx", "Cap_PairLiteFrameMosaic"},
        {"library.txt", "library"},
        {"noextension", "noextension"},
    };
    for (const auto& c : cases) EXPECT_EQ(platform::libraryBaseName(c.in), c.out) << c.in;
}

using orvo::test::ScratchDir;

TEST(Platform, ReadsARegularFileWholeAndBounded) {
    ScratchDir folder;
    const std::string bytes("line\r\nwith a NUL \0 inside\n", 27);
    const std::string file = folder.write("bytes.bin", bytes);
    const std::string empty = folder.write("empty.bin", "");
    struct Case {
        const char* what;
        std::string path;
        std::size_t limit;
        platform::FileRead result;
        std::string content;  // what *content holds afterwards ("kept" when untouched)
    };
    const Case cases[] = {
        {"the bytes as on disk", file, 1 << 20, platform::FileRead::Done, bytes},
        {"a file exactly at the limit", file, bytes.size(), platform::FileRead::Done, bytes},
        {"one byte over the limit", file, bytes.size() - 1, platform::FileRead::TooLarge, "kept"},
        {"an empty file", empty, 0, platform::FileRead::Done, ""},
        {"a missing file", folder.path("missing.bin"), 1 << 20, platform::FileRead::Missing, "kept"},
        {"a folder", folder.path(""), 1 << 20, platform::FileRead::NotRegular, "kept"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string content = "kept";
        EXPECT_EQ(platform::readRegularFile(c.path.c_str(), c.limit, &content), c.result);
        EXPECT_EQ(content, c.content);
        EXPECT_EQ(platform::regularFileReadable(c.path.c_str()), c.result == platform::FileRead::Done ||
                                                                     c.result == platform::FileRead::TooLarge);
    }
    std::string content = "kept";
    EXPECT_EQ(platform::readRegularFile(nullptr, 10, &content), platform::FileRead::Missing);
    EXPECT_FALSE(platform::regularFileReadable(nullptr));
    EXPECT_EQ(content, "kept");
    EXPECT_EQ(platform::pathKind(file.c_str()), platform::PathKind::RegularFile);
    EXPECT_EQ(platform::pathKind(folder.path("").c_str()), platform::PathKind::Other);
    EXPECT_EQ(platform::pathKind(folder.path("missing.bin").c_str()), platform::PathKind::Missing);
    EXPECT_EQ(platform::pathKind(nullptr), platform::PathKind::Missing);

    std::FILE* stream = platform::openRegularFile(file.c_str(), false);
    ASSERT_NE(stream, nullptr);
    char first[5] = {};
    EXPECT_EQ(std::fread(first, 1, 4, stream), 4u);
    EXPECT_STREQ(first, "line");
    std::fclose(stream);
    stream = platform::openRegularFile(file.c_str(), true);
    ASSERT_NE(stream, nullptr);
    EXPECT_GE(std::fputs("LINE", stream), 0);  // over the first bytes: nothing was cut
    EXPECT_EQ(std::fclose(stream), 0);
    content.clear();
    EXPECT_EQ(platform::readRegularFile(file.c_str(), 100, &content), platform::FileRead::Done);
    EXPECT_EQ(content, "LINE" + bytes.substr(4));
    EXPECT_EQ(platform::openRegularFile(folder.path("").c_str(), false), nullptr);
    EXPECT_EQ(platform::openRegularFile(folder.path("missing.bin").c_str(), true), nullptr);
}

#ifndef _WIN32
// A FIFO without a writer and a device without an end are refused at once, not read.
TEST(Platform, SpecialFilesAreRefusedWithoutWaiting) {
    ScratchDir folder;
    const std::string fifo = folder.path("pipe.mcf");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string link = folder.path("zero.mcf");
    std::filesystem::create_symlink("/dev/zero", link);
    for (const std::string& path : {fifo, link, std::string("/dev/zero"), std::string("/dev/null")}) {
        SCOPED_TRACE(path);
        const auto start = std::chrono::steady_clock::now();
        std::string content = "kept";
        EXPECT_EQ(platform::readRegularFile(path.c_str(), 1 << 20, &content), platform::FileRead::NotRegular);
        EXPECT_EQ(content, "kept");
        EXPECT_FALSE(platform::regularFileReadable(path.c_str()));
        EXPECT_EQ(platform::openRegularFile(path.c_str(), false), nullptr);
        EXPECT_EQ(platform::pathKind(path.c_str()), platform::PathKind::Other);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    }
    // A link to a regular file is that file.
    const std::string target = folder.write("target.mcf", "x=1;\n");
    std::filesystem::create_symlink(target, folder.path("link.mcf"));
    std::string content;
    EXPECT_EQ(platform::readRegularFile(folder.path("link.mcf").c_str(), 100, &content), platform::FileRead::Done);
    EXPECT_EQ(content, "x=1;\n");
}
#else
// A device name is no file to read, however the path is spelled.
TEST(Platform, DevicesAreRefused) {
    for (const char* path : {"NUL", "CON", "C:\\dir\\NUL"}) {
        SCOPED_TRACE(path);
        std::string content = "kept";
        EXPECT_NE(platform::readRegularFile(path, 1 << 20, &content), platform::FileRead::Done);
        EXPECT_EQ(content, "kept");
        EXPECT_FALSE(platform::regularFileReadable(path));
        EXPECT_EQ(platform::openRegularFile(path, false), nullptr);
    }
}
#endif

// A file is writable to this process as a plain write of it would be: a read-only file is refused
// except to root, who writes it (on Windows the read-only attribute refuses every user); a missing
// file is one a save may create, also where its folder is missing (the save's own steps refuse
// that).
TEST(Platform, MayWriteAsAPlainWriteWould) {
    namespace fs = std::filesystem;
    ScratchDir folder;
    const std::string writable = folder.write("writable.mcf", "x");
    const std::string readOnly = folder.write("read-only.mcf", "x");
    fs::permissions(readOnly, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_TRUE(platform::mayWrite(writable.c_str()));
#ifdef _WIN32
    // (Wine run by root lets a plain write of such a file through; Windows does not.)
    EXPECT_FALSE(platform::mayWrite(readOnly.c_str()));
#else
    std::FILE* stream = std::fopen(readOnly.c_str(), "r+");
    EXPECT_EQ(platform::mayWrite(readOnly.c_str()), stream != nullptr) << "as a plain write";
    if (stream != nullptr) std::fclose(stream);
#endif
    EXPECT_TRUE(platform::mayWrite(folder.path("missing.mcf").c_str()));
    EXPECT_TRUE(platform::mayWrite(folder.path("no/such/folder.mcf").c_str()));
    EXPECT_FALSE(platform::mayWrite(nullptr));
    // A read-only file is not removed on Windows: the folder goes with its files.
    fs::permissions(readOnly, fs::perms::owner_write, fs::perm_options::add);
}

#ifndef _WIN32
// The user's own right to the file counts, not the folder's (which a save's rename needs) nor any
// write bit of another class; through a link, the right to the file it names. Run as nobody when
// the test is root.
TEST(Platform, MayWriteAnswersForTheUsersRightToTheFile) {
    ScratchDir folder;
    const orvo::test::UserWithoutRights user;
    ASSERT_TRUE(user.give(folder.path("")));
    struct Case {
        const char* name;
        bool usersOwn;  // else root's: only a test running as root can make it
        mode_t mode;
        bool mayWrite;
    };
    const Case cases[] = {
        {"own-writable", true, 0644, true},
        {"own-read-only", true, 0444, false},
        {"own-others-may-write", true, 0466, false},  // the owner's class holds the owner's right
        {"root-for-everyone", false, 0666, true},
        {"root-for-its-owner", false, 0644, false},
    };
    std::vector<std::string> names;
    std::string expected;
    const auto expect = [&](const std::string& name, bool may) {
        names.push_back(name);
        expected += name + (may ? " may\n" : " may not\n");
    };
    for (const Case& c : cases) {
        if (!c.usersOwn && !user.isOtherProcess()) continue;
        const std::string path = folder.write(c.name, "x");
        if (c.usersOwn) {
            ASSERT_TRUE(user.give(path)) << c.name;
        }
        ASSERT_EQ(chmod(path.c_str(), c.mode), 0) << c.name;
        expect(c.name, c.mayWrite);
    }
    std::filesystem::create_symlink("own-read-only", folder.path("link-to-read-only"));
    std::filesystem::create_symlink("own-writable", folder.path("link-to-writable"));
    std::filesystem::create_symlink("made-by-a-save", folder.path("dangling"));
    expect("link-to-read-only", false);
    expect("link-to-writable", true);
    expect("dangling", true);
    expect("missing", true);

    const std::string answers = user.run([&] {
        std::string text;
        for (const std::string& name : names) {
            text += name + (platform::mayWrite(folder.path(name).c_str()) ? " may\n" : " may not\n");
        }
        return text;
    });
    EXPECT_EQ(answers, expected);
}
#endif

TEST(Platform, FolderLengthIncludesTheLastSeparator) {
    struct Case {
        const char* path;
        std::size_t length;
    };
    const Case cases[] = {
        {"name.mcf", 0},
        {"/name.mcf", 1},
        {"dir/sub/name.mcf", 8},
        {"dir/", 4},
        {"", 0},
#ifdef _WIN32
        {"C:\\dir\\name.mcf", 7},
        {"C:\\dir/name.mcf", 7},
        {"C:name.mcf", 2},
#else
        {"dir\\name.mcf", 0},  // a backslash is part of a name here
#endif
    };
    for (const Case& c : cases) EXPECT_EQ(platform::folderLength(c.path), c.length) << c.path;
}
