/*
 * Tests the planners that turn a tap geometry, a vantage point and a sensor region into an ordered
 * list of sorter parameter writes. computeTapGeometrySorter plans two-dimensional geometries in
 * either a sixteen-select or a four-select RGB form. computeLineTapSorter plans one-dimensional
 * geometries against one of several LineSorterConstants designs. Helpers look up geometry codes by
 * display text, find a write by parameter, and read back its scalar value or record elements so
 * each test can compare plain vectors. The tests cover write order and count, widths, padding and
 * clipping, line start and step, tap order, mirror flags and resort selects for every geometry and
 * view. They also check that refused input leaves the plan's write count unchanged.
 */
#include "models/common/calc/TapGeometrySorter.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "models/common/calc/CalcErrors.h"

namespace orvo::calc {
namespace {

using Words = std::array<std::uint32_t, 4>;

// Linear search by display text; an unknown name records a test failure and returns 0 so the
// calling test runs on and reports its mismatches.
std::uint32_t geometry(const char* display) {
    for (const TapGeometryRow& row : kTapGeometryRows) {
        if (std::string(row.row.displayText) == display) {
            return static_cast<std::uint32_t>(row.row.value);
        }
    }
    ADD_FAILURE() << "no geometry " << display;
    return 0;
}

// Expects success but returns the plan either way; on failure the value-initialised plan comes
// back, and later lookups report missing writes.
TapGeometrySorterPlan plan(const TapGeometryInput& in, SorterForm form = SorterForm::SixteenSelects) {
    TapGeometrySorterPlan p{};
    EXPECT_EQ(computeTapGeometrySorter(form, in, p), kOk);
    return p;
}

// Value of the n-th write of a parameter (OperationMode is written twice).
const SorterWrite& find(const TapGeometrySorterPlan& p, SorterParam param, int occurrence = 0) {
    // occurrence is decremented on each match of the parameter, so occurrence 1 skips the first
    // DramOperationMode write and returns the second.
    for (std::uint32_t i = 0; i < p.writeCount; ++i) {
        if (p.writes[i].param == param && occurrence-- == 0) {
            return p.writes[i];
        }
    }
    ADD_FAILURE() << "no write of " << sorterParamName(param);
    // A static default keeps the returned reference valid after a failed lookup.
    static const SorterWrite none{};
    return none;
}

// Also checks that the write is a plain uint32, so a record written where a scalar is expected
// fails here.
std::uint32_t value(const TapGeometrySorterPlan& p, SorterParam param, int occurrence = 0) {
    const SorterWrite& w = find(p, param, occurrence);
    EXPECT_EQ(w.typeCode, kTypeUint32) << sorterParamName(param);
    return w.value;
}

std::vector<std::uint32_t> record(const TapGeometrySorterPlan& p, SorterParam param) {
    const SorterWrite& w = find(p, param);
    EXPECT_EQ(w.typeCode, kTypeFieldRecord) << sorterParamName(param);
    // Only the first count elements of the fixed data array belong to the record.
    return {w.data.begin(), w.data.begin() + w.count};
}

std::vector<std::uint32_t> selects(const TapGeometrySorterPlan& p, std::uint32_t count = 16) {
    std::vector<std::uint32_t> out;
    for (std::uint32_t i = 0; i < count; ++i) {
        // Relies on ResortSelect0 to ResortSelect15 being consecutive enum values; the RGB form
        // passes count 4.
        out.push_back(value(p, static_cast<SorterParam>(
                                   static_cast<std::uint32_t>(SorterParam::ResortSelect0) + i)));
    }
    return out;
}

// Each non-space character becomes one hex digit, so "BA98 FEDC" gives {11, 10, 9, 8, 15, 14, 13,
// 12}; spaces only group digits for reading.
std::vector<std::uint32_t> hex(const char* digits) {
    std::vector<std::uint32_t> out;
    for (const char* c = digits; *c; ++c) {
        if (*c != ' ') {
            out.push_back(static_cast<std::uint32_t>(std::stoul(std::string(1, *c), nullptr, 16)));
        }
    }
    return out;
}

// A step of -1 as it appears in an unsigned record element.
constexpr std::uint32_t kMinusOne = 0xFFFFFFFFu;

TEST(TapGeometrySorter, ThirtyOneWritesInDesignOrder) {
    // Inputs in order: geometry, sensor width 2000, sensor height 1500, vantage point 0, x offset
    // 16, width 1000, y offset 10, height 900.
    const TapGeometrySorterPlan p = plan({geometry("1X-1Y"), 2000, 1500, 0, 16, 1000, 10, 900});
    // 31 writes: the fifteen listed below followed by the sixteen resort selects.
    ASSERT_EQ(p.writeCount, 31u);
    const SorterParam order[] = {
        SorterParam::SensorWidth,          SorterParam::TranslateVantagePoint,
        SorterParam::TapWidth,             SorterParam::TapCount,
        SorterParam::LineAddrGenTaps,      SorterParam::DramOperationMode,
        SorterParam::DramYLength,          SorterParam::DramYOffset,
        SorterParam::DramInputFrameHeight, SorterParam::DramOperationMode,
        SorterParam::InterleaveLineLength, SorterParam::TapOrder,
        SorterParam::ReferenceTapMirror,   SorterParam::LineAddrGenStartLine,
        SorterParam::LineAddrGenStepLine,
    };
    for (std::size_t i = 0; i < std::size(order); ++i) {
        EXPECT_EQ(p.writes[i].param, order[i]) << i;
    }
    // The selects occupy indices 15 to 30, Select0 first.
    for (std::uint32_t i = 0; i < 16; ++i) {
        EXPECT_EQ(sorterParamName(p.writes[15 + i].param),
                  "Buffer_0_TapGeometrySorter_ParallelResort_Select" + std::to_string(i) +
                      "_Select_Value");
    }
    // Records: tap order, mirror flags (4 unsigned), start lines (2 unsigned), steps (2 signed).
    EXPECT_EQ(p.writes[11].elementType, kElementUint32);
    EXPECT_EQ(p.writes[11].count, 4u);
    EXPECT_EQ(p.writes[12].count, 4u);
    EXPECT_EQ(p.writes[13].elementType, kElementUint32);
    EXPECT_EQ(p.writes[13].count, 2u);
    EXPECT_EQ(p.writes[14].elementType, kElementInt32);
    EXPECT_EQ(p.writes[14].count, 2u);
    EXPECT_EQ(value(p, SorterParam::DramOperationMode, 0), 1u);  // the first write always 1
    EXPECT_EQ(sorterParamName(SorterParam::ReferenceTapMirror),
              "Buffer_0_TapGeometrySorter_ReferenceTapMirror_Field");
}

TEST(TapGeometrySorter, SingleTapTopLeftStopsAtTheRegion) {
    const TapGeometrySorterPlan p = plan({geometry("1X-1Y"), 2000, 1500, 0, 16, 1000, 10, 900});
    // From the left view the sensor width stops at the region end: 16 + 1000 = 1016.
    EXPECT_EQ(value(p, SorterParam::SensorWidth), 1016u);
    EXPECT_EQ(value(p, SorterParam::TranslateVantagePoint), 0u);
    EXPECT_EQ(value(p, SorterParam::TapWidth), 1016u);
    EXPECT_EQ(value(p, SorterParam::TapCount), 1u);
    EXPECT_EQ(value(p, SorterParam::LineAddrGenTaps), 1u);
    EXPECT_EQ(value(p, SorterParam::DramYLength), 900u);
    EXPECT_EQ(value(p, SorterParam::DramYOffset), 10u);
    // The buffered frame ends at the window bottom: y offset 10 + height 900 = 910.
    EXPECT_EQ(value(p, SorterParam::DramInputFrameHeight), 910u);
    // The second DramOperationMode write is 1 here, but 0 in the bottom view and the two-zone
    // geometry below.
    EXPECT_EQ(value(p, SorterParam::DramOperationMode, 1), 1u);
    EXPECT_EQ(value(p, SorterParam::InterleaveLineLength), 1016u);
    EXPECT_EQ(record(p, SorterParam::TapOrder), (std::vector<std::uint32_t>{0, 1, 2, 3}));
    EXPECT_EQ(record(p, SorterParam::ReferenceTapMirror), (std::vector<std::uint32_t>{0, 0, 0, 0}));
    EXPECT_EQ(record(p, SorterParam::LineAddrGenStartLine), (std::vector<std::uint32_t>{0, 0}));
    EXPECT_EQ(record(p, SorterParam::LineAddrGenStepLine), (std::vector<std::uint32_t>{1, 1}));
    EXPECT_EQ(selects(p), hex("0123456789ABCDEF"));
}

TEST(TapGeometrySorter, RightViewNeedsWholeSensorLines) {
    // Vantage point 1 needs the whole 2000-pixel line, sets the first mirror flag and reverses
    // each group of four selects.
    const TapGeometrySorterPlan p = plan({geometry("1X-1Y"), 2000, 1500, 1, 16, 1000, 10, 900});
    EXPECT_EQ(value(p, SorterParam::SensorWidth), 2000u);
    EXPECT_EQ(value(p, SorterParam::TapWidth), 2000u);
    EXPECT_EQ(value(p, SorterParam::TranslateVantagePoint), 1u);
    EXPECT_EQ(record(p, SorterParam::ReferenceTapMirror), (std::vector<std::uint32_t>{1, 0, 0, 0}));
    EXPECT_EQ(selects(p), hex("3210 7654 BA98 FEDC"));
}

TEST(TapGeometrySorter, BottomViewBuffersTheWholeFrameUpward) {
    const TapGeometrySorterPlan p = plan({geometry("1X-1Y"), 2000, 1500, 2, 16, 1000, 10, 900});
    EXPECT_EQ(value(p, SorterParam::DramInputFrameHeight), 1500u);
    EXPECT_EQ(value(p, SorterParam::DramOperationMode, 1), 0u);
    EXPECT_EQ(record(p, SorterParam::LineAddrGenStartLine), (std::vector<std::uint32_t>{1499, 0}));
    EXPECT_EQ(record(p, SorterParam::LineAddrGenStepLine),
              (std::vector<std::uint32_t>{kMinusOne, 1}));
}

TEST(TapGeometrySorter, TwoZonesOfTwoTaps) {
    // Two taps per line give tap width 2000 / 2 = 1000; four taps give sensor width 4 * 1000 =
    // 4000, and the second zone starts at 1500 / 2 = 750.
    const TapGeometrySorterPlan p = plan({geometry("2X-2Y"), 2000, 1500, 0, 16, 1000, 10, 900});
    EXPECT_EQ(value(p, SorterParam::TapWidth), 1000u);
    EXPECT_EQ(value(p, SorterParam::SensorWidth), 4000u);
    EXPECT_EQ(value(p, SorterParam::TapCount), 4u);
    EXPECT_EQ(value(p, SorterParam::LineAddrGenTaps), 2u);
    EXPECT_EQ(value(p, SorterParam::DramInputFrameHeight), 1500u);
    EXPECT_EQ(value(p, SorterParam::DramOperationMode, 1), 0u);
    EXPECT_EQ(value(p, SorterParam::InterleaveLineLength), 2000u);
    EXPECT_EQ(record(p, SorterParam::LineAddrGenStartLine), (std::vector<std::uint32_t>{0, 750}));
    EXPECT_EQ(record(p, SorterParam::LineAddrGenStepLine), (std::vector<std::uint32_t>{1, 1}));

    const TapGeometrySorterPlan bottom =
        plan({geometry("2X-2Y"), 2000, 1500, 2, 16, 1000, 10, 900});
    // In the bottom view each zone starts at its own last line: 749 and 1499, both stepping -1.
    EXPECT_EQ(record(bottom, SorterParam::LineAddrGenStartLine),
              (std::vector<std::uint32_t>{749, 1499}));
    EXPECT_EQ(record(bottom, SorterParam::LineAddrGenStepLine),
              (std::vector<std::uint32_t>{kMinusOne, kMinusOne}));

    // Read from the end: the second zone runs upward whatever the view.
    for (std::uint32_t vp = 0; vp < 4; ++vp) {
        // The loop covers all four views with zero offsets; the expected start lines and steps
        // stay the same for each.
        const TapGeometrySorterPlan e = plan({geometry("2X-2YE"), 2000, 1500, vp, 0, 1000, 0, 900});
        EXPECT_EQ(record(e, SorterParam::LineAddrGenStartLine),
                  (std::vector<std::uint32_t>{0, 1499}))
            << vp;
        EXPECT_EQ(record(e, SorterParam::LineAddrGenStepLine),
                  (std::vector<std::uint32_t>{1, kMinusOne}))
            << vp;
    }
}

TEST(TapGeometrySorter, SensorWidthIsPaddedToFourPixelsPerTap) {
    // 1030 / 4 = 257 pixels per tap, padded to 260 in the sixteen-select form: 4 * 260 = 1040. The
    // interleave line keeps the unpadded 4 * 257 = 1028.
    const TapGeometrySorterPlan p = plan({geometry("4X-1Y"), 1030, 1000, 0, 0, 1024, 0, 1000});
    EXPECT_EQ(value(p, SorterParam::TapWidth), 257u);
    EXPECT_EQ(value(p, SorterParam::SensorWidth), 1040u);
    EXPECT_EQ(value(p, SorterParam::InterleaveLineLength), 1028u);

    const TapGeometrySorterPlan rgb =
        plan({geometry("4X-1Y"), 1030, 1000, 0, 0, 1024, 0, 1000}, SorterForm::FourSelectsRgb);
    // The RGB form does not pad: 4 * 257 = 1028.
    EXPECT_EQ(value(rgb, SorterParam::SensorWidth), 1028u);
}

TEST(TapGeometrySorter, WindowBelowTheBufferedFrameIsClipped) {
    const TapGeometrySorterPlan p = plan({geometry("1X-2Y"), 2000, 1000, 0, 0, 1000, 10, 1200});
    EXPECT_EQ(value(p, SorterParam::DramYLength), 990u);
    EXPECT_EQ(value(p, SorterParam::DramYOffset), 10u);
    const TapGeometrySorterPlan past = plan({geometry("1X-2Y"), 2000, 1000, 0, 0, 1000, 1000, 1200});
    EXPECT_EQ(value(past, SorterParam::DramYLength), 1u);
    // An offset at or past the sensor height is held at the last line, 999, with a length of 1.
    EXPECT_EQ(value(past, SorterParam::DramYOffset), 999u);
    // Top-down with one zone buffers only what it needs: nothing is clipped.
    const TapGeometrySorterPlan oneZone = plan({geometry("1X-1Y"), 2000, 1000, 0, 0, 1000, 10, 1200});
    EXPECT_EQ(value(oneZone, SorterParam::DramYLength), 1200u);
    // With one zone viewed from the top the full 1200 lines are kept, giving a frame height of 10
    // + 1200 = 1210 even though the sensor has 1000 lines.
    EXPECT_EQ(value(oneZone, SorterParam::DramInputFrameHeight), 1210u);
}

TEST(TapGeometrySorter, PairedTapsUseTheSensorWidthEvenFromTheLeft) {
    const TapGeometrySorterPlan p = plan({geometry("1X2-2YE"), 2000, 1500, 0, 16, 1000, 0, 900});
    // The paired geometry takes the whole 2000-pixel line even at x offset 16, and its two taps
    // give 2 * 2000 = 4000.
    EXPECT_EQ(value(p, SorterParam::TapWidth), 2000u);  // 2 * (2000 / 2)
    EXPECT_EQ(value(p, SorterParam::SensorWidth), 4000u);
    EXPECT_EQ(selects(p), hex("0145 2367 89CD ABEF"));
}

// Each string holds one hex digit per tap and is read through hex.
struct OrderCase {
    const char* geometries;  // space-separated display texts
    const char* orders[4];   // tap order per vantage point
    const char* mirrorsTop;  // vantage points 0 and 2
    const char* mirrorsRight;  // vantage points 1 and 3
};

// Splits on single spaces and drops empty tokens, so doubled or trailing spaces give no empty
// names.
std::vector<std::string> split(const char* text) {
    std::vector<std::string> out;
    std::string cur;
    for (const char* c = text;; ++c) {
        if (*c == ' ' || *c == '\0') {
            if (!cur.empty()) out.push_back(cur);
            cur.clear();
            if (*c == '\0') break;
        } else {
            cur += *c;
        }
    }
    return out;
}

TEST(TapGeometrySorter, TapOrderAndMirrorFlagsOfEveryGeometryAndView) {
    // Geometries sharing the same expectations are grouped in one string; orders are listed for
    // vantage points 0 to 3.
    const OrderCase cases[] = {
        {"1X-1Y 1X2-1Y 1X3-1Y 1X4-1Y", {"0123", "0123", "0123", "0123"}, "0000", "1000"},
        {"1X-2Y 1X-2YE 1X2-2YE", {"0123", "0123", "1023", "1023"}, "0000", "1100"},
        {"2X-1Y 2X2-1Y", {"0123", "1023", "0123", "1023"}, "0000", "1100"},
        {"2XE-1Y 2X2E-1Y", {"0123", "1023", "0123", "1023"}, "0101", "1001"},
        {"2XM-1Y 2X2M-1Y", {"0123", "1023", "0123", "1023"}, "1010", "0110"},
        {"2X-2Y 2X-2YE", {"0123", "1032", "2301", "3210"}, "0000", "1111"},
        {"2XE-2Y 2XE-2YE", {"0123", "1032", "2301", "3210"}, "0101", "1010"},
        {"2XM-2Y 2XM-2YE", {"0123", "1032", "2301", "3210"}, "1010", "0101"},
        {"4X-1Y", {"0123", "3210", "0123", "3210"}, "0000", "1111"},
    };
    // Comparing the count of names against the table size fails when the table grows or shrinks
    // without the cases following.
    std::size_t covered = 0;
    for (const OrderCase& c : cases) {
        for (const std::string& name : split(c.geometries)) {
            ++covered;
            for (std::uint32_t vp = 0; vp < 4; ++vp) {
                const TapGeometrySorterPlan p =
                    plan({geometry(name.c_str()), 2048, 1024, vp, 0, 1024, 0, 1024});
                EXPECT_EQ(record(p, SorterParam::TapOrder), hex(c.orders[vp]))
                    << name << " vp " << vp;
                EXPECT_EQ(record(p, SorterParam::ReferenceTapMirror),
                          hex((vp == 1 || vp == 3) ? c.mirrorsRight : c.mirrorsTop))
                    << name << " vp " << vp;
            }
        }
    }
    // Holds as long as no name appears twice in the cases.
    EXPECT_EQ(covered, kTapGeometryRows.size());
}

TEST(TapGeometrySorter, ResortSelectsOfEveryGeometryAndView) {
    struct SelectCase {
        const char* geometries;
        const char* left;   // vantage points 0 and 2
        const char* right;  // vantage points 1 and 3
    };
    const SelectCase cases[] = {
        {"1X-1Y 1X2-1Y 1X3-1Y 1X4-1Y", "0123456789ABCDEF", "3210 7654 BA98 FEDC"},
        {"1X-2Y 1X-2YE", "0246 1357 8ACE 9BDF", "6420 7531 ECA8 FDB9"},
        {"2X-1Y", "0246 1357 8ACE 9BDF", "6420 7531 ECA8 FDB9"},
        {"1X2-2YE 2X2-1Y", "0145 2367 89CD ABEF", "5410 7632 DC98 FEBA"},
        {"2XE-1Y", "0246 7531 8ACE FDB9", "6420 1357 ECA8 9BDF"},
        {"2XM-1Y", "6420 1357 ECA8 9BDF", "0246 7531 8ACE FDB9"},
        {"2X-2Y 2X-2YE 4X-1Y", "048C 159D 26AE 37BF", "C840 D951 EA62 FB73"},
        {"2XE-2Y 2XE-2YE", "048C D951 26AE FB73", "C840 159D EA62 37BF"},
        {"2XM-2Y 2XM-2YE", "C840 159D EA62 37BF", "048C D951 26AE FB73"},
        {"2X2E-1Y", "0145 7632 89CD FEBA", "5410 2367 DC98 ABEF"},
        {"2X2M-1Y", "5410 2367 DC98 ABEF", "0145 7632 89CD FEBA"},
    };
    std::size_t covered = 0;
    for (const SelectCase& c : cases) {
        for (const std::string& name : split(c.geometries)) {
            ++covered;
            for (std::uint32_t vp = 0; vp < 4; ++vp) {
                const TapGeometrySorterPlan p =
                    plan({geometry(name.c_str()), 2048, 1024, vp, 0, 1024, 0, 1024});
                // Vantage points 1 and 3 share one expected select list, and 0 and 2 the other.
                EXPECT_EQ(selects(p), hex((vp == 1 || vp == 3) ? c.right : c.left))
                    << name << " vp " << vp;
            }
        }
    }
    EXPECT_EQ(covered, kTapGeometryRows.size());
}

TEST(TapGeometrySorter, RgbFormHasFourSelectsThatIgnoreTheView) {
    for (const TapGeometryRow& row : kTapGeometryRows) {
        const std::string name = row.row.displayText;
        // Only these four geometries swap the middle two selects in the RGB form.
        const bool pairs = name == "1X2-2YE" || name == "2X2-1Y" || name == "2X2E-1Y" ||
                           name == "2X2M-1Y";
        for (std::uint32_t vp = 0; vp < 4; ++vp) {
            const TapGeometrySorterPlan p =
                plan({static_cast<std::uint32_t>(row.row.value), 2048, 1024, vp, 0, 1024, 0, 1024},
                     SorterForm::FourSelectsRgb);
            // 19 writes: the same fifteen before the selects, then four selects starting at index
            // 15.
            ASSERT_EQ(p.writeCount, 19u);
            EXPECT_EQ(p.writes[15].param, SorterParam::ResortSelect0);
            EXPECT_EQ(selects(p, 4), pairs ? hex("0213") : hex("0123")) << name << " vp " << vp;
        }
    }
}

TEST(TapGeometrySorter, UnknownGeometryOrViewIsRefusedBeforeAnyWrite) {
    TapGeometrySorterPlan p{};
    // A preset count of 7 shows whether the call wrote anything before refusing.
    p.writeCount = 7;
    EXPECT_EQ(computeTapGeometrySorter(SorterForm::SixteenSelects,
                                       {0x1100111, 2000, 1500, 0, 0, 1000, 0, 900}, p),
              kErrOutOfRange);
    // Vantage point 4 lies outside the range 0 to 3 used by every other test.
    EXPECT_EQ(computeTapGeometrySorter(SorterForm::SixteenSelects,
                                       {kDefaultTapGeometry, 2000, 1500, 4, 0, 1000, 0, 900}, p),
              kErrOutOfRange);
    EXPECT_EQ(p.writeCount, 7u);
}

// ---- Sorters of one-dimensional geometries ------------------------------------------------------

std::uint32_t lineGeometry(std::span<const EnumRow> rows, const char* display) {
    // Same lookup as geometry, but over any one-dimensional geometry table.
    for (const EnumRow& row : rows) {
        if (std::string(row.displayText) == display) {
            return static_cast<std::uint32_t>(row.value);
        }
    }
    ADD_FAILURE() << "no geometry " << display;
    return 0;
}
std::uint32_t fullGeometry(const char* display) { return lineGeometry(kFullTapGeometryRows, display); }
std::uint32_t resortGeometry(const char* display) {
    return lineGeometry(kParallelResortTapGeometryRows, display);
}

LineSorterPlan linePlan(const LineSorterConstants& sorter, const LineSorterInput& in) {
    LineSorterPlan p{};
    EXPECT_EQ(computeLineTapSorter(sorter, in, p), kOk);
    return p;
}

// Returns the first write of the parameter; none of the line sorter tests needs a repeated one.
const LineSorterWrite& find(const LineSorterPlan& p, LineSorterParam param) {
    for (std::uint32_t i = 0; i < p.writeCount; ++i) {
        if (p.writes[i].param == param) {
            return p.writes[i];
        }
    }
    ADD_FAILURE() << "no write of " << lineSorterParamName(param);
    static const LineSorterWrite none{};
    return none;
}

std::uint32_t value(const LineSorterPlan& p, LineSorterParam param) {
    const LineSorterWrite& w = find(p, param);
    EXPECT_EQ(w.typeCode, kTypeUint32) << lineSorterParamName(param);
    return w.value;
}

std::vector<std::uint32_t> record(const LineSorterPlan& p, LineSorterParam param) {
    const LineSorterWrite& w = find(p, param);
    EXPECT_EQ(w.typeCode, kTypeFieldRecord) << lineSorterParamName(param);
    return {w.data.begin(), w.data.begin() + w.count};
}

// Always reads sixteen selects, so it suits only designs that write all sixteen.
std::vector<std::uint32_t> selects(const LineSorterPlan& p) {
    std::vector<std::uint32_t> out;
    for (std::uint32_t i = 0; i < 16; ++i) {
        out.push_back(value(p, static_cast<LineSorterParam>(
                                   static_cast<std::uint32_t>(LineSorterParam::ResortSelect0) + i)));
    }
    return out;
}

TEST(FullLineSorter, EightWritesInDesignOrder) {
    // Line inputs in order: geometry, sensor width 4096, vantage point 0, x offset 0, width 1024.
    const LineSorterPlan p = linePlan(kFullLineSorter, {fullGeometry("8X"), 4096, 0, 0, 1024});
    // The full form writes no resort selects; its tap order record holds ten elements.
    ASSERT_EQ(p.writeCount, 8u);
    const LineSorterParam order[] = {
        LineSorterParam::SensorWidth, LineSorterParam::TranslateVantagePoint, LineSorterParam::TapWidth,
        LineSorterParam::TapCount,    LineSorterParam::DummyTaps,             LineSorterParam::Enable4X2E,
        LineSorterParam::TapOrder,    LineSorterParam::ReferenceTapMirror,
    };
    for (std::uint32_t i = 0; i < p.writeCount; ++i) {
        EXPECT_EQ(p.writes[i].param, order[i]) << i;
    }
    EXPECT_EQ(lineSorterParamName(LineSorterParam::DummyTaps), "Buffer_0_TapGeometrySorter_DummyTaps");
    EXPECT_EQ(lineSorterParamName(LineSorterParam::ResortSelect15),
              "Buffer_0_TapGeometrySorter_ParallelResort_Select15_Select_Value");
    EXPECT_EQ(find(p, LineSorterParam::TapOrder).count, 10u);
}

TEST(FullLineSorter, TapWidthAndPaddedSensorWidth) {
    struct Case {
        const char* geometry;
        std::uint32_t sensorWidth, vantagePoint, xOffset, width;
        std::uint32_t tapWidth, designSensorWidth, tapCount, dummyTaps;
    };
    // Every case fits padding the tap width to a multiple of eight: 4096 / 8 = 512 over ten taps
    // gives 5120; 102 becomes 104, times ten is 1040; 250 becomes 256, times five is 1280; 1028
    // becomes 1032.
    const Case cases[] = {
        {"8X", 4096, 0, 0, 1024, 512, 5120, 10, 1},   // two dummy taps fill the ten
        {"5X2", 1000, 0, 0, 1000, 200, 1000, 5, 0},
        {"5X2", 1001, 0, 0, 1000, 200, 1000, 5, 0},   // the odd pixel is dropped
        {"10X", 1024, 0, 0, 1024, 102, 1040, 10, 0},  // each tap padded to 104 pixels
        {"4X2", 1000, 0, 0, 1000, 250, 1280, 5, 1},
        {"1X8", 4000, 0, 8, 1024, 1032, 1032, 1, 0},  // from the left: the region, not the sensor
        {"1X10", 4000, 0, 8, 1020, 1028, 1032, 1, 0},
        {"1X8", 4000, 1, 8, 1024, 4000, 4000, 1, 0},  // from the right: the whole sensor line
    };
    for (const Case& c : cases) {
        const LineSorterPlan p =
            linePlan(kFullLineSorter, {fullGeometry(c.geometry), c.sensorWidth, c.vantagePoint, c.xOffset, c.width});
        const std::string what = std::string(c.geometry) + " sensor " + std::to_string(c.sensorWidth);
        EXPECT_EQ(value(p, LineSorterParam::TapWidth), c.tapWidth) << what;
        EXPECT_EQ(value(p, LineSorterParam::SensorWidth), c.designSensorWidth) << what;
        EXPECT_EQ(value(p, LineSorterParam::TapCount), c.tapCount) << what;
        EXPECT_EQ(value(p, LineSorterParam::DummyTaps), c.dummyTaps) << what;
        EXPECT_EQ(value(p, LineSorterParam::TranslateVantagePoint), c.vantagePoint) << what;
        EXPECT_EQ(value(p, LineSorterParam::Enable4X2E), 0u) << what;
    }
}

TEST(FullLineSorter, TapOrderAndMirrorPerView) {
    struct Case {
        const char* geometry;
        std::uint32_t vantagePoint;
        std::vector<std::uint32_t> order, mirror;
    };
    // For 8X the last two of the ten record elements hold 8 in every view, and their mirror flags
    // stay 0 in the view checked.
    const Case cases[] = {
        {"8X", 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 8}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"8X", 1, {7, 6, 5, 4, 3, 2, 1, 0, 8, 8}, {1, 1, 1, 1, 1, 1, 1, 1, 0, 0}},
        {"4X2E", 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 8}, {0, 0, 1, 1, 0, 0, 0, 1, 1, 0}},
        {"4X2E", 1, {3, 2, 1, 0, 4, 5, 6, 7, 8, 8}, {1, 1, 0, 0, 0, 0, 0, 1, 1, 0}},
        {"10X", 1, {9, 8, 7, 6, 5, 4, 3, 2, 1, 0}, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {"1X8", 1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 8}, {1, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const LineSorterPlan p = linePlan(kFullLineSorter, {fullGeometry(c.geometry), 4000, c.vantagePoint, 0, 1000});
        EXPECT_EQ(record(p, LineSorterParam::TapOrder), c.order) << c.geometry << " vp " << c.vantagePoint;
        EXPECT_EQ(record(p, LineSorterParam::ReferenceTapMirror), c.mirror) << c.geometry << " vp " << c.vantagePoint;
    }
}

TEST(FullLineSorter, DoubledLineTakesTwiceThePixels) {
    // The doubled design takes twice the pixels: 2 * (8 + 1024) = 2064; 2 * (1000 / 4) = 500 per
    // tap, padded to 504 over five taps.
    const LineSorterPlan region = linePlan(kFullLineSorterDoubled, {fullGeometry("1X8"), 4000, 0, 8, 1024});
    EXPECT_EQ(value(region, LineSorterParam::TapWidth), 2064u);
    const LineSorterPlan sensor = linePlan(kFullLineSorterDoubled, {fullGeometry("4X2"), 1000, 0, 0, 1000});
    EXPECT_EQ(value(sensor, LineSorterParam::TapWidth), 500u);
    EXPECT_EQ(value(sensor, LineSorterParam::SensorWidth), 5u * 504u);
}

TEST(ParallelResortSorter, WritesAndSelectsPerView) {
    struct Case {
        const char* geometry;
        std::uint32_t vantagePoint;
        std::vector<std::uint32_t> order, mirror;
        const char* selects;
    };
    const Case cases[] = {
        {"1X", 0, {0, 1, 2, 3}, {0, 0, 0, 0}, "0123 4567 89AB CDEF"},
        {"1X", 1, {0, 1, 2, 3}, {1, 0, 0, 0}, "3210 7654 BA98 FEDC"},
        {"2XE", 0, {0, 1, 2, 3}, {0, 1, 0, 0}, "0246 7531 8ACE FDB9"},
        {"2XE", 1, {1, 0, 2, 3}, {1, 0, 0, 0}, "6420 1357 ECA8 9BDF"},
        {"2XM", 1, {1, 0, 2, 3}, {0, 1, 0, 0}, "0246 7531 8ACE FDB9"},
        {"2X2M", 0, {0, 1, 2, 3}, {1, 0, 0, 0}, "5410 2367 DC98 ABEF"},
        {"4X", 1, {3, 2, 1, 0}, {1, 1, 1, 1}, "C840 D951 EA62 FB73"},
        {"4XE", 0, {0, 1, 2, 3}, {0, 0, 1, 1}, "048C 159D EA62 FB73"},
        {"4X2E", 1, {3, 2, 1, 0}, {1, 1, 0, 0}, "9810 BA32 45CD 67EF"},
        {"3X", 1, {2, 1, 0, 3}, {1, 1, 1, 0}, "C840 D951 EA62 FB73"},
    };
    for (const Case& c : cases) {
        const LineSorterPlan p =
            linePlan(kGrayParallelResortSorter, {resortGeometry(c.geometry), 2048, c.vantagePoint, 0, 1024});
        const std::string what = std::string(c.geometry) + " vp " + std::to_string(c.vantagePoint);
        EXPECT_EQ(record(p, LineSorterParam::TapOrder), c.order) << what;
        EXPECT_EQ(record(p, LineSorterParam::ReferenceTapMirror), c.mirror) << what;
        EXPECT_EQ(selects(p), hex(c.selects)) << what;
    }
}

TEST(ParallelResortSorter, TapWidthPaddedToFourAndDummyTapsWhereTheDesignHasThem) {
    // Three taps fill a four-tap sorter: 1000 / 3 = 333 pixels, padded to 336, four taps.
    const LineSorterPlan gray = linePlan(kGrayParallelResortSorter, {resortGeometry("3X"), 1000, 0, 0, 1000});
    // 23 writes in the gray design, with DummyTaps at index 4, before TapOrder.
    ASSERT_EQ(gray.writeCount, 23u);
    EXPECT_EQ(gray.writes[4].param, LineSorterParam::DummyTaps);
    EXPECT_EQ(value(gray, LineSorterParam::TapWidth), 333u);
    EXPECT_EQ(value(gray, LineSorterParam::SensorWidth), 4u * 336u);
    EXPECT_EQ(value(gray, LineSorterParam::TapCount), 4u);
    EXPECT_EQ(value(gray, LineSorterParam::DummyTaps), 1u);
    EXPECT_EQ(find(gray, LineSorterParam::TapOrder).count, 4u);

    // The RGB designs have no dummy-tap switch; the single-tap line stops at the region.
    const LineSorterPlan rgb = linePlan(kRgbParallelResortSorter, {resortGeometry("1X2"), 4000, 0, 4, 1022});
    // The RGB plan is one write shorter, so TapOrder moves up to index 4 and ResortSelect15 is the
    // last write, at index 21.
    ASSERT_EQ(rgb.writeCount, 22u);
    EXPECT_EQ(rgb.writes[4].param, LineSorterParam::TapOrder);
    // From the left the single tap stops at the region end, 4 + 1022 = 1026, padded to 1028.
    EXPECT_EQ(value(rgb, LineSorterParam::TapWidth), 1026u);
    EXPECT_EQ(value(rgb, LineSorterParam::SensorWidth), 1028u);
    EXPECT_EQ(rgb.writes[21].param, LineSorterParam::ResortSelect15);
}

TEST(DualLineSorters, TwelveGeometriesOnGrayAndFourSelectsOnRgb) {
    // 1002 pixels over two taps: 501 each, padded to 504 on the gray design, as they are on RGB.
    const LineSorterPlan gray = linePlan(kDualLineGraySorter, {resortGeometry("2X2"), 1002, 0, 0, 1000});
    // 1002 / 2 = 501 per tap, padded to 504 over two taps: 1008.
    EXPECT_EQ(value(gray, LineSorterParam::SensorWidth), 1008u);
    EXPECT_EQ(selects(gray), hex("0145 2367 89CD ABEF"));
    const LineSorterPlan rgb = linePlan(kDualLineRgbSorter, {resortGeometry("2X2"), 1002, 1, 0, 1000});
    // Ten writes: six before the selects, then four selects from index 6.
    ASSERT_EQ(rgb.writeCount, 10u);
    EXPECT_EQ(value(rgb, LineSorterParam::SensorWidth), 1002u);
    EXPECT_EQ(value(rgb, LineSorterParam::TapWidth), 501u);
    EXPECT_EQ(record(rgb, LineSorterParam::TapOrder), (std::vector<std::uint32_t>{1, 0, 2, 3}));
    std::vector<std::uint32_t> four;
    // Reads the four select values by position, skipping the six writes before them.
    for (std::uint32_t i = 6; i < rgb.writeCount; ++i) four.push_back(rgb.writes[i].value);
    EXPECT_EQ(four, (std::vector<std::uint32_t>{0, 2, 1, 3}));
    const LineSorterPlan plain = linePlan(kDualLineRgbSorter, {resortGeometry("2XE"), 1002, 1, 0, 1000});
    EXPECT_EQ(plain.writes[6].param, LineSorterParam::ResortSelect0);
    EXPECT_EQ(plain.writes[7].value, 1u);  // no swap outside the pair geometries
    EXPECT_EQ(plain.writes[8].value, 2u);

    LineSorterPlan p{};
    // The gray dual design accepts 3X but refuses 4XE, and the RGB dual design refuses 3X.
    EXPECT_EQ(computeLineTapSorter(kDualLineGraySorter, {resortGeometry("3X"), 1000, 0, 0, 1000}, p), kOk);
    EXPECT_EQ(computeLineTapSorter(kDualLineGraySorter, {resortGeometry("4XE"), 1000, 0, 0, 1000}, p), kErrOutOfRange);
    EXPECT_EQ(computeLineTapSorter(kDualLineRgbSorter, {resortGeometry("3X"), 1000, 0, 0, 1000}, p), kErrOutOfRange);
}

TEST(LineSorters, RefuseBeforeAnyWrite) {
    struct Case {
        const char* what;
        const LineSorterConstants* sorter;
        LineSorterInput in;
    };
    const Case cases[] = {
        {"a two-dimensional code", &kFullLineSorter, {kDefaultTapGeometry, 4096, 0, 0, 1024}},
        {"a parallel-resort code in the full form", &kFullLineSorter, {0x02100000, 4096, 0, 0, 1024}},
        {"a full code in the parallel form", &kGrayParallelResortSorter, {0x0A100000, 4096, 0, 0, 1024}},
        {"3X, which the RGB member does not offer", &kRgbParallelResortSorter, {0x03100000, 4096, 0, 0, 1024}},
        {"4X2E, which the RGB member does not offer", &kRgbParallelResortSorter, {0x04210000, 4096, 0, 0, 1024}},
        {"vantage point 2", &kFullLineSorter, {kDefaultFullTapGeometry, 4096, 2, 0, 1024}},
        {"vantage point 3", &kRgbParallelResortSorter, {kDefaultOneDimensionalTapGeometry, 4096, 3, 0, 1024}},
        // A region whose end lies beyond 32 bits is not taken for a short one, and a padded
        // sensor width beyond 32 bits is not cut to its low bits.
        {"a region that wraps 32 bits", &kFullLineSorter, {kDefaultFullTapGeometry, 4096, 0, 0xFFFFFFF0u, 0x20}},
        {"a sensor width that pads beyond 32 bits", &kFullLineSorter, {kDefaultFullTapGeometry, 0xFFFFFFFFu, 1, 0, 8}},
    };
    for (const Case& c : cases) {
        LineSorterPlan p{};
        // A preset count of 77 shows whether a refused input wrote anything before failing.
        p.writeCount = 77;
        EXPECT_EQ(computeLineTapSorter(*c.sorter, c.in, p), kErrOutOfRange) << c.what;
        EXPECT_EQ(p.writeCount, 77u) << c.what;
    }
}

}  // namespace
}  // namespace orvo::calc
