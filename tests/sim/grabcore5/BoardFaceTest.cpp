// The SDK's board face with a real applet library: it loads the applet, forwards the user
// program's calls to the applet's exports, and the applet's own SDK calls reach the inner face.
#include "sim/grabcore5/grabcore5.h"

#include "framework/platform/Platform.h"
#include "sim/gdxrt/GdxrtSim.h"
#include "sim/grabcore5/SimBoard.h"
#include "interfaces/orvo_hw.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace orvo::sim {
namespace {

using board::EntryKind;
namespace platform = templates::platform;

// The build folder that holds the test applet libraries.
const std::string kAppletDir = std::string(ORVO_BUILD_DIR) + "/lib/test-applets";

// SetUp clears the board simulation and notes how many designs are already loaded.
// expectNothingLeft then checks, after a free or a failed open, that no board, no inner handle and
// no extra design remain.
class BoardFace : public ::testing::Test {
protected:
    void SetUp() override {
        board::resetSimulation();
        designsBefore = gdxrt::loadedDesignCount();
    }
    OrvoBoardRecord* open(uint32_t flags, int32_t* error) {
        // Board index 3 is checked through b->boardIndex.
        return Fg_InitBoardEx("SimProbeApplet", kAppletDir.c_str(), 3, flags, error);
    }
    void expectNothingLeft() {
        EXPECT_EQ(board::openBoardCount(), 0);
        EXPECT_EQ(board::openInnerHandleCount(), 0);
        EXPECT_EQ(gdxrt::loadedDesignCount(), designsBefore);
    }
    int designsBefore = 0;
};

TEST_F(BoardFace, OpensAnAppletForwardsToItAndFreesIt) {
    int32_t error = 1;
    OrvoBoardRecord* b = open(0, &error);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(error, 0);
    EXPECT_NE(b->appletObject, nullptr) << "the applet object sits in the first word";
    EXPECT_EQ(b->boardIndex, 3);
    EXPECT_EQ(board::openBoardCount(), 1);

    // The applet opened its inner handle on this board through the same SDK instance.
    void* inner = board::innerHandleOfBoard(b);
    ASSERT_NE(inner, nullptr);
    // The first Call entry is the applet's inner open. Its first argument is this board record's
    // address and its text is the design file name.
    const auto opens = board::journal(EntryKind::Call);
    ASSERT_FALSE(opens.empty());
    EXPECT_STREQ(opens[0].procedure, "Fg_InitHandleSlaveAware");
    EXPECT_EQ(opens[0].args[0], reinterpret_cast<int64_t>(b));
    EXPECT_EQ(opens[0].text, "SimProbeApplet.gdx");

    // Calls on the board reach the applet's own functions.
    EXPECT_EQ(Fg_getNrOfParameter(b), 1);
    int32_t own = 1234, ownBack = 0;
    EXPECT_EQ(Fg_setParameterWithType(b, 1, &own, 0, 1), 0);
    EXPECT_EQ(Fg_getParameterWithType(b, 1, &ownBack, 0, 1), 0);
    EXPECT_EQ(ownBack, 1234);
    // No Write entry was recorded, so the set of id 1 never left the applet.
    EXPECT_EQ(board::journal(EntryKind::Write).size(), 0u) << "the applet kept that value itself";
    EXPECT_EQ(Shad_SetSubValueLine(b, nullptr, 0, 0, 2.5f), 25) << "a float argument arrives intact";

    // The applet's own call of Fg_setParameterWithType, resolved on the SDK, reaches the inner face.
    auto design = board::designOfInnerHandle(inner);
    ASSERT_TRUE(design);
    const int32_t widthId = design->parameterId("Device1_Process0_Camera_Width");
    uint32_t width = 2048;
    // An id 2000000 above a design parameter's id reaches the inner handle as that parameter. The
    // Write entry carries the design's parameter name, DMA 1 and the value.
    EXPECT_EQ(Fg_setParameterWithType(b, widthId + 2000000, &width, 1, 2), 0);
    const auto writes = board::journal(EntryKind::Write);
    ASSERT_EQ(writes.size(), 1u);
    EXPECT_EQ(writes[0].handle, inner);
    EXPECT_EQ(writes[0].nameText(), "Device1_Process0_Camera_Width");
    EXPECT_EQ(writes[0].dma, 1u);
    EXPECT_EQ(writes[0].word, 2048u);
    uint32_t back = 0;
    EXPECT_EQ(Fg_getParameterWithType(b, widthId + 2000000, &back, 0, 2), 0);
    EXPECT_EQ(back, 2048u);
    double temperature = 0;
    const int32_t statusId = design->parameterId("Device1_Process0_BoardStatus_FpgaTemperature");
    // Type code 5 is the double code here. The read-only refusal comes back from the inner face,
    // and the board's last error holds it too.
    EXPECT_EQ(Fg_setParameterWithType(b, statusId + 2000000, &temperature, 0, 5), ORVO_SDK_ERR_READ_ONLY);
    EXPECT_EQ(Fg_getLastErrorNumber(b), ORVO_SDK_ERR_READ_ONLY) << "the applet's own last error";

    // The register library finds the design through the board record.
    EXPECT_EQ(orvo_hw_writeRegister(b, 18, 0x1'0000'0001ull), 0);
    uint64_t reg = 0;
    EXPECT_EQ(design->readRegister(18, &reg), 0);
    EXPECT_EQ(reg, 0x1'0000'0001ull);

    // Info of the applet: its embedded image, whole.
    uint64_t size = 0;
    const void* data = nullptr;
    // The whole embedded image comes back: its size and its first four bytes are checked.
    EXPECT_EQ(Fg_appletInfo(b, 1042, 0, 0, &size, &data), 0);
    EXPECT_EQ(size, 7075123u);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(std::memcmp(data, "MORV", 4), 0);

    // Exports the applet does not have answer as missing, without a crash.
    EXPECT_EQ(Fg_loadConfig(b, "x.mcf"), ORVO_SDK_ERR_LIBRARY);
    EXPECT_EQ(Fg_getEventMask(b, "FG_OVERFLOW_CAM0"), 0u);

    // Drops this test's reference to the design before the board is freed.
    design.reset();
    EXPECT_EQ(Fg_FreeGrabber(b), 0);
    expectNothingLeft();
    EXPECT_EQ(Fg_FreeGrabber(b), ORVO_SDK_ERR_INVALID_HANDLE) << "a freed board is refused";
    EXPECT_EQ(Fg_getNrOfParameter(b), ORVO_SDK_ERR_INVALID_HANDLE);
}

TEST_F(BoardFace, TheAppletFindsTheHostsSdkByName) {
    // Looked up by module name in the running process. The procedure found there must be this
    // process's own Fg_InitBoard, and the handle is freed again.
    platform::ModuleHandle byName = platform::findLoadedLibrary("grabcore5.dll");
    ASSERT_NE(byName, nullptr);
    EXPECT_EQ(platform::findProcedure(byName, "Fg_InitBoard"), reinterpret_cast<void*>(&Fg_InitBoard));
    platform::freeLibrary(byName);
}

TEST_F(BoardFace, StartUpFlagsReachTheAppletAndItsOpen) {
    int32_t error = 1;
    OrvoBoardRecord* b = open(0x1, &error);
    ASSERT_NE(b, nullptr);
    // The flags are kept on the board record and passed on as the third argument of the applet's
    // inner open.
    EXPECT_EQ(b->flags, 0x1u);
    EXPECT_EQ(board::journal(EntryKind::Call).at(0).args[2], 0x1);
    EXPECT_EQ(Fg_FreeGrabber(b), 0);
    expectNothingLeft();
}

TEST_F(BoardFace, FailedOpensLeaveNothingBehind) {
    struct Case { const char* name; const char* dir; int32_t expected; };
    // A missing library answers with the library error, with or without a folder. A name with path
    // parts, an empty name or a null name answers unknown.
    const Case cases[] = {
        {"NoSuchApplet", kAppletDir.c_str(), ORVO_SDK_ERR_LIBRARY},
        {"NoSuchApplet", nullptr, ORVO_SDK_ERR_LIBRARY},
        {"../test-applets/SimProbeApplet", kAppletDir.c_str(), ORVO_SDK_ERR_UNKNOWN},
        {"", kAppletDir.c_str(), ORVO_SDK_ERR_UNKNOWN},
        {nullptr, kAppletDir.c_str(), ORVO_SDK_ERR_UNKNOWN},
    };
    for (const Case& c : cases) {
        int32_t error = 0;
        EXPECT_EQ(Fg_InitBoardEx(c.name, c.dir, 0, 0, &error), nullptr) << (c.name ? c.name : "null");
        EXPECT_EQ(error, c.expected) << (c.name ? c.name : "null");
    }
    // Fg_InitBoard is called with a null error pointer and still fails without writing through it.
    EXPECT_EQ(Fg_InitBoard("NoSuchApplet", 0, 0, nullptr), nullptr) << "the error cell may be null";

    int32_t error = 0;
    // Flag 0x10 makes this applet's Std_entry fail, and the open returns its code unchanged.
    EXPECT_EQ(open(0x10, &error), nullptr);
    EXPECT_EQ(error, -4242) << "the code Std_entry reported";
    expectNothingLeft();

    // The inner open fails with -321. The board open passes that code on and tears down what it
    // had opened.
    board::failNextOpen(-321);
    EXPECT_EQ(open(0, &error), nullptr);
    EXPECT_EQ(error, -321);
    expectNothingLeft();
}

}  // namespace
}  // namespace orvo::sim
