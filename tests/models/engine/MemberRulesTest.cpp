// A member derived from its profile: the edits its group's rules make (rows, design parts on every
// port), and the tables they give.
// A rule that reads or changes a row the member has not is a fault in the rules and must show.

#include "models/common/engine/MemberEdits.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace orvo::models {
namespace member_rules_test {

struct ToyGroup {
    struct Values {
        std::int32_t x = 0;
    };
};
using R = Row<ToyGroup>;

enum class ToySlot : std::uint16_t { A, B };
constexpr SlotForm slotFormOf(ToySlot) { return SlotForm::Group; }

constexpr R row(std::int32_t id, std::int64_t maximum) {
    R r;
    r.id = id;
    r.check = range(0, maximum, 1);
    return r;
}

const R kRows[] = {row(1, 10), row(2, 20), row(3, 30), row(4, 40)};
const DesignParameterRow kDesignRows[] = {
    {"P0_A", DesignAccess::kWrite, DesignValueForm::kUInt32, slot(ToySlot::A), 0},
    {"P1_A", DesignAccess::kWrite, DesignValueForm::kUInt32, slot(ToySlot::A), 1},
    {"P0_B", DesignAccess::kWrite, DesignValueForm::kUInt32, slot(ToySlot::B), 0},
    {"P0_Lookup", DesignAccess::kLookUpOnly, DesignValueForm::kUInt32},
};

std::string ids(const std::vector<R>& rows) {
    std::string out;
    for (const R& r : rows) out += std::to_string(r.id);
    return out;
}
std::string names(const std::vector<DesignParameterRow>& rows) {
    std::string out;
    for (const DesignParameterRow& r : rows) out += std::string(r.name) + " ";
    return out;
}

TEST(MemberRules, RulesEditsGiveTheMembersTables) {
    MemberEdits<ToyGroup> m(kRows, kDesignRows);
    const R inserted[] = {row(9, 90)};
    m.remove({2});
    m.insert(3, inserted);
    EXPECT_FALSE(m.has(2));
    EXPECT_TRUE(m.has(3));
    // Two rules change one row: the second sees the first's change.
    m.change(3, [](R& r) { r.check.maximum = 33; });
    m.change(3, [](R& r) { r.check.minimum = r.check.maximum - 3; });
    m.change(9, [](R& r) { r.check.step = 3; });   // a row a rule inserted
    EXPECT_EQ(m.row(3).check.minimum, 30);
    EXPECT_EQ(m.row(9).check.maximum, 90);
    EXPECT_EQ(m.row(1).check.maximum, 10);   // untouched: the reference's

    // A slot on every port, never a row without one; a design row a rule inserted stays.
    const DesignParameterRow insertedDesign[] = {{"P1_New", DesignAccess::kWrite, DesignValueForm::kUInt32, slot(ToySlot::A), 1}};
    m.insertDesignRows("P0_B", insertedDesign);
    m.removeDesignSlots({slot(ToySlot::A)});

    const MemberDefinition<ToyGroup> d = m.definition({.name = "Toy"}, AppletConstants{});
    const std::vector<R> rows = applyTableEdits<R>(kRows, d.rows);
    EXPECT_EQ(ids(rows), "1394");
    EXPECT_EQ(rows[1].check.minimum, 30);
    EXPECT_EQ(rows[1].check.maximum, 33);
    EXPECT_EQ(rows[2].check.step, 3);
    EXPECT_EQ(names(applyTableEdits<DesignParameterRow>(kDesignRows, d.designRows)), "P0_B P1_New P0_Lookup ");
}

TEST(MemberRules, RulesNamingRowsTheMemberHasNotAreRefused) {
    MemberEdits<ToyGroup> m(kRows, kDesignRows);
    m.remove({4});
    EXPECT_THROW(m.row(4), std::logic_error);
    EXPECT_THROW(m.change(4, [](R&) {}), std::logic_error);
    EXPECT_THROW(m.change(7, [](R&) {}), std::logic_error);
    // Removing a row twice fails at once; a design row the reference lacks when the tables are built.
    EXPECT_THROW(m.remove({4}), std::logic_error);
    const std::string_view missing[] = {"P2_A"};
    m.removeDesignRows(missing);
    const MemberDefinition<ToyGroup> d = m.definition({}, AppletConstants{});
    EXPECT_THROW(applyTableEdits<DesignParameterRow>(kDesignRows, d.designRows), std::logic_error);
}

}  // namespace member_rules_test
}  // namespace orvo::models
