// The members of the dual-line group. A member is its identity (Info texts and numbers) and its
// profile: what it has. The rules below, written once, derive from a profile every edit of the
// reference's tables (rows and design rows left out, inserted or changed), the applet's constants
// and its icon. Cap_PairLiteStripLuma is the reference: its rows stand as written, and its profile
// derives no edit that changes them. Both camera ports of a member are alike.

#include <cstdint>
#include <span>
#include <string_view>

#include "models/common/calc/OutputFormat.h"
#include "models/common/calc/SignalRouting.h"
#include "models/common/calc/TapGeometrySorter.h"
#include "models/common/catalogue/Bind.h"
#include "models/common/engine/Adapters.h"
#include "models/common/engine/MemberEdits.h"
#include "models/common/forms/AreaRegionForm.h"
#include "models/common/forms/CameraForm.h"
#include "models/common/forms/ColourForm.h"
#include "models/common/forms/LineProfile.h"
#include "models/common/forms/LineRows.h"
#include "models/common/forms/LineSorterForm.h"
#include "models/common/forms/LutForm.h"
#include "models/common/forms/StandardSlots.h"
#include "models/dual_line/DualLineApplet.h"
#include "models/dual_line/DualLineGroup.h"
#include "models/dual_line/DualLineProfile.h"

