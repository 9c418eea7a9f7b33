// The optional branches of the tree on a started applet: one node per design register with
// direct register access on, copies of the SDK's own nodes of the exposed design parameters.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "sim/design/DesignImage.h"
#include "tests/models/dual_area_info/InfoBoard.h"

namespace dual_area_info {
namespace {

// Sets an environment switch for the life of a test.
class ScopedEnv {
public:
    // The previous value is saved before setenv overwrites it, so the destructor can put it back;
    // only the name pointer is kept, so the name must outlive the object, as the string literals
    // passed by these tests do.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        ::setenv(name, value, 1);
    }
    // Restores the saved value, or removes the variable if it was absent at construction, so a
    // switch set for one test does not carry over to later tests in the same process.
    ~ScopedEnv() {
        if (old_) {
            ::setenv(name_, old_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }

private:
    const char* name_;
    // Empty when the variable did not exist; this keeps "absent" apart from "set to an empty
    // string".
    std::optional<std::string> old_;
};

// Builds a fresh Design from the Mosaic applet's description file on each call, so a test can add
// registers or info leaves without affecting any other test.
std::shared_ptr<orvo::sim::Design> mosaicDesign() {
    std::ifstream in(std::string(ORVO_SOURCE_DIR) + "/applets/Cap_PairLiteFrameMosaic/design.txt");
    std::stringstream text;
    text << in.rdbuf();
    return orvo::sim::Design::create(orvo::sim::parseDescription(text.str()));
}

// Looks only at the direct children of a category and returns the first whose display name
// matches, or nullptr; it does not descend into sub-categories.
const ParameterInfoNode* childNamed(const ParameterInfoNode* category, const std::string& name) {
    for (std::int32_t i = 0; i < category->value.category.childCount; ++i) {
        if (name == category->value.category.children[i]->displayName) return category->value.category.children[i];
    }
    return nullptr;
}

TEST(InfoBranches, DirectRegisterAccessDescribesEveryRegisterOfTheDesign) {
    if (!dual_area_values::libraryBuilt(DualAreaApplet::kMosaic)) GTEST_SKIP();
    // The switch is set before the simulation is reset and the board opened, and stays set until
    // the test returns.
    const ScopedEnv dra("ORVO_ENABLE_DRA", "yes");
    orvo::sim::board::resetSimulation();
    auto design = mosaicDesign();
    // The added register is expected below as the node with FG id 40 + 1000000, named "Narrow
    // (12)", with maximum 4095 = 2^12 - 1 and access 7.
    design->addRegister({"Narrow", 40, 12, 1, 0});
    InfoBoard b(DualAreaApplet::kMosaic, dual_area_values::kSkipDefaults, design);
    ASSERT_NE(b.record(), nullptr) << b.openError();
    for (std::int32_t port : {0, 1}) {
        const ParameterInfoNode* root = b.root(port);
        ASSERT_NE(root, nullptr);
        ASSERT_STREQ(root->displayName, "Direct Register Access");
        // One child per register of the design, the added one included.
        EXPECT_EQ(root->value.category.childCount, design->registerCount());

        const ParameterInfoNode* counter = childNamed(root, "Device1_Process2_Register_Counter (64)");
        ASSERT_NE(counter, nullptr);
        EXPECT_STREQ(counter->fgName, "DRA_Device1_Process2_Register_Counter");
        // The node's FG id is the design's register id plus 1000000; here 19 + 1000000.
        EXPECT_EQ(counter->fgId, 19 + 1000000);
        EXPECT_EQ(counter->kind, orvo::info::kKindUnsignedInteger64);
        // A 64-bit register is an unsigned 64-bit node whose maximum has all bits set.
        EXPECT_EQ(counter->value.uint64Range.maximum, ~std::uint64_t{0});
        EXPECT_EQ(counter->access, 1);

        const ParameterInfoNode& narrow = b.node(port, 40 + 1000000);
        EXPECT_STREQ(narrow.displayName, "Narrow (12)");
        EXPECT_EQ(narrow.value.int32Range.maximum, 4095);
        EXPECT_EQ(narrow.access, 7);
    }
    // The register nodes stay out of the GenApi description.
    std::size_t size = 0;
    // A null buffer asks only for the size; the second call fills a string of that size.
    ASSERT_EQ(Fg_getParameterInfoXML(b.record(), 0, nullptr, &size), 0);
    std::string xml(size, '\0');
    ASSERT_EQ(Fg_getParameterInfoXML(b.record(), 0, xml.data(), &size), 0);
    EXPECT_EQ(xml.find("DRA_"), std::string::npos);
}

TEST(InfoBranches, ExposedDesignParametersAreCopiedFromTheSdkTree) {
    if (!dual_area_values::libraryBuilt(DualAreaApplet::kMosaic)) GTEST_SKIP();
    const ScopedEnv dzta("ORVO_ENABLE_DZTA", "on");
    orvo::sim::board::resetSimulation();
    auto design = mosaicDesign();
    // Describes a leaf of the SDK's own tree for this design parameter, filed under the nested
    // categories Camera and Timing, with step 4 and unit pixel.
    orvo::sim::InfoLeafSpec leaf;
    leaf.process = 0;
    leaf.categoryPath = "Camera/Timing";
    leaf.kind = orvo::sim::kInfoInteger;
    leaf.parameter = "Device1_Process0_Buffer_0_DRAM_A_0_XLength";
    leaf.displayName = "Line Length";
    leaf.access = 7;
    leaf.minimum = 8;
    leaf.maximum = 16384;
    leaf.step = 4;
    leaf.unit = "pixel";
    leaf.hasUnit = true;
    design->addInfoLeaf(leaf);
    // The copy's FG id is derived from this design id, so it must resolve to a real parameter
    // first.
    const std::int32_t designId = design->parameterId("Device1_Process0_Buffer_0_DRAM_A_0_XLength");
    ASSERT_GT(designId, 0);

    InfoBoard b(DualAreaApplet::kMosaic, dual_area_values::kSkipDefaults, design);
    ASSERT_NE(b.record(), nullptr) << b.openError();
    for (std::int32_t port : {0, 1}) {
        const ParameterInfoNode* root = b.root(port);
        ASSERT_NE(root, nullptr);
        ASSERT_STREQ(root->displayName, "Direct ZT Access");
        const ParameterInfoNode* camera = childNamed(root, "Camera");
        ASSERT_NE(camera, nullptr);
        const ParameterInfoNode* timing = childNamed(camera, "Timing");
        ASSERT_NE(timing, nullptr);
        // The category path "Camera/Timing" is rebuilt as the Camera and Timing categories, and
        // the copy keeps the leaf's display name.
        const ParameterInfoNode* copy = childNamed(timing, "Line Length");
        ASSERT_NE(copy, nullptr);
        EXPECT_STREQ(copy->fgName, "DZTA_Device1_Process0_Buffer_0_DRAM_A_0_XLength");
        EXPECT_EQ(copy->fgId, designId + 2000000);
        EXPECT_EQ(copy->value.int32Range.step, 4);
        // The copy takes the port as its process, even though the leaf was described for process
        // 0.
        EXPECT_EQ(copy->process, port);
        // The node lookup by (port, id) hands back the very node reached by walking the tree.
        EXPECT_EQ(&b.node(port, designId + 2000000), copy);
    }
}

}  // namespace
}  // namespace dual_area_info
