// The icon generator: a valid PNG file image (checked with an independent inflater and CRC),
// the pixels the pattern describes, and exact padding.

#include "models/common/engine/AppletIcon.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace orvo::models {
namespace applet_icon_test {

// Reads four bytes as one big-endian 32-bit value, the byte order PNG uses for chunk lengths and
// CRCs; for example, bytes 0, 0, 1, 2 give 258.
std::uint32_t bigEndian(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// One chunk as read back: its four-letter type and its data bytes, without the length and CRC
// fields around them.
struct Chunk {
    std::string type;
    std::vector<unsigned char> data;
};

// Splits the file image into its chunks, checking each CRC with zlib's own.
std::vector<Chunk> chunksOf(const std::vector<unsigned char>& png) {
    std::vector<Chunk> chunks;
    // The image must open with the 8-byte PNG signature, so the chunks are walked from offset 8.
    EXPECT_EQ(std::memcmp(png.data(), "\x89PNG\r\n\x1a\n", 8), 0);
    std::size_t at = 8;
    // Each chunk carries 12 bytes besides its data (length, type and CRC, four bytes each), so
    // fewer than 12 remaining bytes cannot hold another chunk.
    while (at + 12 <= png.size()) {
        const std::uint32_t length = bigEndian(&png[at]);
        // A length that runs past the end stops the walk; the check after the loop then fails,
        // because `at` falls short of the size.
        if (at + 12 + length > png.size()) break;
        Chunk c{std::string(reinterpret_cast<const char*>(&png[at + 4]), 4),
                std::vector<unsigned char>(png.begin() + static_cast<std::ptrdiff_t>(at + 8),
                                           png.begin() + static_cast<std::ptrdiff_t>(at + 8 + length))};
        // The CRC covers the type and the data but not the length, which is 4 + length bytes from
        // the type on; the seed is zlib's own start value.
        const uLong crc = crc32(crc32(0L, Z_NULL, 0), &png[at + 4], static_cast<uInt>(4 + length));
        EXPECT_EQ(bigEndian(&png[at + 8 + length]), crc) << c.type;
        chunks.push_back(std::move(c));
        at += 12 + length;
    }
    // The chunks must fill the image exactly, with no bytes left over after the last one.
    EXPECT_EQ(at, png.size());
    return chunks;
}

// The RGBA pixels, inflated by zlib and unfiltered (the generator uses filter type 0 only).
std::vector<unsigned char> pixelsOf(const std::vector<unsigned char>& png) {
    // The pixel data may be spread over several IDAT chunks, so their data is joined into one zlib
    // stream before inflating.
    std::vector<unsigned char> stream;
    for (const Chunk& c : chunksOf(png)) {
        if (c.type == "IDAT") stream.insert(stream.end(), c.data.begin(), c.data.end());
    }
    // Each row is one filter byte plus 4 bytes per pixel; the 16 spare bytes let a slightly longer
    // stream inflate, so that the size check below reports it.
    std::vector<unsigned char> raw(kAppletIconSide * (1 + 4 * kAppletIconSide) + 16);
    uLongf size = static_cast<uLongf>(raw.size());
    EXPECT_EQ(uncompress(raw.data(), &size, stream.data(), static_cast<uLong>(stream.size())), Z_OK);
    EXPECT_EQ(size, kAppletIconSide * (1 + 4 * kAppletIconSide));
    std::vector<unsigned char> pixels;
    for (std::uint32_t y = 0; y < kAppletIconSide; ++y) {
        const unsigned char* row = &raw[y * (1 + 4 * kAppletIconSide)];
        // Filter type 0 leaves the row's bytes unchanged, so the bytes after it are the pixels as
        // they are.
        EXPECT_EQ(row[0], 0);
        pixels.insert(pixels.end(), row + 1, row + 1 + 4 * kAppletIconSide);
    }
    return pixels;
}

constexpr Rgba kFrame{10, 20, 30};
constexpr Rgba kTile[] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255, 128}, {9, 9, 9}};
// As the expectations below show, this pattern has a 2-pixel frame and a tile two entries wide,
// each entry covering 3 x 3 pixels.
const IconPattern kPattern{kFrame, 2, kTile, 2, 3};

