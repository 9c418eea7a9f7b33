// The exports of an applet library on a started object (a dual-area one): null records, routing
// by id range, texts handed out, SDK forwarding (also without an inner handle), shading, the XML
// size protocol, exceptions, and the files a host names to the configuration operations.

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>

#include "framework/applet/FgZtWrapper.h"
#include "framework/applet/StdEntry.h"
#include "framework/files/Fg_ConfigFileParser.h"
#include "framework/info/ParameterInfoTree.h"
#include "models/dual_area/FgZtWrapperImpl.h"
#include "tests/framework/applet/ObjectFixture.h"
#include "tests/support/ScratchDir.h"
#include "tests/support/UserWithoutRights.h"

namespace {

using object_test::Board;
using object_test::ObjectFixture;

class ExportsTest : public ObjectFixture {
protected:
    void SetUp() override {
        ObjectFixture::SetUp();
        // Without the defaults: these tests count the SDK calls the exports make themselves, so
        // the writes of the start-up are not counted either.
        ASSERT_NE(board_.open(1), nullptr);
        sdk_->setCalls = 0;
    }
    orvo::applet::FgZtWrapper& object() { return *static_cast<orvo::applet::FgZtWrapper*>(board_.record[0]); }
    void* record() { return board_.record; }
    Board board_;
};

TEST(ExportsNull, EveryExportAnswersANullRecordOrObject) {
    void* emptyRecord[1] = {nullptr};
    for (void* record : {static_cast<void*>(nullptr), static_cast<void*>(emptyRecord)}) {
        int value = 0;
        std::size_t size = 0;
        EXPECT_EQ(Fg_AcquireEx(record, 0, 0, 0, 0), -2001);
        EXPECT_EQ(Fg_AllocShading(record, 0, 0), nullptr);
        EXPECT_EQ(Fg_FreeGrabber(record), -2001);
        EXPECT_EQ(Fg_FreeShading(record, nullptr), -2001);
        EXPECT_EQ(Fg_freeParameterStringWithType(record, 1, nullptr, 0, 22), -2001);
        EXPECT_EQ(Fg_getAppletId(record, 0), -2001);
        EXPECT_EQ(Fg_getEventMask(record, "x"), 0u);
        EXPECT_EQ(Fg_getEventName(record, 1), nullptr);
        EXPECT_EQ(Fg_getLastErrorNumber(record), -2001);
        EXPECT_EQ(Fg_getLastPicNumberBlockingEx(record, 0, 0, 0, 0), -2001);
        EXPECT_EQ(Fg_getLastPicNumberEx(record, 0, 0), -2001);
        EXPECT_EQ(Fg_getNrOfParameter(record), -2001);
        EXPECT_EQ(Fg_getParameterId(record, 0), -2001);
        EXPECT_EQ(Fg_getParameterIdByName(record, "FG_WIDTH"), -2001);
        EXPECT_EQ(Fg_getParameterInfo(record, 0), nullptr);
        EXPECT_EQ(Fg_getParameterInfoXML(record, 0, nullptr, &size), -2001);
        EXPECT_EQ(Fg_getParameterName(record, 0), nullptr);
        EXPECT_EQ(Fg_getParameterWithType(record, 100, &value, 0, 1), -2001);
        EXPECT_EQ(Fg_getStatusEx(record, 0, 0, 0, 0), -2001);
        EXPECT_EQ(Fg_loadConfig(record, "a.mcf"), -2001);
        EXPECT_EQ(Fg_saveConfig(record, "a.mcf"), -2001);
        EXPECT_EQ(Fg_setParameterWithType(record, 100, &value, 0, 1), -2001);
        EXPECT_EQ(Fg_stopAcquireEx(record, 0, 0, 0), -2001);
        EXPECT_EQ(Shad_FreeAccess(record, nullptr), -2001);
        EXPECT_EQ(Shad_GetAccess(record, nullptr), -2001);
        EXPECT_EQ(Shad_GetMaxLine(record, nullptr), -2001);
        EXPECT_EQ(Shad_SetFixedPatternNoiseLine(record, nullptr, 0, 0, 0), -2001);
        EXPECT_EQ(Shad_SetMultValueLine(record, nullptr, 0, 0, 1.0f), -2001);
        EXPECT_EQ(Shad_SetSubValueLine(record, nullptr, 0, 0, 1.0f), -2001);
        EXPECT_EQ(Shad_WriteActLine(record, nullptr, 0), -2001);
        EXPECT_EQ(value, 0);
    }
}

TEST_F(ExportsTest, ShadingIsRefusedAndStored) {
    EXPECT_EQ(Fg_AllocShading(record(), 1, 2), nullptr);
    EXPECT_EQ(Fg_getLastErrorNumber(record()), -1);
    EXPECT_EQ(Shad_GetMaxLine(record(), nullptr), -2130);
    EXPECT_EQ(Fg_getLastErrorNumber(record()), -2130);
    EXPECT_EQ(Fg_FreeShading(record(), nullptr), -2130);
    EXPECT_EQ(Shad_SetSubValueLine(record(), nullptr, 1, 2, 0.5f), -2130);
}

TEST_F(ExportsTest, ForwardingExportsReachTheSdkOrAnswerMinus12) {
    sdk_->forwardResult = 77;
    EXPECT_EQ(Fg_AcquireEx(record(), 1, 1LL << 40, 3, 4), 77);
    EXPECT_EQ(sdk_->forwardArgs[1], 1LL << 40);
    EXPECT_EQ(Fg_getLastErrorNumber(record()), 0);
    EXPECT_EQ(Fg_getStatusEx(record(), 5, 6, 1, 8), 77);
    EXPECT_EQ(sdk_->forwardArgs[0], 5);

    sdk_->forwardResult = -5;  // a negative result leaves the SDK's own last error
    EXPECT_EQ(Fg_getAppletId(record(), 0), -5);
    EXPECT_EQ(Fg_getLastErrorNumber(record()), -4711);

    // The fake lacks these three.
    EXPECT_EQ(Fg_stopAcquireEx(record(), 0, 0, 0), -12);
    EXPECT_EQ(Fg_getLastErrorNumber(record()), -12);
    EXPECT_EQ(Fg_getLastPicNumberEx(record(), 0, 0), -12);
    EXPECT_EQ(Fg_getLastPicNumberBlockingEx(record(), 1, 0, 10, 0), -12);
    // The port's tree, built at start-up, is handed out as it is.
    EXPECT_EQ(Fg_getParameterInfo(record(), 0), object().binding().getParameterInfoTree()->getRoot(0));
}

TEST_F(ExportsTest, DesignParameterIdsReachTheSdkLessTwoMillion) {
    const uint32_t value = 0xBEEF;
    EXPECT_EQ(Fg_setParameterWithType(record(), 2000001, &value, 1, 2), 0);
    EXPECT_EQ(sdk_->lastId, 1);
    EXPECT_EQ(sdk_->lastDma, 1u);
    EXPECT_EQ(sdk_->lastType, 2);
    uint32_t back = 0;
    EXPECT_EQ(Fg_getParameterWithType(record(), 2000001, &back, 0, 2), 0);
    EXPECT_EQ(back, 0xBEEFu);
    int text = 0;
    EXPECT_EQ(Fg_freeParameterStringWithType(record(), 2000007, &text, 0, 22), 0);
    EXPECT_EQ(sdk_->lastId, 7);
    EXPECT_EQ(sdk_->freedText, &text);

    sdk_->failCode = -6000;  // the SDK's refusal is the result and the last error
    EXPECT_EQ(Fg_setParameterWithType(record(), 2000001, &value, 0, 2), -6000);
    EXPECT_EQ(Fg_getLastErrorNumber(record()), -6000);
}

TEST_F(ExportsTest, FgIdsGoToTheGroupDispatcher) {
    int value = 1024;
    // Without direct register access an id in the register range is an FG id the applet lacks.
    EXPECT_EQ(Fg_setParameterWithType(record(), 1000005, &value, 0, 2), -2070);
    EXPECT_EQ(Fg_setParameterWithType(record(), 100, &value, 2, 2), -2070);  // DMA without process
    EXPECT_EQ(Fg_setParameterWithType(record(), 100, nullptr, 0, 2), -2070);
    EXPECT_EQ(Fg_getLastErrorNumber(record()), -2070);
    EXPECT_EQ(sdk_->setCalls, 0);

    // FG_NR_OF_PROCESSES writes 32 bits; a 64-bit request gets clean upper bits.
    uint64_t processes = ~0ull;
    EXPECT_EQ(Fg_getParameterWithType(record(), 3070, &processes, 7, 4), 0);
    EXPECT_EQ(processes, 2u);
    EXPECT_EQ(Fg_getLastErrorNumber(record()), 0);
}

TEST_F(ExportsTest, TextsHandedOutAreFreedOnceAndOnlyWithType22) {
    char question[64] = "FG_WIDTH";
    char* text = nullptr;
    // Type 22: the description of FG_WIDTH comes as a new buffer, the pointer behind the value.
    union {
        char name[64];
        char* pointer;
    } cell{};
    std::strcpy(cell.name, "FG_WIDTH");
    ASSERT_EQ(Fg_getParameterWithType(record(), 24114, &cell, 0, 22), 0);
    text = cell.pointer;
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text, "Image width of the acquisition ROI.");
    EXPECT_EQ(object().handedOutStrings().count(), 1u);

