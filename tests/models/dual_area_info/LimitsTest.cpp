// Dependent limits and trigger-mode access flags follow the setters of a port, through the
// exports of a built applet library, and leave the other port alone.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>

#include "sim/design/DesignImage.h"
#include "tests/models/dual_area_info/InfoBoard.h"

namespace dual_area_info {
namespace limits_test {

constexpr std::int32_t kFgWidth = 100;
constexpr std::int32_t kFgHeight = 200;
constexpr std::int32_t kFgXOffset = 300;
constexpr std::int32_t kFgYOffset = 400;
constexpr std::int32_t kFgSensorWidth = 200220;
constexpr std::int32_t kFgSensorHeight = 200221;
constexpr std::int32_t kFgVantagePoint = 300112;
constexpr std::int32_t kFgCamType = 11011;
constexpr std::int32_t kFgSendSoftwareTrigger = 8800;
constexpr std::int32_t kFgTriggerQueueMode = 300214;
constexpr std::int32_t kFgTriggerInDownscale = 300205;
constexpr std::int32_t kFgTriggerInDownscalePhase = 300206;
constexpr std::int32_t kFgGen2Downscale = 300224;
constexpr std::int32_t kFgGen2Phase = 300225;
constexpr std::int32_t kFgAreaTriggerMode = 300200;
constexpr std::int32_t kFgTriggerState = 300201;
constexpr std::int32_t kFgSimulatorHeight = 200322;
constexpr std::int32_t kFgSimulatorFrameGap = 200325;
constexpr std::int32_t kFgSimulatorSelectMode = 200328;

constexpr std::int32_t kAtmGenerator = 1;
constexpr std::int32_t kAtmExternal = 2;
constexpr std::int32_t kAtmSoftware = 4;
constexpr std::int32_t kTsActive = 0;

class GeometryLimits : public InfoBoardTest {};

TEST_P(GeometryLimits, WidthMaximumFollowsTheOffsetAndTheVantagePoint) {
    InfoBoard& b = board();
    ASSERT_EQ(b.set(kFgXOffset, 16, 0), 0);
    EXPECT_EQ(b.maximum(0, kFgWidth), 16368u);
    EXPECT_EQ(b.maximum(1, kFgWidth), 16384u);   // the other port keeps its limit

    ASSERT_EQ(b.set(kFgSensorWidth, 2000, 0), 0);
    ASSERT_EQ(b.set(kFgVantagePoint, 1, 0), 0);
    EXPECT_EQ(b.maximum(0, kFgWidth), 1984u);
    EXPECT_EQ(b.maximum(0, kFgXOffset), 2000u - 1024u);   // the bound less the stored width
    EXPECT_EQ(b.maximum(1, kFgWidth), 16384u);
}

TEST_P(GeometryLimits, OffsetAndHeightMaximaFollowTheWindow) {
    InfoBoard& b = board();
    ASSERT_EQ(b.set(kFgWidth, 1000, 1), 0);
    EXPECT_EQ(b.maximum(1, kFgXOffset), 16384u - 1000u);
    ASSERT_EQ(b.set(kFgHeight, 500, 1), 0);
    EXPECT_EQ(b.maximum(1, kFgYOffset), 65535u - 500u);
    ASSERT_EQ(b.set(kFgYOffset, 35, 1), 0);
    EXPECT_EQ(b.maximum(1, kFgHeight), 65535u - 35u);
    EXPECT_EQ(b.maximum(0, kFgYOffset), b.applet() == DualAreaApplet::kMosaic ? 65531u : 65534u);
}

INSTANTIATE_TEST_SUITE_P(Applets, GeometryLimits, dual_area_values::kAllApplets, dual_area_values::appletTestName);

class MosaicLimits : public InfoBoardTest {};

// The frame buffer: 2^24 words of 128 bits, two per address step, 2^32 bits. A bottom-up view keeps
// whole frames in it: 60000 lines of 8-bit pixels leave floor(2^29 / 60127) = 8928 pixels per line,
// of 12-bit pixels floor(357913941 / 60127) = 5952.
TEST_P(MosaicLimits, SensorWidthMaximumFollowsTheFrameBufferInABottomUpView) {
    InfoBoard& b = board();
    ASSERT_EQ(b.set(kFgSensorHeight, 60000, 0), 0);
    EXPECT_EQ(b.maximum(0, kFgSensorWidth), 16384u);   // top-down: no buffer bound
    ASSERT_EQ(b.set(kFgVantagePoint, 2, 0), 0);
    EXPECT_EQ(b.maximum(0, kFgSensorWidth), 8928u);
    ASSERT_EQ(b.set(kFgCamType, 112, 0), 0);   // dual tap 12 bit
    EXPECT_EQ(b.maximum(0, kFgSensorWidth), 5952u);
    ASSERT_EQ(b.set(kFgVantagePoint, 0, 0), 0);
    EXPECT_EQ(b.maximum(0, kFgSensorWidth), 16384u);
    EXPECT_EQ(b.maximum(1, kFgSensorWidth), 16384u);
}

// The view is not refused for the buffer, so the limit it brings may lie below the stored sensor
// width; the stored value stays.
TEST_P(MosaicLimits, LimitsMayFallBelowTheStoredValuesWhichStay) {
    InfoBoard& b = board();
    ASSERT_EQ(b.set(kFgSensorHeight, 60000, 0), 0);
    ASSERT_EQ(b.set(kFgSensorWidth, 10000, 0), 0);
    ASSERT_EQ(b.set(kFgVantagePoint, 3, 0), 0);
    EXPECT_EQ(b.maximum(0, kFgSensorWidth), 8928u);
    EXPECT_EQ(b.getInt(kFgSensorWidth, 0), 10000);
}

// A buffer whose geometry cannot be read leaves the sensor limits as they were.
TEST(MosaicLimitsWithoutBuffer, AFailedBufferReadKeepsTheNodeLimit) {
    if (!dual_area_values::libraryBuilt(DualAreaApplet::kMosaic)) GTEST_SKIP();
    orvo::sim::board::resetSimulation();
    InfoBoard b(DualAreaApplet::kMosaic);
    ASSERT_NE(b.record(), nullptr);
    ASSERT_EQ(b.set(kFgSensorHeight, 60000, 0), 0);
    ASSERT_EQ(b.set(kFgVantagePoint, 2, 0), 0);
    ASSERT_EQ(b.maximum(0, kFgSensorWidth), 8928u);
    b.design()->failReadsOf("Device1_Process0_Buffer_0_DRAM_A_0_DRAM_A_0_RamAddressWidth", -7);
    EXPECT_EQ(b.set(kFgVantagePoint, 0, 0), 0);
    EXPECT_EQ(b.maximum(0, kFgSensorWidth), 8928u);
    EXPECT_EQ(b.maximum(0, kFgWidth), 16384u);   // the others still follow
}

INSTANTIATE_TEST_SUITE_P(Applets, MosaicLimits, ::testing::Values(DualAreaApplet::kMosaic),
                         dual_area_values::appletTestName);

class TriggerLimits : public InfoBoardTest {};

TEST_P(TriggerLimits, QueueModeSetsTheSoftwareTriggerMaximum) {
    InfoBoard& b = board();
    ASSERT_EQ(b.set(kFgTriggerQueueMode, 1, 1), 0);
    EXPECT_EQ(b.maximum(1, kFgSendSoftwareTrigger), 2040u);
    EXPECT_EQ(b.maximum(0, kFgSendSoftwareTrigger), 1u);
    ASSERT_EQ(b.set(kFgTriggerQueueMode, 0, 1), 0);
    EXPECT_EQ(b.maximum(1, kFgSendSoftwareTrigger), 1u);
}

TEST_P(TriggerLimits, DownscaleAndPhaseBoundEachOther) {
    InfoBoard& b = board();
    EXPECT_EQ(b.maximum(0, kFgTriggerInDownscalePhase), 4294967294u);   // until a downscale is set
    ASSERT_EQ(b.set(kFgTriggerInDownscale, 5, 0), 0);
    EXPECT_EQ(b.maximum(0, kFgTriggerInDownscalePhase), 4u);
    ASSERT_EQ(b.set(kFgTriggerInDownscalePhase, 3, 0), 0);
    EXPECT_EQ(b.minimum(0, kFgTriggerInDownscale), 4u);

    ASSERT_EQ(b.set(kFgGen2Downscale, 6, 1), 0);
    EXPECT_EQ(b.maximum(1, kFgGen2Phase), 5u);
    EXPECT_EQ(b.maximum(1, kFgGen2Phase - 4), 6u);   // generator 1 untouched
    ASSERT_EQ(b.set(kFgGen2Phase, 2, 1), 0);
    EXPECT_EQ(b.minimum(1, kFgGen2Downscale), 3u);
    EXPECT_EQ(b.minimum(0, kFgGen2Downscale), 1u);
}

TEST_P(TriggerLimits, ARefusedSetLeavesTheLimits) {
    InfoBoard& b = board();
    ASSERT_EQ(b.set(kFgTriggerInDownscale, 5, 0), 0);
    EXPECT_NE(b.set(kFgTriggerInDownscalePhase, 9, 0), 0);   // above downscale - 1
    EXPECT_EQ(b.minimum(0, kFgTriggerInDownscale), 1u);
}

INSTANTIATE_TEST_SUITE_P(Applets, TriggerLimits, dual_area_values::kAllApplets, dual_area_values::appletTestName);

// ---- Access flags of the trigger parameters ----------------------------------------------------

constexpr std::int32_t kTriggerParameterIds[] = {
    300200, 300201, 90,     300203, 300240, 300241, 300242, 300204, 8110,   8116,   8800,
    300205, 300206, 300213, 300214, 300216, 300217, 300218, 300219, 300220, 300221, 300222,
    300223, 300224, 300225, 300226, 300227, 300228, 300229, 300230, 300231, 300249,
};

class TriggerAccess : public InfoBoardTest {};

TEST_P(TriggerAccess, ExternalModeMakesTheSoftwareTriggerReadOnlyOnThatPortOnly) {
    InfoBoard& b = board();
    ASSERT_EQ(b.set(kFgAreaTriggerMode, kAtmExternal, 0), 0);
    EXPECT_EQ(b.access(0, kFgSendSoftwareTrigger), 1);
    EXPECT_EQ(b.access(1, kFgSendSoftwareTrigger), 7);
    ASSERT_EQ(b.set(kFgAreaTriggerMode, kAtmSoftware, 0), 0);
    EXPECT_EQ(b.access(0, kFgSendSoftwareTrigger), 7);
    ASSERT_EQ(b.set(kFgAreaTriggerMode, kAtmExternal, 1), 0);
    EXPECT_EQ(b.access(1, kFgSendSoftwareTrigger), 1);
    ASSERT_EQ(b.set(kFgAreaTriggerMode, kAtmGenerator, 1), 0);
    EXPECT_EQ(b.access(1, kFgSendSoftwareTrigger), 7);
}

TEST_P(TriggerAccess, AStateChangeRenewsAllThirtyTwoFlags) {
    InfoBoard& b = board();
    ASSERT_EQ(b.set(kFgAreaTriggerMode, kAtmExternal, 1), 0);
    // Nothing else writes these flags; mark them read-only by hand to see them renewed.
    for (std::int32_t id : kTriggerParameterIds) const_cast<ParameterInfoNode&>(b.node(1, id)).access = 1;
    ASSERT_EQ(b.set(kFgTriggerState, kTsActive, 1), 0);
    for (std::int32_t id : kTriggerParameterIds) {
        EXPECT_EQ(b.access(1, id), id == kFgSendSoftwareTrigger ? 1 : 7) << id;
    }
    // Outside the external mode the software trigger becomes writable again.
    ASSERT_EQ(b.set(kFgAreaTriggerMode, kAtmSoftware, 1), 0);
    EXPECT_EQ(b.access(1, kFgSendSoftwareTrigger), 7);
    // The output selections and statistics are not among the trigger parameters.
    const_cast<ParameterInfoNode&>(b.node(1, 300250)).access = 1;
    ASSERT_EQ(b.set(kFgTriggerState, 1, 1), 0);
    EXPECT_EQ(b.access(1, 300250), 1);
}

TEST_P(TriggerAccess, AFailedModeChangeLeavesTheFlags) {
    InfoBoard& b = board();
    ASSERT_EQ(b.set(kFgTriggerState, kTsActive, 0), 0);
    b.design()->failNthWrite(1, -99);
    EXPECT_NE(b.set(kFgAreaTriggerMode, kAtmExternal, 0), 0);
    EXPECT_EQ(b.access(0, kFgSendSoftwareTrigger), 7);
}

INSTANTIATE_TEST_SUITE_P(Applets, TriggerAccess, dual_area_values::kAllApplets, dual_area_values::appletTestName);

}  // namespace limits_test
}  // namespace dual_area_info

