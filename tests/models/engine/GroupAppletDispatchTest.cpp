// The set and get dispatch of the applet object (engine/GroupApplet.inl) on every member, through
// the exports of the built libraries: the DMA index to port, the process count any DMA index
// answers, the refusals of read-only and unknown ids with their level-4 lines (and without them
// below level 4), one row per id, the value form of a row over the caller's type, the ids a member
// lacks, the description query, and texts handed out as copies or copied into the caller's buffer.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/models/support/Board.h"

namespace group_applet_dispatch_test {

using members::Board;
using members::Group;
using members::MemberRef;
using members::messageOf;

class GroupAppletDispatch : public members::EachMemberTest {
protected:
    // The process a refusal line names for a DMA index: the port's own.
    static std::string onProcess(std::uint32_t dma) { return " on process " + std::to_string(dma) + "!"; }
    // The read-only rows of the member, by id, with their names.
    std::map<std::int32_t, std::string> readOnlyRows() const {
        std::map<std::int32_t, std::string> out;
        members::withMember(applet(), [&](const auto& member) {
            for (const auto& row : member.rows()) {
                if (row.readOnly()) out.emplace(row.id, row.name);
            }
        });
        return out;
    }
};

TEST_F(GroupAppletDispatch, UnknownDmaIsRefusedWithoutALine) {
    forEachMember(members::allMemberList(), [&] {
        Board& b = board();
        setLogLevel(4);
        const std::int32_t width = b.getInt(100, 0);
        const auto ports = static_cast<std::uint32_t>(portCountOf(applet()));
        for (std::uint32_t dma : {ports, ports + 1, ports + 5, 0xFFFFFFFFu}) {
            std::int32_t value = 1000;
            EXPECT_EQ(b.set(600, value, dma), -2070) << dma;
            EXPECT_EQ(b.lastError(), -2070);
            EXPECT_EQ(b.set(100, 512, dma), -2070) << dma;
            EXPECT_EQ(b.get(100, &value, dma), -2070) << dma;
            EXPECT_EQ(b.set(2000, value, dma), -2070) << "read-only ids too";
            EXPECT_EQ(b.set(12345, value, dma), -2070) << "unknown ids too";
            EXPECT_EQ(b.get(24114, &value, dma), -2070) << "descriptions too";
        }
        EXPECT_TRUE(warningLines().empty()) << "an unknown DMA index is refused without a line";
        EXPECT_TRUE(b.writes().empty());
        EXPECT_EQ(b.getInt(100, 0), width);
    });
}

TEST_F(GroupAppletDispatch, NumberOfProcessesIsAnsweredOnAnyDma) {
    forEachMember(members::allMemberList(), [&] {
        Board& b = board();
        for (std::uint32_t dma : {0u, 1u, 2u, 5u, 7u, 0xFFFFFFFFu}) {
            std::int32_t processes = 0;
            EXPECT_EQ(b.get(3070, &processes, dma, 2), 0) << dma;
            EXPECT_EQ(processes, portCountOf(applet()));
        }
        EXPECT_EQ(b.lastError(), 0);
    });
}

// Every read-only row of the member, and the description query, refuse a set with -12 and the
// line that names them, on every port, without reading the value. The ids are the member's; where
// a group's list is pinned here, the member's rows must be exactly that list.
TEST_F(GroupAppletDispatch, ReadOnlyIdsAreRefusedWithTheirLineAndTheValueUnread) {
    const std::map<Group, std::set<std::int32_t>> pinned = {
        {Group::DualArea,
         {601,    2000,   2050,   3050,   3060,   3070,   3080,   3090,   4000,   5210,   8802,   11013,  24010,  24011,
          24020,  24030,  24092,  24108,  30100,  30101,  110075, 110086, 110087, 140100, 200341, 200342, 200343, 200349,
          200372, 200373, 200374, 200375, 200376, 200377, 200378, 200379, 200380, 200381, 200382, 300006, 300007, 300008,
          300202, 300207, 300209, 300210, 300211, 300215, 300237, 300248, 900006, 900007, 900008, 900009, 900012}},
        {Group::DualLine,
         {601,    2000,   2050,   3050,   3060,   3070,   3080,   3090,   4000,   5210,   11013,  14010,  24010,  24011,
          24020,  24030,  24092,  24108,  30100,  30101,  110066, 110086, 110087, 200341, 200342, 200343, 200349, 200372,
          200373, 200374, 200375, 200376, 200377, 200378, 200379, 200380, 200381, 200422, 200423, 200424, 200425, 200432,
          200433, 200434, 200435, 200439, 300006, 300007, 300008, 900006, 900007, 900008, 900009, 900012}},
    };
    forEachMember(members::allMemberList(), [&] {
        Board& b = board();
        setLogLevel(4);
        std::map<std::int32_t, std::string> readOnly = readOnlyRows();
        readOnly.emplace(24114, "FG_PARAM_DESCR");
        if (const auto p = pinned.find(applet().group); p != pinned.end()) {
            std::set<std::int32_t> ids;
            for (const auto& [id, name] : readOnly) ids.insert(id);
            ids.erase(24114);
            EXPECT_EQ(ids, p->second);
        }
        clearLines();
        std::vector<std::string> expected;
        for (const auto& [id, name] : readOnly) {
            for (std::uint32_t dma : ports()) {
                // A value pointer that must not be read: one byte, where a read would take 4 or 8.
                char one = 0;
                EXPECT_EQ(b.setRaw(id, &one, dma, 2), -12) << id << " on " << dma;
                expected.push_back("trying to set read-only SDK parameter '" + name + "'" + onProcess(dma));
            }
        }
        EXPECT_EQ(b.lastError(), -12);
        EXPECT_TRUE(b.writes().empty());
        const std::vector<std::string> lines = warningLines();
        ASSERT_EQ(lines.size(), expected.size());
        EXPECT_EQ(lines[0].rfind("thread-id=", 0), 0u);
        for (std::size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(messageOf(lines[i]), expected[i]);
        // The value a read-only id answers stays.
        EXPECT_EQ(b.getInt(3070, 0), portCountOf(applet()));
    });
}

TEST_F(GroupAppletDispatch, UnknownIdsAreRefusedWithTheirLine) {
    forEachMember(members::allMemberList(), [&] {
        Board& b = board();
        setLogLevel(4);
        const std::uint32_t last = ports().back();
        std::vector<std::int32_t> ids{0, -5, 12345, 1000001, 2000000};
        // An id of another group the member does not have.
        for (std::int32_t other : {8802, 14010}) {
            if (!has(other)) ids.push_back(other);
        }
        for (std::int32_t id : ids) {
            for (std::uint32_t dma : ports()) {
                clearLines();
                std::int32_t value = 1;
                EXPECT_EQ(b.set(id, value, dma), -2070) << id;
                EXPECT_EQ(b.lastError(), -2070);
                const auto lines = warningLines();
                ASSERT_EQ(lines.size(), 1u) << id;
                EXPECT_EQ(messageOf(lines[0]), "trying to set unknown SDK parameter '" + std::to_string(id) + "'" + onProcess(dma));
            }
        }
        clearLines();
        std::int32_t value = 0;
        EXPECT_EQ(b.get(4242, &value, last), -2070);
        EXPECT_EQ(b.get(-1, &value, 0), -2070);
        const auto lines = warningLines();
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(messageOf(lines[0]), "trying to get unknown SDK parameter '4242'" + onProcess(last));
        EXPECT_EQ(messageOf(lines[1]), "trying to get unknown SDK parameter '-1'" + onProcess(0));
        EXPECT_EQ(b.lastError(), -2070);
        EXPECT_TRUE(b.writes().empty());
    });
}

TEST_F(GroupAppletDispatch, WithoutLevelFourTheCodesStayAndNoLineIsWritten) {
    forEachMember(members::allMemberList(), [&] {
        Board& b = board();
        setLogLevel(5);
        std::int32_t value = 1;
        EXPECT_EQ(b.set(12345, value, 0), -2070);
        EXPECT_EQ(b.set(2000, value, ports().back()), -12);
        EXPECT_EQ(b.get(12345, &value, ports().back()), -2070);
        EXPECT_TRUE(warningLines().empty());
        setLogLevel(4);
        EXPECT_EQ(b.set(12345, value, 0), -2070);
        EXPECT_EQ(warningLines().size(), 1u);
    });
}

// The ids of the rows are unique, and every row answers a get but the process count, which the
// dispatch answers itself.
TEST(GroupAppletRows, EveryIdHasOneRowAndEveryRowIsRead) {
    for (const MemberRef m : members::allMemberList()) {
        SCOPED_TRACE(appletName(m));
        members::withMember(m, [](const auto& member) {
            std::vector<std::int32_t> ids;
            for (const auto& row : member.rows()) {
                ids.push_back(row.id);
                if (row.id != 3070) {
                    EXPECT_TRUE(row.readable()) << row.id << " has no getter";
                }
            }
            std::sort(ids.begin(), ids.end());
            EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
            EXPECT_EQ(std::find(ids.begin(), ids.end(), 24114), ids.end()) << "the description query has no row";
        });
    }
}

// A member refuses the parameters it has no row for, with the line of an unknown id; the ones it
// has answer without a line.
TEST_F(GroupAppletDispatch, MembersRefuseTheParametersTheyLack) {
    const std::int32_t ids[] = {
        4010,     // FG_BITALIGNMENT
        12030,    // FG_LUT_ENABLE
        300001,   // FG_LUT_VALUE
        200220,   // FG_SENSORWIDTH
        200221,   // FG_SENSORHEIGHT
        300111,   // FG_TAPGEOMETRY
        13000,    // FG_SCALINGFACTOR_RED
        13020,    // FG_BAYERINIT
        11016,    // FG_CAMERA_LINK_PIXEL_CLOCK_Z
    };
    forEachMember(members::allMemberList(), [&] {
        Board& b = board();
        setLogLevel(4);
        const std::uint32_t port = ports().back();
        std::size_t lacking = 0;
        for (std::int32_t id : ids) {
            clearLines();
            std::int32_t value[8] = {};
            const std::int32_t got = b.get(id, value, port);
            if (has(id)) {
                EXPECT_EQ(got, 0) << id;
                EXPECT_TRUE(warningLines().empty());
                continue;
            }
            ++lacking;
            EXPECT_EQ(got, -2070) << id;
            EXPECT_EQ(b.set(id, 0, port), -2070) << id;
            const auto lines = warningLines();
            ASSERT_EQ(lines.size(), 2u) << id;
            EXPECT_EQ(messageOf(lines[0]), "trying to get unknown SDK parameter '" + std::to_string(id) + "'" + onProcess(port));
            EXPECT_EQ(messageOf(lines[1]), "trying to set unknown SDK parameter '" + std::to_string(id) + "'" + onProcess(port));
        }
        EXPECT_GT(lacking, 0u);
    });
}

// A value is read in its row's form whatever type code the caller passes: a double as 8 bytes, a
// 64-bit value whole (and refused above 57 bits by its check).
TEST_F(GroupAppletDispatch, ValueFormIsTheParametersNotTheCallersType) {
    forEachMember(members::allMemberList(), [&] {
        Board& b = board();
        const std::uint32_t port = ports().back();
        const std::uint64_t wide = std::uint64_t{1} << 57;
        EXPECT_EQ(b.setRaw(900010, &wide, port, 2), -6000) << "the upper half was read";
        if (!has(96)) return;
        // FG_LINEPERIODE of a line camera.
        const double period = 150.0;
        const double other = ports().size() > 1 ? b.getDouble(96, 0) : 0.0;
        ASSERT_EQ(b.setRaw(96, &period, port, 2), 0);
        EXPECT_DOUBLE_EQ(b.getDouble(96, port), 150.0);
        if (ports().size() > 1) {
            EXPECT_DOUBLE_EQ(b.getDouble(96, 0), other) << "port 0 keeps its own";
            EXPECT_DOUBLE_EQ(other, 200.0);
        }
    });
}

// The description query reads the name from the caller's buffer and answers in its place: exactly
// by name, "-" for a name without one; as a copy of its own with type 22.
TEST_F(GroupAppletDispatch, ParameterDescriptionsByName) {
    forEachMember(members::allMemberList(), [&] {
        Board& b = board();
        const std::uint32_t last = ports().back();
        char text[1024] = "FG_TIMEOUT";
        EXPECT_EQ(b.get(24114, text, last, 6), 0);
        EXPECT_STREQ(text, "Internal framegrabber image timeout. This is independend of the runtime timeout value.");
        std::strcpy(text, "FG_WIDTH");
        ASSERT_EQ(b.get(24114, text, 0, 6), 0);
        EXPECT_NE(std::string(text), "-");
        EXPECT_NE(std::string(text), "FG_WIDTH");
        std::strcpy(text, "FG_NO_SUCH_THING");
        EXPECT_EQ(b.get(24114, text, 0, 6), 0);
        EXPECT_STREQ(text, "-");
        std::strcpy(text, "fg_timeout");
        EXPECT_EQ(b.get(24114, text, 0, 6), 0);
        EXPECT_STREQ(text, "-") << "names are compared exactly";

        union {
            char name[32];
            char* pointer;
        } cell{};
        std::strcpy(cell.name, "FG_TIMEOUT");
        EXPECT_EQ(b.get(24114, &cell, 0, 22), 0);
        EXPECT_STREQ(cell.pointer, "Internal framegrabber image timeout. This is independend of the runtime timeout value.");
        EXPECT_EQ(Fg_freeParameterStringWithType(b.record(), 24114, cell.pointer, 0, 22), 0);
    });
}

// A text is handed out as a new copy with type 22 (each copy its own, released once) or copied
// into the caller's buffer; a design text as well as a text of the applet.
TEST_F(GroupAppletDispatch, TextsAreHandedOutAsNewCopiesOrCopiedIntoTheCallersBuffer) {
    forEachMember(members::allMemberList(), [&] {
        Board& b = board();
        const std::uint32_t last = ports().back();
        const std::string expected = std::string(appletName(applet())) + ".gdx";
        EXPECT_EQ(b.getText(24108, last), expected);

        char* first = nullptr;
        char* second = nullptr;
        EXPECT_EQ(b.get(24108, &first, 0, 22), 0);
        EXPECT_EQ(b.get(24108, &second, 0, 22), 0);
        ASSERT_NE(first, nullptr);
        ASSERT_NE(second, nullptr);
        EXPECT_NE(first, second);
        EXPECT_EQ(std::string(first), expected);
        EXPECT_EQ(std::string(second), expected);
        EXPECT_EQ(Fg_freeParameterStringWithType(b.record(), 24108, first, 0, 22), 0);
        EXPECT_EQ(Fg_freeParameterStringWithType(b.record(), 24108, first, 0, 22), -2070) << "released once";
        EXPECT_EQ(Fg_freeParameterStringWithType(b.record(), 24108, second, 0, 22), 0);

        // Design texts through the hand-out.
        ASSERT_TRUE(b.design()->setStatusText("Device1_Process0_AppletProperties_BuildTime", "2024-01-02 03:04"));
        char* built = nullptr;
        EXPECT_EQ(b.get(24011, &built, last, 22), 0);
        ASSERT_NE(built, nullptr);
        EXPECT_STREQ(built, "2024-01-02 03:04");
        EXPECT_EQ(Fg_freeParameterStringWithType(b.record(), 24011, built, last, 22), 0);
        EXPECT_EQ(b.getText(24011, 0), "2024-01-02 03:04");

        ASSERT_TRUE(b.design()->setStatusText("Device1_Process0_AppletProperties_AppletUid", "uid-1234"));
        char* uid = nullptr;
        char* again = nullptr;
        ASSERT_EQ(b.get(24010, &uid, last, 22), 0);
        ASSERT_EQ(b.get(24010, &again, last, 22), 0);
        ASSERT_NE(uid, nullptr);
        EXPECT_NE(uid, again);
        EXPECT_STREQ(uid, "uid-1234");
        EXPECT_STREQ(again, "uid-1234");
        EXPECT_EQ(b.getText(24010, 0), "uid-1234");
        EXPECT_EQ(Fg_freeParameterStringWithType(b.record(), 24010, uid, last, 22), 0);
        EXPECT_EQ(Fg_freeParameterStringWithType(b.record(), 24010, again, last, 22), 0);
    });
}

// A stored text is handed out whole, as a copy by pointer or into the caller's buffer; the custom
// file path is as long as a configuration file can carry it (its key and the text fill one
// 255-character line piece), and one character more is refused.
TEST_F(GroupAppletDispatch, StoredTextsAreHandedOutWhole) {
    forEachMember(members::allMemberList(), [&] {
        Board& b = board();
        const std::uint32_t last = ports().back();
        const std::size_t longest = 255 - std::string("FG_LUT_CUSTOM_FILE='").size();
        const std::string path = "/" + std::string(longest - 1, 'p');
        EXPECT_EQ(b.setRaw(300000, (path + "p").c_str(), last, 6), -6000);   // FG_LUT_CUSTOM_FILE
        // The processor is the table source: the custom file path is only stored.
        ASSERT_EQ(b.setRaw(300000, path.c_str(), last, 6), 0);
        char* copy = nullptr;
        ASSERT_EQ(b.get(300000, &copy, last, 22), 0);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(std::string(copy), path);
        EXPECT_EQ(Fg_freeParameterStringWithType(b.record(), 300000, copy, last, 22), 0);
        std::vector<char> whole(path.size() + 1, 'x');
        ASSERT_EQ(b.get(300000, whole.data(), last, 6), 0);
        EXPECT_EQ(std::string(whole.data()), path);
    });
}

}  // namespace group_applet_dispatch_test
