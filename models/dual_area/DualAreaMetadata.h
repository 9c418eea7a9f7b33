#pragma once
// What a dual-area design says of itself, read once at start-up between the info tree and the
// defaults: per port its debug points (name, kind, path) and the output formats its output
// multiplexer offers (format, bits, discard switch), from text-valued design parameters
// ("Device1_Process<p>_Debug_Entries", "..._OutputFormat_FG_FORMAT_Input<i>", ...). The same step
// puts the simulator timing, the Bayer start pattern, the pulse-form generators and the ten
// shared output slots into their start state.
//
//   readDualAreaDesignMetadata(object);   // what FgZtWrapperImpl::readDesignMetadata does
//
// The first failure ends the step silently: what was read stays, the rest keeps its empty or
// constructor state, and start-up goes on. Texts from the design are untrusted: counts take
// digits only and never exceed the tables they fill, names and paths are copied with a bound.

#include <cstdint>

namespace orvo::models::dual_area {

class FgZtWrapperImpl;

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

// Runs the whole step for both ports of the object (port 0 first).
void readDualAreaDesignMetadata(FgZtWrapperImpl& object);

}  // namespace orvo::models::dual_area
