// The precise delay, the trace notes, the unique temporary files and the saves that replace a file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "framework/core/PreciseDelay.h"
#include "framework/core/SafeSave.h"
#include "framework/core/TempFile.h"
#include "framework/core/Trace.h"
#include "framework/platform/Platform.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/ScratchDir.h"
#include "tests/support/UserWithoutRights.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace {

namespace tools = orvo::tools;
namespace platform = orvo::templates::platform;

bool fileExists(const char* path) {
    std::ifstream file(path);
    return file.good();
}

TEST(PreciseDelayTest, TicksAndSleepAmountsTruncate) {
    const int64_t f = 3579545;  // a counter frequency that does not divide evenly
    struct Case {
        tools::DelayRequest request;
        int64_t ticks;
    };
    const Case cases[] = {
        {{0, 80}, 0},
        {{0, 999}, 0},
        {{0, 1000}, f / 1000000},
        {{0, 1999}, f / 1000000},
        {{0, 500000}, f * 500 / 1000000},
        {{2, 0}, 2 * f},
        {{1, 500000000}, f + f * 500000 / 1000000},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tools::delayTicks(c.request, f), c.ticks) << c.request.seconds << "s " << c.request.nanoseconds;
    }
    EXPECT_EQ(tools::delaySleepMilliseconds({1, 500000000}), 1500u);
    EXPECT_EQ(tools::delaySleepMilliseconds({0, 80}), 0u);
    EXPECT_EQ(tools::delaySleepMilliseconds({0, 999999}), 0u);
}

TEST(PreciseDelayTest, WaitsAtLeastTheRequestedTime) {
    const tools::DelayRequest request{0, 3000000};  // 3 ms
    int64_t f = 0;
    ASSERT_TRUE(platform::performanceFrequency(&f));
    const int64_t start = platform::performanceCounter();
    EXPECT_EQ(tools::preciseDelay(&request), 0);
    EXPECT_GE(platform::performanceCounter() - start, f * 3 / 1000);

    const tools::DelayRequest tiny{0, 80};
    EXPECT_EQ(tools::preciseDelay(&tiny), 0);
    EXPECT_EQ(tools::preciseDelay(nullptr), 0);
}

TEST(TraceTest, ErrorLineGoesToTheTraceFileOnlyWhenOneIsSet) {
    tools::traceError(nullptr, "Config File is Invalid");
    std::FILE* none = nullptr;
    tools::traceError(&none, "Config File is Invalid");

    std::FILE* trace = std::tmpfile();
    ASSERT_NE(trace, nullptr);
    tools::traceEnter(&trace, "setSaveFile");
    tools::traceInfo("nothing");
    tools::traceError(&trace, "Config File: fopen failed");
    std::rewind(trace);
    char buffer[128] = {};
    const size_t n = std::fread(buffer, 1, sizeof buffer - 1, trace);
    EXPECT_EQ(std::string(buffer, n), "quorbIV::Error >> Config File: fopen failed;\n");
    tools::traceClose(&trace);
    EXPECT_EQ(trace, nullptr);
    tools::traceClose(&trace);
}

TEST(TempFileTest, UniqueFileFillsTheSixPlaces) {
    std::string directory;
    ASSERT_TRUE(platform::tempDirectory(&directory));
    std::set<std::string> names;
    for (int i = 0; i < 3; ++i) {
        std::string path = directory + "orvo-unique-XXXXXX.bin";
        const int fd = tools::openUniqueFile(path.data(), 4);
        ASSERT_GE(fd, 0);
        platform::closeFile(fd);
        const std::string name = path.substr(directory.size());
        EXPECT_EQ(name.substr(0, 12), "orvo-unique-");
        EXPECT_EQ(name.substr(18), ".bin");
        for (char c : name.substr(12, 6)) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c))) << name;
        names.insert(name);
        EXPECT_TRUE(fileExists(path.c_str()));
        platform::removeFile(path.c_str());
    }
    EXPECT_EQ(names.size(), 3u);
}

TEST(TempFileTest, TemplateWithoutPlacesIsRefusedUnchanged) {
    const char* templates[] = {"/tmp/orvo-XXXXX.bin", "/tmp/orvo-XXXXXX", "XXXX", "/tmp/orvoXXXXXXY.bin"};
    for (const char* text : templates) {
        std::string path = text;
        EXPECT_EQ(tools::openUniqueFile(path.data(), 4), -1) << text;
        EXPECT_EQ(path, text);
    }
}

