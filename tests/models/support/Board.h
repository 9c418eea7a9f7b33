#pragma once
// An applet library of any group started on the simulated board through the stand-in host, for
// the tests of the FG parameter values: set and get by FG id on a port, the design writes
// journaled since the last clear, and the level-4 lines of the log relay.
//
//   class MyFormTest : public members::MemberTest {};     // parameterised by member
//   TEST_P(MyFormTest, Something) {
//       Board& b = board();                      // started with the defaults skipped
//       b.clearJournal();
//       EXPECT_EQ(b.set(100, 2048, 0), 0);      // FG_WIDTH on port 0
//       EXPECT_EQ(b.writes(), (std::vector<Write>{{"Device1_Process0_..._Width", 0, 2, 2048}}));
//       EXPECT_EQ(b.getInt(100, 0), 2048);
//   }
//   INSTANTIATE_TEST_SUITE_P(Members, MyFormTest, members::allMembers(), members::memberName);
//
// The applet libraries are the built lib<Name>.so in <build>/lib; a test whose library was not
// built fails, naming the applet (AppletLibrary.h). The board and the test base are templates on the applet (any value with an
// appletName() found beside it): MemberRef names a member of any group (Members.h), a group's own
// enumeration one of its own (BasicValuesBoard<DualLineApplet>).

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "framework/platform/Platform.h"
#include "framework/applet/FgZtWrapper.h"
#include "framework/info/ParameterInfoNode.h"
#include "models/common/engine/InfoTreeEngine.h"
#include "sim/design/DesignImage.h"
#include "sim/design/SimDesign.h"
#include "sim/gdxrt/GdxrtSim.h"
#include "sim/grabcore5/SimBoard.h"
#include "sim/grabcore5/grabcore5.h"
#include "sim/log_relay/LogRelayControl.h"
#include "tests/models/support/AppletLibrary.h"
#include "tests/models/support/InfoTree.h"
#include "tests/models/support/Members.h"

namespace members {

inline constexpr std::uint32_t kSkipDefaults = 1;

// One design write as the journal holds it: full design name, DMA index, type code and value
// (integers as their 64-bit pattern; doubles in `real`; arrays in `elements`).
struct Write {
    std::string name;
    std::uint32_t dma = 0;
    std::int32_t type = 0;
    std::uint64_t word = 0;
    double real = 0;
    std::uint32_t index = 0;
    std::vector<std::uint64_t> elements;

    // An integer write.
    Write(std::string n, std::uint32_t d, std::int32_t t, std::uint64_t w)
        : name(std::move(n)), dma(d), type(t), word(w) {}
    // A double write (type 5).
    static Write real5(std::string n, std::uint32_t d, double r) {
        Write w(std::move(n), d, 5, 0);
        w.real = r;
        return w;
    }
    // An array write (field-access record 0x1000 or indexed value 0x1002).
    static Write array(std::string n, std::uint32_t d, std::int32_t t, std::uint32_t index,
                       std::vector<std::uint64_t> elements) {
        Write w(std::move(n), d, t, 0);
        w.index = index;
        w.elements = std::move(elements);
        return w;
    }
    bool operator==(const Write&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Write& w) {
    out << "{" << w.name << ", dma " << w.dma << ", type " << w.type << ", ";
    if (w.type == 5) out << w.real;
    else if (!w.elements.empty() || w.type == 0x1000 || w.type == 0x1002) {
        out << "@" << w.index << " [";
        for (std::size_t i = 0; i < w.elements.size(); ++i) out << (i ? " " : "") << w.elements[i];
        out << "]";
    } else out << static_cast<std::int64_t>(w.word);
    return out << "}";
}

// A text file read whole; in text mode: a file the applet saved on Windows ends its lines with
// CR LF, read here as LF.
inline std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}
inline void writeFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}
inline std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// A fresh design of the applet as its build describes it, for tests that add to it or inject
// faults before the applet starts on it (the board's `design` argument, reopen()).
template <class Applet>
std::shared_ptr<orvo::sim::Design> describedDesign(Applet applet) {
    return orvo::sim::Design::create(orvo::sim::parseDescription(
        readFile(std::string(ORVO_SOURCE_DIR) + "/applets/" + appletName(applet) + "/design.txt")));
}

template <class Applet>
class BasicValuesBoard {
public:
    // Opens a board on the applet; `design` (optional) replaces the design the library embeds,
    // for fault injection on the design itself.
    explicit BasicValuesBoard(Applet applet, std::uint32_t flags = kSkipDefaults,
                              std::shared_ptr<orvo::sim::Design> design = nullptr)
        : applet_(applet) {
        if (design) orvo::sim::gdxrt::substituteNextLoad(design);
        record_ = Fg_InitBoardEx(appletName(applet), libraryDirectory().c_str(), 0, flags, &error_);
    }
    ~BasicValuesBoard() {
        if (record_) Fg_FreeGrabber(record_);
    }
    BasicValuesBoard(const BasicValuesBoard&) = delete;
    BasicValuesBoard& operator=(const BasicValuesBoard&) = delete;

