#pragma once
// The event tables of an applet object: event name -> 64-bit mask (one bit, bit i for the
// design's event index i) and mask -> the one name handed out for it. Filled once at start-up by
// registerDesignEvents from the hardware applet's event list and the group's table of SDK event
// names; afterwards only read, without a lock.
//
//   EventTables events;
//   registerDesignEvents(events, blocks, [&](uint32_t i) { return eventOfDesign(design, i); }, &log);
//   uint64_t mask = events.maskOf("FG_OVERFLOW_CAM0");       // 0 when unknown
//   const char* name = events.nameOf(mask);                  // null when unknown
//
// Fill order (the names a mask ends with depend on it): for each block of the SDK table in turn,
// first every design event of kind 1 under its design name, then every row of the block under its
// SDK name at the lowest index whose design name matches. A row whose design event is missing is
// reported at level 4 ("cannot retrieve event id for internal event: '<name>'") and skipped.

#include <algorithm>
#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "models/common/engine/DiagnosticLog.h"

namespace orvo::models {

inline constexpr std::uint32_t kMaxDesignEvents = 64;

// What the runtime tells of one design event; present is false past the end of its list.
struct DesignEvent {
    bool present = false;
    const char* name = nullptr;
    std::uint32_t kind = 0;
};

using DesignEventSource = std::function<DesignEvent(std::uint32_t index)>;

struct SdkEventRow {
    const char* designName;
    const char* sdkName;
};

class EventTables {
public:
    // Mask of an exact (case-sensitive) name, or 0.
    std::uint64_t maskOf(std::string_view name) const;
    // Name registered for a one-bit mask, or null (0, several bits, or no name for that bit).
    const char* nameOf(std::uint64_t mask) const;

    bool empty() const { return maskByName_.empty() && names_.none(); }
    std::size_t nameCount() const { return maskByName_.size(); }

private:
    friend void registerDesignEvents(EventTables&, std::span<const std::span<const SdkEventRow>>,
                                     const DesignEventSource&, const DiagnosticLog*);
    void enter(std::string_view name, unsigned bit);

    struct NamedMask {
        std::string name;
        std::uint64_t mask;
    };
    std::vector<NamedMask> maskByName_;          // ascending by name
    std::array<std::string, kMaxDesignEvents> nameByBit_;
    std::bitset<kMaxDesignEvents> names_;
};

// A port's block made of parts written once: its own rows and the rows every port's block holds
// alike, in the order given.
//
//   constexpr auto kPort0Block = joinEventRows(kPort0Frame, kSharedInputs, kPort0Monitoring);
template <std::size_t... N>
constexpr std::array<SdkEventRow, (N + ...)> joinEventRows(const SdkEventRow (&... parts)[N]) {
    std::array<SdkEventRow, (N + ...)> block{};
    std::size_t at = 0;
    ((std::copy(parts, parts + N, block.begin() + static_cast<std::ptrdiff_t>(at)), at += N), ...);
    return block;
}

// Counts the design's events (up to the first missing index, at most 64) and fills the tables
// from the SDK name blocks (one block per camera port). Fetches every record afresh.
void registerDesignEvents(EventTables& tables, std::span<const std::span<const SdkEventRow>> blocks,
                          const DesignEventSource& eventAt, const DiagnosticLog* log);

}  // namespace orvo::models