TEST(TempFileTest, NoFreeNameClearsThePath) {
    std::string path = "/nonexistent-orvo-dir/fileXXXXXX";
    EXPECT_EQ(tools::openUniqueFile(path.data(), 0), -1);
    EXPECT_EQ(path[0], '\0');
}

TEST(TempFileTest, CoefFileIsCreatedAndDeleted) {
    char* path = tools::makeTempCoefFile();
    ASSERT_NE(path, nullptr);
    const std::string name = path;
    EXPECT_NE(name.find("coef-"), std::string::npos);
    EXPECT_EQ(name.substr(name.size() - 5), ".tiff");
    EXPECT_TRUE(fileExists(name.c_str()));
    tools::deleteTempCoefFile(path);
    EXPECT_FALSE(fileExists(name.c_str()));
    tools::deleteTempCoefFile(nullptr);
}

TEST(TempFileTest, DirectoryOf243CharactersIsRefused) {
    // Build a real directory of exactly 242 characters (with its separator): it still fits.
    std::string base;
    ASSERT_TRUE(platform::tempDirectory(&base));
    std::string directory = base + "orvo-coef-len/";
    std::string made = directory;
    std::filesystem::create_directories(made);
    while (directory.size() < 242) {
        const size_t room = 242 - directory.size();
        const size_t part = std::min<size_t>(room - 1, 100);
        if (room == 1) {
            // Too short for a component and its separator: lengthen the previous one instead.
            directory.pop_back();
            directory += "x/";
            continue;
        }
        directory += std::string(part, 'd') + "/";
    }
    ASSERT_EQ(directory.size(), 242u);
    std::filesystem::create_directories(directory);

    char* path = tools::makeTempCoefFileIn(directory);
    ASSERT_NE(path, nullptr);
    EXPECT_EQ(std::strlen(path), 242u + 16u);
    tools::deleteTempCoefFile(path);

    EXPECT_EQ(tools::makeTempCoefFileIn(directory + "e"), nullptr);  // 243
    std::filesystem::remove_all(base + "orvo-coef-len");
}

