/*
 * Opens a board on an applet through the SDK and exchanges parameter values with it as text.
 * resolve or parameterAt first turns a name, an id or a registry index into a Parameter, which
 * carries the info node of that id on the given port. A per-port index of the tree's leaves, built
 * on first use, supplies that node. get and set then ask formOf which type code the value travels
 * with and convert between text and that type. When no type is known, they fall back to an untyped
 * probe or to guessing from the text. Design parameters without a registry id live in a separate
 * id range above 2000000, resolved through the simulated design behind the board.
 */
#include "sim/fgsim/Board.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

#include "framework/core/ValueRecords.h"
#include "framework/info/NodeFields.h"
#include "sim/grabcore5/SimBoard.h"

namespace orvo::fgsim {
namespace {

namespace type = values::TypeCode;

// Parameter id through which describe asks the applet for the description of a name.
constexpr std::int32_t kFgParamDescr = 24114;
// Returned by designParameterId when neither the node index nor the design gives an id.
constexpr std::int32_t kUnknownParameter = -2070;
// Design ids are shifted by this into the board's id space, and formOf subtracts it again: design
// id 5 becomes 2000005 and back.
constexpr std::int32_t kDesignParameterIdBase = 2000000;
// Stripped before the name is looked up on the inner handle; sizeof minus 1 leaves out the
// terminator.
constexpr const char kDesignParameterPrefix[] = "DZTA_";
// Without an info node the type of a value is unknown, and an applet answers a text parameter
// with its text whatever type code is asked for: such values go through cells this large.
constexpr std::size_t kUntypedCell = 1 << 20;
// Least size of the zero-filled buffer an untyped set passes: "7" still goes in a 16-byte buffer.
constexpr std::size_t kPaddedValue = 16;

// Trees deeper than this are taken as damaged and not followed further.
constexpr int kMaxDepth = 32;

// The type code a value of this node travels with.
std::int32_t typeOfNode(const ParameterInfoNode* node) {
    // With no node, a value is taken to be a signed 32-bit integer.
    if (!node) return type::Int32;
    switch (node->kind) {
        case info::kKindInteger: return type::Uint32;
        case info::kKindEnumeration: return type::Int32;
        case info::kKindString: return type::String;
        case info::kKindDouble: return type::Double;
        case info::kKindIntegerArray:
        // Both integer-array kinds travel as a FieldAccess record.
        case info::kKindIntegerArray2: return type::FieldAccess;
        case info::kKindUnsignedInteger64: return type::Uint64;
        case info::kKindSignedInteger: return type::Int32;
        case info::kKindInteger64: return type::Int64;
        default: return type::Int32;
    }
}

// Calls fn(leaf) for every parameter node of a process's tree (top-level categories through their
// next links).
template <class Fn>
void forEachLeaf(const ParameterInfoNode* root, Fn&& fn) {
    struct Walker {
        Fn& fn;
        void visit(const ParameterInfoNode* node, int depth) {
            // The depth limit also stops a category that lists itself as a child.
            if (!node || depth > kMaxDepth) return;
            if (node->kind == info::kKindCategory) {
                const auto& c = node->value.category;
                // A category with a null children pointer is treated as empty whatever its count
                // says.
                for (std::int32_t i = 0; c.children && i < c.childCount; ++i) visit(c.children[i], depth + 1);
                return;
            }
            fn(node);
        }
    } walker{fn};
    int topLevel = 0;
    // At most 4096 top-level entries are followed, so a next chain that loops back still ends.
    for (const ParameterInfoNode* category = root; category && topLevel < 4096; category = category->next, ++topLevel) {
        walker.visit(category, 0);
    }
}

// Accepts an optional leading '-' and an optional 0x prefix, and the whole text must be digits.
// "-0x10" gives -16, while "+5", " 5" and "" fail. "0x" alone falls back to base 10 and fails on
// the 'x'.
bool parseInteger(const std::string& text, std::int64_t* value) {
    const char* first = text.data();
    const char* last = first + text.size();
    bool negative = false;
    if (first != last && *first == '-') {
        negative = true;
        ++first;
    }
    int base = 10;
    if (last - first > 2 && first[0] == '0' && (first[1] == 'x' || first[1] == 'X')) {
        base = 16;
        first += 2;
    }
    std::uint64_t magnitude = 0;
    const auto [end, error] = std::from_chars(first, last, magnitude, base);
    if (error != std::errc() || end != last || first == last) return false;
    if (negative) {
        // The magnitude may reach 2^63 so that INT64_MIN parses. The negation is done in unsigned
        // arithmetic and then cast back.
        if (magnitude > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) + 1) return false;
        *value = static_cast<std::int64_t>(0 - magnitude);
    } else {
        *value = static_cast<std::int64_t>(magnitude);  // 64-bit patterns above INT64_MAX wrap on purpose
    }
    return true;
}

bool parseDouble(const std::string& text, double* value) {
    const char* first = text.data();
    const char* last = first + text.size();
    // The whole text must be consumed, so a leading '+', surrounding spaces or trailing characters
    // make it fail.
    const auto [end, error] = std::from_chars(first, last, *value);
    return error == std::errc() && end == last && first != last;
}

std::string formatDouble(double value) {
    char text[64];
    // Fifteen significant digits: 0.1 prints as "0.1", 1e20 as "1e+20".
    std::snprintf(text, sizeof text, "%.15g", value);
    return text;
}

// The entry of an enumeration node that has this value, as "value (NAME)".
std::string enumerationText(const ParameterInfoNode* node, std::int32_t value) {
    // A value with no matching entry shows as the bare number. For a match, the constant name is
    // preferred over the display name, and the first matching entry wins.
    std::string text = std::to_string(value);
    const auto& e = node->value.enumeration;
    for (std::int32_t i = 0; i < e.entryCount; ++i) {
        if (e.values && e.values[i] == value) {
            const char* name = e.constantNames && e.constantNames[i] ? e.constantNames[i]
                             : e.names && e.names[i]                 ? e.names[i]
                                                                     : nullptr;
            if (name) text += std::string(" (") + name + ")";
            break;
        }
    }
    return text;
}

// The value of an enumeration entry named by its constant name or display name.
bool enumerationValue(const ParameterInfoNode* node, const std::string& name, std::int32_t* value) {
    const auto& e = node->value.enumeration;
    // Both the constant and the display name are compared, and the first entry matching either
    // wins. With no values array, nothing can match.
    for (std::int32_t i = 0; i < e.entryCount; ++i) {
        const bool constant = e.constantNames && e.constantNames[i] && name == e.constantNames[i];
        const bool display = e.names && e.names[i] && name == e.names[i];
        if ((constant || display) && e.values) {
            *value = e.values[i];
            return true;
        }
    }
    return false;
}

}  // namespace

