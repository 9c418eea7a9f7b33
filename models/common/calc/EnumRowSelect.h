#pragma once
// Value lists made from other lists at compile time, so that a list that is another one with rows
// left out, or with one row more, is written once:
//
//   constexpr bool isNoTransferSignal(std::int32_t v) { return v < 2100 || v > 2119; }
//   inline constexpr auto kOutputRows = selectEnumRows<kEventRows, isNoTransferSignal>();
//   inline constexpr auto kWithSoftware = appendEnumRow(kInputRows, {"Software", -1, "SOFTWARE"});

#include <array>
#include <cstddef>
#include <cstdint>

#include "models/common/calc/EnumRow.h"

namespace orvo::calc {

// The rows of `All` whose value `Keep` accepts, in their order.
template <const auto& All, bool (*Keep)(std::int32_t)>
constexpr auto selectEnumRows() {
    constexpr std::size_t kCount = [] {
        std::size_t count = 0;
        for (const EnumRow& row : All) {
            count += Keep(row.value) ? 1 : 0;
        }
        return count;
    }();
    std::array<EnumRow, kCount> out{};
    std::size_t k = 0;
    for (const EnumRow& row : All) {
        if (Keep(row.value)) {
            out[k++] = row;
        }
    }
    return out;
}

// `all` with `last` after its rows.
template <std::size_t N>
constexpr std::array<EnumRow, N + 1> appendEnumRow(const std::array<EnumRow, N>& all, EnumRow last) {
    std::array<EnumRow, N + 1> out{};
    for (std::size_t i = 0; i < N; ++i) {
        out[i] = all[i];
    }
    out[N] = last;
    return out;
}

}  // namespace orvo::calc