namespace orvo::models::dual_line {
namespace {

using G = DualLineGroup;
using R = DualLineRow;
using V = DualLineValues;

using enum DesignAccess;
using enum DesignValueForm;

// ==== What a member has ===========================================================================

// Its profile (DualLineProfile.h) and its identity.

struct Entry {
    MemberIdentity identity;
    Profile profile;
};

// ==== The rules ===================================================================================

// -- Rows and design rows the rules insert ---------------------------------------------------------

// The colour members' white balance (red, blue, green) and three 8-bit tables in place of the gray
// one.
const R kWhiteBalance[] = {
    line_rows::row<G>(fg::kScalingfactorRed),
    line_rows::row<G>(fg::kScalingfactorBlue),
    line_rows::row<G>(fg::kScalingfactorGreen),
};
const R kColourTables[] = {
    line_rows::row<G>(fg::kLutValueRed),
    line_rows::row<G>(fg::kLutValueGreen),
    line_rows::row<G>(fg::kLutValueBlue),
};
const DesignParameterRow kDesignLut0[] = {
    {"Device1_Process0_LookupTable_R_LUTcontent", kWrite, kLut, slot(LutSlot::Red), 0},
    {"Device1_Process0_LookupTable_G_LUTcontent", kWrite, kLut, slot(LutSlot::Green), 0},
    {"Device1_Process0_LookupTable_B_LUTcontent", kWrite, kLut, slot(LutSlot::Blue), 0},
};
const DesignParameterRow kDesignLut1[] = {
    {"Device1_Process1_LookupTable_R_LUTcontent", kWrite, kLut, slot(LutSlot::Red), 1},
    {"Device1_Process1_LookupTable_G_LUTcontent", kWrite, kLut, slot(LutSlot::Green), 1},
    {"Device1_Process1_LookupTable_B_LUTcontent", kWrite, kLut, slot(LutSlot::Blue), 1},
};
const DesignParameterRow kDesignWhiteBalance[] = {
    {"Device1_Process0_WhiteBalance_White_RedCoefficient", kWrite, kDouble, slot(BayerSlot::RedCoefficient), 0},
    {"Device1_Process1_WhiteBalance_White_RedCoefficient", kWrite, kDouble, slot(BayerSlot::RedCoefficient), 1},
    {"Device1_Process0_WhiteBalance_White_BlueCoefficient", kWrite, kDouble, slot(BayerSlot::BlueCoefficient), 0},
    {"Device1_Process1_WhiteBalance_White_BlueCoefficient", kWrite, kDouble, slot(BayerSlot::BlueCoefficient), 1},
    {"Device1_Process0_WhiteBalance_White_GreenCoefficient", kWrite, kDouble, slot(BayerSlot::GreenCoefficient), 0},
    {"Device1_Process1_WhiteBalance_White_GreenCoefficient", kWrite, kDouble, slot(BayerSlot::GreenCoefficient), 1},
};

// The Bayer pattern, after the white balance; the converter and the white balance take it.
const R kBayerInit[] = {
    bind<G>(fg::kBayerinit, {
        .description = "Select the Bayer pattern starting at the top left corner.",
        .shadow = field<&V::bayerInit>,
        .set = named<&set_FG_BAYERINIT>,
        .category = Category::ColorInterpolation,
        .access = 7,
        .byDefault = byDefault(2)}),
};
const DesignParameterRow kDesignBayerInit[] = {
    {"Device1_Process0_DeBayerRAW_Bayer_BayerInit", kWrite, kUInt32, slot(BayerSlot::ConverterPhase), 0},
    {"Device1_Process0_WhiteBalance_White_BayerInit", kWrite, kUInt32, slot(BayerSlot::WhitePhase), 0},
    {"Device1_Process1_DeBayerRAW_Bayer_BayerInit", kWrite, kUInt32, slot(BayerSlot::ConverterPhase), 1},
    {"Device1_Process1_WhiteBalance_White_BayerInit", kWrite, kUInt32, slot(BayerSlot::WhitePhase), 1},
};

// The frame buffer's RAM widths, which only the sorter's buffer is looked up for.
constexpr std::string_view kSorterRamWidths[] = {
    "Device1_Process0_Buffer_0_DRAM_A_0_RamAddressWidth", "Device1_Process0_Buffer_0_DRAM_A_0_RamDataWidth",
    "Device1_Process1_Buffer_0_DRAM_A_0_RamAddressWidth", "Device1_Process1_Buffer_0_DRAM_A_0_RamDataWidth",
};

// The Bayer design works on line pairs: height and Y offset are even, images of up to 65535 lines.
constexpr line_profile::Along kLinePairs{.minHeight = 4, .maxHeight = 65535, .step = 2, .yOffsetShown = 65531};

constexpr Routing kDualCameraRouting{.signalSources = calc::kDualCameraEventSourceRows, .debugEnablesFromStore = true};

// -- From a profile to the member's edits ----------------------------------------------------------

constexpr std::size_t selectsOf(calc::LineSorterForm form) {
    switch (form) {
    case calc::LineSorterForm::ParallelResort: return 16;
    case calc::LineSorterForm::FourSelectsRgb: return 4;
    case calc::LineSorterForm::Full: break;
    }
    return 0;
}

// A design without a sorter has no tap geometry, sensor width or vantage point, and none of the
// sorter's design rows or its buffer's RAM widths. A sorter's tap geometry offers what it sorts;
// its design has the dummy taps where it writes them and as many selects as its form sorts with.
void takeSorter(const Profile& p, MemberEdits<G>& m) {
    if (p.sorter == nullptr) {
        m.remove({fg::kTapgeometry, fg::kSensorwidth, fg::kVantagepoint});
        m.removeDesignRowsIf([](const DesignParameterRow& d) { return d.slot.form == SlotForm::Sorter; });
        m.removeDesignRows(kSorterRamWidths);
        return;
    }
    line_profile::offerSorterGeometries(m, *p.sorter);
    if (!p.sorter->writesDummyTaps) m.removeDesignSlots({lineSorterSlot(calc::LineSorterParam::DummyTaps)});
    const std::size_t selects = selectsOf(p.sorter->form);
    m.removeDesignRowsIf([selects](const DesignParameterRow& d) {
        for (std::size_t k = selects; k < 16; ++k) {
            if (d.slot == lineSorterSlot(calc::LineSorterParam::ResortSelect0, k)) return true;
        }
        return false;
    });
}

// Only the gray design chooses its format through a multiplexer, aligns and shifts its output and
// can switch its one table off. A colour design offers 24-bit RGB only, balances white and has a
// table per colour; the RGB design takes the camera type as it is (no base-mode switch), the
// Bayer design takes its pattern after the white balance and works on line pairs.
void takeColour(const Profile& p, MemberEdits<G>& m) {
    if (p.colour == Colour::Gray) return;
    m.remove({fg::kBitalignment, fg::kCustomBitShiftRight, fg::kLutEnable, fg::kLutValue});
    m.insert(fg::kImgSelect, kWhiteBalance);
    m.insert(fg::kLutOutBits, kColourTables);
    m.change(fg::kFormat, [](R& r) {
        r.check = list(calc::kRgb24OutputFormatRows);
        r.byDefault = byDefault(2);
    });
    m.removeDesignSlots({slot(LutSlot::Gray), slot(LutSlot::Enable), slot(FormatSlot::SelectSource),
                         slot(FormatSlot::DynamicShift)});
    m.insertDesignRows("Device1_Process0_CameraSimulator_PixelFrequency_SequenceLength_ImageWidth", kDesignLut0);
    m.insertDesignRows("Device1_Process1_CameraSimulator_PixelFrequency_SequenceLength_ImageWidth", kDesignLut1);
    m.insertDesignRows("Device1_Process1_ImageSelector_FG_IMG_SELECT_PHASE_Number", kDesignWhiteBalance);
    if (p.colour == Colour::Rgb) m.removeDesignSlots({slot(CameraSlot::Mode)});
    if (p.colour == Colour::BayerRgGb) {
        m.insert(fg::kScalingfactorGreen, kBayerInit);
        m.insertDesignRows("Device1_Process1_WhiteBalance_White_GreenCoefficient", kDesignBayerInit);
        line_profile::takeAlong(m, kLinePairs);
    }
}

// The camera type goes to the design as a mode code where it has a mode switch; the camera's FVAL
// is passed on and the gate counts lines, except on line pairs; the gate reaches the longest image
// (the member's height row); both cameras' signals are routed, and a debug enable writes the
// operation mode with the other enable as stored.
AppletConstants constantsOf(const Profile& p, const MemberEdits<G>& m) {
    const bool linePairs = p.colour == Colour::BayerRgGb;
    const auto bits = static_cast<std::uint32_t>(p.tables.outBits);
    return {
        .camera = {.pixelDepth = p.tables.outBits,
                   .rightAlignedBits = bits,
                   .modeCode = p.colour != Colour::Rgb,
                   .outputMultiplexer = p.colour == Colour::Gray},
        .lut = {.inBits = p.tables.inBits,
                .outBits = p.tables.outBits,
                .set = p.colour == Colour::Gray ? LookupTables::Set::Gray : LookupTables::Set::Colour},
        .simulator = p.simulator,
        .sorter = {.line = p.sorter},
        .gate = {.longest = static_cast<std::uint32_t>(m.row(fg::kHeight).check.maximum),
                 .counts = linePairs ? GateCount::LinePairs : GateCount::Lines,
                 .cameraFval = !linePairs},
        .routing = kDualCameraRouting,
    };
}

// The icon: one bright scan line over what the camera sees (DualLineIcons.cpp).
std::span<const unsigned char> iconOf(Colour colour) {
    switch (colour) {
    case Colour::Rgb: return rgbIcon();
    case Colour::BayerRgGb: return bayerIcon();
    case Colour::Gray: break;
    }
    return grayIcon();
}

MemberDefinition<G> derive(const Entry& e, MemberEdits<G>& m) {
    const Profile& p = e.profile;
    takeSorter(p, m);
    takeColour(p, m);
    if (p.across.lineLimit != 0) line_profile::takeAcross(m, p.across);
    line_profile::offerCameraTypes(m, p.cameraTypes);
    line_profile::gainUpToTableEntries(m, p.tables.inBits);
    MemberIdentity identity = e.identity;
    identity.icon = iconOf(p.colour);
    return m.definition(identity, constantsOf(p, m));
}

// ==== The members =================================================================================
// numbers[0]: the answer of query 848; numbers[1]: the per-port answer of query 4704.

constexpr const char* kCategory = "Snapforms:Line";

constexpr Entry kMembers[] = {
    {{"Cap_PairLiteStripLuma", "2.1.2.8", "2.1.2.8.20180718.075505", "2.8",
      "Advanced Snapforms with 16Bit image processing and lookup table for two Camera Link BASE configuration "
      "monochrome line scan cameras.",
      kCategory, "class=standard,family=acquisition,type=dual,sensortype=line,color=gray,interface=cl",
      "9c3d3bd4-1a8e-454a-bee6-d6d330ee40e1", "53a63665-cf50-4eac-83c6-c142c4b07618", 5973505, {}, {0, 9}},
     {.colour = Colour::Gray, .sorter = &calc::kDualLineGraySorter, .tables = {.inBits = 12, .outBits = 16},
      .simulator = {.granularity = 3, .clockHz = 375e6}}},

    {{"Cap_PairLiteStripTri", "2.1.2.0", "2.1.2.0.20180718.075949", "2.0",
      "Advanced Snapforms with 8Bit image processing per component and lookup table for two Camera Link BASE "
      "configuration RGB line scan cameras.",
      kCategory, "class=standard,family=acquisition,type=dual,sensortype=line,color=rgb,interface=cl",
      "19df9af9-0e34-4431-8a63-47365b0abb22", "69fca9ba-3176-4df3-9672-a7c09e290fe4", 5562241, {}, {1, 8}},
     {.colour = Colour::Rgb, .cameraTypes = {calc::kRgbCameraTypeRows, 500}, .sorter = &calc::kDualLineRgbSorter,
      .across = {.minWidth = 8, .lineLimit = 32768, .step = 1}, .tables = {.inBits = 8, .outBits = 8},
      .simulator = {.granularity = 1}}},

    // The Bayer camera is one of the gray design's types without the triple tap.
    {{"Cap_PairLiteStripMosaic_RG_GB", "2.1.0.2", "2.1.0.2.20180718.075200", "0.2", ".", kCategory,
      "class=standard,family=acquisition,type=dual,sensortype=line,color=bayer,interface=cl-Base",
      "154a674b-1b67-49cc-a811-458b4c5ed4e4", "098af494-6ed6-4127-9a05-5c15edece7f3", 5290117, {}, {0, 8}},
     {.colour = Colour::BayerRgGb, .cameraTypes = {std::span(calc::kBaseCameraTypeRows).first(8)}, .sorter = nullptr,
      .across = {.minWidth = 16, .lineLimit = 16384, .step = 4}, .tables = {.inBits = 8, .outBits = 8},
      .simulator = {.granularity = 4}}},
};
static_assert(std::size(kMembers) == kDualLineApplets.size(), "one member per handle of DualLineApplet");

}  // namespace

// The Bayer pattern is written unchanged to the converter, then to the white balance.
void set_FG_BAYERINIT(DualLinePort& p, std::int32_t value, bool throwOnError) {
    if (!passes(checkAgainstRow(p, fg::kBayerinit, value), throwOnError)) return;
    commitShadow(p.values->bayerInit, value, throwOnError, [&] {
        const auto design = static_cast<std::uint32_t>(value);
        p.context.write(slot(BayerSlot::ConverterPhase), &design, kDesignUInt32);
        p.context.write(slot(BayerSlot::WhitePhase), &design, kDesignUInt32);
    });
}

std::span<const MemberDefinition<DualLineGroup>> memberDefinitions() {
    static const DerivedMembers<G> members(referenceRows(), std::span<const Entry>(kMembers), &derive, referenceDesignRows());
    return members.definitions();
}

const Member<DualLineGroup>& memberOf(DualLineApplet applet) {
    return GroupMembers<DualLineGroup>::get()[indexOf(applet)];
}

const char* appletName(DualLineApplet applet) { return memberDefinitions()[indexOf(applet)].identity.name; }

const Profile& profileOf(DualLineApplet applet) { return kMembers[indexOf(applet)].profile; }

std::span<const unsigned char> appletIcon(DualLineApplet applet) {
    return memberDefinitions()[indexOf(applet)].identity.icon;
}

}  // namespace orvo::models::dual_line