std::unique_ptr<Board> Board::open(const std::string& applet, const std::string& directory, std::uint32_t flags,
                                   std::int32_t* error) {
    // An empty directory string is passed as null rather than as "".
    OrvoBoardRecord* record = Fg_InitBoardEx(applet.c_str(), directory.empty() ? nullptr : directory.c_str(), 0,
                                             flags, error);
    // On failure *error already holds the SDK's code set by Fg_InitBoardEx.
    if (!record) return nullptr;
    return std::unique_ptr<Board>(new Board(record));
}

// The record from open is released here; copying is deleted so only one Board ever releases it.
Board::~Board() { Fg_FreeGrabber(record_); }

const char* Board::accessText(const ParameterInfoNode* node) {
    if (!node) return "?";
    // A set moves access flags while a host may read them: read as one atomic access.
    const std::int32_t access = info::loadNodeField(node->access);
    // Writable and readable gives "rw", writable alone "w", readable alone "r", neither "-".
    if (access & info::kAccessWritable) return (access & info::kAccessReadable) ? "rw" : "w";
    return (access & info::kAccessReadable) ? "r" : "-";
}

void Board::indexNodes(std::uint32_t port) {
    NodeIndex& index = nodes_[port];
    // Built once per port and never rebuilt, so the maps keep pointers into the tree the record
    // handed out at that time.
    if (index.built) return;
    index.built = true;
    const auto* root = static_cast<const ParameterInfoNode*>(Fg_getParameterInfo(record_, static_cast<std::int32_t>(port)));
    forEachLeaf(root, [&](const ParameterInfoNode* node) {
        // emplace keeps the first node seen for a repeated id or name.
        index.byId.emplace(node->fgId, node);
        if (node->fgName) index.byName.emplace(node->fgName, node);
    });
}