    EXPECT_EQ(Fg_freeParameterStringWithType(record(), 24114, text, 0, 6), -2078);
    EXPECT_EQ(Fg_getLastErrorNumber(record()), 0);  // -2078 is not stored
    EXPECT_EQ(Fg_freeParameterStringWithType(record(), 24114, text, 0, 22), 0);
    EXPECT_EQ(object().handedOutStrings().count(), 0u);
    EXPECT_EQ(Fg_freeParameterStringWithType(record(), 24114, text, 0, 22), -2070);
    EXPECT_EQ(Fg_getLastErrorNumber(record()), -2070);

    // Another type copies the answer over the question; an unknown name answers "-".
    EXPECT_EQ(Fg_getParameterWithType(record(), 24114, question, 1, 6), 0);
    EXPECT_STREQ(question, "Image width of the acquisition ROI.");
    std::strcpy(question, "DZTA_Nothing");
    EXPECT_EQ(Fg_getParameterWithType(record(), 24114, question, 1, 6), 0);
    EXPECT_STREQ(question, "-");

    // The SDK's own texts go back to the SDK with their id; the last error stays.
    int sdkText = 0;
    EXPECT_EQ(Fg_freeParameterStringWithType(record(), 3070, &sdkText, 0, 22), 0);
    EXPECT_EQ(sdk_->lastId, 3070);
    EXPECT_EQ(Fg_freeParameterStringWithType(record(), 3070, &sdkText, 2, 22), -2070);
}

