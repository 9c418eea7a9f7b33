#include "framework/sdk/DesignWriteLog.h"

#include <cstring>

#include "framework/core/ValueRecords.h"
#include "framework/sdk/SdkBinding.h"

namespace orvo::sdk {

namespace {
namespace type = values::TypeCode;

// Bytes of a scalar of the type code; 0 for a type that is not a scalar.
std::size_t scalarBytes(std::int32_t code) {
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
    Entry e;
    e.id = id;
    e.dma = dma;
    e.type = code;
    bool read = false;
    if (const std::size_t bytes = scalarBytes(code)) {
        e.bytes.resize(bytes);
        read = binding.getDesignParameter(id, e.bytes.data(), dma, code) == 0;
    } else if (code == type::String) {
        char* text = nullptr;
        if (binding.getDesignParameter(id, &text, dma, type::StringPointer) == 0 && text != nullptr) {
            e.bytes.assign(text, text + std::strlen(text) + 1);
            binding.freeDesignParameterString(id, text, dma, type::StringPointer);
            read = true;
        }
    } else if (code == type::IndexedValue && value != nullptr) {
        values::IndexedValue entry{};
        std::memcpy(&entry, value, sizeof entry);
        entry.value = 0;
        read = binding.getDesignParameter(id, &entry, dma, code) == 0;
        e.index = entry.index;
        e.bytes.resize(sizeof entry.value);
        std::memcpy(e.bytes.data(), &entry.value, sizeof entry.value);
    } else if (code == type::FieldAccess && value != nullptr) {
        values::FieldAccessRecord record{};
        std::memcpy(&record, value, sizeof record);
        const std::size_t width = values::fieldEntryWidth(record.elementType);
        if (width != 0) {
            e.elementType = record.elementType;
            e.index = record.index;
            e.count = record.count;
            e.bytes.resize(width * record.count);
            record.data = e.bytes.data();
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
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        Entry& e = *it;
        if (e.type == type::FieldAccess) {
            values::FieldAccessRecord record{e.elementType, e.index, e.count, 0, e.bytes.data()};
            binding.setDesignParameter(e.id, &record, e.dma, e.type);
        } else if (e.type == type::IndexedValue) {
            values::IndexedValue entry{};
            std::memcpy(&entry.value, e.bytes.data(), sizeof entry.value);
            entry.index = e.index;
            binding.setDesignParameter(e.id, &entry, e.dma, e.type);
        } else {
            binding.setDesignParameter(e.id, e.bytes.data(), e.dma, e.type);
        }
    }
    clear();
}

}  // namespace orvo::sdk
