// A member's edits as its group's rules make them: a rule that changes nothing leaves no edit, a
// change stands in place of its row (and goes with it when the row is removed), and a rule that
// names a row the member lacks is refused at once.

#include "models/common/engine/MemberEdits.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

namespace orvo::models {
namespace member_edits_test {

struct TestGroup {
    struct Values {};
};
using R = Row<TestGroup>;

constexpr calc::EnumRow kAb[] = {{"A", 1, "X_A"}, {"B", 2, "X_B"}};
constexpr calc::EnumRow kC[] = {{"C", 3, "X_C"}};

R row(std::int32_t id, Check check, std::int64_t start) {
    R r;
    r.id = id;
    r.check = check;
    r.byDefault = byDefault(start);
    return r;
}
const std::array<R, 3> kReference{row(10, range(0, 100, 4), 0), row(20, range(4, 65535, 1), 1024), row(30, list(kAb), 1)};

std::vector<std::int32_t> ids(const std::vector<R>& rows) {
    std::vector<std::int32_t> out;
    for (const R& r : rows) out.push_back(r.id);
    return out;
}

TEST(MemberEdits, RulesThatFindNothingDifferentLeaveNoEdit) {
    MemberEdits<TestGroup> m(kReference);
    m.limit(10, &Check::step, 4);
    m.limit(20, &Check::minimum, 4);
    m.values(30, kAb, 1);
    m.design({});
    EXPECT_TRUE(m.empty());
    m.limit(20, &Check::minimum, 1);
    EXPECT_FALSE(m.empty());
}

TEST(MemberEdits, ChangesStandInPlaceAndLeaveWithTheirRow) {
    MemberEdits<TestGroup> m(kReference);
    m.limit(10, &Check::step, 8);
    m.limit(20, &Check::minimum, 1);
    m.limit(20, &Check::maximum, m.row(20).check.maximum - m.row(20).check.minimum);   // reads its own change
    m.values(30, kC, 3);
    m.remove({10});
    EXPECT_FALSE(m.has(10));
    m.limit(10, &Check::step, 2);   // a limit of a row the member lacks: nothing to say
    const std::vector<R> inserted{row(40, range(0, 1), 0)};
    m.insert(20, inserted);
    m.limit(40, &Check::maximum, 7);

    const MemberDefinition<TestGroup> d = m.definition({}, {});
    const std::vector<R> rows = applyTableEdits<R>(kReference, d.rows);
    EXPECT_EQ(ids(rows), (std::vector<std::int32_t>{20, 40, 30}));
    EXPECT_EQ(rows[0].check.minimum, 1);
    EXPECT_EQ(rows[0].check.maximum, 65534);
    EXPECT_EQ(rows[1].check.maximum, 7);
    EXPECT_EQ(rows[2].check.entries.data(), kC);
    EXPECT_EQ(rows[2].byDefault.integer[0], 3);
}

TEST(MemberEdits, RulesNamingARowTheMemberLacksAreRefused) {
    MemberEdits<TestGroup> m(kReference);
    m.remove({30});
    EXPECT_THROW(m.remove({30}), std::logic_error);
    EXPECT_THROW(m.change(30), std::logic_error);
    EXPECT_THROW(m.row(99), std::logic_error);
    EXPECT_THROW(m.values(99, kAb, 1), std::logic_error);
    // A design block or an order edit naming a missing row fails when the tables are built.
    const std::string_view missing[] = {"NoSuchDesignRow"};
    m.design({missing});
    const MemberDefinition<TestGroup> d = m.definition({}, {});
    const DesignParameterRow designRows[] = {{"Row", DesignAccess::kRead, DesignValueForm::kUInt32}};
    EXPECT_THROW(applyTableEdits<DesignParameterRow>(designRows, d.designRows), std::logic_error);
}

TEST(MemberEdits, OneOrderEditMovesTheTreeKeysAndDefaultsAlike) {
    MemberEdits<TestGroup> m(kReference);
    const std::int32_t moved[] = {10};
    const IdInsertion afterThirty[] = {{30, moved}};
    m.reorder({moved, afterThirty});
    const MemberDefinition<TestGroup> d = m.definition({}, {});
    const std::int32_t order[] = {10, 20, 30};
    for (const OrderEdits& e : {d.treeOrder, d.configOrder, d.defaultOrder}) {
        EXPECT_EQ(applyOrderEdits(order, e), (std::vector<std::int32_t>{20, 30, 10}));
    }
}

TEST(MemberEdits, TheWrapperVersionIsTheVersionsLastTwoParts) {
    EXPECT_STREQ(lastTwoParts("2.1.1.7"), "1.7");
    EXPECT_STREQ(lastTwoParts("2.1.1.8"), "1.8");
    EXPECT_STREQ(lastTwoParts("1.8"), "1.8");
    EXPECT_STREQ(lastTwoParts("7"), "7");
}

}  // namespace member_edits_test
}  // namespace orvo::models