TEST_F(ExportsTest, ParameterInfoXmlFollowsTheSizeProtocol) {
    // Start from a port with nothing described.
    auto* tree = object().binding().getParameterInfoTree();
    tree->resetProcess(0);
    std::size_t size = 0;
    EXPECT_EQ(Fg_getParameterInfoXML(record(), 0, nullptr, &size), -2075);  // nothing described
    EXPECT_EQ(Fg_getParameterInfoXML(record(), 2, nullptr, &size), -2075);

    auto* category = tree->addCategory(0, nullptr, "ROI");
    ASSERT_NE(tree->addInteger(category, "Width", "FG_WIDTH", 8, 16384, 4, 7, 1, 1, nullptr, 100, 0), nullptr);

    ASSERT_EQ(Fg_getParameterInfoXML(record(), 0, nullptr, &size), 0);
    ASSERT_GT(size, 1u);
    const std::size_t needed = size;
    std::string buffer(needed + 8, 'x');
    std::size_t capacity = needed + 8;
    ASSERT_EQ(Fg_getParameterInfoXML(record(), 0, buffer.data(), &capacity), 0);
    EXPECT_EQ(capacity, needed);
    EXPECT_EQ(std::strlen(buffer.c_str()), needed - 1);
    EXPECT_EQ(buffer[needed + 7], '\0');  // the rest of the buffer is cleared
    EXPECT_NE(buffer.find("FG_WIDTH"), std::string::npos);

    capacity = needed;
    EXPECT_EQ(Fg_getParameterInfoXML(record(), 0, buffer.data(), &capacity), 0);
    capacity = needed - 1;
    EXPECT_EQ(Fg_getParameterInfoXML(record(), 0, buffer.data(), &capacity), -500);
    EXPECT_EQ(capacity, needed - 1);
    EXPECT_EQ(Fg_getLastErrorNumber(record()), -500);
    capacity = 0;
    EXPECT_EQ(Fg_getParameterInfoXML(record(), 0, buffer.data(), &capacity), -500);
}

