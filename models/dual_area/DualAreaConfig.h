#pragma once
// The port sections of a dual-area .mcf configuration file: which keys each port writes, in
// which order, and how a load applies them.
//
//   [Port A]                      one section per port, port 0 first, each with the same keys:
//   FG_TIMEOUT=1000000;           integers in decimal
//   FG_DEBUGFILE='';              texts in single quotes
//   FG_TRIGGER_FRAMESPERSECOND=8; doubles with at most 12 significant digits
//
// A key is the FG name of its parameter (from the FG rows, DualAreaFgParameters); the value
// written is what the port's getter answers (DualAreaValues.h). A load reads each port in two
// passes: pass 1 stores the file's values as the port's shadow values without a setter, so that
// pass 2, which hands the values to the setters in the order of the defaults, validates and
// computes against the file's values of the whole port.
//
//   for (const ConfigKeyRow& key : configKeyRows(DualAreaApplet::kTri)) ...   // 88 keys in order
//   saveDualAreaParameters(object, parser);    // what FgZtWrapperImpl::saveParameters does
//   loadDualAreaParameters(object, parser);    // and loadParameters

#include <cstdint>
#include <span>
#include <string>

#include "framework/files/Fg_ConfigFileParser.h"
#include "models/dual_area/DualAreaApplet.h"
#include "models/dual_area/DualAreaDefaults.h"
#include "models/dual_area/DualAreaPortValues.h"

namespace orvo::models::dual_area {

class FgZtWrapperImpl;

// Text values pass through a buffer of this size on both sides (1023 characters and the end).
inline constexpr std::size_t kConfigTextSize = 1024;

// One value of a key, in whichever form the key has.
struct ConfigValue {
    std::int32_t integer = 0;
    double real = 0.0;
    std::string text;
};

// Where a key's value lives in the port's value block: what pass 1 stores into, what a refused
// load puts back, and what a save writes when the getter cannot answer. Read-only keys have none.
struct ShadowField {
    void (*load)(const DualAreaPortValues& values, ConfigValue& out) = nullptr;
    void (*store)(DualAreaPortValues& values, const ConfigValue& in) = nullptr;

    explicit operator bool() const { return load != nullptr; }
};

// Which passes of a load read a key.
inline constexpr std::uint8_t kSavedOnly = 0;    // written, never read back
inline constexpr std::uint8_t kPass1 = 1;        // stored as the shadow value only
inline constexpr std::uint8_t kPass2 = 2;        // handed to the setter only
inline constexpr std::uint8_t kBothPasses = kPass1 | kPass2;

struct ConfigKeyRow {
    std::int32_t fgId;
    ValueForm form;
    std::uint8_t passes;
    ShadowField shadow;
    // For a key of pass 1 only: the FG id whose setter of pass 2 carries it to the design
    // (FG_LUT_TYPE for the processing values, the simulator's select mode for its timing).
    std::int32_t appliedBy;

    bool readInPass1() const { return (passes & kPass1) != 0; }
    bool readInPass2() const { return (passes & kPass2) != 0; }
    // The FG name: the key of the line (edits of the member tables are written with it).
    std::string_view key() const { return dualAreaFgName(fgId); }
};

// The member's keys in file order; built once, valid for the life of the process.
std::span<const ConfigKeyRow> configKeyRows(DualAreaApplet applet);

// Writes the section of each port and its keys. 0, or -5001 when the file cannot give back what
// the applet holds: a key whose getter failed and that has no stored value to fall back on (its
// line is missing), or a text the reader would cut (a line longer than its 255-character pieces,
// a quote, ';' or '=' inside). Every other key is still written.
std::int32_t saveDualAreaParameters(FgZtWrapperImpl& object, files::Fg_ConfigFileParser& parser);

// Reads and applies both ports. False when a key that a pass reads is missing (the load stops
// there; what was applied stays) or when a setter refused a value of the file: that parameter
// then gets back its value from before the load (and so do the pass-1 values its setter carries),
// the rest of the file is still applied.
bool loadDualAreaParameters(FgZtWrapperImpl& object, files::Fg_ConfigFileParser& parser);

}  // namespace orvo::models::dual_area
