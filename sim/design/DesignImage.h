#pragma once
// Design images and their text descriptions.
//
// An image is what an applet embeds and hands to the runtime: the bytes "MORV", a chain of
// records that describe the design, then zeros up to the exact image size. The text description
// (one per applet, see sim/design/README.md) is turned into an image at build time by simimage.
//
// Image layout (little-endian):
//   0   "MORV"
//   4   u32 format version (1)
//   8   u64 image size in bytes (the whole image, padding included)
//   16  u32 length of the record chain in bytes (header and end record included)
//   20  u32 number of records (end record not counted)
//   24  records: u16 type, u16 0, u32 payload length, payload, zero padding to 4 bytes;
//       the chain ends with a record of type 0xFFFF and no payload.
// Texts in payloads are u32 length + bytes (no terminator).

#include "sim/design/SimDesign.h"

#include <cstdint>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace orvo::sim {

class ORVO_SIM_DESIGN_API DescriptionError : public std::runtime_error {
public:
    DescriptionError(int line, const std::string& what)
        : std::runtime_error("line " + std::to_string(line) + ": " + what), line_(line) {}
    int line() const { return line_; }

private:
    int line_;
};

// Parses a design description; throws DescriptionError with the line of the first fault.
ORVO_SIM_DESIGN_API DesignContent parseDescription(std::string_view text);

// The record chain of an image (header and end record included), without the padding.
ORVO_SIM_DESIGN_API std::vector<uint8_t> encodeImageChain(const DesignContent& content);

// Writes the whole image: the chain, then zeros up to content.imageSize (or no padding when the
// size is 0). Throws std::length_error when the chain is longer than the requested size.
ORVO_SIM_DESIGN_API void writeImage(const DesignContent& content, std::ostream& out);

// Reads an image back. False, with a reason, for anything that is not a whole, sound image.
ORVO_SIM_DESIGN_API bool decodeImage(const void* data, uint64_t size, DesignContent* content,
                                     std::string* error);

// A design made from an image, or null with a reason.
ORVO_SIM_DESIGN_API std::shared_ptr<Design> loadDesignImage(const void* data, uint64_t size,
                                                            std::string* error = nullptr);

}  // namespace orvo::sim