TEST_F(ExportsTest, NoExceptionLeavesAnExport) {
    // The object's lock entered again by its holder throws std::logic_error inside; the export
    // turns it into a code and stores it.
    object().objectLock().enter();
    int value = 0;
    const int32_t result = Fg_getParameterWithType(record(), 3070, &value, 0, 1);
    object().objectLock().leave();
    EXPECT_EQ(result, -2130);
    EXPECT_EQ(Fg_getLastErrorNumber(record()), -2130);
    EXPECT_EQ(Fg_getParameterWithType(record(), 3070, &value, 0, 1), 0);
}

TEST_F(ExportsTest, LookupsStoreTheirOutcome) {
    EXPECT_EQ(Fg_getParameterIdByName(record(), "FG_WIDTH"), 100);
    EXPECT_EQ(Fg_getLastErrorNumber(record()), 0);
    for (const char* name : {"fg_width", "", static_cast<const char*>(nullptr)}) {
        EXPECT_EQ(Fg_getParameterIdByName(record(), name), -2070);
        EXPECT_EQ(Fg_getLastErrorNumber(record()), -2070);
    }
    EXPECT_STREQ(Fg_getParameterName(record(), 0), "FG_TIMEOUT");
    const int32_t count = Fg_getNrOfParameter(record());
    EXPECT_EQ(Fg_getParameterName(record(), count), nullptr);
    EXPECT_EQ(Fg_getParameterName(record(), -1), nullptr);
    EXPECT_EQ(Fg_getLastErrorNumber(record()), -2070);
    EXPECT_EQ(Fg_getParameterId(record(), 0), 600);
    EXPECT_EQ(Fg_getEventMask(record(), nullptr), 0u);
    EXPECT_EQ(Fg_getLastErrorNumber(record()), 0);  // a null name stores nothing
    EXPECT_EQ(Fg_getEventMask(record(), "NoSuchEvent"), 0u);
    EXPECT_EQ(Fg_getLastErrorNumber(record()), -2070);
}

class DirectRegisterTest : public ObjectFixture {
protected:
    void SetUp() override {
        ObjectFixture::SetUp();
        setenv("ORVO_ENABLE_DRA", "on", 1);
        ASSERT_NE(board_.open(), nullptr);
        unsetenv("ORVO_ENABLE_DRA");
    }
    Board board_;
};

