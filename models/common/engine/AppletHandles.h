#pragma once
// A group's handles and the tables that name them. A group numbers its members by an enumeration
// (its handles) with an indexOf, and keeps tables of records that each name their handle
// (`.applet`): the names of its libraries, the records of its members. Each table stands in the
// order of the handles, one record per handle:
//
//   inline constexpr NamedHandle<MyApplet> kMyAppletNames[] = {{MyApplet::kFirst, "Cap_First"}, ...};
//   inline constexpr auto kMyApplets = handlesOf(kMyAppletNames);
//   static_assert(inHandleOrder(kMyAppletNames, kMyApplets), "the names stand in handle order");

#include <array>
#include <cstddef>
#include <iterator>

namespace orvo::models {

// A handle and the name of its member (the name of its library and of its folder applets/<name>).
template <class Handle>
struct NamedHandle {
    Handle applet;
    const char* name;
};

// The handles a table names, in its order.
template <class Record, std::size_t N>
constexpr auto handlesOf(const Record (&records)[N]) {
    std::array<decltype(Record::applet), N> handles{};
    for (std::size_t i = 0; i < N; ++i) handles[i] = records[i].applet;
    return handles;
}

// Whether a table names every handle once, in handle order, and each handle's index (its group's
// indexOf) is its place.
template <class Records, class Handles>
constexpr bool inHandleOrder(const Records& records, const Handles& handles) {
    if (std::size(records) != std::size(handles)) return false;
    for (std::size_t i = 0; i < std::size(handles); ++i) {
        if (records[i].applet != handles[i] || indexOf(handles[i]) != i) return false;
    }
    return true;
}

}  // namespace orvo::models