Board::ValueForm Board::formOfNode(const ParameterInfoNode* node) {
    // Only array forms carry an entry count, and a negative element count becomes 0.
    ValueForm form{typeOfNode(node), 0, node};
    if (form.type == type::FieldAccess) {
        const std::int32_t count = node->value.integerArray.elementCount;
        form.entries = count > 0 ? static_cast<std::uint32_t>(count) : 0;
    }
    return form;
}

Board::ValueForm Board::formOf(const Parameter& parameter, std::uint32_t port) {
    if (parameter.node) return formOfNode(parameter.node);
    // No node and an id outside the design range gives type 0, which get and set treat as untyped.
    if (parameter.id <= kDesignParameterIdBase) return {};
    // A design parameter (DZTA_) that the applet exposes without a node of its own: the design's
    // own node of it, else the type the design gives it. Its bytes would not tell: 16777214 is
    // FE FF FF 00, a text as much as a number.
    void* inner = sim::board::innerHandleOfBoard(record_);
    if (!inner) return {};
    // For example, id 2000005 looks for design id 5 on the inner handle's tree.
    const std::int32_t designId = parameter.id - kDesignParameterIdBase;
    const ParameterInfoNode* designNode = nullptr;
    forEachLeaf(static_cast<const ParameterInfoNode*>(Fg_getParameterInfo(inner, static_cast<std::int32_t>(port))),
                [&](const ParameterInfoNode* node) {
                    if (!designNode && node->fgId == designId) designNode = node;
                });
    if (designNode) return formOfNode(designNode);
    const std::shared_ptr<sim::Design> design = sim::board::designOfInnerHandle(inner);
    sim::ParameterSpec spec;
    // A design or name lookup that fails leaves the form unknown.
    if (!design || !design->parameter(design->parameterName(designId), &spec)) return {};
    if (spec.isArray) {
        // The design's arrays of integers travel as a range of unsigned 32-bit entries.
        if (spec.type == sim::kTypeDouble) return {};
        // The entry count comes from the design's element list, and no node is attached, so no
        // enumeration names apply.
        return {type::FieldAccess, static_cast<std::uint32_t>(spec.elements.size()), nullptr};
    }
    return {spec.type, 0, nullptr};
}

const ParameterInfoNode* Board::nodeOf(std::int32_t id, std::uint32_t port) {
    indexNodes(port);
    const NodeIndex& index = nodes_[port];
    auto found = index.byId.find(id);
    return found == index.byId.end() ? nullptr : found->second;
}

std::int32_t Board::parameterCount() const { return Fg_getNrOfParameter(record_); }

Parameter Board::parameterAt(std::int32_t index, std::uint32_t port) {
    Parameter parameter;
    const char* name = Fg_getParameterName(record_, index);
    parameter.name = name ? name : "";
    parameter.id = Fg_getParameterId(record_, index);
    // A negative registry id with a non-empty name is retried as a design parameter; the result
    // may still be -2070.
    if (parameter.id < 0 && !parameter.name.empty()) parameter.id = designParameterId(parameter.name, port);
    // An id with no node, -2070 included, leaves node null.
    parameter.node = nodeOf(parameter.id, port);
    return parameter;
}

bool Board::isListed(const std::string& name) const {
    const std::int32_t count = parameterCount();
    for (std::int32_t index = 0; index < count; ++index) {
        const char* listed = Fg_getParameterName(record_, index);
        if (listed && name == listed) return true;
    }
    return false;
}

std::int32_t Board::designParameterId(const std::string& name, std::uint32_t port) {
    // Names outside the FG table (DZTA_) have no id in the registry: their info node carries it,
    // and without a node the simulated design tells the id of the design parameter they expose.
    indexNodes(port);
    auto found = nodes_[port].byName.find(name);
    if (found != nodes_[port].byName.end()) return found->second->fgId;
    if (!name.starts_with(kDesignParameterPrefix)) return kUnknownParameter;
    void* inner = sim::board::innerHandleOfBoard(record_);
    const std::int32_t designId =
        inner ? Fg_getParameterIdByName(inner, name.c_str() + sizeof kDesignParameterPrefix - 1) : kUnknownParameter;
    return designId >= 1 ? designId + kDesignParameterIdBase : kUnknownParameter;
}

