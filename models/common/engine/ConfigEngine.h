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
// shadow value. A key that only the save writes (a status) is left out when it cannot be read;
// a key the load needs that can be neither read nor taken from a shadow fails the save (-5001),
// as does a text the reader would give back cut (ConfigText.h).
//
// A load is all or nothing. It reads every key of a port first, each value in its row's form
// (a missing key or a value that is no such number refuses the file); pass 1 then stores each
// value as the port's shadow value without a setter, so that pass 2, which hands the values to
// the setters in key order, validates and computes against the file's values of the whole port
// (also where a setter otherwise checks what the design runs: the trigger's pulses, see
// GroupApplet::applyingFile), whatever the board held before.
// A key stored in pass 1 only (its value reaches the design through a later setter: the
// simulator's speed mode, the lookup-table type) must then hold as well: inside the limits its
// node shows, or, for a value the port computes, what the port runs now that the setters took the
// file (a gap the mode keeps in effect while its node is narrowed, a rate the rounding of its
// period put a hair beyond its limit): such a value the save itself wrote, from a state sets
// reached. A value refused anywhere refuses the file, and every value the load changed, in the
// applet (shadow values, node limits and access) and in the design, is put back as it was. A key
// whose setter answers that the design lacks the feature (-2031, and its getter says the same) is
// skipped with one log line.

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/Logging.h"
#include "framework/files/ConfigText.h"
#include "framework/files/FileStatus.h"
#include "framework/files/Fg_ConfigFileParser.h"
#include "framework/files/TextNumbers.h"
#include "framework/info/ParameterInfoTree.h"
#include "framework/sdk/DesignWriteLog.h"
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

// The text a key line carries for a value of the form (what the writers below write): integers in
// decimal, doubles with 12 significant digits ("%.12g": 8.0 is "8", 1.008 "1.008").
inline std::string valueText(KeyForm form, const Value& value) {
    switch (form) {
    case KeyForm::Integer: return files::formatInt(static_cast<std::int32_t>(value.integer)).c_str();
    case KeyForm::UInt64: return files::formatUInt(static_cast<std::uint64_t>(value.integer)).c_str();
    case KeyForm::Int64: return files::formatInt(value.integer).c_str();
    case KeyForm::Double: return files::formatDouble(value.real, 12).c_str();
    case KeyForm::Text: return value.text;
    }
    return {};
}

// True when two values of a key are the same as a file states them.
inline bool sameInFile(KeyForm form, const Value& a, const Value& b) { return valueText(form, a) == valueText(form, b); }

// Writes the key line; false when the value cannot come back as it is.
inline bool writeValue(files::Fg_ConfigFileParser& parser, const char* name, KeyForm form, const Value& value) {
    if (form == KeyForm::Text) {
        if (!files::configTextReadsBack(name, value.text)) return false;
        parser.writeConfigFile(name, value.text.c_str());
        return true;
    }
    parser.writeConfigFileValue(name, valueText(form, value).c_str());
    return true;
}

// ---- Reading a value strictly ---------------------------------------------------------------------
// A number key holds exactly one number of the row's form (white space around it allowed): a
// text that is no number, a number with more after it, one outside the form or a double that is
// not finite refuses the file instead of loading as 0.

inline std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