TEST(AppletIcon, IsAPngOfThePatternsPixels) {
    const std::vector<unsigned char> png = drawAppletIcon(kPattern);
    EXPECT_EQ(png.size(), kAppletIconNaturalSize);
    const std::vector<Chunk> chunks = chunksOf(png);
    // Without padding there are exactly three chunks: a header, one data chunk and an end chunk.
    ASSERT_EQ(chunks.size(), 3u);
    EXPECT_EQ(chunks[0].type, "IHDR");
    EXPECT_EQ(chunks[0].data, (std::vector<unsigned char>{0, 0, 0, 32, 0, 0, 0, 32, 8, 6, 0, 0, 0}));
    EXPECT_EQ(chunks[1].type, "IDAT");
    EXPECT_EQ(chunks[2].type, "IEND");
    const std::vector<unsigned char> pixels = pixelsOf(png);
    const auto pixel = [&](std::uint32_t x, std::uint32_t y) {
        const unsigned char* p = &pixels[(y * kAppletIconSide + x) * 4];
        return std::vector<int>{p[0], p[1], p[2], p[3]};
    };
    EXPECT_EQ(pixel(0, 0), (std::vector<int>{10, 20, 30, 255}));
    EXPECT_EQ(pixel(31, 17), (std::vector<int>{10, 20, 30, 255}));
    EXPECT_EQ(pixel(2, 2), (std::vector<int>{255, 0, 0, 255}));    // the tile's first entry, 3 x 3 pixels
    EXPECT_EQ(pixel(4, 4), (std::vector<int>{255, 0, 0, 255}));
    EXPECT_EQ(pixel(5, 2), (std::vector<int>{0, 255, 0, 255}));
    EXPECT_EQ(pixel(2, 5), (std::vector<int>{0, 0, 255, 128}));
    // Traced: x = 8 gives (8 - 2) / 3 = 2, and 2 mod 2 = 0; y gives the same, so this is entry 0
    // again.
    EXPECT_EQ(pixel(8, 8), (std::vector<int>{255, 0, 0, 255}));    // the tile repeats
    // Every pixel is compared with iconPixel, so the encoded image and the pattern function agree
    // everywhere, not only at the points sampled above.
    for (std::uint32_t y = 0; y < kAppletIconSide; ++y) {
        for (std::uint32_t x = 0; x < kAppletIconSide; ++x) {
            const Rgba c = iconPixel(kPattern, x, y);
            EXPECT_EQ(pixel(x, y), (std::vector<int>{c.r, c.g, c.b, c.a})) << x << "," << y;
        }
    }
}

TEST(AppletIcon, PaddingReachesTheExactSizeAndKeepsThePixels) {
    const std::vector<unsigned char> plain = drawAppletIcon(kPattern);
    // The smallest reachable padded size and two larger ones; padding adds a tEXt chunk in second
    // place, keyed "Comment" and its null separator.
    for (std::size_t size : {kAppletIconNaturalSize + kAppletIconSmallestPadding, std::size_t{5000}, std::size_t{70000}}) {
        const std::vector<unsigned char> padded = drawAppletIcon(kPattern, size);
        EXPECT_EQ(padded.size(), size);
        const std::vector<Chunk> chunks = chunksOf(padded);
        ASSERT_EQ(chunks.size(), 4u);
        EXPECT_EQ(chunks[1].type, "tEXt");
        EXPECT_EQ(std::string(chunks[1].data.begin(), chunks[1].data.begin() + 8), std::string("Comment\0", 8));
        EXPECT_EQ(pixelsOf(padded), pixelsOf(plain));
    }
    // Asking for the natural size gives the unpadded image, byte for byte.
    EXPECT_EQ(drawAppletIcon(kPattern, kAppletIconNaturalSize), plain);
    // A size between natural and natural plus the smallest padding cannot be reached, and a size
    // below natural is refused as well.
    EXPECT_THROW(drawAppletIcon(kPattern, kAppletIconNaturalSize + 1), std::invalid_argument);
    EXPECT_THROW(drawAppletIcon(kPattern, kAppletIconNaturalSize + kAppletIconSmallestPadding - 1), std::invalid_argument);
    EXPECT_THROW(drawAppletIcon(kPattern, 100), std::invalid_argument);
}