std::string contentOf(const std::string& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

namespace fs = std::filesystem;

fs::perms permissionsOf(const std::string& path) { return fs::status(path).permissions(); }

TEST(SafeSaveTest, CreatesAndReplacesAndLeavesNothingElse) {
    orvo::test::ScratchDir folder;
    const std::string target = folder.path("camera.mcf");
    ASSERT_TRUE(tools::saveReplacing(target.c_str(), "first\n"));
    EXPECT_EQ(contentOf(target), "first\n");
    ASSERT_TRUE(tools::saveReplacing(target.c_str(), "second\nlonger\n"));
    EXPECT_EQ(contentOf(target), "second\nlonger\n");
    ASSERT_TRUE(tools::saveReplacing(target.c_str(), ""));
    EXPECT_EQ(contentOf(target), "");
    EXPECT_EQ(folder.names(), std::set<std::string>{"camera.mcf"});
}

// The longest name a folder entry may have is still a name a save can replace: the file written
// on the way has a short name of its own.
TEST(SafeSaveTest, ATargetNameOf255CharactersIsSaved) {
    orvo::test::ScratchDir folder;
    const std::string name = std::string(251, 'n') + ".mcf";
    ASSERT_EQ(name.size(), 255u);
    const std::string target = folder.path(name);
    ASSERT_TRUE(tools::saveReplacing(target.c_str(), "old\n"));
    ASSERT_TRUE(tools::saveReplacing(target.c_str(), "new\n"));
    EXPECT_EQ(contentOf(target), "new\n");
    EXPECT_EQ(folder.names(), std::set<std::string>{name});
}

TEST(SafeSaveTest, RefusedTargetsStayAsTheyWere) {
    orvo::test::ScratchDir folder;
    std::filesystem::create_directories(folder.path("dir.mcf"));
    EXPECT_FALSE(tools::saveReplacing(folder.path("dir.mcf").c_str(), "x"));
    EXPECT_TRUE(std::filesystem::is_directory(folder.path("dir.mcf")));
    EXPECT_FALSE(tools::saveReplacing(folder.path("no/such/folder.mcf").c_str(), "x"));
    EXPECT_FALSE(tools::saveReplacing("", "x"));
    EXPECT_FALSE(tools::saveReplacing(nullptr, "x"));
    std::set<std::string> left{"dir.mcf"};
#ifndef _WIN32
    // A FIFO (like a device) is not replaced by a regular file.
    ASSERT_EQ(mkfifo(folder.path("pipe.mcf").c_str(), 0600), 0);
    EXPECT_FALSE(tools::saveReplacing(folder.path("pipe.mcf").c_str(), "x"));
    EXPECT_TRUE(std::filesystem::is_fifo(folder.path("pipe.mcf")));
    left.insert("pipe.mcf");
#endif
    EXPECT_EQ(folder.names(), left);
}

// As this process: a read-only file is saved exactly when a plain write of it gets through (by
// root, and then it keeps its mode) and otherwise refused and left as it was; on Windows the
// read-only attribute refuses every user.
TEST(SafeSaveTest, AReadOnlyFileIsSavedOnlyWhereAPlainWriteWouldBe) {
    orvo::test::ScratchDir folder;
    const std::string target = folder.write("kept.mcf", "old\n");
    const fs::perms readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    fs::permissions(target, readOnly);
#ifdef _WIN32
    // (Wine run by root lets a plain write of such a file through; Windows does not.)
    const bool plainWrite = false;
#else
    // What a plain write does with the file, without writing it.
    std::FILE* stream = std::fopen(target.c_str(), "r+");
    const bool plainWrite = stream != nullptr;
    if (stream != nullptr) std::fclose(stream);
#endif
    EXPECT_EQ(tools::saveReplacing(target.c_str(), "new\n"), plainWrite);
    EXPECT_EQ(contentOf(target), plainWrite ? "new\n" : "old\n");
    EXPECT_EQ(permissionsOf(target), readOnly);
    EXPECT_EQ(folder.names(), std::set<std::string>{"kept.mcf"});
    // Windows removes no read-only file: the folder goes with its files.
    fs::permissions(target, fs::perms::owner_write, fs::perm_options::add);
}

#ifndef _WIN32
// A file its user may not write is refused though the folder would let the new file take its
// place: it stays byte for byte with its mode, also when named through a link, and nothing is left
// beside it. What the user may write is replaced, keeping its mode, and a missing file is made. As
// root the saves run as nobody, in the folder nobody owns.
TEST(SafeSaveTest, AFileItsUserMayNotWriteIsRefused) {
    orvo::test::ScratchDir folder;
    const orvo::test::UserWithoutRights user;
    ASSERT_TRUE(user.give(folder.path("")));
    struct Case {
        const char* name;
        const char* file;  // the file the name reaches ("" when it is the name itself)
        bool usersOwn;     // else root's: only a test running as root can make it
        mode_t mode;       // 0: missing
        bool saved;
    };
    const Case cases[] = {
        {"read-only.mcf", "", true, 0444, false},
        {"through-a-link.mcf", "read-only.mcf", true, 0, false},
        {"writable.lut", "", true, 0640, true},
        {"new.mcf", "", true, 0, true},
        {"roots.mcf", "", false, 0644, false},
        {"roots-for-everyone.lut", "", false, 0666, true},
    };
    // A line end of either system and a byte no text has: the file is compared whole.
    const auto old = [](const std::string& name) { return std::string("old\r\n\0\xff ", 8) + name; };
    std::set<std::string> names;
    std::vector<const Case*> run;
    std::string expected;
    for (const Case& c : cases) {
        if (!c.usersOwn && !user.isOtherProcess()) continue;
        if (*c.file != '\0') {
            fs::create_symlink(c.file, folder.path(c.name));
        } else if (c.mode != 0) {
            const std::string path = folder.write(c.name, old(c.name));
            if (c.usersOwn) {
                ASSERT_TRUE(user.give(path)) << c.name;
            }
            ASSERT_EQ(chmod(path.c_str(), c.mode), 0) << c.name;
        }
        if (c.mode != 0 || *c.file != '\0') names.insert(c.name);
        run.push_back(&c);
        expected += std::string(c.name) + (c.saved ? " saved\n" : " refused\n");
    }
    const std::string answers = user.run([&] {
        std::string text;
        for (const Case* c : run) {
            const bool saved = tools::saveReplacing(folder.path(c->name).c_str(), std::string("new ") + c->name);
            text += std::string(c->name) + (saved ? " saved\n" : " refused\n");
        }
        return text;
    });
    EXPECT_EQ(answers, expected);

    for (const Case* c : run) {
        SCOPED_TRACE(c->name);
        const std::string fileName = *c->file != '\0' ? c->file : c->name;
        const std::string file = folder.path(fileName);
        if (*c->file != '\0') {
            EXPECT_TRUE(fs::is_symlink(folder.path(c->name)));
        }
        if (c->saved) {
            EXPECT_EQ(contentOf(file), std::string("new ") + c->name);
            names.insert(c->name);
        } else {
            EXPECT_EQ(contentOf(file), old(fileName));
        }
        if (c->mode != 0) {
            EXPECT_EQ(permissionsOf(file), static_cast<fs::perms>(c->mode));
        }
    }
    EXPECT_EQ(folder.names(), names) << "a file was left beside the targets";
}

// A disk that fills up part-way: the old file stays whole and the part written is removed.
TEST(SafeSaveTest, ASaveCutShortKeepsTheOldFile) {
    orvo::test::ScratchDir folder;
    const std::string target = folder.path("table.lut");
    ASSERT_TRUE(tools::saveReplacing(target.c_str(), "old content\n"));
    const std::string big(64 * 1024, 'x');
    {
        orvo::test::FileSizeLimit limit(4096);
        if (!limit.active()) GTEST_SKIP() << "the file size limit cannot be set here";
        EXPECT_FALSE(tools::saveReplacing(target.c_str(), big));
    }
    EXPECT_EQ(contentOf(target), "old content\n");
    EXPECT_EQ(folder.names(), std::set<std::string>{"table.lut"});
}

// A link stays a link: the file at the end of its chain is replaced, written in that file's
// folder, and nothing else is left anywhere; relative links count from their own folder.
TEST(SafeSaveTest, ALinkStaysALinkToTheFileItNames) {
    orvo::test::ScratchDir folder;
    fs::create_directories(folder.path("sub"));
    const std::string real = folder.path("sub/real.mcf");
    ASSERT_TRUE(tools::saveReplacing(real.c_str(), "old\n"));
    fs::create_symlink("real.mcf", folder.path("sub/near.mcf"));   // relative, in the target's folder
    fs::create_symlink("sub/near.mcf", folder.path("far.mcf"));    // relative, a chain of two
    fs::create_symlink(real, folder.path("absolute.mcf"));

    for (const char* link : {"far.mcf", "absolute.mcf", "sub/near.mcf"}) {
        SCOPED_TRACE(link);
        const std::string text = std::string("saved through ") + link + "\n";
        ASSERT_TRUE(tools::saveReplacing(folder.path(link).c_str(), text));
        EXPECT_EQ(contentOf(real), text);
        EXPECT_TRUE(fs::is_symlink(folder.path(link)));
    }
    EXPECT_EQ(fs::read_symlink(folder.path("far.mcf")), "sub/near.mcf");
    EXPECT_EQ(fs::read_symlink(folder.path("sub/near.mcf")), "real.mcf");
    EXPECT_EQ(folder.names(), (std::set<std::string>{"sub", "far.mcf", "absolute.mcf"}));
    std::set<std::string> inSub;
    for (const auto& entry : fs::directory_iterator(folder.path("sub"))) inSub.insert(entry.path().filename());
    EXPECT_EQ(inSub, (std::set<std::string>{"real.mcf", "near.mcf"}));
}

// A dangling link gets the file it names; one whose file cannot be made (its folder is missing),
// a loop of links and a link to something that is no regular file are refused and stay as they
// were.
TEST(SafeSaveTest, DanglingLinksLoopsAndLinksToOtherThings) {
    orvo::test::ScratchDir folder;
    fs::create_symlink("made.lut", folder.path("dangling.lut"));
    ASSERT_TRUE(tools::saveReplacing(folder.path("dangling.lut").c_str(), "table\n"));
    EXPECT_TRUE(fs::is_symlink(folder.path("dangling.lut")));
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder.path("made.lut"))));
    EXPECT_EQ(contentOf(folder.path("made.lut")), "table\n");

    fs::create_symlink("no/such/folder.lut", folder.path("nowhere.lut"));
    fs::create_symlink("loop-b.mcf", folder.path("loop-a.mcf"));
    fs::create_symlink("loop-a.mcf", folder.path("loop-b.mcf"));
    fs::create_directories(folder.path("dir"));
    fs::create_symlink("dir", folder.path("to-dir.mcf"));
    ASSERT_EQ(mkfifo(folder.path("pipe").c_str(), 0600), 0);
    fs::create_symlink("pipe", folder.path("to-pipe.mcf"));
    for (const char* link : {"nowhere.lut", "loop-a.mcf", "to-dir.mcf", "to-pipe.mcf"}) {
        SCOPED_TRACE(link);
        EXPECT_FALSE(tools::saveReplacing(folder.path(link).c_str(), "x"));
        EXPECT_TRUE(fs::is_symlink(folder.path(link)));
    }
    EXPECT_TRUE(fs::is_directory(folder.path("dir")));
    EXPECT_TRUE(fs::is_fifo(folder.path("pipe")));
    EXPECT_EQ(folder.names(), (std::set<std::string>{"dangling.lut", "made.lut", "nowhere.lut", "loop-a.mcf",
                                                     "loop-b.mcf", "dir", "to-dir.mcf", "pipe", "to-pipe.mcf"}));
}

