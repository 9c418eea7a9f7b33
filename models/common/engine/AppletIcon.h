#pragma once
// The 32 x 32 RGBA icon an applet library hands out through Info, drawn in code from a short
// pattern description and written as a plain PNG file image: no image file in the tree and no
// compression library in the applet. The pixels go into one stored (uncompressed) deflate block,
// with the CRC-32 of every chunk and the Adler-32 of the zlib stream computed here.
//
//   constexpr Rgba kBayer[] = {kRed, kGreen, kGreen, kBlue};
//   const std::vector<unsigned char> png =
//       drawAppletIcon({.border = kDarkGray, .borderWidth = 1, .tile = kBayer, .tileWidth = 2, .cell = 4});
//
// An icon may be padded to an exact byte size (a tEXt chunk of filler text before the pixels),
// for a library whose Info must answer a given icon size. Marks along the frame's bottom edge
// (a fingerprint of the member's profile) set apart members that would otherwise share a picture.

#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>
#include <vector>

#include "models/common/calc/EnumRow.h"

namespace orvo::models {

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
};

// The picture: a frame of `borderWidth` pixels in `border`, and inside it the tile repeated from
// the top-left corner of the inner area, each tile entry covering `cell` x `cell` pixels. The
// tile is `tileWidth` entries wide and as many rows high as its entries fill. Column x of the
// frame's bottom edge is drawn in `markColour` where bit x of `bottomMarks` is set.
struct IconPattern {
    Rgba border{};
    std::uint8_t borderWidth = 0;
    std::span<const Rgba> tile{};
    std::uint8_t tileWidth = 1;
    std::uint8_t cell = 1;
    std::uint32_t bottomMarks = 0;
    Rgba markColour{255, 255, 255};
};

inline constexpr std::uint32_t kAppletIconSide = 32;
static_assert(kAppletIconSide <= 32, "one bit of IconPattern::bottomMarks per column");
// The byte size of an icon without padding: signature, IHDR, one IDAT holding the zlib stream
// of a single stored block, IEND.
inline constexpr std::size_t kAppletIconNaturalSize = 8 + 25 + (12 + 2 + 5 + kAppletIconSide * (1 + 4 * kAppletIconSide) + 4) + 12;
// The smallest padding chunk: an empty tEXt under its keyword.
inline constexpr std::size_t kAppletIconSmallestPadding = 12 + 8;

// The colour of pixel (x, y) as the pattern draws it.
Rgba iconPixel(const IconPattern& pattern, std::uint32_t x, std::uint32_t y);

// The PNG file image of the pattern. paddedSize 0: the natural size; otherwise the image is
// exactly paddedSize bytes, which must be the natural size or at least the natural size plus
// the smallest padding (anything else throws std::invalid_argument).
std::vector<unsigned char> drawAppletIcon(const IconPattern& pattern, std::size_t paddedSize = 0);

// CRC-32 (the PNG and zlib polynomial) and Adler-32, as the file image needs them.
std::uint32_t crc32Of(std::span<const unsigned char> bytes, std::uint32_t crc = 0);
std::uint32_t adler32Of(std::span<const unsigned char> bytes);

// The fingerprint of a member's profile, for the marks of its icon: the CRC-32 of the facts fed to
// it, in order, numbers by value and value lists by their entries. Profiles that differ in a fact
// differ in their fingerprints but for a CRC collision, which the test of the members' icons
// (every member's its own) would show.
//
//   IconFingerprint().add(p.colour).add(p.bits).add(p.sorter->geometries).value()
class IconFingerprint {
public:
    template <class T>
        requires std::is_integral_v<T> || std::is_enum_v<T>
    IconFingerprint& add(T fact) {
        std::uint64_t value = static_cast<std::uint64_t>(static_cast<std::int64_t>(fact));
        unsigned char bytes[8];
        for (unsigned char& b : bytes) {
            b = static_cast<unsigned char>(value & 0xFFu);
            value >>= 8;
        }
        crc_ = crc32Of(bytes, crc_);
        return *this;
    }
    IconFingerprint& add(std::span<const calc::EnumRow> rows);
    std::uint32_t value() const { return crc_; }

private:
    IconFingerprint& addText(const char* text);
    std::uint32_t crc_ = 0;
};

}  // namespace orvo::models
