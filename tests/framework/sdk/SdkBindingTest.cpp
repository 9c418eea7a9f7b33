// The binding to the board SDK: loading, resolving, opening the inner handle, forwarding, and the
// order of release. The SDK is one of the fake libraries built beside this test.
#include "framework/sdk/SdkBinding.h"

#include <gtest/gtest.h>

#include "framework/sdk/DesignWriteLog.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/Logging.h"
#include "framework/platform/Platform.h"
#include "sim/design/SimDesign.h"
#include "sim/gdxrt/GdxrtSim.h"
#include "interfaces/gdxrt.h"
#include "sim/log_relay/LogRelayControl.h"
#include "tests/framework/sdk/FakeSdkState.h"

namespace {

namespace platform = orvo::templates::platform;
namespace logging = orvo::tools::logging;
using orvo::sdk::SdkBinding;
using orvo::sdk::SdkEntry;

// Every name gets the .dll suffix, whatever the system; the tests expecting success rely on the
// binding finding the built variant from that form, and "no_such_sdk" names nothing.
std::string fakeSdk(const char* variant) {
    return std::string(ORVO_BUILD_DIR) + "/lib/" + variant + ".dll";
}

// This looks up fakesdk_state in the module the binding holds, so a test sees the state of that
// very copy. It is null when the binding has no module, because findProcedure answers null for a
// null module.
FakeSdkState* stateOf(const SdkBinding& binding) {
    auto fn = reinterpret_cast<FakeSdkState* (*)()>(
        platform::findProcedure(binding.getModuleHandle(), "fakesdk_state"));
    return fn ? fn() : nullptr;
}

struct Line {
    int32_t level;
    std::string text;
};

// This collects every line the relay holds since the last reset; a line whose copy does not return
// 0 is skipped.
std::vector<Line> relayLines() {
    std::vector<Line> lines;
    for (size_t i = 0; i < log_relay_line_count(); ++i) {
        uint64_t id = 0;
        int32_t level = 0;
        char text[512];
        if (log_relay_copy_line(i, &id, &level, text, sizeof text) == 0) lines.push_back({level, text});
    }
    return lines;
}

// A text shorter than the tail is false before compare runs, so the size subtraction cannot wrap.
bool endsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

class SdkBindingTest : public ::testing::Test {
protected:
    // Resetting the relay before each test makes the line counts below start from zero. With the
    // logger at level 4, the tests see lines at levels 5 and 6, and none after a successful open.
    void SetUp() override {
        logger_ = logging::getNamedLogger("orvo.test.SdkBinding");
        log_relay_reset();
        logger_->setLevel(4);
    }
    logging::Logger* logger_ = nullptr;
    // Only the address of this int is used, as a distinct non-null design handle; nothing is read
    // through it.
    int designHandleStorage_ = 0;
    void* design() { return &designHandleStorage_; }
};

// A failed load returns -2031 and also stores it. It leaves no module and every slot null, and
// logs exactly one level-6 line that starts with "thread-id=" and ends with the path.
TEST_F(SdkBindingTest, MissingLibraryIsReportedOnceAndLeavesEveryEntryEmpty) {
    SdkBinding binding(2);
    const std::string name = fakeSdk("no_such_sdk");
    EXPECT_EQ(binding.bindSdkLibrary(name.c_str(), logger_), -2031);
    EXPECT_EQ(binding.getLastError(), -2031);
    EXPECT_EQ(binding.getModuleHandle(), nullptr);
    for (std::size_t i = 0; i < orvo::sdk::kSdkFunctionTableSize; ++i) {
        EXPECT_EQ(binding.getSdkFunctionTable().slot(i), nullptr) << i;
    }
    const auto lines = relayLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, 6);
    EXPECT_TRUE(endsWith(lines[0].text, "|error opening dll '" + name + "'")) << lines[0].text;
    EXPECT_EQ(lines[0].text.rfind("thread-id=", 0), 0u);
}