// The replaced file keeps its permission bits, also when it is reached through a link (the link's
// own bits are not the file's); a new file gets the mode files are created with.
TEST(SafeSaveTest, TheTargetsPermissionsAreKept) {
    orvo::test::ScratchDir folder;
    const mode_t mask = umask(0);
    umask(mask);
    const std::string fresh = folder.path("fresh.mcf");
    ASSERT_TRUE(tools::saveReplacing(fresh.c_str(), "new\n"));
    EXPECT_EQ(permissionsOf(fresh), static_cast<fs::perms>(0666 & ~mask));

    // (A read-only file is saved only where a plain write of it would be: see the tests above.)
    for (const fs::perms mode : {fs::perms(0600), fs::perms(0640), fs::perms(0755)}) {
        SCOPED_TRACE(static_cast<int>(mode));
        const std::string target = folder.path("kept.lut");
        ASSERT_TRUE(tools::saveReplacing(target.c_str(), "old\n"));
        fs::permissions(target, mode);
        ASSERT_TRUE(tools::saveReplacing(target.c_str(), "new\n"));
        EXPECT_EQ(contentOf(target), "new\n");
        EXPECT_EQ(permissionsOf(target), mode);
    }
    fs::permissions(folder.path("kept.lut"), fs::perms(0600));
    fs::create_symlink("kept.lut", folder.path("link.lut"));
    ASSERT_TRUE(tools::saveReplacing(folder.path("link.lut").c_str(), "through the link\n"));
    EXPECT_EQ(permissionsOf(folder.path("kept.lut")), fs::perms(0600));
    EXPECT_EQ(contentOf(folder.path("kept.lut")), "through the link\n");
}

// A save through a link that the disk cuts short keeps the file, its mode and the link.
TEST(SafeSaveTest, ASaveCutShortThroughALinkKeepsAll) {
    orvo::test::ScratchDir folder;
    const std::string target = folder.path("table.lut");
    ASSERT_TRUE(tools::saveReplacing(target.c_str(), "old content\n"));
    fs::permissions(target, fs::perms(0600));
    fs::create_symlink("table.lut", folder.path("link.lut"));
    {
        orvo::test::FileSizeLimit limit(4096);
        if (!limit.active()) GTEST_SKIP() << "the file size limit cannot be set here";
        EXPECT_FALSE(tools::saveReplacing(folder.path("link.lut").c_str(), std::string(64 * 1024, 'x')));
    }
    EXPECT_EQ(contentOf(target), "old content\n");
    EXPECT_EQ(permissionsOf(target), fs::perms(0600));
    EXPECT_TRUE(fs::is_symlink(folder.path("link.lut")));
    EXPECT_EQ(folder.names(), (std::set<std::string>{"table.lut", "link.lut"}));
}
#endif

}  // namespace
