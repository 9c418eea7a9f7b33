// The dual-line applet object before start-up: the values the constructor gives both ports and
// the shared outputs, the switches it reads, its identity, and the dispatch it answers without a
// board (the tables are empty until start-up fills them).

#include "models/dual_line/FgZtWrapperImpl.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "models/common/engine/LibraryLocation.h"

namespace orvo::models::dual_line {
namespace {

// Builds an object for each member and checks, without start-up, what its constructor puts in the
// value sets of both ports and in the outputs the ports share; the first CC source is the only
// value checked here that differs between the ports.
TEST(DualLineObject, ConstructorValuesOfBothPortsInEveryMember) {
    for (DualLineApplet applet : kDualLineApplets) {
        SCOPED_TRACE(appletName(applet));
        // The object is built from the member's parameter set, and has() searches that same set,
        // so the guarded checks below follow the parameters this member really carries.
        FgZtWrapperImpl object(memberOf(applet));
        // Only the luma member counts as gray here, and both other members take format 2 instead
        // of 3.
        const bool colour = applet != DualLineApplet::kLuma;
        const auto has = [&](std::int32_t id) { return memberOf(applet).find(id) != nullptr; };
        for (std::int32_t port : {0, 1}) {
            const DualLineValues& v = object.portValues(port);
            EXPECT_EQ(v.timeout, 1000000);
            EXPECT_EQ(v.cameraLinkCamType, applet == DualLineApplet::kTri ? 500 : 108);
            EXPECT_EQ(v.format, colour ? 2 : 3);
            EXPECT_EQ(v.usedVal, 1);
            EXPECT_EQ(v.debugInsert, 1);
            EXPECT_EQ(v.width, 1024);
            // The values of parameters the member has: tap geometry and sensor width (not Bayer),
            // the alignment (gray), the white balance (colour), the Bayer pattern (Bayer).
            if (has(300111)) {
                EXPECT_EQ(v.tapGeometry, 0x01100000);
            }
            if (has(200220)) {
                EXPECT_EQ(v.sensorWidth, 1024);
            }
            if (has(4010)) {
                EXPECT_EQ(v.bitAlignment, 1);
            }
            if (has(13030)) {
                EXPECT_DOUBLE_EQ(v.scalingFactorGreen, 1.0);
            }
            if (has(13020)) {
                EXPECT_EQ(v.bayerInit, 2);
            }
            // These four lines pin which member carries each id, so the guarded checks above
            // cannot all be skipped unnoticed: tap geometry is missing only in mosaic, bit
            // alignment exists only in luma, green gain exists in tri and mosaic, and Bayer init
            // exists only in mosaic.
            EXPECT_EQ(has(300111), applet != DualLineApplet::kMosaic);
            EXPECT_EQ(has(4010), applet == DualLineApplet::kLuma);
            EXPECT_EQ(has(13030), colour);
            EXPECT_EQ(has(13020), applet == DualLineApplet::kMosaic);
            EXPECT_EQ(v.height, 1024);
            EXPECT_EQ(v.cameraSimulatorPattern, 3);
            EXPECT_EQ(v.cameraSimulatorRoll, 1);
            EXPECT_EQ(v.cameraSimulatorSelectMode, 1);
            EXPECT_DOUBLE_EQ(v.cameraSimulatorPixelFrequency, 40.0);
            EXPECT_DOUBLE_EQ(v.cameraSimulatorLineRate, 10240.0);
            EXPECT_DOUBLE_EQ(v.cameraSimulatorFrameRate, 10.0);
            EXPECT_EQ(v.imgSelectPeriod, 1);
            EXPECT_EQ(v.lutType, 3);
            EXPECT_DOUBLE_EQ(v.processingGain, 1.0);
            EXPECT_DOUBLE_EQ(v.processingGamma, 1.0);
            EXPECT_EQ(v.lineTriggerMode, 1);
            EXPECT_EQ(v.lineTriggerInSrc, 1);
            EXPECT_DOUBLE_EQ(v.lineTriggerDebouncing, 0.112);
            EXPECT_EQ(v.shaftEncoderMode, 1);
            EXPECT_EQ(v.shaftEncoderInSrc, 2);
            EXPECT_EQ(v.shaftEncoderCompensationEnable, 1);
            EXPECT_DOUBLE_EQ(v.linePeriode, 200.0);
            EXPECT_DOUBLE_EQ(v.lineExposure, 19.0);
            EXPECT_DOUBLE_EQ(v.lineTriggerDelay, 0.0);
            EXPECT_EQ(v.imgTriggerOn, 1);
            EXPECT_EQ(v.flashOn, 1);
            EXPECT_EQ(v.imgTriggerAsyncHeight, 1024);
            EXPECT_DOUBLE_EQ(v.imgTriggerDebouncing, 0.112);
            EXPECT_EQ(v.sendSoftwareTrigger, 1);
            // CC1 takes the port's own exsync; CC2 to CC4 are held at VCC.
            EXPECT_EQ(v.ccSource[0], port == 0 ? 2000 : 2010);
            EXPECT_EQ(v.ccPolarity[0], 1);
            EXPECT_EQ(v.ccSource[3], 5);
            EXPECT_EQ(v.ccPolarity[3], 1);
            // Each port's copy of the output routing and polarity must equal the shared arrays, so
            // reading them through either port gives the same answer.
            EXPECT_EQ(v.outputSource, object.shared().outputSource);
            EXPECT_EQ(v.outputPolarity, object.shared().outputPolarity);
            EXPECT_EQ(v.digioOutput, 3);
            EXPECT_EQ(v.signalAnalyzerClear, 1);
            // CCSEL starts at 0 on the first line and at 5 on the other three, the same value that
            // holds CC4 at VCC above.
            EXPECT_EQ(v.ccSel, (std::array<std::int32_t, 4>{0, 5, 5, 5}));
            // Every lookup-table entry starts at 0.
            for (std::int32_t entry : v.lutGray) ASSERT_EQ(entry, 0);
            for (std::int32_t entry : v.lutRed) ASSERT_EQ(entry, 0);
            for (std::int32_t entry : v.lutBlue) ASSERT_EQ(entry, 0);
            EXPECT_TRUE(v.lutCustomFile.empty());
            EXPECT_TRUE(v.debugFile.empty());
        }
        // The shared outputs: GPO 0 to 7, front GPO 0 and 1, analyzers, custom signal events.
        const std::int32_t sources[] = {2002, 2001, 2000, 5, 2012, 2011, 2010, 5, 2002, 2001, 2000, 2100, 2000, 2002};
        // Only the first kRoutedOutputs entries are compared, and each failure is tagged with its
        // index.
        for (std::size_t i = 0; i < kRoutedOutputs; ++i) {
            EXPECT_EQ(object.shared().outputSource[i], sources[i]) << i;
            EXPECT_EQ(object.shared().outputPolarity[i], 1) << i;
        }
        // Only ports 0 and 1 exist, so asking for port 2 throws std::out_of_range.
        EXPECT_THROW(object.portValues(2), std::out_of_range);
    }
}

// Before start-up the object holds one zero-filled slot per design id, with a slot count fixed per
// member. Its FG parameter table is still empty, so name, count and event lookups all give their
// empty answers.
TEST(DualLineObject, DesignIdsAllZeroAndTablesEmptyBeforeStartUp) {
    const std::size_t sizes[] = {256, 232, 214};
    for (DualLineApplet applet : kDualLineApplets) {
        FgZtWrapperImpl object(memberOf(applet));
        // sizes is indexed by the member's position from indexOf, so its order must follow that
        // position.
        ASSERT_EQ(object.designIds().size(), sizes[indexOf(applet)]);
        for (std::size_t slot = 0; slot < object.designIds().size(); ++slot) ASSERT_EQ(object.designIds()[slot], 0);
        EXPECT_EQ(object.getNrOfParameter(), 0);
        // An empty table answers index 0 with nullptr instead of throwing.
        EXPECT_EQ(object.getParameterName(0), nullptr);
        // A known event name still yields mask 0 until start-up fills the event tables.
        EXPECT_EQ(object.getEventMask("FG_OVERFLOW_CAM0"), 0u);
    }
}

// The constructor reads ORVO_ENABLE_DRA, so each case sets the variable before building a fresh
// object. The value counts as true only when the whole string is a true word, in any letter case.
TEST(DualLineObject, DirectRegisterAccessOnlyForAWholeTrueWord) {
    struct Case {
        const char* value;
        bool on;
    };
    // A trailing space, another digit, the empty string or a different word all give false:
    // nothing is trimmed, and a true word followed by more text does not count.
    for (const Case& c : {Case{"On", true}, Case{"TRUE", true}, Case{"yes", true}, Case{"1", true},
                          Case{"yes ", false}, Case{"2", false}, Case{"", false}, Case{"enabled", false}}) {
        ::setenv("ORVO_ENABLE_DRA", c.value, 1);
        FgZtWrapperImpl object(memberOf(DualLineApplet::kLuma));
        EXPECT_EQ(object.directRegisterAccess(), c.on) << "'" << c.value << "'";
    }
    ::unsetenv("ORVO_ENABLE_DRA");
    EXPECT_FALSE(FgZtWrapperImpl(memberOf(DualLineApplet::kTri)).directRegisterAccess());
}

// splitLibraryPath splits at the last separator, backslash or slash, and drops the extension after
// the last dot, so "a.b.dll" keeps "a.b". A bare file name with no directory returns false.
TEST(DualLineObject, LibraryLocationGivesTheInspectSection) {
    struct Case {
        const char* path;
        bool split;
        const char* directory;
        const char* base;
    };
    for (const Case& c : {Case{"C:\\x\\Cap_PairLiteStripLuma.dll", true, "C:\\x", "Cap_PairLiteStripLuma"},
                          Case{"C:/x/a.b.dll", true, "C:/x", "a.b"},
#ifndef _WIN32
                          // "lib" is a decoration of shared objects only; a DLL's name is its own.
                          Case{"/opt/lib/libCap_PairLiteStripTri.so", true, "/opt/lib", "Cap_PairLiteStripTri"},
#endif
                          Case{"Cap_PairLiteStripLuma.dll", false, "", ""}}) {
        std::string directory, base;
        EXPECT_EQ(splitLibraryPath(c.path, &directory, &base), c.split) << c.path;
        // When the split fails, directory and base are not checked.
        if (c.split) {
            EXPECT_EQ(directory, c.directory) << c.path;
            EXPECT_EQ(base, c.base) << c.path;
        }
    }
    // Linked into this test program, the object finds the program and takes its name.
    FgZtWrapperImpl object(memberOf(DualLineApplet::kLuma));
    // The base name comes from the test executable, not from any applet name.
    EXPECT_EQ(object.libraryBaseName(), "dual_line_registry_tests");
}

// Each member has its own applet name and wrapper version, while the vendor is checked once.
TEST(DualLineObject, Identity) {
    FgZtWrapperImpl luma(memberOf(DualLineApplet::kLuma));
    FgZtWrapperImpl tri(memberOf(DualLineApplet::kTri));
    FgZtWrapperImpl mosaic(memberOf(DualLineApplet::kMosaic));
    EXPECT_STREQ(luma.getVendorName(), "Orvane GmbH");
    EXPECT_STREQ(luma.getAppletName(), "Cap_PairLiteStripLuma");
    EXPECT_STREQ(mosaic.getAppletName(), "Cap_PairLiteStripMosaic_RG_GB");
    EXPECT_STREQ(luma.getWrapperVersion(), "2.8");
    EXPECT_STREQ(tri.getWrapperVersion(), "2.0");
    EXPECT_STREQ(mosaic.getWrapperVersion(), "0.2");
    EXPECT_EQ(tri.getLoadAppletId(), 0);
    // Without a board, the DMA queries for channel 0 throw std::runtime_error instead of returning
    // a value.
    EXPECT_THROW(luma.processChannelToDma(0), std::runtime_error);
    EXPECT_THROW(luma.getDmaAlignment(0), std::runtime_error);

    // A definition built for mosaic with an empty image carries the mosaic names and key, yet its
    // create function builds luma.
    const applet::AppletDefinition d = makeAppletDefinition(DualLineApplet::kMosaic, {});
    EXPECT_STREQ(d.appletName, "Cap_PairLiteStripMosaic_RG_GB");
    EXPECT_STREQ(d.gdxFileName, "Cap_PairLiteStripMosaic_RG_GB.gdx");
    EXPECT_EQ(d.gdxFileKey, 29969);
    ASSERT_NE(d.create, nullptr);
    // A library builds the applet it is: this test program stands for Cap_PairLiteStripLuma.
    applet::FgZtWrapper* created = d.create();
    EXPECT_STREQ(created->getAppletName(), "Cap_PairLiteStripLuma");
    // The object returned by create() is owned by the caller, who must delete it.
    delete created;
}

}  // namespace
}  // namespace orvo::models::dual_line