// fakesdk_full exports the nine procedures in the first list; the five in the second list exist in
// none of these variants, so their entries must stay empty rather than fail the bind.
TEST_F(SdkBindingTest, ResolvesTheTableByNameAndLeavesMissingProceduresEmpty) {
    SdkBinding binding(2);
    ASSERT_EQ(binding.bindSdkLibrary(fakeSdk("fakesdk_full").c_str(), logger_), 0);
    EXPECT_EQ(binding.getLastError(), 0);
    const auto& table = binding.getSdkFunctionTable();
    for (SdkEntry present : {SdkEntry::SetParameterWithType, SdkEntry::GetParameterWithType,
                             SdkEntry::FreeParameterStringWithType, SdkEntry::AcquireEx,
                             SdkEntry::GetStatusEx, SdkEntry::GetAppletId, SdkEntry::FreeGrabber,
                             SdkEntry::GetLastErrorNumber, SdkEntry::GetParameterInfo}) {
        EXPECT_TRUE(table.has(present)) << static_cast<int>(present);
    }
    for (SdkEntry absent : {SdkEntry::StopAcquireEx, SdkEntry::GetLastPicNumberEx,
                            SdkEntry::GetLastPicNumberBlockingEx, SdkEntry::SaveConfig,
                            SdkEntry::ShadWriteActLine}) {
        EXPECT_FALSE(table.has(absent)) << static_cast<int>(absent);
    }
    // Slots outside the 27 named ones are never filled.
    for (std::size_t i : {0u, 1u, 2u, 3u, 10u, 17u, 18u, 21u, 28u, 42u, 108u}) {
        EXPECT_EQ(table.slot(i), nullptr) << i;
    }
}

// fakesdk_full has both open forms, and the four-argument one is the form called, with the flags
// passed unchanged. A successful open also makes the sdk and design handles current, readable
// through the null-argument getters, and logs nothing.
TEST_F(SdkBindingTest, SlaveAwareOpenIsPreferredAndReceivesTheFlags) {
    SdkBinding binding(2);
    ASSERT_EQ(binding.bindSdkLibrary(fakeSdk("fakesdk_full").c_str(), logger_), 0);
    int sdk = 0;
    ASSERT_EQ(binding.openInnerHandle("X.gdx", &sdk, design(), 0x8001u, logger_), 0);
    FakeSdkState* state = stateOf(binding);
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(state->openCalls, 1);
    EXPECT_EQ(state->openArgumentCount, 4);
    EXPECT_EQ(state->flags, 0x8001u);
    EXPECT_STREQ(state->gdxName, "X.gdx");
    EXPECT_EQ(state->sdkHandle, &sdk);
    EXPECT_EQ(state->designHandle, design());
    EXPECT_EQ(binding.getInnerHandle(), fakeInnerHandle());
    EXPECT_EQ(binding.getLastError(), 0);
    EXPECT_EQ(orvo::sdk::currentSdkHandle(nullptr), &sdk);
    EXPECT_EQ(orvo::sdk::currentAppletHandle(nullptr), design());
    EXPECT_TRUE(relayLines().empty());
}

// fakesdk_plain has only Fg_InitHandle. The SDK's error, -2222 here, is both returned and stored,
// and the single level-5 line names the procedure and the gdx name.
TEST_F(SdkBindingTest, PlainOpenTakesThreeArgumentsAndAFailureNamesIt) {
    SdkBinding binding(2);
    ASSERT_EQ(binding.bindSdkLibrary(fakeSdk("fakesdk_plain").c_str(), logger_), 0);
    FakeSdkState* state = stateOf(binding);
    state->failOpen = true;
    state->lastErrorAfterFailedOpen = -2222;
    EXPECT_EQ(binding.openInnerHandle("Y.gdx", nullptr, design(), 1, logger_), -2222);
    EXPECT_EQ(state->openArgumentCount, 3);
    EXPECT_EQ(state->lastErrorHandle, nullptr);  // the SDK's error is read with a null handle
    EXPECT_EQ(binding.getLastError(), -2222);
    EXPECT_EQ(binding.getInnerHandle(), nullptr);
    const auto lines = relayLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, 5);
    EXPECT_TRUE(endsWith(lines[0].text, "|error calling 'Fg_InitHandle' (gdxName = 'Y.gdx')"))
        << lines[0].text;
}

