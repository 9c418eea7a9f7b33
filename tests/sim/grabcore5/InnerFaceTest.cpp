// The SDK's inner face, as an applet uses it: opening a handle on a design, typed parameter
// access, the SDK's own ids, acquisition calls, and the journal that records it all.
#include "sim/grabcore5/grabcore5.h"

#include "sim/grabcore5/SimBoard.h"
#include "interfaces/orvo_hw.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

namespace orvo::sim {
namespace {

using board::EntryKind;

// Layout of the field-access record for type code 0x1000: element type, start index, count, a
// reserved word and the data pointer. Element type 2 is the same code U32 uses.
struct FieldAccess {
    uint32_t elementType, index, count, reserved;
    void* data;
};
// Single-element access for type code 0x1002: the value first, then the index.
struct IndexedValue {
    uint32_t value, index;
};

class InnerFace : public ::testing::Test {
protected:
    // Each test gets a fresh simulation and a design with one parameter of each value type, a
    // 16-entry zeroed uint32 array, a read-only Status, register 17 and one info leaf for U32. The
    // inner handle is opened with boardHandle's address as the board and flags 0x5.
    void SetUp() override {
        board::resetSimulation();
        design = Design::create("Cap_Inner");
        design->setAppletId(4711);
        design->addInt32("I32", 0);
        design->addUInt32("U32", 0);
        design->addInt64("I64", 0);
        design->addUInt64("U64", 0);
        design->addDouble("D", 0);
        design->addText("T", "start");
        design->addArray("Lut", kTypeUInt32, std::vector<uint64_t>(16));
        design->addUInt32("Status", 9, true);
        design->addRegister({"Control", 17, 32, 0, 0});
        InfoLeafSpec leaf;
        leaf.categoryPath = "Cat";
        leaf.parameter = "U32";
        design->addInfoLeaf(leaf);
        inner = Fg_InitHandleSlaveAware("Cap_Inner.gdx", &boardHandle, const_cast<void*>(design->handle()), 0x5);
        ASSERT_NE(inner, nullptr);
    }
    // Tests that free the handle themselves set inner to null, so it is not freed twice.
    void TearDown() override {
        if (inner) {
            EXPECT_EQ(Fg_FreeGrabber(inner), 0);
        }
    }
    // Each lookup is also recorded in the journal as a Lookup entry.
    int32_t id(const char* name) { return Fg_getParameterIdByName(inner, name); }

