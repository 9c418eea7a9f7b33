#pragma once
// A group's row of an FG parameter: the catalogue's entry (FgCatalogue.h) bound to the group's own
// value block, setter, getter and design slots, with the facts in which the group differs from the
// house: its limits, a narrower value list, a category or access of its own tree, its default.
// Whatever a binding leaves out is the entry's.
//
//   bind<G>(fg::kWidth, {.check = range(8, 16384, 8),
//                        .shadow = field<&V::width>,
//                        .set = named<&line_region::set_FG_WIDTH<G>>,
//                        .byDefault = byDefault(1024)}),
//
// bind is evaluated when the table is compiled: an id the catalogue lacks stops the compilation.

#include <cstdint>
#include <optional>
#include <stdexcept>

#include "models/common/catalogue/FgCatalogue.h"
#include "models/common/engine/FgRow.h"

namespace orvo::models {

template <class G>
struct Binding {
    using V = typename G::Values;
    using RowT = Row<G>;

    // Where the group differs from the house.
    std::optional<const char*> description{};
    std::optional<Form> form{};
    std::optional<Check> check{};
    // The group's own.
    Shadow<V> shadow{};
    DesignWrite write{};
    typename RowT::Setter set = nullptr;
    typename RowT::Getter get = nullptr;
    typename RowT::TextGetter getText = nullptr;
    DesignRead read{};
    typename RowT::Constant constant = nullptr;
    bool objectWide = false;
    // The node in the group's tree, where it differs.
    std::optional<Category> category{};   // Category::None: no node in the group
    std::optional<const char*> displayName{};
    std::optional<const char*> unit{};
    std::optional<std::int8_t> access{};
    std::optional<std::int8_t> level{};
    std::optional<std::int8_t> visibility{};
    std::optional<NodeKind> kind{};
    std::optional<const char*> text{};
    std::optional<Mcf> mcf{};
    Default byDefault{};
    Default initially{};
};

template <class G>
constexpr Row<G> bind(FgName name, const Binding<G>& b) {
    const FgEntry& e = fgEntry(name);
    Row<G> r;
    r.id = e.id;
    r.name = e.name;
    r.description = b.description.value_or(e.description);
    r.form = b.form.value_or(e.form);
    r.check = b.check.value_or(e.check);
    r.shadow = b.shadow;
    r.write = b.write;
    r.set = b.set;
    r.get = b.get;
    r.getText = b.getText;
    r.read = b.read;
    r.constant = b.constant;
    r.objectWide = b.objectWide;
    r.node = e.node;
    if (b.category) r.node.category = static_cast<std::uint8_t>(*b.category);
    if (b.displayName) r.node.displayName = *b.displayName;
    if (b.unit) r.node.unit = *b.unit;
    if (b.access) r.node.access = *b.access;
    if (b.level) r.node.level = *b.level;
    if (b.visibility) r.node.visibility = *b.visibility;
    if (b.kind) r.node.kind = *b.kind;
    if (b.text) r.node.text = *b.text;
    r.mcf = b.mcf.value_or(e.mcf);
    r.byDefault = b.byDefault;
    r.initially = b.initially;
    return r;
}

}  // namespace orvo::models
