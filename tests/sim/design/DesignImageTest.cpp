// Design descriptions, the images made from them and the design they load into.
#include "sim/design/DesignImage.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>

namespace orvo::sim {
namespace {

// Uses every directive once, in its awkward forms: a trailing comment after the applet name, an
// identifier value with a doubled blank, 64-bit extremes, a double that needs all its digits, a
// quoted path with escaped backslashes and a blank after the closing quote, an array shorter than
// its declared count, and info lines with options.
const char* const kDescription = R"(# a small design
applet Cap_Test   # trailing comment
size 4096
appletid 0x1234
identifier __GDX_ID__ c2237f68-8e59-4db8-a731-2528828d7559
identifier Note two  words
param Width uint32 1024
param Offset int32 -8
param Big uint64 0xFFFFFFFFFFFFFFFF
param Signed64 int64 -9223372036854775808
param Clock double 4.99999999999999940e8
param Path string "C:\\dir\\a b" 
status Temperature double 41.5
meta Device1_Process0_Debug_Entries 2
meta Device1_Process0_Debug_Name0 "Camera In"
array Lut uint32 6 1 2 3
register Control 17 32 3
register Counter 18 64 0 0x100000000
event Device1_Process0_Overflow_Overflow 5
event Other 70 2
info 0 Camera/Timing integer Width 3 8 16384 4 unit=pixel
info 0 Camera enum Offset 7 entry=0:Left:FG_LEFT entry=1:Right
info 1 Misc string Path 1 "*.mcf" display="File Path"
info 0 Camera/Timing double Clock 1 0 500 0.5 unit=MHz level=2 visible=0
)";

TEST(DesignDescription, ReadsEveryDirective) {
    const DesignContent c = parseDescription(kDescription);
    EXPECT_EQ(c.appletName, "Cap_Test");
    EXPECT_EQ(c.imageSize, 4096u);
    EXPECT_EQ(c.appletId, 0x1234);
    ASSERT_EQ(c.identifiers.size(), 2u);
    EXPECT_EQ(c.identifiers[0].second, "c2237f68-8e59-4db8-a731-2528828d7559");
    EXPECT_EQ(c.identifiers[1].second, "two words") << "unquoted text is joined by single blanks";

    // Design::create builds the loaded design from the parsed content, so the checks below cover
    // both the parser and the build.
    auto d = Design::create(c);
    ParameterSpec p;
    ASSERT_TRUE(d->parameter("Offset", &p));
    EXPECT_EQ(p.type, kTypeInt32);
    // An int32 value is kept sign-extended in the 64-bit word, so -8 reads back as -8 once cast to
    // int64_t.
    EXPECT_EQ(static_cast<int64_t>(p.word), -8);
    ASSERT_TRUE(d->parameter("Big", &p));
    EXPECT_EQ(p.word, ~0ull);
    ASSERT_TRUE(d->parameter("Signed64", &p));
    EXPECT_EQ(static_cast<int64_t>(p.word), INT64_MIN);
    ASSERT_TRUE(d->parameter("Clock", &p));
    // An exact comparison: the description's digits must parse to exactly this double, not to a
    // rounded neighbour.
    EXPECT_EQ(p.real, 499999999.99999994);
    ASSERT_TRUE(d->parameter("Path", &p));
    // In the raw description each backslash inside the quotes is doubled, and the loaded text has
    // one of each. The parser therefore unescapes them, and it ignores the blank after the closing
    // quote.
    EXPECT_EQ(p.text, "C:\\dir\\a b");
    ASSERT_TRUE(d->parameter("Temperature", &p));
    // Status lines make read-only parameters. Meta lines do the same, as strings with their quotes
    // removed.
    EXPECT_TRUE(p.readOnly);
    ASSERT_TRUE(d->parameter("Device1_Process0_Debug_Name0", &p));
    EXPECT_TRUE(p.readOnly);
    EXPECT_EQ(p.type, kTypeString);
    EXPECT_EQ(p.text, "Camera In");
    ASSERT_TRUE(d->parameter("Lut", &p));
    // The declared count is 6 and only three values are given, so the remaining three elements are
    // zero.
    EXPECT_EQ(p.elements, (std::vector<uint64_t>{1, 2, 3, 0, 0, 0}));
    uint64_t counter = 0;
    // Register 18 is 64 bits wide, and its fifth field sets a start value above 32 bits, which
    // readRegister returns whole. Its fourth field is the flags, as Control's 3 shows.
    EXPECT_EQ(d->readRegister(18, &counter), kOk);
    EXPECT_EQ(counter, 0x100000000ull);
    EXPECT_EQ(d->registerFlags(17), 3);
    ASSERT_EQ(c.events.size(), 2u);
    EXPECT_EQ(c.events[0].kind, 1u) << "kind defaults to 1";
    // An event's second field is its index.
    EXPECT_EQ(c.events[1].index, 70u);
    ASSERT_EQ(c.info.size(), 4u);
    EXPECT_EQ(c.info[1].entries.size(), 2u);
    EXPECT_EQ(c.info[1].entries[0].constant, "FG_LEFT");
    // An entry with no third colon-separated part keeps an empty constant in the content; the
    // built tree turns it into a null pointer.
    EXPECT_EQ(c.info[1].entries[1].constant, "");
    // display= replaces the display name, and the quoted text after the access field becomes the
    // string's default.
    EXPECT_EQ(c.info[2].displayName, "File Path");
    EXPECT_EQ(c.info[2].stringValue, "*.mcf");
    EXPECT_EQ(c.info[3].level, 2);
    EXPECT_EQ(c.info[3].visible, 0);
}

TEST(DesignDescription, FaultsNameTheirLine) {
    struct Case { const char* text; int line; const char* says; };
    const Case cases[] = {
        {"param A uint32 1\n", 1, "names no applet"},
        {"applet A\nfrobnicate x\n", 2, "unknown directive"},
        {"applet A\nparam X uint32 -1\n", 2, "negative"},
        {"applet A\nparam X int32 2147483648\n", 2, "out of range"},
        {"applet A\nparam X uint32 12abc\n", 2, "bad"},
        {"applet A\nparam X float 1\n", 2, "unknown type"},
        {"applet A\nparam X uint32\n", 2, "expected"},
        {"applet A\nparam X uint32 1 2\n", 2, "one value"},
        {"applet A\nparam X uint32 1\nstatus X uint32 2\n", 3, "twice"},
        {"applet A\narray L uint32 2 1 2 3\n", 2, "more values"},
        {"applet A\nregister R 0 32\n", 2, "1..999999"},
        {"applet A\nregister R 1000000 32\n", 2, "1..999999"},
        {"applet A\nregister R 5 65\n", 2, "width"},
        {"applet A\nregister R 5 32\nregister S 5 32\n", 3, "twice"},
        {"applet A\nmeta M \"open\n", 2, "quote"},
        {"applet A\ninfo 0 Cat integer X 3 0 1\n", 2, "missing"},
        {"applet A\ninfo 0 Cat wobble X 3\n", 2, "info kind"},
        {"applet A\ninfo 0 Cat integer X 3 0 1 1 colour=red\n", 2, "unknown option"},
        {"applet A\nparam X double 1,5\n", 2, "bad"},
    };
    // A case that parses is reported as accepted. A case that throws anything other than
    // DescriptionError escapes the loop and fails the whole test.
    for (const Case& c : cases) {
        try {
            parseDescription(c.text);
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const DescriptionError& e) {
            EXPECT_EQ(e.line(), c.line) << c.text;
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
    // A meta value of 256 characters is refused; only the exception type is checked here, not its
    // line or message.
    const std::string longText = "applet A\nmeta M " + std::string(256, 'x') + "\n";
    EXPECT_THROW(parseDescription(longText), DescriptionError);
}

TEST(DesignImage, StartsWithMagicHasTheExactSizeAndReadsBack) {
    const DesignContent c = parseDescription(kDescription);
    std::ostringstream out;
    writeImage(c, out);
    const std::string image = out.str();
    // writeImage pads the output to the size directive, 4096 bytes, whatever the length of the
    // encoded chain.
    ASSERT_EQ(image.size(), 4096u);
    EXPECT_EQ(image.substr(0, 4), "MORV");
    const std::vector<uint8_t> chain = encodeImageChain(c);
    // The image must begin with the chain exactly as encodeImageChain produces it.
    EXPECT_EQ(std::memcmp(image.data(), chain.data(), chain.size()), 0);
    // find_first_not_of, starting at the chain's end, must find no nonzero byte up to the end of
    // the image.
    EXPECT_EQ(image.find_first_not_of('\0', chain.size()), std::string::npos) << "padding is zeros";

    DesignContent back;
    std::string error;
    ASSERT_TRUE(decodeImage(image.data(), image.size(), &back, &error)) << error;
    // Decoding and then re-encoding must give the same chain.
    EXPECT_EQ(encodeImageChain(back), chain) << "nothing is lost on the way through the image";

    auto design = loadDesignImage(image.data(), image.size(), &error);
    ASSERT_TRUE(design) << error;
    EXPECT_EQ(design->appletName(), "Cap_Test");
    EXPECT_EQ(design->identifier("__GDX_ID__"), "c2237f68-8e59-4db8-a731-2528828d7559");
    EXPECT_EQ(design->imageSize(), 4096u);
    // content() returns what the design was loaded from, so re-encoding it reproduces the chain.
    EXPECT_EQ(encodeImageChain(design->content()), chain);

    DesignContent tooSmall = c;
    // With room one byte short of the chain, writeImage must throw instead of truncating.
    tooSmall.imageSize = chain.size() - 1;
    std::ostringstream ignored;
    EXPECT_THROW(writeImage(tooSmall, ignored), std::length_error);
}

TEST(DesignImage, DamagedImagesAreRefused) {
    const DesignContent c = parseDescription(kDescription);
    std::ostringstream out;
    writeImage(c, out);
    const std::string good = out.str();
    // The encoded chain's length, used below to set a declared chain length that ends halfway
    // through it.
    const std::size_t chain = encodeImageChain(c).size();

    // Copies the good image and overwrites four bytes at the given offset in host byte order; each
    // case's label names the field it damages.
    auto patched = [&](std::size_t offset, uint32_t value) {
        std::string s = good;
        std::memcpy(s.data() + offset, &value, 4);
        return s;
    };
    struct Case { const char* what; std::string bytes; };
    const Case cases[] = {
        {"empty", ""},
        {"header cut", good.substr(0, 10)},
        {"wrong magic", "MORW" + good.substr(4)},
        {"shorter than declared", good.substr(0, good.size() - 1)},
        {"unknown version", patched(4, 2)},
        {"chain longer than the image", patched(16, static_cast<uint32_t>(good.size() + 1))},
        {"chain cut inside a record", patched(16, static_cast<uint32_t>(chain / 2))},
        {"record count off", patched(20, 3)},
        {"record length past the chain", patched(28, 0x7FFFFFFF)},
    };
    for (const Case& k : cases) {
        std::string error;
        // decodeImage accepts a null content pointer for a check alone, and it must still fill in
        // the error text.
        EXPECT_FALSE(decodeImage(k.bytes.data(), k.bytes.size(), nullptr, &error)) << k.what;
        EXPECT_FALSE(error.empty()) << k.what;
        // loadDesignImage, called without an error pointer, must refuse the same bytes.
        EXPECT_EQ(loadDesignImage(k.bytes.data(), k.bytes.size()), nullptr) << k.what;
    }
    // Null data with a nonzero size and no error pointer must give false.
    EXPECT_FALSE(decodeImage(nullptr, 100, nullptr, nullptr));
}

TEST(DesignInfoTree, FollowsTheNodeLayoutOfTheSdk) {
    auto d = Design::create(parseDescription(kDescription));
    using info::ParameterInfoNode;
    // infoRoot takes a process index. Process 2 has no info lines and -1 is out of range, and both
    // give null.
    EXPECT_EQ(d->infoRoot(2), nullptr);
    EXPECT_EQ(d->infoRoot(-1), nullptr);

    const ParameterInfoNode* misc = d->infoRoot(1);
    ASSERT_NE(misc, nullptr);
    EXPECT_STREQ(misc->displayName, "Misc");
    ASSERT_EQ(misc->value.category.childCount, 1);
    const ParameterInfoNode* path = misc->value.category.children[0];
    EXPECT_EQ(path->kind, kInfoString);
    EXPECT_STREQ(path->displayName, "File Path");
    EXPECT_STREQ(path->fgName, "Path");
    // fgId ties the leaf to the parameter of the same name.
    EXPECT_EQ(path->fgId, d->parameterId("Path"));
    EXPECT_STREQ(path->value.string.value, "*.mcf");
    // Without a unit= option, unit is null rather than an empty string.
    EXPECT_EQ(path->unit, nullptr);
    EXPECT_EQ(path->process, 1);

    // Process 0 has one top-level category, "Camera", with "Timing" below it.
    const ParameterInfoNode* camera = d->infoRoot(0);
    ASSERT_NE(camera, nullptr);
    EXPECT_STREQ(camera->displayName, "Camera");
    EXPECT_EQ(camera->kind, kInfoCategory);
    // Every process 0 info line starts with Camera, so Camera is the only top-level category and
    // its next is null.
    EXPECT_EQ(camera->next, nullptr);
    EXPECT_EQ(camera->depth, 0);
    EXPECT_EQ(camera->parentName, nullptr);
    ASSERT_EQ(camera->value.category.childCount, 2);
    EXPECT_EQ(camera->value.category.indexedChildren, 2);
    // Timing is child 0 because the first info line created it; Offset, from the second line, is
    // child 1.
    const ParameterInfoNode* timing = camera->value.category.children[0];
    const ParameterInfoNode* offset = camera->value.category.children[1];
    EXPECT_STREQ(timing->displayName, "Timing");
    EXPECT_EQ(timing->depth, 1);
    EXPECT_STREQ(timing->parentName, "Camera");
    EXPECT_EQ(offset->indexInParent, 1);

    ASSERT_EQ(timing->value.category.childCount, 2);
    const ParameterInfoNode* width = timing->value.category.children[0];
    EXPECT_EQ(width->kind, kInfoInteger);
    EXPECT_STREQ(width->displayName, "Width");
    EXPECT_EQ(width->access, 3);
    EXPECT_EQ(width->value.int32Range.minimum, 8);
    EXPECT_EQ(width->value.int32Range.maximum, 16384);
    EXPECT_EQ(width->value.int32Range.step, 4);
    EXPECT_STREQ(width->unit, "pixel");
    // Clock joins the existing Timing category instead of creating a second one, and it lands
    // after Width.
    const ParameterInfoNode* clock = timing->value.category.children[1];
    EXPECT_EQ(clock->value.doubleRange.maximum, 500.0);
    EXPECT_EQ(clock->value.doubleRange.step, 0.5);
    EXPECT_EQ(clock->level, 2);
    EXPECT_EQ(clock->visibility, 0);

    EXPECT_EQ(offset->kind, kInfoEnumeration);
    ASSERT_EQ(offset->value.enumeration.entryCount, 2);
    EXPECT_STREQ(offset->value.enumeration.names[1], "Right");
    EXPECT_EQ(offset->value.enumeration.values[1], 1);
    EXPECT_STREQ(offset->value.enumeration.constantNames[0], "FG_LEFT");
    // The empty constant held in the content becomes a null pointer in the tree.
    EXPECT_EQ(offset->value.enumeration.constantNames[1], nullptr);
}

TEST(DesignInfoTree, TopLevelCategoriesChainNewestFirstAndHandedOutNodesSurviveAdditions) {
    // A design made from a name only and built up through calls instead of a description.
    auto d = Design::create("A");
    d->addUInt32("X_A", 0);
    for (const char* cat : {"A", "B", "C"}) {
        InfoLeafSpec leaf;
        leaf.categoryPath = cat;
        leaf.parameter = "X_A";
        // The same parameter becomes a leaf in three top-level categories, created in the order A,
        // B, C.
        d->addInfoLeaf(leaf);
    }
    // The root is the newest category. next walks toward older ones and previous toward newer
    // ones, and both are null at the ends.
    const auto* c = d->infoRoot(0);
    ASSERT_NE(c, nullptr);
    ASSERT_NE(c->next, nullptr);
    const auto* b = c->next;
    const auto* a = b->next;
    ASSERT_NE(a, nullptr);
    EXPECT_STREQ(c->displayName, "C");
    EXPECT_STREQ(b->displayName, "B");
    EXPECT_STREQ(a->displayName, "A");
    EXPECT_EQ(a->next, nullptr);
    EXPECT_EQ(a->previous, b);
    EXPECT_EQ(b->previous, c);
    EXPECT_EQ(c->previous, nullptr);
    EXPECT_STREQ(c->value.category.children[0]->displayName, "A") << "the last '_' part of the name";

    InfoLeafSpec more;
    more.categoryPath = "D";
    more.parameter = "X_A";
    d->addInfoLeaf(more);
    // D, the newest category, becomes the root.
    EXPECT_STREQ(d->infoRoot(0)->displayName, "D");
    // c was taken before D was added, so adding a category must neither move nor free nodes
    // already handed out.
    EXPECT_STREQ(c->displayName, "C") << "nodes handed out before stay readable";
}

}  // namespace
}  // namespace orvo::sim
