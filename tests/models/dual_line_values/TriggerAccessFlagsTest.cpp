// Access flags that the line trigger, shaft encoder and image trigger setters give the port's info
// nodes, on an applet object made here with a tree of just those nodes. The object has no SDK
// bound, so every design write fails with -12: the flags that change before the write show, and
// those that wait for a successful write must stay as they were.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/info/ParameterInfoTree.h"
#include "models/dual_line/DualLineImageTriggerValues.h"
#include "models/dual_line/DualLineLineTriggerValues.h"
#include "models/dual_line/DualLineShaftEncoderValues.h"
#include "models/dual_line/DualLineValues.h"
#include "models/dual_line/FgZtWrapperImpl.h"

namespace dual_line_values {
namespace {

namespace dl = orvo::models::dual_line;
using orvo::info::ParameterInfoNode;
using orvo::models::dual_line::DualLineApplet;

// Checks which access values the line trigger, shaft encoder and image trigger setters write to a
// port's info nodes. SetUp builds an applet object with no SDK and adds a Trigger category on
// processes 0 and 1, with one integer node per tracked id, each starting at kStart. Each test
// calls a setter through its value-table row, as the dispatch would. The -12 that comes back is
// the failed design write. Access values that changed before that write show up, while those meant
// to follow a successful write, and the shadow values, are expected unchanged.
constexpr std::int32_t kStart = 3;   // an access value no setter writes

// The nodes the line trigger mode flags; the encoder switch id 9110 is one of them.
const std::vector<std::int32_t> kLineInputIds = {8112, 8115, 110063, 24040, 24050, 9110};
// These nodes follow the line trigger mode only while the port's shaftEncoderOn is set.
const std::vector<std::int32_t> kEncoderIds = {110065, 9100, 9120, 200370, 200371};
const std::vector<std::int32_t> kImageInputIds = {8113, 8116, 8118, 110064};
// Among the image trigger modes, only mode 8 gives this node 7.
constexpr std::int32_t kAsyncHeight = 110067;

class TriggerAccessFlags : public ::testing::TestWithParam<DualLineApplet> {
protected:
    void SetUp() override {
        object_ = std::make_unique<dl::FgZtWrapperImpl>(GetParam());
        orvo::info::ParameterInfoTree* tree = object_->binding().getParameterInfoTree();
        ASSERT_NE(tree, nullptr);
        std::vector<std::int32_t> ids = kLineInputIds;
        ids.insert(ids.end(), kEncoderIds.begin(), kEncoderIds.end());
        ids.insert(ids.end(), kImageInputIds.begin(), kImageInputIds.end());
        ids.push_back(kAsyncHeight);
        for (std::int32_t process : {0, 1}) {
            ParameterInfoNode* root = tree->addCategory(process, nullptr, "Trigger");
            ASSERT_NE(root, nullptr);
            for (std::int32_t id : ids) {
                const std::string name = "FG_" + std::to_string(id);
                ASSERT_NE(tree->addInteger(root, name.c_str(), name.c_str(), 0, 1, 1, kStart, 1, 1, "", id, process),
                          nullptr);
            }
        }
    }

    // Sets through the value table's row, as the dispatch does; gives the code thrown (0: none).
    std::int32_t set(std::int32_t id, std::int32_t value, std::int32_t port) {
        // A missing row fails the test, and both a missing row and a row without a setter return
        // 1.
        const dl::DualLineValueRow* row = dl::dualLineValueTable(GetParam()).find(id);
        EXPECT_NE(row, nullptr) << id;
        if (!row || !row->set) return 1;
        try {
            // The setter reports errors by throwing an int32 code, and the throw flag true asks it
            // to throw.
            row->set(object_->port(port), &value, 1, true);
        } catch (std::int32_t code) {
            return code;
        }
        return 0;
    }
    std::vector<std::int32_t> access(const std::vector<std::int32_t>& ids, std::int32_t port) const {
        std::vector<std::int32_t> out;
        // Every id asked for must have a node from SetUp, since the node is dereferenced directly.
        for (std::int32_t id : ids) out.push_back(object_->parameterInfoNode(port, id)->access);
        return out;
    }
    void setAccess(const std::vector<std::int32_t>& ids, std::int32_t port, std::int32_t value) {
        // Used to reset the flags to kStart, so a refused mode can be shown to leave them alone.
        for (std::int32_t id : ids) object_->parameterInfoNode(port, id)->access = value;
    }
    dl::DualLinePortValues& values(std::int32_t port) { return object_->portValues(port); }

