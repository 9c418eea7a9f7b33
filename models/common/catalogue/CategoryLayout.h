#pragma once
// How a family of groups lays out the house's categories in its info tree: the parent of each
// category it uses (its display name is the house's, Category.h). The tree engine indexes the
// layout by category.
//
//   inline constexpr auto kLineCategories = categoryLayout({
//       {Category::DigitalIo, Category::None},
//       {Category::Gpo, Category::DigitalIo},
//   });

#include <array>
#include <cstddef>
#include <initializer_list>

#include "models/common/catalogue/Category.h"
#include "models/common/engine/Group.h"

namespace orvo::models {

struct CategoryPlace {
    Category category;
    Category parent;   // Category::None: at the top
};

// Categories a family does not use keep no name; no node of its members stands in them.
constexpr std::array<CategoryRow, static_cast<std::size_t>(Category::Count)> categoryLayout(
    std::initializer_list<CategoryPlace> places) {
    std::array<CategoryRow, static_cast<std::size_t>(Category::Count)> layout{};
    for (CategoryRow& row : layout) row = {nullptr, kNoCategory};
    for (const CategoryPlace& p : places) {
        layout[static_cast<std::size_t>(p.category)] = {displayNameOf(p.category), static_cast<std::uint8_t>(p.parent)};
    }
    return layout;
}

}  // namespace orvo::models