// Marks light the frame's bottom edge, one bit per column, over the whole frame width and the
// frame's rows only; without marks the icon is the plain picture, byte for byte.
TEST(AppletIcon, BottomMarksLightTheirColumnsOfTheFramesBottomEdge) {
    IconPattern marked = kPattern;
    marked.bottomMarks = 0x80000005u;   // columns 0, 2 and 31
    marked.markColour = {250, 240, 230};
    const std::vector<unsigned char> pixels = pixelsOf(drawAppletIcon(marked));
    const auto pixel = [&](std::uint32_t x, std::uint32_t y) {
        const unsigned char* p = &pixels[(y * kAppletIconSide + x) * 4];
        return std::vector<int>{p[0], p[1], p[2], p[3]};
    };
    const std::vector<int> mark{250, 240, 230, 255}, frame{10, 20, 30, 255};
    // Rows 30 and 31 are the frame's two bottom rows.
    for (std::uint32_t y : {30u, 31u}) {
        EXPECT_EQ(pixel(0, y), mark);
        EXPECT_EQ(pixel(1, y), frame);
        EXPECT_EQ(pixel(2, y), mark);
        EXPECT_EQ(pixel(3, y), frame);
        EXPECT_EQ(pixel(31, y), mark);
    }
    EXPECT_EQ(pixel(0, 0), frame);    // the top edge keeps its frame
    EXPECT_EQ(pixel(0, 29), frame);   // above the bottom edge: the side of the frame
    // In (2, 29), row (29 - 2) / 3 = 9 is odd, so the pixel takes the tile's second row, entry 2.
    EXPECT_EQ(pixel(2, 29), (std::vector<int>{0, 0, 255, 128}));   // the tile, as without marks

    // Without marks, the mark colour has no effect on the image.
    IconPattern unmarked = kPattern;
    unmarked.markColour = {1, 2, 3};
    EXPECT_EQ(drawAppletIcon(unmarked), drawAppletIcon(kPattern));
}

// The fingerprint follows every fact it is given, in order, and a value list by its entries
// (where it stands in memory does not count).
TEST(AppletIcon, FingerprintFollowsEveryFactInOrder) {
    static constexpr calc::EnumRow kRows[] = {{"One", 1, "FG_ONE"}, {"Two", 2, "FG_TWO"}};
    static constexpr calc::EnumRow kSameRows[] = {{"One", 1, "FG_ONE"}, {"Two", 2, "FG_TWO"}};
    static constexpr calc::EnumRow kOtherName[] = {{"One", 1, "FG_ONE"}, {"Two", 2, "FG_2"}};
    static constexpr calc::EnumRow kOtherValue[] = {{"One", 1, "FG_ONE"}, {"Two", 3, "FG_TWO"}};
    const auto of = [](std::int64_t a, std::int64_t b, std::span<const calc::EnumRow> rows) {
        return IconFingerprint().add(a).add(b).add(rows).value();
    };
    const std::uint32_t base = of(8, 12, kRows);
    // Equal rows at another address give the same value, so the rows are hashed by content.
    EXPECT_EQ(of(8, 12, kSameRows), base);
    EXPECT_NE(of(8, 10, kRows), base);
    // The same two numbers in the other order must change the value.
    EXPECT_NE(of(12, 8, kRows), base);
    EXPECT_NE(of(8, 12, kOtherName), base);
    EXPECT_NE(of(8, 12, kOtherValue), base);
    // Dropping the second row, or passing no rows at all, changes the value.
    EXPECT_NE(of(8, 12, std::span(kRows).first(1)), base);
    EXPECT_NE(of(8, 12, {}), base);
    EXPECT_NE(IconFingerprint().add(true).value(), IconFingerprint().add(false).value());
}

TEST(AppletIcon, ChecksumsMatchTheirDefinitions) {
    const unsigned char text[] = "123456789";
    // The nine ASCII digits, without their terminating null, are the usual check input for both
    // checksums.
    EXPECT_EQ(crc32Of({text, 9}), 0xCBF43926u);
    EXPECT_EQ(adler32Of({text, 9}), 0x091E01DEu);
    // Adler-32 of empty input is its start value, 1.
    EXPECT_EQ(adler32Of({}), 1u);
}

}  // namespace applet_icon_test
}  // namespace orvo::models
