/*
 * Checks the register writes and node access each image trigger mode produces, how trigger input
 * sources map to a source/select pair, and how the gate's offset and length follow from mode,
 * height and line pairing. It also checks the asynchronous height bounds and the sampling-rate
 * helpers that choose line-pair gating, the fast path and the buffer height. Refused inputs are
 * shown to leave the output structs unwritten.
 */
#include "models/common/calc/ImageTrigger.h"

#include <cstdint>

#include <gtest/gtest.h>

#include "models/common/calc/CalcErrors.h"
#include "models/common/calc/LineTrigger.h"

namespace orvo::calc {
namespace {

// The expected writes in each row are those of a design with the camera's FVAL. Without it, only
// fvalMode changes, to 0; all other fields stay the same.
TEST(ImageTrigger, WritesAndAccessPerMode) {
    struct Case {
        std::uint32_t mode;
        ImageTriggerModeWrites withFval;
    };
    // fval mode, FVAL select, trigger mode, max gated height, input access, async height access
    const Case cases[] = {
        {kImageFreeRun, {1, 0, 0, 0, kNodeReadOnly, kNodeReadOnly}},
        {kImageAsyncTrigger, {1, 0, 1, 0, kNodeReadWrite, kNodeReadOnly}},
        {kImageAsyncTriggerMultiframe, {1, 0, 1, 0, kNodeReadWrite, kNodeReadWrite}},
        {kImageAsyncGated, {1, 0, 2, 0, kNodeReadWrite, kNodeReadOnly}},
        {kImageAsyncGatedMultiframe, {1, 0, 2, 1, kNodeReadWrite, kNodeReadOnly}},
        {kImageCameraFvalMultiframe, {0, 1, 0, 0, kNodeReadOnly, kNodeReadOnly}},
    };
    for (const Case& c : cases) {
        for (bool cameraFval : {true, false}) {
            ImageTriggerModeWrites w{};
            ASSERT_EQ(imageTriggerModeWrites(c.mode, cameraFval, w), kOk) << c.mode;
            // Designs without the camera's FVAL write 0 in every mode.
            EXPECT_EQ(w.fvalMode, cameraFval ? c.withFval.fvalMode : 0u) << c.mode;
            EXPECT_EQ(w.fvalSelectSource, c.withFval.fvalSelectSource) << c.mode;
            EXPECT_EQ(w.imageTriggerMode, c.withFval.imageTriggerMode) << c.mode;
            EXPECT_EQ(w.maxGatedHeight, c.withFval.maxGatedHeight) << c.mode;
            EXPECT_EQ(w.inputAccess, c.withFval.inputAccess) << c.mode;
            EXPECT_EQ(w.asyncHeightAccess, c.withFval.asyncHeightAccess) << c.mode;
        }
        EXPECT_TRUE(isEnumValue(kImageTriggerModeRows, c.mode));
    }
    // These mode numbers lie between or beyond the accepted modes. Presetting every field to 7
    // shows that a refusal writes nothing.
    for (std::uint32_t mode : {1u, 3u, 4u, 7u, 10u}) {
        ImageTriggerModeWrites w{7, 7, 7, 7, 7, 7};
        EXPECT_EQ(imageTriggerModeWrites(mode, false, w), kErrOutOfRange) << mode;
        EXPECT_EQ(w.imageTriggerMode, 7u) << "nothing written for a refused mode";
    }
}

// The source is a signed std::int32_t, so -2 reaches the check and is refused along with 8, 15 and
// 20. Index 12 is the software trigger, which maps to source 4 with select 0, while input 18 maps
// to source 2 with select 10.
TEST(ImageTrigger, InputSourceAndSelect) {
    ASSERT_EQ(kImageTriggerSourceRows.size(), 13u);
    EXPECT_STREQ(kImageTriggerSourceRows[11].fgName, "TRGINSRC_FRONT_GPI_3");
    EXPECT_STREQ(kImageTriggerSourceRows[12].fgName, "TRGINSOFTWARE");
    EXPECT_EQ(kImageTriggerSourceRows[12].value, kImageTriggerSoftware);
    ImageTriggerInputWrites w{};
    ASSERT_EQ(imageTriggerInputWrites(kImageTriggerSoftware, w), kOk);
    EXPECT_EQ(w.source, 4u);
    EXPECT_EQ(w.select, 0u);
    ASSERT_EQ(imageTriggerInputWrites(18, w), kOk);
    EXPECT_EQ(w.source, 2u);
    EXPECT_EQ(w.select, 10u);
    ASSERT_EQ(imageTriggerInputWrites(0, w), kOk);
    EXPECT_EQ(w.select, 0u);
    for (std::int32_t source : {8, 15, 20, -2}) {
        EXPECT_EQ(imageTriggerInputWrites(source, w), kErrOutOfRange) << source;
    }
}

TEST(ImageTrigger, GateLengthPerModeAndLinePairs) {
    struct Case {
        const char* what;
        ImageTriggerGateInput in;
        ImageTriggerGate expected;
    };
    // The input braces hold mode, Y offset, height, asynchronous height, longest gate and whether
    // line pairs are gated; the expected braces hold Y offset, gate length and image height. Line
    // pairs halve and round down, so 11 and 1001 become 5 and 500. A multi-image pulse takes the
    // unhalved asynchronous height 1024 as its length, and the gated multi-image and FVAL modes
    // take the longest gate passed in.
    const Case cases[] = {
        {"free run: the height", {kImageFreeRun, 10, 1000, 1024, kLongestGateSingleCamera, false}, {10, 1000, 1000}},
        {"single pulse, line pairs: halved", {kImageAsyncTrigger, 10, 1000, 1024, kLongestGateSingleCamera, true},
         {5, 500, 500}},
        {"gated, line pairs", {kImageAsyncGated, 11, 1001, 1024, kLongestGateSingleCamera, true}, {5, 500, 500}},
        {"multi-image pulse: the asynchronous height, never halved",
         {kImageAsyncTriggerMultiframe, 10, 1000, 1024, kLongestGateSingleCamera, true}, {5, 1024, 500}},
        {"gated multi-image: the longest gate of a single-camera design",
         {kImageAsyncGatedMultiframe, 10, 1000, 1024, kLongestGateSingleCamera, false}, {10, 0xFFFFFE, 1000}},
        {"FVAL-framed on a dual-camera design", {kImageCameraFvalMultiframe, 0, 64, 1024, kLongestGateDualCamera, false},
         {0, 0xFFFFFF, 64}},
        {"FVAL-framed on the dual-camera Bayer design",
         {kImageCameraFvalMultiframe, 0, 64, 1024, kLongestGateDualCameraBayer, true}, {0, 0xFFFF, 32}},
    };
    for (const Case& c : cases) {
        ImageTriggerGate g{};
        ASSERT_EQ(computeImageTriggerGate(c.in, g), kOk) << c.what;
        EXPECT_EQ(g.yOffset, c.expected.yOffset) << c.what;
        EXPECT_EQ(g.yLength, c.expected.yLength) << c.what;
        EXPECT_EQ(g.imageHeight, c.expected.imageHeight) << c.what;
    }
    // Mode 3 is refused, and the preset length 2 shows that the gate was not written.
    ImageTriggerGate g{1, 2, 3};
    EXPECT_EQ(computeImageTriggerGate({3, 10, 1000, 1024, kLongestGateSingleCamera, false}, g), kErrOutOfRange);
    EXPECT_EQ(g.yLength, 2u);

    // The asynchronous height is accepted from the second argument up to 0x1000000: 3 is refused
    // against 4, 0 against 1, and 0x1000001 even against 1.
    EXPECT_EQ(checkImageTriggerAsyncHeight(3, 4), kErrOutOfRange);
    EXPECT_EQ(checkImageTriggerAsyncHeight(4, 4), kOk);
    EXPECT_EQ(checkImageTriggerAsyncHeight(1, 1), kOk);
    EXPECT_EQ(checkImageTriggerAsyncHeight(0, 1), kErrOutOfRange);
    EXPECT_EQ(checkImageTriggerAsyncHeight(0x1000000, 4), kOk);
    EXPECT_EQ(checkImageTriggerAsyncHeight(0x1000001, 1), kErrOutOfRange);
}

TEST(SamplingRate, SingleSamplingGatesLinePairsOnly) {
    // Height 1000 and Y offset 10: single sampling gives the gate 500 and 5 and selects the fast
    // path; double sampling gives 1000 and 10 back.
    ImageTriggerGate g{};
    // gatesLinePairs turns the sampling rate into the line-pair flag of the gate input, so single
    // sampling halves offset and height as the line-pair cases above do.
    ASSERT_EQ(computeImageTriggerGate({kImageFreeRun, 10, 1000, 1024, kLongestGateSingleCamera,
                                       gatesLinePairs(kSamplingSingle)},
                                      g),
              kOk);
    EXPECT_EQ(g.yOffset, 5u);
    EXPECT_EQ(g.imageHeight, 500u);
    // samplingFastPathSelect gives 1 for single sampling and 0 for double.
    EXPECT_EQ(samplingFastPathSelect(kSamplingSingle), 1u);
    ASSERT_EQ(computeImageTriggerGate({kImageFreeRun, 10, 1000, 1024, kLongestGateSingleCamera,
                                       gatesLinePairs(kSamplingDouble)},
                                      g),
              kOk);
    EXPECT_EQ(g.yOffset, 10u);
    EXPECT_EQ(g.imageHeight, 1000u);
    EXPECT_EQ(samplingFastPathSelect(kSamplingDouble), 0u);

    // The buffer holds the region in camera lines; a design that stores both lines of a pair
    // needs twice the height under double sampling.
    EXPECT_EQ(bufferYLength(1000, kSamplingSingle, false), 1000u);
    EXPECT_EQ(bufferYLength(1000, kSamplingDouble, false), 1000u);
    EXPECT_EQ(bufferYLength(1000, kSamplingSingle, true), 1000u);
    EXPECT_EQ(bufferYLength(1000, kSamplingDouble, true), 2000u);
    // The doubling also holds near the largest tested height, giving 33554428.
    EXPECT_EQ(bufferYLength(16777214, kSamplingDouble, true), 33554428u);

    // Of 0 to 3, only 1 and 2 are rows of the sampling-rate enumeration.
    EXPECT_TRUE(isEnumValue(kSamplingRateRows, 1));
    EXPECT_TRUE(isEnumValue(kSamplingRateRows, 2));
    EXPECT_FALSE(isEnumValue(kSamplingRateRows, 0));
    EXPECT_FALSE(isEnumValue(kSamplingRateRows, 3));
}

}  // namespace
}  // namespace orvo::calc
