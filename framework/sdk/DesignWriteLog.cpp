/*
 * Records, before each design write, the value that write will replace, and writes those values
 * back in reverse order. rememberBefore builds a Place key from the write's id, DMA, type and, for
 * indexed or field-access writes, the index and count taken from the caller's record. Only the
 * first write to a key reads the old value through the binding, into an Entry that owns its bytes.
 * undo walks the entries newest first, rebuilds each record around the saved bytes, hands it to
 * setDesignParameter, and then clears the log.
 */
#include "framework/sdk/DesignWriteLog.h"

#include <cstring>

#include "framework/core/ValueRecords.h"
#include "framework/sdk/SdkBinding.h"

namespace orvo::sdk {

namespace {
namespace type = values::TypeCode;

// Bytes of a scalar of the type code; 0 for a type that is not a scalar.
std::size_t scalarBytes(std::int32_t code) {
    // A nonzero size selects the scalar branch of rememberBefore: Double gives 8 bytes, Uint32
    // gives 4.
    switch (code) {
    case type::Int32:
    case type::Uint32: return 4;
    case type::Int64:
    case type::Uint64:
    case type::Double: return 8;
    default: return 0;
    }
}
}  // namespace

void DesignWriteLog::rememberBefore(const SdkBinding& binding, std::int32_t id, const void* value,
                                    std::uint32_t dma, std::int32_t code) {
    Place place{id, dma, code, 0, 0};
    // The key carries the record's index, and for field access its count, so writes to different
    // entries of one parameter are kept apart; scalar and text writes key with index and count 0.
    if (code == type::IndexedValue && value != nullptr) {
        values::IndexedValue entry{};
        std::memcpy(&entry, value, sizeof entry);
        place.index = entry.index;
    } else if (code == type::FieldAccess && value != nullptr) {
        values::FieldAccessRecord record{};
        std::memcpy(&record, value, sizeof record);
        place.index = record.index;
        place.count = record.count;
    }
    // The place is marked before the read, so a place whose read fails is counted once in
    // unrestorable_ and is not read again on later writes.
    if (!kept_.insert(place).second) return;

    Entry e;
    e.id = id;
    e.dma = dma;
    e.type = code;
    bool read = false;
    // Sets the buffer and its size together; the buffer is left uninitialised because the read
    // fills it.
    const auto reserve = [&e](std::size_t size) {
        e.bytes = std::make_unique_for_overwrite<unsigned char[]>(size);
        e.size = size;
    };
    if (const std::size_t bytes = scalarBytes(code)) {
        reserve(bytes);
        read = binding.getDesignParameter(id, e.bytes.get(), dma, code) == 0;
    } else if (code == type::String) {
        char* text = nullptr;
        // Text is read as StringPointer, so the SDK hands out its own copy. It is copied with its
        // NUL and then given back through the SDK's free call, using the same id and DMA.
        if (binding.getDesignParameter(id, &text, dma, type::StringPointer) == 0 && text != nullptr) {
            reserve(std::strlen(text) + 1);
            std::memcpy(e.bytes.get(), text, e.size);
            binding.freeDesignParameterString(id, text, dma, type::StringPointer);
            read = true;
        }
    } else if (code == type::IndexedValue && value != nullptr) {
        values::IndexedValue entry{};
        std::memcpy(&entry, value, sizeof entry);
        // The caller's record supplies the index to read. Only the value bytes are stored; the
        // index goes into e.index.
        entry.value = 0;
        read = binding.getDesignParameter(id, &entry, dma, code) == 0;
        e.index = entry.index;
        reserve(sizeof entry.value);
        std::memcpy(e.bytes.get(), &entry.value, sizeof entry.value);
    } else if (code == type::FieldAccess && value != nullptr) {
        values::FieldAccessRecord record{};
        std::memcpy(&record, value, sizeof record);
        // An element type with width 0 skips the read and so counts as unrestorable. With width 4
        // and count 1000, the buffer is 4000 bytes.
        const std::size_t width = values::fieldEntryWidth(record.elementType);
        if (width != 0) {
            e.elementType = record.elementType;
            e.index = record.index;
            e.count = record.count;
            reserve(width * record.count);
            // Points the record at the entry's buffer, so the SDK reads the range into the log and
            // not into the caller's data.
            record.data = e.bytes.get();
            read = binding.getDesignParameter(id, &record, dma, code) == 0;
        }
    }
    if (!read) {
        ++unrestorable_;
        return;
    }
    entries_.push_back(std::move(e));
}

void DesignWriteLog::undo(const SdkBinding& binding) {
    // undo expects the binding's write log to be detached first; otherwise setDesignParameter
    // would log into this same log while it is being walked. Newest first lets overlapping places,
    // such as an indexed entry inside a field-access range, end with their oldest value.
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        Entry& e = *it;
        if (e.type == type::FieldAccess) {
            values::FieldAccessRecord record{e.elementType, e.index, e.count, 0, e.bytes.get()};
            binding.setDesignParameter(e.id, &record, e.dma, e.type);
        } else if (e.type == type::IndexedValue) {
            values::IndexedValue entry{};
            std::memcpy(&entry.value, e.bytes.get(), sizeof entry.value);
            entry.index = e.index;
            binding.setDesignParameter(e.id, &entry, e.dma, e.type);
        } else {
            // Scalars and text pass the saved bytes as they are; for text, these are the
            // characters with their NUL.
            binding.setDesignParameter(e.id, e.bytes.get(), e.dma, e.type);
        }
    }
    // The results of the writes back are not checked. Clearing also empties kept_ and the
    // unrestorable count, so the next span starts afresh.
    clear();
}

}  // namespace orvo::sdk