    // Only its address matters: it is given at the open, and the register library later finds the
    // design through it.
    int boardHandle = 0;
    std::shared_ptr<Design> design;
    void* inner = nullptr;
};

TEST_F(InnerFace, OpensThroughEitherProcedureAndRecordsHow) {
    auto opens = board::journal(EntryKind::Call);
    ASSERT_EQ(opens.size(), 1u);
    EXPECT_STREQ(opens[0].procedure, "Fg_InitHandleSlaveAware");
    EXPECT_EQ(opens[0].handle, inner);
    EXPECT_EQ(opens[0].args[0], reinterpret_cast<int64_t>(&boardHandle));
    EXPECT_EQ(opens[0].args[2], 0x5) << "the flags word passes unchanged";
    EXPECT_EQ(opens[0].text, "Cap_Inner.gdx");

    // A second handle on the same design, opened without a board. Freeing it leaves the SetUp
    // handle open.
    void* second = Fg_InitHandle("Cap_Inner.gdx", nullptr, const_cast<void*>(design->handle()));
    ASSERT_NE(second, nullptr);
    EXPECT_STREQ(board::journal(EntryKind::Call).back().procedure, "Fg_InitHandle");
    EXPECT_EQ(board::openInnerHandleCount(), 2);
    EXPECT_EQ(Fg_FreeGrabber(second), 0);
    EXPECT_EQ(board::openInnerHandleCount(), 1);
}

TEST_F(InnerFace, AFailedOpenLeavesItsReasonForANullHandle) {
    int notADesign = 0;
    // Last error is asked with a null handle, because a failed open returns no handle. Its reason
    // is kept for that query.
    EXPECT_EQ(Fg_InitHandleSlaveAware("x.gdx", nullptr, &notADesign, 0), nullptr);
    EXPECT_EQ(Fg_getLastErrorNumber(nullptr), ORVO_SDK_ERR_INVALID_HANDLE);
    // The injected open fails even with code 0, and that 0 is what the last error then reports.
    for (int32_t code : {-321, 0}) {
        board::failNextOpen(code);
        EXPECT_EQ(Fg_InitHandle("x.gdx", nullptr, const_cast<void*>(design->handle())), nullptr);
        EXPECT_EQ(Fg_getLastErrorNumber(nullptr), code);
    }
    EXPECT_EQ(board::openInnerHandleCount(), 1);
}

TEST_F(InnerFace, EveryTypeCodeRoundTrips) {
    int32_t a = -5, ra = 0;
    EXPECT_EQ(Fg_setParameterWithType(inner, id("I32"), &a, 0, 1), 0);
    EXPECT_EQ(Fg_getParameterWithType(inner, id("I32"), &ra, 0, 1), 0);
    EXPECT_EQ(ra, -5);
    // The value lies above the int32 range, so a signed path would change it. This access also
    // uses DMA 1.
    uint32_t b = 0xFFFFFFF0u, rb = 0;
    EXPECT_EQ(Fg_setParameterWithType(inner, id("U32"), &b, 1, 2), 0);
    EXPECT_EQ(Fg_getParameterWithType(inner, id("U32"), &rb, 1, 2), 0);
    EXPECT_EQ(rb, b);
    // -2^40 needs more than 32 bits.
    int64_t c = -(int64_t{1} << 40), rc = 0;
    EXPECT_EQ(Fg_setParameterWithType(inner, id("I64"), &c, 0, 3), 0);
    EXPECT_EQ(Fg_getParameterWithType(inner, id("I64"), &rc, 0, 3), 0);
    EXPECT_EQ(rc, c);
    // The top bit is set, so a signed 64-bit path would change it.
    uint64_t d = 0x8000'0000'0000'0001ull, rd = 0;
    EXPECT_EQ(Fg_setParameterWithType(inner, id("U64"), &d, 0, 4), 0);
    EXPECT_EQ(Fg_getParameterWithType(inner, id("U64"), &rd, 0, 4), 0);
    EXPECT_EQ(rd, d);
    double e = 0.125, re = 0;
    EXPECT_EQ(Fg_setParameterWithType(inner, id("D"), &e, 0, 5), 0);
    EXPECT_EQ(Fg_getParameterWithType(inner, id("D"), &re, 0, 5), 0);
    EXPECT_EQ(re, e);
    // With type 6 the text goes in as a char pointer and comes back into the caller's 256-byte
    // buffer.
    EXPECT_EQ(Fg_setParameterWithType(inner, id("T"), "InjectMonitor", 0, 6), 0);
    char text[256] = {};
    EXPECT_EQ(Fg_getParameterWithType(inner, id("T"), text, 0, 6), 0);
    EXPECT_STREQ(text, "InjectMonitor");

    char* handedOut = nullptr;
    // With type 22 the SDK writes a char* it owns into the cell. It must be given back with type
    // 22: type 6 is refused and the text stays outstanding.
    EXPECT_EQ(Fg_getParameterWithType(inner, id("T"), &handedOut, 0, 22), 0);
    ASSERT_NE(handedOut, nullptr);
    EXPECT_STREQ(handedOut, "InjectMonitor");
    EXPECT_EQ(Fg_freeParameterStringWithType(inner, id("T"), handedOut, 0, 6), ORVO_SDK_ERR_WRONG_STRING_TYPE);
    EXPECT_EQ(Fg_freeParameterStringWithType(inner, id("T"), handedOut, 0, 22), 0);
    EXPECT_EQ(Fg_freeParameterStringWithType(inner, id("T"), handedOut, 0, 22), ORVO_SDK_ERR_UNKNOWN)
        << "a string is given back once";

    // Writes Lut[10..13] = 1,2,3,4, then Lut[15] = 42. Reading 6 entries from 10 gives 1,2,3,4,
    // then Lut[14] still 0 from SetUp, then 42. Entry 11 read alone gives 2.
    uint32_t lut[4] = {1, 2, 3, 4};
    FieldAccess fa{2, 10, 4, 0, lut};
    EXPECT_EQ(Fg_setParameterWithType(inner, id("Lut"), &fa, 0, 0x1000), 0);
    IndexedValue iv{42, 15};
    EXPECT_EQ(Fg_setParameterWithType(inner, id("Lut"), &iv, 0, 0x1002), 0);
    uint32_t back[6] = {};
    FieldAccess rfa{2, 10, 6, 0, back};
    EXPECT_EQ(Fg_getParameterWithType(inner, id("Lut"), &rfa, 0, 0x1000), 0);
    const uint32_t expected[6] = {1, 2, 3, 4, 0, 42};
    EXPECT_EQ(std::memcmp(back, expected, sizeof back), 0);
    IndexedValue one{0, 11};
    EXPECT_EQ(Fg_getParameterWithType(inner, id("Lut"), &one, 0, 0x1002), 0);
    EXPECT_EQ(one.value, 2u);
}

TEST_F(InnerFace, UnknownNamesGiveIdsBelowOneAndFailLaterAccess) {
    // Any id below 1 means not found. A set with such an id fails.
    const int32_t missing = id("Device1_Process0_Missing");
    EXPECT_LT(missing, 1);
    uint32_t v = 1;
    EXPECT_NE(Fg_setParameterWithType(inner, missing, &v, 0, 2), 0);
    // Removing the parameter from the design takes effect at once, so later lookups of its name
    // fail too.
    design->removeParameter("U32");
    EXPECT_LT(id("U32"), 1);
    // A null value pointer is refused before the type is considered.
    EXPECT_EQ(Fg_setParameterWithType(inner, id("I32"), nullptr, 0, 1), ORVO_SDK_ERR_UNKNOWN);
    EXPECT_EQ(Fg_setParameterWithType(inner, id("Status"), &v, 0, 2), ORVO_SDK_ERR_READ_ONLY);
}

TEST_F(InnerFace, TheJournalKeepsLookupsAndWritesInOrder) {
    // The journal is cleared, so index 1 below is the lookup of "Nope".
    board::clearJournal();
    const int32_t u32 = id("U32");
    id("Nope");
    const int32_t dbl = id("D");
    EXPECT_EQ(board::lookedUpNames(), (std::vector<std::string>{"U32", "Nope", "D"}));
    EXPECT_LT(board::journal(EntryKind::Lookup)[1].result, 1);

    uint32_t first = 7;
    double second = 2.5;
    uint32_t lut[2] = {5, 6};
    FieldAccess fa{2, 3, 2, 0, lut};
    // Return values are ignored, because only the Write entries are checked. The lookup of "Lut"
    // sits between the writes but is an entry of another kind.
    Fg_setParameterWithType(inner, u32, &first, 1, 2);
    Fg_setParameterWithType(inner, dbl, &second, 0, 5);
    Fg_setParameterWithType(inner, id("Lut"), &fa, 0, 0x1000);
    const auto writes = board::journal(EntryKind::Write);
    ASSERT_EQ(writes.size(), 3u);
    EXPECT_EQ(writes[0].nameText(), "U32");
    EXPECT_EQ(writes[0].id, u32);
    EXPECT_EQ(writes[0].dma, 1u);
    EXPECT_EQ(writes[0].type, 2);
    EXPECT_EQ(writes[0].word, 7u);
    EXPECT_EQ(writes[0].handle, inner);
    EXPECT_EQ(writes[1].real, 2.5);
    EXPECT_EQ(writes[2].index, 3u);
    EXPECT_EQ(writes[2].elements, (std::vector<uint64_t>{5, 6}));

    uint32_t readBack = 0;
    Fg_getParameterWithType(inner, u32, &readBack, 0, 2);
    const auto all = board::journal();
    // A get is recorded as a Read entry with the value it read.
    EXPECT_EQ(all.back().kind, EntryKind::Read);
    EXPECT_EQ(all.back().word, 7u);

    // The journal is turned back on before the test ends.
    board::setJournalEnabled(false);
    first = 8;
    EXPECT_EQ(Fg_setParameterWithType(inner, u32, &first, 0, 2), 0);
    EXPECT_EQ(board::journal().size(), all.size()) << "a switched-off journal records nothing";
    EXPECT_EQ(Fg_getParameterWithType(inner, u32, &readBack, 0, 2), 0);
    EXPECT_EQ(readBack, 8u) << "and the access works all the same";
    board::setJournalEnabled(true);
}

TEST_F(InnerFace, TheJournalKeepsTheMostRecentEntriesInOrder) {
    board::clearJournal();
    const int32_t u32 = id("U32");
    // One lookup and more writes than the journal holds: the lookup and the first writes go.
    constexpr uint32_t kBeyond = 10;
    for (uint32_t i = 0; i < board::kJournalCapacity + kBeyond; ++i) {
        ASSERT_EQ(Fg_setParameterWithType(inner, u32, &i, 0, 2), 0);
    }
    const auto kept = board::journal();
    ASSERT_EQ(kept.size(), board::kJournalCapacity);
    for (std::size_t k = 0; k < kept.size(); ++k) {
        ASSERT_EQ(kept[k].kind, EntryKind::Write) << k;
        ASSERT_EQ(kept[k].word, kBeyond + k) << "oldest first, none missing in between: " << k;
    }
    EXPECT_EQ(board::journal(EntryKind::Write).back().word, board::kJournalCapacity + kBeyond - 1);
    EXPECT_TRUE(board::lookedUpNames().empty());

    // Clearing also resets the position, so the next entry is entry 0.
    board::clearJournal();
    uint32_t last = 5;
    Fg_setParameterWithType(inner, u32, &last, 0, 2);
    ASSERT_EQ(board::journal().size(), 1u) << "a cleared journal starts again from its first place";
    EXPECT_EQ(board::journal()[0].word, 5u);
}

// inner is set to null at the end, so TearDown does not free it again.
TEST_F(InnerFace, AHandleFreedOnAnotherThreadIsRefusedHere) {
    const int32_t u32 = id("U32");
    uint32_t v = 0;
    // This thread has just used the handle, so it knows it: the free elsewhere must still count.
    ASSERT_EQ(Fg_getParameterWithType(inner, u32, &v, 0, 2), 0);
    std::thread([this] { EXPECT_EQ(Fg_FreeGrabber(inner), 0); }).join();
    EXPECT_EQ(Fg_getParameterWithType(inner, u32, &v, 0, 2), ORVO_SDK_ERR_INVALID_HANDLE);
    EXPECT_EQ(Fg_setParameterWithType(inner, u32, &v, 0, 2), ORVO_SDK_ERR_INVALID_HANDLE);
    inner = nullptr;
}

TEST_F(InnerFace, InjectedFailuresComeBackUnchanged) {
    uint32_t v = 3;
    // The first write succeeds and the second returns -4711. That code also becomes the last error
    // and the Write entry's result.
    design->failNthWrite(2, -4711);
    EXPECT_EQ(Fg_setParameterWithType(inner, id("U32"), &v, 0, 2), 0);
    EXPECT_EQ(Fg_setParameterWithType(inner, id("U32"), &v, 0, 2), -4711);
    EXPECT_EQ(Fg_getLastErrorNumber(inner), -4711);
    EXPECT_EQ(board::journal(EntryKind::Write).back().result, -4711);
    // Every read of D now returns 13. A later successful read of another parameter sets the last
    // error back to 0.
    design->failReadsOf("D", 13);
    double d = 0;
    EXPECT_EQ(Fg_getParameterWithType(inner, id("D"), &d, 0, 5), 13);
    EXPECT_EQ(Fg_getParameterWithType(inner, id("U32"), &v, 0, 2), 0);
    EXPECT_EQ(Fg_getLastErrorNumber(inner), 0);
}

TEST_F(InnerFace, AnswersTheSdksOwnIds) {
    uint32_t v = 0;
    struct Row { int32_t id; uint32_t dma; uint32_t expected; };
    // Ids the SDK answers itself rather than design parameters. Each row gives the id, the DMA
    // channel and the expected value.
    for (const Row& r : {Row{3050, 0, 2}, Row{3060, 0, 2}, Row{3070, 1, 2}, Row{3080, 1, 1}, Row{3090, 0, 0},
                         Row{24092, 0, 0}, Row{600, 0, 1000000}}) {
        EXPECT_EQ(Fg_getParameterWithType(inner, r.id, &v, r.dma, 2), 0) << r.id;
        EXPECT_EQ(v, r.expected) << r.id;
    }
    uint32_t timeout = 5;
    // Id 600 holds one value per DMA channel: setting channel 1 to 5 leaves channel 0 at 1000000.
    EXPECT_EQ(Fg_setParameterWithType(inner, 600, &timeout, 1, 2), 0);
    EXPECT_EQ(Fg_getParameterWithType(inner, 600, &v, 1, 2), 0);
    EXPECT_EQ(v, 5u);
    EXPECT_EQ(Fg_getParameterWithType(inner, 600, &v, 0, 2), 0);
    EXPECT_EQ(v, 1000000u) << "each DMA channel has its own";
    EXPECT_EQ(Fg_setParameterWithType(inner, 3050, &timeout, 0, 2), ORVO_SDK_ERR_READ_ONLY);
    // setSdkValue presets an SDK id on one channel, and a get then reads it back.
    ASSERT_TRUE(board::setSdkValue(inner, 2050, 1, 0xE1));
    EXPECT_EQ(Fg_getParameterWithType(inner, 2050, &v, 1, 2), 0);
    EXPECT_EQ(v, 0xE1u);

    char* text = nullptr;
    // Read with type 22, the value comes as decimal text that must be given back like any
    // handed-out string.
    EXPECT_EQ(Fg_getParameterWithType(inner, 3070, &text, 0, 22), 0);
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text, "2");
    EXPECT_EQ(Fg_freeParameterStringWithType(inner, 3070, text, 0, 22), 0);
}

TEST_F(InnerFace, HandsOutTheDesignsOwnTree) {
    // Not a copy: the pointer is the design's own root for process 0. Its one child is the U32
    // leaf with that parameter's id. Process 1 has no tree.
    auto* root = static_cast<info::ParameterInfoNode*>(Fg_getParameterInfo(inner, 0));
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root, design->infoRoot(0));
    ASSERT_EQ(root->value.category.childCount, 1);
    EXPECT_EQ(root->value.category.children[0]->fgId, id("U32"));
    EXPECT_EQ(Fg_getParameterInfo(inner, 1), nullptr);
}

