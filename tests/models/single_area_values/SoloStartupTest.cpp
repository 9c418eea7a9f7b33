// The single-camera start-up of each single-area library on the simulated board: the design from
// the embedded image or from "<Name>.gdx", a design that cannot be loaded, and the free.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>

#include "tests/models/single_area_values/SoloValuesFixture.h"

namespace single_area_values {
namespace {

namespace gdxrt = orvo::sim::gdxrt;

// Parameterised by single-area applet. SetUp skips any applet whose library was not built, before
// touching the board. It then resets the simulated board and clears the recorded runtime calls, so
// each test inspects only the calls its own start-up makes.
class SoloStartup : public ::testing::TestWithParam<SingleAreaApplet> {
protected:
    void SetUp() override {
        if (!libraryBuilt(GetParam())) GTEST_SKIP() << "no library built for " << appletName(GetParam());
        orvo::sim::board::resetSimulation();
        gdxrt::clearCalls();
    }
};

TEST_P(SoloStartup, EmbeddedImageOrTheDesignFileOfItsName) {
    {
        // The inner scope makes the board's destructor run before the check below it, so the
        // design count there is taken after the free.
        SoloBoard b(GetParam());
        ASSERT_NE(b.record(), nullptr) << b.openError();
        EXPECT_EQ(b.openError(), 0);
        const auto calls = gdxrt::calls();
        ASSERT_FALSE(calls.empty());
        // calls[0] is the first runtime call of this start-up. Ordinal 143 with an image size
        // here, against ordinal 37 with a file name further down, tells the two load paths apart.
        EXPECT_EQ(calls[0].ordinal, 143);
        EXPECT_EQ(calls[0].mode, 1);
        // The size Info reports for the image, in the order of the members.
        constexpr std::uint64_t kImageSizes[] = {6851390, 6013457, 6275829, 6532118, 7209344, 6691053};
        // The table is indexed by the applet's enum value, so its order must follow the enum; a
        // new applet needs an entry in the matching place.
        EXPECT_EQ(calls[0].size, kImageSizes[static_cast<std::size_t>(GetParam())]);
        std::int32_t processes = 0;
        EXPECT_EQ(b.get(3070, &processes, 0), 0);
        EXPECT_EQ(processes, 1);
    }
    EXPECT_EQ(gdxrt::loadedDesignCount(), 0) << "the free releases the design";

    // The variable's previous value is kept so it can be put back after the second start-up,
    // leaving the environment as it was for later tests in the same process.
    std::optional<std::string> old;
    if (const char* v = std::getenv("__ORVO_FORCE_EXTERNAL_GDX")) old = v;
    ::setenv("__ORVO_FORCE_EXTERNAL_GDX", "no", 1);
    // Cleared again so that calls[0] further down is the second start-up's first call, not the
    // first one's.
    gdxrt::clearCalls();
    {
        SoloBoard b(GetParam());
        EXPECT_NE(b.record(), nullptr) << b.openError();
    }
    // Restored before the assertions, so an ASSERT that returns early cannot leave the variable
    // set.
    if (old) {
        ::setenv("__ORVO_FORCE_EXTERNAL_GDX", old->c_str(), 1);
    } else {
        ::unsetenv("__ORVO_FORCE_EXTERNAL_GDX");
    }
    const auto calls = gdxrt::calls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls[0].ordinal, 37);
    EXPECT_EQ(calls[0].fileName, std::string(appletName(GetParam())) + ".gdx");
    EXPECT_EQ(calls[0].revision, 29969);
    EXPECT_EQ(calls[0].mode, 1);
}

TEST_P(SoloStartup, NoDesignNoObject) {
    // A null substitute makes the next design load fail. The open must then give no record and
    // error -100, and leave no design loaded.
    gdxrt::substituteNextLoad(nullptr);
    SoloBoard b(GetParam());
    EXPECT_EQ(b.record(), nullptr);
    EXPECT_EQ(b.openError(), -100);
    EXPECT_EQ(gdxrt::loadedDesignCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Applets, SoloStartup, kAllSoloApplets, soloTestName);

}  // namespace
}  // namespace single_area_values
