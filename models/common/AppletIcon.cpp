/*
 * Builds a PNG of a square kAppletIconSide-pixel RGBA icon from an IconPattern, with no external
 * image or compression library. iconPixel colours each pixel, scanLines lays the rows out
 * unfiltered, storedZlib wraps them in an uncompressed zlib stream, and putChunk frames each chunk
 * with its length and a crc32Of checksum. drawAppletIcon writes the chunks in PNG order (IHDR, an
 * optional tEXt, IDAT, IEND); the tEXt chunk only pads the file to a size the caller asks for.
 */
#include "models/common/AppletIcon.h"

#include <array>
#include <stdexcept>
#include <string_view>

namespace orvo::models {
namespace {

// Reflected CRC-32 table for polynomial 0xEDB88320, the checksum PNG chunks use, built at compile
// time.
constexpr std::array<std::uint32_t, 256> kCrcTable = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = (c & 1u) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}();

void putBigEndian(std::vector<unsigned char>& out, std::uint32_t v) {
    out.push_back(static_cast<unsigned char>(v >> 24));
    out.push_back(static_cast<unsigned char>(v >> 16));
    out.push_back(static_cast<unsigned char>(v >> 8));
    out.push_back(static_cast<unsigned char>(v));
}

// Length, type, data and the CRC over type and data.
void putChunk(std::vector<unsigned char>& out, std::string_view type, std::span<const unsigned char> data) {
    putBigEndian(out, static_cast<std::uint32_t>(data.size()));
    // Remember where the type starts, because the CRC covers type and data but not the length
    // field in front of them.
    const std::size_t typeAt = out.size();
    for (char c : type) out.push_back(static_cast<unsigned char>(c));
    for (unsigned char b : data) out.push_back(b);
    putBigEndian(out, crc32Of(std::span<const unsigned char>(out.data() + typeAt, out.size() - typeAt)));
}

// The filtered scan lines: each row a filter byte (0, none) and its RGBA pixels.
std::vector<unsigned char> scanLines(const IconPattern& pattern) {
    std::vector<unsigned char> raw;
    // Each row takes one filter byte plus four bytes per pixel.
    raw.reserve(kAppletIconSide * (1 + 4 * kAppletIconSide));
    for (std::uint32_t y = 0; y < kAppletIconSide; ++y) {
        raw.push_back(0);
        for (std::uint32_t x = 0; x < kAppletIconSide; ++x) {
            const Rgba p = iconPixel(pattern, x, y);
            raw.push_back(p.r);
            raw.push_back(p.g);
            raw.push_back(p.b);
            raw.push_back(p.a);
        }
    }
    return raw;
}

// A zlib stream of one final stored block (the scan lines fit the 65535 bytes of one block).
std::vector<unsigned char> storedZlib(const std::vector<unsigned char>& raw) {
    // LEN and NLEN are stored little-endian, and NLEN is the one's complement of LEN, as a stored
    // deflate block needs.
    const auto length = static_cast<std::uint16_t>(raw.size());
    const auto inverse = static_cast<std::uint16_t>(~length);
    const unsigned char head[] = {
        0x78, 0x01,   // deflate with a 32K window, no dictionary
        0x01,         // the final block, stored
        static_cast<unsigned char>(length), static_cast<unsigned char>(length >> 8),
        static_cast<unsigned char>(inverse), static_cast<unsigned char>(inverse >> 8)};
    std::vector<unsigned char> z;
    z.reserve(sizeof head + raw.size() + 4);
    for (unsigned char b : head) z.push_back(b);
    for (unsigned char b : raw) z.push_back(b);
    // The zlib trailer is the Adler-32 of the uncompressed bytes, written big-endian.
    putBigEndian(z, adler32Of(raw));
    return z;
}

}  // namespace

std::uint32_t crc32Of(std::span<const unsigned char> bytes, std::uint32_t crc) {
    // Inverting before and after lets a caller chain calls: passing crc32Of(A) as crc for B gives
    // the CRC of A followed by B.
    std::uint32_t c = crc ^ 0xFFFFFFFFu;
    for (unsigned char b : bytes) c = kCrcTable[(c ^ b) & 0xFFu] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

std::uint32_t adler32Of(std::span<const unsigned char> bytes) {
    constexpr std::uint32_t kModulus = 65521;
    std::uint32_t a = 1, b = 0;
    for (unsigned char byte : bytes) {
        a = (a + byte) % kModulus;
        b = (b + a) % kModulus;
    }
    return (b << 16) | a;
}

Rgba iconPixel(const IconPattern& pattern, std::uint32_t x, std::uint32_t y) {
    const std::uint32_t border = pattern.borderWidth;
    // Pixels within borderWidth of any edge, and every pixel when the tile is empty, take the
    // border colour.
    if (x < border || y < border || x >= kAppletIconSide - border || y >= kAppletIconSide - border ||
        pattern.tile.empty()) {
        return pattern.border;
    }
    const std::uint32_t cell = pattern.cell > 0 ? pattern.cell : 1;
    const std::uint32_t width = pattern.tileWidth > 0 ? pattern.tileWidth : 1;
    // The tile repeats over the inner area, each entry covering a cell-by-cell square; zero cell
    // or tileWidth counts as 1. With 5 entries and width 2 there are 3 rows, and row 2, column 1
    // gives index 5, past the end, so that pixel falls back to the border colour.
    const std::uint32_t rows = static_cast<std::uint32_t>((pattern.tile.size() + width - 1) / width);
    const std::uint32_t column = ((x - border) / cell) % width;
    const std::uint32_t row = ((y - border) / cell) % rows;
    const std::size_t at = std::size_t{row} * width + column;
    return at < pattern.tile.size() ? pattern.tile[at] : pattern.border;
}

std::vector<unsigned char> drawAppletIcon(const IconPattern& pattern, std::size_t paddedSize) {
    // Allowed sizes are 0 or kAppletIconNaturalSize (no padding), or at least the natural size
    // plus kAppletIconSmallestPadding; anything between, or below natural, throws.
    if (paddedSize != 0 && paddedSize != kAppletIconNaturalSize &&
        paddedSize < kAppletIconNaturalSize + kAppletIconSmallestPadding) {
        throw std::invalid_argument("an applet icon cannot be padded to that size");
    }
    std::vector<unsigned char> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    png.reserve(paddedSize != 0 ? paddedSize : kAppletIconNaturalSize);

    std::vector<unsigned char> header;
    header.reserve(13);
    putBigEndian(header, kAppletIconSide);
    putBigEndian(header, kAppletIconSide);
    for (unsigned char b : {8, 6, 0, 0, 0}) header.push_back(b);   // 8 bits per sample, RGBA, no interlace
    putChunk(png, "IHDR", header);

    if (paddedSize > kAppletIconNaturalSize) {
        // A comment of filler text that brings the file to its size.
        constexpr std::string_view kKeyword{"Comment\0", 8};
        std::vector<unsigned char> text(kKeyword.begin(), kKeyword.end());
        // A chunk adds 12 bytes (length, type, CRC), so its data is the padding minus 12. For 100
        // bytes of padding that is 88 data bytes: the 8-byte keyword and 80 dots.
        text.resize(paddedSize - kAppletIconNaturalSize - 12, '.');
        putChunk(png, "tEXt", text);
    }
    putChunk(png, "IDAT", storedZlib(scanLines(pattern)));
    putChunk(png, "IEND", {});
    return png;
}

}  // namespace orvo::models
