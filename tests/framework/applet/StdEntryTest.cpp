// Std_entry: the order of start-up and what every failure leaves behind.
#include <cstdlib>

#include "framework/applet/FgZtWrapper.h"
#include "tests/framework/applet/ObjectFixture.h"

namespace {

using object_test::Board;
using object_test::ObjectFixture;
using object_test::resetSdk;
namespace gdxrt = orvo::sim::gdxrt;

int releasesOf(const void* design) {
    int n = 0;
    for (const auto& call : gdxrt::calls()) {
        if (call.ordinal == 38 && call.design == design) ++n;
    }
    return n;
}

class StartupTest : public ObjectFixture {};

TEST_F(StartupTest, SuccessStoresZeroAndPassesTheFlagsToTheOpen) {
    Board board;
    ASSERT_NE(board.open(0x10), nullptr);
    EXPECT_EQ(board.error, 0);
    EXPECT_EQ(sdk_->openArgumentCount, 4);
    EXPECT_EQ(sdk_->flags, 0x10u);
    EXPECT_STREQ(sdk_->gdxName, "Cap_PairLiteFrameMosaic.gdx");
    EXPECT_EQ(sdk_->sdkHandle, board.record);
    EXPECT_EQ(sdk_->designHandle, board.design->handle());
    // The tables are there: the registry of the applet answers.
    EXPECT_EQ(Fg_getParameterIdByName(board.record, "FG_WIDTH"), 100);
    EXPECT_GT(Fg_getNrOfParameter(board.record), 0);
    const auto calls = gdxrt::calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].ordinal, 143);
    EXPECT_EQ(calls[0].mode, 1);
}

TEST_F(StartupTest, NoDesignGivesMinus100AndNoObject) {
    gdxrt::substituteNextLoad(nullptr);
    void* record[1] = {};
    int32_t error = 0;
    EXPECT_EQ(Std_entry(record, &error, 0), nullptr);
    EXPECT_EQ(error, -100);
    EXPECT_EQ(sdk_->openCalls, 0);
}

TEST_F(StartupTest, FailedOpenReleasesTheDesignOnceAndReportsTheSdkCode) {
    sdk_->failOpen = true;
    sdk_->lastErrorAfterFailedOpen = -3333;
    Board board;
    EXPECT_EQ(board.open(), nullptr);
    EXPECT_EQ(board.error, -3333);
    EXPECT_EQ(releasesOf(board.design->handle()), 1);
    EXPECT_EQ(gdxrt::loadedDesignCount(), 0);

    // An open without handle while the SDK knows no error is a failure as well.
    resetSdk(sdk_);
    sdk_->failOpen = true;
    sdk_->lastErrorAfterFailedOpen = 0;
    Board second;
    EXPECT_EQ(second.open(), nullptr);
    EXPECT_EQ(second.error, -100);
}

TEST_F(StartupTest, NullErrorCellIsAccepted) {
    sdk_->failOpen = true;
    auto design = orvo::sim::Design::create("X");
    gdxrt::substituteNextLoad(design);
    void* record[1] = {};
    EXPECT_EQ(Std_entry(record, nullptr, 0), nullptr);
    resetSdk(sdk_);
    gdxrt::substituteNextLoad(design);
    void* object = Std_entry(record, nullptr, 0);
    ASSERT_NE(object, nullptr);
    record[0] = object;
    EXPECT_EQ(Fg_FreeGrabber(record), 0);
}

TEST_F(StartupTest, ExternalDesignIsLoadedFromTheGdxFileWhateverTheValue) {
#if defined(_WIN32)
    // The C runtime of Windows keeps no variable with an empty value: that case is Linux's only.
    for (const char* value : {"0", "no"}) {
#else
    for (const char* value : {"0", "no", ""}) {
#endif
        setenv("__ORVO_FORCE_EXTERNAL_GDX", value, 1);
        gdxrt::clearCalls();
        Board board;
        EXPECT_NE(board.open(), nullptr) << value;
        const auto calls = gdxrt::calls();
        ASSERT_FALSE(calls.empty());
        const auto& load = calls[0];
        EXPECT_EQ(load.ordinal, 37);
        EXPECT_EQ(load.fileName, "Cap_PairLiteFrameMosaic.gdx");
        EXPECT_EQ(load.revision, 29969);
        EXPECT_EQ(load.mode, 1);
    }
    unsetenv("__ORVO_FORCE_EXTERNAL_GDX");
}

TEST_F(StartupTest, FreeGrabberTwiceAnswersNullObjectTheSecondTime) {
    Board board;
    ASSERT_NE(board.open(), nullptr);
    const void* design = board.design->handle();
    EXPECT_EQ(Fg_FreeGrabber(board.record), 0);
    EXPECT_EQ(sdk_->freeGrabberCalls, 1);
    EXPECT_EQ(board.record[0], nullptr);
    EXPECT_EQ(releasesOf(design), 1);
    EXPECT_EQ(Fg_FreeGrabber(board.record), -2001);
    EXPECT_EQ(Fg_getLastErrorNumber(board.record), -2001);
}

}  // namespace
