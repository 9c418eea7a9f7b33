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
// (unrestorable()) and undo() leaves them as they are.

#include <cstdint>
#include <string>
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
        std::vector<unsigned char> bytes;   // the old value (a text: its characters and the NUL)
    };

    std::vector<Entry> entries_;
    std::size_t unrestorable_ = 0;
};

}  // namespace orvo::sdk
