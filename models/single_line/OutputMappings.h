#pragma once
// The output mappings of the single-line trigger and I/O block, kept twice: the working value
// (what the last setter was given) and the committed value (what the design was last programmed
// with). A mapping is one pair of design parameters, a signal select and an invert, so a setter
// of one half writes the pair from its new value and the committed other half; only after that
// write went through does the new value become committed. Getters, the configuration save and
// the partner half of every later write read the committed values.
//
//   commitMapping(p.shared(), OutputMapping::Gpo3, MappingHalf::Source, 2001, throwOnError,
//                 [&](const SignalMapping& pair) { /* write select and invert from pair */ });

#include <array>
#include <cstddef>
#include <cstdint>

#include "models/common/SetterForm.h"

namespace orvo::models::single_line {

enum class OutputMapping : std::uint8_t {
    Gpo0, Gpo1, Gpo2, Gpo3, Gpo4, Gpo5, Gpo6, Gpo7, FrontGpo0, FrontGpo1,
    Analyzer0, Analyzer1, CustomEvent0, CustomEvent1,
};
inline constexpr std::size_t kOutputMappingCount = 14;

struct SignalMapping {
    std::int32_t source = 0;
    std::int32_t polarity = 0;

    friend constexpr bool operator==(const SignalMapping&, const SignalMapping&) = default;
};

enum class MappingHalf : std::uint8_t { Source, Polarity };

struct OutputMappings {
    std::array<SignalMapping, kOutputMappingCount> working{};
    std::array<SignalMapping, kOutputMappingCount> committed{};

    static constexpr std::size_t at(OutputMapping m) { return static_cast<std::size_t>(m); }
    const SignalMapping& committedOf(OutputMapping m) const { return committed[at(m)]; }
    const SignalMapping& workingOf(OutputMapping m) const { return working[at(m)]; }
};

constexpr std::int32_t& halfOf(SignalMapping& pair, MappingHalf half) {
    return half == MappingHalf::Source ? pair.source : pair.polarity;
}

// The setter form of one half of a mapping. `write` receives the pair to program: the new value
// with the committed other half. An int it throws puts the working value back, leaves the
// committed one as it was, and is rethrown as throwOnError says. True when committed.
template <class Write>
bool commitMapping(OutputMappings& mappings, OutputMapping mapping, MappingHalf half, std::int32_t value,
                   bool throwOnError, Write&& write) {
    const std::size_t k = OutputMappings::at(mapping);
    SignalMapping pair = mappings.committed[k];
    halfOf(pair, half) = value;
    const bool done = commitShadow(halfOf(mappings.working[k], half), value, throwOnError,
                                   [&] { write(static_cast<const SignalMapping&>(pair)); });
    if (done) halfOf(mappings.committed[k], half) = value;
    return done;
}

// Source and polarity signal codes the mappings start with.
inline constexpr std::int32_t kSignalVcc = 5;
inline constexpr std::int32_t kSignalCam0Exsync = 2000;
inline constexpr std::int32_t kSignalCam0Exsync2 = 2001;
inline constexpr std::int32_t kSignalCam0Flash = 2002;
inline constexpr std::int32_t kSignalCam0LineStart = 2100;
inline constexpr std::int32_t kPolarityHigh = 1;

// The mappings as the object starts: working and committed alike.
constexpr OutputMappings startOutputMappings() {
    constexpr std::array<std::int32_t, kOutputMappingCount> sources{
        kSignalCam0Flash, kSignalCam0Exsync2, kSignalCam0Exsync, kSignalVcc, kSignalVcc, kSignalVcc, kSignalVcc,
        kSignalVcc,                                  // GPO 0 to 7
        kSignalCam0Flash, kSignalCam0Exsync2,        // front GPO 0 and 1
        kSignalCam0Exsync, kSignalCam0LineStart,     // signal analyzers 0 and 1
        kSignalCam0Exsync, kSignalCam0Flash};        // custom signal events 0 and 1
    OutputMappings m;
    for (std::size_t k = 0; k < kOutputMappingCount; ++k) m.working[k] = {sources[k], kPolarityHigh};
    m.committed = m.working;
    return m;
}

}  // namespace orvo::models::single_line