TEST_F(InnerFace, AcquisitionDeliversPicturesAndInjectedResultsPassThrough) {
    EXPECT_EQ(Fg_getAppletId(inner, 0), 4711);
    // Three pictures on DMA 1. Each non-blocking query moves one picture forward up to 3 and then
    // stays there. The blocking wait for picture 4 times out, and the status query reports 3.
    EXPECT_EQ(Fg_AcquireEx(inner, 1, 3, 0x1000, 0x55), 0);
    EXPECT_EQ(Fg_getLastPicNumberEx(inner, 1, 0x55), 1);
    EXPECT_EQ(Fg_getLastPicNumberEx(inner, 1, 0x55), 2);
    EXPECT_EQ(Fg_getLastPicNumberBlockingEx(inner, 3, 1, 5, 0x55), 3);
    EXPECT_EQ(Fg_getLastPicNumberEx(inner, 1, 0x55), 3) << "no picture beyond the count";
    EXPECT_EQ(Fg_getLastPicNumberBlockingEx(inner, 4, 1, 5, 0x55), ORVO_SDK_ERR_TIMEOUT);
    EXPECT_EQ(Fg_getLastErrorNumber(inner), ORVO_SDK_ERR_TIMEOUT);
    EXPECT_EQ(Fg_getStatusEx(inner, 0, 0, 1, 0x55), 3);
    EXPECT_EQ(Fg_stopAcquireEx(inner, 1, 0x55, 0), 0);
    EXPECT_EQ(Fg_getLastPicNumberEx(inner, 1, 0x55), 3);
    // DMA 99 is refused as unknown.
    EXPECT_EQ(Fg_AcquireEx(inner, 99, 1, 0, 0), ORVO_SDK_ERR_UNKNOWN);

    const auto calls = board::journal(EntryKind::Call);
    // The third Call entry is the acquisition start, with its four arguments in order.
    const auto& acquire = calls[2];
    EXPECT_STREQ(acquire.procedure, "Fg_AcquireEx");
    EXPECT_EQ(acquire.args[0], 1);
    EXPECT_EQ(acquire.args[1], 3);
    EXPECT_EQ(acquire.args[2], 0x1000);
    EXPECT_EQ(acquire.args[3], 0x55);

    // The next call of the named procedure returns -5 and leaves -2222 as the last error, once
    // only.
    board::setNextResult("Fg_AcquireEx", -5, -2222);
    EXPECT_EQ(Fg_AcquireEx(inner, 0, 1, 0, 0), -5);
    EXPECT_EQ(Fg_getLastErrorNumber(inner), -2222);
    EXPECT_EQ(Fg_AcquireEx(inner, 0, 1, 0, 0), 0) << "once only";
    // A result above 32 bits passes through without being cut.
    board::setNextResult("Fg_getStatusEx", int64_t{1} << 40, 0);
    EXPECT_EQ(Fg_getStatusEx(inner, 0, 0, 0, 0), int64_t{1} << 40);
}

