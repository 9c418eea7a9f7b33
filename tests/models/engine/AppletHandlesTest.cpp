// A group's handles and the tables that name them: the handles come out in the table's order, and
// a table out of step with the handles (one missing or extra, two swapped, a handle whose index is
// not its place) is caught.

#include "models/common/engine/AppletHandles.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace orvo::models::applet_handles_test {

enum class Toy : std::uint8_t { kA = 0, kB = 1, kC = 2 };
constexpr std::size_t indexOf(Toy t) { return static_cast<std::size_t>(t); }

// A handle whose index is not its place: kY sits first but counts as 1.
enum class Skewed : std::uint8_t { kX = 0, kY = 1 };
constexpr std::size_t indexOf(Skewed s) { return s == Skewed::kY ? 1 : 0; }

constexpr NamedHandle<Toy> kNames[] = {{Toy::kA, "a"}, {Toy::kB, "b"}, {Toy::kC, "c"}};
constexpr auto kToys = handlesOf(kNames);

TEST(AppletHandles, HandlesComeOutInTheTablesOrder) {
    static_assert(std::is_same_v<decltype(kToys), const std::array<Toy, 3>>);
    EXPECT_EQ(kToys, (std::array<Toy, 3>{Toy::kA, Toy::kB, Toy::kC}));
    constexpr NamedHandle<Toy> reversed[] = {{Toy::kC, "c"}, {Toy::kA, "a"}};
    EXPECT_EQ(handlesOf(reversed), (std::array<Toy, 2>{Toy::kC, Toy::kA}));
}

TEST(AppletHandles, ATableOutOfStepWithTheHandlesIsCaught) {
    constexpr NamedHandle<Toy> swapped[] = {{Toy::kA, "a"}, {Toy::kC, "c"}, {Toy::kB, "b"}};
    constexpr NamedHandle<Toy> missing[] = {{Toy::kA, "a"}, {Toy::kB, "b"}};
    constexpr NamedHandle<Toy> extra[] = {{Toy::kA, "a"}, {Toy::kB, "b"}, {Toy::kC, "c"}, {Toy::kC, "c"}};
    static_assert(inHandleOrder(kNames, kToys), "the groups check their tables at compile time");
    EXPECT_FALSE(inHandleOrder(swapped, kToys));
    EXPECT_FALSE(inHandleOrder(missing, kToys));
    EXPECT_FALSE(inHandleOrder(extra, kToys));

    // The table and the handles agree, but a handle's index is not its place.
    constexpr NamedHandle<Skewed> skewed[] = {{Skewed::kY, "y"}, {Skewed::kX, "x"}};
    EXPECT_FALSE(inHandleOrder(skewed, handlesOf(skewed)));
    constexpr NamedHandle<Skewed> straight[] = {{Skewed::kX, "x"}, {Skewed::kY, "y"}};
    EXPECT_TRUE(inHandleOrder(straight, handlesOf(straight)));
}

}  // namespace orvo::models::applet_handles_test