    std::unique_ptr<dl::FgZtWrapperImpl> object_;
};

std::vector<std::int32_t> all(const std::vector<std::int32_t>& ids, std::int32_t value) {
    return std::vector<std::int32_t>(ids.size(), value);
}

TEST_P(TriggerAccessFlags, LineTriggerModeFlagsTheInputsBeforeItsWrite) {
    struct Row {
        std::int32_t mode, access;
    };
    for (std::int32_t port : {0, 1}) {
        // Modes 2 and 5 give the inputs 7, while 1 and 6 give 1. The last row, 6, leaves port 0 at
        // 1, which the check after the loop relies on.
        for (const Row& r : {Row{2, 7}, Row{1, 1}, Row{5, 7}, Row{6, 1}}) {
            SCOPED_TRACE("mode " + std::to_string(r.mode) + " port " + std::to_string(port));
            EXPECT_EQ(set(8102, r.mode, port), -12);
            EXPECT_EQ(access(kLineInputIds, port), all(kLineInputIds, r.access));
            EXPECT_EQ(access(kEncoderIds, port), all(kEncoderIds, kStart)) << "the encoder is off";
            EXPECT_EQ(values(port).lineTriggerMode, 1) << "the failed write restores the mode";
        }
    }
    EXPECT_EQ(access(kLineInputIds, 0), all(kLineInputIds, 1));
    // A refused mode touches nothing.
    setAccess(kLineInputIds, 0, kStart);
    // Mode 3 is refused with -6000 before any flag or write.
    EXPECT_EQ(set(8102, 3, 0), -6000);
    EXPECT_EQ(access(kLineInputIds, 0), all(kLineInputIds, kStart));
}

TEST_P(TriggerAccessFlags, LineTriggerModeCarriesTheEncoderNodesWhileTheEncoderIsOn) {
    // Switched on in the shadow only, without the setter, so only port 1 carries the encoder
    // nodes.
    values(1).shaftEncoderOn = 1;
    EXPECT_EQ(set(8102, 5, 1), -12);
    EXPECT_EQ(access(kEncoderIds, 1), all(kEncoderIds, 7));
    EXPECT_EQ(set(8102, 6, 1), -12);
    EXPECT_EQ(access(kEncoderIds, 1), all(kEncoderIds, 1));
    EXPECT_EQ(access(kEncoderIds, 0), all(kEncoderIds, kStart)) << "port 0 has its own nodes";
}

TEST_P(TriggerAccessFlags, EncoderSwitchLeavesTheFlagsWhenItsWriteFails) {
    for (std::int32_t value : {1, 0}) {
        // The switch flags only after a successful write, so both failed writes leave kStart and
        // keep shaftEncoderOn at 0.
        EXPECT_EQ(set(9110, value, 0), -12);
        EXPECT_EQ(access(kEncoderIds, 0), all(kEncoderIds, kStart));
        EXPECT_EQ(values(0).shaftEncoderOn, 0);
    }
}

TEST_P(TriggerAccessFlags, ImageTriggerModeFlagsTheInputsAndTheAsyncHeight) {
    struct Row {
        std::int32_t mode, inputs, asyncHeight;
    };
    // Modes 2, 8, 5 and 6 give the inputs 7, and 9 and 0 give 1. Only 8 also gives the
    // asynchronous height 7.
    const std::vector<Row> rows = {{2, 7, 1}, {8, 7, 7}, {5, 7, 1}, {6, 7, 1}, {9, 1, 1}, {0, 1, 1}};
    for (std::int32_t port : {0, 1}) {
        for (const Row& r : rows) {
            SCOPED_TRACE("mode " + std::to_string(r.mode) + " port " + std::to_string(port));
            EXPECT_EQ(set(8104, r.mode, port), -12);
            EXPECT_EQ(access(kImageInputIds, port), all(kImageInputIds, r.inputs));
            EXPECT_EQ(object_->parameterInfoNode(port, kAsyncHeight)->access, r.asyncHeight);
            EXPECT_EQ(values(port).imgTriggerMode, 0);
        }
    }
}

// Runs every test for the three applets, each test named by appletName.
INSTANTIATE_TEST_SUITE_P(Applets, TriggerAccessFlags,
                         ::testing::Values(DualLineApplet::kLuma, DualLineApplet::kTri, DualLineApplet::kMosaic),
                         [](const ::testing::TestParamInfo<DualLineApplet>& info) {
                             return std::string(dl::appletName(info.param));
                         });

}  // namespace
}  // namespace dual_line_values
