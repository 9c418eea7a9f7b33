// Design parameters as the SDK's inner handle reaches them: typed writes and reads through a
// value pointer, arrays through the two value records, and the faults a test can inject.
#include "sim/design/SimDesign.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

namespace orvo::sim {
namespace {

// Layout of the record passed with kTypeFieldAccess: the element type code of the buffer, the
// first array index, the element count, a reserved word (zero throughout these tests) and a
// pointer to count elements. A read fills data and a write takes from it.
struct FieldAccess {
    uint32_t elementType, index, count, reserved;
    void* data;
};
// Record passed with kTypeIndexedValue: one 32-bit element and its array index. A read fills value
// from the element at index.
struct IndexedValue {
    uint32_t value, index;
};

// The test adds 702 parameters in a row and treats First and Last as the two ends of the ids
// handed out. The block must avoid every listed SDK id, start at 1 or above, and leave at least
// 2000000 ids free below INT32_MAX. The sum is done in int64 so that the check itself cannot
// overflow.
TEST(DesignParameters, IdsStayClearOfSdkIdsAndLeaveRoomForTheExposedRange) {
    auto d = Design::create("A");
    const int32_t first = d->addUInt32("First", 1);
    // The 700 filler names P0 to P699 widen the span, so a block that starts low enough to reach
    // any of the listed ids would include it.
    for (int i = 0; i < 700; ++i) {
        std::string name = "P";
        name += std::to_string(i);
        d->addUInt32(name, 0);
    }
    const int32_t last = d->addUInt32("Last", 2);
    for (int32_t sdkId : {600, 601, 2050, 3050, 3060, 3070, 3080, 3090, 5210, 24092}) {
        EXPECT_TRUE(sdkId < first || sdkId > last) << sdkId;
    }
    EXPECT_GE(first, 1);
    EXPECT_LE(int64_t{last} + 2000000, int64_t{std::numeric_limits<int32_t>::max()});
    EXPECT_EQ(d->parameterId("First"), first);
    EXPECT_EQ(d->parameterName(last), "Last");
    // An unknown name resolves to some value below 1 rather than to one fixed sentinel, so callers
    // test for an id below 1.
    EXPECT_LT(d->parameterId("Nope"), 1);
    EXPECT_LT(d->parameterId("first"), 1) << "names compare exactly";
}

// Each type code is written and read back at its own width. The extra reads check widening across
// codes and narrowing of a too-wide write.
TEST(DesignParameters, ScalarsRoundTripForEveryTypeCode) {
    auto d = Design::create("A");
    const int32_t i32 = d->addInt32("I32", 0);
    const int32_t u32 = d->addUInt32("U32", 0);
    const int32_t i64 = d->addInt64("I64", 0);
    const int32_t u64 = d->addUInt64("U64", 0);
    const int32_t dbl = d->addDouble("D", 0);
    const int32_t txt = d->addText("T", "");

    int32_t a = -123456, ra = 0;
    EXPECT_EQ(d->write(i32, &a, kTypeInt32), kOk);
    EXPECT_EQ(d->read(i32, &ra, kTypeInt32), kOk);
    EXPECT_EQ(ra, a);
    // Reading the Int32 parameter through kTypeInt64 sign-extends. -123456 comes back as -123456,
    // not as the zero-extended 4294843840.
    int64_t wide = 0;
    EXPECT_EQ(d->read(i32, &wide, kTypeInt64), kOk);
    EXPECT_EQ(wide, -123456) << "a signed parameter read wider is sign-extended";

    uint32_t b = 0xFEDCBA98u, rb = 0;
    EXPECT_EQ(d->write(u32, &b, kTypeUInt32), kOk);
    EXPECT_EQ(d->read(u32, &rb, kTypeUInt32), kOk);
    EXPECT_EQ(rb, b);
    // The unsigned parameter widens with zeros, so 0xFEDCBA98 reads back as 0x00000000FEDCBA98.
    uint64_t ub = 0;
    EXPECT_EQ(d->read(u32, &ub, kTypeUInt64), kOk);
    EXPECT_EQ(ub, 0xFEDCBA98u);
    // A kTypeUInt64 write of 0x1'0000'0005 into a UInt32 parameter is accepted rather than
    // refused. Only the low 32 bits, 5, are kept.
    uint64_t tooWide = 0x1'0000'0005ull;
    EXPECT_EQ(d->write(u32, &tooWide, kTypeUInt64), kOk);
    EXPECT_EQ(d->read(u32, &rb, kTypeUInt32), kOk);
    EXPECT_EQ(rb, 5u) << "a 32-bit parameter keeps its own width";

    int64_t c = std::numeric_limits<int64_t>::min() + 7, rc = 0;
    EXPECT_EQ(d->write(i64, &c, kTypeInt64), kOk);
    EXPECT_EQ(d->read(i64, &rc, kTypeInt64), kOk);
    EXPECT_EQ(rc, c);

    uint64_t e = 0xFFFF'0000'1234'5678ull, re = 0;
    EXPECT_EQ(d->write(u64, &e, kTypeUInt64), kOk);
    EXPECT_EQ(d->read(u64, &re, kTypeUInt64), kOk);
    EXPECT_EQ(re, e);

    // This is the largest double below 500. The exact comparison shows that the value is kept bit
    // for bit.
    double f = 499.99999999999994, rf = 0;
    EXPECT_EQ(d->write(dbl, &f, kTypeDouble), kOk);
    EXPECT_EQ(d->read(dbl, &rf, kTypeDouble), kOk);
    EXPECT_EQ(rf, f);

    // A kTypeString value is a null-terminated C string. The byte outside ASCII must come back
    // unchanged through read and through readTextCopy.
    EXPECT_EQ(d->write(txt, "Inject\xB5s", kTypeString), kOk);
    char buffer[256] = {};
    EXPECT_EQ(d->read(txt, buffer, kTypeString), kOk);
    EXPECT_STREQ(buffer, "Inject\xB5s");
    // readTextCopy allocates the copy and the caller owns it, which is why the test releases it
    // with delete[].
    char* copy = nullptr;
    EXPECT_EQ(d->readTextCopy(txt, &copy), kOk);
    EXPECT_STREQ(copy, "Inject\xB5s");
    delete[] copy;
}

// Every call runs while the table is being built, before any check. That lets the final read prove
// that none of the refused calls changed U32.
TEST(DesignParameters, MismatchedTypesAndBadIdsAreRefused) {
    auto d = Design::create("A");
    const int32_t u32 = d->addUInt32("U32", 7);
    const int32_t dbl = d->addDouble("D", 1.5);
    const int32_t txt = d->addText("T", "x");
    const int32_t arr = d->addArray("Arr", kTypeUInt32, std::vector<uint64_t>(4));
    double real = 2.0;
    uint32_t word = 3;
    char* copy = nullptr;
    struct Case { const char* what; int32_t result; int32_t expected; };
    // Braced initializers run in order, so the calls happen top to bottom. A null value pointer
    // reports kErrUnknownParameter, the same code as a bad id, while a type code the parameter
    // cannot take reports kErrUnsupportedType.
    const Case cases[] = {
        {"double into an integer", d->write(u32, &real, kTypeDouble), kErrUnsupportedType},
        {"integer into a double", d->write(dbl, &word, kTypeUInt32), kErrUnsupportedType},
        {"integer into a text", d->write(txt, &word, kTypeUInt32), kErrUnsupportedType},
        {"text into an integer", d->write(u32, "5", kTypeString), kErrUnsupportedType},
        {"scalar code on an array", d->write(arr, &word, kTypeUInt32), kErrUnsupportedType},
        {"array record on a scalar", d->read(u32, &word, kTypeFieldAccess), kErrUnsupportedType},
        {"text copy of a number", d->readTextCopy(u32, &copy), kErrUnsupportedType},
        {"unknown id", d->write(12345, &word, kTypeUInt32), kErrUnknownParameter},
        {"id 0", d->read(0, &word, kTypeUInt32), kErrUnknownParameter},
        {"null value", d->write(u32, nullptr, kTypeUInt32), kErrUnknownParameter},
        {"unknown type code", d->write(u32, &word, 77), kErrUnsupportedType},
    };
    for (const Case& c : cases) EXPECT_EQ(c.result, c.expected) << c.what;
    // After all the refused calls, U32 still holds its initial 7, and copy is still null because
    // the refused readTextCopy never set its out-pointer.
    uint32_t value = 0;
    EXPECT_EQ(d->read(u32, &value, kTypeUInt32), kOk);
    EXPECT_EQ(value, 7u) << "refused writes change nothing";
    EXPECT_EQ(copy, nullptr);
}

// An array parameter accepts only the two record codes. With FieldAccess the buffer's element type
// may differ from the array's, so the UInt32 array here is read back through UInt64 elements.
TEST(DesignParameters, ArraysGoThroughFieldAccessAndIndexedValues) {
    auto d = Design::create("A");
    const int32_t lut = d->addArray("Lut", kTypeUInt32, std::vector<uint64_t>(8, 0));
    const int32_t reals = d->addArray("Reals", kTypeDouble, std::vector<uint64_t>(3, 0));

    // These writes put 10, 20, 30 into Lut[2..4] and 99 into Lut[7], so the full read below yields
    // {0, 0, 10, 20, 30, 0, 0, 99}.
    uint32_t in[3] = {10, 20, 30};
    FieldAccess fa{kTypeUInt32, 2, 3, 0, in};
    EXPECT_EQ(d->write(lut, &fa, kTypeFieldAccess), kOk);
    IndexedValue iv{99, 7};
    EXPECT_EQ(d->write(lut, &iv, kTypeIndexedValue), kOk);

    uint64_t out64[8] = {};
    FieldAccess all{kTypeUInt64, 0, 8, 0, out64};
    EXPECT_EQ(d->read(lut, &all, kTypeFieldAccess), kOk);
    const uint64_t expected[8] = {0, 0, 10, 20, 30, 0, 0, 99};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(out64[i], expected[i]) << i;
    // Index 3 is the second element written by fa, so the read returns 20.
    IndexedValue one{0, 3};
    EXPECT_EQ(d->read(lut, &one, kTypeIndexedValue), kOk);
    EXPECT_EQ(one.value, 20u);

    // Writing two doubles from index 1 fills Reals[1] and Reals[2], which the full read returns in
    // back[1] and back[2].
    double r[2] = {0.25, -8.5};
    FieldAccess fr{kTypeDouble, 1, 2, 0, r};
    EXPECT_EQ(d->write(reals, &fr, kTypeFieldAccess), kOk);
    double back[3] = {};
    FieldAccess br{kTypeDouble, 0, 3, 0, back};
    EXPECT_EQ(d->read(reals, &br, kTypeFieldAccess), kOk);
    EXPECT_EQ(back[1], 0.25);
    EXPECT_EQ(back[2], -8.5);

    // Ranges past the end, and element types the array cannot take, change nothing.
    FieldAccess past{kTypeUInt32, 6, 3, 0, in};
    // Start 6 with count 3 needs indexes 6..8, but Lut holds only indexes 0..7, so the write is
    // refused as a whole.
    EXPECT_EQ(d->write(lut, &past, kTypeFieldAccess), kErrOutOfRange);
    // In 32-bit arithmetic, 0xFFFFFFFF plus 2 wraps to 1, which would look in range. The expected
    // refusal shows the check does not fall for the wrap.
    FieldAccess wrapping{kTypeUInt32, 0xFFFFFFFFu, 2, 0, in};
    EXPECT_EQ(d->write(lut, &wrapping, kTypeFieldAccess), kErrOutOfRange);
    IndexedValue beyond{1, 8};
    // Index 8 is one past the last element of the eight-element Lut.
    EXPECT_EQ(d->write(lut, &beyond, kTypeIndexedValue), kErrOutOfRange);
    FieldAccess indexedAsElement{kTypeIndexedValue, 0, 1, 0, in};
    // A record code is not accepted as the element type inside a FieldAccess.
    EXPECT_EQ(d->write(lut, &indexedAsElement, kTypeFieldAccess), kErrUnsupportedType);
    FieldAccess intoReals{kTypeUInt32, 0, 1, 0, in};
    // UInt32 elements are refused for a Double array, although the UInt32 Lut accepted UInt64
    // elements.
    EXPECT_EQ(d->write(reals, &intoReals, kTypeFieldAccess), kErrUnsupportedType);
    // A count of 0 starting at index 8, which equals the size, is accepted even with a null data
    // pointer.
    FieldAccess empty{kTypeUInt32, 8, 0, 0, nullptr};
    EXPECT_EQ(d->write(lut, &empty, kTypeFieldAccess), kOk) << "an empty range at the end is fine";
    // The re-read shows that neither the refused writes nor the empty one moved Lut[7] off 99.
    EXPECT_EQ(d->read(lut, &all, kTypeFieldAccess), kOk);
    EXPECT_EQ(out64[7], 99u);
}

// A text of exactly kMaxTextLength characters is the longest accepted, so a buffer of
// kMaxTextLength + 1 always holds a read plus its terminator. The same length limit makes addText
// throw and setStatusText return false.
TEST(DesignParameters, TextsAreBoundedSoThatReadsFitAFixedBuffer) {
    auto d = Design::create("A");
    const int32_t t = d->addText("T", "short");
    const std::string longest(kMaxTextLength, 'x');
    EXPECT_EQ(d->write(t, longest.c_str(), kTypeString), kOk);
    const std::string tooLong(kMaxTextLength + 1, 'y');
    EXPECT_EQ(d->write(t, tooLong.c_str(), kTypeString), kErrOutOfRange);
    char buffer[kMaxTextLength + 1];
    EXPECT_EQ(d->read(t, buffer, kTypeString), kOk);
    EXPECT_EQ(std::string(buffer), longest);
    EXPECT_THROW(d->addText("U", tooLong), std::invalid_argument);
    EXPECT_FALSE(d->setStatusText("T", tooLong));
}

TEST(DesignParameters, InjectedFaultsComeBackUnchanged) {
    auto d = Design::create("A");
    const int32_t a = d->addUInt32("A", 0);
    const int32_t b = d->addUInt32("B", 0);
    uint32_t v = 1;

    // The count starts at this call: the write to A is the first and the write to B the second.
    // The code is returned once, and later writes succeed.
    d->failNthWrite(2, -4711);
    EXPECT_EQ(d->write(a, &v, kTypeUInt32), kOk);
    EXPECT_EQ(d->write(b, &v, kTypeUInt32), -4711) << "the second write from now fails";
    EXPECT_EQ(d->write(b, &v, kTypeUInt32), kOk) << "and only that one";

    // A name-based fault stays until clearFaults and returns its code unchanged on every call,
    // positive or negative. It returns true only for an existing name, as the Missing call shows.
    ASSERT_TRUE(d->failWritesOf("A", 17));
    EXPECT_EQ(d->write(a, &v, kTypeUInt32), 17) << "positive codes pass as well";
    EXPECT_EQ(d->write(a, &v, kTypeUInt32), 17);
    ASSERT_TRUE(d->failReadsOf("B", -5));
    EXPECT_EQ(d->read(b, &v, kTypeUInt32), -5);
    // A single clearFaults call removes both name-based faults, the one on writes and the one on
    // reads.
    d->clearFaults();
    EXPECT_EQ(d->write(a, &v, kTypeUInt32), kOk);
    EXPECT_EQ(d->read(b, &v, kTypeUInt32), kOk);
    EXPECT_FALSE(d->failWritesOf("Missing", 1));
}

// The third argument true makes a parameter read-only. Normal writes then return kErrReadOnly,
// while setStatus and setStatusText, addressed by name, still change the value.
TEST(DesignParameters, StatusValuesAreReadOnlyButTestsCanSetThem) {
    auto d = Design::create("A");
    const int32_t s = d->addDouble("Temperature", 40.0, true);
    const int32_t m = d->addText("Debug_Entries", "2", true);
    double v = 1.0;
    EXPECT_EQ(d->write(s, &v, kTypeDouble), kErrReadOnly);
    EXPECT_EQ(d->write(m, "3", kTypeString), kErrReadOnly);
    EXPECT_TRUE(d->setStatus("Temperature", {0, 55.5}));
    EXPECT_EQ(d->read(s, &v, kTypeDouble), kOk);
    EXPECT_EQ(v, 55.5);
    EXPECT_TRUE(d->setStatusText("Debug_Entries", "9"));
    char text[256];
    EXPECT_EQ(d->read(m, text, kTypeString), kOk);
    EXPECT_STREQ(text, "9");
    // setStatus takes a numeric pair and returns false for a text parameter; setStatusText is the
    // path for texts.
    EXPECT_FALSE(d->setStatus("Debug_Entries", {1, 0})) << "a text takes no number";
}

// Once A is removed, its name no longer resolves, its old id reports kErrUnknownParameter, a
// second removal returns false and parameterNames lists only B. Adding A again gives a fresh id,
// so the stale id cannot reach the new parameter.
TEST(DesignParameters, RemovedNamesStopResolvingAndTheirIdsStopWorking) {
    auto d = Design::create("A");
    const int32_t a = d->addUInt32("A", 4);
    const int32_t b = d->addUInt32("B", 5);
    ASSERT_TRUE(d->removeParameter("A"));
    EXPECT_FALSE(d->removeParameter("A"));
    EXPECT_LT(d->parameterId("A"), 1);
    uint32_t v = 0;
    EXPECT_EQ(d->read(a, &v, kTypeUInt32), kErrUnknownParameter);
    EXPECT_EQ(d->read(b, &v, kTypeUInt32), kOk);
    EXPECT_EQ(v, 5u);
    EXPECT_EQ(d->parameterNames(), std::vector<std::string>{"B"});
    EXPECT_NE(d->addUInt32("A", 1), a) << "a name added again gets a fresh id";
}

// A RegisterSpec gives a name, an id, a width in bits, flags and a fifth field left at 0 here. Ids
// must be unique, while names may repeat.
TEST(DesignRegisters, AnswerCountNameIdWidthAndFlags) {
    auto d = Design::create("A");
    d->addRegister({"Control", 17, 32, 3, 0});
    d->addRegister({"Counter", 999999, 64, 0, 0});
    d->addRegister({"Control", 5, 8, 1, 0});  // a name given twice answers the later register
    // The count is 3 despite the repeated name. registerName is indexed from 1 in the order added,
    // so 0 and 4 give null.
    EXPECT_EQ(d->registerCount(), 3);
    EXPECT_STREQ(d->registerName(1), "Control");
    EXPECT_STREQ(d->registerName(2), "Counter");
    EXPECT_EQ(d->registerName(0), nullptr);
    EXPECT_EQ(d->registerName(4), nullptr);
    EXPECT_EQ(d->registerId("Counter"), 999999);
    EXPECT_EQ(d->registerId("Control"), 5);
    // An unknown name gives -1 from registerId, and an unknown id gives -1 from registerWidth.
    EXPECT_EQ(d->registerId("None"), -1);
    EXPECT_EQ(d->registerWidth(999999), 64);
    EXPECT_EQ(d->registerFlags(17), 3);
    EXPECT_EQ(d->registerWidth(4), -1);

    // Register 5 is 8 bits wide, so 0x1FF is stored as 0xFF.
    EXPECT_EQ(d->writeRegister(5, 0x1FF), kOk);
    uint64_t v = 0;
    EXPECT_EQ(d->readRegister(5, &v), kOk);
    EXPECT_EQ(v, 0xFFu) << "bits above the width are dropped";
    // At the full width of 64 bits, every bit of ~0 is kept.
    EXPECT_EQ(d->writeRegister(999999, ~0ull), kOk);
    EXPECT_EQ(d->readRegister(999999, &v), kOk);
    EXPECT_EQ(v, ~0ull);

    // Each spec is refused with invalid_argument: id 0, id 1000000 (999999 was accepted above),
    // width 65, and id 17, which is already taken.
    for (const RegisterSpec& bad : {RegisterSpec{"Zero", 0, 32, 0, 0}, RegisterSpec{"Big", 1000000, 32, 0, 0},
                                    RegisterSpec{"Wide", 3, 65, 0, 0}, RegisterSpec{"Same", 17, 32, 0, 0}}) {
        EXPECT_THROW(d->addRegister(bad), std::invalid_argument) << bad.name;
    }
}

}  // namespace
}  // namespace orvo::sim