// A failed open never yields 0: the case without an error procedure and the case where the SDK
// reports 0 both give -100, while a non-zero SDK error such as -5 is passed through.
TEST_F(SdkBindingTest, OpenWithoutHandleIsAFailureEvenWhenTheSdkHasNoError) {
    struct Case {
        const char* variant;
        int sdkError;
        int expected;
    };
    // Without Fg_getLastErrorNumber, and with an SDK that reports 0: both -100.
    for (const Case& c : {Case{"fakesdk_bare", 0, -100}, Case{"fakesdk_plain", 0, -100},
                          Case{"fakesdk_plain", -5, -5}}) {
        SdkBinding binding(2);
        ASSERT_EQ(binding.bindSdkLibrary(fakeSdk(c.variant).c_str(), logger_), 0);
        FakeSdkState* state = stateOf(binding);
        state->failOpen = true;
        state->lastErrorAfterFailedOpen = c.sdkError;
        EXPECT_EQ(binding.openInnerHandle("Z.gdx", nullptr, design(), 0, logger_), c.expected)
            << c.variant << " " << c.sdkError;
        EXPECT_EQ(binding.getLastError(), c.expected);
    }
}

// Binding succeeds without any open procedure; the refusal comes only at open, with -2031 and one
// level-6 line naming both forms.
TEST_F(SdkBindingTest, LibraryWithoutOpenProcedureIsRefused) {
    SdkBinding binding(2);
    ASSERT_EQ(binding.bindSdkLibrary(fakeSdk("fakesdk_noopen").c_str(), logger_), 0);
    EXPECT_EQ(binding.openInnerHandle("Z.gdx", nullptr, design(), 0, logger_), -2031);
    EXPECT_EQ(binding.getLastError(), -2031);
    const auto lines = relayLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].level, 6);
    EXPECT_TRUE(endsWith(lines[0].text,
                         "|cannot resolve function 'Fg_InitHandle' and/or 'Fg_InitHandleSlaveAware'"));
}

// The value 0xCAFE makes a round trip through the fake's cell 17 as type 2, four bytes.
// getSdkLastError reaches the fake on the open handle and returns its sdkLastError.
TEST_F(SdkBindingTest, ForwardersReachTheSdkOnTheInnerHandle) {
    SdkBinding binding(2);
    ASSERT_EQ(binding.bindSdkLibrary(fakeSdk("fakesdk_full").c_str(), logger_), 0);
    ASSERT_EQ(binding.openInnerHandle("X.gdx", nullptr, design(), 0, logger_), 0);
    FakeSdkState* state = stateOf(binding);
    EXPECT_EQ(binding.getDesignParameterId("P17"), 17);
    EXPECT_LT(binding.getDesignParameterId("unknown"), 1);
    const uint32_t value = 0xCAFE;
    EXPECT_EQ(binding.setDesignParameter(17, &value, 1, 2), 0);
    EXPECT_EQ(state->lastDma, 1u);
    uint32_t back = 0;
    EXPECT_EQ(binding.getDesignParameter(17, &back, 1, 2), 0);
    EXPECT_EQ(back, 0xCAFEu);
    state->failCode = 7;  // any non-zero result comes back unchanged
    EXPECT_EQ(binding.setDesignParameter(17, &value, 0, 2), 7);
    EXPECT_EQ(binding.getSdkLastError(), -4711);
    EXPECT_EQ(binding.getLastError(), 0);  // forwarders store nothing
}

