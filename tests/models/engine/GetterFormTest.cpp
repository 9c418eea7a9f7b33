// The getter forms on their own: the bounds of lookup-table records, null value locations and
// texts cut to the caller's buffer.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <span>

#include "models/common/engine/GetterForm.h"

namespace getter_form_test {

using namespace orvo::models;

template <class F>
std::int32_t codeOf(F&& f) {
    try {
        f();
    } catch (std::int32_t code) {
        return code;
    }
    return 0;
}

TEST(GetterForm, LookupTableEntryAndRangeStayInsideTheTable) {
    std::array<std::int32_t, 256> table{};
    for (std::size_t i = 0; i < table.size(); ++i) table[i] = static_cast<std::int32_t>(i * 3);
    const std::span<const std::int32_t> t(table);

    IndexedValue entry{0, 255};
    EXPECT_EQ(codeOf([&] { getLutEntry(t, &entry); }), 0);
    EXPECT_EQ(entry.value, 765u);
    entry.index = 256;
    EXPECT_EQ(codeOf([&] { getLutEntry(t, &entry); }), -2070);

    std::array<std::uint32_t, 260> out{};
    out.fill(0xDEADBEEF);
    struct Case {
        std::uint32_t index, count;
        std::int32_t code;
    } cases[] = {{200, 56, 0}, {200, 57, -2070}, {0, 256, 0}, {0, 257, -2070},
                 {256, 0, -2070}, {10, 0, 0}, {0xFFFFFFFFu, 2, -2070}, {2, 0xFFFFFFFFu, -2070}};
    for (const Case& c : cases) {
        FieldAccessRecord record{2, c.index, c.count, 0, out.data()};
        EXPECT_EQ(codeOf([&] { getLutRange(t, &record); }), c.code) << c.index << "+" << c.count;
    }
    // The last successful copy was {10, 0}: nothing; before it {0, 256}: the whole table, and
    // never the guard entries behind it.
    EXPECT_EQ(out[255], 765u);
    EXPECT_EQ(out[256], 0xDEADBEEFu);

    // 8-byte element types get each entry widened into its own element.
    std::array<std::uint64_t, 3> wide{};
    FieldAccessRecord record{4, 1, 2, 0, wide.data()};
    EXPECT_EQ(codeOf([&] { getLutRange(t, &record); }), 0);
    EXPECT_EQ(wide[0], 3u);
    EXPECT_EQ(wide[1], 6u);
    EXPECT_EQ(wide[2], 0u);
    // Unknown element type: nothing copied.
    out.fill(7);
    FieldAccessRecord odd{9, 0, 4, 0, out.data()};
    EXPECT_EQ(codeOf([&] { getLutRange(t, &odd); }), 0);
    EXPECT_EQ(out[0], 7u);
}

TEST(GetterForm, NullValueIsRefused) {
    EXPECT_EQ(codeOf([] { getStoredIntValue(1, nullptr); }), -2070);
    EXPECT_EQ(codeOf([] { getStored64BitValue(1.0, nullptr); }), -2070);
    EXPECT_EQ(codeOf([] { copyText("x", nullptr, 10); }), -2070);
}

TEST(GetterForm, TextsAreCutToTheirBufferAndTerminated) {
    char buffer[8];
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(copyText("0123456789", buffer, 5), 4u);
    EXPECT_STREQ(buffer, "0123");
    EXPECT_EQ(buffer[5], 'x');
    EXPECT_EQ(copyText("ab", buffer, sizeof buffer), 2u);
    EXPECT_STREQ(buffer, "ab");
    EXPECT_EQ(copyText("ab", buffer, 0), 0u);
    EXPECT_EQ(copyText(nullptr, buffer, sizeof buffer), 0u);
    EXPECT_STREQ(buffer, "");
}

}  // namespace getter_form_test
