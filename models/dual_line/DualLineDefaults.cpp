// Default values of the dual-line applets: Luma's list written out in application order; the RGB
// and Bayer members are that list with their edits.

#include "models/dual_line/DualLineDefaults.h"

#include <iterator>
#include <vector>

#include "models/common/TableEdits.h"
#include "models/dual_line/FgZtWrapperImpl.h"

namespace orvo::models::dual_line {
namespace {

// Gives both ports the same integer, so port 0 and port 1 read identical values; the double and
// text fields stay unused at 0.0 and null.
constexpr DefaultRow integer(std::int32_t id, const char* name, std::int32_t value) {
    return {id, name, ValueForm::kInteger, {value, value}, 0.0, nullptr};
}
// Holds a separate integer for each port, and applyDefaultRow picks one by port index:
// FG_CC1_SOURCE gives 2000 on port 0 and 2010 on port 1.
constexpr DefaultRow perPort(std::int32_t id, const char* name, std::int32_t port0, std::int32_t port1) {
    return {id, name, ValueForm::kInteger, {port0, port1}, 0.0, nullptr};
}
// Keeps the value in the double field and leaves the integer pair at zero, so only kDouble setters
// read it.
constexpr DefaultRow real(std::int32_t id, const char* name, double value) {
    return {id, name, ValueForm::kDouble, {0, 0}, value, nullptr};
}
// Keeps the text in the last field and leaves the integer pair and the double unused. FG_DEBUGFILE
// uses it with an empty text.
constexpr DefaultRow text(std::int32_t id, const char* name, const char* value) {
    return {id, name, ValueForm::kText, {0, 0}, 0.0, value};
}

// The Tri and Mosaic tables are derived from this list, not written out. Their removals name rows
// here, and their insertions are anchored on the names FG_TIMEOUT, FG_YOFFSET and FG_IMG_SELECT,
// so renaming or dropping one of those rows changes both derived tables.
constexpr DefaultRow kLumaDefaults[] = {
    integer(600, "FG_TIMEOUT", 1000000),
    integer(11011, "FG_CAMERA_LINK_CAMTYPE", 108),                  // FG_CL_DUALTAP_8_BIT
    integer(5025, "FG_USEDVAL", 1),
    text(900000, "FG_DEBUGFILE", ""),
    integer(300111, "FG_TAPGEOMETRY", 0x1100000),                   // FG_GEOMETRY_1X
    integer(200220, "FG_SENSORWIDTH", 1024),
    integer(300112, "FG_VANTAGEPOINT", 0),                          // FG_VANTAGEPOINT_TOP_LEFT
    integer(100, "FG_WIDTH", 1024),
    integer(200, "FG_HEIGHT", 1024),
    integer(300, "FG_XOFFSET", 0),
    integer(400, "FG_YOFFSET", 0),
    integer(700, "FG_FORMAT", 3),                                   // FG_GRAY
    integer(4010, "FG_BITALIGNMENT", 1),                            // FG_LEFT_ALIGNED
    integer(200396, "FG_CUSTOM_BIT_SHIFT_RIGHT", 0),
    integer(30099, "FG_CAMERASIMULATOR_ENABLE", 0),                 // FG_CAMPORT
    integer(200326, "FG_CAMERASIMULATOR_PATTERN", 3),               // FG_DIAGONAL
    integer(200356, "FG_CAMERASIMULATOR_PATTERN_OFFSET", 0),
    integer(200327, "FG_CAMERASIMULATOR_ROLL", 1),
    integer(200328, "FG_CAMERASIMULATOR_SELECT_MODE", 1),           // FG_LINERATE
    integer(200355, "FG_CAMERASIMULATOR_TRIGGER_MODE", 0),          // SIMULATION_FREE_RUN
    integer(25110, "FG_IMG_SELECT_PERIOD", 1),
    integer(25111, "FG_IMG_SELECT", 0),
    integer(12030, "FG_LUT_ENABLE", 0),
    integer(110017, "FG_LUT_TYPE", 3),                              // LUT_TYPE_PROCESSING
    integer(8102, "FG_LINETRIGGERMODE", 1),                         // GRABBER_CONTROLLED
    integer(8300, "FG_EXSYNCON", 1),                                // FG_ON
    integer(8112, "FG_LINETRIGGERINSRC", 1),                        // TRGINSRC_GPI_1
    integer(8115, "FG_LINETRIGGERINPOLARITY", 0),                   // HIGH_ON_ZERO_HIGH
    real(110063, "FG_LINETRIGGERDEBOUNCING", 0.112),
    integer(24040, "FG_LINE_DOWNSCALE", 1),
    integer(24050, "FG_LINE_DOWNSCALEINIT", 1),
    integer(9110, "FG_SHAFTENCODERON", 0),                          // FG_OFF
    integer(110065, "FG_SHAFTENCODERMODE", 1),                      // FILTER_X1
    integer(9100, "FG_SHAFTENCODERINSRC", 2),                       // TRGINSRC_GPI_2
    integer(9120, "FG_SHAFTENCODERLEADING", 0),                     // SOURCE_A
    integer(200370, "FG_SHAFTENCODER_COMPENSATION_ENABLE", 1),      // FG_ON
    integer(200371, "FG_SHAFTENCODER_COMPENSATION_COUNT", 0),
    real(96, "FG_LINEPERIODE", 200.0),
    real(10030, "FG_LINEEXPOSURE", 19.0),
    integer(8420, "FG_EXSYNCPOLARITY", 1),                          // FG_HIGH
    real(8900, "FG_LINETRIGGERDELAY", 0.0),
    integer(8104, "FG_IMGTRIGGERMODE", 0),                          // FREE_RUN
    integer(8106, "FG_IMGTRIGGERON", 1),                            // FG_ON
    integer(8600, "FG_FLASHON", 1),                                 // FG_ON
    integer(110067, "FG_IMGTRIGGER_ASYNC_HEIGHT", 1024),
    integer(8113, "FG_IMGTRIGGERINSRC", 0),                         // TRGINSRC_GPI_0
    integer(8116, "FG_IMGTRIGGERINPOLARITY", 0),                    // HIGH_ON_ZERO_HIGH
    integer(8118, "FG_IMGTRIGGERGATEDELAY", 0),
    real(110064, "FG_IMGTRIGGERDEBOUNCING", 0.112),
    integer(24060, "FG_FLASH_POLARITY", 1),                         // FG_HIGH
    integer(8700, "FG_STROBEPULSEDELAY", 0),
    integer(8801, "FG_SETSOFTWARETRIGGER", 0),                      // FG_LOW
    perPort(14041, "FG_CC1_SOURCE", 2000, 2010),                    // the port's own camera exsync
    integer(14031, "FG_CC1_POLARITY", 1),
    integer(14042, "FG_CC2_SOURCE", 5),                             // VCC
    integer(14032, "FG_CC2_POLARITY", 1),
    integer(14043, "FG_CC3_SOURCE", 5),
    integer(14033, "FG_CC3_POLARITY", 1),
    integer(14044, "FG_CC4_SOURCE", 5),
    integer(14034, "FG_CC4_POLARITY", 1),
    integer(200384, "FG_TRIGGEROUT_GPO_0_SOURCE", 2002),            // FG_SIGNAL_CAM0_FLASH
    integer(200410, "FG_TRIGGEROUT_GPO_0_POLARITY", 1),
    integer(200385, "FG_TRIGGEROUT_GPO_1_SOURCE", 2001),            // FG_SIGNAL_CAM0_EXSYNC2
    integer(200411, "FG_TRIGGEROUT_GPO_1_POLARITY", 1),
    integer(200386, "FG_TRIGGEROUT_GPO_2_SOURCE", 2000),            // FG_SIGNAL_CAM0_EXSYNC
    integer(200412, "FG_TRIGGEROUT_GPO_2_POLARITY", 1),
    integer(200387, "FG_TRIGGEROUT_GPO_3_SOURCE", 5),               // VCC
    integer(200413, "FG_TRIGGEROUT_GPO_3_POLARITY", 1),
    integer(200388, "FG_TRIGGEROUT_GPO_4_SOURCE", 2012),            // FG_SIGNAL_CAM1_FLASH
    integer(200414, "FG_TRIGGEROUT_GPO_4_POLARITY", 1),
    integer(200389, "FG_TRIGGEROUT_GPO_5_SOURCE", 2011),            // FG_SIGNAL_CAM1_EXSYNC2
    integer(200415, "FG_TRIGGEROUT_GPO_5_POLARITY", 1),
    integer(200390, "FG_TRIGGEROUT_GPO_6_SOURCE", 2010),            // FG_SIGNAL_CAM1_EXSYNC
    integer(200416, "FG_TRIGGEROUT_GPO_6_POLARITY", 1),
    integer(200391, "FG_TRIGGEROUT_GPO_7_SOURCE", 5),               // VCC
    integer(200417, "FG_TRIGGEROUT_GPO_7_POLARITY", 1),
    integer(200392, "FG_TRIGGEROUT_FRONT_GPO_0_SOURCE", 2002),
    integer(200418, "FG_TRIGGEROUT_FRONT_GPO_0_POLARITY", 1),
    integer(200393, "FG_TRIGGEROUT_FRONT_GPO_1_SOURCE", 2001),
    integer(200419, "FG_TRIGGEROUT_FRONT_GPO_1_POLARITY", 1),
    integer(14020, "FG_DIGIO_OUTPUT", 3),
    integer(200420, "FG_SIGNAL_ANALYZER_0_SOURCE", 2000),           // FG_SIGNAL_CAM0_EXSYNC
    integer(200421, "FG_SIGNAL_ANALYZER_0_POLARITY", 1),
    integer(200430, "FG_SIGNAL_ANALYZER_1_SOURCE", 2100),           // FG_SIGNAL_CAM0_LINE_START
    integer(200431, "FG_SIGNAL_ANALYZER_1_POLARITY", 1),
    integer(200438, "FG_SIGNAL_ANALYZER_CLEAR", 1),                 // FG_APPLY
    integer(14001, "FG_CCSEL0", 0),                                 // CC_EXSYNC
    integer(14002, "FG_CCSEL1", 5),                                 // CC_VCC
    integer(14003, "FG_CCSEL2", 5),
    integer(14004, "FG_CCSEL3", 5),
    integer(200440, "FG_CUSTOM_SIGNAL_EVENT_0_SOURCE", 2000),       // FG_SIGNAL_CAM0_EXSYNC
    integer(200441, "FG_CUSTOM_SIGNAL_EVENT_0_POLARITY", 1),
    integer(200442, "FG_CUSTOM_SIGNAL_EVENT_1_SOURCE", 2002),       // FG_SIGNAL_CAM0_FLASH
    integer(200443, "FG_CUSTOM_SIGNAL_EVENT_1_POLARITY", 1),
};
// Adding or removing a Luma row without updating this count stops the build, which keeps the list
// from changing by accident.
static_assert(std::size(kLumaDefaults) == 94);

// ---- Tri: RGB camera and format, no bit alignment or shift, white balance in place of the LUT
// switch ------------------------------------------------------------------------------------------
constexpr std::string_view kTriRemoved[] = {
    "FG_CAMERA_LINK_CAMTYPE", "FG_FORMAT", "FG_BITALIGNMENT", "FG_CUSTOM_BIT_SHIFT_RIGHT", "FG_LUT_ENABLE",
};
// Tri's replacement for the removed camera type row: RGB, 500, instead of Luma's 108.
constexpr DefaultRow kRgbCamType[] = {integer(11011, "FG_CAMERA_LINK_CAMTYPE", 500)};   // FG_CL_RGB
// Mosaic removes the camera type row and puts it back with Luma's own value 108, through the same
// insertion point Tri uses.
constexpr DefaultRow kDualTapCamType[] = {integer(11011, "FG_CAMERA_LINK_CAMTYPE", 108)};
// Tri and Mosaic share this colour format, which replaces Luma's gray value 3 with 2.
constexpr DefaultRow kColourFormat[] = {integer(700, "FG_FORMAT", 2)};                  // FG_COL24
// Tri's three colour scaling factors, each 1.0, placed in the slot the LUT switch held.
constexpr DefaultRow kWhiteBalance[] = {
    real(13000, "FG_SCALINGFACTOR_RED", 1.0),
    real(13010, "FG_SCALINGFACTOR_BLUE", 1.0),
    real(13030, "FG_SCALINGFACTOR_GREEN", 1.0),
};
// The same three factors as kWhiteBalance, followed by the Bayer start pattern. Only Mosaic uses
// these rows.
constexpr DefaultRow kWhiteBalanceAndBayer[] = {
    real(13000, "FG_SCALINGFACTOR_RED", 1.0),
    real(13010, "FG_SCALINGFACTOR_BLUE", 1.0),
    real(13030, "FG_SCALINGFACTOR_GREEN", 1.0),
    integer(13020, "FG_BAYERINIT", 2),                              // RedFollowedByGreen
};
// Each entry pairs an anchor row that kTriRemoved keeps with the rows to insert there. Five rows
// are removed and 1 + 1 + 3 are inserted, so Tri keeps 94 rows.
const RowInsertion<DefaultRow> kTriInserted[] = {
    {"FG_TIMEOUT", kRgbCamType},
    {"FG_YOFFSET", kColourFormat},
    {"FG_IMG_SELECT", kWhiteBalance},
};

// ---- Mosaic: as Tri, the dual-tap camera kept, no tap geometry, sensor width or vantage point,
// and the Bayer pattern after the white balance ----------------------------------------------------
constexpr std::string_view kMosaicRemoved[] = {
    "FG_CAMERA_LINK_CAMTYPE", "FG_TAPGEOMETRY", "FG_SENSORWIDTH", "FG_VANTAGEPOINT", "FG_FORMAT",
    "FG_BITALIGNMENT", "FG_CUSTOM_BIT_SHIFT_RIGHT", "FG_LUT_ENABLE",
};
// Mosaic removes eight rows and inserts 1 + 1 + 4, so it ends with 92 rows. The anchors are the
// same ones Tri uses, and none of them is in kMosaicRemoved.
const RowInsertion<DefaultRow> kMosaicInserted[] = {
    {"FG_TIMEOUT", kDualTapCamType},
    {"FG_YOFFSET", kColourFormat},
    {"FG_IMG_SELECT", kWhiteBalanceAndBayer},
};

// Luma takes the list unchanged. Any handle other than kTri or kMosaic also falls through to
// Luma's list.
std::vector<DefaultRow> buildRows(DualLineApplet applet) {
    switch (applet) {
    case DualLineApplet::kTri:
        return applyTableEdits<DefaultRow>(kLumaDefaults, kTriRemoved, kTriInserted);
    case DualLineApplet::kMosaic:
        return applyTableEdits<DefaultRow>(kLumaDefaults, kMosaicRemoved, kMosaicInserted);
    case DualLineApplet::kLuma:
        break;
    }
    return {std::begin(kLumaDefaults), std::end(kLumaDefaults)};
}

}  // namespace

// The three tables are function-local statics, so the first call builds all three once, whichever
// applet asks. Their initialization is thread-safe under the language rules. The returned span
// views a static vector and stays valid for the rest of the process.
std::span<const DefaultRow> defaultRows(DualLineApplet applet) {
    static const std::vector<DefaultRow> luma = buildRows(DualLineApplet::kLuma);
    static const std::vector<DefaultRow> tri = buildRows(DualLineApplet::kTri);
    static const std::vector<DefaultRow> mosaic = buildRows(DualLineApplet::kMosaic);
    switch (applet) {
    case DualLineApplet::kTri: return tri;
    case DualLineApplet::kMosaic: return mosaic;
    case DualLineApplet::kLuma: break;
    }
    return luma;
}

// Returns false when the applet's value table has no row for the id, or when that row has no
// setter (read-only). In that case the default is skipped silently.
bool applyDefaultRow(DualLinePort& port, const DefaultRow& row) {
    const DualLineValueRow* valueRow = dualLineValueTable(port.applet).find(row.fgId);
    if (!valueRow || !valueRow->set) return false;
    // Passes throwOnError as false, so a value the setter rejects is not raised. The function
    // still returns true, meaning only that a setter was found and called.
    valueRow->set(port, row.value(port.port()), typeCodeOf(row.form), false);
    return true;
}

// Applies every row to each port in list order. The loop stops at whichever is smaller, the
// object's process count or kDualLinePortCount, so a one-process object sets only port 0 and the
// port index never passes the port table. The results of applyDefaultRow are ignored.
void applyDualLineDefaults(FgZtWrapperImpl& object) {
    const std::span<const DefaultRow> rows = defaultRows(object.applet());
    for (std::int32_t port = 0; port < object.processCount() && port < kDualLinePortCount; ++port) {
        DualLinePort& handle = object.port(port);
        for (const DefaultRow& row : rows) applyDefaultRow(handle, row);
    }
}

// The group applet's defaults step. It runs the same per-port loop for whichever member the object
// is.
void FgZtWrapperImpl::applyDefaults() { applyDualLineDefaults(*this); }

}  // namespace orvo::models::dual_line