    OrvoBoardRecord* record() const { return record_; }
    std::int32_t openError() const { return error_; }
    Applet applet() const { return applet_; }

    // The design behind the applet's inner handle (for faults and status values).
    std::shared_ptr<orvo::sim::Design> design() const {
        return orvo::sim::board::designOfInnerHandle(orvo::sim::board::innerHandleOfBoard(record_));
    }

    // ---- set and get through the exports ----
    std::int32_t set(std::int32_t id, std::int32_t value, std::uint32_t dma, std::int32_t type = 1) {
        return Fg_setParameterWithType(record_, id, &value, dma, type);
    }
    std::int32_t setDouble(std::int32_t id, double value, std::uint32_t dma) {
        return Fg_setParameterWithType(record_, id, &value, dma, 5);
    }
    std::int32_t setUInt64(std::int32_t id, std::uint64_t value, std::uint32_t dma) {
        return Fg_setParameterWithType(record_, id, &value, dma, 4);
    }
    std::int32_t setRaw(std::int32_t id, const void* value, std::uint32_t dma, std::int32_t type) {
        return Fg_setParameterWithType(record_, id, value, dma, type);
    }
    std::int32_t get(std::int32_t id, void* value, std::uint32_t dma, std::int32_t type = 1) {
        return Fg_getParameterWithType(record_, id, value, dma, type);
    }
    // The stored 32-bit value; a failed get fails the test and gives INT32_MIN.
    std::int32_t getInt(std::int32_t id, std::uint32_t dma) {
        std::int32_t value = INT32_MIN;
        const std::int32_t result = get(id, &value, dma, 1);
        EXPECT_EQ(result, 0) << "get " << id << " on DMA " << dma;
        return result == 0 ? value : INT32_MIN;
    }
    double getDouble(std::int32_t id, std::uint32_t dma) {
        double value = -1.0;
        EXPECT_EQ(get(id, &value, dma, 5), 0) << "get " << id << " on DMA " << dma;
        return value;
    }
    // A text answered into a buffer of the caller.
    std::string getText(std::int32_t id, std::uint32_t dma) {
        char text[1024] = {};
        EXPECT_EQ(get(id, text, dma, 6), 0) << "get " << id << " on DMA " << dma;
        return text;
    }
    std::int32_t lastError() const { return Fg_getLastErrorNumber(record_); }

    // ---- the design writes since the last clear, in order ----
    void clearJournal() { orvo::sim::board::clearJournal(); }
    std::vector<Write> writes() const {
        std::vector<Write> out;
        for (const auto& e : orvo::sim::board::journal(orvo::sim::board::EntryKind::Write)) {
            Write w(e.nameText(), e.dma, e.type, e.word);
            w.real = e.real;
            w.index = e.index;
            w.elements = e.elements;
            if (e.type != 5) w.real = 0;
            out.push_back(std::move(w));
        }
        return out;
    }
    // The writes whose design name contains `part`.
    std::vector<Write> writesTo(const std::string& part) const {
        std::vector<Write> out;
        for (Write& w : writes()) {
            if (w.name.find(part) != std::string::npos) out.push_back(std::move(w));
        }
        return out;
    }

    // ---- the parameter-info tree of a port, as Fg_getParameterInfo hands it out ----
    const orvo::info::ParameterInfoNode* root(std::int32_t port) const {
        return static_cast<const orvo::info::ParameterInfoNode*>(Fg_getParameterInfo(record_, port));
    }
    // The node of an FG parameter in the port's tree; fails the test when there is none.
    const orvo::info::ParameterInfoNode& node(std::int32_t port, std::int32_t fgId) const {
        const orvo::info::ParameterInfoNode* n = orvo::models::findParameterInfoNode(root(port), fgId);
        if (n == nullptr) {
            ADD_FAILURE() << "no node " << fgId << " on port " << port;
            static const orvo::info::ParameterInfoNode kNone{};
            return kNone;
        }
        return *n;
    }
    // The node of an FG parameter, or null.
    const orvo::info::ParameterInfoNode* findNode(std::int32_t port, std::int32_t fgId) const {
        return orvo::models::findParameterInfoNode(root(port), fgId);
    }
    // Integer limits as the tables give them: unsigned 32-bit.
    std::uint32_t maximum(std::int32_t port, std::int32_t fgId) const {
        return static_cast<std::uint32_t>(node(port, fgId).value.int32Range.maximum);
    }
    std::uint32_t minimum(std::int32_t port, std::int32_t fgId) const {
        return static_cast<std::uint32_t>(node(port, fgId).value.int32Range.minimum);
    }
    double doubleMaximum(std::int32_t port, std::int32_t fgId) const {
        return node(port, fgId).value.doubleRange.maximum;
    }
    std::int32_t access(std::int32_t port, std::int32_t fgId) const { return node(port, fgId).access; }
    // Every parameter node of the port's fixed part (the categories' leaves), in tree order.
    std::vector<const orvo::info::ParameterInfoNode*> leaves(std::int32_t port) const { return leavesOf(root(port)); }

private:
    Applet applet_;
    OrvoBoardRecord* record_ = nullptr;
    std::int32_t error_ = 1;
};

