#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "models/common/calc/CommonEnumRows.h"
#include "models/common/calc/EnumRow.h"

namespace orvo::calc {

// The applet's lookup-table constants. One form serves every table width: the curve, the entry
// and range checks and the file limits below all take them from here.
struct LutGeometry {
    std::uint32_t entries;     // table size: 4096, 1024 or 256
    std::uint32_t maxValue;    // largest entry: 2^outBits - 1
    std::uint32_t inBits;      // processing input bits (FG_LUT_IN_BITS)
    std::uint32_t outBits;     // processing output bits (FG_LUT_OUT_BITS)
    double maxGain;            // largest FG_PROCESSING_GAIN: the entry count
};

// A table indexed by `inBits` bits holding `outBits`-bit values: 2^inBits entries of
// 0 .. 2^outBits - 1, and a processing gain up to the entry count. Bit counts outside 1 .. 16
// (input) and 1 .. 31 (output) are no table: the result then has no entries.
constexpr LutGeometry lutGeometryOfBits(std::uint32_t inBits, std::uint32_t outBits) {
    if (inBits < 1 || inBits > 16 || outBits < 1 || outBits > 31) {
        return {0, 0, inBits, outBits, 0.0};
    }
    const std::uint32_t entries = 1u << inBits;
    return {entries, (1u << outBits) - 1u, inBits, outBits, static_cast<double>(entries)};
}

// The widths in use: eight-bit colour tables, the ten-bit tables of the Full designs, the
// twelve-bit tables of the Medium and dual designs, and the dual gray design's 16-bit values.
inline constexpr LutGeometry kLut8Bit = lutGeometryOfBits(8, 8);
inline constexpr LutGeometry kLut10Bit = lutGeometryOfBits(10, 10);
inline constexpr LutGeometry kLut12Bit = lutGeometryOfBits(12, 12);
inline constexpr LutGeometry kLut12BitIn16BitOut = lutGeometryOfBits(12, 16);

inline constexpr std::int32_t kLutTypeCustom = 0;
inline constexpr std::int32_t kLutTypeProcessing = 3;

inline constexpr std::array<EnumRow, 2> kLutTypeRows{{
    {"Processor", 3, "LUT_TYPE_PROCESSING"},
    {"User file", 0, "LUT_TYPE_CUSTOM"},
}};

inline constexpr std::array<EnumRow, 2> kLutImplementationRows{{
    {"Full LUT", 0, "LUT_IMPLEMENTATION_FULL_LUT"},
    {"KneeLUT", 1, "LUT_IMPLEMENTATION_KNEELUT"},
}};

// ---- Processing -------------------------------------------------------------------------------

inline constexpr double kProcessingOffsetMin = -1.0;
inline constexpr double kProcessingOffsetMax = 1.0;
inline constexpr double kProcessingGammaMin = -1000.0;
inline constexpr double kProcessingGammaMax = 1000.0;

// Range checks of the processing parameters; NaN and the infinities are out of range.
[[nodiscard]] int checkProcessingOffset(double offset);
[[nodiscard]] int checkProcessingGain(const LutGeometry& lut, double gain);
[[nodiscard]] int checkProcessingGamma(double gamma);
[[nodiscard]] int checkProcessingInvert(std::int32_t invert);
[[nodiscard]] int checkLutType(std::int32_t lutType);

// Fills the first 2^inBits entries of `values` with the processing curve: for input i,
//   x = (i / (2^inBits - 1) + offset) * gain
//   v = 0 for x < 0, else floor(x^(1/gamma) * M + 0.5) limited to M = 2^outBits - 1
//   entry = M - v with invert 1, v otherwise.
// A gamma of 0 gives the IEEE exponent +inf (x < 1 -> 0, x >= 1 -> M). Every entry lies in
// 0 .. M; no double is converted to an integer out of range. kErrOutOfRange for NaN or infinite
// parameters; kErrUnsupported for bit counts outside 1..16 (input) and 1..31 (output) or a span
// shorter than 2^inBits.
[[nodiscard]] int computeGammaLut(std::span<std::uint32_t> values, std::uint32_t inBits,
                                  std::uint32_t outBits, double gain, double gamma, double offset,
                                  std::int32_t invert);

// ---- Entry and range forms ----------------------------------------------------------------------

// Element types of a field-access record on the lookup tables.
inline constexpr std::uint32_t kLutElementInt32 = 1;
inline constexpr std::uint32_t kLutElementUint32 = 2;
inline constexpr std::uint32_t kLutElementIndexedValue = 4098;  // written on, table unchanged

// A write of one entry: kErrOutOfRange for an index beyond the table or a value above maxValue.
[[nodiscard]] int checkLutEntryWrite(const LutGeometry& lut, std::uint32_t index,
                                     std::uint32_t value);

// A write of `count` entries from `index`, checked in this order: index beyond the table, count
// above the table or past its end (kErrOutOfRange); an element type other than 1, 2 and 4098
// (kErrUnknownParameter); a null value array with a count above 0, or any value read as
// unsigned 32-bit above maxValue (kErrOutOfRange). A count of 0 is accepted.
[[nodiscard]] int checkLutRangeWrite(const LutGeometry& lut, std::uint32_t elementType,
                                     std::uint32_t index, std::uint32_t count,
                                     const std::uint32_t* values);

// True when a range write of this element type changes the shadow table (types 1 and 2); an
// indexed-value record is passed on to the design without touching it.
constexpr bool lutRangeWriteChangesTable(std::uint32_t elementType) {
    return elementType == kLutElementInt32 || elementType == kLutElementUint32;
}

// A read of one entry: kErrUnknownParameter for an index beyond the table.
[[nodiscard]] int checkLutEntryRead(const LutGeometry& lut, std::uint32_t index);

// A read of `count` entries from `index`: kErrUnknownParameter for an index or count beyond the
// table, and for an element type other than 1 and 2 (the tables hold 32-bit entries only, and a
// wider element would read past the caller's buffer or the table). A count of 0 is accepted.
[[nodiscard]] int checkLutRangeRead(const LutGeometry& lut, std::uint32_t elementType,
                                    std::uint32_t index, std::uint32_t count);

// ---- LUT data files ---------------------------------------------------------------------------

// The channels of a LUT data file: section name and channel id.
struct LutFileChannel {
    std::string_view section;
    std::int32_t id;
};

inline constexpr LutFileChannel kLutFileRed{"[red]", 0};
inline constexpr LutFileChannel kLutFileGreen{"[green]", 1};
inline constexpr LutFileChannel kLutFileBlue{"[blue]", 2};
inline constexpr LutFileChannel kLutFileGray{"[gray]", 3};
inline constexpr std::int32_t kLutFileFormat = 0;
inline constexpr std::int32_t kLutFileNumber = 0;

// How many values of a file channel with `nrOfElements` (taken as unsigned) go into the table.
constexpr std::uint32_t customLutCopyCount(const LutGeometry& lut, std::uint32_t nrOfElements) {
    return nrOfElements < lut.entries ? nrOfElements : lut.entries;
}

// The values a custom file contributes: the first customLutCopyCount of the channel's values,
// each read as unsigned 32-bit, must lie in 0 .. maxValue; kErrFileRejected otherwise (also for
// a null value array with values to copy). Check every channel before copying any, so that a
// rejected file changes no table.
[[nodiscard]] int checkCustomLutValues(const LutGeometry& lut, const std::int32_t* values,
                                       std::uint32_t nrOfElements);

// ---- Access flags -----------------------------------------------------------------------------

inline constexpr std::int32_t kAccessReadWrite = 7;
inline constexpr std::int32_t kAccessReadOnly = 1;

// Which of the lookup-table parameters a client may change for a LUT type: the custom file with
// the file source, the processing parameters with the processor (and, where the table can be
// switched off, only while it is on).
struct LutAccessFlags {
    std::int32_t customFile;
    std::int32_t processing;
};

constexpr LutAccessFlags lutAccessFlags(std::int32_t lutType, bool lutEnabled = true) {
    return {lutType == kLutTypeCustom ? kAccessReadWrite : kAccessReadOnly,
            (lutType == kLutTypeProcessing && lutEnabled) ? kAccessReadWrite : kAccessReadOnly};
}

}  // namespace orvo::calc
