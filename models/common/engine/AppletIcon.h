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
// for a library whose Info must answer a given icon size.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace orvo::models {

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
};

// The picture: a frame of `borderWidth` pixels in `border`, and inside it the tile repeated from
// the top-left corner of the inner area, each tile entry covering `cell` x `cell` pixels. The
// tile is `tileWidth` entries wide and as many rows high as its entries fill.
struct IconPattern {
    Rgba border{};
    std::uint8_t borderWidth = 0;
    std::span<const Rgba> tile{};
    std::uint8_t tileWidth = 1;
    std::uint8_t cell = 1;
};

inline constexpr std::uint32_t kAppletIconSide = 32;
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

}  // namespace orvo::models
