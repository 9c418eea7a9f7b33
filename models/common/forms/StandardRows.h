/*
 * Holds, per group type, two compile-time tables of rows built by bind from the group's value
 * block and the common forms' getters and setters, and three functions over them. followedBy
 * copies the leading table whole, then a group's own rows, into one fixed-size array; row and
 * shares search leading first and then others by id. A group reaches rows in others only through
 * row, so that table's order never reaches a group's table. Nothing is shared between groups: each
 * G gets its own copy of both tables, and no state changes after compilation.
 */
#pragma once
// The rows every group has alike, written once: the FG parameters that the area and the line
// groups describe, check, set, get, save and default the same way. First the standard rows every
// reference table opens with, in that order (the applet's timeout, identity and version, the DMA
// and camera status, the board's system monitor, the ids the SDK answers itself), then the rest
// (DVAL and core reset, the debug interface, the buffer status, the camera simulator, the image
// selector, the lookup table and its processing). Each row's node stands where its catalogue entry
// puts it. A group takes the standard rows whole, ahead of its own rows, and the others one by
// name where its own order puts them:
//
//   static const Row<G> own[] = {..., standard_rows::row<G>(fg::kUsedval), ...};
//   static const auto rows = standard_rows::followedBy<G>(own);
//
// The values live in the group's value block under the common forms' field names.

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "models/common/catalogue/Bind.h"
#include "models/common/calc/CameraSimulatorCalc.h"
#include "models/common/calc/CommonEnumRows.h"
#include "models/common/calc/LookupTableCalc.h"
#include "models/common/engine/Adapters.h"
#include "models/common/engine/FgRow.h"
#include "models/common/forms/CameraForm.h"
#include "models/common/forms/ColourForm.h"
#include "models/common/forms/DebugForm.h"
#include "models/common/forms/LutForm.h"
#include "models/common/forms/SimulatorForm.h"
#include "models/common/forms/StandardForm.h"
#include "models/common/forms/StandardSlots.h"

namespace orvo::models::standard_rows {

// Instantiated once per group type G, so each group's tables name its own Values members and its
// own form instantiations; once a table is used, G::Values must have every member that the table's
// field<> entries name, or the code does not compile.
template <class G>
struct Rows {
    using V = typename G::Values;

    // A compile-time shadow descriptor per member pointer, e.g. field<&V::timeout> for the timeout
    // row, so a row names the value-block member it keeps without repeating its type.
    template <auto M>
    static constexpr Shadow<V> field = fieldOf<V, M>();

    // Passed as the third argument of realRange by every settable real row (pixel frequency, line
    // and frame rate, processing offset and gamma), where the read-only real rows (temperature,
    // supply voltages, link speed) pass 0.0.
    static constexpr double kEpsilon = std::numeric_limits<double>::epsilon();   // 2^-52
    // Held in 64 bits because 2^32 - 1 exceeds the largest 32-bit signed value, 2147483647; it is
    // the upper bound of the debug output pixel.
    static constexpr std::int64_t kMax32 = 4294967295;                           // 32 bits set
    // The shift is done on a 64-bit one, so 2^57 - 1 = 144115188075855871 fits without overflow;
    // it bounds both the FPGA DNA, read as kDesignUInt64, and the debug write pixel.
    static constexpr std::int64_t kMax57 = (std::int64_t{1} << 57) - 1;          // FPGA DNA, debug pixel