// While a write log is set, the first write of each place first keeps what it replaces; undoing
// puts every parameter back as it was before its first write, and a value the SDK would not read
// is counted instead of being written back as garbage.
TEST_F(SdkBindingTest, WriteLogTakesTheWritesBack) {
    // Trace: 17 holds 5, so writing 6 first reads and keeps 5, and writing 7 keeps nothing more.
    // Writing 18 as type 4 keeps all eight bytes. For id 2000 the fake refuses the read with
    // -2070, so it is only counted as unrestorable, and the write then fails the same way.
    SdkBinding binding(2);
    ASSERT_EQ(binding.bindSdkLibrary(fakeSdk("fakesdk_full").c_str(), logger_), 0);
    ASSERT_EQ(binding.openInnerHandle("X.gdx", nullptr, design(), 0, logger_), 0);
    FakeSdkState* state = stateOf(binding);
    state->cells[17] = 5;
    state->cells[18] = 0x1122334455667788u;
    orvo::sdk::DesignWriteLog log;
    binding.setWriteLog(&log);
    const std::uint32_t six = 6, seven = 7;
    const std::uint64_t wide = 1;
    EXPECT_EQ(binding.setDesignParameter(17, &six, 0, 2), 0);
    EXPECT_EQ(binding.setDesignParameter(17, &seven, 0, 2), 0);
    EXPECT_EQ(binding.setDesignParameter(18, &wide, 0, 4), 0);
    // A write the SDK refuses to read back before it: nothing to keep.
    EXPECT_EQ(binding.setDesignParameter(2000, &six, 0, 2), -2070);
    binding.setWriteLog(nullptr);
    EXPECT_EQ(log.size(), 2u) << "17 is kept once, as it was before its first write";
    EXPECT_EQ(log.unrestorable(), 1u);
    EXPECT_EQ(state->cells[17], 7u);
    const int setsBefore = state->setCalls;
    // The undo makes one set call per kept place, here 2, restoring 5 and the eight-byte value,
    // and leaves the log empty.
    log.undo(binding);
    EXPECT_EQ(state->cells[17], 5u);
    EXPECT_EQ(state->cells[18], 0x1122334455667788u);
    EXPECT_EQ(state->setCalls - setsBefore, 2);
    EXPECT_EQ(log.size(), 0u);
    // Without a log nothing is read before a write.
    const int getsBefore = state->getCalls;
    EXPECT_EQ(binding.setDesignParameter(17, &six, 0, 2), 0);
    EXPECT_EQ(state->getCalls, getsBefore);
}

// fakesdk_bare has no parameter procedures, so each forwarder answers -12 itself.
TEST_F(SdkBindingTest, MissingProceduresAnswerInsteadOfCallingThroughNull) {
    SdkBinding binding(2);
    ASSERT_EQ(binding.bindSdkLibrary(fakeSdk("fakesdk_bare").c_str(), logger_), 0);
    ASSERT_EQ(binding.openInnerHandle("X.gdx", nullptr, design(), 0, logger_), 0);
    int value = 1;
    EXPECT_EQ(binding.setDesignParameter(1, &value, 0, 1), -12);
    EXPECT_EQ(binding.getDesignParameter(1, &value, 0, 1), -12);
    EXPECT_EQ(binding.freeDesignParameterString(1, &value, 0, 22), -12);
    EXPECT_LT(binding.getDesignParameterId("P1"), 1);
    EXPECT_EQ(binding.getSdkParameterInfo(), nullptr);
    EXPECT_EQ(binding.getSdkLastError(), -12);

    // Even with the error procedure resolved, a missing inner handle answers -12 without calling
    // the fake, as lastErrorCalls stays 0.
    SdkBinding unopened(2);  // procedure present, no inner handle
    ASSERT_EQ(unopened.bindSdkLibrary(fakeSdk("fakesdk_full").c_str(), logger_), 0);
    EXPECT_EQ(unopened.getSdkLastError(), -12);
    EXPECT_EQ(stateOf(unopened)->lastErrorCalls, 0);
}

// For a binding built with 2, the indices -1 and 2 both fall outside. The info tree exists even
// when no library is bound.
TEST_F(SdkBindingTest, InfoRootOutsideTheProcessesIsNull) {
    SdkBinding binding(2);
    EXPECT_EQ(binding.getParameterInfoRoot(-1), nullptr);
    EXPECT_EQ(binding.getParameterInfoRoot(2), nullptr);
    ASSERT_NE(binding.getParameterInfoTree(), nullptr);
}

