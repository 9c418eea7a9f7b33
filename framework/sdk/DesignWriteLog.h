#pragma once
// What the design held before each write of a span of work, so that the work can be undone in
// the design as well: a configuration load that is refused half way puts every design parameter
// it wrote back as it found it.
//
//   DesignWriteLog log;
//   binding.setWriteLog(&log);        // from now on every write first reads what it replaces
//   ... setters write the design ...
//   binding.setWriteLog(nullptr);
//   if (refused) log.undo(binding);   // the writes taken back, newest first
//
// The old value is read with the type of the write: a scalar, a text (handed out by the SDK and
// freed at once), one entry of an indexed write, or the range of entries a field-access record
// writes. A value the SDK will not read back cannot be put back; the log counts those
// (unrestorable()) and undo() leaves them as they are. A place written again is not read again:
// its value from before the first write is the one undo() must give back.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

namespace orvo::sdk {

class SdkBinding;

class DesignWriteLog {
public:
    // Reads and keeps what the write (id, dma, type, value) is about to replace.
    void rememberBefore(const SdkBinding& binding, std::int32_t id, const void* value, std::uint32_t dma,
                        std::int32_t type);
    // Writes every kept value back, newest first (the oldest value of a parameter is the one it
    // ends with), and empties the log.
    void undo(const SdkBinding& binding);

    std::size_t size() const { return entries_.size(); }
    std::size_t unrestorable() const { return unrestorable_; }
    void clear() {
        entries_.clear();
        kept_.clear();
        unrestorable_ = 0;
    }

private:
    struct Entry {
        std::int32_t id = 0;
        std::uint32_t dma = 0;
        std::int32_t type = 0;
        std::uint32_t elementType = 0;   // field-access records
        std::uint32_t index = 0;         // field-access records and indexed values
        std::uint32_t count = 0;         // field-access records
        // The old value (a text: its characters and the NUL), read into place without clearing
        // first: a record's range can be thousands of entries.
        std::unique_ptr<unsigned char[]> bytes;
        std::size_t size = 0;
    };

    // What a write replaced matters only the first time a place is written: the places kept
    // already (id, DMA, type and, for records, the entries they cover), so a parameter written
    // again and again is read back once.
    struct Place {
        std::int32_t id;
        std::uint32_t dma;
        std::int32_t type;
        std::uint32_t index;
        std::uint32_t count;
        bool operator==(const Place&) const = default;
    };
    struct PlaceHash {
        std::size_t operator()(const Place& p) const {
            std::uint64_t h = static_cast<std::uint32_t>(p.id);
            h = h * 1000003u ^ p.dma;
            h = h * 1000003u ^ static_cast<std::uint32_t>(p.type);
            h = h * 1000003u ^ p.index;
            h = h * 1000003u ^ p.count;
            return static_cast<std::size_t>(h);
        }
    };

    std::vector<Entry> entries_;
    std::unordered_set<Place, PlaceHash> kept_;
    std::size_t unrestorable_ = 0;
};

}  // namespace orvo::sdk
