// The parameter nodes of the dual-area applets' info tree, in creation order. Where the members
// differ, each form of a row is listed with the members that have it (M Mosaic, L Luma, T Tri).

#include "models/dual_area/DualAreaInfoNodes.h"

#include <array>
#include <limits>

#include "models/common/calc/BayerPhase.h"
#include "models/common/calc/CameraSimulatorCalc.h"
#include "models/common/calc/LookupTableCalc.h"
#include "models/common/calc/OutputFormat.h"
#include "models/common/calc/RegionOfInterest.h"
#include "models/common/calc/TriggerTiming.h"
#include "models/dual_area/DualAreaInfoLists.h"

namespace orvo::models::dual_area {
namespace {

using C = InfoCategory;
// Member bits for .only(): one letter per member, plus LT and ML for rows two members share. The
// two forms of one node always carry disjoint masks, such as M and LT for Sensor Height or ML and
// T for Input Format, so each member gets exactly one form of such a node. A new member-specific
// form must keep its mask disjoint from its siblings'.
constexpr std::uint8_t M = kMosaicBit;
constexpr std::uint8_t L = kLumaBit;
constexpr std::uint8_t T = kTriBit;
// Luma and Tri share a minimum height of 1 pixel where Mosaic needs 4. That is why YOffset tops
// out at 65535 − 1 = 65534 for them and at 65535 − 4 = 65531 for Mosaic.
constexpr std::uint8_t LT = kLumaBit | kTriBit;
// Mosaic and Luma share a width and XOffset step of 4 pixels, a Gain range up to 4096 and the bit
// alignment and shift nodes. Tri steps by 1 and its Gain stops at 256.
constexpr std::uint8_t ML = kMosaicBit | kLumaBit;

// The step of real nodes that take any value in their range, such as the trigger frequencies,
// gain, gamma and simulator rates.
constexpr double kEpsilon = std::numeric_limits<double>::epsilon();   // 2^-52
// 2^32 − 1. Downscale Phase stops one below it, at 4294967294, while Debug Output Pixel reaches
// it.
constexpr std::uint64_t kMax32 = 4294967295u;
// 2^57 − 1 = 144115188075855871, the largest value a 57-bit field holds.
constexpr std::uint64_t kMax57 = (std::uint64_t{1} << 57) - 1;       // the FPGA DNA
constexpr double kWhiteBalanceStep = 1.0 / 1024;                     // 2^-10
// 4 − 1/1024 = 3.9990234375, so each gain covers 4096 steps, from 0 to 4095/1024, and never
// reaches 4.0.
constexpr double kWhiteBalanceMaximum = 4.0 - kWhiteBalanceStep;

// Each row is {display name, parent}, and C::Count as parent marks a top-level category.
// infoCategoryRow indexes this array by the InfoCategory value, so the rows must follow the enum's
// order. Two rows are named Statistics; only their parents, TriggerInput and DigitalOutput, tell
// them apart. A list longer than kInfoCategoryCount fails to compile, and a shorter one leaves the
// trailing rows value-initialised.
constexpr std::array<InfoCategoryRow, kInfoCategoryCount> kCategories{{
    {"Camera Link", C::Count},
    {"Tap Geometry", C::Count},
    {"ROI", C::Count},
    {"Trigger", C::Count},
    {"Trigger Input", C::Trigger},
    {"External", C::TriggerInput},
    {"Software Trigger", C::TriggerInput},
    {"Statistics", C::TriggerInput},
    {"Sequencer", C::Trigger},
    {"Queue", C::Trigger},
    {"Pulse Form Generator 0", C::Trigger},
    {"Pulse Form Generator 1", C::Trigger},
    {"Pulse Form Generator 2", C::Trigger},
    {"Pulse Form Generator 3", C::Trigger},
    {"CC Signal Mapping", C::Trigger},
    {"Digital Output", C::Trigger},
    {"Statistics", C::DigitalOutput},
    {"Output Event", C::Trigger},
    {"Overflow", C::Count},
    {"Image Selector", C::Count},
    {"White Balance", C::Count},
    {"Bayer Filter", C::Count},
    {"Lookup Table", C::Count},
    {"Applet Properties", C::LookupTable},
    {"Processing", C::Count},
    {"Output Format", C::Count},
    {"Camera Simulator", C::Count},
    {"Miscellaneous", C::Count},
    {"Debug", C::Miscellaneous},
    {"Input", C::Debug},
    {"Output", C::Debug},
}};

// The four nodes of pulse-form generator g.
constexpr std::array<InfoNodeRow, 4> pulseFormGenerator(int g) {
    // Finds generator g's category by offset from PulseFormGenerator0, so the four generator
    // categories must stay consecutive in InfoCategory; g = 2 gives PulseFormGenerator2.
    const C c = static_cast<C>(static_cast<int>(C::PulseFormGenerator0) + g);
    // Four consecutive ids per generator: g = 0 uses 300216 to 300219 and g = 3 uses 300228 to
    // 300231. Any new node id must avoid the range 300216 to 300231.
    const std::int32_t base = 300216 + 4 * g;
    // Every generator has the same four nodes. Downscale runs 1 to 7 and Phase 0 to 6. Delay and
    // Signal Width step by 0.008 microseconds, with bounds taken from calc's pulse limits.
    return {{
        integer(c, base, "Downscale", 1, 7, 1, kUnitNone, 7, 2),
        integer(c, base + 1, "Phase", 0, 6, 1, kUnitNone, 7, 2),
        real(c, base + 2, "Delay", 0.0, calc::kMaxPulseDelayUs, 0.008, kUnitMicroseconds, 7, 1),
        real(c, base + 3, "Signal Width", calc::kMinPulseWidthUs, calc::kMaxPulseWidthUs, 0.008,
             kUnitMicroseconds, 7, 1),
    }};
}
// Evaluated at compile time. kRows is a flat array, so it takes these rows one by one in generator
// order.
constexpr auto kGen0 = pulseFormGenerator(0);
constexpr auto kGen1 = pulseFormGenerator(1);
constexpr auto kGen2 = pulseFormGenerator(2);
constexpr auto kGen3 = pulseFormGenerator(3);

constexpr InfoNodeRow areaTriggerMode() {
    // Port 0's entry list.
    InfoNodeRow r = choice(C::Trigger, 300200, "Area Trigger Mode", kPort0AreaTriggerModeRows, 7, 1);
    // choice() takes a single entry list, so port 1's list is set on the built row. Both lists
    // share node id 300200, and each port offers its own.
    r.port1Entries = kAreaTriggerModeRows;
    return r;
}

// Every node of all three members in creation order, which is not category order: sub-category
// nodes come before their parent's own nodes. Trigger's nodes follow all its sub-categories, and
// the Digital Output statistics precede the outputs. A node id repeats only across member-specific
// forms, for example 700 three times. Several bounds are derived from others: the XOffset maximum
// 16376 = 16384 − 8 leaves room for the minimum width 8. The Mosaic LUT arrays hold 4096 entries
// of 0 to 4095, and the Tri arrays 256 entries of 0 to 255.
const InfoNodeRow kRows[] = {
    // ---- Camera Link
    choice(C::CameraLink, 11011, "Input Format", calc::kBaseCameraTypeRows, 7, 1).only(ML),
    choice(C::CameraLink, 11011, "Input Format", calc::kRgbCameraTypeRows, 7, 1).only(T),
    choice(C::CameraLink, 5025, "Use DVAL", calc::kYesNoRows, 7, 1),
    integer(C::CameraLink, 11012, "Camera Link Core Reset", 0, 1, 1, kUnitNone, 7, 1),
    integer(C::CameraLink, 11013, "Pixel Clock", 0, 85, 1, kUnitMHz, 1, 1),

    // ---- Tap Geometry
    choice(C::TapGeometry, 300111, "Tap Geometry", kTapGeometryEntryRows, 3, 1),
    integer(C::TapGeometry, 200220, "Sensor Width", 8, 16384, 1, kUnitPixel, 3, 2),
    integer(C::TapGeometry, 200221, "Sensor Height", 4, 65535, 1, kUnitPixel, 3, 2).only(M),
    integer(C::TapGeometry, 200221, "Sensor Height", 1, 65535, 1, kUnitPixel, 3, 2).only(LT),
    choice(C::TapGeometry, 300112, "Vantage Point", calc::kVantagePointRows, 3, 1),

    // ---- ROI
    integer(C::Roi, 100, "Width", 8, 16384, 4, kUnitPixel, 3, 2).only(ML),
    integer(C::Roi, 100, "Width", 8, 16384, 1, kUnitPixel, 3, 2).only(T),
    integer(C::Roi, 200, "Height", 4, 65535, 1, kUnitPixel, 3, 2).only(M),
    integer(C::Roi, 200, "Height", 1, 65535, 1, kUnitPixel, 3, 2).only(LT),
    integer(C::Roi, 300, "XOffset", 0, 16376, 4, kUnitPixel, 3, 2).only(ML),
    integer(C::Roi, 300, "XOffset", 0, 16376, 1, kUnitPixel, 3, 2).only(T),
    integer(C::Roi, 400, "YOffset", 0, 65531, 1, kUnitPixel, 3, 2).only(M),
    integer(C::Roi, 400, "YOffset", 0, 65534, 1, kUnitPixel, 3, 2).only(LT),

    // ---- Trigger / Trigger Input / External
    real(C::External, 300204, "Input Debounce", 0.048, 1.512, 0.024, kUnitMicroseconds, 7, 1),
    integer(C::External, 140100, "Digital Input at GPI", 0, 255, 1, kUnitNone, 1, 1),
    integer(C::External, 200382, "Digital Input at Front GPI", 0, 15, 1, kUnitNone, 1, 1),
    choice(C::External, 8110, "Source", kTriggerInputSourceRows, 7, 1),
    choice(C::External, 8116, "Polarity", kTriggerPolarityRows, 7, 1),
    integer(C::External, 300205, "Input Downscale", 1, 2147483647, 1, kUnitNone, 7, 2),
    integer(C::External, 300206, "Downscale Phase", 0, kMax32 - 1, 1, kUnitNone, 7, 2),

    // ---- Trigger / Trigger Input / Software Trigger
    integer(C::SoftwareTrigger, 8800, "Send Pulses", 1, 1, 1, kUnitPulses, 7, 2),
    choice(C::SoftwareTrigger, 110075, "Software Trigger Busy", kSoftwareTriggerBusyRows, 1, 1),
    integer(C::SoftwareTrigger, 8802, "Software Trigger Queue Filllevel", 0, 2040, 1, kUnitPulses, 1, 2),

    // ---- Trigger / Trigger Input / Statistics
    choice(C::TriggerInputStatistics, 200398, "Statistics Source", kTriggerInputSourceRows, 7, 1),
    choice(C::TriggerInputStatistics, 200399, "Statistics Polarity", kTriggerPolarityRows, 7, 1),
    integer(C::TriggerInputStatistics, 300207, "Input Pulses", 0, 65535, 1, kUnitPulses, 1, 1),
    choice(C::TriggerInputStatistics, 300208, "Clear Pulse Count", calc::kApplyRows, 7, 1),
    real(C::TriggerInputStatistics, 300209, "Current Frequency", 0.0, 125000000.0, kEpsilon, kUnitHz, 1, 1),
    real(C::TriggerInputStatistics, 300210, "Minimum Frequency", 0.0, 125000000.0, kEpsilon, kUnitHz, 1, 1),
    real(C::TriggerInputStatistics, 300211, "Maximum Frequency", 0.0, 125000000.0, kEpsilon, kUnitHz, 1, 1),
    choice(C::TriggerInputStatistics, 300212, "Clear MinMax Frequency", calc::kApplyRows, 7, 1),

    // ---- Trigger / Sequencer, Queue
    integer(C::Sequencer, 300213, "Upscale Trigger Pulses", 1, 65535, 1, kUnitNone, 7, 1),
    choice(C::Queue, 300214, "Queue Mode", calc::kOnOffRows, 7, 1),
    integer(C::Queue, 300215, "Filllevel", 0, 2040, 1, kUnitPulses, 1, 1),
    integer(C::Queue, 300240, "Queue Fill Level Event On Threshold", 2, 2047, 1, kUnitPulses, 7, 1),
    integer(C::Queue, 300241, "Queue Fill Level Event Off Threshold", 2, 2047, 1, kUnitPulses, 7, 1),

    // ---- Trigger / Pulse Form Generator 0 .. 3
    kGen0[0], kGen0[1], kGen0[2], kGen0[3],
    kGen1[0], kGen1[1], kGen1[2], kGen1[3],
    kGen2[0], kGen2[1], kGen2[2], kGen2[3],
    kGen3[0], kGen3[1], kGen3[2], kGen3[3],

    // ---- Trigger / CC Signal Mapping
    choice(C::CcSignalMapping, 300250, "CC0", kTriggerOutputSourceRows, 7, 1),
    choice(C::CcSignalMapping, 300251, "CC1", kTriggerOutputSourceRows, 7, 1),
    choice(C::CcSignalMapping, 300252, "CC2", kTriggerOutputSourceRows, 7, 1),
    choice(C::CcSignalMapping, 300253, "CC3", kTriggerOutputSourceRows, 7, 1),

    // ---- Trigger / Digital Output / Statistics (before the outputs themselves)
    choice(C::DigitalOutputStatistics, 300202, "Trigger Exceeded Period Limits", calc::kYesNoRows, 1, 1),
    choice(C::DigitalOutputStatistics, 300203, "Clear Exceeded Period Limits Register", calc::kApplyRows, 7, 1),
    choice(C::DigitalOutputStatistics, 300236, "Source", kPulseGeneratorRows, 7, 1),
    integer(C::DigitalOutputStatistics, 300237, "Pulse Count", 0, 65535, 1, kUnitPulses, 1, 1),
    choice(C::DigitalOutputStatistics, 300238, "Clear pulse counter", calc::kApplyRows, 7, 1),
    choice(C::DigitalOutputStatistics, 300248, "Missing Camera Frame Response", calc::kYesNoRows, 1, 1),
    choice(C::DigitalOutputStatistics, 300249, "Clear Frame Response Register", calc::kApplyRows, 7, 1),

    // ---- Trigger / Digital Output
    choice(C::DigitalOutput, 200384, "Output GPO 0", kTriggerOutputSourceRows, 7, 1),
    choice(C::DigitalOutput, 200385, "Output GPO 1", kTriggerOutputSourceRows, 7, 1),
    choice(C::DigitalOutput, 200386, "Output GPO 2", kTriggerOutputSourceRows, 7, 1),
    choice(C::DigitalOutput, 200387, "Output GPO 3", kTriggerOutputSourceRows, 7, 1),
    choice(C::DigitalOutput, 200388, "Output GPO 4 (not available on Ferrolink)", kTriggerOutputSourceRows, 7, 1),
    choice(C::DigitalOutput, 200389, "Output GPO 5 (not available on Ferrolink)", kTriggerOutputSourceRows, 7, 1),
    choice(C::DigitalOutput, 200390, "Output GPO 6 (not available on Ferrolink)", kTriggerOutputSourceRows, 7, 1),
    choice(C::DigitalOutput, 200391, "Output GPO 7 (not available on Ferrolink)", kTriggerOutputSourceRows, 7, 1),
    choice(C::DigitalOutput, 200392, "Output Front GPO 0", kTriggerOutputSourceRows, 7, 1),
    choice(C::DigitalOutput, 200393, "Output Front GPO 1", kTriggerOutputSourceRows, 7, 1),

    // ---- Trigger / Output Event
    choice(C::OutputEvent, 300242, "Output Event Select", kPulseGeneratorRows, 7, 1),

    // ---- Trigger (after all its sub-categories)
    areaTriggerMode(),
    choice(C::Trigger, 300201, "Trigger State", kTriggerStateRows, 7, 1),
    real(C::Trigger, 90, "Frames/Sec", calc::kMinTriggerRate, calc::kMaxTriggerRate, kEpsilon, kUnitHz, 7, 2),

    // ---- Overflow, Image Selector
    integer(C::Overflow, 110086, "Buffer fill level", 0, 100, 1, kUnitPercent, 1, 1),
    integer(C::Overflow, 110087, "Buffer overflow", 0, 1, 1, kUnitNone, 1, 1),
    integer(C::ImageSelector, 25110, "Image select period", 1, 256, 1, kUnitImage, 7, 1),
    integer(C::ImageSelector, 25111, "Image select", 0, 255, 1, kUnitImage, 7, 1),

    // ---- White Balance (Tri lists green last), Bayer Filter
    real(C::WhiteBalance, 13030, "Green Gain", 0.0, kWhiteBalanceMaximum, kWhiteBalanceStep, kUnitNone, 7, 1).only(M),
    real(C::WhiteBalance, 13000, "Red Gain", 0.0, kWhiteBalanceMaximum, kWhiteBalanceStep, kUnitNone, 7, 1).only(M | T),
    real(C::WhiteBalance, 13010, "Blue Gain", 0.0, kWhiteBalanceMaximum, kWhiteBalanceStep, kUnitNone, 7, 1).only(M | T),
    real(C::WhiteBalance, 13030, "Green Gain", 0.0, kWhiteBalanceMaximum, kWhiteBalanceStep, kUnitNone, 7, 1).only(T),
    choice(C::BayerFilter, 13020, "Bayer Init Value", calc::kBayerPatternRows, 3, 1).only(M),

    // ---- Lookup Table / Applet Properties, then the table's own nodes
    choice(C::AppletProperties, 300006, "LUT Implementation Type", calc::kLutImplementationRows, 1, 1),
    integer(C::AppletProperties, 300007, "LUT In Bits", 0, 0, 0, kUnitBit, 1, 1),
    integer(C::AppletProperties, 300008, "LUT Out Bits", 0, 0, 0, kUnitBit, 1, 1),
    choice(C::LookupTable, 12030, "Enabled", calc::kOnOffRows, 7, 1).only(L),
    choice(C::LookupTable, 110017, "Type", calc::kLutTypeRows, 7, 1),
    array(C::LookupTable, 300009, "Red LUT Values", 4096, 0, 4095, 7, 1).only(M),
    array(C::LookupTable, 300010, "Green LUT Values", 4096, 0, 4095, 7, 1).only(M),
    array(C::LookupTable, 300011, "Blue LUT Values", 4096, 0, 4095, 7, 1).only(M),
    array(C::LookupTable, 300009, "Red LUT Values", 256, 0, 255, 7, 1).only(T),
    array(C::LookupTable, 300010, "Green LUT Values", 256, 0, 255, 7, 1).only(T),
    array(C::LookupTable, 300011, "Blue LUT Values", 256, 0, 255, 7, 1).only(T),
    array(C::LookupTable, 300001, "LUT Values", 4096, 0, 65535, 7, 1).only(L),
    text(C::LookupTable, 300000, "Load File", "*.lut", 7, 1),
    text(C::LookupTable, 110021, "Save File", "*.lut", 7, 1),

    // ---- Processing
    real(C::Processing, 300004, "Offset", -1.0, 1.0, kEpsilon, kUnitNone, 7, 1),
    real(C::Processing, 300002, "Gain", 0.0, 4096.0, kEpsilon, kUnitNone, 7, 1).only(ML),
    real(C::Processing, 300002, "Gain", 0.0, 256.0, kEpsilon, kUnitNone, 7, 1).only(T),
    real(C::Processing, 300003, "Gamma", -1000.0, 1000.0, kEpsilon, kUnitNone, 7, 1),
    choice(C::Processing, 300005, "Invert", calc::kOnOffRows, 7, 1),

    // ---- Output Format
    choice(C::OutputFormat, 700, "Output Format", calc::kColourOutputFormatRows, 3, 1).only(M),
    choice(C::OutputFormat, 700, "Output Format", calc::kGrayOutputFormatRows, 3, 1).only(L),
    choice(C::OutputFormat, 700, "Output Format", calc::kRgb24OutputFormatRows, 3, 1).only(T),
    choice(C::OutputFormat, 4010, "Alignment", calc::kBitAlignmentRows, 7, 1).only(ML),
    integer(C::OutputFormat, 4000, "Pixel Depth", 0, 128, 1, kUnitBit, 1, 1),
    integer(C::OutputFormat, 200396, "Bit Shift Right", 0, 15, 1, kUnitBit, 7, 2).only(ML),

    // ---- Camera Simulator
    choice(C::CameraSimulator, 30099, "Image Source", calc::kSimulatorEnableRows, 7, 1),
    integer(C::CameraSimulator, 30102, "Width", 1, 65536, 1, kUnitPixel, 7, 2),
    integer(C::CameraSimulator, 30105, "Line Gap", 0, 65536, 1, kUnitPixel, 7, 2),
    integer(C::CameraSimulator, 200322, "Height", 1, 65536, 1, kUnitPixel, 7, 2),
    integer(C::CameraSimulator, 200325, "Frame Gap", 0, 65536, 1, kUnitPixel, 7, 2),
    choice(C::CameraSimulator, 200326, "Pattern", calc::kSimulatorPatternRows, 7, 1),
    integer(C::CameraSimulator, 200356, "Pattern Offset", 0, 255, 1, kUnitPixelValue, 7, 2),
    choice(C::CameraSimulator, 200327, "Roll", calc::kSimulatorRollRows, 7, 1),
    choice(C::CameraSimulator, 200328, "Speed Mode", calc::kSimulatorSelectModeRows, 7, 1),
    real(C::CameraSimulator, 30106, "Pixel Frequency", 0.0, calc::kSimulatorMaxPixelFrequencyMHz, kEpsilon,
         kUnitMHz, 7, 2),
    real(C::CameraSimulator, 200329, "Line Rate", calc::kSimulatorMinRate, 10000000.0, kEpsilon, kUnitHz, 7, 2),
    real(C::CameraSimulator, 200352, "Framerate", calc::kSimulatorMinRate, 10000000.0, kEpsilon, kUnitHz, 7, 2),
    choice(C::CameraSimulator, 200355, "Trigger Mode", calc::kSimulatorTriggerModeRows, 7, 1),
    integer(C::CameraSimulator, 30101, "Active Parts", 4, 2000, 1, kUnitPixel, 1, 1).only(M),
    integer(C::CameraSimulator, 30101, "Active Parts", 1, 2000, 1, kUnitPixel, 1, 1).only(LT),
    integer(C::CameraSimulator, 30100, "Passive Parts", 4, 2000, 1, kUnitPixel, 1, 1).only(M),
    integer(C::CameraSimulator, 30100, "Passive Parts", 1, 2000, 1, kUnitPixel, 1, 1).only(LT),

    // ---- Miscellaneous / Debug / Input
    choice(C::DebugInput, 900002, "Debug Input Mode", calc::kOnOffRows, 7, 1),
    text(C::DebugInput, 900000, "Debug File", "", 7, 1),
    choice(C::DebugInput, 900003, "Debug Insert Image", calc::kApplyRows, 7, 1),
    uint64(C::DebugInput, 900010, "Debug Write Pixel", 0, kDebugWritePixelMaximum, 1, kUnitNone, 7, 2),
    choice(C::DebugInput, 900011, "Debug Write Flag", kDebugWriteFlagRows, 7, 1),
    choice(C::DebugInput, 900012, "Debug Write Ready", calc::kYesNoRows, 1, 1),

    // ---- Miscellaneous / Debug / Output
    choice(C::DebugOutput, 900004, "Debug Output Mode", calc::kOnOffRows, 7, 1),
    integer(C::DebugOutput, 900007, "Debug Output XPosition", 8, 16384, 1, kUnitPixel, 1, 1),
    integer(C::DebugOutput, 900008, "Debug Output YPosition", 4, 65535, 1, kUnitPixel, 1, 1).only(M),
    integer(C::DebugOutput, 900008, "Debug Output YPosition", 1, 65535, 1, kUnitPixel, 1, 1).only(LT),
    integer(C::DebugOutput, 900009, "Debug Output Pixel", 0, kMax32, 1, kUnitPixel, 1, 2),

    // ---- Miscellaneous / Debug
    integer(C::Debug, 900001, "Debug Source", 0, 10, 1, kUnitNone, 7, 2),
    text(C::Debug, 900006, "Debug Source Name", "", 1, 1),
    text(C::Debug, 900013, "Debug Save Config", "*.mcf", 7, 1),

    // ---- Miscellaneous
    integer(C::Miscellaneous, 600, "Timeout", 2, 2147483646, 1, kUnitSeconds, 7, 1),
    integer(C::Miscellaneous, 24020, "Applet version", 0, 0, 0, kUnitNone, 1, 1),
    integer(C::Miscellaneous, 24030, "Applet revision", 0, 0, 0, kUnitNone, 1, 1),
    text(C::Miscellaneous, 24010, "Applet Id", "", 1, 1),
    text(C::Miscellaneous, 24011, "Build Time", "", 1, 1),
    text(C::Miscellaneous, 24108, "GDX file", "*.gdx", 1, 1),
    integer(C::Miscellaneous, 24092, "DMA Status", 0, 0, 0, kUnitNone, 1, 1),
    integer(C::Miscellaneous, 2000, "Camera Status", 0, 1, 1, kUnitNone, 1, 1),
    integer(C::Miscellaneous, 2050, "Camera Status Extended", 0, 255, 1, kUnitNone, 1, 1),
    real(C::Miscellaneous, 200341, "FGPA Temperature", 0.0, 1000.0, 0.0, kUnitCelsius, 1, 1),
    real(C::Miscellaneous, 200342, "FGPA Vcc Int", -1000.0, 1000.0, 0.0, kUnitVolt, 1, 1),
    real(C::Miscellaneous, 200343, "FGPA Vcc Aux", -1000.0, 1000.0, 0.0, kUnitVolt, 1, 1),
    real(C::Miscellaneous, 200372, "FGPA Vcc BRAM", -1000.0, 1000.0, 0.0, kUnitVolt, 1, 1),
    integer(C::Miscellaneous, 200373, "Current Link Width", 0, 15, 0, kUnitLanes, 1, 1),
    real(C::Miscellaneous, 200374, "Current Link Speed", 0.0, 1000.0, 0.0, kUnitGigabytesPerSecond, 1, 1),
    choice(C::Miscellaneous, 200375, "PCIe Link Gen 2 Capable", calc::kYesNoRows, 1, 1),
    choice(C::Miscellaneous, 200376, "PCIe Link Partner Gen 2 Capable", calc::kYesNoRows, 1, 1),
    integer(C::Miscellaneous, 200377, "PCIe Trained Payload Size", 0, 15, 0, kUnitByte, 1, 1),
    choice(C::Miscellaneous, 200378, "Extension Connector Present", calc::kYesNoRows, 1, 1),
    choice(C::Miscellaneous, 200381, "Alternative Board Detection", calc::kOnOffRows, 1, 1),
    choice(C::Miscellaneous, 200379, "PoCL State Port A", kPoclStateRows, 1, 1),
    choice(C::Miscellaneous, 200380, "PoCL State Port B", kPoclStateRows, 1, 1),
    uint64(C::Miscellaneous, 200349, "FPGA DNA", 0, kMax57, 0, kUnitNone, 1, 1),
};

}  // namespace

// The span's index equals the InfoCategory value, the same order infoCategoryRow relies on.
std::span<const InfoCategoryRow> infoCategoryRows() { return kCategories; }

const InfoCategoryRow& infoCategoryRow(InfoCategory category) {
    // Indexes kCategories with no range check, so category must name a listed row. A parent of
    // C::Count marks a top-level category and has to be tested before it is looked up here.
    return kCategories[static_cast<std::size_t>(category)];
}

// The span holds every member-specific form side by side; Input Format, for one, appears twice,
// once for ML and once for T.
std::span<const InfoNodeRow> infoNodeRows() { return kRows; }

}  // namespace orvo::models::dual_area
