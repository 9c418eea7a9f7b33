// The configuration keys of the dual-line members: how many each saves, stores and applies, each
// key once, every applied key also stored.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "tests/support/GroupTables.h"

namespace orvo::models::dual_line {
namespace dual_line_config_keys_test {

using tables::ConfigKeyRow;
using tables::configKeyRows;

struct KeyCounts {
    DualLineApplet applet;
    std::size_t saved, stored, applied, savedOnly, storedOnly;
};

TEST(LineConfigKeys, SavedStoredAndAppliedPerMember) {
    const KeyCounts cases[] = {
        // Saved and never read: the debug source, the two debug enables, the simulator's active
        // and passive parts, the digital inputs and the signal analyzers' statuses.
        {DualLineApplet::kLuma, 121, 106, 94, 15, 12},
        {DualLineApplet::kTri, 121, 106, 94, 15, 12},
        {DualLineApplet::kMosaic, 119, 104, 92, 15, 12},
    };
    for (const KeyCounts& c : cases) {
        SCOPED_TRACE(appletName(c.applet));
        const auto keys = configKeyRows(c.applet);
        const auto count = [&](auto predicate) {
            return static_cast<std::size_t>(std::count_if(keys.begin(), keys.end(), predicate));
        };
        EXPECT_EQ(keys.size(), c.saved);
        EXPECT_EQ(count([](const ConfigKeyRow& k) { return k.readInPass1(); }), c.stored);
        EXPECT_EQ(count([](const ConfigKeyRow& k) { return k.readInPass2(); }), c.applied);
        EXPECT_EQ(count([](const ConfigKeyRow& k) { return !k.readInPass1() && !k.readInPass2(); }), c.savedOnly);
        EXPECT_EQ(count([](const ConfigKeyRow& k) { return k.readInPass1() && !k.readInPass2(); }), c.storedOnly);
        // Every key once, every applied key also stored; the keys only stored are applied by another.
        std::vector<std::int32_t> ids;
        for (const ConfigKeyRow& k : keys) {
            ids.push_back(k.fgId);
            if (k.readInPass2()) {
                EXPECT_TRUE(k.readInPass1()) << k.key();
            }
        }
        std::sort(ids.begin(), ids.end());
        EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
    }
}

}  // namespace dual_line_config_keys_test
}  // namespace orvo::models::dual_line
