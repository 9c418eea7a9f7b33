#pragma once
// Logical design slots: how a setter names the design parameter it writes without knowing its
// name. Each form (lookup tables, camera simulator, a group's trigger block...) has an enum of
// its own parameters; a group's design-row table tags each row with the slot it stands for and
// the camera port that reaches it. At start-up every port resolves its slots once into a flat
// table of design-table indexes, so a set pays one add and one load per design write.
//
//   enum class LutSlot : std::uint16_t { Red, Green, Blue, Gray, Enable };
//   constexpr SlotForm slotFormOf(LutSlot) { return SlotForm::Lut; }      // found by ADL
//
//   {"Device1_Process1_LookupTable_R_LUTcontent", kWrite, kLut, slot(LutSlot::Red), 1},
//   port.context.write(slot(LutSlot::Red), &record, kDesignFieldRecord);
//
// A dual design tags port 0's and port 1's rows; a single-camera design tags its camera rows
// (Device1_Process0_...) and its trigger rows (Device1_Process1_...) both with port 0, since
// both are reached with DMA index 0.
//
// The names a design announces only at run time (its debug points, its output formats) lie in
// the process of the port's camera. A port's slot map also holds that process, as the port's
// first camera row (SlotForm::Camera) names it, so nothing builds a design name from a port
// number: "Device1_Process1_Camera_DvalMode" tagged port 0 puts port 0's camera in process 1.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace orvo::models {

enum class SlotForm : std::uint8_t {
    None = 0,
    Camera,          // camera interface, DVAL, pixel clock
    Region,          // DRAM window of the region of interest
    Dram,            // frame buffer size
    Sorter,          // tap-geometry sorter and line address generator
    OutputFormat,
    Lut,
    WhiteBalance,
    Bayer,
    Simulator,
    ImageSelector,
    Debug,
    Board,           // applet properties and board status, read by every port
    Trigger,         // a group's own trigger and I/O block
    TriggerShared,   // the part of that block every port reaches under one name
    Status,          // status values a group reads back
    Group,           // whatever else a group names
    LineBayer,       // the Bayer stage and sampling select of a design that takes one line at a time
    Count,
};

struct DesignSlot {
    SlotForm form = SlotForm::None;
    std::uint16_t index = 0;

    constexpr bool isSet() const { return form != SlotForm::None; }
    friend constexpr bool operator==(DesignSlot, DesignSlot) = default;
};

// The slot of an enumerator of a form's own slot enum (slotFormOf found by argument lookup).
template <class E>
constexpr DesignSlot slot(E e) {
    return {slotFormOf(e), static_cast<std::uint16_t>(e)};
}
// The k-th of a run of numbered slots (Select0 ... Select15), counted from `first`.
template <class E>
constexpr DesignSlot slot(E first, std::size_t k) {
    return {slotFormOf(first), static_cast<std::uint16_t>(static_cast<std::size_t>(first) + k)};
}

// Port tag of a design row that every camera port reaches under the same name.
inline constexpr std::int8_t kEveryPort = -1;

// The design process a name lies in, from its "<device>_Process<n>_" head: n and that head
// ("Device1_Process1_" of "Device1_Process1_Camera_DvalMode"). False for a name of another shape.
constexpr bool designProcessOf(std::string_view name, std::int32_t& process, std::string_view& prefix) {
    constexpr std::string_view kProcess = "_Process";
    const std::size_t at = name.find(kProcess);
    if (at == 0 || at == std::string_view::npos || name.substr(0, at).find('_') != std::string_view::npos) {
        return false;
    }
    std::size_t end = at + kProcess.size();
    std::int32_t number = 0;
    const std::size_t digits = end;
    while (end < name.size() && name[end] >= '0' && name[end] <= '9' && end - digits < 6) {
        number = number * 10 + (name[end] - '0');
        ++end;
    }
    if (end == digits || end >= name.size() || name[end] != '_') return false;
    process = number;
    prefix = name.substr(0, end + 1);
    return true;
}

// One port's resolved slots: slot -> index of the row in the applet's design-id table, -1 where
// the design table has no row for it. Built once at start-up, read without a lock.
class SlotMap {
public:
    SlotMap() = default;

    // rows: anything with `slot` and `port` fields, in design-table order.
    template <class Row>
    static SlotMap build(std::span<const Row> rows, std::int32_t port) {
        SlotMap map;
        std::array<std::size_t, kForms> sizes{};
        for (const Row& row : rows) {
            if (!row.slot.isSet() || !reaches(row.port, port)) continue;
            std::size_t& size = sizes[static_cast<std::size_t>(row.slot.form)];
            if (row.slot.index + 1u > size) size = row.slot.index + 1u;
        }
        std::size_t at = 0;
        for (std::size_t f = 0; f < kForms; ++f) {
            map.offsets_[f] = static_cast<std::uint32_t>(at);
            at += sizes[f];
        }
        map.offsets_[kForms] = static_cast<std::uint32_t>(at);
        map.indexes_.assign(at, -1);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const Row& row = rows[i];
            if (!row.slot.isSet() || !reaches(row.port, port)) continue;
            std::int32_t& cell = map.indexes_[map.offsets_[static_cast<std::size_t>(row.slot.form)] + row.slot.index];
            // The first row tagged with a slot holds it: a port's own row is listed before a
            // shared one of the same slot in every table that has both.
            if (cell < 0) cell = static_cast<std::int32_t>(i);
            if (map.cameraProcess_ < 0 && row.port == port && row.slot.form == SlotForm::Camera) {
                map.takeCameraProcess(row.name);
            }
        }
        return map;
    }

    // Design-table index of a slot, or -1.
    std::int32_t operator[](DesignSlot s) const {
        const auto f = static_cast<std::size_t>(s.form);
        if (f >= kForms) return -1;
        const std::uint32_t at = offsets_[f] + s.index;
        return at < offsets_[f + 1] ? indexes_[at] : -1;
    }

    // The design process of the port's camera and the head of its design names
    // ("Device1_Process0_"); -1 and an empty head when the port has no camera row of its own.
    std::int32_t cameraProcess() const { return cameraProcess_; }
    const char* cameraPrefix() const { return cameraPrefix_.c_str(); }

private:
    static constexpr std::size_t kForms = static_cast<std::size_t>(SlotForm::Count);
    static bool reaches(std::int8_t rowPort, std::int32_t port) { return rowPort == kEveryPort || rowPort == port; }

    // A camera row whose name names no process is a fault in the table.
    void takeCameraProcess(std::string_view name) {
        std::string_view prefix;
        if (!designProcessOf(name, cameraProcess_, prefix)) {
            throw std::logic_error("a camera design row names no process: " + std::string(name));
        }
        cameraPrefix_ = prefix;
    }

    std::array<std::uint32_t, kForms + 1> offsets_{};
    std::vector<std::int32_t> indexes_;
    std::int32_t cameraProcess_ = -1;
    std::string cameraPrefix_;
};

}  // namespace orvo::models
