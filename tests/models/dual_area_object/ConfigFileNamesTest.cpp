// The files a host names to the configuration operations: a name as long as a folder entry may
// be is saved like any other, and a file far larger than any configuration is not taken in.
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "framework/files/Fg_ConfigFileParser.h"
#include "tests/models/dual_area_object/ObjectFixture.h"
#include "tests/support/ScratchDir.h"

namespace {

using object_test::Board;
using object_test::ObjectFixture;

class ConfigFileNamesTest : public ObjectFixture {
protected:
    void SetUp() override {
        ObjectFixture::SetUp();
        ASSERT_NE(board_.open(1), nullptr);
    }
    std::string path(const std::string& name) const { return folder_.path(name); }
    std::set<std::string> names() const { return folder_.names(); }
    static std::string firstLine(const std::string& file) {
        std::ifstream in(file);
        std::string line;
        std::getline(in, line);
        return line;
    }

    Board board_;
    orvo::test::ScratchDir folder_;
};

// The file written on the way has a short name of its own, so the longest names save too, a new
// file as well as one that replaces an earlier save, and nothing else is left in the folder.
TEST_F(ConfigFileNamesTest, NamesUpTo255CharactersAreSaved) {
    for (std::size_t length : {242u, 243u, 250u, 255u}) {
        SCOPED_TRACE(length);
        const std::string name = std::string(length - 4, 'c') + ".mcf";
        const std::string file = path(name);
#ifdef _WIN32
        if (file.size() >= 260) GTEST_SKIP() << "the whole path would pass the system's path limit here";
#endif
        EXPECT_EQ(Fg_saveConfig(board_.record, file.c_str()), 0);
        EXPECT_EQ(Fg_saveConfig(board_.record, file.c_str()), 0);
        EXPECT_EQ(firstLine(file), "[Kamerasektion]");
        EXPECT_EQ(names(), std::set<std::string>{name});
        std::filesystem::remove(file);
    }
}

TEST_F(ConfigFileNamesTest, WhatCannotBeAConfigurationIsRefused) {
    const std::string big = path("big.mcf");
    {
        std::ofstream out(big, std::ios::binary);
        out << "[Kamerasektion]\n" << std::string(orvo::files::Fg_ConfigFileParser::kMaxFileSize, '\n');
    }
    EXPECT_EQ(Fg_loadConfig(board_.record, big.c_str()), -5000);
    // A folder is neither read nor replaced.
    std::filesystem::create_directories(path("folder.mcf"));
    EXPECT_EQ(Fg_loadConfig(board_.record, path("folder.mcf").c_str()), -2076);
    EXPECT_EQ(Fg_saveConfig(board_.record, path("folder.mcf").c_str()), -5001);
    EXPECT_TRUE(std::filesystem::is_directory(path("folder.mcf")));
    EXPECT_EQ(names(), (std::set<std::string>{"big.mcf", "folder.mcf"}));
}

}  // namespace
