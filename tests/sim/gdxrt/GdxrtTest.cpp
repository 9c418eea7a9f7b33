// The runtime stand-in: designs from memory and from files, registers, events, releases.
#include "interfaces/gdxrt.h"

#include "sim/design/DesignImage.h"
#include "sim/gdxrt/GdxrtSim.h"
#include "framework/platform/Platform.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace orvo::sim {
namespace {

// Register lines give name, id, width and flags, as AnswersRegisters reads them back. Event lines
// give name, index and kind. The same name appears at indexes 0 and 2, index 1 is absent, and 100
// lies beyond 63.
const char* const kDescription = R"(applet Cap_Runtime
size 8192
param Width uint32 640
register Control 17 32 3
register Counter 18 64 0
register Status 1 1 4
event Device1_Process0_Overflow_Overflow 0 1
event Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_Pin3 9 1
event Device1_Process0_Overflow_Overflow 2 7
event Late 100 1
)";

// Parses the description and serialises it into the image bytes that both load paths accept. Each
// call yields the same bytes.
std::string imageBytes() {
    std::ostringstream out;
    writeImage(parseDescription(kDescription), out);
    return out.str();
}

// SetUp clears the recorded calls, so each test sees only its own. TearDown releases every handle
// passed through keep. A test that releases a handle itself must not keep it, or TearDown would
// release it a second time.
class Runtime : public ::testing::Test {
protected:
    void SetUp() override { gdxrt::clearCalls(); }
    void TearDown() override {
        for (void* d : loaded) gdxrt_release(d);
    }
    // Skips null, so a failed load never reaches gdxrt_release.
    void* keep(void* d) {
        if (d) loaded.push_back(d);
        return d;
    }
    std::vector<void*> loaded;
};

TEST_F(Runtime, LoadsTheSameDesignFromMemoryAndFromAFile) {
    const std::string image = imageBytes();
    void* fromMemory = keep(gdxrt_loadFromMemory(image.data(), image.size(), 1));
    ASSERT_NE(fromMemory, nullptr);

    // A folder of its own under the build directory, holding the image file that the search by
    // name has to find.
    const std::string dir = std::string(ORVO_BUILD_DIR) + "/tests-sim-gdxrt";
    std::filesystem::create_directories(dir);
    std::ofstream(dir + "/Cap_Runtime.gdx", std::ios::binary) << image;
    // A bare name is found through ORVO_GDX_PATH, a list of folders as the system writes one.
    setenv("ORVO_GDX_PATH", ("/nonexistent" + std::string(1, templates::platform::pathListSeparator()) + dir).c_str(), 1);
    void* fromFile = keep(gdxrt_loadFromFile("Cap_Runtime.gdx", 29969, 1));
    // Unset immediately, so later loads in the same process do not search this folder.
    unsetenv("ORVO_GDX_PATH");
    ASSERT_NE(fromFile, nullptr);
    EXPECT_NE(fromFile, fromMemory) << "every load is a design of its own";

    auto a = Design::fromHandle(fromMemory);
    auto b = Design::fromHandle(fromFile);
    ASSERT_TRUE(a && b);
    // Equal encodings show that both load paths produce the same content from the same bytes.
    EXPECT_EQ(encodeImageChain(a->content()), encodeImageChain(b->content()));
    EXPECT_EQ(b->parameterId("Width"), a->parameterId("Width")) << "ids follow the image, not the load";

    // One record per load, in call order. Each holds the entry's ordinal, its arguments and, for
    // the file load, the resulting design.
    const auto calls = gdxrt::calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].ordinal, 143);
    EXPECT_EQ(calls[0].size, image.size());
    EXPECT_EQ(calls[0].mode, 1);
    EXPECT_EQ(calls[1].ordinal, 37);
    EXPECT_EQ(calls[1].fileName, "Cap_Runtime.gdx");
    EXPECT_EQ(calls[1].revision, 29969);
    EXPECT_EQ(calls[1].design, fromFile);
}

TEST_F(Runtime, RefusesWhatIsNoDesign) {
    const std::string image = imageBytes();
    // The size is checked against the image, so one byte short is refused.
    EXPECT_EQ(gdxrt_loadFromMemory(image.data(), image.size() - 1, 1), nullptr) << "size differs from the image";
    EXPECT_EQ(gdxrt_loadFromMemory(nullptr, 100, 1), nullptr);
    EXPECT_EQ(gdxrt_loadFromFile("NoSuchDesign.gdx", 29969, 1), nullptr);
    EXPECT_EQ(gdxrt_loadFromFile(nullptr, 29969, 1), nullptr);
    // None of the refused loads leaves a design behind.
    EXPECT_EQ(gdxrt::loadedDesignCount(), 0);

    // The address of a local, which is never a loaded design. Every query answers it with its
    // failure value.
    int stranger = 0;
    EXPECT_EQ(gdxrt_release(&stranger), -1);
    EXPECT_EQ(gdxrt_release(nullptr), -1);
    EXPECT_EQ(gdxrt_registerCount(&stranger), 0);
    EXPECT_EQ(gdxrt_registerName(&stranger, 1), nullptr);
    EXPECT_EQ(gdxrt_registerIdByName(&stranger, "Control"), -1);
    EXPECT_EQ(gdxrt_registerWidth(&stranger, 17), -1);
    EXPECT_EQ(gdxrt_registerFlags(&stranger, 17), -1);
    EXPECT_EQ(gdxrt_eventByIndex(&stranger, 0), nullptr);
}

