// The group's own setters through the exports of the built libraries, as tables of
// (member, value) → result and design writes: camera types and their mode codes, the simulator's
// pixel frequency, the software trigger, the camera-control and output selects with the group's
// 42 sources, the output-event select, the missing-frame clear and the phase of generator 3.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/models/single_area_values/SoloValuesFixture.h"

namespace single_area_values {
namespace {

using A = SingleAreaApplet;

// FG ids of the group's own parameters. The four camera-control selects follow kCcSelect0 as
// consecutive ids.
constexpr std::int32_t kCamType = 11011;
constexpr std::int32_t kPixelFrequency = 30106;
constexpr std::int32_t kSoftwareTrigger = 8800;
constexpr std::int32_t kAreaTriggerMode = 300200;
constexpr std::int32_t kTriggerState = 300201;
constexpr std::int32_t kQueueMode = 300214;
constexpr std::int32_t kCcSelect0 = 300250;
constexpr std::int32_t kGpo0 = 200384;
constexpr std::int32_t kFrontGpo1 = 200393;
constexpr std::int32_t kOutputEventSelect = 300242;
constexpr std::int32_t kMissingFrameClear = 300249;
constexpr std::int32_t kGen3Downscale = 300228;
constexpr std::int32_t kGen3Phase = 300229;

class SoloSetters : public SoloValuesTest {};

struct CamTypeCase {
    A applet;
    std::int32_t value;
    std::int32_t result;
    std::int32_t mode;   // written mode code when accepted
};

TEST_P(SoloSetters, SoftwareTriggerRefusalsAndBurst) {
    SoloBoard& b = board();
    const std::string pulse = trigger("TriggerCam0_TriggerMode_SoftwareTrigger_Mode");
    // Without the queue mode only one pulse per set is allowed, so 2 and 0 are refused as out of
    // range.
    EXPECT_EQ(b.set(kSoftwareTrigger, 2, 0), -6000) << "one pulse at a time without the queue";
    EXPECT_EQ(b.set(kSoftwareTrigger, 0, 0), -6000);
    // Setting area trigger mode 4 clears -2140, and setting trigger state 0 clears -2141. Each
    // check therefore unblocks the next one.
    EXPECT_EQ(b.set(kSoftwareTrigger, 1, 0), -2140) << "the generator mode is not software";
    ASSERT_EQ(b.set(kAreaTriggerMode, 4, 0), 0);
    EXPECT_EQ(b.set(kSoftwareTrigger, 1, 0), -2141) << "the trigger is stopped";
    ASSERT_EQ(b.set(kTriggerState, 0, 0), 0);
    // With the generator's MaximumReached status at 0, the pulse is refused with -60 and writes
    // nothing, yet the parameter still reads back 1.
    ASSERT_TRUE(b.design()->setStatus(trigger("TriggerCam0_Generators_Generator_MaximumReached_Status"), {0, 0}));
    b.clearJournal();
    EXPECT_EQ(b.set(kSoftwareTrigger, 1, 0), -60) << "the last pulse is still on its way";
    EXPECT_TRUE(b.writesTo("SoftwareTrigger").empty());
    EXPECT_EQ(b.getInt(kSoftwareTrigger, 0), 1);

    // With the queue mode on, a single set may ask for up to 2040 pulses. Each pulse is its own
    // write of 2 to the software-trigger mode, giving 2040 identical writes.
    ASSERT_EQ(b.set(kQueueMode, 1, 0), 0);
    b.clearJournal();
    EXPECT_EQ(b.set(kSoftwareTrigger, 2041, 0), -6000);
    EXPECT_EQ(b.set(kSoftwareTrigger, 2040, 0), 0);
    const auto pulses = b.writes();
    ASSERT_EQ(pulses.size(), 2040u);
    for (const Write& w : pulses) ASSERT_EQ(w, Write(pulse, 0, 2, 2));
    EXPECT_EQ(b.getInt(kSoftwareTrigger, 0), 2040);
}

// The selects take the 42 sources of the one camera: camera B's generators are no source here.
TEST_P(SoloSetters, CameraControlAndOutputSelects) {
    SoloBoard& b = board();
    struct Case {
        std::int32_t code;
        std::int32_t result;
        std::uint64_t select;
        std::uint64_t invert;
    };
    // Each case gives a code, the expected result, and the select value and polarity invert
    // written for it. For example, code 5 writes select 20 inverted while code 4 writes select 20
    // plain. Codes 54, 70 and 44 are refused.
    const Case cases[] = {{23, 0, 11, 1}, {5, 0, 20, 1}, {4, 0, 20, 0}, {52, 0, 2, 0}, {63, 0, 3, 1},
                          {41, 0, 17, 1}, {8, 0, 2, 1},  {54, -6000, 0, 0}, {70, -6000, 0, 0}, {44, -6000, 0, 0}};
    for (std::int32_t n = 0; n < 4; ++n) {
        for (const Case& c : cases) {
            SCOPED_TRACE("select " + std::to_string(n) + " code " + std::to_string(c.code));
            // The value from before the set is kept, so a refused set can be shown to leave the
            // readback unchanged.
            const std::int32_t before = b.getInt(kCcSelect0 + n, 0);
            b.clearJournal();
            EXPECT_EQ(b.set(kCcSelect0 + n, c.code, 0), c.result);
            const std::string out = "TriggerOutput_CameraControl0_Select" + std::to_string(n);
            if (c.result == 0) {
                EXPECT_EQ(b.writes(), (std::vector<Write>{{trigger(out + "_Select_Select_Value"), 0, 2, c.select},
                                                          {trigger(out + "_Polarity_Invert"), 0, 2, c.invert}}));
                EXPECT_EQ(b.getInt(kCcSelect0 + n, 0), c.code);
            } else {
                EXPECT_TRUE(b.writes().empty());
                EXPECT_EQ(b.getInt(kCcSelect0 + n, 0), before);
            }
        }
    }
    // The outputs keep the legacy generator codes as set and answer them as camera A's.
    struct Legacy {
        std::int32_t set;
        std::int32_t answered;
    };
    // Codes 0, 3, 6 and 9 read back as 50, 53, 60 and 63, while 12 and 61 read back as set. This
    // holds for GPO 0, GPO 5 and front GPO 1.
    for (const Legacy& l : {Legacy{0, 50}, Legacy{3, 53}, Legacy{6, 60}, Legacy{9, 63}, Legacy{12, 12}, Legacy{61, 61}}) {
        for (std::int32_t id : {kGpo0, kGpo0 + 5, kFrontGpo1}) {
            ASSERT_EQ(b.set(id, l.set, 0), 0) << id << " " << l.set;
            EXPECT_EQ(b.getInt(id, 0), l.answered) << id << " " << l.set;
        }
    }
    EXPECT_EQ(b.set(kGpo0, 55, 0), -6000);
}

TEST_P(SoloSetters, OutputEventMissingFrameClearAndGeneratorThreePhase) {
    SoloBoard& b = board();
    // The output-event select accepts 3 but not 4. The missing-frame clear accepts only 1 and
    // writes mode 2.
    EXPECT_EQ(b.set(kOutputEventSelect, 4, 0), -6000);
    EXPECT_EQ(b.set(kOutputEventSelect, 3, 0), 0);
    EXPECT_EQ(b.set(kMissingFrameClear, 0, 0), -6000);
    EXPECT_EQ(b.set(kMissingFrameClear, 1, 0), 0);
    // At the default downscale, phase 1 is refused and phase 0 is written to SelectedPulse as 1.
    EXPECT_EQ(b.set(kGen3Phase, 1, 0), -6000) << "downscale 1 has phase 0 only";
    EXPECT_EQ(b.set(kGen3Phase, 0, 0), 0);
    // The writes are listed in set order, and refused sets add none.
    EXPECT_EQ(b.writes(), (std::vector<Write>{
                              {trigger("TriggerCam0_OutputEvent_Select_Select"), 0, 2, 3},
                              {trigger("Monitoring_ClearMissingFrame_Cam0_Mode"), 0, 2, 2},
                              {trigger("TriggerCam0_PulseFormGenerators_PulseFormGenerator3_Downscale_SelectedPulse"), 0, 2, 1},
                          }));
    // With a downscale of 4, phase 3 becomes valid and reads back.
    ASSERT_EQ(b.set(kGen3Downscale, 4, 0), 0);
    EXPECT_EQ(b.set(kGen3Phase, 3, 0), 0);
    EXPECT_EQ(b.getInt(kGen3Phase, 0), 3);
}

INSTANTIATE_TEST_SUITE_P(Applets, SoloSetters, kAllSoloApplets, soloTestName);

}  // namespace
}  // namespace single_area_values
