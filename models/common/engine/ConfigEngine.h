#pragma once
// The port sections of a .mcf configuration file, for every group: which keys each port writes,
// in which order, and how a load applies them. The keys are the rows named by the group's
// configuration order (Group.h); a row's passes (FgRow.h, Mcf) say what a load does with it.
//
//   [Port A]                      one section per port, port 0 first, each with the same keys:
//   FG_TIMEOUT=1000000;           integers in decimal
//   FG_DEBUGFILE='';              texts in single quotes
//   FG_TRIGGER_FRAMESPERSECOND=8; doubles with at most 12 significant digits
//   FG_SIGNAL_ANALYZER_PULSE_COUNT_DIFFERENCE=-3;   64-bit values in decimal, signed or unsigned
//
// A save writes what the port's getter answers; a key whose getter fails is written from its
// shadow value, and a key with neither fails the save (-5001), as does a text the reader would
// give back cut. A load reads each port in two passes: pass 1 checks each file value against its
// row and stores it as the port's shadow value without a setter, so that pass 2, which hands
// the values to the setters in key order, validates and computes against the file's values of
// the whole port. A value refused in either pass gives that parameter (and the pass-1 values its
// setter carries) back its value from before the load; the rest of the file is still applied,
// and the load reports the refusal (false). A missing key stops the load.

#include <array>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "framework/files/FileStatus.h"
#include "framework/files/Fg_ConfigFileParser.h"
#include "models/common/engine/GroupApplet.h"
#include "models/common/engine/ValueEngine.h"

namespace orvo::models {

// Text values pass through a buffer of this size on both sides (1023 characters and the end).
inline constexpr std::size_t kConfigTextSize = 1024;

namespace config_detail {

enum class KeyForm : std::uint8_t { Integer, UInt64, Int64, Double, Text };

template <class G>
KeyForm keyFormOf(const Row<G>& row) {
    switch (row.form) {
    case Form::Double: return KeyForm::Double;
    case Form::Text: return KeyForm::Text;
    case Form::UInt64: return KeyForm::UInt64;
    case Form::Int64: return KeyForm::Int64;
    default: return KeyForm::Integer;
    }
}

// The key's value as the port's getter answers it; false when the getter throws or answers
// nothing.
template <class G>
bool getValue(Port<G>& port, const Row<G>& row, Value& out) {
    if (!row.readable()) return false;
    try {
        if (answersText(row)) {
            std::array<char, kConfigTextSize> text{};
            getTextByRow(port, row, text.data(), text.size());
            text.back() = '\0';
            out.text = text.data();
            return true;
        }
        // Room for any scalar a getter may write, whatever the key's form.
        alignas(8) unsigned char raw[16] = {};
        getByRow(port, row, raw, typeCodeOf(row.form));
        switch (keyFormOf(row)) {
        case KeyForm::Double: std::memcpy(&out.real, raw, sizeof out.real); break;
        case KeyForm::UInt64: {
            std::uint64_t v;
            std::memcpy(&v, raw, sizeof v);
            out.integer = static_cast<std::int64_t>(v);
            break;
        }
        case KeyForm::Int64: std::memcpy(&out.integer, raw, sizeof out.integer); break;
        default: {
            std::int32_t v;
            std::memcpy(&v, raw, sizeof v);
            out.integer = row.form == Form::UInt32 ? static_cast<std::uint32_t>(v) : v;
            break;
        }
        }
        return true;
    } catch (std::int32_t) {
        return false;
    }
}

// True when a text key line reads back as the same text: the reader takes a line in pieces of
// at most 255 characters and ends a value at a quote, ';' or '=' (or a line end).
inline bool textReadsBack(const char* name, const std::string& text) {
    const std::size_t line = std::strlen(name) + text.size() + 5;   // name='text'; and the line end
    return line < files::kLinePieceSize && text.find_first_of("'=;\r\n") == std::string::npos;
}

// Writes the key line; false when the value cannot come back as it is.
inline bool writeValue(files::Fg_ConfigFileParser& parser, const char* name, KeyForm form, const Value& value) {
    switch (form) {
    case KeyForm::Integer: parser.writeConfigFileIntKey(name, static_cast<std::int32_t>(value.integer)); return true;
    case KeyForm::UInt64: parser.writeConfigFileUInt64Key(name, static_cast<std::uint64_t>(value.integer)); return true;
    case KeyForm::Int64: parser.writeConfigFileInt64Key(name, value.integer); return true;
    case KeyForm::Double: parser.wrtiteConfigFileDoubleKey(name, value.real); return true;
    case KeyForm::Text: {
        if (value.text.size() >= kConfigTextSize || !textReadsBack(name, value.text)) return false;
        parser.writeConfigFile(name, value.text.c_str());
        return true;
    }
    }
    return true;
}

// Reads the key of a port's section; false when the parser does not deliver it.
inline bool readValue(files::Fg_ConfigFileParser& parser, std::int32_t port, const char* name, KeyForm form,
                      Value& out) {
    switch (form) {
    case KeyForm::Integer: {
        std::int32_t v = 0;
        if (parser.parsePortIntKey(port, name, &v) != 0) return false;
        out.integer = v;
        return true;
    }
    case KeyForm::UInt64: {
        std::uint64_t v = 0;
        if (parser.parsePortUInt64Key(port, name, &v) != 0) return false;
        out.integer = static_cast<std::int64_t>(v);
        return true;
    }
    case KeyForm::Int64: return parser.parsePortInt64Key(port, name, &out.integer) == 0;
    case KeyForm::Double: return parser.parsePortDoubleKey(port, name, &out.real) == 0;
    case KeyForm::Text: {
        std::array<char, kConfigTextSize> text{};
        if (parser.parsePortStringKey(port, name, text.data()) != 0) return false;
        text.back() = '\0';
        out.text = text.data();
        return true;
    }
    }
    return false;
}

// The check of a stored value of pass 1: its row's own check (a value no setter would take is
// never stored).
template <class G>
int checkStored(const Row<G>& row, const Value& value, std::int32_t port) {
    if (row.form == Form::Text) return calc::kOk;
    ScalarValue v;
    v.integer = row.form == Form::Int32 ? static_cast<std::int32_t>(value.integer) : value.integer;
    if (row.form == Form::UInt32) v.integer = static_cast<std::uint32_t>(value.integer);
    v.real = value.real;
    return checkScalar(row.check, row.form, v, port);
}

enum class PortLoad { kApplied, kRefused, kMissingKey };

template <class G>
PortLoad loadPort(GroupApplet<G>& object, std::int32_t portIndex, files::Fg_ConfigFileParser& parser) {
    Port<G>& port = object.port(portIndex);
    typename G::Values& values = object.portValues(portIndex);
    const Member<G>& member = object.member();
    std::vector<const Row<G>*> keys;
    keys.reserve(member.configOrder().size());
    for (std::int32_t id : member.configOrder()) keys.push_back(member.find(id));

    // What the port held before the load, for the values that are refused.
    std::vector<Value> before(keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (keys[i]->shadow) loadShadow(keys[i]->shadow, values, before[i]);
    }
    bool refused = false;
    // Puts back what the load changed of `id`: its own pass-1 value and the pass-1 values its
    // setter carries. True when anything was put back.
    const auto restore = [&](std::int32_t id) {
        bool restored = false;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            const Row<G>& other = *keys[i];
            const bool same = other.id == id && other.mcf.pass1();
            const bool carried = other.mcf.appliedBy == id && !other.mcf.pass2();
            if ((same || carried) && other.shadow) {
                storeShadow(other.shadow, values, before[i]);
                restored = true;
            }
        }
        return restored;
    };

