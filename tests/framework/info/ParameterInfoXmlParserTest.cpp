// An independent GenApi reader must see every written parameter as a feature of the right kind,
// with the tree's limits and entries, under the category it was filed in.

#include <arv.h>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "framework/info/ParameterInfoBuilderXML.h"
#include "tests/framework/info/InfoTestTrees.h"
#include "tests/framework/info/XmlWellFormed.h"

namespace orvo::info {
namespace {

// A leaf the reader must find, together with the category that directly holds it, because features
// are checked under their immediate category.
struct Written {
    const ParameterInfoNode* node;
    const ParameterInfoNode* category;
};

// The leaves a GenApi reader should find: visible, of a written kind, not direct registers.
std::vector<Written> writtenLeaves(const ParameterInfoTree& tree, std::int32_t process) {
    std::vector<Written> out;
    // Walks depth first with an explicit stack seeded from the chain of top-level categories; the
    // caller does not depend on the order. Only the direct parent's name is compared with "Direct
    // Register Access".
    std::vector<const ParameterInfoNode*> pending;
    for (const ParameterInfoNode* top = tree.getRoot(process); top != nullptr; top = top->next) {
        pending.push_back(top);
    }
    while (!pending.empty()) {
        const ParameterInfoNode* cat = pending.back();
        pending.pop_back();
        for (std::int32_t i = 0; i < cat->value.category.childCount; ++i) {
            const ParameterInfoNode* child = cat->value.category.children[i];
            const int k = child->kind;
            if (k == kKindCategory) {
                pending.push_back(child);
            } else if (child->visibility != 0 && std::string(cat->displayName) != "Direct Register Access" &&
                       (k == kKindInteger || k == kKindSignedInteger || k == kKindDouble || k == kKindString ||
                        k == kKindEnumeration)) {
                out.push_back({child, cat});
            }
        }
    }
    return out;
}

std::set<std::string> categoryFeatures(ArvGc* gc, const std::string& name) {
    // Gives the feature names a category lists, or an empty set when the node is missing or is not
    // a category, so a missing category shows up as a failed count rather than a crash.
    std::set<std::string> features;
    ArvGcNode* node = arv_gc_get_node(gc, name.c_str());
    if (node != nullptr && ARV_IS_GC_CATEGORY(node)) {
        for (const GSList* f = arv_gc_category_get_features(ARV_GC_CATEGORY(node)); f != nullptr; f = f->next) {
            features.insert(static_cast<const char*>(f->data));
        }
    }
    return features;
}

// What a reader gives back for an escaped text: the entities resolved.
std::string unescape(std::string text) {
    // "&amp;" is resolved last, so "&amp;lt;" becomes "&lt;" and not "<"; each search resumes one
    // past the replacement, so an inserted "&" is not scanned again.
    const std::pair<std::string, std::string> entities[] = {
        {"&quot;", "\""}, {"&apos;", "'"}, {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}};
    for (const auto& [entity, ch] : entities) {
        for (auto pos = text.find(entity); pos != std::string::npos; pos = text.find(entity, pos + 1)) {
            text.replace(pos, entity.size(), ch);
        }
    }
    return text;
}

void expectNear12(double expected, double actual, const std::string& what) {
    // The tolerance is relative to the expected value, so an expected zero requires exact
    // equality.
    EXPECT_LE(std::fabs(expected - actual), std::fabs(expected) * 1e-11) << what;
}

// Builds the XML for one process, checks that it is well formed and parses it with aravis. For
// each written leaf it then compares kind, description, register address, limits or entries, and
// where the leaf is filed. The description is compared with the escaped display name after
// unescaping, which is what a reader returns.
void expectReaderSeesTree(const ParameterInfoTree& tree, std::int32_t process, const char* appletName) {
    const std::string xml = ParameterInfoBuilderXML(tree, appletName, process).buildXml();
    test::expectWellFormed(xml);
    ArvGc* gc = arv_gc_new(nullptr, xml.data(), xml.size());
    ASSERT_NE(gc, nullptr);

    const std::vector<Written> leaves = writtenLeaves(tree, process);
    ASSERT_FALSE(leaves.empty());
    // Each category holding a written leaf, sub-categories included, must be listed directly under
    // Root.
    const std::set<std::string> rootFeatures = categoryFeatures(gc, "Root");
    for (const Written& w : leaves) {
        const ParameterInfoNode& n = *w.node;
        const std::string name = n.fgName;
        SCOPED_TRACE(name);
        ArvGcNode* feature = arv_gc_get_node(gc, name.c_str());
        ASSERT_NE(feature, nullptr);
        EXPECT_EQ(arv_gc_feature_node_get_description(ARV_GC_FEATURE_NODE(feature)),
                  unescape(ParameterInfoBuilderXML::escapeXml(n.displayName)));

        GError* error = nullptr;
        // A string feature is its own register, so its address is on the node named by the FG
        // name; other kinds are read through a separate node whose name adds "_Reg".
        const std::string registerName = n.kind == kKindString ? name : name + "_Reg";
        ArvGcNode* reg = arv_gc_get_node(gc, registerName.c_str());
        ASSERT_NE(reg, nullptr);
        ASSERT_TRUE(ARV_IS_GC_REGISTER(reg));
        // The register address must equal the leaf's FG id.
        EXPECT_EQ(arv_gc_register_get_address(ARV_GC_REGISTER(reg), &error), static_cast<guint64>(n.fgId));
        EXPECT_EQ(error, nullptr);

        switch (n.kind) {
        case kKindInteger:
        case kKindSignedInteger: {
            ASSERT_TRUE(ARV_IS_GC_INTEGER_NODE(feature));
            ArvGcInteger* i = ARV_GC_INTEGER(feature);
            const auto& r = n.value.int32Range;
            const bool isSigned = n.kind == kKindSignedInteger;
            // An unsigned kind reads the stored int32 as uint32, so -1 would be expected as
            // 4294967295; a signed kind keeps the sign.
            auto expected = [isSigned](std::int32_t v) {
                return isSigned ? static_cast<gint64>(v) : static_cast<gint64>(static_cast<std::uint32_t>(v));
            };
            EXPECT_EQ(arv_gc_integer_get_min(i, &error), expected(r.minimum));
            EXPECT_EQ(arv_gc_integer_get_max(i, &error), expected(r.maximum));
            // Only a non-zero step is compared with the reader's increment.
            if (r.step != 0) {
                EXPECT_EQ(arv_gc_integer_get_inc(i, &error), expected(r.step));
            }
            EXPECT_EQ(error, nullptr);
            break;
        }
        case kKindDouble: {
            ASSERT_TRUE(ARV_IS_GC_FLOAT_NODE(feature));
            ArvGcFloat* f = ARV_GC_FLOAT(feature);
            expectNear12(n.value.doubleRange.minimum, arv_gc_float_get_min(f, &error), "min");
            expectNear12(n.value.doubleRange.maximum, arv_gc_float_get_max(f, &error), "max");
            EXPECT_EQ(error, nullptr);
            break;
        }
        case kKindString:
            EXPECT_TRUE(ARV_IS_GC_STRING_REG_NODE(feature));
            break;
        case kKindEnumeration: {
            ASSERT_TRUE(ARV_IS_GC_ENUMERATION(feature));
            std::map<gint64, std::string> expected;
            const auto& e = n.value.enumeration;
            // Entries without a constant name are left out of the expected map, and the reader's
            // entries, keyed by value, must match it exactly.
            for (std::int32_t k = 0; k < e.entryCount; ++k) {
                if (e.constantNames[k] != nullptr) {
                    expected[e.values[k]] = e.constantNames[k];
                }
            }
            std::map<gint64, std::string> seen;
            for (const GSList* s = arv_gc_enumeration_get_entries(ARV_GC_ENUMERATION(feature)); s != nullptr;
                 s = s->next) {
                ArvGcEnumEntry* entry = ARV_GC_ENUM_ENTRY(s->data);
                seen[arv_gc_enum_entry_get_value(entry, &error)] =
                    arv_gc_feature_node_get_name(ARV_GC_FEATURE_NODE(entry));
            }
            EXPECT_EQ(error, nullptr);
            EXPECT_EQ(seen, expected);
            break;
        }
        default:
            FAIL() << "unexpected kind " << n.kind;
        }

        // The category's node name comes from the builder's own sanitizer, so it matches what was
        // written.
        const std::string category = ParameterInfoBuilderXML::sanitizeNodeName(w.category->displayName);
        EXPECT_EQ(categoryFeatures(gc, category).count(name), 1u) << "in " << category;
        EXPECT_EQ(rootFeatures.count(category), 1u) << category;
    }
    g_object_unref(gc);
}

// Builds the golden tree in process 1 of two and checks the general rules. It then parses the same
// XML again to confirm that some names are absent and that descriptions with special characters
// come through.
TEST(ParameterInfoXmlParser, GenApiReaderSeesTheGoldenTree) {
    ParameterInfoTree tree(2);
    test::buildGoldenTree(tree, 1);
    expectReaderSeesTree(tree, 1, test::kGoldenAppletName);

    const std::string xml = ParameterInfoBuilderXML(tree, test::kGoldenAppletName, 1).buildXml();
    ArvGc* gc = arv_gc_new(nullptr, xml.data(), xml.size());
    ASSERT_NE(gc, nullptr);
    // Not described: invisible, array, 64-bit and direct-register nodes.
    for (const char* name : {"FG_TRIGGERIN_HIDDEN", "FG_LUT_VALUE_RED", "FG_RAM_SIZE", "FG_COUNTER64",
                             "DRA_Control", "DRA_Wide", "DirectRegisterAccess"}) {
        EXPECT_EQ(arv_gc_get_node(gc, name), nullptr) << name;
    }
    // The micro sign arrives as the reader's UTF-8 text.
    ArvGcNode* debounce = arv_gc_get_node(gc, "FG_TRIGGERIN_DEBOUNCE");
    ASSERT_NE(debounce, nullptr);
    EXPECT_STREQ(arv_gc_feature_node_get_description(ARV_GC_FEATURE_NODE(debounce)), "Debounce Time (\xC2\xB5s)");
    ArvGcNode* temperature = arv_gc_get_node(gc, "FG_SYSTEMMONITOR_FPGA_TEMPERATURE");
    ASSERT_NE(temperature, nullptr);
    // XML-special characters in a display name come back unescaped from the reader.
    EXPECT_STREQ(arv_gc_feature_node_get_description(ARV_GC_FEATURE_NODE(temperature)),
                 "Temperature <\"Board\" & 'FPGA'>");
    g_object_unref(gc);
}

TEST(ParameterInfoXmlParser, GenApiReaderSeesAManyCategoryTree) {
    // The thirteen top-level categories of an applet, each with sub-categories and parameters.
    const char* tops[] = {"Camera Link", "Tap Geometry",   "ROI",           "Trigger",       "Overflow",
                          "Image Selector", "White Balance", "Bayer Filter", "Lookup Table", "Processing",
                          "Output Format",  "Camera Simulator", "Miscellaneous"};
    ParameterInfoTree tree(1);
    // Ids count up from 100, so the 52 leaves get ids 100 to 151. Even i files a leaf under the
    // top category and odd i under its sub-category, so each sub-category holds a double and a
    // string.
    std::int32_t id = 100;
    int t = 0;
    for (const char* top : tops) {
        ParameterInfoNode* cat = tree.addCategory(0, nullptr, top);
        // The temporary name lives only to the end of the call; the tree keeps its own copy.
        ParameterInfoNode* sub = tree.addCategory(0, cat, (std::string("Sub ") + std::to_string(t)).c_str());
        for (int i = 0; i < 4; ++i) {
            const std::string fg = "FG_P" + std::to_string(t) + "_" + std::to_string(i);
            ParameterInfoNode* parent = i % 2 == 0 ? cat : sub;
            switch (i) {
            case 0:
                tree.addInteger(parent, fg.c_str(), fg.c_str(), t, 1000 + t, 1 + t, 7, 1, 1, "", id++, 0);
                break;
            case 1:
                // For t = 0 both limits are at most 0.5 and the minimum is 0, which must come back
                // exactly. For t = 12 the maximum is 12e6 + 0.5, which still has to hold to 1e-11
                // relative.
                tree.addDouble(parent, fg.c_str(), fg.c_str(), -t * 0.125, t * 1e6 + 0.5, 0, 3, 1, 1, "", id++, 0);
                break;
            case 2: {
                ParameterInfoNode* e = tree.addEnumeration(parent, fg.c_str(), fg.c_str(), 3, 7, 1, 1, "", id++, 0);
                for (int k = 0; k < 3; ++k) {
                    const std::string c = fg + "_C" + std::to_string(k);
                    // The values (2 - k) * 10 + t run downwards, 20 + t, 10 + t, t, so entry order
                    // and value order differ; the check keys by value.
                    tree.setEnumEntry(e, k, c.c_str(), (2 - k) * 10 + t, c.c_str());
                }
                break;
            }
            default:
                tree.addString(parent, fg.c_str(), fg.c_str(), "", 1, 1, 1, "", id++, 0);
                break;
            }
        }
        ++t;
    }
    expectReaderSeesTree(tree, 0, "Cap_PairLiteFrameLuma");
}

}  // namespace
}  // namespace orvo::info
