#pragma once
// The design-id table of an applet object and the one accessor form through which every setter
// and getter writes or reads a design parameter of that table.
//
//   DesignIdTable ids(rows.size());                  // all 0 until start-up binds them
//   bindDesignParameterIds(rows, ids.slots(), resolve, &log);
//   DesignAccessor<sdk::SdkBinding> zt(binding, ids);
//   zt.write(kSlotWidth0, &width, dma, 2, true);     // throws the SDK's code as an int
//   zt.read(kSlotTemperature, &celsius, dma, 5, true);
//
// An access is one table read and one call into the SDK: no lock, no logging, no string work.
// With the throw flag set, a null value pointer throws -2070 (the SDK is not called) and any
// non-zero SDK result, positive or negative, is thrown as an int; with the flag clear both are
// dropped. The id of a name that did not resolve is passed on like any other: the SDK reports it.
// A slot outside the table is refused like a null value, so a wrong slot never reads past the
// table.
//
// Backend: any type with
//   int32_t setDesignParameter(int32_t id, const void* value, uint32_t dma, int32_t type) const;
//   int32_t getDesignParameter(int32_t id, void* value, uint32_t dma, int32_t type) const;
// (sdk::SdkBinding has both, and answers -12 when the SDK lacks the procedure).

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace orvo::models {

inline constexpr std::int32_t kErrorUnknownParameter = -2070;

class DesignIdTable {
public:
    explicit DesignIdTable(std::size_t slotCount) : ids_(slotCount, 0) {}

    std::size_t size() const { return ids_.size(); }
    std::int32_t operator[](std::size_t slot) const { return ids_[slot]; }
    std::span<std::int32_t> slots() { return ids_; }
    std::span<const std::int32_t> slots() const { return ids_; }

private:
    std::vector<std::int32_t> ids_;
};

template <class Backend>
class DesignAccessor {
public:
    DesignAccessor(const Backend& backend, const DesignIdTable& ids)
        : backend_(&backend), ids_(ids.slots().data()), count_(ids.size()) {}

    void write(std::size_t slot, const void* value, std::uint32_t dma, std::int32_t type,
               bool throwOnError) const {
        if (value == nullptr || slot >= count_) {
            fail(kErrorUnknownParameter, throwOnError);
            return;
        }
        const std::int32_t result = backend_->setDesignParameter(ids_[slot], value, dma, type);
        if (result != 0) {
            fail(result, throwOnError);
        }
    }

    void read(std::size_t slot, void* value, std::uint32_t dma, std::int32_t type,
              bool throwOnError) const {
        if (value == nullptr || slot >= count_) {
            fail(kErrorUnknownParameter, throwOnError);
            return;
        }
        const std::int32_t result = backend_->getDesignParameter(ids_[slot], value, dma, type);
        if (result != 0) {
            fail(result, throwOnError);
        }
    }

    // The id held by a slot of the table (0 outside it).
    std::int32_t idAt(std::size_t slot) const { return slot < count_ ? ids_[slot] : 0; }

private:
    static void fail(std::int32_t code, bool throwOnError) {
        if (throwOnError) {
            throw code;
        }
    }

    const Backend* backend_;
    const std::int32_t* ids_;
    std::size_t count_;
};

}  // namespace orvo::models
