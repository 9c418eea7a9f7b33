// Configuration keys of the dual-area applets and the save and load of their port sections.

#include "models/dual_area/DualAreaConfig.h"

#include <array>
#include <cstring>
#include <type_traits>
#include <vector>

#include "framework/files/FileStatus.h"
#include "models/dual_area/DualAreaMemberTables.h"
#include "models/dual_area/FgZtWrapperImpl.h"

namespace orvo::models::dual_area {
namespace {

using V = DualAreaPortValues;

constexpr std::int32_t kViaLutType = 110017;               // FG_LUT_TYPE
constexpr std::int32_t kViaSimulatorSelectMode = 200328;   // FG_CAMERASIMULATOR_SELECT_MODE

// ---- shadow fields: a member (or an element of an array member) of the value block ----------

inline void put(std::int32_t from, ConfigValue& to) { to.integer = from; }
inline void put(double from, ConfigValue& to) { to.real = from; }
inline void put(const std::string& from, ConfigValue& to) { to.text = from; }
inline void take(const ConfigValue& from, std::int32_t& to) { to = from.integer; }
inline void take(const ConfigValue& from, double& to) { to = from.real; }
inline void take(const ConfigValue& from, std::string& to) { to = from.text; }

template <auto Member>
void loadMember(const V& values, ConfigValue& out) { put(values.*Member, out); }
template <auto Member>
void storeMember(V& values, const ConfigValue& in) { take(in, values.*Member); }
template <auto Member, std::size_t I>
void loadElement(const V& values, ConfigValue& out) { put((values.*Member)[I], out); }
template <auto Member, std::size_t I>
void storeElement(V& values, const ConfigValue& in) { take(in, (values.*Member)[I]); }

constexpr ConfigKeyRow key(std::int32_t id, ValueForm form, std::uint8_t passes, ShadowField shadow,
                           std::int32_t via) {
    return {id, form, passes, shadow, via};
}

template <auto Member>
constexpr ConfigKeyRow intKey(std::int32_t id, std::uint8_t passes, std::int32_t via = 0) {
    static_assert(std::is_same_v<decltype(Member), std::int32_t V::*>);
    return key(id, ValueForm::kInteger, passes, {&loadMember<Member>, &storeMember<Member>}, via);
}
template <auto Member>
constexpr ConfigKeyRow realKey(std::int32_t id, std::uint8_t passes, std::int32_t via = 0) {
    static_assert(std::is_same_v<decltype(Member), double V::*>);
    return key(id, ValueForm::kDouble, passes, {&loadMember<Member>, &storeMember<Member>}, via);
}
template <auto Member>
constexpr ConfigKeyRow textKey(std::int32_t id, std::uint8_t passes, std::int32_t via = 0) {
    static_assert(std::is_same_v<decltype(Member), std::string V::*>);
    return key(id, ValueForm::kText, passes, {&loadMember<Member>, &storeMember<Member>}, via);
}
template <auto Member, std::size_t I>
constexpr ConfigKeyRow intKeyAt(std::int32_t id, std::uint8_t passes) {
    static_assert(I < std::tuple_size_v<std::remove_cvref_t<decltype(V{}.*Member)>>);
    return key(id, ValueForm::kInteger, passes, {&loadElement<Member, I>, &storeElement<Member, I>}, 0);
}
template <auto Member, std::size_t I>
constexpr ConfigKeyRow realKeyAt(std::int32_t id, std::uint8_t passes) {
    static_assert(I < std::tuple_size_v<std::remove_cvref_t<decltype(V{}.*Member)>>);
    return key(id, ValueForm::kDouble, passes, {&loadElement<Member, I>, &storeElement<Member, I>}, 0);
}
// A read-only value: saved from its getter, never read back, nothing stored.
constexpr ConfigKeyRow readOnlyKey(std::int32_t id) { return key(id, ValueForm::kInteger, kSavedOnly, {}, 0); }

// File order of Mosaic's port sections; the passes read their keys in this order too.
const ConfigKeyRow kMosaicKeys[] = {
    intKey<&V::timeout>(600, kBothPasses),                                        // FG_TIMEOUT
    intKey<&V::cameraLinkCamType>(11011, kBothPasses),                            // FG_CAMERA_LINK_CAMTYPE
    intKey<&V::usedVal>(5025, kBothPasses),                                       // FG_USEDVAL
    intKey<&V::debugSource>(900001, kSavedOnly),                                  // FG_DEBUGSOURCE
    intKey<&V::debugInEnable>(900002, kSavedOnly),                                // FG_DEBUGINENABLE
    textKey<&V::debugFile>(900000, kBothPasses),                                  // FG_DEBUGFILE
    intKey<&V::debugOutEnable>(900004, kSavedOnly),                               // FG_DEBUGOUTENABLE
    intKey<&V::tapGeometry>(300111, kBothPasses),                                 // FG_TAPGEOMETRY
    intKey<&V::sensorWidth>(200220, kBothPasses),                                 // FG_SENSORWIDTH
    intKey<&V::sensorHeight>(200221, kBothPasses),                                // FG_SENSORHEIGHT
    intKey<&V::vantagePoint>(300112, kBothPasses),                                // FG_VANTAGEPOINT
    intKey<&V::width>(100, kBothPasses),                                          // FG_WIDTH
    intKey<&V::height>(200, kBothPasses),                                         // FG_HEIGHT
    intKey<&V::xOffset>(300, kBothPasses),                                        // FG_XOFFSET
    intKey<&V::yOffset>(400, kBothPasses),                                        // FG_YOFFSET
    intKey<&V::format>(700, kBothPasses),                                         // FG_FORMAT
    intKey<&V::bitAlignment>(4010, kBothPasses),                                  // FG_BITALIGNMENT
    intKey<&V::customBitShiftRight>(200396, kBothPasses),                         // FG_CUSTOM_BIT_SHIFT_RIGHT
    intKey<&V::cameraSimulatorEnable>(30099, kBothPasses),                        // FG_CAMERASIMULATOR_ENABLE
    intKey<&V::cameraSimulatorWidth>(30102, kPass1, kViaSimulatorSelectMode),     // FG_CAMERASIMULATOR_WIDTH
    intKey<&V::cameraSimulatorLineGap>(30105, kPass1, kViaSimulatorSelectMode),   // FG_CAMERASIMULATOR_LINE_GAP
    intKey<&V::cameraSimulatorHeight>(200322, kPass1, kViaSimulatorSelectMode),   // FG_CAMERASIMULATOR_HEIGHT
    intKey<&V::cameraSimulatorFrameGap>(200325, kPass1, kViaSimulatorSelectMode), // FG_CAMERASIMULATOR_FRAME_GAP
    intKey<&V::cameraSimulatorPattern>(200326, kBothPasses),                      // FG_CAMERASIMULATOR_PATTERN
    intKey<&V::cameraSimulatorPatternOffset>(200356, kBothPasses),                // FG_CAMERASIMULATOR_PATTERN_OFFSET
    intKey<&V::cameraSimulatorRoll>(200327, kBothPasses),                         // FG_CAMERASIMULATOR_ROLL
    intKey<&V::cameraSimulatorSelectMode>(200328, kBothPasses),                   // FG_CAMERASIMULATOR_SELECT_MODE
    realKey<&V::cameraSimulatorPixelFrequency>(30106, kPass1, kViaSimulatorSelectMode),// FG_CAMERASIMULATOR_PIXEL_FREQUENCY
    realKey<&V::cameraSimulatorLineRate>(200329, kPass1, kViaSimulatorSelectMode),// FG_CAMERASIMULATOR_LINERATE
    realKey<&V::cameraSimulatorFrameRate>(200352, kPass1, kViaSimulatorSelectMode),// FG_CAMERASIMULATOR_FRAMERATE
    intKey<&V::cameraSimulatorTriggerMode>(200355, kBothPasses),                  // FG_CAMERASIMULATOR_TRIGGER_MODE
    readOnlyKey(30101),                                                           // FG_CAMERASIMULATOR_ACTIVE
    readOnlyKey(30100),                                                           // FG_CAMERASIMULATOR_PASSIVE
    intKey<&V::imgSelectPeriod>(25110, kBothPasses),                              // FG_IMG_SELECT_PERIOD
    intKey<&V::imgSelect>(25111, kBothPasses),                                    // FG_IMG_SELECT
    intKey<&V::lutType>(110017, kBothPasses),                                     // FG_LUT_TYPE
    textKey<&V::lutCustomFile>(300000, kPass1, kViaLutType),                      // FG_LUT_CUSTOM_FILE
    realKey<&V::processingOffset>(300004, kPass1, kViaLutType),                   // FG_PROCESSING_OFFSET
    realKey<&V::processingGain>(300002, kPass1, kViaLutType),                     // FG_PROCESSING_GAIN
    realKey<&V::processingGamma>(300003, kPass1, kViaLutType),                    // FG_PROCESSING_GAMMA
    intKey<&V::processingInvert>(300005, kPass1, kViaLutType),                    // FG_PROCESSING_INVERT
    intKey<&V::bayerInit>(13020, kBothPasses),                                    // FG_BAYERINIT
    realKey<&V::scalingFactorGreen>(13030, kBothPasses),                          // FG_SCALINGFACTOR_GREEN
    realKey<&V::scalingFactorRed>(13000, kBothPasses),                            // FG_SCALINGFACTOR_RED
    realKey<&V::scalingFactorBlue>(13010, kBothPasses),                           // FG_SCALINGFACTOR_BLUE
    intKey<&V::areaTriggerMode>(300200, kPass2),                                  // FG_AREATRIGGERMODE
    intKey<&V::triggerState>(300201, kPass2),                                     // FG_TRIGGERSTATE
    realKey<&V::triggerFramesPerSecond>(90, kBothPasses),                         // FG_TRIGGER_FRAMESPERSECOND
    realKey<&V::triggerInDebounce>(300204, kBothPasses),                          // FG_TRIGGERIN_DEBOUNCE
    intKey<&V::triggerInSrc>(8110, kBothPasses),                                  // FG_TRIGGERIN_SRC
    intKey<&V::triggerInPolarity>(8116, kBothPasses),                             // FG_TRIGGERIN_POLARITY
    intKey<&V::triggerInDownscale>(300205, kBothPasses),                          // FG_TRIGGERIN_DOWNSCALE
    intKey<&V::triggerInDownscalePhase>(300206, kBothPasses),                     // FG_TRIGGERIN_DOWNSCALE_PHASE
    intKey<&V::triggerInStatsSource>(200398, kBothPasses),                        // FG_TRIGGERIN_STATS_SOURCE
    intKey<&V::triggerInStatsPolarity>(200399, kBothPasses),                      // FG_TRIGGERIN_STATS_POLARITY
    intKey<&V::triggerMultiplyPulses>(300213, kBothPasses),                       // FG_TRIGGER_MULTIPLY_PULSES
    intKey<&V::triggerQueueMode>(300214, kBothPasses),                            // FG_TRIGGERQUEUE_MODE
    intKey<&V::triggerQueueFillLevelEventOnThreshold>(300240, kBothPasses),       // FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_ON_THRESHOLD
    intKey<&V::triggerQueueFillLevelEventOffThreshold>(300241, kBothPasses),      // FG_TRIGGER_QUEUE_FILLLEVEL_EVENT_OFF_THRESHOLD
    intKeyAt<&V::pulseFormGenDownscale, 0>(300216, kBothPasses),                  // FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE
    intKeyAt<&V::pulseFormGenDownscalePhase, 0>(300217, kBothPasses),             // FG_TRIGGER_PULSEFORMGEN0_DOWNSCALE_PHASE
    realKeyAt<&V::pulseFormGenDelay, 0>(300218, kBothPasses),                     // FG_TRIGGER_PULSEFORMGEN0_DELAY
    realKeyAt<&V::pulseFormGenWidth, 0>(300219, kBothPasses),                     // FG_TRIGGER_PULSEFORMGEN0_WIDTH
    intKeyAt<&V::pulseFormGenDownscale, 1>(300220, kBothPasses),                  // FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE
    intKeyAt<&V::pulseFormGenDownscalePhase, 1>(300221, kBothPasses),             // FG_TRIGGER_PULSEFORMGEN1_DOWNSCALE_PHASE
    realKeyAt<&V::pulseFormGenDelay, 1>(300222, kBothPasses),                     // FG_TRIGGER_PULSEFORMGEN1_DELAY
    realKeyAt<&V::pulseFormGenWidth, 1>(300223, kBothPasses),                     // FG_TRIGGER_PULSEFORMGEN1_WIDTH
    intKeyAt<&V::pulseFormGenDownscale, 2>(300224, kBothPasses),                  // FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE
    intKeyAt<&V::pulseFormGenDownscalePhase, 2>(300225, kBothPasses),             // FG_TRIGGER_PULSEFORMGEN2_DOWNSCALE_PHASE
    realKeyAt<&V::pulseFormGenDelay, 2>(300226, kBothPasses),                     // FG_TRIGGER_PULSEFORMGEN2_DELAY
    realKeyAt<&V::pulseFormGenWidth, 2>(300227, kBothPasses),                     // FG_TRIGGER_PULSEFORMGEN2_WIDTH
    intKeyAt<&V::pulseFormGenDownscale, 3>(300228, kBothPasses),                  // FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE
    intKeyAt<&V::pulseFormGenDownscalePhase, 3>(300229, kBothPasses),             // FG_TRIGGER_PULSEFORMGEN3_DOWNSCALE_PHASE
    realKeyAt<&V::pulseFormGenDelay, 3>(300230, kBothPasses),                     // FG_TRIGGER_PULSEFORMGEN3_DELAY
    realKeyAt<&V::pulseFormGenWidth, 3>(300231, kBothPasses),                     // FG_TRIGGER_PULSEFORMGEN3_WIDTH
    intKeyAt<&V::triggerCcSelect, 0>(300250, kBothPasses),                        // FG_TRIGGERCC_SELECT0
    intKeyAt<&V::triggerCcSelect, 1>(300251, kBothPasses),                        // FG_TRIGGERCC_SELECT1
    intKeyAt<&V::triggerCcSelect, 2>(300252, kBothPasses),                        // FG_TRIGGERCC_SELECT2
    intKeyAt<&V::triggerCcSelect, 3>(300253, kBothPasses),                        // FG_TRIGGERCC_SELECT3
    intKeyAt<&V::triggerOutSelectGpo, 0>(200384, kBothPasses),                    // FG_TRIGGEROUT_SELECT_GPO_0
    intKeyAt<&V::triggerOutSelectGpo, 1>(200385, kBothPasses),                    // FG_TRIGGEROUT_SELECT_GPO_1
    intKeyAt<&V::triggerOutSelectGpo, 2>(200386, kBothPasses),                    // FG_TRIGGEROUT_SELECT_GPO_2
    intKeyAt<&V::triggerOutSelectGpo, 3>(200387, kBothPasses),                    // FG_TRIGGEROUT_SELECT_GPO_3
    intKeyAt<&V::triggerOutSelectGpo, 4>(200388, kBothPasses),                    // FG_TRIGGEROUT_SELECT_GPO_4
    intKeyAt<&V::triggerOutSelectGpo, 5>(200389, kBothPasses),                    // FG_TRIGGEROUT_SELECT_GPO_5
    intKeyAt<&V::triggerOutSelectGpo, 6>(200390, kBothPasses),                    // FG_TRIGGEROUT_SELECT_GPO_6
    intKeyAt<&V::triggerOutSelectGpo, 7>(200391, kBothPasses),                    // FG_TRIGGEROUT_SELECT_GPO_7
    intKeyAt<&V::triggerOutSelectFrontGpo, 0>(200392, kBothPasses),               // FG_TRIGGEROUT_SELECT_FRONT_GPO_0
    intKeyAt<&V::triggerOutSelectFrontGpo, 1>(200393, kBothPasses),               // FG_TRIGGEROUT_SELECT_FRONT_GPO_1
    intKey<&V::triggerOutStatsSource>(300236, kBothPasses),                       // FG_TRIGGEROUT_STATS_SOURCE
    intKey<&V::triggerOutputEventSelect>(300242, kBothPasses),                    // FG_TRIGGER_OUTPUT_EVENT_SELECT
};

// Gray: a lookup-table switch after the image selector, no Bayer pattern, no white balance.
constexpr std::string_view kLumaRemoved[] = {
    "FG_BAYERINIT", "FG_SCALINGFACTOR_GREEN", "FG_SCALINGFACTOR_RED", "FG_SCALINGFACTOR_BLUE",
};
const ConfigKeyRow kLumaLutEnable[] = {
    intKey<&V::lutEnable>(12030, kBothPasses),                                    // FG_LUT_ENABLE
};
const RowInsertion<ConfigKeyRow> kLumaInserted[] = {
    {"FG_IMG_SELECT", kLumaLutEnable},
};

// RGB: fixed bit alignment, no Bayer pattern; white balance red, blue, green.
constexpr std::string_view kTriRemoved[] = {
    "FG_BITALIGNMENT", "FG_CUSTOM_BIT_SHIFT_RIGHT", "FG_BAYERINIT",
    "FG_SCALINGFACTOR_GREEN", "FG_SCALINGFACTOR_RED", "FG_SCALINGFACTOR_BLUE",
};
const ConfigKeyRow kTriWhiteBalance[] = {
    realKey<&V::scalingFactorRed>(13000, kBothPasses),                            // FG_SCALINGFACTOR_RED
    realKey<&V::scalingFactorBlue>(13010, kBothPasses),                           // FG_SCALINGFACTOR_BLUE
    realKey<&V::scalingFactorGreen>(13030, kBothPasses),                          // FG_SCALINGFACTOR_GREEN
};
const RowInsertion<ConfigKeyRow> kTriInserted[] = {
    {"FG_PROCESSING_INVERT", kTriWhiteBalance},
};

// ---- one key through the getter, the parser and the setter -----------------------------------

// The key's value as the port's getter answers it; false when the getter throws or the port's
// tables have no getter for the id.
bool getValue(DualAreaPort& port, const DualAreaValueRow* row, ValueForm form, ConfigValue& out) {
    if (!row) return false;
    try {
        if (form == ValueForm::kText) {
            if (!row->getText) return false;
            std::array<char, kConfigTextSize> text{};
            row->getText(port, text.data(), text.size());
            text.back() = '\0';
            out.text = text.data();
            return true;
        }
        if (!row->get) return false;
        // Room for any scalar a getter may write, whatever the key's form.
        alignas(8) unsigned char raw[16] = {};
        row->get(port, raw, typeCodeOf(form));
        if (form == ValueForm::kDouble) std::memcpy(&out.real, raw, sizeof out.real);
        else std::memcpy(&out.integer, raw, sizeof out.integer);
        return true;
    } catch (std::int32_t) {
        return false;
    }
}

// True when a text key line reads back as the same text: the reader takes a line in pieces of
// at most 255 characters and ends a value at a quote, ';' or '=' (or a line end).
bool textReadsBack(const char* name, const std::string& text) {
    const std::size_t line = std::strlen(name) + text.size() + 5;   // name='text'; and the line end
    return line < files::kLinePieceSize && text.find_first_of("'=;\r\n") == std::string::npos;
}

// Writes the key line; false when the value cannot come back as written (the line is written
// all the same, so nothing is lost from the file).
bool writeValue(files::Fg_ConfigFileParser& parser, const char* name, ValueForm form, const ConfigValue& value) {
    switch (form) {
    case ValueForm::kInteger: parser.writeConfigFileIntKey(name, value.integer); return true;
    case ValueForm::kDouble: parser.wrtiteConfigFileDoubleKey(name, value.real); return true;
    case ValueForm::kText: {
        // The same bound as the load's: at most 1023 characters.
        const std::string bounded = value.text.substr(0, kConfigTextSize - 1);
        parser.writeConfigFile(name, bounded.c_str());
        return bounded == value.text && textReadsBack(name, bounded);
    }
    }
    return true;
}

// Reads the key of a port's section; false when the parser does not deliver it.
bool readValue(files::Fg_ConfigFileParser& parser, std::int32_t port, const char* name, ValueForm form,
               ConfigValue& out) {
    switch (form) {
    case ValueForm::kInteger: return parser.parsePortIntKey(port, name, &out.integer) == 0;
    case ValueForm::kDouble: return parser.parsePortDoubleKey(port, name, &out.real) == 0;
    case ValueForm::kText: {
        std::array<char, kConfigTextSize> text{};
        if (parser.parsePortStringKey(port, name, text.data()) != 0) return false;
        text.back() = '\0';
        out.text = text.data();
        return true;
    }
    }
    return false;
}

const void* valuePointer(const ConfigValue& value, ValueForm form) {
    switch (form) {
    case ValueForm::kDouble: return &value.real;
    case ValueForm::kText: return value.text.c_str();
    case ValueForm::kInteger: break;
    }
    return &value.integer;
}

const char* nameOf(const ConfigKeyRow& key) {
    // The FG rows' names are literals, so the view ends with a terminator.
    return key.key().data();
}

// One port of a load. False when a key is missing (stop) or a value was refused (go on).
enum class PortLoad { kApplied, kRefused, kMissingKey };

PortLoad loadPort(FgZtWrapperImpl& object, std::int32_t portIndex, files::Fg_ConfigFileParser& parser) {
    DualAreaPort& port = object.port(portIndex);
    DualAreaPortValues& values = object.portValues(portIndex);
    const DualAreaValueTable& table = dualAreaValueTable(object.applet());
    const std::span<const ConfigKeyRow> keys = configKeyRows(object.applet());

    // What the port held before the load, for the values a setter refuses.
    std::vector<ConfigValue> before(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (keys[i].shadow) keys[i].shadow.load(values, before[i]);
    }

    // Pass 1: the file's values become the shadow values, unchecked.
    for (const ConfigKeyRow& key : keys) {
        if (!key.readInPass1()) continue;
        ConfigValue value;
        if (!readValue(parser, portIndex, nameOf(key), key.form, value)) return PortLoad::kMissingKey;
        if (key.shadow) key.shadow.store(values, value);
    }

    // Pass 2: each value through its setter, which checks it against the port's file values.
    bool refused = false;
    for (const ConfigKeyRow& key : keys) {
        if (!key.readInPass2()) continue;
        ConfigValue value;
        if (!readValue(parser, portIndex, nameOf(key), key.form, value)) return PortLoad::kMissingKey;
        const DualAreaValueRow* row = table.find(key.fgId);
        if (!row || !row->set) {
            refused = true;
            continue;
        }
        try {
            row->set(port, valuePointer(value, key.form), typeCodeOf(key.form), true);
        } catch (std::int32_t) {
            refused = true;
            // The setter put back what it found, the file's value of pass 1, which the design
            // never took: give the parameter, and the pass-1 values its setter carries, their
            // values from before the load, and let the setter bring the design back in line.
            bool restored = false;
            for (std::size_t i = 0; i < keys.size(); ++i) {
                const ConfigKeyRow& other = keys[i];
                const bool same = other.fgId == key.fgId && other.readInPass1();
                const bool carried = other.appliedBy == key.fgId && !other.readInPass2();
                if ((same || carried) && other.shadow) {
                    other.shadow.store(values, before[i]);
                    restored = true;
                }
            }
            if (restored && key.shadow) {
                ConfigValue previous;
                key.shadow.load(values, previous);
                row->set(port, valuePointer(previous, key.form), typeCodeOf(key.form), false);
            }
        }
    }
    return refused ? PortLoad::kRefused : PortLoad::kApplied;
}

}  // namespace

std::span<const ConfigKeyRow> configKeyRows(DualAreaApplet applet) {
    static const DualAreaMemberTables<ConfigKeyRow> tables(kMosaicKeys, {kLumaRemoved, kLumaInserted},
                                                           {kTriRemoved, kTriInserted});
    return tables.of(applet);
}

std::int32_t saveDualAreaParameters(FgZtWrapperImpl& object, files::Fg_ConfigFileParser& parser) {
    const DualAreaValueTable& table = dualAreaValueTable(object.applet());
    const std::span<const ConfigKeyRow> keys = configKeyRows(object.applet());
    std::int32_t result = 0;
    for (std::int32_t p = 0; p < object.processCount() && p < kDualAreaPortCount; ++p) {
        DualAreaPort& port = object.port(p);
        parser.writePortSection(p);
        for (const ConfigKeyRow& key : keys) {
            ConfigValue value;
            if (!getValue(port, table.find(key.fgId), key.form, value)) {
                if (!key.shadow) {
                    // Nothing to write in its place: the file would lack the line.
                    if (result == 0) result = files::kFileAccessError;
                    continue;
                }
                key.shadow.load(object.portValues(p), value);
            }
            if (!writeValue(parser, nameOf(key), key.form, value) && result == 0) {
                result = files::kFileAccessError;
            }
        }
    }
    return result;
}

bool loadDualAreaParameters(FgZtWrapperImpl& object, files::Fg_ConfigFileParser& parser) {
    bool applied = true;
    for (std::int32_t p = 0; p < object.processCount() && p < kDualAreaPortCount; ++p) {
        switch (loadPort(object, p, parser)) {
        case PortLoad::kMissingKey: return false;
        case PortLoad::kRefused: applied = false; break;
        case PortLoad::kApplied: break;
        }
    }
    return applied;
}

}  // namespace orvo::models::dual_area