namespace dual_area_info {
namespace limits_test {

constexpr std::int32_t kFgSimulatorWidth = 30102;
constexpr std::int32_t kFgSimulatorLineGap = 30105;
constexpr std::int32_t kFgSimulatorLineRate = 200329;


}  // namespace limits_test
}  // namespace dual_area_info

namespace dual_area_info {
namespace limits_test {

// After the defaults of a normal start-up every dependent limit agrees with the stored values it
// depends on, on both ports: the default setters ran the updaters.
class LimitsAfterDefaults : public ::testing::TestWithParam<DualAreaApplet> {};

TEST_P(LimitsAfterDefaults, LimitsAgreeWithTheStoredValues) {
    if (!dual_area_values::libraryBuilt(GetParam())) GTEST_SKIP();
    orvo::sim::board::resetSimulation();
    InfoBoard b(GetParam(), 0);
    ASSERT_NE(b.record(), nullptr) << b.openError();
    for (std::uint32_t port : {0u, 1u}) {
        SCOPED_TRACE(port);
        const auto v = [&](std::int32_t id) { return static_cast<std::uint32_t>(b.getInt(id, port)); };
        const std::uint32_t vantage = v(kFgVantagePoint);
        const std::uint32_t horizontal = vantage == 1 || vantage == 3 ? v(kFgSensorWidth) : 16384u;
        const std::uint32_t vertical = vantage == 2 || vantage == 3 ? v(kFgSensorHeight) : 65535u;
        const auto p = static_cast<std::int32_t>(port);
        EXPECT_EQ(b.maximum(p, kFgWidth), horizontal - v(kFgXOffset));
        EXPECT_EQ(b.maximum(p, kFgXOffset), horizontal - v(kFgWidth));
        EXPECT_EQ(b.maximum(p, kFgHeight), vertical - v(kFgYOffset));
        EXPECT_EQ(b.maximum(p, kFgYOffset), vertical - v(kFgHeight));
        EXPECT_EQ(b.maximum(p, kFgSendSoftwareTrigger), v(kFgTriggerQueueMode) == 1 ? 2040u : 1u);
        EXPECT_EQ(b.minimum(p, kFgTriggerInDownscale), v(kFgTriggerInDownscalePhase) + 1);
        EXPECT_EQ(b.maximum(p, kFgTriggerInDownscalePhase), v(kFgTriggerInDownscale) - 1);
        for (std::int32_t g = 0; g < 4; ++g) {
            EXPECT_EQ(b.minimum(p, 300216 + 4 * g), v(300217 + 4 * g) + 1) << g;
            EXPECT_EQ(b.maximum(p, 300217 + 4 * g), v(300216 + 4 * g) - 1) << g;
        }
        const bool external = b.getInt(kFgAreaTriggerMode, port) == kAtmExternal;
        for (std::int32_t id : kTriggerParameterIds) {
            EXPECT_EQ(b.access(p, id), id == kFgSendSoftwareTrigger && external ? 1 : 7) << id;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Applets, LimitsAfterDefaults, dual_area_values::kAllApplets,
                         dual_area_values::appletTestName);

}  // namespace limits_test
}  // namespace dual_area_info
