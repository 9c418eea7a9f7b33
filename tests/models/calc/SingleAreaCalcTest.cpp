// Calculations of the single-camera area applets: camera type to mode code, trigger output
// sources, the software trigger, the Full output formats, and the camera simulator's pixel
// frequency at the members' granularities.

#include <array>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "models/common/calc/CalcErrors.h"
#include "models/common/calc/CameraSimulatorCalc.h"
#include "models/common/calc/OutputFormat.h"
#include "models/common/calc/SingleAreaOutputFormats.h"
#include "models/common/calc/SingleAreaTriggerIo.h"
#include "models/common/calc/SingleCameraTypes.h"

namespace orvo::calc {
namespace {

// ---- Camera type ------------------------------------------------------------------------------

TEST(MediumCameraType, OfferedTypesMapToTheirModeCodes) {
    struct Case {
        std::span<const EnumRow> offered;
        std::uint32_t type, mode;
    };
    const Case cases[] = {
        {kMediumCameraTypeRows, 208, 2}, {kMediumCameraTypeRows, 210, 3}, {kMediumCameraTypeRows, 212, 4},
        {kMediumCameraTypeRows, 219, 0}, {kMediumCameraTypeRows, 220, 1}, {kMediumRgbCameraTypeRows, 214, 2},
        {kMediumRgbCameraTypeRows, 216, 0}, {kMediumRgbCameraTypeRows, 218, 1},
    };
    for (const Case& c : cases) {
        std::uint32_t mode = 99;
        ASSERT_EQ(cameraTypeChangeModeCode(c.offered, c.type, mode), kOk) << c.type;
        EXPECT_EQ(mode, c.mode) << c.type;
    }
}

TEST(MediumCameraType, RefusesWhatTheMemberDoesNotOffer) {
    std::uint32_t mode = 99;
    // The RGB format on a monochrome member and the other way round, a Base format, a wrapped
    // negative value.
    EXPECT_EQ(cameraTypeChangeModeCode(kMediumCameraTypeRows, 214, mode), kErrOutOfRange);
    EXPECT_EQ(cameraTypeChangeModeCode(kMediumRgbCameraTypeRows, 208, mode), kErrOutOfRange);
    EXPECT_EQ(cameraTypeChangeModeCode(kMediumCameraTypeRows, 8, mode), kErrOutOfRange);
    EXPECT_EQ(cameraTypeChangeModeCode(kMediumCameraTypeRows, 0xFFFFFFFFu, mode), kErrOutOfRange);
    // An offered value without a mode code: the parallel RGB camera, and a type nobody knows.
    const std::array<EnumRow, 2> odd{{{"RGB", 500, "FG_CL_RGB"}, {"?", 999, "UNKNOWN"}}};
    EXPECT_EQ(cameraTypeChangeModeCode(odd, 500, mode), kErrNotMapped);
    EXPECT_EQ(cameraTypeChangeModeCode(odd, 999, mode), kErrNotMapped);
    EXPECT_EQ(mode, 99u);
}

TEST(MediumCameraType, BitsPerPixelOfTheSensorBound) {
    // The sensor bound counts three samples per pixel on the RGB cameras.
    struct Case {
        std::uint32_t type, bits;
    };
    const Case cases[] = {{208, 8}, {210, 10}, {212, 12}, {219, 10}, {220, 12}, {214, 24}, {216, 30}};
    for (const Case& c : cases) {
        std::uint32_t bits = 0;
        ASSERT_EQ(cameraTypeBitsPerPixel(c.type, bits), kOk) << c.type;
        EXPECT_EQ(bits, c.bits) << c.type;
    }
}

// ---- Trigger outputs ----------------------------------------------------------------------------

TEST(TriggerOutputSelect, EverySourceOfTheListMapsToItsSelectAndInvert) {
    struct Range {
        std::int32_t firstCode, lastCode;
        std::uint32_t firstSelect, invert;
        std::int32_t firstReported;
    };
    const Range ranges[] = {
        {5, 5, 20, 1, 5},     {4, 4, 20, 0, 4},     {50, 53, 0, 0, 50},   {60, 63, 0, 1, 60},
        {10, 17, 8, 0, 10},   {20, 27, 8, 1, 20},   {30, 33, 16, 0, 30},  {40, 43, 16, 1, 40},
        {0, 3, 0, 0, 50},     {6, 9, 0, 1, 60},
    };
    std::set<std::int32_t> covered;
    for (const Range& r : ranges) {
        for (std::int32_t code = r.firstCode; code <= r.lastCode; ++code) {
            TriggerOutputSelect s{};
            ASSERT_EQ(selectTriggerOutput(kSingleAreaTriggerSourceRows, code, s), kOk) << code;
            const std::uint32_t step = static_cast<std::uint32_t>(code - r.firstCode);
            EXPECT_EQ(s.select, r.firstSelect + step) << code;
            EXPECT_EQ(s.invert, r.invert) << code;
            EXPECT_EQ(s.normalised, r.firstReported + static_cast<std::int32_t>(step)) << code;
            covered.insert(code);
        }
    }
    EXPECT_EQ(covered.size(), kSingleAreaTriggerSourceRows.size());

    // The two-camera list less camera B's generators, in its order.
    EXPECT_EQ(std::string(kSingleAreaTriggerSourceRows[9].fgName), "CAM_A_NOT_PULSEGEN3");
    EXPECT_EQ(std::string(kSingleAreaTriggerSourceRows[10].fgName), "BYPASS_GPI_0");
    EXPECT_EQ(std::string(kSingleAreaTriggerSourceRows[41].fgName), "NOT_PULSEGEN3");
    EXPECT_EQ(std::string(kTwoCameraTriggerSourceRows[10].fgName), "CAM_B_PULSEGEN0");
    EXPECT_EQ(std::string(kPulseGeneratorRows[3].displayText), "Pulse Generator 3");

    TriggerOutputSelect cc{};
    ASSERT_EQ(selectTriggerOutput(kSingleAreaTriggerSourceRows, 23, cc), kOk);  // NOT_BYPASS_GPI_3
    EXPECT_EQ(cc.select, 11u);
    EXPECT_EQ(cc.invert, 1u);
}

TEST(TriggerOutputSelect, RefusesCodesOutsideTheList) {
    TriggerOutputSelect s{7, 7, 7};
    // Camera B's generators exist only on the two-camera designs; 18, 28 and 44 name nothing.
    for (std::int32_t code : {54, 57, 64, 67, 18, 28, 44, 19, -1, 10000}) {
        EXPECT_EQ(selectTriggerOutput(kSingleAreaTriggerSourceRows, code, s), kErrOutOfRange) << code;
    }
    EXPECT_EQ(s.select, 7u);
    // The output-event select and the output statistics take the four generators only.
    EXPECT_EQ(selectTriggerOutput(kPulseGeneratorRows, 3, s), kOk);
    EXPECT_EQ(selectTriggerOutput(kPulseGeneratorRows, 6, s), kErrOutOfRange);
}

TEST(TriggerOutputSelect, NormalisationOfTheLegacyGeneratorCodes) {
    for (std::int32_t i = 0; i < 4; ++i) {
        EXPECT_EQ(normaliseTriggerSource(i), 50 + i);
        EXPECT_EQ(normaliseTriggerSource(6 + i), 60 + i);
        EXPECT_EQ(normaliseTriggerSource(i, 1), 54 + i);  // camera B of a two-camera design
        EXPECT_EQ(triggerSourceSelect(i, 1), 4u + static_cast<std::uint32_t>(i));
    }
    for (std::int32_t code : {4, 5, 10, 27, 43, 50, 63, 4711, -3}) {
        EXPECT_EQ(normaliseTriggerSource(code), code) << code;
    }
    // What start-up leaves is already normalised and offered.
    for (std::int32_t code : kStartOutputSelectCodes) {
        EXPECT_EQ(normaliseTriggerSource(code), code);
        EXPECT_TRUE(isEnumValue(kSingleAreaTriggerSourceRows, static_cast<std::uint32_t>(code)));
    }
    for (std::int32_t code : kStartCcSelectCodes) {
        EXPECT_TRUE(isEnumValue(kSingleAreaTriggerSourceRows, static_cast<std::uint32_t>(code)));
    }
}

// ---- Software trigger --------------------------------------------------------------------------

TEST(SoftwareTrigger, CountAgainstTheQueue) {
    struct Case {
        std::uint32_t count;
        std::int32_t queueMode;
        int expected;
    };
    const Case cases[] = {
        {1, 0, kOk},          {2, 0, kErrOutOfRange}, {0, 0, kErrOutOfRange}, {0, 1, kErrOutOfRange},
        {2040, 1, kOk},       {2041, 1, kErrOutOfRange}, {0xFFFFFFFFu, 1, kErrOutOfRange},
        {2, 7, kErrOutOfRange},  // a queue mode no list holds counts as off
    };
    for (const Case& c : cases) {
        EXPECT_EQ(checkSoftwareTriggerCount(c.count, c.queueMode), c.expected)
            << c.count << " with queue mode " << c.queueMode;
    }
    EXPECT_EQ(softwareTriggerMaximum(1), 2040u);
    EXPECT_EQ(softwareTriggerMaximum(0), 1u);
}

TEST(SoftwareTrigger, ReadinessInOrder) {
    struct Case {
        std::int32_t mode, state, queueMode;
        std::uint32_t busy;
        int expected;
    };
    const Case cases[] = {
        {4, 0, 0, 0, kOk},
        {4, 0, 1, 1, kOk},  // the queue takes pulses while the generator is busy
        {4, 0, 0, 1, kErrSoftwareTriggerBusy},
        {4, 1, 0, 1, kErrSoftwareTriggerNotActive},
        {4, 2, 1, 0, kErrSoftwareTriggerNotActive},
        {1, 1, 0, 1, kErrSoftwareTriggerNotSoftwareMode},  // the mode is checked first
        {2, 0, 1, 0, kErrSoftwareTriggerNotSoftwareMode},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(checkSoftwareTriggerReady(c.mode, c.state, c.queueMode, c.busy), c.expected)
            << "mode " << c.mode << " state " << c.state << " queue " << c.queueMode << " busy " << c.busy;
    }
    EXPECT_EQ(kErrSoftwareTriggerBusy, -60);
    EXPECT_EQ(kErrSoftwareTriggerNotSoftwareMode, -2140);
    EXPECT_EQ(kErrSoftwareTriggerNotActive, -2141);
}

TEST(SoftwareTrigger, BusyFromTheGeneratorStatus) {
    EXPECT_EQ(softwareTriggerBusy(1, 0, 5), 0u);  // not the software mode: never busy
    EXPECT_EQ(softwareTriggerBusy(4, 1, 0), 0u);
    EXPECT_EQ(softwareTriggerBusy(4, 7, 0), 0u);
    EXPECT_EQ(softwareTriggerBusy(4, 0, 0), 1u);
    EXPECT_EQ(softwareTriggerBusy(4, 1, 3), 1u);
}

// ---- Output formats -------------------------------------------------------------------------

TEST(SingleAreaOutputFormats, FullListsLackTheTwelveBitFormat) {
    const std::int32_t colour[] = {2, 5, 6};
    const std::int32_t gray[] = {3, 21, 1};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(kFullColourOutputFormatRows[i].value, colour[i]);
        EXPECT_EQ(kFullGrayOutputFormatRows[i].value, gray[i]);
    }
    EXPECT_EQ(std::string(kFullColourOutputFormatRows[2].fgName), "FG_COL48");
    EXPECT_EQ(std::string(kFullGrayOutputFormatRows[2].displayText), "Gray 16bit");
}

// ---- Camera simulator pixel frequency ----------------------------------------------------------

TEST(SingleAreaPixelFrequency, MembersGranularities) {
    // The members' simulators produce G pixels per tick: 4 on the Medium Bayer, gray and the Full
    // RGB design, 2 on the Medium RGB design, 8 on the Full Bayer and gray designs. Their limit N
    // is G * 125 MHz, shown one unit in the last place below.
    struct Member {
        std::uint32_t granularity;
        double limitMHz;
    };
    const Member members[] = {{4, 500.0}, {2, 250.0}, {8, 1000.0}};
    for (const Member& m : members) {
        EXPECT_EQ(simulatorFullClockMHz(m.granularity), std::nextafter(m.limitMHz, 0.0));
        EXPECT_EQ(simulatorFullClockHz(m.granularity), std::nextafter(m.limitMHz * 1e6, 0.0));
        SimulatorPixelFrequency out{};
        ASSERT_EQ(computePixelFrequency(m.granularity, m.limitMHz, out), kOk);
        EXPECT_EQ(out.activeCount, 2000u) << m.granularity;
        EXPECT_EQ(out.repeatDivisor, 1u);
        EXPECT_EQ(out.sequenceLength, 2000u);
        // The frequency as the active count gives it back: N * G / 2000 / 8 ns.
        EXPECT_DOUBLE_EQ(out.activeCount * m.granularity / 2000.0 / 8e-9 / 1e6, m.limitMHz);

        // Dividing by G is multiplying by 1 / G for these powers of two, at every frequency.
        const double k = 1.0 / m.granularity;
        for (double f = 0.25; f <= 4000.0; f = f * 1.37 + 0.01) {
            const double n = std::trunc(f * 1000000 * 2000 * 8e-9 * k + 0.5);
            if (n < 1) continue;
            ASSERT_EQ(computePixelFrequency(m.granularity, f, out), kOk) << f;
            EXPECT_EQ(out.activeCount, static_cast<std::uint32_t>(n)) << f;
            EXPECT_EQ(out.repeatDivisor, 2000u / out.activeCount) << f;
        }
    }
}

TEST(SingleAreaPixelFrequency, RefusesWhatHasNoActiveTick) {
    SimulatorPixelFrequency out{7, 7, 7};
    EXPECT_EQ(computePixelFrequency(4, 4000.5, out), kErrOutOfRange);
    EXPECT_EQ(computePixelFrequency(4, -0.5, out), kErrOutOfRange);
    // Below 0.125 MHz at G = 4 no tick is active, and 2000 / 0 has no divisor.
    EXPECT_EQ(computePixelFrequency(4, 0.1, out), kErrOutOfRange);
    EXPECT_EQ(computePixelFrequency(4, 0.0, out), kErrOutOfRange);
    EXPECT_EQ(out.activeCount, 7u);
    ASSERT_EQ(computePixelFrequency(4, 0.125, out), kOk);
    EXPECT_EQ(out.activeCount, 1u);
    EXPECT_EQ(out.repeatDivisor, 2000u);
}

}  // namespace
}  // namespace orvo::calc
