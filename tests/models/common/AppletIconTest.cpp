// The drawn applet icon as a PNG reader sees it: signature, chunk lengths and CRCs, the 32 x 32
// RGBA header, a zlib stream whose stored block holds the scan lines of the pattern, and an exact
// size when padded. Checked against known CRC and Adler values, not against the writer's own
// helpers alone.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "models/common/AppletIcon.h"

namespace orvo::models {
namespace {

std::uint32_t bigEndian(const std::vector<unsigned char>& b, std::size_t at) {
    return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) | (std::uint32_t{b[at + 2]} << 8) | b[at + 3];
}

struct Chunk {
    std::string type;
    std::vector<unsigned char> data;
};

// Splits the file into its chunks, failing the test on a wrong signature, length or CRC.
std::vector<Chunk> chunksOf(const std::vector<unsigned char>& png) {
    std::vector<Chunk> chunks;
    const unsigned char signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    EXPECT_EQ(std::memcmp(png.data(), signature, 8), 0);
    std::size_t at = 8;
    while (at + 12 <= png.size()) {
        const std::uint32_t length = bigEndian(png, at);
        EXPECT_LE(at + 12 + length, png.size());
        if (at + 12 + length > png.size()) break;
        Chunk c{std::string(png.begin() + static_cast<std::ptrdiff_t>(at + 4), png.begin() + static_cast<std::ptrdiff_t>(at + 8)),
                std::vector<unsigned char>(png.begin() + static_cast<std::ptrdiff_t>(at + 8),
                                           png.begin() + static_cast<std::ptrdiff_t>(at + 8 + length))};
        const std::uint32_t crc = bigEndian(png, at + 8 + length);
        EXPECT_EQ(crc32Of(std::span<const unsigned char>(png.data() + at + 4, 4 + length)), crc) << c.type;
        chunks.push_back(std::move(c));
        at += 12 + length;
    }
    EXPECT_EQ(at, png.size());
    return chunks;
}

TEST(AppletIcon, ChecksumsOfKnownTexts) {
    const std::string text = "123456789";
    const std::span<const unsigned char> bytes(reinterpret_cast<const unsigned char*>(text.data()), text.size());
    EXPECT_EQ(crc32Of(bytes), 0xCBF43926u);
    EXPECT_EQ(adler32Of(bytes), 0x091E01DEu);
    EXPECT_EQ(crc32Of({}), 0u);
    EXPECT_EQ(adler32Of({}), 1u);
}

TEST(AppletIcon, APngOfThePatternsPixels) {
    constexpr Rgba kFrame{10, 20, 30};
    constexpr Rgba kTile[] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {9, 9, 9}};
    const IconPattern pattern{kFrame, 2, kTile, 2, 3};
    const std::vector<unsigned char> png = drawAppletIcon(pattern);
    EXPECT_EQ(png.size(), kAppletIconNaturalSize);
    const std::vector<Chunk> chunks = chunksOf(png);
    ASSERT_EQ(chunks.size(), 3u);
    EXPECT_EQ(chunks[0].type, "IHDR");
    EXPECT_EQ(chunks[1].type, "IDAT");
    EXPECT_EQ(chunks[2].type, "IEND");
    EXPECT_EQ(chunks[0].data, (std::vector<unsigned char>{0, 0, 0, 32, 0, 0, 0, 32, 8, 6, 0, 0, 0}));

    // zlib header, one final stored block of the scan lines, Adler-32 of them.
    const std::vector<unsigned char>& z = chunks[1].data;
    ASSERT_GE(z.size(), 11u);
    EXPECT_EQ((z[0] * 256u + z[1]) % 31u, 0u) << "zlib header check";
    EXPECT_EQ(z[2], 0x01);
    const std::uint32_t length = z[3] | (z[4] << 8);
    EXPECT_EQ(length ^ (z[5] | (z[6] << 8)), 0xFFFFu);
    ASSERT_EQ(length, 32u * (1 + 4 * 32));
    ASSERT_EQ(z.size(), 7 + length + 4);
    const std::vector<unsigned char> raw(z.begin() + 7, z.begin() + 7 + length);
    EXPECT_EQ(bigEndian(z, 7 + length), adler32Of(raw));

    const auto pixel = [&](std::uint32_t x, std::uint32_t y) {
        const std::size_t at = y * (1 + 4 * 32) + 1 + 4 * x;
        return std::vector<unsigned>{raw[at], raw[at + 1], raw[at + 2], raw[at + 3]};
    };
    for (std::uint32_t y = 0; y < 32; ++y) EXPECT_EQ(raw[y * (1 + 4 * 32)], 0u) << "filter of row " << y;
    EXPECT_EQ(pixel(0, 0), (std::vector<unsigned>{10, 20, 30, 255}));
    EXPECT_EQ(pixel(31, 5), (std::vector<unsigned>{10, 20, 30, 255}));
    EXPECT_EQ(pixel(2, 2), (std::vector<unsigned>{255, 0, 0, 255}));     // first cell of the tile
    EXPECT_EQ(pixel(5, 2), (std::vector<unsigned>{0, 255, 0, 255}));     // next cell across
    EXPECT_EQ(pixel(2, 5), (std::vector<unsigned>{0, 0, 255, 255}));     // next cell down
    EXPECT_EQ(pixel(5, 5), (std::vector<unsigned>{9, 9, 9, 255}));
    EXPECT_EQ(pixel(8, 8), (std::vector<unsigned>{255, 0, 0, 255}));     // the tile again
}

TEST(AppletIcon, PaddedToAnExactSizeOrRefused) {
    constexpr Rgba kTile[] = {{1, 2, 3}};
    const IconPattern pattern{{}, 1, kTile, 1, 1};
    for (const std::size_t size : {kAppletIconNaturalSize + kAppletIconSmallestPadding, std::size_t{4300}, std::size_t{6000}}) {
        const std::vector<unsigned char> png = drawAppletIcon(pattern, size);
        EXPECT_EQ(png.size(), size);
        const std::vector<Chunk> chunks = chunksOf(png);
        ASSERT_EQ(chunks.size(), 4u);
        EXPECT_EQ(chunks[1].type, "tEXt");
        EXPECT_EQ(chunks[2].type, "IDAT");
    }
    EXPECT_EQ(drawAppletIcon(pattern, kAppletIconNaturalSize), drawAppletIcon(pattern));
    EXPECT_THROW(drawAppletIcon(pattern, kAppletIconNaturalSize + 1), std::invalid_argument);
    EXPECT_THROW(drawAppletIcon(pattern, 100), std::invalid_argument);
}

}  // namespace
}  // namespace orvo::models