TEST_F(SdkBindingTest, TheSdkLoadedByTheHostIsTheOneBound) {
    // The host loaded its SDK from a directory of its own, which is on no search path; a library
    // of the same name elsewhere must not stand in for it.
    const std::string dir = std::string(ORVO_BUILD_DIR) + "/sdk_binding_host";
    std::filesystem::create_directories(dir);
    // nativeLibraryName gives this system's file name for the SDK, for example libgrabcore5.so
    // outside Windows.
    const std::string copy = dir + "/" + platform::nativeLibraryName("grabcore5.dll");
    // Removed first: the C++ library of mingw-w64 does not overwrite an existing file on copy.
    std::filesystem::remove(copy);
    std::filesystem::copy_file(std::string(ORVO_BUILD_DIR) + FAKESDK_AS_GRABCORE5, copy);
    platform::ModuleHandle host = platform::loadLibrary(copy);
    ASSERT_NE(host, nullptr);
    // Each file copy has its own g_state, so equal state pointers prove the binding took the
    // host's copy and not another library of the same name.
    auto hostState = reinterpret_cast<FakeSdkState* (*)()>(platform::findProcedure(host, "fakesdk_state"));
    ASSERT_NE(hostState, nullptr);
    {
        SdkBinding binding(2);
        ASSERT_EQ(binding.bindSdkLibrary("grabcore5.dll", logger_), 0);
        EXPECT_EQ(stateOf(binding), hostState());
    }
    platform::freeLibrary(host);
}

// onSdkUnload fills this in while the fake library is being unloaded.
struct UnloadProbe {
    const void* design = nullptr;
    bool unloaded = false;
    bool designAliveAtUnload = false;
};

// This runs inside the library's unload and records whether the simulated runtime still held any
// design at that moment.
void onSdkUnload(void* context) {
    auto* probe = static_cast<UnloadProbe*>(context);
    probe->unloaded = true;
    probe->designAliveAtUnload = orvo::sim::gdxrt::loadedDesignCount() > 0;
}

TEST_F(SdkBindingTest, DestructionUnloadsTheSdkBeforeReleasingTheDesign) {
    orvo::sim::gdxrt::clearCalls();
    // Only the pointer returned by the load matters here; the substituted "Probe" design is the
    // one loaded, whatever the image bytes hold.
    orvo::sim::gdxrt::substituteNextLoad(orvo::sim::Design::create("Probe"));
    const unsigned char image[8] = {'M', 'O', 'R', 'V'};
    void* design = gdxrt_loadFromMemory(image, sizeof image, 1);
    ASSERT_NE(design, nullptr);
    const int loadedBefore = orvo::sim::gdxrt::loadedDesignCount();

    UnloadProbe probe;
    {
        SdkBinding binding(2);
        ASSERT_EQ(binding.bindSdkLibrary(fakeSdk("fakesdk_full").c_str(), logger_), 0);
        ASSERT_EQ(binding.openInnerHandle("X.gdx", nullptr, design, 0, logger_), 0);
        binding.setSdkAndAppletHandles(nullptr, design);
        FakeSdkState* state = stateOf(binding);
        // The hook is set after the open, so the only unload it can report is the one at the end
        // of the binding's scope.
        state->onUnload = &onSdkUnload;
        state->unloadContext = &probe;
    }
    EXPECT_TRUE(probe.unloaded);
    EXPECT_TRUE(probe.designAliveAtUnload);
    // The design is released after the unload and exactly once: the count drops by one, and
    // exactly one recorded call with ordinal 38 names this design.
    EXPECT_EQ(orvo::sim::gdxrt::loadedDesignCount(), loadedBefore - 1);
    int releases = 0;
    for (const auto& call : orvo::sim::gdxrt::calls()) {
        if (call.ordinal == 38 && call.design == design) ++releases;
    }
    EXPECT_EQ(releases, 1);
}

TEST_F(SdkBindingTest, AFailedBindReleasesNothing) {
    // Clearing the calls first means only the destruction of the binding, whose bind failed and
    // which was given a null logger, could add any.
    orvo::sim::gdxrt::clearCalls();
    { SdkBinding binding(2); binding.bindSdkLibrary(fakeSdk("no_such_sdk").c_str(), nullptr); }
    EXPECT_TRUE(orvo::sim::gdxrt::calls().empty());
}

}  // namespace