TEST_F(DirectRegisterTest, AccessesTheRegisterWithExactlyTheWidthOfTheType) {
    void* record = board_.record;
    // 64-bit register, 64-bit type: all 8 bytes reach the register and come back.
    const uint64_t wide = 0x1122334455667788ull;
    EXPECT_EQ(Fg_setParameterWithType(record, 1000005, &wide, 0, 4), 0);
    uint64_t stored = 0;
    ASSERT_EQ(board_.design->readRegister(5, &stored), 0);
    EXPECT_EQ(stored, wide);
    uint64_t back = 0;
    EXPECT_EQ(Fg_getParameterWithType(record, 1000005, &back, 0, 4), 0);
    EXPECT_EQ(back, wide);

    // A 64-bit register behind a 32-bit type is refused: nothing is read or written past 4 bytes.
    struct {
        uint32_t value;
        uint32_t guard;
    } narrowCell{7, 0xA5A5A5A5u};
    EXPECT_EQ(Fg_setParameterWithType(record, 1000005, &narrowCell.value, 0, 2), -2031);
    EXPECT_EQ(Fg_getParameterWithType(record, 1000005, &narrowCell.value, 0, 2), -2031);
    EXPECT_EQ(narrowCell.value, 7u);
    EXPECT_EQ(narrowCell.guard, 0xA5A5A5A5u);

    // 32-bit register: 4 bytes read and widened with zeros.
    struct {
        uint32_t value;
        uint32_t junk;
    } cell{0x89ABCDEFu, 0xFFFFFFFFu};
    EXPECT_EQ(Fg_setParameterWithType(record, 1000006, &cell.value, 0, 2), 0);
    ASSERT_EQ(board_.design->readRegister(6, &stored), 0);
    EXPECT_EQ(stored, 0x89ABCDEFull);

    // A failed read leaves the caller's value as it was.
    board_.design->failRegister(6, -77);
    uint32_t untouched = 99;
    EXPECT_EQ(Fg_getParameterWithType(record, 1000006, &untouched, 0, 2), -77);
    EXPECT_EQ(untouched, 99u);
    EXPECT_EQ(Fg_getLastErrorNumber(record), -77);
}

}  // namespace

// An applet object whose inner SDK handle is missing: the forwarding exports answer -12 and
// store it, whether the SDK procedure is missing too or present, and never call the SDK.
namespace {

using object_test::ObjectFixture;
using orvo::models::dual_area::DualAreaApplet;
using orvo::models::dual_area::FgZtWrapperImpl;
using orvo::models::dual_area::memberOf;

class InnerHandleMissingTest : public ObjectFixture {};

struct Forwarder {
    const char* name;
    std::function<int32_t(void*)> call;
};

const Forwarder kForwarders[] = {
    {"Fg_AcquireEx", [](void* r) { return Fg_AcquireEx(r, 0, 1, 0, 0); }},
    {"Fg_stopAcquireEx", [](void* r) { return Fg_stopAcquireEx(r, 0, 0, 0); }},
    {"Fg_getLastPicNumberEx", [](void* r) { return static_cast<int32_t>(Fg_getLastPicNumberEx(r, 0, 0)); }},
    {"Fg_getLastPicNumberBlockingEx",
     [](void* r) { return static_cast<int32_t>(Fg_getLastPicNumberBlockingEx(r, 1, 0, 10, 0)); }},
    {"Fg_getStatusEx", [](void* r) { return static_cast<int32_t>(Fg_getStatusEx(r, 0, 0, 0, 0)); }},
    {"Fg_getAppletId", [](void* r) { return Fg_getAppletId(r, 0); }},
};

TEST_F(InnerHandleMissingTest, ForwardingExportsAnswerMinus12AndCallNothing) {
    FgZtWrapperImpl object(memberOf(DualAreaApplet::kMosaic));
    orvo::applet::FgZtWrapper* base = &object;
    void* record[1] = {base};
    sdk_->forwardResult = 77;

    // First without any SDK bound, then bound to the host's SDK (which has AcquireEx, getStatusEx
    // and getAppletId) but with no inner handle opened.
    for (const bool bound : {false, true}) {
        if (bound) {
            ASSERT_EQ(object.binding().bindSdkLibrary(orvo::applet::kSdkLibraryName, object.getLogger()), 0);
            ASSERT_EQ(object.binding().getInnerHandle(), nullptr);
        }
        for (const Forwarder& f : kForwarders) {
            object.binding().setLastError(0);
            EXPECT_EQ(f.call(record), -12) << f.name << (bound ? " (bound)" : " (unbound)");
            EXPECT_EQ(Fg_getLastErrorNumber(record), -12) << f.name;
        }
    }
    EXPECT_EQ(sdk_->forwardedCalls, 0);
    EXPECT_EQ(sdk_->lastErrorCalls, 0);
}

}  // namespace

