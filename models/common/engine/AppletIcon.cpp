/*
 * Builds a PNG file image of an applet icon entirely in code. scanlines samples iconPixel for
 * every pixel, storedZlib wraps those rows in a zlib stream with one stored block and its
 * Adler-32, and putChunk frames each chunk with its big-endian length and CRC-32. drawAppletIcon
 * writes the signature, IHDR, an optional tEXt padding chunk, IDAT and IEND in that order.
 * IconFingerprint reuses crc32Of, carrying its running value in crc_ from call to call.
 */
#include "models/common/engine/AppletIcon.h"

#include <array>
#include <stdexcept>
#include <string_view>

namespace orvo::models {
namespace {

// Built at compile time: entry n is the CRC of byte n, found bit by bit, so crc32Of needs one
// lookup per byte.
constexpr std::array<std::uint32_t, 256> kCrcTable = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}();

void putBigEndian(std::vector<unsigned char>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<unsigned char>(value >> shift));
}

// One chunk: length, type, data, and the CRC over type and data.
void putChunk(std::vector<unsigned char>& out, std::string_view type, std::span<const unsigned char> data) {
    putBigEndian(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t typeAt = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    // typeAt is taken before the type is inserted, so the CRC covers type and data but not the
    // length field.
    putBigEndian(out, crc32Of(std::span(out).subspan(typeAt, type.size() + data.size())));
}

// The rows as PNG filter type 0 (none) each: a zero byte, then the row's RGBA samples.
std::vector<unsigned char> scanlines(const IconPattern& pattern) {
    std::vector<unsigned char> raw;
    // Each row is one filter byte plus 4 bytes per pixel: 32 * 129 = 4128 bytes.
    raw.reserve(kAppletIconSide * (1 + 4 * kAppletIconSide));
    for (std::uint32_t y = 0; y < kAppletIconSide; ++y) {
        raw.push_back(0);
        for (std::uint32_t x = 0; x < kAppletIconSide; ++x) {
            const Rgba p = iconPixel(pattern, x, y);
            raw.insert(raw.end(), {p.r, p.g, p.b, p.a});
        }
    }
    return raw;
}

// A zlib stream holding `raw` as one final stored block (raw is far below the block limit).
std::vector<unsigned char> storedZlib(const std::vector<unsigned char>& raw) {
    std::vector<unsigned char> z{0x78, 0x01};   // deflate, 32 KiB window, no dictionary, check bits
    const auto length = static_cast<std::uint16_t>(raw.size());
    const auto complement = static_cast<std::uint16_t>(~length);
    // LEN and NLEN are little-endian; 4128 fits in the 16-bit length, so a single block holds all
    // rows.
    z.insert(z.end(), {0x01, static_cast<unsigned char>(length & 0xFF), static_cast<unsigned char>(length >> 8),
                       static_cast<unsigned char>(complement & 0xFF), static_cast<unsigned char>(complement >> 8)});
    z.insert(z.end(), raw.begin(), raw.end());
    putBigEndian(z, adler32Of(raw));
    return z;
}

}  // namespace

std::uint32_t crc32Of(std::span<const unsigned char> bytes, std::uint32_t crc) {
    // The inversion at both ends lets a result passed back in as crc continue the same checksum
    // over further bytes.
    std::uint32_t c = crc ^ 0xFFFFFFFFu;
    for (unsigned char b : bytes) c = kCrcTable[(c ^ b) & 0xFFu] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

std::uint32_t adler32Of(std::span<const unsigned char> bytes) {
    std::uint32_t a = 1, b = 0;
    for (unsigned char byte : bytes) {
        a = (a + byte) % 65521u;
        b = (b + a) % 65521u;
    }
    return (b << 16) | a;
}

IconFingerprint& IconFingerprint::add(std::span<const calc::EnumRow> rows) {
    // The count goes in first, so lists that differ only in how their entries split still give
    // different fingerprints.
    add(rows.size());
    for (const calc::EnumRow& row : rows) add(row.value).addText(row.displayText).addText(row.fgName);
    return *this;
}

IconFingerprint& IconFingerprint::addText(const char* text) {
    const std::string_view view = text ? std::string_view(text) : std::string_view();
    // The length goes in before the text, so ("ab", "c") and ("a", "bc") differ; a null text
    // counts as empty.
    add(view.size());
    crc_ = crc32Of({reinterpret_cast<const unsigned char*>(view.data()), view.size()}, crc_);
    return *this;
}

Rgba iconPixel(const IconPattern& pattern, std::uint32_t x, std::uint32_t y) {
    const std::uint32_t border = pattern.borderWidth;
    // With borderWidth 1, x = 31 gives 31 + 1 < 32 false, so the last column is frame.
    const bool inside = x >= border && y >= border && x + border < kAppletIconSide && y + border < kAppletIconSide;
    const bool bottomEdge = y + border >= kAppletIconSide;
    // Marks are drawn only in the bottom border rows, corners included; with borderWidth 0 no row
    // qualifies and no mark shows.
    if (bottomEdge && ((pattern.bottomMarks >> x) & 1u) != 0) return pattern.markColour;
    if (!inside || pattern.tile.empty()) return pattern.border;
    const std::uint32_t width = pattern.tileWidth == 0 ? 1 : pattern.tileWidth;
    const std::uint32_t height = static_cast<std::uint32_t>((pattern.tile.size() + width - 1) / width);
    const std::uint32_t cell = pattern.cell == 0 ? 1 : pattern.cell;
    const std::uint32_t column = ((x - border) / cell) % width;
    const std::uint32_t row = ((y - border) / cell) % height;
    const std::size_t at = row * width + column;
    return at < pattern.tile.size() ? pattern.tile[at] : pattern.border;
}

std::vector<unsigned char> drawAppletIcon(const IconPattern& pattern, std::size_t paddedSize) {
    // The natural size is 4196 and the smallest padding 20, so 4197 to 4215 throw, while 0, 4196
    // and anything from 4216 up are accepted.
    if (paddedSize != 0 && paddedSize != kAppletIconNaturalSize &&
        paddedSize < kAppletIconNaturalSize + kAppletIconSmallestPadding) {
        throw std::invalid_argument("an icon cannot be padded to that size");
    }
    std::vector<unsigned char> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    png.reserve(paddedSize > kAppletIconNaturalSize ? paddedSize : kAppletIconNaturalSize);
    std::vector<unsigned char> header;
    putBigEndian(header, kAppletIconSide);
    putBigEndian(header, kAppletIconSide);
    header.insert(header.end(), {8, 6, 0, 0, 0});   // 8 bits, RGBA, deflate, filter set 0, no interlace
    putChunk(png, "IHDR", header);
    if (paddedSize > kAppletIconNaturalSize) {
        // "Comment", its terminator, then blanks up to the size asked for.
        std::vector<unsigned char> text{'C', 'o', 'm', 'm', 'e', 'n', 't', 0};
        // The 12 bytes are the chunk's length, type and CRC; 4216 leaves 8 bytes, just the keyword
        // and its terminator.
        text.resize(paddedSize - kAppletIconNaturalSize - 12, ' ');
        putChunk(png, "tEXt", text);
    }
    putChunk(png, "IDAT", storedZlib(scanlines(pattern)));
    putChunk(png, "IEND", {});
    return png;
}

}  // namespace orvo::models
