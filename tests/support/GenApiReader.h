/*
 * Checks one port's GenApi description against the applet's own parameter tree. describe() fetches
 * the description as text, and describedLeaves() walks the tree to collect the parameters a reader
 * ought to find. With libaravis, expectReaderSeesPort() parses that text and gathers every feature
 * under "Root" through featuresBelow(). It then compares those names with the tree's, and checks
 * each feature's limits or entries against its node.
 */
#pragma once
// The GenApi description of a port as an applet hands it out, and (with libaravis) the check that
// an independent GenApi reader finds in it exactly the visible described parameters of the port's
// tree, with the tree's current limits and entries. For the info boards of every group
// (tests/support/InfoBoard.h).
//
//   expectReaderSeesPort(board, 0);   // fails the test where the reader and the tree differ

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "framework/info/ParameterInfoNode.h"

#if ORVO_HAVE_ARAVIS
#include <arv.h>
#endif

namespace info_board {

using orvo::info::ParameterInfoNode;

// Asks for the size first with a null buffer, then fetches into a string of that size.
template <class Board>
std::string describe(Board& b, std::int32_t port) {
    std::size_t size = 0;
    EXPECT_EQ(Fg_getParameterInfoXML(b.record(), port, nullptr, &size), 0);
    std::string xml(size, '\0');
    EXPECT_EQ(Fg_getParameterInfoXML(b.record(), port, xml.data(), &size), 0);
    // Cuts the text at its first NUL, so a terminator counted in the size does not reach the XML
    // parser.
    xml.resize(xml.find('\0') == std::string::npos ? xml.size() : xml.find('\0'));
    return xml;
}

// The leaves a GenApi reader should find: visible, of a kind the description carries (32-bit
// integers, doubles, texts and enumerations), outside the direct register category.
inline void describedLeaves(const ParameterInfoNode* category, std::map<std::string, const ParameterInfoNode*>& out) {
    // Returns before the loop, so nothing under this category is expected, not even its
    // subcategories.
    if (std::string(category->displayName) == "Direct Register Access") return;
    for (std::int32_t i = 0; i < category->value.category.childCount; ++i) {
        const ParameterInfoNode* child = category->value.category.children[i];
        switch (child->kind) {
        case orvo::info::kKindCategory:
            describedLeaves(child, out);
            break;
        case orvo::info::kKindInteger:
        case orvo::info::kKindSignedInteger:
        case orvo::info::kKindDouble:
        case orvo::info::kKindString:
        case orvo::info::kKindEnumeration:
            // A visibility of 0 keeps the node out. Keying by FG name means two nodes with one
            // name count once, and the later one wins.
            if (child->visibility != 0) out[child->fgName] = child;
            break;
        default:
            break;
        }
    }
}

#if ORVO_HAVE_ARAVIS

// Every feature reachable from "Root" through the categories, categories themselves left out.
inline void featuresBelow(ArvGc* gc, const std::string& name, std::set<std::string>& seen, std::set<std::string>& out) {
    // The seen set stops a feature listed by several categories, or a category cycle, from being
    // walked twice.
    if (!seen.insert(name).second) return;
    ArvGcNode* node = arv_gc_get_node(gc, name.c_str());
    // A name the description lists but never defines is skipped here; the set comparison then
    // reports it as missing.
    if (node == nullptr) return;
    if (!ARV_IS_GC_CATEGORY(node)) {
        out.insert(name);
        return;
    }
    for (const GSList* f = arv_gc_category_get_features(ARV_GC_CATEGORY(node)); f != nullptr; f = f->next) {
        featuresBelow(gc, static_cast<const char*>(f->data), seen, out);
    }
}

template <class Board>
void expectReaderSeesPort(Board& b, std::int32_t port) {
    const std::string xml = describe(b, port);
    ArvGc* gc = arv_gc_new(nullptr, xml.data(), xml.size());
    ASSERT_NE(gc, nullptr);

    std::map<std::string, const ParameterInfoNode*> expected;
    // The top-level categories of a port form a list linked by next, and each is walked.
    for (const ParameterInfoNode* top = b.root(port); top != nullptr; top = top->next) describedLeaves(top, expected);
    // An empty expectation would let the name comparison below pass on an empty description.
    ASSERT_FALSE(expected.empty());

    std::set<std::string> seen;
    std::set<std::string> features;
    featuresBelow(gc, "Root", seen, features);
    std::set<std::string> expectedNames;
    for (const auto& [name, node] : expected) expectedNames.insert(name);
    EXPECT_EQ(features, expectedNames);

    for (const auto& [name, n] : expected) {
        SCOPED_TRACE(name);
        ArvGcNode* feature = arv_gc_get_node(gc, name.c_str());
        ASSERT_NE(feature, nullptr);
        GError* error = nullptr;
        switch (n->kind) {
        case orvo::info::kKindInteger: {
            ASSERT_TRUE(ARV_IS_GC_INTEGER_NODE(feature));
            const auto& r = n->value.int32Range;
            ArvGcInteger* i = ARV_GC_INTEGER(feature);
            // Limits are compared as unsigned 32-bit values: a minimum held as -1 becomes
            // 4294967295 before widening to gint64.
            EXPECT_EQ(arv_gc_integer_get_min(i, &error), static_cast<gint64>(static_cast<std::uint32_t>(r.minimum)));
            EXPECT_EQ(arv_gc_integer_get_max(i, &error), static_cast<gint64>(static_cast<std::uint32_t>(r.maximum)));
            // A step of 0 leaves the increment unchecked.
            if (r.step != 0) {
                EXPECT_EQ(arv_gc_integer_get_inc(i, &error), r.step);
            }
            break;
        }
        case orvo::info::kKindDouble: {
            ASSERT_TRUE(ARV_IS_GC_FLOAT_NODE(feature));
            ArvGcFloat* f = ARV_GC_FLOAT(feature);
            const auto& r = n->value.doubleRange;
            // The tolerance is relative to the tree's limit, so a limit of 0 must match exactly.
            EXPECT_LE(std::fabs(arv_gc_float_get_min(f, &error) - r.minimum), std::fabs(r.minimum) * 1e-11);
            EXPECT_LE(std::fabs(arv_gc_float_get_max(f, &error) - r.maximum), std::fabs(r.maximum) * 1e-11);
            break;
        }
        case orvo::info::kKindString:
            EXPECT_TRUE(ARV_IS_GC_STRING_REG_NODE(feature));
            break;
        case orvo::info::kKindEnumeration: {
            ASSERT_TRUE(ARV_IS_GC_ENUMERATION(feature));
            std::map<gint64, std::string> want;
            const auto& e = n->value.enumeration;
            // Entries are compared as value-to-name maps, so their order in either list does not
            // matter.
            for (std::int32_t k = 0; k < e.entryCount; ++k) want[e.values[k]] = e.constantNames[k];
            std::map<gint64, std::string> got;
            for (const GSList* s = arv_gc_enumeration_get_entries(ARV_GC_ENUMERATION(feature)); s != nullptr;
                 s = s->next) {
                ArvGcEnumEntry* entry = ARV_GC_ENUM_ENTRY(s->data);
                got[arv_gc_enum_entry_get_value(entry, &error)] = arv_gc_feature_node_get_name(ARV_GC_FEATURE_NODE(entry));
            }
            EXPECT_EQ(got, want);
            break;
        }
        default:
            break;
        }
        // A single error slot collects every reader call for this feature; it is checked and freed
        // here so the next feature starts from null.
        EXPECT_EQ(error, nullptr);
        if (error != nullptr) g_error_free(error);
    }
    g_object_unref(gc);
}

#endif  // ORVO_HAVE_ARAVIS

}  // namespace info_board
