#pragma once
// How a family of groups lays out the house's categories in its info tree: the display name and
// the parent of each category it uses. The tree engine indexes the layout by category.
//
//   inline constexpr auto kLineCategories = categoryLayout({
//       {Category::DigitalIo, "Digital I/O", Category::None},
//       {Category::Gpo, "GPO", Category::DigitalIo},
//   });

#include <array>
#include <cstddef>
#include <initializer_list>

#include "models/common/catalogue/Category.h"
#include "models/common/engine/Group.h"

namespace orvo::models {

struct CategoryPlace {
    Category category;
    const char* displayName;
    Category parent;   // Category::None: at the top
};

// Categories a family does not use keep no name; no node of its members stands in them.
constexpr std::array<CategoryRow, static_cast<std::size_t>(Category::Count)> categoryLayout(
    std::initializer_list<CategoryPlace> places) {
    std::array<CategoryRow, static_cast<std::size_t>(Category::Count)> layout{};
    for (CategoryRow& row : layout) row = {nullptr, kNoCategory};
    for (const CategoryPlace& p : places) {
        layout[static_cast<std::size_t>(p.category)] = {p.displayName, static_cast<std::uint8_t>(p.parent)};
    }
    return layout;
}

}  // namespace orvo::models
