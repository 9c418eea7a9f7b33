// The area groups' frame-buffer rule (forms/AreaProfile.h): a member with the reference's buffer
// keeps its design rows, one of one word per step takes the group's block, and any other buffer is
// refused by name of the group rather than given rows no design has.

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "models/common/forms/AreaProfile.h"

namespace area_profile_test {

using namespace orvo::models;

struct ToyGroup {
    struct Values {
        std::int32_t x = 0;
    };
};

struct Profile {
    std::uint32_t bufferWords;
};

constexpr std::string_view kTwoWordRows[] = {"P0_Bank1"};
constexpr RowEdits<DesignParameterRow> kOneWordBuffer{kTwoWordRows};
constexpr Profile kReference{2};

TEST(AreaProfile, TheBufferTakesTheGroupsBlockOnlyForOneWordPerStep) {
    struct Case {
        std::uint32_t bufferWords;
        bool edited;
    };
    for (const Case& c : {Case{2, false}, Case{1, true}}) {
        SCOPED_TRACE(c.bufferWords);
        MemberEdits<ToyGroup> m({});
        area::deriveBuffer(m, Profile{c.bufferWords}, kReference, kOneWordBuffer, "dual");
        EXPECT_EQ(m.empty(), !c.edited);
        const MemberDefinition<ToyGroup> d = m.definition({}, {});
        ASSERT_EQ(d.designRows.removed.size(), c.edited ? 1u : 0u);
        if (c.edited) {
            EXPECT_EQ(d.designRows.removed[0], "P0_Bank1");
        }
    }
}

TEST(AreaProfile, ABufferWithoutDesignRowsIsRefusedNamingTheGroup) {
    for (const char* kind : {"dual", "single"}) {
        MemberEdits<ToyGroup> m({});
        try {
            area::deriveBuffer(m, Profile{4}, kReference, kOneWordBuffer, kind);
            ADD_FAILURE() << "a four-word buffer was taken";
        } catch (const std::logic_error& e) {
            EXPECT_EQ(std::string(e.what()), std::string(kind) + "-area rules: no design rows for that buffer");
        }
        EXPECT_TRUE(m.empty());
    }
}

}  // namespace area_profile_test