// The files a host names to the configuration operations: a name as long as a folder entry may
// be is saved like any other, and a file far larger than any configuration is not taken in.
namespace {

using object_test::Board;
using object_test::ObjectFixture;

class ConfigFileNamesTest : public ObjectFixture {
protected:
    void SetUp() override {
        ObjectFixture::SetUp();
        ASSERT_NE(board_.open(1), nullptr);
    }
    std::string path(const std::string& name) const { return folder_.path(name); }
    std::set<std::string> names() const { return folder_.names(); }
    static std::string firstLine(const std::string& file) {
        std::ifstream in(file);
        std::string line;
        std::getline(in, line);
        return line;
    }

    Board board_;
    orvo::test::ScratchDir folder_;
};

// The file written on the way has a short name of its own, so the longest names save too, a new
// file as well as one that replaces an earlier save, and nothing else is left in the folder.
TEST_F(ConfigFileNamesTest, NamesUpTo255CharactersAreSaved) {
    for (std::size_t length : {242u, 243u, 250u, 255u}) {
        SCOPED_TRACE(length);
        const std::string name = std::string(length - 4, 'c') + ".mcf";
        const std::string file = path(name);
#ifdef _WIN32
        if (file.size() >= 260) GTEST_SKIP() << "the whole path would pass the system's path limit here";
#endif
        EXPECT_EQ(Fg_saveConfig(board_.record, file.c_str()), 0);
        EXPECT_EQ(Fg_saveConfig(board_.record, file.c_str()), 0);
        EXPECT_EQ(firstLine(file), "[Kamerasektion]");
        EXPECT_EQ(names(), std::set<std::string>{name});
        std::filesystem::remove(file);
    }
}

TEST_F(ConfigFileNamesTest, WhatCannotBeAConfigurationIsRefused) {
    const std::string big = path("big.mcf");
    {
        std::ofstream out(big, std::ios::binary);
        out << "[Kamerasektion]\n" << std::string(orvo::files::Fg_ConfigFileParser::kMaxFileSize, '\n');
    }
    EXPECT_EQ(Fg_loadConfig(board_.record, big.c_str()), -5000);
    // A folder is neither read nor replaced.
    std::filesystem::create_directories(path("folder.mcf"));
    EXPECT_EQ(Fg_loadConfig(board_.record, path("folder.mcf").c_str()), -2076);
    EXPECT_EQ(Fg_saveConfig(board_.record, path("folder.mcf").c_str()), -5001);
    EXPECT_TRUE(std::filesystem::is_directory(path("folder.mcf")));
    EXPECT_EQ(names(), (std::set<std::string>{"big.mcf", "folder.mcf"}));
}

// A configuration its user may not write (in a folder the user may write) is refused and stays
// as it was, with nothing left beside it; one the user may write is replaced. As root the saves
// run as nobody; on Windows the read-only attribute refuses every user.
TEST_F(ConfigFileNamesTest, AConfigurationItsUserMayNotWriteIsRefused) {
    namespace fs = std::filesystem;
    const orvo::test::UserWithoutRights user;
    ASSERT_TRUE(user.give(path("")));
    const std::string kept = path("kept.mcf");
    const std::string open = path("open.mcf");
    const fs::perms readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    for (const std::string& file : {kept, open}) {
        std::ofstream(file, std::ios::binary) << "[Kamerasektion]\r\nkept=1;\r\n";
        ASSERT_TRUE(user.give(file));
    }
    fs::permissions(kept, readOnly);
    const std::string answers = user.run([&] {
        return std::to_string(Fg_saveConfig(board_.record, kept.c_str())) + " " +
               std::to_string(Fg_saveConfig(board_.record, open.c_str()));
    });
    EXPECT_EQ(answers, "-5001 0");
    const auto content = [](const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    EXPECT_EQ(content(kept), "[Kamerasektion]\r\nkept=1;\r\n");
    EXPECT_EQ(fs::status(kept).permissions(), readOnly);
    EXPECT_NE(content(open).find("Hersteller="), std::string::npos) << content(open);
    EXPECT_EQ(names(), (std::set<std::string>{"kept.mcf", "open.mcf"}));
    // Windows removes no read-only file: the folder goes with its files.
    fs::permissions(kept, fs::perms::owner_write, fs::perm_options::add);
}

}  // namespace