TEST_F(InnerFace, SavesTheDesignValues) {
    const std::string file = std::string(ORVO_BUILD_DIR) + "/inner-face-save.txt";
    int32_t v = -3;
    Fg_setParameterWithType(inner, id("I32"), &v, 0, 1);
    // Writes one name=value line per parameter, with texts in single quotes. A file that cannot be
    // created gives -5001.
    EXPECT_EQ(Fg_saveConfig(inner, file.c_str()), 0);
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("I32=-3\n"), std::string::npos) << text.str();
    EXPECT_NE(text.str().find("T='start'\n"), std::string::npos) << text.str();
    EXPECT_EQ(Fg_saveConfig(inner, "/nonexistent-dir/x.txt"), -5001);
}

TEST_F(InnerFace, TheBoardHandleLeadsTheRegisterLibraryToTheDesignUntilFreed) {
    // The board address given at the open leads the register library to this design.
    EXPECT_EQ(orvo_hw_writeRegister(&boardHandle, 17, 0xAB), 0);
    uint64_t v = 0;
    EXPECT_EQ(design->readRegister(17, &v), 0);
    EXPECT_EQ(v, 0xABu);
    char* outstanding = nullptr;
    // This text stays outstanding on purpose: freeing the handle takes it back.
    EXPECT_EQ(Fg_getParameterWithType(inner, id("T"), &outstanding, 0, 22), 0);  // freed with the handle
    EXPECT_EQ(Fg_FreeGrabber(inner), 0);
    // After the free the board no longer leads to a design, so register access is refused.
    EXPECT_EQ(orvo_hw_readRegister(&boardHandle, 17, &v), ORVO_HW_ERR_INVALID_BOARD);
    EXPECT_EQ(Fg_FreeGrabber(inner), ORVO_SDK_ERR_INVALID_HANDLE);
    EXPECT_EQ(Fg_getLastErrorNumber(inner), ORVO_SDK_ERR_INVALID_HANDLE);
    inner = nullptr;
}

