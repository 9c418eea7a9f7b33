#pragma once
// A dual-area applet library started on the simulated board through the stand-in host, for the
// tests of the FG parameter values: set and get by FG id on a port, the design writes journaled
// since the last clear, and the level-4 lines of the log relay.
//
//   class MyAreaTest : public dual_area_values::ValuesTest {};     // parameterised by applet
//   TEST_P(MyAreaTest, Something) {
//       ValuesBoard& b = board();                // started with the defaults skipped
//       b.clearJournal();
//       EXPECT_EQ(b.set(100, 2048, 1), 0);      // FG_WIDTH on port 1
//       EXPECT_EQ(b.writes(), (std::vector<Write>{{"Device1_Process1_..._Width", 1, 2, 2048}}));
//       EXPECT_EQ(b.getInt(100, 1), 2048);
//   }
//   INSTANTIATE_TEST_SUITE_P(Applets, MyAreaTest, dual_area_values::kAllApplets, appletTestName);
//
// The applet libraries are the built lib<Name>.so in <build>/lib; a test whose library was not
// built is skipped. The board and the test base are templates on the group's applet enumeration
// (any enum with an appletName() found beside it), so other groups start their applets the same
// way: BasicValuesBoard<DualLineApplet>, BasicValuesTest<DualLineApplet>.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <ostream>
#include <string>
#include <vector>

#include "framework/platform/Platform.h"
#include "models/dual_area/DualAreaApplet.h"
#include "sim/design/DesignImage.h"
#include "sim/design/SimDesign.h"
#include "sim/gdxrt/GdxrtSim.h"
#include "sim/grabcore5/SimBoard.h"
#include "sim/grabcore5/grabcore5.h"
#include "sim/log_relay/LogRelayControl.h"

namespace dual_area_values {

using orvo::models::dual_area::appletName;
using orvo::models::dual_area::DualAreaApplet;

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

inline std::string libraryDirectory() { return std::string(ORVO_BUILD_DIR) + "/lib"; }

template <class Applet>
bool libraryBuilt(Applet applet) {
    // lib<Name>.so, or <Name>.dll on Windows.
    const std::string file = orvo::templates::platform::nativeLibraryName(std::string(appletName(applet)) + ".dll");
    return std::filesystem::exists(libraryDirectory() + "/" + file);
}

// A fresh design of the applet as its build describes it, for tests that add to it or inject
// faults before the applet starts on it (ValuesBoard's `design` argument, ValuesTest::reopen).
template <class Applet>
std::shared_ptr<orvo::sim::Design> describedDesign(Applet applet) {
    std::ifstream in(std::string(ORVO_SOURCE_DIR) + "/applets/" + appletName(applet) + "/design.txt");
    std::stringstream text;
    text << in.rdbuf();
    return orvo::sim::Design::create(orvo::sim::parseDescription(text.str()));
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

private:
    Applet applet_;
    OrvoBoardRecord* record_ = nullptr;
    std::int32_t error_ = 1;
};

using ValuesBoard = BasicValuesBoard<DualAreaApplet>;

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

inline const auto kAllApplets =
    ::testing::Values(DualAreaApplet::kMosaic, DualAreaApplet::kLuma, DualAreaApplet::kTri);

inline std::string appletTestName(const ::testing::TestParamInfo<DualAreaApplet>& info) {
    return appletName(info.param);
}

// Each test gets its own board on the applet of its parameter, the journal cleared after the
// start. The log relay keeps the applet's logger (so its level can be changed); warningLines()
// gives the level-4 lines since the start or the last clearLines().
template <class Applet>
class BasicValuesTest : public ::testing::TestWithParam<Applet> {
protected:
    using Board = BasicValuesBoard<Applet>;

    void SetUp() override {
        if (!libraryBuilt(this->GetParam())) GTEST_SKIP() << "no library built for " << appletName(this->GetParam());
        orvo::sim::board::resetSimulation();
        log_relay_reset();
        board_ = std::make_unique<Board>(this->GetParam());
        ASSERT_NE(board_->record(), nullptr) << board_->openError();
        board_->clearJournal();
        clearLines();
    }
    void TearDown() override { board_.reset(); }
    // Starts the applet again on `design` (built by the test), journal and lines cleared.
    Board& reopen(std::shared_ptr<orvo::sim::Design> design) {
        board_.reset();
        board_ = std::make_unique<Board>(this->GetParam(), kSkipDefaults, std::move(design));
        EXPECT_NE(board_->record(), nullptr) << board_->openError();
        board_->clearJournal();
        clearLines();
        return *board_;
    }
    Board& board() { return *board_; }
    Applet applet() const { return this->GetParam(); }
    void clearLines() { lineBase_ = log_relay_line_count(); }
    std::vector<std::string> warningLines() const { return warningLinesSince(lineBase_); }
    // Sets the threshold of the applet's logger (4 lets the parameter warnings out).
    void setLogLevel(std::int32_t level) const {
        log_relay_set_level(log_relay_logger_id((std::string("orvo.wrapper.") + appletName(this->GetParam())).c_str()),
                            level);
    }

private:
    std::size_t lineBase_ = 0;
    std::unique_ptr<Board> board_;
};

using ValuesTest = BasicValuesTest<DualAreaApplet>;

}  // namespace dual_area_values