std::int32_t Board::resolve(const std::string& nameOrId, std::uint32_t port, Parameter* out) {
    std::int64_t number = 0;
    // Only non-negative numbers up to INT32_MAX count as ids, hex included ("0x10" is id 16). "-5"
    // or a larger number is looked up as a name.
    if (!nameOrId.empty() && nameOrId[0] != '-' && parseInteger(nameOrId, &number) &&
        number <= std::numeric_limits<std::int32_t>::max()) {
        out->id = static_cast<std::int32_t>(number);
        out->node = nodeOf(out->id, port);
        // The node's own name is preferred; otherwise the text typed is kept as the name.
        out->name = out->node && out->node->fgName ? out->node->fgName : nameOrId;
        return 0;
    }
    std::int32_t id = Fg_getParameterIdByName(record_, nameOrId.c_str());
    if (id < 0) {
        // The design fallback is tried only for names the applet lists by index; any other unknown
        // name returns the registry's own negative code.
        const std::int32_t exposed = isListed(nameOrId) ? designParameterId(nameOrId, port) : kUnknownParameter;
        if (exposed < 0) return id;
        id = exposed;
    }
    out->name = nameOrId;
    out->id = id;
    out->node = nodeOf(id, port);
    return 0;
}

std::int32_t Board::getUntyped(const Parameter& parameter, std::uint32_t port, std::string* text) {
    // Asked twice over two fill patterns, the bytes the applet wrote are those alike in both.
    std::vector<unsigned char> first(kUntypedCell, 0xA5), second(kUntypedCell, 0x5A);
    // Each call gets a fresh 1 MiB cell, one filled with 0xA5 and one with 0x5A, so bytes the
    // applet left alone differ between them.
    std::int32_t result = Fg_getParameterWithType(record_, parameter.id, first.data(), port, type::Int32);
    if (result == 0) result = Fg_getParameterWithType(record_, parameter.id, second.data(), port, type::Int32);
    if (result != 0) return result;
    std::size_t written = 0;
    while (written < kUntypedCell && first[written] == second[written]) ++written;
    // Forces a terminator so the text branch below cannot read past the cell.
    first.back() = 0;
    // Four bytes are an integer whatever they look like; a text of up to three characters shows
    // as its number.
    bool textLike = written > 0 && written != sizeof(std::int32_t) && first[written - 1] == 0;
    for (std::size_t i = 0; textLike && i + 1 < written; ++i) textLike = first[i] >= 0x20 || first[i] == '\t';
    // Four bytes become a signed integer: 2A 00 00 00 reads as "42" on a little-endian host.
    if (!textLike && written == sizeof(std::int32_t)) {
        std::int32_t value = 0;
        std::memcpy(&value, first.data(), sizeof value);
        *text = std::to_string(value);
    } else if (!textLike && written == sizeof(double)) {
        // Eight bytes are a double or a 64-bit integer; a double of no plausible size is taken
        // for the integer.
        double value = 0;
        std::memcpy(&value, first.data(), sizeof value);
        const double size = std::fabs(value);
        // Zero, or a finite magnitude between 1e-9 and 1e18, is shown as a double. Anything else,
        // such as a NaN pattern, prints as the unsigned 64-bit number.
        if (value == 0 || (std::isfinite(value) && size >= 1e-9 && size <= 1e18)) {
            *text = formatDouble(value);
        } else {
            std::uint64_t bits = 0;
            std::memcpy(&bits, first.data(), sizeof bits);
            *text = std::to_string(bits);
        }
    } else {
        *text = reinterpret_cast<const char*>(first.data());
    }
    return 0;
}

