// The build turns a description into an image and embeds it; the tool refuses bad descriptions.
#include "embedded_design.h"
#include "sim/design/DesignImage.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace orvo::sim {
namespace {

TEST(DesignEmbedding, TheEmbeddedImageIsTheWholeImage) {
    // The size is asserted first so that the last-byte index below stays inside the embedded
    // array.
    ASSERT_EQ(generated::embeddedImageSize, 7075123u);
    EXPECT_EQ(std::memcmp(generated::embeddedImageData, "MORV", 4), 0);
    // The embedded array is the whole padded image, not just the encoded chain, so its final byte
    // lies in the padding.
    EXPECT_EQ(generated::embeddedImageData[generated::embeddedImageSize - 1], 0) << "padding is zeros";
    std::string error;
    // The embedded bytes must load through the same loader as any other image.
    auto d = loadDesignImage(generated::embeddedImageData, generated::embeddedImageSize, &error);
    ASSERT_TRUE(d) << error;
    EXPECT_EQ(d->appletName(), "Cap_Embedded");
    EXPECT_EQ(d->identifier("__GDX_ID__"), "00000000-1111-2222-3333-444444444444");
    ParameterSpec lut;
    ASSERT_TRUE(d->parameter("Device1_Process0_LookupTable_LUTcontent", &lut));
    EXPECT_EQ(lut.elements.size(), 4096u);
    EXPECT_EQ(lut.elements[3], 3u);
}

TEST(DesignEmbedding, TheGdxCopyHoldsTheSameBytes) {
    // ORVO_BUILD_DIR comes from the build, and the .gdx file written there must match the embedded
    // copy byte for byte.
    std::ifstream in(std::string(ORVO_BUILD_DIR) + "/lib/Cap_Embedded.gdx", std::ios::binary);
    ASSERT_TRUE(in);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Sizes are compared before memcmp, so the comparison never reads past either buffer.
    ASSERT_EQ(bytes.size(), generated::embeddedImageSize);
    EXPECT_EQ(std::memcmp(bytes.data(), generated::embeddedImageData, bytes.size()), 0);
}

TEST(DesignEmbedding, TheToolNamesTheFaultyLine) {
    const std::string dir = std::string(ORVO_BUILD_DIR) + "/tests-sim-design";
    std::filesystem::create_directories(dir);
    const std::string description = dir + "/bad.txt";
    std::ofstream(description) << "applet X\nparam Y uint32 nope\n";
    const std::string log = dir + "/bad.log";
#if defined(_WIN32)
    // cmd.exe runs the line there: it quotes with '"', and drops the first and the last quote of
    // a line that starts with one, hence the outer pair.
    const std::string command = "\"\"" + std::string(ORVO_BUILD_DIR) + "\\bin\\simimage.exe\" \"" + description +
                                "\" \"" + dir + "/bad.bin\" 2>\"" + log + "\"\"";
#else
    // Each path is single-quoted for the POSIX shell, and the tool's stderr goes into the log file
    // read back below.
    const std::string command = "'" + std::string(ORVO_BUILD_DIR) + "/bin/simimage' '" + description + "' '" + dir +
                                "/bad.bin' 2>'" + log + "'";
#endif
    const int status = std::system(command.c_str());
    // Only a nonzero status is required, because the exact value system() returns differs between
    // platforms.
    EXPECT_NE(status, 0);
    std::ifstream in(log);
    std::string message((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The message must carry the file name and the line number in the form name:line:.
    EXPECT_NE(message.find("bad.txt:2:"), std::string::npos) << message;
}

}  // namespace
}  // namespace orvo::sim
