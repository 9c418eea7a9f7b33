#pragma once
// What a design says of itself, read once at start-up between the info tree and the defaults:
// per camera process its debug points (name, kind, path) and the output formats its output
// multiplexer offers (format, bits, discard switch), from text-valued design parameters under the
// port's design prefix ("Device1_Process0_Debug_Entries", "..._OutputFormat_FG_FORMAT_Input<i>").
//
//   DesignTexts texts(binding, scratch, scratchSize, port.context);
//   readDebugEntries(texts, values.debugEntries);       // throws kErrorMetadata on a bad entry
//   readOutputFormats(texts, values.outputFormats);
//
// Texts from the design are untrusted: counts take digits only and never exceed the tables they
// fill or the entries actually read; names and paths are copied with a bound.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "framework/sdk/SdkBinding.h"
#include "models/common/calc/OutputFormat.h"
#include "models/common/engine/PortContext.h"

namespace orvo::models {

inline constexpr std::int32_t kErrorMetadata = -2031;

inline constexpr std::int32_t kDebugEntryInject = 0;
inline constexpr std::int32_t kDebugEntryInjectMonitor = 1;
inline constexpr std::size_t kMaxDebugEntries = 16;
inline constexpr std::size_t kDebugTextSize = 128;  // 127 characters and the terminator

// One debug point a design offers in a camera process: a place in the image pipeline where
// pixel data can be injected (Inject) and, for InjectMonitor entries, also observed.
struct DebugEntry {
    std::int32_t type = kDebugEntryInject;
    char name[kDebugTextSize] = {};
    char path[kDebugTextSize] = {};
};

// Entries 0 to count - 1 are filled; the others stay empty (type Inject, empty texts).
struct DebugEntryTable {
    std::int32_t count = 0;
    std::array<DebugEntry, kMaxDebugEntries> entries{};
};


// One output-format text of a design and what it stands for.
struct FormatText {
    const char* text;
    std::uint32_t formatCode;
    std::uint32_t bits;
};

// The row whose text equals `text` exactly, or null.
const FormatText* findFormatText(const char* text);

// The count a design text announces: its first character when that is a decimal digit, else 0.
std::uint32_t designDigitCount(const char* text);
// The maximum bits a design text announces: its first two characters as a two-digit decimal
// number, or the first alone when only it is a digit; 0 without a leading digit.
std::uint32_t designTwoDigitNumber(const char* text);

// Reads the text-valued design parameters of a port's camera process (with the port's DMA index)
// into a scratch area: the SDK's text read has no size, and that area is far larger than any
// design text.
class DesignTexts {
public:
    DesignTexts(sdk::SdkBinding& binding, char* scratch, std::size_t scratchSize, const PortContext& port);

    // The text of the port's design prefix + name (+ the digit of `index` when given); false when
    // the SDK refuses (the text is then empty).
    bool read(const char* name, int index = -1);
    // read(), throwing kErrorMetadata when the SDK refuses.
    const char* require(const char* name, int index = -1);
    std::int32_t idOf(const char* name, int index, const char* suffix) const;
    const char* text() const { return text_; }

private:
    std::string nameOf(const char* name, int index) const;

    sdk::SdkBinding& binding_;
    char* text_;
    std::size_t size_;
    std::uint32_t dma_;
    std::string prefix_;
};

// The debug points; a failure leaves only whole entries behind (count = entries read).
void readDebugEntries(DesignTexts& texts, DebugEntryTable& table);
// The output multiplexer's inputs and widest sample; inputCount = inputs read completely.
void readOutputFormats(DesignTexts& texts, calc::OutputFormatTable& table);

// The description of one port's design, step by step: its debug points, then, when `formats` is
// given, its output formats. A failure ends that step only (what it read stays) and nothing leaves
// this function: start-up goes on with what was read.
void readPortDescription(sdk::SdkBinding& binding, char* scratch, std::size_t scratchSize, const PortContext& port,
                         DebugEntryTable& debugEntries, calc::OutputFormatTable* formats) noexcept;

}  // namespace orvo::models