    // The standard rows, in the order every reference table opens with.
    static constexpr Row<G> leading[] = {
        bind<G>(fg::kTimeout, {
            .check = range(2, 2147483646, 1),
            .shadow = field<&V::timeout>,
            .set = named<&standard::set_FG_TIMEOUT<G>>,
            .byDefault = byDefault(1000000)}),
        bind<G>(fg::kAppletVersion, {.check = range(0, 0, 0), .constant = &standard::number<G, 2>}),
        bind<G>(fg::kAppletRevision, {.check = range(0, 0, 0), .constant = &standard::number<G, 1>}),
        bind<G>(fg::kAppletId, {.getText = &standard::getBoardText<G, BoardSlot::AppletUid>}),
        bind<G>(fg::kAppletBuildTime, {.getText = &standard::getBoardText<G, BoardSlot::BuildTime>}),
        bind<G>(fg::kGdxFile, {.getText = &standard::get_FG_GDX_FILE<G>}),
        bind<G>(fg::kDmastatus, {.check = range(0, 0, 0), .get = &standard::get_FG_DMASTATUS<G>}),
        bind<G>(fg::kCamstatus, {.check = range(0, 1, 1), .get = &standard::get_FG_CAMSTATUS<G>}),
        bind<G>(fg::kCamstatusExtended, {.check = range(0, 255, 1), .get = &standard::get_FG_CAMSTATUS_EXTENDED<G>}),
        bind<G>(fg::kSystemmonitorFpgaTemperature, {
            .check = realRange(0.0, 1000.0, 0.0),
            .read = read(slot(BoardSlot::FpgaTemperature), kDesignDouble)}),
        bind<G>(fg::kSystemmonitorFpgaVccInt, {
            .check = realRange(-1000.0, 1000.0, 0.0),
            .read = read(slot(BoardSlot::FpgaVccInt), kDesignDouble)}),
        bind<G>(fg::kSystemmonitorFpgaVccAux, {
            .check = realRange(-1000.0, 1000.0, 0.0),
            .read = read(slot(BoardSlot::FpgaVccAux), kDesignDouble)}),
        bind<G>(fg::kSystemmonitorFpgaVccBram, {
            .check = realRange(-1000.0, 1000.0, 0.0),
            .read = read(slot(BoardSlot::FpgaVccBram), kDesignDouble)}),
        bind<G>(fg::kSystemmonitorCurrentLinkWidth, {
            .check = range(0, 15, 0),
            .read = read(slot(BoardSlot::PcieCurrentLinkWidth), kDesignUInt32)}),
        bind<G>(fg::kSystemmonitorCurrentLinkSpeed, {
            .check = realRange(0.0, 1000.0, 0.0),
            .read = read(slot(BoardSlot::PcieCurrentLinkSpeed), kDesignDouble)}),
        bind<G>(fg::kSystemmonitorPcieLinkGen2Capable, {
            .read = read(slot(BoardSlot::PcieLinkGen2Capable), kDesignUInt32)}),
        bind<G>(fg::kSystemmonitorPcieLinkPartnerGen2Capable, {
            .read = read(slot(BoardSlot::PcieLinkPartnerGen2Capable), kDesignUInt32)}),
        bind<G>(fg::kSystemmonitorPcieTrainedPayloadSize, {
            .check = range(0, 15, 0),
            .read = read(slot(BoardSlot::PcieTrainedPayloadSize), kDesignUInt32)}),
        bind<G>(fg::kSystemmonitorExtensionConnectorPresent, {
            .read = read(slot(BoardSlot::ExtensionConnectorPresent), kDesignUInt32)}),
        bind<G>(fg::kAlternativeBoardDetection, {.get = &standard::get_FG_ALTERNATIVE_BOARD_DETECTION<G>}),
        bind<G>(fg::kSystemmonitorPoclStatePortA, {.read = read(slot(BoardSlot::PoCLStatePortA), kDesignUInt32)}),
        bind<G>(fg::kSystemmonitorPoclStatePortB, {.read = read(slot(BoardSlot::PoCLStatePortB), kDesignUInt32)}),
        bind<G>(fg::kSystemmonitorFpgaDna, {
            .check = range(0, kMax57, 0),
            .read = read(slot(BoardSlot::FpgaDNA), kDesignUInt64)}),
        bind<G>(fg::kTransferLen, {.get = &standard::getSdkOwned<G, fg::kTransferLen>}),
        // The object's answer, on any DMA index the caller passes.
        bind<G>(fg::kNrOfProcesses, {.constant = &standard::processCount<G>, .objectWide = true}),
        bind<G>(fg::kNrOfDmas, {.get = &standard::getSdkOwned<G, fg::kNrOfDmas>}),
        bind<G>(fg::kNrOfCams, {.get = &standard::getSdkOwned<G, fg::kNrOfCams>}),
        bind<G>(fg::kDmaPort, {.get = &standard::getSdkOwned<G, fg::kDmaPort>}),
        bind<G>(fg::kCamPort, {.get = &standard::getSdkOwned<G, fg::kCamPort>}),
        bind<G>(fg::kApcStopTimeout, {.get = &standard::getSdkOwned<G, fg::kApcStopTimeout>}),
    };
    // Unlike leading, followedBy never copies this table; a group picks its entries one at a time
    // through row, so their order here only matters if an id were listed twice, where the earlier
    // entry would win. Some rows write through write(slot(...)) instead of a named setter, and
    // some carry byDefault, some initially, some neither.
    static constexpr Row<G> others[] = {
        bind<G>(fg::kUsedval, {
            .shadow = field<&V::usedVal>,
            .write = write(slot(CameraSlot::Dval)),
            .byDefault = byDefault(1)}),
        bind<G>(fg::kCameraLinkCoreReset, {
            .check = range(0, 1, 1),
            .shadow = field<&V::cameraLinkCoreReset>,
            .write = write(slot(CameraSlot::CoreReset))}),
        bind<G>(fg::kDebugsource, {
            .check = range(0, 10, 1),
            .shadow = field<&V::debugSource>,
            .set = named<&debug::set_FG_DEBUGSOURCE<G>>}),
        bind<G>(fg::kDebugsourcename, {.getText = &debug::get_FG_DEBUGSOURCENAME<G>}),
        bind<G>(fg::kDebuginenable, {
            .shadow = field<&V::debugInEnable>,
            .set = named<&debug::set_FG_DEBUGINENABLE<G>>,
            .get = &debug::get_FG_DEBUGINENABLE<G>}),
        bind<G>(fg::kDebugfile, {
            .shadow = field<&V::debugFile>,
            .set = named<&debug::set_FG_DEBUGFILE<G>>,
            .getText = &debug::get_FG_DEBUGFILE<G>,
            .byDefault = byDefault("")}),
        bind<G>(fg::kDebuginsert, {
            .shadow = field<&V::debugInsert>,
            .set = named<&debug::set_FG_DEBUGINSERT<G>>,
            .initially = byDefault(1)}),
        bind<G>(fg::kDebugwritepixel, {
            .check = range(0, kMax57, 1),
            .shadow = field<&V::debugWritePixel>,
            .set = named<&debug::set_FG_DEBUGWRITEPIXEL<G>>}),
        bind<G>(fg::kDebugwriteflag, {
            .check = list(debug::kWriteFlagRows),
            .shadow = field<&V::debugWriteFlag>,
            .set = named<&debug::set_FG_DEBUGWRITEFLAG<G>>}),
        bind<G>(fg::kDebugoutenable, {
            .shadow = field<&V::debugOutEnable>,
            .set = named<&debug::set_FG_DEBUGOUTENABLE<G>>,
            .get = &debug::get_FG_DEBUGOUTENABLE<G>}),
        bind<G>(fg::kDebugoutpixel, {
            .check = range(0, kMax32, 1),
            .get = &debug::getOutputValue<G, debug::kPixelValue>}),
        bind<G>(fg::kDebugready, {.get = &debug::get_FG_DEBUGREADY<G>}),
        bind<G>(fg::kDebugsaveconfig, {
            .shadow = field<&V::debugSaveConfig>,
            .set = named<&debug::set_FG_DEBUGSAVECONFIG<G>>}),
        bind<G>(fg::kFilllevel, {.check = range(0, 100, 1), .get = &standard::get_FG_FILLLEVEL<G>}),
        bind<G>(fg::kOverflow, {.check = range(0, 1, 1), .read = read(slot(StatusSlot::Overflow))}),
        bind<G>(fg::kPixeldepth, {.check = range(0, 128, 1), .constant = &standard::pixelDepth<G>}),
        bind<G>(fg::kCamerasimulatorEnable, {
            .shadow = field<&V::cameraSimulatorEnable>,
            .write = write(slot(SimulatorSlot::Enable)),
            .byDefault = byDefault(0)}),
        bind<G>(fg::kCamerasimulatorWidth, {
            .check = range(1, 65536, 1),
            .shadow = field<&V::cameraSimulatorWidth>,
            .set = named<&simulator::set_FG_CAMERASIMULATOR_WIDTH<G>>,
            .get = &simulator::get_FG_CAMERASIMULATOR_WIDTH<G>,
            .initially = byDefault(1024)}),
        bind<G>(fg::kCamerasimulatorLineGap, {
            .check = range(0, 65536, 1),
            .shadow = field<&V::cameraSimulatorLineGap>,
            .set = named<&simulator::set_FG_CAMERASIMULATOR_LINE_GAP<G>>,
            .get = &simulator::get_FG_CAMERASIMULATOR_LINE_GAP<G>}),
        bind<G>(fg::kCamerasimulatorHeight, {
            .check = range(1, 65536, 1),
            .shadow = field<&V::cameraSimulatorHeight>,
            .set = named<&simulator::set_FG_CAMERASIMULATOR_HEIGHT<G>>,
            .initially = byDefault(1024)}),
        bind<G>(fg::kCamerasimulatorFrameGap, {
            .check = range(0, 65536, 1),
            .shadow = field<&V::cameraSimulatorFrameGap>,
            .set = named<&simulator::set_FG_CAMERASIMULATOR_FRAME_GAP<G>>,
            .get = &simulator::get_FG_CAMERASIMULATOR_FRAME_GAP<G>}),
        bind<G>(fg::kCamerasimulatorPattern, {
            .shadow = field<&V::cameraSimulatorPattern>,
            .set = named<&simulator::set_FG_CAMERASIMULATOR_PATTERN<G>>,
            .byDefault = byDefault(3)}),
        bind<G>(fg::kCamerasimulatorPatternOffset, {
            .check = range(0, 255, 1),
            .shadow = field<&V::cameraSimulatorPatternOffset>,
            .write = write(slot(SimulatorSlot::Offset)),
            .byDefault = byDefault(0)}),
        bind<G>(fg::kCamerasimulatorRoll, {
            .shadow = field<&V::cameraSimulatorRoll>,
            .write = write(slot(SimulatorSlot::FrameDivisor), &simulator::frameDivisorOf),
            .byDefault = byDefault(1)}),
        bind<G>(fg::kCamerasimulatorPixelFrequency, {
            .check = realRange(0.0, calc::kSimulatorMaxPixelFrequencyMHz, kEpsilon),
            .shadow = field<&V::cameraSimulatorPixelFrequency>,
            .set = named<&simulator::set_FG_CAMERASIMULATOR_PIXEL_FREQUENCY<G>>,
            .get = &simulator::get_FG_CAMERASIMULATOR_PIXEL_FREQUENCY<G>,
            .initially = byDefault(40.0)}),
        bind<G>(fg::kCamerasimulatorLinerate, {
            .check = realRange(calc::kSimulatorMinRate, 10000000.0, kEpsilon),
            .shadow = field<&V::cameraSimulatorLineRate>,
            .set = named<&simulator::set_FG_CAMERASIMULATOR_LINERATE<G>>,
            .get = &simulator::get_FG_CAMERASIMULATOR_LINERATE<G>,
            .initially = byDefault(10240.0)}),
        bind<G>(fg::kCamerasimulatorFramerate, {
            .check = realRange(calc::kSimulatorMinRate, 10000000.0, kEpsilon),
            .shadow = field<&V::cameraSimulatorFrameRate>,
            .set = named<&simulator::set_FG_CAMERASIMULATOR_FRAMERATE<G>>,
            .get = &simulator::get_FG_CAMERASIMULATOR_FRAMERATE<G>,
            .initially = byDefault(10.0)}),
        bind<G>(fg::kCamerasimulatorTriggerMode, {
            .shadow = field<&V::cameraSimulatorTriggerMode>,
            .set = named<&simulator::set_FG_CAMERASIMULATOR_TRIGGER_MODE<G>>,
            .byDefault = byDefault(0)}),
        bind<G>(fg::kImgSelectPeriod, {
            .check = range(1, 256, 1),
            .shadow = field<&V::imgSelectPeriod>,
            .set = named<&colour::set_FG_IMG_SELECT_PERIOD<G>>,
            .byDefault = byDefault(1)}),
        bind<G>(fg::kImgSelect, {
            .check = range(0, 255, 1),
            .shadow = field<&V::imgSelect>,
            .set = named<&colour::set_FG_IMG_SELECT<G>>,
            .byDefault = byDefault(0)}),
        bind<G>(fg::kLutType, {
            .shadow = field<&V::lutType>,
            .set = named<&lut::set_FG_LUT_TYPE<G>>,
            .byDefault = byDefault(3)}),
        bind<G>(fg::kLutImplementationType, {.constant = &standard::number<G, 0>}),
        bind<G>(fg::kLutInBits, {.check = range(0, 0, 0), .constant = &standard::lutInBits<G>}),
        bind<G>(fg::kLutOutBits, {.check = range(0, 0, 0), .constant = &standard::lutOutBits<G>}),
        bind<G>(fg::kLutValue, {
            .set = lutRecord<&lut::setTableRange<G, lut::kGray>, &lut::setTableEntry<G, lut::kGray>>,
            .get = &lut::getTable<G, lut::kGray>}),
        bind<G>(fg::kLutValueRed, {
            .set = lutRecord<&lut::setTableRange<G, lut::kRed>, &lut::setTableEntry<G, lut::kRed>>,
            .get = &lut::getTable<G, lut::kRed>}),
        bind<G>(fg::kLutValueGreen, {
            .set = lutRecord<&lut::setTableRange<G, lut::kGreen>, &lut::setTableEntry<G, lut::kGreen>>,
            .get = &lut::getTable<G, lut::kGreen>}),
        bind<G>(fg::kLutValueBlue, {
            .set = lutRecord<&lut::setTableRange<G, lut::kBlue>, &lut::setTableEntry<G, lut::kBlue>>,
            .get = &lut::getTable<G, lut::kBlue>}),
        bind<G>(fg::kLutCustomFile, {
            .shadow = field<&V::lutCustomFile>,
            .set = named<&lut::set_FG_LUT_CUSTOM_FILE<G>>}),
        bind<G>(fg::kLutSaveFile, {.shadow = field<&V::lutSaveFile>, .set = named<&lut::set_FG_LUT_SAVE_FILE<G>>}),
        bind<G>(fg::kProcessingOffset, {
            .check = realRange(-1.0, 1.0, kEpsilon),
            .shadow = field<&V::processingOffset>,
            .set = named<&lut::set_FG_PROCESSING_OFFSET<G>>}),
        bind<G>(fg::kProcessingGamma, {
            .check = realRange(-1000.0, 1000.0, kEpsilon),
            .shadow = field<&V::processingGamma>,
            .set = named<&lut::set_FG_PROCESSING_GAMMA<G>>,
            .initially = byDefault(1.0)}),
        bind<G>(fg::kProcessingInvert, {
            .shadow = field<&V::processingInvert>,
            .set = named<&lut::set_FG_PROCESSING_INVERT<G>>}),
    };
};

// The shared row of an id; an id no group shares stops the compilation where it is asked for in a
// constant table, and throws std::logic_error where a table is built at start-up.
template <class G>
constexpr Row<G> row(std::int32_t id) {
    // A linear search, leading before others, returning the first row whose id matches; e.g.
    // row<G>(fg::kUsedval) passes all 30 leading rows without a match and stops at the first entry
    // of others.
    for (const Row<G>& r : Rows<G>::leading) {
        // The row is returned by value, so the caller's table holds its own copy of the entry, not
        // a reference into Rows<G>.
        if (r.id == id) return r;
    }
    // Reached only when no leading row has the id, so an id present in both tables would always
    // resolve to its leading entry.
    for (const Row<G>& r : Rows<G>::others) {
        if (r.id == id) return r;
    }
    throw std::logic_error("not a row every group shares");
}

// Whether every group shares the row of an id.
template <class G>
constexpr bool shares(std::int32_t id) {
    // The same search as row, in the same table order, but it ends in false instead of a throw, so
    // it can be asked of any id, in a constant expression as well, without failing.
    for (const Row<G>& r : Rows<G>::leading) {
        if (r.id == id) return true;
    }
    // Checked after leading, like row, so shares(id) is true exactly when row(id) would return
    // instead of throwing.
    for (const Row<G>& r : Rows<G>::others) {
        if (r.id == id) return true;
    }
    // Neither table has the id: row would throw for the same id.
    return false;
}

// The standard rows, then a group's own, in one table.
template <class G, std::size_t N>
std::array<Row<G>, std::size(Rows<G>::leading) + N> followedBy(const Row<G> (&own)[N]) {
    // The size is fixed at compile time: leading holds 30 rows, so a group passing 12 of its own
    // gets a 42-entry array. The empty braces value-initialise every element before it is
    // overwritten, which needs Row<G> to be default-constructible.
    std::array<Row<G>, std::size(Rows<G>::leading) + N> all{};
    // The next free slot; it stands at 30 when the first loop ends, and at the array's size after
    // the second.
    std::size_t at = 0;
    // The leading rows go first and in their table order, so every group's table opens with the
    // same 30 rows at the same indices.
    for (const Row<G>& r : Rows<G>::leading) all[at++] = r;
    // The group's rows follow in the order it wrote them, including any it took from others
    // through row; nothing here removes an id that appears in both parts.
    for (const Row<G>& r : own) all[at++] = r;
    // The array is returned by value; in the usage shown, a function-local static keeps it, so it
    // is built once, on the first call.
    return all;
}

}  // namespace orvo::models::standard_rows