TEST_F(Runtime, ReleasesEachDesignOnce) {
    const std::string image = imageBytes();
    void* d = gdxrt_loadFromMemory(image.data(), image.size(), 1);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(gdxrt::loadedDesignCount(), 1);
    EXPECT_EQ(gdxrt_release(d), 0);
    EXPECT_EQ(gdxrt::loadedDesignCount(), 0);
    // A second release is refused. The queries after it answer like those for a stranger pointer.
    EXPECT_EQ(gdxrt_release(d), -1);
    EXPECT_EQ(gdxrt_registerCount(d), 0) << "a released design is gone";
}

TEST_F(Runtime, AnswersRegisters) {
    const std::string image = imageBytes();
    void* d = keep(gdxrt_loadFromMemory(image.data(), image.size(), 1));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(gdxrt_registerCount(d), 3);
    // number is the 1-based position in the description's order, while width and flags are looked
    // up by register id. The rows repeat the three register lines of kDescription.
    struct Row { int number; const char* name; int id; int width; int flags; };
    const Row rows[] = {{1, "Control", 17, 32, 3}, {2, "Counter", 18, 64, 0}, {3, "Status", 1, 1, 4}};
    for (const Row& r : rows) {
        ASSERT_NE(gdxrt_registerName(d, r.number), nullptr) << r.number;
        EXPECT_STREQ(gdxrt_registerName(d, r.number), r.name);
        EXPECT_EQ(gdxrt_registerIdByName(d, r.name), r.id);
        EXPECT_EQ(gdxrt_registerWidth(d, r.id), r.width);
        EXPECT_EQ(gdxrt_registerFlags(d, r.id), r.flags);
    }
    EXPECT_EQ(gdxrt_registerName(d, 0), nullptr) << "numbers start at 1";
    EXPECT_EQ(gdxrt_registerName(d, 4), nullptr);
    // Name lookup is case-sensitive.
    EXPECT_EQ(gdxrt_registerIdByName(d, "control"), -1);
    EXPECT_EQ(gdxrt_registerIdByName(d, nullptr), -1);
    // 19 is not the id of any register.
    EXPECT_EQ(gdxrt_registerWidth(d, 19), -1);
}

TEST_F(Runtime, AnswersEventsByIndexInTheRecordLayout) {
    const std::string image = imageBytes();
    void* d = keep(gdxrt_loadFromMemory(image.data(), image.size(), 1));
    ASSERT_NE(d, nullptr);
    const DesignEventRecord* e = gdxrt_eventByIndex(d, 9);
    ASSERT_NE(e, nullptr);
    // Read the way the applets do: by offset, not by field name.
    const auto* raw = reinterpret_cast<const unsigned char*>(e);
    const char* name;
    uint32_t kind;
    std::memcpy(&name, raw + 8, sizeof name);
    std::memcpy(&kind, raw + 20, sizeof kind);
    EXPECT_STREQ(name, "Device1_Process2_Trigger_TriggerInput_InputEvents_InputEvents_Pin3");
    EXPECT_EQ(kind, 1u);

    EXPECT_EQ(gdxrt_eventByIndex(d, 1), nullptr) << "no event at index 1";
    ASSERT_NE(gdxrt_eventByIndex(d, 2), nullptr);
    EXPECT_STREQ(gdxrt_eventByIndex(d, 2)->name, "Device1_Process0_Overflow_Overflow") << "names may repeat";
    EXPECT_EQ(gdxrt_eventByIndex(d, 2)->kind, 7u);
    // Index 100 comes from the line for the event named Late.
    ASSERT_NE(gdxrt_eventByIndex(d, 100), nullptr) << "indexes beyond 63 exist";
    // Repeated queries return the same record address, so callers can keep the pointer while the
    // design is loaded.
    EXPECT_EQ(gdxrt_eventByIndex(d, 9), e) << "the record stays where it is";
}

// The next load of either kind returns the substitute instead of reading anything, so the file
// name does not matter. A null substitute makes that one load fail, and after one use loading
// works normally again.
TEST_F(Runtime, HandsOutASubstituteDesignOnce) {
    auto custom = Design::create("Custom");
    custom->addEvent({"Only", 0, 1});
    // The raw pointer is taken before the move, so it can be compared with the handle the load
    // returns.
    Design* raw = custom.get();
    gdxrt::substituteNextLoad(std::move(custom));
    void* d = keep(gdxrt_loadFromFile("whatever.gdx", 29969, 1));
    EXPECT_EQ(d, raw);
    ASSERT_NE(gdxrt_eventByIndex(d, 0), nullptr);
    EXPECT_STREQ(gdxrt_eventByIndex(d, 0)->name, "Only");

    gdxrt::substituteNextLoad(nullptr);
    const std::string image = imageBytes();
    EXPECT_EQ(gdxrt_loadFromMemory(image.data(), image.size(), 1), nullptr) << "a null substitute fails the load";
    EXPECT_NE(keep(gdxrt_loadFromMemory(image.data(), image.size(), 1)), nullptr) << "only once";
}

}  // namespace
}  // namespace orvo::sim
