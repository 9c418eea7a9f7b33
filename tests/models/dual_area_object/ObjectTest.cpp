// The dual-area applet object itself: constructor values, switches, identity, lookups.
#include <cstdlib>
#include <stdexcept>

#include "models/common/engine/LibraryLocation.h"
#include "models/dual_area/FgZtWrapperImpl.h"
#include "tests/models/dual_area_object/ObjectFixture.h"

namespace {

using orvo::models::dual_area::DualAreaApplet;
using orvo::models::dual_area::FgZtWrapperImpl;
using orvo::models::dual_area::memberOf;

// The constructor alone, with no start-up, gives both ports the same starting values; only the
// format (3 on Luma, 2 otherwise), the camera type (500 on Tri, 108 otherwise) and the LUT size
// (256 entries on Tri, 4096 otherwise) depend on the member.
TEST(DualAreaObject, ConstructorGivesBothPortsTheStartingValuesAndZeroIds) {
    for (DualAreaApplet applet : {DualAreaApplet::kMosaic, DualAreaApplet::kLuma, DualAreaApplet::kTri}) {
        FgZtWrapperImpl object(memberOf(applet));
        for (int port : {0, 1}) {
            const auto& v = object.portValues(port);
            EXPECT_EQ(v.width, 1024);
            EXPECT_EQ(v.timeout, 1000000);
            EXPECT_EQ(v.triggerState, 2);
            EXPECT_EQ(v.format, applet == DualAreaApplet::kLuma ? 3 : 2);
            EXPECT_EQ(v.cameraLinkCamType, applet == DualAreaApplet::kTri ? 500 : 108);
            EXPECT_EQ(object.constants().lut.entries(), applet == DualAreaApplet::kTri ? 256u : 4096u);
            EXPECT_EQ(v.triggerOutSelectGpo[1], 61);
            EXPECT_DOUBLE_EQ(v.pulseFormGenWidth[3], 4.0);
        }
        // ASSERT stops at the first slot that is not zero, so one bad constructor does not report
        // hundreds of slots.
        for (std::size_t slot = 0; slot < object.designIds().size(); ++slot) {
            ASSERT_EQ(object.designIds()[slot], 0) << slot;
        }
        // The number of design id slots differs per member, so a slot table sized for another
        // member shows up here.
        EXPECT_EQ(object.designIds().size(),
                  applet == DualAreaApplet::kMosaic ? 297u : applet == DualAreaApplet::kLuma ? 285u : 261u);
        EXPECT_EQ(object.getNrOfParameter(), 0);  // tables fill at start-up
    }
}

// The variable is read when the object is built, so each case sets it first and then constructs a
// new object.
TEST(DualAreaObject, DirectRegisterAccessFollowsTheTrueWords) {
    struct Case {
        const char* value;
        bool on;
    };
    // The true words match in any letter case ("YES", "True", "oN"), but only exactly: surrounding
    // spaces, a prefix such as "y", other numbers, other words and the empty text all leave access
    // off.
    for (const Case& c : {Case{"yes", true}, Case{"YES", true}, Case{"True", true}, Case{"oN", true},
                          Case{"1", true}, Case{" yes", false}, Case{"yes ", false}, Case{"y", false},
                          Case{"2", false}, Case{"enabled", false}, Case{"", false}}) {
        setenv("ORVO_ENABLE_DRA", c.value, 1);
        FgZtWrapperImpl object(memberOf(DualAreaApplet::kMosaic));
        EXPECT_EQ(object.directRegisterAccess(), c.on) << "'" << c.value << "'";
    }
    // Unsetting also keeps the variable from reaching later tests in the same process, and an
    // unset variable means off.
    unsetenv("ORVO_ENABLE_DRA");
    FgZtWrapperImpl object(memberOf(DualAreaApplet::kMosaic));
    EXPECT_FALSE(object.directRegisterAccess());
}

// Only the last extension is dropped, so "lib.x.so" gives "lib.x" and a dot in a folder name
// ("v1.2") stays; a path with no folder part is not split.
TEST(DualAreaObject, LibraryPathGivesDirectoryAndBaseName) {
    struct Case {
        const char* path;
        bool split;
        const char* directory;
        const char* base;
    };
    for (const Case& c : {Case{"/opt/x/Cap_PairLiteFrameMosaic.so", true, "/opt/x", "Cap_PairLiteFrameMosaic"},
#ifndef _WIN32
                          // "lib" is a decoration of shared objects only; a DLL's name is its own.
                          Case{"/opt/x/libCap_PairLiteFrameMosaic.so", true, "/opt/x", "Cap_PairLiteFrameMosaic"},
#endif
                          Case{"C:\\D\\Cap_PairLiteFrameMosaic.dll", true, "C:\\D", "Cap_PairLiteFrameMosaic"},
                          Case{"/opt/v1.2/applet", true, "/opt/v1.2", "applet"},
                          Case{"/a/lib.x.so", true, "/a", "lib.x"},
                          Case{"applet.so", false, "", ""}}) {
        std::string directory, base;
        EXPECT_EQ(orvo::models::splitLibraryPath(c.path, &directory, &base), c.split) << c.path;
        // Directory and base are compared only after a successful split; what a failed split
        // leaves in them is not checked.
        if (c.split) {
            EXPECT_EQ(directory, c.directory);
            EXPECT_EQ(base, c.base);
        }
    }
    // In this test program the object finds the program itself and takes its name as section.
    FgZtWrapperImpl object(memberOf(DualAreaApplet::kMosaic));
    EXPECT_EQ(object.libraryBaseName(), "dual_area_object_test");
}

// The wrapper version differs per member, the load id is 0 before any start, and the gdx name is
// the applet name plus ".gdx".
TEST(DualAreaObject, IdentityAndUnimplementedDmaOperations) {
    FgZtWrapperImpl mosaic(memberOf(DualAreaApplet::kMosaic));
    FgZtWrapperImpl luma(memberOf(DualAreaApplet::kLuma));
    EXPECT_STREQ(mosaic.getVendorName(), "Orvane GmbH");
    EXPECT_STREQ(mosaic.getAppletName(), "Cap_PairLiteFrameMosaic");
    EXPECT_STREQ(mosaic.getWrapperVersion(), "1.8");
    EXPECT_STREQ(luma.getWrapperVersion(), "1.7");
    EXPECT_EQ(mosaic.getLoadAppletId(), 0);
    EXPECT_EQ(mosaic.gdxFileName(), "Cap_PairLiteFrameMosaic.gdx");
    // try/catch rather than EXPECT_THROW, so the exact message of the exception is checked too.
    try {
        mosaic.processChannelToDma(0);
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "processChannelToDma() is not implemented.");
    }
    // The other three DMA operations are only checked for the exception type, not its text.
    EXPECT_THROW(mosaic.mapDmaToFormat(0), std::runtime_error);
    EXPECT_THROW(mosaic.setDmaAlignment(0, 0), std::runtime_error);
    EXPECT_THROW(mosaic.getDmaAlignment(0), std::runtime_error);
}

}  // namespace