    // Pass 1: the file's values become the shadow values, each checked against its row.
    for (const Row<G>* key : keys) {
        if (!key->mcf.pass1()) continue;
        Value value;
        if (!readValue(parser, portIndex, key->name, keyFormOf(*key), value)) return PortLoad::kMissingKey;
        if (!key->shadow) continue;
        if (checkStored(*key, value, portIndex) != calc::kOk) {
            refused = true;
            continue;
        }
        storeShadow(key->shadow, values, value);
    }

    // Pass 2: each value through its setter, which checks it against the port's file values.
    for (const Row<G>* key : keys) {
        if (!key->mcf.pass2()) continue;
        Value value;
        if (!readValue(parser, portIndex, key->name, keyFormOf(*key), value)) return PortLoad::kMissingKey;
        if (key->readOnly()) {
            refused = true;
            continue;
        }
        try {
            setByRow(port, *key, value.pointer(key->form), typeCodeOf(key->form), true);
        } catch (std::int32_t) {
            refused = true;
            // The setter put back what it found, the file's value of pass 1, which the design
            // never took: give the parameter, and the pass-1 values its setter carries, their
            // values from before the load, and let the setter bring the design back in line.
            if (restore(key->id) && key->shadow) {
                Value previous;
                loadShadow(key->shadow, values, previous);
                setByRow(port, *key, previous.pointer(key->form), typeCodeOf(key->form), false);
            }
        }
    }
    return refused ? PortLoad::kRefused : PortLoad::kApplied;
}

}  // namespace config_detail

template <class G>
std::int32_t saveConfiguration(GroupApplet<G>& object, files::Fg_ConfigFileParser& parser) {
    using namespace config_detail;
    const Member<G>& member = object.member();
    std::int32_t result = 0;
    for (std::int32_t p = 0; p < object.processCount(); ++p) {
        Port<G>& port = object.port(p);
        parser.writePortSection(p);
        for (std::int32_t id : member.configOrder()) {
            const Row<G>& key = *member.find(id);
            Value value;
            if (!getValue(port, key, value)) {
                if (!key.shadow) {
                    // Nothing to write in its place: the file would lack the line.
                    if (result == 0) result = files::kFileAccessError;
                    continue;
                }
                loadShadow(key.shadow, object.portValues(p), value);
            }
            if (!writeValue(parser, key.name, keyFormOf(key), value) && result == 0) {
                result = files::kFileAccessError;
            }
        }
    }
    return result;
}

template <class G>
bool loadConfiguration(GroupApplet<G>& object, files::Fg_ConfigFileParser& parser) {
    using namespace config_detail;
    bool applied = true;
    for (std::int32_t p = 0; p < object.processCount(); ++p) {
        switch (loadPort(object, p, parser)) {
        case PortLoad::kMissingKey: return false;
        case PortLoad::kRefused: applied = false; break;
        case PortLoad::kApplied: break;
        }
    }
    return applied;
}

}  // namespace orvo::models
