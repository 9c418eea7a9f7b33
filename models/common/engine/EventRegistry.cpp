/*
 * Keeps two tables that enter updates together: a name-to-mask vector sorted by name, and a name
 * per bit with a bitset of the bits entered. maskOf binary-searches the vector, and nameOf turns a
 * one-bit mask into its bit and reads the per-bit name. Entering a name again moves its mask to
 * the new bit. Entering a bit again makes the last name nameOf's answer, while the earlier names
 * still map to that bit.
 */
#include "models/common/engine/EventRegistry.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace orvo::models {

std::uint64_t EventTables::maskOf(std::string_view name) const {
    auto it = std::lower_bound(maskByName_.begin(), maskByName_.end(), name,
                               [](const NamedMask& entry, std::string_view key) { return entry.name < key; });
    // lower_bound only finds the first name not below the key, so equality is checked before the
    // mask is taken.
    return (it != maskByName_.end() && it->name == name) ? it->mask : 0;
}

const char* EventTables::nameOf(std::uint64_t mask) const {
    if (!std::has_single_bit(mask)) {
        return nullptr;
    }
    const unsigned bit = static_cast<unsigned>(std::countr_zero(mask));
    // countr_zero gives the bit index, e.g. mask 0x8 gives bit 3; names_ tells a bit that was
    // entered from one whose string was never assigned.
    return names_.test(bit) ? nameByBit_[bit].c_str() : nullptr;
}

void EventTables::enter(std::string_view name, unsigned bit) {
    // bit must be below 64; callers pass an index below count, which countEvents keeps at 64 or
    // less.
    const std::uint64_t mask = std::uint64_t{1} << bit;
    auto it = std::lower_bound(maskByName_.begin(), maskByName_.end(), name,
                               [](const NamedMask& entry, std::string_view key) { return entry.name < key; });
    // A name already present keeps its place in the sorted order and only takes the new mask.
    if (it != maskByName_.end() && it->name == name) {
        it->mask = mask;
    } else {
        maskByName_.insert(it, NamedMask{std::string(name), mask});
    }
    nameByBit_[bit].assign(name);
    names_.set(bit);
}

namespace {

std::uint32_t countEvents(const DesignEventSource& eventAt) {
    std::uint32_t count = 0;
    // Stops at the first absent index, so an event listed after a gap is never counted.
    while (count < kMaxDesignEvents && eventAt(count).present) {
        ++count;
    }
    return count;
}

}  // namespace

void registerDesignEvents(EventTables& tables, std::span<const std::span<const SdkEventRow>> blocks,
                          const DesignEventSource& eventAt, const DiagnosticLog* log) {
    const std::uint32_t count = countEvents(eventAt);
    for (const std::span<const SdkEventRow>& block : blocks) {
        // Design names first, so that the rows of this block can name their masks after them.
        for (std::uint32_t index = 0; index < count; ++index) {
            const DesignEvent event = eventAt(index);
            if (event.present && event.kind == 1 && event.name != nullptr) {
                tables.enter(event.name, index);
            }
        }
        for (const SdkEventRow& row : block) {
            bool found = false;
            // Matches an event of any kind, and stops at the lowest matching index.
            for (std::uint32_t index = 0; index < count && !found; ++index) {
                const DesignEvent event = eventAt(index);
                if (event.present && event.name != nullptr && std::strcmp(event.name, row.designName) == 0) {
                    tables.enter(row.sdkName, index);
                    found = true;
                }
            }
            if (!found && log != nullptr && log->isEnabled(kLevelParameterWarning)) {
                log->write(kLevelParameterWarning,
                           std::string("cannot retrieve event id for internal event: '") + row.designName + "'");
            }
        }
    }
}

}  // namespace orvo::models