using Board = BasicValuesBoard<MemberRef>;

// Level-4 lines received by the log relay from line `from` on.
inline std::vector<std::string> warningLinesSince(std::size_t from) {
    std::vector<std::string> lines;
    char text[1024];
    for (std::size_t i = from; i < log_relay_line_count(); ++i) {
        std::uint64_t id = 0;
        std::int32_t level = 0;
        if (log_relay_copy_line(i, &id, &level, text, sizeof text) == 0 && level == 4) lines.emplace_back(text);
    }
    return lines;
}

// The message part of a line ("thread-id=<n>|<message>").
inline std::string messageOf(const std::string& line) {
    const auto bar = line.find('|');
    return bar == std::string::npos ? line : line.substr(bar + 1);
}

// A board on one applet for the length of a test (or of one member's turn in a test over many):
// started on the applet's own design, the journal cleared after the start, without the defaults
// unless the test passes other start-up flags (0: with them, as a user finds the board). The log
// relay keeps the applet's logger (so its level can be changed); warningLines() gives the level-4
// lines since the start or the last clearLines(). path() names a file in a scratch folder of the
// session's own, removed at its end.
template <class Applet>
class BoardSession {
public:
    using Board = BasicValuesBoard<Applet>;

    explicit BoardSession(std::uint32_t flags = kSkipDefaults) : flags_(flags) {}
    ~BoardSession() { finish(); }

    // Starts the board; false (and the test failed) when there is none.
    bool start(Applet applet) {
        finish();
        applet_ = applet;
        orvo::sim::board::resetSimulation();
        log_relay_reset();
        board_ = std::make_unique<Board>(applet, flags_);
        EXPECT_NE(board_->record(), nullptr) << appletName(applet) << ": " << board_->openError();
        if (board_->record() == nullptr) return false;
        board_->clearJournal();
        clearLines();
        return true;
    }
    void finish() {
        board_.reset();
        std::error_code ignored;
        if (!scratch_.empty()) std::filesystem::remove_all(scratch_, ignored);
        scratch_.clear();
    }

    // Starts the applet again on `design` (built by the test), journal and lines cleared.
    Board& reopen(std::shared_ptr<orvo::sim::Design> design, std::uint32_t flags = kSkipDefaults) {
        board_.reset();
        board_ = std::make_unique<Board>(applet_, flags, std::move(design));
        EXPECT_NE(board_->record(), nullptr) << board_->openError();
        board_->clearJournal();
        clearLines();
        return *board_;
    }
    // Another board (its defaults applied unless flags say otherwise), on the applet's own design
    // or one of the test's.
    static std::unique_ptr<Board> open(Applet applet, std::uint32_t flags = 0,
                                       std::shared_ptr<orvo::sim::Design> design = nullptr) {
        return std::make_unique<Board>(applet, flags, std::move(design));
    }
    Board& board() { return *board_; }
    Applet applet() const { return applet_; }
    void clearLines() { lineBase_ = log_relay_line_count(); }
    std::vector<std::string> warningLines() const { return warningLinesSince(lineBase_); }
    // Sets the threshold of the applet's logger (4 lets the parameter warnings out).
    void setLogLevel(std::int32_t level) const {
        log_relay_set_level(log_relay_logger_id((std::string("orvo.wrapper.") + appletName(applet_)).c_str()), level);
    }
    // A path in the session's own scratch folder (made at the first call).
    std::string path(const std::string& name) {
        if (scratch_.empty()) {
            const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
            scratch_ = std::filesystem::temp_directory_path() /
                       ("orvo_models_" + std::to_string(stamp) + "_" + std::to_string(std::random_device{}()) + "_" +
                        appletName(applet_));
            std::filesystem::create_directories(scratch_);
        }
        return (scratch_ / name).string();
    }

private:
    std::uint32_t flags_;
    Applet applet_{};
    std::size_t lineBase_ = 0;
    std::unique_ptr<Board> board_;
    std::filesystem::path scratch_;
};

