// Default values of the dual-area applets: Mosaic's list written out in application order; the
// gray and RGB members are that list with their edits.

#include "models/dual_area/DualAreaDefaults.h"

#include <algorithm>
#include <vector>

#include "models/dual_area/DualAreaFgParameters.h"
#include "models/dual_area/DualAreaMemberTables.h"
#include "models/dual_area/FgZtWrapperImpl.h"

namespace orvo::models::dual_area {
namespace {

constexpr DefaultRow integer(std::int32_t id, std::int32_t value) {
    return {id, ValueForm::kInteger, value, 0.0, nullptr};
}
constexpr DefaultRow real(std::int32_t id, double value) { return {id, ValueForm::kDouble, 0, value, nullptr}; }
constexpr DefaultRow text(std::int32_t id, const char* value) { return {id, ValueForm::kText, 0, 0.0, value}; }

// Applied per port in this order; every value lies inside its setter's table or range given the
// rows before it and the constructor's values.
constexpr DefaultRow kMosaicDefaults[] = {
    integer(600, 1000000),              // FG_TIMEOUT
    integer(11011, 108),                // FG_CAMERA_LINK_CAMTYPE = FG_CL_DUALTAP_8_BIT
    integer(5025, 1),                   // FG_USEDVAL = FG_YES
    text(900000, ""),                   // FG_DEBUGFILE
    integer(300111, 17826064),          // FG_TAPGEOMETRY = FG_GEOMETRY_1X_1Y
    integer(200220, 1024),              // FG_SENSORWIDTH
    integer(200221, 1024),              // FG_SENSORHEIGHT
    integer(300112, 0),                 // FG_VANTAGEPOINT = FG_VANTAGEPOINT_TOP_LEFT
    integer(100, 1024),                 // FG_WIDTH
    integer(200, 1024),                 // FG_HEIGHT
    integer(300, 0),                    // FG_XOFFSET
    integer(400, 0),                    // FG_YOFFSET
    integer(700, 2),                    // FG_FORMAT = FG_COL24
    integer(4010, 1),                   // FG_BITALIGNMENT = FG_LEFT_ALIGNED
    integer(200396, 0),                 // FG_CUSTOM_BIT_SHIFT_RIGHT
    integer(30099, 0),                  // FG_CAMERASIMULATOR_ENABLE = FG_CAMPORT
    integer(200326, 3),                 // FG_CAMERASIMULATOR_PATTERN = FG_DIAGONAL
    integer(200356, 0),                 // FG_CAMERASIMULATOR_PATTERN_OFFSET
    integer(200327, 1),                 // FG_CAMERASIMULATOR_ROLL = FG_ON
    integer(200328, 2),                 // FG_CAMERASIMULATOR_SELECT_MODE = FG_FRAMERATE
    integer(200355, 0),                 // FG_CAMERASIMULATOR_TRIGGER_MODE = SIMULATION_FREE_RUN
    integer(25110, 1),                  // FG_IMG_SELECT_PERIOD
    integer(25111, 0),                  // FG_IMG_SELECT
    integer(110017, 3),                 // FG_LUT_TYPE = LUT_TYPE_PROCESSING
    integer(13020, 2),                  // FG_BAYERINIT = RedFollowedByGreen
    real(13030, 1.0),                   // FG_SCALINGFACTOR_GREEN
    real(13000, 1.0),                   // FG_SCALINGFACTOR_RED
    real(13010, 1.0),                   // FG_SCALINGFACTOR_BLUE
    integer(300200, 1),                 // FG_AREATRIGGERMODE = ATM_GENERATOR
    integer(300201, 2),                 // FG_TRIGGERSTATE = TS_SYNC_STOP
    real(90, 8.0),                      // FG_TRIGGER_FRAMESPERSECOND
    real(300204, 1.0),                  // FG_TRIGGERIN_DEBOUNCE
    integer(8110, 0),                   // FG_TRIGGERIN_SRC = TRGINSRC_GPI_0
    integer(8116, 0),                   // FG_TRIGGERIN_POLARITY = HIGH_ACTIVE
    integer(300205, 1),                 // FG_TRIGGERIN_DOWNSCALE
    integer(300206, 0),                 // FG_TRIGGERIN_DOWNSCALE_PHASE
    integer(200398, 0),                 // FG_TRIGGERIN_STATS_SOURCE = TRGINSRC_GPI_0
    integer(200399, 0),                 // FG_TRIGGERIN_STATS_POLARITY = HIGH_ACTIVE
    integer(300208, 1),                 // FG_TRIGGERIN_STATS_PULSECOUNT_CLEAR = FG_APPLY
    integer(300213, 1),                 // FG_TRIGGER_MULTIPLY_PULSES
    integer(300214, 0),                 // FG_TRIGGERQUEUE_MODE = FG_OFF
    integer(300240, 2047),              // FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD
    integer(300241, 2),                 // FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD
    integer(300216, 1),                 // FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE
    integer(300217, 0),                 // FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE
    real(300218, 0.0),                  // FG_TRIGGER_PULSEFORMGEN0_DELAY
    real(300219, 4.0),                  // FG_TRIGGER_PULSEFORMGEN0_WIDTH
    integer(300220, 1),                 // FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE
    integer(300221, 0),                 // FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE
    real(300222, 0.0),                  // FG_TRIGGER_PULSEFORMGEN1_DELAY
    real(300223, 4.0),                  // FG_TRIGGER_PULSEFORMGEN1_WIDTH
    integer(300224, 1),                 // FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE
    integer(300225, 0),                 // FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE
    real(300226, 0.0),                  // FG_TRIGGER_PULSEFORMGEN2_DELAY
    real(300227, 4.0),                  // FG_TRIGGER_PULSEFORMGEN2_WIDTH
    integer(300228, 1),                 // FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE
    integer(300229, 0),                 // FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE
    real(300230, 0.0),                  // FG_TRIGGER_PULSEFORMGEN3_DELAY
    real(300231, 4.0),                  // FG_TRIGGER_PULSEFORMGEN3_WIDTH
    integer(300250, 6),                 // FG_TRIGGERCC_SELECT0 = NOT_PULSEGEN0
    integer(300251, 5),                 // FG_TRIGGERCC_SELECT1 = VCC
    integer(300252, 5),                 // FG_TRIGGERCC_SELECT2 = VCC
    integer(300253, 5),                 // FG_TRIGGERCC_SELECT3 = VCC
    integer(200384, 60),                // FG_TRIGGEROUT_SELECT_GPO_0 = CAM_A_NOT_PULSEGEN0
    integer(200385, 61),                // FG_TRIGGEROUT_SELECT_GPO_1 = CAM_A_NOT_PULSEGEN1
    integer(200386, 5),                 // FG_TRIGGEROUT_SELECT_GPO_2 = VCC
    integer(200387, 5),                 // FG_TRIGGEROUT_SELECT_GPO_3 = VCC
    integer(200388, 6),                 // FG_TRIGGEROUT_SELECT_GPO_4 = NOT_PULSEGEN0
    integer(200389, 7),                 // FG_TRIGGEROUT_SELECT_GPO_5 = NOT_PULSEGEN1
    integer(200390, 5),                 // FG_TRIGGEROUT_SELECT_GPO_6 = VCC
    integer(200391, 5),                 // FG_TRIGGEROUT_SELECT_GPO_7 = VCC
    integer(200392, 60),                // FG_TRIGGEROUT_SELECT_FRONT_GPO_0 = CAM_A_NOT_PULSEGEN0
    integer(200393, 64),                // FG_TRIGGEROUT_SELECT_FRONT_GPO_1 = CAM_B_NOT_PULSEGEN0
    integer(300236, 0),                 // FG_TRIGGEROUT_STATS_SOURCE = PULSEGEN0
    integer(300242, 0),                 // FG_TRIGGER_OUTPUT_EVENT_SELECT = PULSEGEN0
};

// Gray: gray output, a lookup-table switch, no Bayer pattern and no white balance.
constexpr std::string_view kLumaRemoved[] = {
    "FG_FORMAT", "FG_BAYERINIT", "FG_SCALINGFACTOR_GREEN", "FG_SCALINGFACTOR_RED", "FG_SCALINGFACTOR_BLUE",
};
constexpr DefaultRow kLumaFormat[] = {
    integer(700, 3),                    // FG_FORMAT = FG_GRAY
};
constexpr DefaultRow kLumaLutEnable[] = {
    integer(12030, 0),                  // FG_LUT_ENABLE = FG_OFF
};
const RowInsertion<DefaultRow> kLumaInserted[] = {
    {"FG_YOFFSET", kLumaFormat},
    {"FG_IMG_SELECT", kLumaLutEnable},
};

// RGB: the parallel RGB camera, fixed bit alignment, no Bayer pattern; white balance red, blue,
// green.
constexpr std::string_view kTriRemoved[] = {
    "FG_CAMERA_LINK_CAMTYPE", "FG_BITALIGNMENT", "FG_CUSTOM_BIT_SHIFT_RIGHT", "FG_BAYERINIT",
    "FG_SCALINGFACTOR_GREEN", "FG_SCALINGFACTOR_RED", "FG_SCALINGFACTOR_BLUE",
};
constexpr DefaultRow kTriCamType[] = {
    integer(11011, 500),                // FG_CAMERA_LINK_CAMTYPE = FG_CL_RGB
};
constexpr DefaultRow kTriWhiteBalance[] = {
    real(13000, 1.0),                   // FG_SCALINGFACTOR_RED
    real(13010, 1.0),                   // FG_SCALINGFACTOR_BLUE
    real(13030, 1.0),                   // FG_SCALINGFACTOR_GREEN
};
const RowInsertion<DefaultRow> kTriInserted[] = {
    {"FG_TIMEOUT", kTriCamType},
    {"FG_LUT_TYPE", kTriWhiteBalance},
};

}  // namespace

std::string_view dualAreaFgName(std::int32_t fgId) {
    // Luma's table holds the one id Mosaic lacks (FG_LUT_ENABLE).
    for (DualAreaApplet applet : {DualAreaApplet::kMosaic, DualAreaApplet::kLuma}) {
        for (const FgParameterRow& row : fgParameterRows(applet)) {
            if (row.id == fgId) return row.name;
        }
    }
    return {};
}

std::string_view DefaultRow::key() const { return dualAreaFgName(fgId); }

std::span<const DefaultRow> defaultRows(DualAreaApplet applet) {
    static const DualAreaMemberTables<DefaultRow> tables(kMosaicDefaults, {kLumaRemoved, kLumaInserted},
                                                         {kTriRemoved, kTriInserted});
    return tables.of(applet);
}

bool applyDefaultRow(DualAreaPort& port, const DefaultRow& row) {
    const DualAreaValueRow* valueRow = dualAreaValueTable(port.applet).find(row.fgId);
    if (!valueRow || !valueRow->set) return false;
    valueRow->set(port, row.value(), typeCodeOf(row.form), false);
    return true;
}

void applyDualAreaDefaults(FgZtWrapperImpl& object) {
    const std::span<const DefaultRow> rows = defaultRows(object.applet());
    for (std::int32_t port = 0; port < object.processCount() && port < kDualAreaPortCount; ++port) {
        DualAreaPort& handle = object.port(port);
        for (const DefaultRow& row : rows) applyDefaultRow(handle, row);
    }
}

}  // namespace orvo::models::dual_area
