// The line trigger, shaft encoder and image trigger setters on an applet object made here with a
// tree of just their nodes: the access flags they give the port's info nodes, and the quiet form
// (throw flag clear) that the defaults and configuration loads use. The object has no SDK bound,
// so every design write fails with -12: the flags that change before the write show, those that
// wait for a successful write must stay as they were, and every shadow value is put back.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/info/ParameterInfoTree.h"
#include "models/common/engine/ValueEngine.h"
#include "models/dual_line/FgZtWrapperImpl.h"

namespace dual_line_values {
namespace {

namespace dl = orvo::models::dual_line;
using orvo::info::ParameterInfoNode;
using orvo::models::dual_line::DualLineApplet;

constexpr std::int32_t kStart = 3;   // an access value no setter writes

const std::vector<std::int32_t> kLineInputIds = {8112, 8115, 110063, 24040, 24050, 9110};
const std::vector<std::int32_t> kEncoderIds = {110065, 9100, 9120, 200370, 200371};
const std::vector<std::int32_t> kImageInputIds = {8113, 8116, 8118, 110064};
constexpr std::int32_t kAsyncHeight = 110067;

class TriggerObject : public ::testing::TestWithParam<DualLineApplet> {
protected:
    void SetUp() override {
        object_ = std::make_unique<dl::FgZtWrapperImpl>(dl::memberOf(GetParam()));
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

    // Sets through the member's row, as the dispatch does (or, with throwOnError clear, as the
    // defaults do); gives the code thrown (0: none).
    template <class T>
    std::int32_t set(std::int32_t id, T value, std::int32_t port, bool throwOnError = true) {
        const dl::DualLineRow* row = dl::memberOf(GetParam()).find(id);
        EXPECT_NE(row, nullptr) << id;
        if (!row || row->readOnly()) return 1;
        try {
            orvo::models::setByRow(object_->port(port), *row, &value, sizeof(T) == 8 ? 5 : 1, throwOnError);
        } catch (std::int32_t code) {
            return code;
        }
        return 0;
    }
    std::vector<std::int32_t> access(const std::vector<std::int32_t>& ids, std::int32_t port) const {
        std::vector<std::int32_t> out;
        for (std::int32_t id : ids) out.push_back(object_->parameterInfoNode(port, id)->access);
        return out;
    }
    void setAccess(const std::vector<std::int32_t>& ids, std::int32_t port, std::int32_t value) {
        for (std::int32_t id : ids) object_->parameterInfoNode(port, id)->access = value;
    }
    dl::DualLineValues& values(std::int32_t port) { return object_->portValues(port); }

    std::unique_ptr<dl::FgZtWrapperImpl> object_;
};

std::vector<std::int32_t> all(const std::vector<std::int32_t>& ids, std::int32_t value) {
    return std::vector<std::int32_t>(ids.size(), value);
}

TEST_P(TriggerObject, LineTriggerModeFlagsTheInputsBeforeItsWrite) {
    struct Row {
        std::int32_t mode, access;
    };
    for (std::int32_t port : {0, 1}) {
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
    EXPECT_EQ(set(8102, 3, 0), -6000);
    EXPECT_EQ(access(kLineInputIds, 0), all(kLineInputIds, kStart));
}

TEST_P(TriggerObject, LineTriggerModeCarriesTheEncoderNodesWhileTheEncoderIsOn) {
    values(1).shaftEncoderOn = 1;
    EXPECT_EQ(set(8102, 5, 1), -12);
    EXPECT_EQ(access(kEncoderIds, 1), all(kEncoderIds, 7));
    EXPECT_EQ(set(8102, 6, 1), -12);
    EXPECT_EQ(access(kEncoderIds, 1), all(kEncoderIds, 1));
    EXPECT_EQ(access(kEncoderIds, 0), all(kEncoderIds, kStart)) << "port 0 has its own nodes";
}

TEST_P(TriggerObject, EncoderSwitchLeavesTheFlagsWhenItsWriteFails) {
    for (std::int32_t value : {1, 0}) {
        EXPECT_EQ(set(9110, value, 0), -12);
        EXPECT_EQ(access(kEncoderIds, 0), all(kEncoderIds, kStart));
        EXPECT_EQ(values(0).shaftEncoderOn, 0);
    }
}

TEST_P(TriggerObject, ImageTriggerModeFlagsTheInputsAndTheAsyncHeight) {
    struct Row {
        std::int32_t mode, inputs, asyncHeight;
    };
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

// With the throw flag clear nothing is reported: a refused value changes nothing, and a failed
// write puts the shadow back.
TEST_P(TriggerObject, QuietSettersReportNothingAndKeepTheirValues) {
    struct Row {
        std::int32_t id, refused, accepted;
    };
    const std::vector<Row> rows = {
        {8102, 3, 2}, {8300, 2, 0}, {8420, 2, 0}, {8112, 8, 16}, {8115, 2, 1}, {24040, 0, 255},
        {24050, 256, 3}, {8600, 2, 0}, {24060, 2, 0}, {8700, -1, 100}, {8801, 2, 1}, {8800, 0, 1},
        {9100, 15, 19}, {9110, 2, 1}, {9120, 2, 1}, {110065, 4, 3}, {200370, 2, 0}, {200371, -1, 5},
        {8104, 7, 9}, {8106, 2, 0}, {8113, 8, -1}, {8116, 2, 1}, {8118, 65536, 9}, {110067, 0, 77},
    };
    for (std::int32_t port : {0, 1}) {
        const dl::DualLineValues before = values(port);
        const std::vector<std::int32_t> flagsBefore = access(kLineInputIds, port);
        for (const Row& r : rows) {
            SCOPED_TRACE("id " + std::to_string(r.id) + " port " + std::to_string(port));
            EXPECT_EQ(set(r.id, r.refused, port, false), 0);
            EXPECT_EQ(set(r.id, r.accepted, port, false), 0);
        }
        for (std::int32_t id : {96, 10030, 8900, 110063, 110064}) {
            EXPECT_EQ(set(id, 1.0, port, false), 0) << id;
            EXPECT_EQ(set(id, -1.0, port, false), 0) << id;
        }
        const dl::DualLineValues& after = values(port);
        EXPECT_EQ(after.lineTriggerMode, before.lineTriggerMode);
        EXPECT_EQ(after.lineTriggerInSrc, before.lineTriggerInSrc);
        EXPECT_EQ(after.lineDownscale, before.lineDownscale);
        EXPECT_EQ(after.strobePulseDelay, before.strobePulseDelay);
        EXPECT_EQ(after.shaftEncoderOn, before.shaftEncoderOn);
        EXPECT_EQ(after.shaftEncoderCompensationCount, before.shaftEncoderCompensationCount);
        EXPECT_EQ(after.imgTriggerMode, before.imgTriggerMode);
        EXPECT_EQ(after.imgTriggerGateDelay, before.imgTriggerGateDelay);
        // (The filter mode and the asynchronous height write nothing here, so they are stored:
        // the next test.)
        EXPECT_EQ(after.linePeriode, before.linePeriode);
        EXPECT_EQ(after.lineExposure, before.lineExposure);
        EXPECT_EQ(after.lineTriggerDebouncing, before.lineTriggerDebouncing);
        EXPECT_EQ(after.imgTriggerDebouncing, before.imgTriggerDebouncing);
        // Only the accepted mode (ASYNC_TRIGGER) moved the flags, before its write failed.
        EXPECT_EQ(access(kLineInputIds, port), all(kLineInputIds, 7));
        EXPECT_NE(flagsBefore, access(kLineInputIds, port));
    }
}

// The filter mode is stored whatever the encoder does: with the encoder off there is no write to
// fail.
TEST_P(TriggerObject, FilterModeIsStoredWhileTheEncoderIsOff) {
    EXPECT_EQ(set(110065, 3, 1), 0);
    EXPECT_EQ(values(1).shaftEncoderMode, 3);
    EXPECT_EQ(set(110067, 300, 1), 0) << "the asynchronous height waits for its mode";
    EXPECT_EQ(values(1).imgTriggerAsyncHeight, 300);
}

INSTANTIATE_TEST_SUITE_P(Applets, TriggerObject,
                         ::testing::Values(DualLineApplet::kLuma, DualLineApplet::kTri, DualLineApplet::kMosaic),
                         [](const ::testing::TestParamInfo<DualLineApplet>& info) {
                             return std::string(dl::appletName(info.param));
                         });

}  // namespace
}  // namespace dual_line_values
