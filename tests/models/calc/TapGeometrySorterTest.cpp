#include "models/common/calc/TapGeometrySorter.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "models/common/calc/CalcErrors.h"

namespace orvo::calc {
namespace {

using Words = std::array<std::uint32_t, 4>;

std::uint32_t geometry(const char* display) {
    for (const TapGeometryRow& row : kTapGeometryRows) {
        if (std::string(row.row.displayText) == display) {
            return static_cast<std::uint32_t>(row.row.value);
        }
    }
    ADD_FAILURE() << "no geometry " << display;
    return 0;
}

TapGeometrySorterPlan plan(const TapGeometryInput& in, SorterForm form = SorterForm::SixteenSelects) {
    TapGeometrySorterPlan p{};
    EXPECT_EQ(computeTapGeometrySorter(form, in, p), kOk);
    return p;
}

// Value of the n-th write of a parameter (OperationMode is written twice).
const SorterWrite& find(const TapGeometrySorterPlan& p, SorterParam param, int occurrence = 0) {
    for (std::uint32_t i = 0; i < p.writeCount; ++i) {
        if (p.writes[i].param == param && occurrence-- == 0) {
            return p.writes[i];
        }
    }
    ADD_FAILURE() << "no write of " << sorterParamName(param);
    static const SorterWrite none{};
    return none;
}

std::uint32_t value(const TapGeometrySorterPlan& p, SorterParam param, int occurrence = 0) {
    const SorterWrite& w = find(p, param, occurrence);
    EXPECT_EQ(w.typeCode, kTypeUint32) << sorterParamName(param);
    return w.value;
}

std::vector<std::uint32_t> record(const TapGeometrySorterPlan& p, SorterParam param) {
    const SorterWrite& w = find(p, param);
    EXPECT_EQ(w.typeCode, kTypeFieldRecord) << sorterParamName(param);
    return {w.data.begin(), w.data.begin() + w.count};
}

std::vector<std::uint32_t> selects(const TapGeometrySorterPlan& p, std::uint32_t count = 16) {
    std::vector<std::uint32_t> out;
    for (std::uint32_t i = 0; i < count; ++i) {
        out.push_back(value(p, static_cast<SorterParam>(
                                   static_cast<std::uint32_t>(SorterParam::ResortSelect0) + i)));
    }
    return out;
}

std::vector<std::uint32_t> hex(const char* digits) {
    std::vector<std::uint32_t> out;
    for (const char* c = digits; *c; ++c) {
        if (*c != ' ') {
            out.push_back(static_cast<std::uint32_t>(std::stoul(std::string(1, *c), nullptr, 16)));
        }
    }
    return out;
}

constexpr std::uint32_t kMinusOne = 0xFFFFFFFFu;

TEST(TapGeometrySorter, ThirtyOneWritesInDesignOrder) {
    const TapGeometrySorterPlan p = plan({geometry("1X-1Y"), 2000, 1500, 0, 16, 1000, 10, 900});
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
    EXPECT_EQ(value(p, SorterParam::SensorWidth), 1016u);
    EXPECT_EQ(value(p, SorterParam::TranslateVantagePoint), 0u);
    EXPECT_EQ(value(p, SorterParam::TapWidth), 1016u);
    EXPECT_EQ(value(p, SorterParam::TapCount), 1u);
    EXPECT_EQ(value(p, SorterParam::LineAddrGenTaps), 1u);
    EXPECT_EQ(value(p, SorterParam::DramYLength), 900u);
    EXPECT_EQ(value(p, SorterParam::DramYOffset), 10u);
    EXPECT_EQ(value(p, SorterParam::DramInputFrameHeight), 910u);
    EXPECT_EQ(value(p, SorterParam::DramOperationMode, 1), 1u);
    EXPECT_EQ(value(p, SorterParam::InterleaveLineLength), 1016u);
    EXPECT_EQ(record(p, SorterParam::TapOrder), (std::vector<std::uint32_t>{0, 1, 2, 3}));
    EXPECT_EQ(record(p, SorterParam::ReferenceTapMirror), (std::vector<std::uint32_t>{0, 0, 0, 0}));
    EXPECT_EQ(record(p, SorterParam::LineAddrGenStartLine), (std::vector<std::uint32_t>{0, 0}));
    EXPECT_EQ(record(p, SorterParam::LineAddrGenStepLine), (std::vector<std::uint32_t>{1, 1}));
    EXPECT_EQ(selects(p), hex("0123456789ABCDEF"));
}

TEST(TapGeometrySorter, RightViewNeedsWholeSensorLines) {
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
    EXPECT_EQ(record(bottom, SorterParam::LineAddrGenStartLine),
              (std::vector<std::uint32_t>{749, 1499}));
    EXPECT_EQ(record(bottom, SorterParam::LineAddrGenStepLine),
              (std::vector<std::uint32_t>{kMinusOne, kMinusOne}));

    // Read from the end: the second zone runs upward whatever the view.
    for (std::uint32_t vp = 0; vp < 4; ++vp) {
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
    const TapGeometrySorterPlan p = plan({geometry("4X-1Y"), 1030, 1000, 0, 0, 1024, 0, 1000});
    EXPECT_EQ(value(p, SorterParam::TapWidth), 257u);
    EXPECT_EQ(value(p, SorterParam::SensorWidth), 1040u);
    EXPECT_EQ(value(p, SorterParam::InterleaveLineLength), 1028u);

    const TapGeometrySorterPlan rgb =
        plan({geometry("4X-1Y"), 1030, 1000, 0, 0, 1024, 0, 1000}, SorterForm::FourSelectsRgb);
    EXPECT_EQ(value(rgb, SorterParam::SensorWidth), 1028u);
}

TEST(TapGeometrySorter, WindowBelowTheBufferedFrameIsClipped) {
    const TapGeometrySorterPlan p = plan({geometry("1X-2Y"), 2000, 1000, 0, 0, 1000, 10, 1200});
    EXPECT_EQ(value(p, SorterParam::DramYLength), 990u);
    EXPECT_EQ(value(p, SorterParam::DramYOffset), 10u);
    const TapGeometrySorterPlan past = plan({geometry("1X-2Y"), 2000, 1000, 0, 0, 1000, 1000, 1200});
    EXPECT_EQ(value(past, SorterParam::DramYLength), 1u);
    EXPECT_EQ(value(past, SorterParam::DramYOffset), 999u);
    // Top-down with one zone buffers only what it needs: nothing is clipped.
    const TapGeometrySorterPlan oneZone = plan({geometry("1X-1Y"), 2000, 1000, 0, 0, 1000, 10, 1200});
    EXPECT_EQ(value(oneZone, SorterParam::DramYLength), 1200u);
    EXPECT_EQ(value(oneZone, SorterParam::DramInputFrameHeight), 1210u);
}

TEST(TapGeometrySorter, PairedTapsUseTheSensorWidthEvenFromTheLeft) {
    const TapGeometrySorterPlan p = plan({geometry("1X2-2YE"), 2000, 1500, 0, 16, 1000, 0, 900});
    EXPECT_EQ(value(p, SorterParam::TapWidth), 2000u);  // 2 * (2000 / 2)
    EXPECT_EQ(value(p, SorterParam::SensorWidth), 4000u);
    EXPECT_EQ(selects(p), hex("0145 2367 89CD ABEF"));
}

struct OrderCase {
    const char* geometries;  // space-separated display texts
    const char* orders[4];   // tap order per vantage point
    const char* mirrorsTop;  // vantage points 0 and 2
    const char* mirrorsRight;  // vantage points 1 and 3
};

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
        const bool pairs = name == "1X2-2YE" || name == "2X2-1Y" || name == "2X2E-1Y" ||
                           name == "2X2M-1Y";
        for (std::uint32_t vp = 0; vp < 4; ++vp) {
            const TapGeometrySorterPlan p =
                plan({static_cast<std::uint32_t>(row.row.value), 2048, 1024, vp, 0, 1024, 0, 1024},
                     SorterForm::FourSelectsRgb);
            ASSERT_EQ(p.writeCount, 19u);
            EXPECT_EQ(p.writes[15].param, SorterParam::ResortSelect0);
            EXPECT_EQ(selects(p, 4), pairs ? hex("0213") : hex("0123")) << name << " vp " << vp;
        }
    }
}

TEST(TapGeometrySorter, UnknownGeometryOrViewIsRefusedBeforeAnyWrite) {
    TapGeometrySorterPlan p{};
    p.writeCount = 7;
    EXPECT_EQ(computeTapGeometrySorter(SorterForm::SixteenSelects,
                                       {0x1100111, 2000, 1500, 0, 0, 1000, 0, 900}, p),
              kErrOutOfRange);
    EXPECT_EQ(computeTapGeometrySorter(SorterForm::SixteenSelects,
                                       {kDefaultTapGeometry, 2000, 1500, 4, 0, 1000, 0, 900}, p),
              kErrOutOfRange);
    EXPECT_EQ(p.writeCount, 7u);
}

}  // namespace
}  // namespace orvo::calc