std::int32_t Board::get(const Parameter& parameter, std::uint32_t port, std::string* text) {
    const ValueForm form = formOf(parameter, port);
    // Type 0 comes from formOf when neither a node nor the design gives a type.
    if (form.type == 0) return getUntyped(parameter, port, text);
    const std::int32_t valueType = form.type;
    std::int32_t result = 0;
    switch (valueType) {
        case type::String: {
            char* handedOut = nullptr;
            // Strings are asked for as a pointer the applet hands out, which is given back through
            // the SDK's free call once copied.
            result = Fg_getParameterWithType(record_, parameter.id, &handedOut, port, type::StringPointer);
            if (result == 0) {
                *text = handedOut ? handedOut : "";
                if (handedOut) Fg_freeParameterStringWithType(record_, parameter.id, handedOut, port, type::StringPointer);
            }
            return result;
        }
        case type::Double: {
            double value = 0;
            result = Fg_getParameterWithType(record_, parameter.id, &value, port, valueType);
            if (result == 0) *text = formatDouble(value);
            return result;
        }
        case type::FieldAccess: {
            // The buffer is sized from the node's or design's element count; zero entries give an
            // empty text.
            std::vector<std::uint32_t> entries(form.entries);
            // The record points the applet at entries.size() Uint32 entries in place, which are
            // then joined with commas, as in "1,2,3".
            values::FieldAccessRecord record{type::Uint32, 0, static_cast<std::uint32_t>(entries.size()), 0,
                                             entries.data()};
            result = Fg_getParameterWithType(record_, parameter.id, &record, port, valueType);
            if (result == 0) {
                text->clear();
                for (std::size_t i = 0; i < entries.size(); ++i) {
                    if (i) *text += ',';
                    *text += std::to_string(entries[i]);
                }
            }
            return result;
        }
        default: {
            // An 8-byte cell holds any integer type. The low four bytes are copied out for the
            // 32-bit cases.
            std::uint64_t cell = 0;
            result = Fg_getParameterWithType(record_, parameter.id, &cell, port, valueType);
            if (result != 0) return result;
            std::int32_t low = 0;
            std::memcpy(&low, &cell, sizeof low);
            switch (valueType) {
                // Bytes FF FF FF FF show as "4294967295" for Uint32 and as "-1" under the signed
                // default.
                case type::Uint32: *text = std::to_string(static_cast<std::uint32_t>(low)); break;
                case type::Int64: *text = std::to_string(static_cast<std::int64_t>(cell)); break;
                case type::Uint64: *text = std::to_string(cell); break;
                // Enumerations show as "value (NAME)" through enumerationText.
                default:
                    *text = form.node && form.node->kind == info::kKindEnumeration ? enumerationText(form.node, low)
                                                                                    : std::to_string(low);
            }
            return 0;
        }
    }
}

std::int32_t Board::set(const Parameter& parameter, std::uint32_t port, const std::string& text,
                        std::string* problem) {
    const ValueForm form = formOf(parameter, port);
    std::int32_t valueType = form.type;
    const bool typed = form.type != 0;
    std::int64_t integer = 0;
    double real = 0;
    // "12" and "0x10" go as Int32, "1.5" as Double, and anything else, "" included, as String.
    if (!typed) {
        // Without a description the text decides: an integer, else a number, else a text.
        if (parseInteger(text, &integer)) valueType = type::Int32;
        else if (parseDouble(text, &real)) valueType = type::Double;
        else valueType = type::String;
    }
    auto bad = [&](const char* what) {
        *problem = "'" + text + "' is not " + what + " (" + parameter.name + ")";
        // kBadValue is returned before any SDK call, and *problem names the text and the
        // parameter.
        return kBadValue;
    };
    if (!typed) {
        // An applet may read the value in its own form: zeros behind it keep any reading inside.
        std::vector<char> padded(std::max(text.size() + 1, kPaddedValue), '\0');
        if (valueType == type::String) {
            std::memcpy(padded.data(), text.c_str(), text.size());
        } else if (valueType == type::Double) {
            std::memcpy(padded.data(), &real, sizeof real);
        } else {
            const auto value = static_cast<std::int32_t>(integer);
            // Text like "3000000000" parses but is rejected here, since the untyped path only
            // sends 32-bit integers.
            if (integer < std::numeric_limits<std::int32_t>::min() || integer > std::numeric_limits<std::int32_t>::max()) {
                return bad("a signed 32-bit integer");
            }
            std::memcpy(padded.data(), &value, sizeof value);
        }
        return Fg_setParameterWithType(record_, parameter.id, padded.data(), port, valueType);
    }
    switch (valueType) {
        case type::String:
            // A typed string is passed as its own characters, with no padding.
            return Fg_setParameterWithType(record_, parameter.id, text.c_str(), port, valueType);
        case type::Double:
            if (!parseDouble(text, &real)) return bad("a number");
            return Fg_setParameterWithType(record_, parameter.id, &real, port, valueType);
        case type::FieldAccess: {
            std::vector<std::uint32_t> entries;
            std::size_t start = 0;
            // Splits on commas, and every item must parse. "1,2" gives two entries, while "",
            // "1,,2" and "1,2," fail on an empty item.
            while (start <= text.size()) {
                const std::size_t comma = text.find(',', start);
                const std::string item = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
                if (!parseInteger(item, &integer) || integer < 0 || integer > std::numeric_limits<std::uint32_t>::max()) {
                    return bad("a comma-separated list of unsigned 32-bit numbers");
                }
                entries.push_back(static_cast<std::uint32_t>(integer));
                if (comma == std::string::npos) break;
                start = comma + 1;
            }
            // The record points the applet at the parsed entries; they stay alive until the call
            // returns.
            values::FieldAccessRecord record{type::Uint32, 0, static_cast<std::uint32_t>(entries.size()), 0,
                                             entries.data()};
            return Fg_setParameterWithType(record_, parameter.id, &record, port, valueType);
        }
        case type::Int64:
        case type::Uint64: {
            // The parsed 64-bit value is passed as is, so for Uint64 a hex pattern such as
            // 0xFFFFFFFFFFFFFFFF arrives as all ones.
            if (!parseInteger(text, &integer)) return bad("an integer");
            // text is non-empty here because parseInteger rejects an empty text.
            if (valueType == type::Uint64 && text[0] == '-') return bad("an unsigned integer");
            return Fg_setParameterWithType(record_, parameter.id, &integer, port, valueType);
        }
        case type::Uint32: {
            if (!parseInteger(text, &integer) || integer < 0 || integer > std::numeric_limits<std::uint32_t>::max()) {
                return bad("an unsigned 32-bit integer");
            }
            const auto value = static_cast<std::uint32_t>(integer);
            return Fg_setParameterWithType(record_, parameter.id, &value, port, valueType);
        }
        default: {
            std::int32_t value = 0;
            const bool isEnumeration = form.node && form.node->kind == info::kKindEnumeration;
            // For an enumeration, an entry name is tried before the text is read as a number.
            if (isEnumeration && enumerationValue(form.node, text, &value)) {
                return Fg_setParameterWithType(record_, parameter.id, &value, port, valueType);
            }
            if (!parseInteger(text, &integer) || integer < std::numeric_limits<std::int32_t>::min() ||
                integer > std::numeric_limits<std::int32_t>::max()) {
                return bad(isEnumeration ? "an entry of the list or a signed 32-bit integer" : "a signed 32-bit integer");
            }
            value = static_cast<std::int32_t>(integer);
            return Fg_setParameterWithType(record_, parameter.id, &value, port, valueType);
        }
    }
}