template <class T>
bool parseWhole(std::string_view text, T& out) {
    text = trimmed(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    const auto [next, error] = std::from_chars(text.data(), end, out);
    return error == std::errc{} && next == end;
}

template <class G>
bool parseValue(const Row<G>& row, std::string_view text, Value& out) {
    switch (keyFormOf(row)) {
    case KeyForm::Text:
        out.text = std::string(text);
        return true;
    case KeyForm::Double:
        return parseWhole(text, out.real) && std::isfinite(out.real);
    case KeyForm::UInt64: {
        std::uint64_t v = 0;
        if (!parseWhole(text, v)) return false;
        out.integer = static_cast<std::int64_t>(v);
        return true;
    }
    case KeyForm::Int64:
        return parseWhole(text, out.integer);
    case KeyForm::Integer: {
        // A 32-bit key is written as a signed number ("%d"); an unsigned one may also be given
        // as the unsigned number of the same bits.
        std::int64_t v = 0;
        if (!parseWhole(text, v)) return false;
        const bool fits = (v >= INT32_MIN && v <= INT32_MAX) || (row.form == Form::UInt32 && v >= 0 && v <= UINT32_MAX);
        if (!fits) return false;
        out.integer = row.form == Form::UInt32 ? static_cast<std::uint32_t>(v) : static_cast<std::int32_t>(v);
        return true;
    }
    }
    return false;
}

// The raw value text of a key in a port's section; false when the section does not hold it.
inline bool readText(files::Fg_ConfigFileParser& parser, std::int32_t port, const char* name, std::string& out) {
    char text[files::kLinePieceSize];   // the reader's value is at most a line piece
    if (parser.parsePortStringKey(port, name, text) != 0) return false;
    text[files::kLinePieceSize - 1] = '\0';
    out = text;
    return true;
}

// ---- Whether a stored value holds ----------------------------------------------------------------

// True when a value lies inside what the node shows (a node without limits takes any value).
template <class G>
bool insideNode(const info::ParameterInfoNode& node, const Row<G>& row, const Value& value) {
    using namespace info;
    switch (node.kind) {
    case kKindInteger: {
        // The tables keep an unsigned node's limits as 32-bit patterns.
        const auto v = static_cast<std::uint32_t>(value.integer);
        const auto lo = static_cast<std::uint32_t>(node.value.int32Range.minimum);
        const auto hi = static_cast<std::uint32_t>(node.value.int32Range.maximum);
        return v >= lo && v <= hi && checkStep(v, node.value.int32Range.step) == calc::kOk;
    }
    case kKindSignedInteger: {
        const auto v = static_cast<std::int32_t>(value.integer);
        return v >= node.value.int32Range.minimum && v <= node.value.int32Range.maximum &&
               checkStep(v, node.value.int32Range.step) == calc::kOk;
    }
    case kKindEnumeration:
        for (std::int32_t i = 0; i < node.value.enumeration.entryCount; ++i) {
            if (node.value.enumeration.values[i] == static_cast<std::int32_t>(value.integer)) return true;
        }
        return false;
    case kKindDouble:
        return value.real >= node.value.doubleRange.minimum && value.real <= node.value.doubleRange.maximum;
    case kKindUnsignedInteger64: {
        const auto v = static_cast<std::uint64_t>(value.integer);
        return v >= node.value.uint64Range.minimum && v <= node.value.uint64Range.maximum;
    }
    case kKindString:
        return files::configTextReadsBack(row.name, value.text);
    default:
        return true;
    }
}

// A file states a double with 12 significant digits, so a value at a limit of its node comes back a
// hair outside it ("500" for 499.99999999999994): a value outside the node that is the 12-digit
// form of the node's limit stands for the limit itself.
template <class G>
Value withinNodeLimit(const info::ParameterInfoNode* node, const Row<G>& row, Value value) {
    if (node == nullptr || node->kind != info::kKindDouble || row.form != Form::Double) return value;
    const double minimum = node->value.doubleRange.minimum;
    const double maximum = node->value.doubleRange.maximum;
    if (value.real < minimum && sameInFile(KeyForm::Double, value, Value{0, minimum, {}})) value.real = minimum;
    if (value.real > maximum && sameInFile(KeyForm::Double, value, Value{0, maximum, {}})) value.real = maximum;
    return value;
}

// A value stored in pass 1 that no setter of its own checked: it must lie inside the limits its
// node shows, as a set would check it. A value the port computes (a rate of the speed mode, a gap
// the mode does not count, a rate the rounding of its period put a hair beyond the limit it was
// set at) may also be what the save computed: then it is what the port computes now, from the
// values the setters took.
template <class G>
bool storedValueHolds(Port<G>& port, const Row<G>& row, const Value& fileValue) {
    const info::ParameterInfoNode* node = port.node(row.id);
    const bool computed = row.get != nullptr || row.getText != nullptr || row.read.isSet() || row.constant != nullptr;
    if (node != nullptr && insideNode(*node, row, withinNodeLimit(node, row, fileValue))) return true;
    if (node != nullptr && computed) {
        Value now;
        return getValue(port, row, now) && sameInFile(keyFormOf(row), now, fileValue);
    }
    if (node != nullptr) return false;
    ScalarValue v;
    v.integer = fileValue.integer;
    v.real = fileValue.real;
    return row.form == Form::Text || checkScalar(row.check, row.form, v, port.port()) == calc::kOk;
}

// True when the design lacks what a key sets: its setter answered -2031 and its getter says the
// same.
template <class G>
bool featureAbsent(Port<G>& port, const Row<G>& row, std::int32_t code) {
    if (code != calc::kErrUnsupported || !row.readable()) return false;
    try {
        std::array<char, kConfigTextSize> scratch{};
        if (answersText(row)) {
            getTextByRow(port, row, scratch.data(), scratch.size());
        } else {
            getByRow(port, row, scratch.data(), typeCodeOf(row.form));
        }
        return false;
    } catch (std::int32_t answer) {
        return answer == calc::kErrUnsupported;
    }
}

// One log line about a key of a port.
template <class G>
void reportKey(GroupApplet<G>& object, const Row<G>& row, std::int32_t port, const char* what) {
    namespace logging = tools::logging;
    tools::logging::Logger* logger = object.getLogger();
    if (logger == nullptr || !logger->isEnabled(logging::LevelWarning)) return;
    const std::string text = std::string("configuration key '") + row.name + "' of port " + std::to_string(port) + " " + what;
    logger->log(logging::LevelWarning, logging::formatLogLine(text));
}

// What a load may change, kept so that a refused load can put it back: every port's values, what
// the ports share, the info nodes and, through the binding's write log, the design.
template <class G>
class LoadTransaction {
public:
    explicit LoadTransaction(GroupApplet<G>& object)
        : object_(object), shared_(object.shared()) {
        values_.reserve(static_cast<std::size_t>(object.processCount()));
        for (std::int32_t p = 0; p < object.processCount(); ++p) values_.push_back(object.portValues(p));
        if (const info::ParameterInfoTree* tree = object.binding().getParameterInfoTree()) {
            nodes_ = tree->captureNodeStates();
        }
        object.binding().setWriteLog(&log_);
        object.setApplyingFile(true);
    }
    ~LoadTransaction() {
        object_.setApplyingFile(false);
        object_.binding().setWriteLog(nullptr);
    }
    LoadTransaction(const LoadTransaction&) = delete;
    LoadTransaction& operator=(const LoadTransaction&) = delete;

    void rollBack() {
        sdk::SdkBinding& binding = object_.binding();
        binding.setWriteLog(nullptr);
        log_.undo(binding);
        for (std::int32_t p = 0; p < object_.processCount(); ++p) {
            object_.portValues(p) = values_[static_cast<std::size_t>(p)];
        }
        object_.shared() = shared_;
        if (info::ParameterInfoTree* tree = binding.getParameterInfoTree()) tree->restoreNodeStates(nodes_);
    }

private:
    GroupApplet<G>& object_;
    std::vector<typename G::Values> values_;
    typename G::Shared shared_;
    std::vector<info::ParameterInfoTree::NodeState> nodes_;
    sdk::DesignWriteLog log_;
};

// One key of a port as the load reads it.
template <class G>
struct FileKey {
    const Row<G>* row;
    Value value;
};

// Applies the port's section; false when the file is refused (the caller puts everything back).
template <class G>
bool loadPort(GroupApplet<G>& object, std::int32_t portIndex, files::Fg_ConfigFileParser& parser) {
    Port<G>& port = object.port(portIndex);
    typename G::Values& values = object.portValues(portIndex);
    const Member<G>& member = object.member();

    // Every key the load reads, read once and in its row's form, before anything changes.
    std::vector<FileKey<G>> keys;
    keys.reserve(member.configOrder().size());
    std::string text;
    for (std::int32_t id : member.configOrder()) {
        const Row<G>* row = member.find(id);
        if (!row->mcf.pass1() && !row->mcf.pass2()) continue;
        FileKey<G> key{row, {}};
        if (!readText(parser, portIndex, row->name, text)) {
            reportKey(object, *row, portIndex, "is missing: the file is refused");
            return false;
        }
        if (!parseValue(*row, text, key.value)) {
            reportKey(object, *row, portIndex, "holds no value of its kind: the file is refused");
            return false;
        }
        keys.push_back(std::move(key));
    }

    // Pass 1: the file's values become the shadow values.
    for (const FileKey<G>& key : keys) {
        if (key.row->mcf.pass1() && key.row->shadow) storeShadow(key.row->shadow, values, key.value);
    }

    // Pass 2: each value through its setter, which checks it against the port's file values.
    for (const FileKey<G>& key : keys) {
        const Row<G>& row = *key.row;
        if (!row.mcf.pass2()) continue;
        if (row.mcf.summary()) {
            Value now;
            if (getValue(port, row, now) && sameInFile(keyFormOf(row), now, key.value)) continue;
        }
        try {
            if (row.readOnly()) throw applet::kErrorReadOnly;
            const Value value = withinNodeLimit(port.node(row.id), row, key.value);
            setByRow(port, row, value.pointer(row.form), typeCodeOf(row.form), true);
        } catch (std::int32_t code) {
            if (featureAbsent(port, row, code)) {
                reportKey(object, row, portIndex, "is skipped: the design has no such feature");
            } else {
                reportKey(object, row, portIndex, ("is refused by its setter (" + std::to_string(code) + "): the file is refused").c_str());
                return false;
            }
        }
    }

    // The values of pass 1 that a later setter carried, checked against limits that describe the
    // port as loaded.
    port.refreshDependents();
    for (const FileKey<G>& key : keys) {
        if (key.row->mcf.pass1() && !key.row->mcf.pass2() && !storedValueHolds(port, *key.row, key.value)) {
            reportKey(object, *key.row, portIndex, "holds a value the applet does not take now: the file is refused");
            return false;
        }
    }
    return true;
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
                // A status only the save writes is left out; a key the load needs comes from
                // its shadow, and without one the file would lack a line the load reads.
                if (!key.mcf.pass1() && !key.mcf.pass2()) continue;
                if (!key.shadow) {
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
    LoadTransaction<G> transaction(object);
    for (std::int32_t p = 0; p < object.processCount(); ++p) {
        if (!loadPort(object, p, parser)) {
            transaction.rollBack();
            return false;
        }
    }
    return true;
}

}  // namespace orvo::models
