#pragma once
// Row adapters: a named setter written in its own value form becomes a row's setter, which reads
// the caller's value from the pointer in that form.
//
//   void set_FG_WIDTH(Port<G>& p, std::int32_t value, bool throwOnError);
//   bind<G>(fg::kWidth, {..., .set = named<&set_FG_WIDTH>})
//
//   void setRange(Port<G>&, const FieldAccessRecord*, bool);  void setEntry(Port<G>&, const IndexedValue*, bool);
//   bind<G>(fg::kLutValueRed, {..., .set = lutRecord<&setRange, &setEntry>})   // 4096: a range, else one entry

#include <cstdint>
#include <cstring>
#include <type_traits>

#include "models/common/engine/GetterForm.h"
#include "models/common/engine/PortContext.h"

namespace orvo::models {

template <class F>
struct NamedSetterTraits;
template <class P, class T>
struct NamedSetterTraits<void (*)(P&, T, bool)> {
    using Port = P;
    using Value = T;
};

template <auto Fn>
void named(typename NamedSetterTraits<decltype(Fn)>::Port& port, const void* value, std::int32_t,
           bool throwOnError) {
    using T = typename NamedSetterTraits<decltype(Fn)>::Value;
    if constexpr (std::is_pointer_v<T>) {
        Fn(port, static_cast<T>(value), throwOnError);
    } else {
        T v;
        std::memcpy(&v, value, sizeof v);
        Fn(port, v, throwOnError);
    }
}

// Lookup-table rows: type code 4096 is a range (field-access record), any other one entry
// (indexed value).
template <auto Range, auto Entry>
void lutRecord(typename NamedSetterTraits<decltype(Range)>::Port& port, const void* value, std::int32_t type,
               bool throwOnError) {
    if (type == kDesignFieldRecord) {
        Range(port, static_cast<const FieldAccessRecord*>(value), throwOnError);
    } else {
        Entry(port, static_cast<const IndexedValue*>(value), throwOnError);
    }
}

}  // namespace orvo::models