std::int32_t Board::describe(const std::string& name, std::uint32_t port, std::string* text) {
    // The name goes in through the value cell, and the handed-out text comes back in it.
    std::vector<char> cell(std::max<std::size_t>(name.size() + 1, sizeof(char*)), '\0');
    std::memcpy(cell.data(), name.c_str(), name.size() + 1);
    const std::int32_t result = Fg_getParameterWithType(record_, kFgParamDescr, cell.data(), port, type::StringPointer);
    if (result != 0) return result;
    char* handedOut = nullptr;
    // After the call the cell's first bytes hold the handed-out pointer, which is freed through
    // the SDK once copied.
    std::memcpy(&handedOut, cell.data(), sizeof handedOut);
    *text = handedOut ? handedOut : "";
    if (handedOut) Fg_freeParameterStringWithType(record_, kFgParamDescr, handedOut, port, type::StringPointer);
    return 0;
}

std::int32_t Board::saveConfig(const std::string& file) { return Fg_saveConfig(record_, file.c_str()); }

std::int32_t Board::loadConfig(const std::string& file) { return Fg_loadConfig(record_, file.c_str()); }

std::int32_t Board::xml(std::uint32_t port, std::string* text) {
    std::size_t size = 0;
    const auto process = static_cast<std::int32_t>(port);
    // The first call, with a null buffer, asks only for the size; the second fills a buffer of
    // that size.
    std::int32_t result = Fg_getParameterInfoXML(record_, process, nullptr, &size);
    if (result != 0) return result;
    // A size of 0 still gets a 1-byte buffer, which gives an empty text.
    std::vector<char> buffer(size > 0 ? size : 1, '\0');
    size = buffer.size();
    result = Fg_getParameterInfoXML(record_, process, buffer.data(), &size);
    if (result != 0) return result;
    // Forces a terminator in case the applet filled the buffer to its end.
    buffer.back() = '\0';
    text->assign(buffer.data());
    return 0;
}

std::int32_t Board::info(std::int32_t query, std::uint32_t index, std::uint32_t sub, void* inout,
                         const void** text) {
    return Fg_appletInfo(record_, query, index, sub, inout, text);
}

const char* Board::eventName(std::uint64_t mask) { return Fg_getEventName(record_, mask); }

}  // namespace orvo::fgsim