TEST(SdkHandles, UnknownPointersAreRefusedNotFollowed) {
    // Zeroed words used as a handle. Every entry point refuses it without reading through it or
    // writing through it, which the loop at the end checks word by word.
    int64_t stranger[8] = {};
    void* h = stranger;
    uint32_t v = 0;
    EXPECT_EQ(Fg_setParameterWithType(h, 1, &v, 0, 2), ORVO_SDK_ERR_INVALID_HANDLE);
    EXPECT_EQ(Fg_getParameterWithType(h, 1, &v, 0, 2), ORVO_SDK_ERR_INVALID_HANDLE);
    EXPECT_EQ(Fg_getParameterIdByName(h, "x"), ORVO_SDK_ERR_INVALID_HANDLE);
    EXPECT_EQ(Fg_freeParameterStringWithType(h, 1, nullptr, 0, 22), ORVO_SDK_ERR_INVALID_HANDLE);
    EXPECT_EQ(Fg_getLastErrorNumber(h), ORVO_SDK_ERR_INVALID_HANDLE);
    EXPECT_EQ(Fg_getParameterInfo(h, 0), nullptr);
    EXPECT_EQ(Fg_FreeGrabber(h), ORVO_SDK_ERR_INVALID_HANDLE);
    EXPECT_EQ(Fg_AcquireEx(h, 0, 1, 0, 0), ORVO_SDK_ERR_INVALID_HANDLE);
    EXPECT_EQ(Fg_getLastPicNumberBlockingEx(h, 1, 0, 1, 0), ORVO_SDK_ERR_INVALID_HANDLE);
    EXPECT_EQ(Fg_getEventMask(h, "x"), 0u);
    EXPECT_EQ(Fg_getEventName(h, 1), nullptr);
    EXPECT_EQ(Fg_getNrOfParameter(h), ORVO_SDK_ERR_INVALID_HANDLE);
    EXPECT_EQ(Shad_GetMaxLine(h, nullptr), ORVO_SDK_ERR_INVALID_HANDLE);
    EXPECT_EQ(Fg_appletInfo(reinterpret_cast<OrvoBoardRecord*>(h), 1042, 0, 0, nullptr, nullptr),
              ORVO_SDK_ERR_INVALID_HANDLE);
    for (int64_t word : stranger) EXPECT_EQ(word, 0) << "nothing was written through the pointer";
}

}  // namespace
}  // namespace orvo::sim