// A test parameterised by applet: each test gets its own board session on the applet of its
// parameter (failed when the library was not built).
template <class Applet>
class BasicValuesTest : public ::testing::TestWithParam<Applet>, public BoardSession<Applet> {
protected:
    explicit BasicValuesTest(std::uint32_t flags = kSkipDefaults) : BoardSession<Applet>(flags) {}

    void SetUp() override {
        ASSERT_TRUE(libraryBuilt(this->GetParam()));
        ASSERT_TRUE(this->start(this->GetParam()));
    }
    void TearDown() override { this->finish(); }
};

// The same with the defaults applied at start-up, as a user finds the board.
template <class Applet>
class StartedValuesTest : public BasicValuesTest<Applet> {
protected:
    StartedValuesTest() : BasicValuesTest<Applet>(0) {}
};

// What a test asks of the member its board stands on.
template <class Base>
class MemberFacts : public Base {
protected:
    using Base::Base;
    MemberRef member() const { return this->applet(); }
    const orvo::models::AppletConstants& constants() const { return constantsOf(this->applet()); }
    // The camera ports as DMA indexes.
    std::vector<std::uint32_t> ports() const { return portsOf(this->applet()); }
    bool has(std::int32_t fgId) const { return hasRow(this->applet(), fgId); }
};

// The test base over a member of any group given as the test's parameter.
using MemberTest = MemberFacts<BasicValuesTest<MemberRef>>;

// The same with the defaults applied at start-up, as a user finds the board.
class StartedMemberTest : public MemberTest {
protected:
    StartedMemberTest() : MemberTest(0) {}
};

// A test of a common engine or form over many members at once: one test, one process, the
// members of a list in turn, each with a fresh board session (its failures traced with its
// name). A body that stops on a fatal failure ends that member's turn, not the test; a member whose
// library was not built fails the test and the others still take their turn.
//
//   class LutForm : public members::EachMemberTest {};
//   TEST_F(LutForm, Something) {
//       forEachMember(memberListWhere(...), [&] { Board& b = board(); ... });
//   }
class EachMemberTest : public ::testing::Test, public MemberFacts<BoardSession<MemberRef>> {
protected:
    explicit EachMemberTest(std::uint32_t flags = kSkipDefaults) : MemberFacts<BoardSession<MemberRef>>(flags) {}

    template <class F>
    void forEachMember(const std::vector<MemberRef>& list, F&& body) {
        EXPECT_FALSE(list.empty()) << "no member to test";
        for (const MemberRef m : list) {
            if (!expectLibraryBuilt(m)) continue;
            SCOPED_TRACE(appletName(m));
            if (!start(m)) continue;
            body();
            finish();
        }
    }
    void TearDown() override { finish(); }
};

// The same with the defaults applied at start-up, as a user finds the board.
class StartedEachMemberTest : public EachMemberTest {
protected:
    StartedEachMemberTest() : EachMemberTest(0) {}
};

// The applet object behind a board (the test program is built from the same sources as the
// library, so the object's fields read the same here).
template <class G>
orvo::models::GroupApplet<G>& objectOf(const BasicValuesBoard<MemberRef>& board) {
    EXPECT_EQ(board.applet().group, GroupTraits<G>::kGroup);
    return static_cast<orvo::models::GroupApplet<G>&>(
        *static_cast<orvo::applet::FgZtWrapper*>(board.record()->appletObject));
}
// The applet object behind a board of one group's own enumeration.
template <class Applet>
orvo::models::GroupApplet<typename GroupOfApplet<Applet>::type>& objectOf(const BasicValuesBoard<Applet>& board) {
    return static_cast<orvo::models::GroupApplet<typename GroupOfApplet<Applet>::type>&>(
        *static_cast<orvo::applet::FgZtWrapper*>(board.record()->appletObject));
}
// Calls f with the applet object behind a board of any group (GroupApplet<G>&).
template <class F>
decltype(auto) withObject(const BasicValuesBoard<MemberRef>& board, F&& f) {
    auto* wrapper = static_cast<orvo::applet::FgZtWrapper*>(board.record()->appletObject);
    switch (board.applet().group) {
    case Group::DualLine: return f(static_cast<orvo::models::GroupApplet<dual_line::DualLineGroup>&>(*wrapper));
    case Group::SingleArea:
        return f(static_cast<orvo::models::GroupApplet<single_area::SingleAreaGroup>&>(*wrapper));
    case Group::SingleLine:
        return f(static_cast<orvo::models::GroupApplet<single_line::SingleLineGroup>&>(*wrapper));
    case Group::DualArea: break;
    }
    return f(static_cast<orvo::models::GroupApplet<dual_area::DualAreaGroup>&>(*wrapper));
}

}  // namespace members
