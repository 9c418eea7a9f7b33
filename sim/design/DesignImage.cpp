/*
 * Turns a line-oriented text description of a design into a DesignContent, encodes that content as
 * a binary image, and decodes such an image back. The image is a 24-byte header (magic, format
 * version, declared image size, chain length, record count) followed by a chain of typed records.
 * Each record has an 8-byte head and a body padded to 4 bytes, and a kRecEnd record closes the
 * chain. writeImage emits the chain and zero-pads it to the declared size. decodeImage checks the
 * header and every record bound, reporting problems as a string rather than an exception.
 * loadDesignImage decodes an image and hands the result to Design::create.
 */
#include "sim/design/DesignImage.h"

#include <charconv>
#include <cstring>
#include <limits>
#include <map>
#include <set>

namespace orvo::sim {

namespace {

// The first four bytes of every image; decodeImage rejects any image whose first four bytes
// differ.
constexpr char kMagic[4] = {'M', 'O', 'R', 'V'};
// decodeImage accepts only this exact version; there is no range of compatible versions.
constexpr uint32_t kFormatVersion = 1;
// 4 magic + 4 version + 8 declared size + 4 chain length + 4 record count = 24, so the chain
// length sits at offset 16 and the count at offset 20.
constexpr std::size_t kHeaderSize = 24;

// Each value is written as the first u16 of a record's head; kRecEnd ends the chain and is not
// counted in the header's record count.
enum RecordType : uint16_t {
    kRecApplet = 1,
    kRecIdentifier = 2,
    kRecAppletId = 3,
    kRecParameter = 4,
    kRecRegister = 5,
    kRecEvent = 6,
    kRecInfo = 7,
    kRecEnd = 0xFFFF,
};

// Bits of a parameter record's flag word; both may be set together.
constexpr uint32_t kFlagReadOnly = 1;
constexpr uint32_t kFlagArray = 2;

// ---- description text ----

struct Line {
    // 1-based line number within the description, used in every DescriptionError raised for this
    // line.
    int number = 0;
    std::vector<std::string> tokens;
};

// Splits one line into tokens: runs of non-blank characters, where "..." quotes a part (with \"
// and \\ as escapes) and a '#' at the start of a token begins a comment.
std::vector<std::string> tokenize(std::string_view line, int number) {
    // Quoted parts join with the unquoted text around them, so a"b c"d becomes the single token
    // 'ab cd', and "" yields an empty token.
    std::vector<std::string> tokens;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        // '#' ends the line only at a token's start, so a#b stays one token.
        if (i >= line.size() || line[i] == '#') break;
        std::string token;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
            if (line[i] == '"') {
                ++i;
                bool closed = false;
                while (i < line.size()) {
                    // A backslash as the last character inside a quote is kept literally, and the
                    // quote then counts as unterminated.
                    if (line[i] == '\\' && i + 1 < line.size()) {
                        token += line[i + 1];
                        i += 2;
                    } else if (line[i] == '"') {
                        ++i;
                        closed = true;
                        break;
                    } else {
                        token += line[i++];
                    }
                }
                if (!closed) throw DescriptionError(number, "unterminated quote");
            } else {
                token += line[i++];
            }
        }
        tokens.push_back(std::move(token));
    }
    return tokens;
}

// Accepts an optional sign and a 0x/0X prefix, then range-checks the magnitude against T, so a
// stray prefix or trailing text is an error rather than a partial parse.
template <typename T>
T parseInteger(const std::string& s, int line, const char* what) {
    std::string_view v = s;
    bool negative = false;
    // std::from_chars takes no '+' and an unsigned target takes no '-', so the sign is stripped
    // here and applied after the range check.
    if (!v.empty() && (v[0] == '-' || v[0] == '+')) {
        negative = v[0] == '-';
        v.remove_prefix(1);
    }
    int base = 10;
    // A bare "0x" (size 2) stays in base 10, where only its '0' is consumed, so the end check
    // rejects it.
    if (v.size() > 2 && v[0] == '0' && (v[1] == 'x' || v[1] == 'X')) {
        base = 16;
        v.remove_prefix(2);
    }
    uint64_t magnitude = 0;
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), magnitude, base);
    if (v.empty() || ec != std::errc() || end != v.data() + v.size()) {
        throw DescriptionError(line, std::string("bad ") + what + " '" + s + "'");
    }
    if constexpr (std::is_signed_v<T>) {
        // For int32, "-0x80000000" gives magnitude 2147483648, which equals max+1 and passes; the
        // unsigned negation then wraps, and the cast yields -2147483648.
        const uint64_t limit = negative ? uint64_t(std::numeric_limits<T>::max()) + 1
                                        : uint64_t(std::numeric_limits<T>::max());
        if (magnitude > limit) throw DescriptionError(line, std::string(what) + " out of range '" + s + "'");
        return negative ? static_cast<T>(0 - magnitude) : static_cast<T>(magnitude);
    } else {
        // "-0" is accepted for unsigned types and yields 0.
        if (negative && magnitude != 0) throw DescriptionError(line, std::string(what) + " must not be negative '" + s + "'");
        if (magnitude > uint64_t(std::numeric_limits<T>::max())) {
            throw DescriptionError(line, std::string(what) + " out of range '" + s + "'");
        }
        return static_cast<T>(magnitude);
    }
}

// std::from_chars has no '+' form for doubles either, so one leading '+' is skipped; anything left
// unparsed throws.
double parseReal(const std::string& s, int line, const char* what) {
    double v = 0;
    const char* first = s.data();
    if (!s.empty() && s[0] == '+') ++first;
    auto [end, ec] = std::from_chars(first, s.data() + s.size(), v);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) {
        throw DescriptionError(line, std::string("bad ") + what + " '" + s + "'");
    }
    return v;
}

// Maps the type words of param, status and array lines to their type codes; other words throw.
int32_t parseValueType(const std::string& s, int line) {
    static const std::map<std::string, int32_t, std::less<>> types = {
        {"int32", kTypeInt32}, {"uint32", kTypeUInt32}, {"int64", kTypeInt64},
        {"uint64", kTypeUInt64}, {"double", kTypeDouble}, {"string", kTypeString},
    };
    auto it = types.find(s);
    if (it == types.end()) throw DescriptionError(line, "unknown type '" + s + "'");
    return it->second;
}

// An integer of the given value type as its 64-bit pattern (signed types sign-extended).
uint64_t parseTyped(int32_t type, const std::string& s, int line) {
    // The callers here never pass kTypeString, so the default branch handles doubles and returns
    // their raw IEEE bits, which parseDescription copies back into p.real.
    switch (type) {
    case kTypeInt32: return static_cast<uint64_t>(static_cast<int64_t>(parseInteger<int32_t>(s, line, "int32 value")));
    case kTypeUInt32: return parseInteger<uint32_t>(s, line, "uint32 value");
    case kTypeInt64: return static_cast<uint64_t>(parseInteger<int64_t>(s, line, "int64 value"));
    case kTypeUInt64: return parseInteger<uint64_t>(s, line, "uint64 value");
    default: {
        const double d = parseReal(s, line, "double value");
        uint64_t w;
        std::memcpy(&w, &d, 8);
        return w;
    }
    }
}

// Rejoins tokens with single spaces, so runs of blanks in free text collapse to one unless the
// text is quoted.
std::string joinFrom(const std::vector<std::string>& t, std::size_t first) {
    std::string s;
    for (std::size_t i = first; i < t.size(); ++i) {
        if (i > first) s += ' ';
        s += t[i];
    }
    return s;
}

// Accepts a kind name or a numeric code; a number is accepted only when it equals one of the
// listed kinds' codes.
int32_t parseInfoKind(const std::string& s, int line) {
    static const std::map<std::string, int32_t, std::less<>> kinds = {
        {"integer", kInfoInteger}, {"enum", kInfoEnumeration}, {"string", kInfoString},
        {"double", kInfoDouble}, {"intarray", kInfoIntegerArray}, {"uint64", kInfoUInt64},
        {"sint", kInfoSignedInteger}, {"int64", kInfoInt64},
    };
    auto it = kinds.find(s);
    if (it != kinds.end()) return it->second;
    const int32_t code = parseInteger<int32_t>(s, line, "info kind");
    for (const auto& [name, k] : kinds) {
        if (k == code) return code;
    }
    throw DescriptionError(line, "unknown info kind '" + s + "'");
}

// Only checks that at least n tokens are present; form is used only in the error message.
void need(const Line& l, std::size_t n, const char* form) {
    if (l.tokens.size() < n) throw DescriptionError(l.number, std::string("expected: ") + form);
}

// Reads six positional fields, then the arguments the kind requires, then key=value options in any
// order.
void parseInfo(const Line& l, InfoLeafSpec* leaf) {
    const auto& t = l.tokens;
    need(l, 6, "info <process> <category/path> <kind> <parameter> <access> ...");
    leaf->process = parseInteger<int32_t>(t[1], l.number, "process");
    leaf->categoryPath = t[2];
    leaf->kind = parseInfoKind(t[3], l.number);
    leaf->parameter = t[4];
    leaf->access = parseInteger<int32_t>(t[5], l.number, "access");
    // next walks the tokens after the six fixed fields; arg throws when a kind-specific argument
    // is missing.
    std::size_t next = 6;
    auto arg = [&](const char* what) -> const std::string& {
        if (next >= t.size()) throw DescriptionError(l.number, std::string("missing ") + what);
        return t[next++];
    };
    // Enumeration takes no positional arguments and has only entry= options; the other kinds read
    // exactly three values, except intarray (count, minimum, maximum) and string (one value).
    switch (leaf->kind) {
    case kInfoInteger:
        // Bounds are parsed as int64 and then truncated to 32 bits before being stored in the
        // 64-bit fields.
        leaf->minimum = static_cast<uint32_t>(parseInteger<int64_t>(arg("minimum"), l.number, "minimum"));
        leaf->maximum = static_cast<uint32_t>(parseInteger<int64_t>(arg("maximum"), l.number, "maximum"));
        leaf->step = static_cast<uint32_t>(parseInteger<int64_t>(arg("step"), l.number, "step"));
        break;
    case kInfoSignedInteger:
        leaf->minimum = static_cast<uint64_t>(parseInteger<int32_t>(arg("minimum"), l.number, "minimum"));
        leaf->maximum = static_cast<uint64_t>(parseInteger<int32_t>(arg("maximum"), l.number, "maximum"));
        leaf->step = static_cast<uint64_t>(parseInteger<int32_t>(arg("step"), l.number, "step"));
        break;
    case kInfoUInt64:
        leaf->minimum = parseInteger<uint64_t>(arg("minimum"), l.number, "minimum");
        leaf->maximum = parseInteger<uint64_t>(arg("maximum"), l.number, "maximum");
        leaf->step = parseInteger<uint64_t>(arg("step"), l.number, "step");
        break;
    case kInfoInt64:
        leaf->minimum = static_cast<uint64_t>(parseInteger<int64_t>(arg("minimum"), l.number, "minimum"));
        leaf->maximum = static_cast<uint64_t>(parseInteger<int64_t>(arg("maximum"), l.number, "maximum"));
        leaf->step = static_cast<uint64_t>(parseInteger<int64_t>(arg("step"), l.number, "step"));
        break;
    case kInfoDouble:
        leaf->realMinimum = parseReal(arg("minimum"), l.number, "minimum");
        leaf->realMaximum = parseReal(arg("maximum"), l.number, "maximum");
        leaf->realStep = parseReal(arg("step"), l.number, "step");
        break;
    case kInfoIntegerArray:
        leaf->elementCount = parseInteger<uint32_t>(arg("element count"), l.number, "element count");
        leaf->minimum = static_cast<uint32_t>(parseInteger<int64_t>(arg("minimum"), l.number, "minimum"));
        leaf->maximum = static_cast<uint32_t>(parseInteger<int64_t>(arg("maximum"), l.number, "maximum"));
        break;
    case kInfoString:
        leaf->stringValue = arg("value");
        break;
    default:
        break;
    }
    // Options split at the first '=', so a value may itself contain '='; a token without '='
    // throws.
    for (; next < t.size(); ++next) {
        const std::string& o = t[next];
        const auto eq = o.find('=');
        if (eq == std::string::npos) throw DescriptionError(l.number, "unexpected '" + o + "'");
        const std::string key = o.substr(0, eq);
        const std::string value = o.substr(eq + 1);
        if (key == "display") {
            leaf->displayName = value;
        } else if (key == "unit") {
            leaf->unit = value;
            leaf->hasUnit = true;
        } else if (key == "level") {
            leaf->level = parseInteger<int32_t>(value, l.number, "level");
        } else if (key == "visible") {
            leaf->visible = parseInteger<int32_t>(value, l.number, "visible");
        } else if (key == "entry" && leaf->kind == kInfoEnumeration) {
            // entry=<value>:<name>[:<constant>]
            const auto c1 = value.find(':');
            // entry=2:Fast:FAST gives value 2, name Fast and constant FAST, while entry=1:Slow
            // leaves the constant unset.
            if (c1 == std::string::npos) throw DescriptionError(l.number, "entry needs <value>:<name>");
            InfoEnumEntry e;
            e.value = parseInteger<int32_t>(value.substr(0, c1), l.number, "entry value");
            const auto c2 = value.find(':', c1 + 1);
            e.name = value.substr(c1 + 1, c2 == std::string::npos ? std::string::npos : c2 - c1 - 1);
            if (c2 != std::string::npos) e.constant = value.substr(c2 + 1);
            leaf->entries.push_back(std::move(e));
        } else {
            // This branch also catches entry= on any kind other than enumeration.
            throw DescriptionError(l.number, "unknown option '" + key + "'");
        }
    }
}

// ---- binary records ----

class Writer {
public:
    // The whole encoded image; later header and length fields are patched into it in place.
    std::vector<uint8_t> bytes;
    void u8(uint8_t v) { bytes.push_back(v); }
    void u16(uint16_t v) { raw(&v, 2); }
    void u32(uint32_t v) { raw(&v, 4); }
    void i32(int32_t v) { raw(&v, 4); }
    void u64(uint64_t v) { raw(&v, 8); }
    void f64(double v) { raw(&v, 8); }
    // Strings carry a u32 byte count and no terminator, so embedded zero bytes pass through
    // unchanged.
    void text(const std::string& s) {
        u32(static_cast<uint32_t>(s.size()));
        bytes.insert(bytes.end(), s.begin(), s.end());
    }
    void raw(const void* p, std::size_t n) {
        // Little-endian hosts only: every target of this project is one.
        const auto* b = static_cast<const uint8_t*>(p);
        bytes.insert(bytes.end(), b, b + n);
    }
    // Writes the type, a zero reserved u16 and a zero length, then returns the offset where the
    // body starts; endRecord needs that offset.
    std::size_t beginRecord(uint16_t type) {
        u16(type);
        u16(0);
        u32(0);
        return bytes.size();
    }
    // The stored length counts only the body, not the 8-byte head or the padding; a body of 7
    // bytes (u32 count plus the text "cam") records length 7 and pads to 8.
    void endRecord(std::size_t start) {
        const uint32_t length = static_cast<uint32_t>(bytes.size() - start);
        // The length field occupies the four bytes just before the body start returned by
        // beginRecord.
        std::memcpy(bytes.data() + start - 4, &length, 4);
        while (bytes.size() % 4) bytes.push_back(0);
    }
};

// Thrown only inside decodeImage, where it is caught and turned into the error string.
struct Malformed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Bounded cursor over a byte range; every read checks the remaining size first and throws
// Malformed instead of reading past the end.
class Reader {
public:
    Reader(const uint8_t* data, std::size_t size) : p_(data), end_(data + size) {}
    std::size_t left() const { return static_cast<std::size_t>(end_ - p_); }
    void take(void* out, std::size_t n) {
        if (n > left()) throw Malformed("record ends early");
        std::memcpy(out, p_, n);
        p_ += n;
    }
    uint8_t u8() { uint8_t v; take(&v, 1); return v; }
    uint16_t u16() { uint16_t v; take(&v, 2); return v; }
    uint32_t u32() { uint32_t v; take(&v, 4); return v; }
    int32_t i32() { int32_t v; take(&v, 4); return v; }
    uint64_t u64() { uint64_t v; take(&v, 8); return v; }
    double f64() { double v; take(&v, 8); return v; }
    std::string text() {
        const uint32_t n = u32();
        // The count is checked before the string is built, so a huge count cannot cause a large
        // allocation.
        if (n > left()) throw Malformed("text runs past its record");
        std::string s(reinterpret_cast<const char*>(p_), n);
        p_ += n;
        return s;
    }
    const uint8_t* position() const { return p_; }
    void skip(std::size_t n) {
        if (n > left()) throw Malformed("record ends early");
        p_ += n;
    }

private:
    const uint8_t* p_;
    const uint8_t* end_;
};

}  // namespace

// Directives may come in any order; repeated applet, size or appletid lines overwrite earlier
// ones, and identifiers, parameters, registers, events and info lines accumulate in the order
// given.
DesignContent parseDescription(std::string_view text) {
    DesignContent c;
    // param, status, meta and array names share this one set, so a status may not reuse a param's
    // name.
    std::set<std::string> parameterNames;
    std::set<int32_t> registerIds;
    bool haveApplet = false;
    int number = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const auto nl = text.find('\n', pos);
        const std::string_view raw = text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
        // Moving past the end stops the loop after a final line that has no newline; a trailing
        // newline adds no extra line.
        pos = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
        ++number;
        Line l{number, tokenize(raw, number)};
        if (l.tokens.empty()) continue;
        const std::string& d = l.tokens[0];
        const auto& t = l.tokens;

        if (d == "applet") {
            need(l, 2, "applet <name>");
            c.appletName = t[1];
            haveApplet = true;
        } else if (d == "size") {
            need(l, 2, "size <bytes>");
            c.imageSize = parseInteger<uint64_t>(t[1], number, "size");
        } else if (d == "appletid") {
            need(l, 2, "appletid <number>");
            c.appletId = parseInteger<int32_t>(t[1], number, "applet id");
        } else if (d == "identifier") {
            need(l, 2, "identifier <key> <text>");
            // The text may be empty, since only the key is required.
            c.identifiers.emplace_back(t[1], joinFrom(t, 2));
        } else if (d == "param" || d == "status" || d == "meta" || d == "array") {
            ParameterSpec p;
            if (d == "meta") {
                need(l, 2, "meta <name> <text>");
                p.name = t[1];
                p.type = kTypeString;
                p.readOnly = true;
                p.text = joinFrom(t, 2);
            } else if (d == "array") {
                need(l, 4, "array <name> <type> <count> [values...]");
                p.name = t[1];
                p.type = parseValueType(t[2], number);
                if (p.type == kTypeString) throw DescriptionError(number, "arrays hold numbers only");
                p.isArray = true;
                const uint32_t n = parseInteger<uint32_t>(t[3], number, "element count");
                // Fewer values than elements is allowed: "array g int32 4 1 -1" gives {1,
                // 0xFFFFFFFFFFFFFFFF, 0, 0}, with -1 sign-extended by parseTyped.
                if (t.size() - 4 > n) throw DescriptionError(number, "more values than elements");
                p.elements.assign(n, 0);
                for (std::size_t i = 4; i < t.size(); ++i) p.elements[i - 4] = parseTyped(p.type, t[i], number);
            } else {
                need(l, 3, "param|status <name> <type> <value>");
                p.name = t[1];
                p.type = parseValueType(t[2], number);
                p.readOnly = d == "status";
                if (p.type == kTypeString) {
                    // A string value may be empty, since need only demanded three tokens.
                    p.text = joinFrom(t, 3);
                } else {
                    need(l, 4, "param|status <name> <type> <value>");
                    if (t.size() > 4) throw DescriptionError(number, "one value expected");
                    const uint64_t w = parseTyped(p.type, t[3], number);
                    if (p.type == kTypeDouble) {
                        std::memcpy(&p.real, &w, 8);
                    } else {
                        p.word = w;
                    }
                }
            }
            // Checked for every parameter kind; for non-string kinds text is empty at this point.
            if (p.text.size() > kMaxTextLength) throw DescriptionError(number, "text longer than 255 bytes");
            if (!parameterNames.insert(p.name).second) {
                throw DescriptionError(number, "parameter '" + p.name + "' given twice");
            }
            c.parameters.push_back(std::move(p));
        } else if (d == "register") {
            need(l, 4, "register <name> <id> <widthBits> [flags [value]]");
            RegisterSpec r;
            r.name = t[1];
            r.id = parseInteger<int32_t>(t[2], number, "register id");
            r.widthBits = parseInteger<int32_t>(t[3], number, "register width");
            if (t.size() > 4) r.flags = parseInteger<int32_t>(t[4], number, "register flags");
            if (t.size() > 5) r.value = parseInteger<uint64_t>(t[5], number, "register value");
            if (t.size() > 6) throw DescriptionError(number, "too many values");
            // Register ids must be unique and within 1..kMaxRegisterId, while event names and
            // indexes are not checked for duplicates.
            if (r.id < 1 || r.id > kMaxRegisterId) throw DescriptionError(number, "register id outside 1..999999");
            if (r.widthBits < 1 || r.widthBits > 64) throw DescriptionError(number, "register width outside 1..64");
            if (!registerIds.insert(r.id).second) throw DescriptionError(number, "register id given twice");
            c.registers.push_back(std::move(r));
        } else if (d == "event") {
            need(l, 3, "event <name> <index> [kind]");
            EventSpec e;
            e.name = t[1];
            e.index = parseInteger<uint32_t>(t[2], number, "event index");
            if (t.size() > 3) e.kind = parseInteger<uint32_t>(t[3], number, "event kind");
            c.events.push_back(std::move(e));
        } else if (d == "info") {
            InfoLeafSpec leaf;
            parseInfo(l, &leaf);
            c.info.push_back(std::move(leaf));
        } else {
            throw DescriptionError(number, "unknown directive '" + d + "'");
        }
    }
    // The error is tagged with the count of the last line read.
    if (!haveApplet) throw DescriptionError(number, "the description names no applet");
    return c;
}

// Records are always written in this fixed order, but decodeImage accepts them in any order.
std::vector<uint8_t> encodeImageChain(const DesignContent& c) {
    Writer w;
    w.raw(kMagic, 4);
    w.u32(kFormatVersion);
    w.u64(c.imageSize);
    // The header's chain length counts the header itself, since it is taken from the total byte
    // count below.
    w.u32(0);  // chain length, filled in below
    w.u32(0);  // record count
    uint32_t records = 0;

    std::size_t r = w.beginRecord(kRecApplet);
    w.text(c.appletName);
    w.endRecord(r);
    ++records;
    // An applet id of 0 writes no record, so a decoded image keeps whatever default DesignContent
    // gives appletId.
    if (c.appletId != 0) {
        r = w.beginRecord(kRecAppletId);
        w.i32(c.appletId);
        w.endRecord(r);
        ++records;
    }
    for (const auto& [key, value] : c.identifiers) {
        r = w.beginRecord(kRecIdentifier);
        w.text(key);
        w.text(value);
        w.endRecord(r);
        ++records;
    }
    for (const ParameterSpec& p : c.parameters) {
        r = w.beginRecord(kRecParameter);
        w.text(p.name);
        w.u32(static_cast<uint32_t>(p.type));
        w.u32((p.readOnly ? kFlagReadOnly : 0) | (p.isArray ? kFlagArray : 0));
        if (p.isArray) {
            w.u32(static_cast<uint32_t>(p.elements.size()));
            for (uint64_t e : p.elements) w.u64(e);
        } else if (p.type == kTypeString) {
            w.text(p.text);
        } else if (p.type == kTypeDouble) {
            w.f64(p.real);
        } else {
            w.u64(p.word);
        }
        w.endRecord(r);
        ++records;
    }
    for (const RegisterSpec& g : c.registers) {
        r = w.beginRecord(kRecRegister);
        w.text(g.name);
        w.i32(g.id);
        w.i32(g.widthBits);
        w.i32(g.flags);
        w.u64(g.value);
        w.endRecord(r);
        ++records;
    }
    for (const EventSpec& e : c.events) {
        r = w.beginRecord(kRecEvent);
        w.text(e.name);
        w.u32(e.index);
        w.u32(e.kind);
        w.endRecord(r);
        ++records;
    }
    for (const InfoLeafSpec& i : c.info) {
        r = w.beginRecord(kRecInfo);
        w.i32(i.process);
        w.text(i.categoryPath);
        w.i32(i.kind);
        w.text(i.parameter);
        w.text(i.displayName);
        w.i32(i.access);
        w.i32(i.level);
        w.i32(i.visible);
        w.u8(i.hasUnit ? 1 : 0);
        w.text(i.unit);
        w.u64(i.minimum);
        w.u64(i.maximum);
        w.u64(i.step);
        w.f64(i.realMinimum);
        w.f64(i.realMaximum);
        w.f64(i.realStep);
        w.u32(i.elementCount);
        w.text(i.stringValue);
        w.u32(static_cast<uint32_t>(i.entries.size()));
        for (const InfoEnumEntry& e : i.entries) {
            w.text(e.name);
            w.i32(e.value);
            w.text(e.constant);
        }
        w.endRecord(r);
        ++records;
    }
    // The end record is not added to records, matching decodeImage, which does not count it
    // either.
    r = w.beginRecord(kRecEnd);
    w.endRecord(r);

    const uint32_t chain = static_cast<uint32_t>(w.bytes.size());
    std::memcpy(w.bytes.data() + 16, &chain, 4);
    std::memcpy(w.bytes.data() + 20, &records, 4);
    return std::move(w.bytes);
}

// An image size of 0 writes the chain alone; otherwise the output is exactly imageSize bytes, and
// a chain larger than that throws before anything is written.
void writeImage(const DesignContent& content, std::ostream& out) {
    const std::vector<uint8_t> chain = encodeImageChain(content);
    if (content.imageSize != 0 && chain.size() > content.imageSize) {
        throw std::length_error("the design needs " + std::to_string(chain.size()) +
                                " bytes, more than the image size " + std::to_string(content.imageSize));
    }
    out.write(reinterpret_cast<const char*>(chain.data()), static_cast<std::streamsize>(chain.size()));
    uint64_t padding = content.imageSize == 0 ? 0 : content.imageSize - chain.size();
    static const char zeros[64 * 1024] = {};
    // Padding goes out in 64 KiB chunks from one static zero buffer; for imageSize 100000 and a
    // 300-byte chain, that is 65536 then 34164 bytes.
    while (padding > 0) {
        const uint64_t n = padding < sizeof zeros ? padding : sizeof zeros;
        out.write(zeros, static_cast<std::streamsize>(n));
        padding -= n;
    }
}

// content is written only on success, so a null content just validates the image; error, when
// given, receives the reason for any failure.
bool decodeImage(const void* data, uint64_t size, DesignContent* content, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    if (!data) return fail("no image");
    if (size < kHeaderSize) return fail("image shorter than its header");
    const auto* bytes = static_cast<const uint8_t*>(data);
    if (std::memcmp(bytes, kMagic, 4) != 0) return fail("image does not start with MORV");
    try {
        // Bounded to the 20 header bytes after the magic, so these reads cannot fail once size >=
        // kHeaderSize.
        Reader header(bytes + 4, kHeaderSize - 4);
        const uint32_t version = header.u32();
        const uint64_t declared = header.u64();
        const uint32_t chain = header.u32();
        const uint32_t count = header.u32();
        if (version != kFormatVersion) return fail("unknown image format version " + std::to_string(version));
        // A declared size of 0 accepts an image of any length; any other value must equal the
        // actual size exactly.
        if (declared != 0 && declared != size) {
            return fail("image size " + std::to_string(size) + " differs from the declared " + std::to_string(declared));
        }
        if (chain < kHeaderSize || chain > size) return fail("record chain length out of bounds");

        DesignContent c;
        c.imageSize = declared;
        // Bytes between the chain's end and the image's end, such as writeImage's zero padding,
        // are never read.
        Reader chainReader(bytes + kHeaderSize, chain - kHeaderSize);
        bool ended = false;
        uint32_t seen = 0;
        // A chain with no end record runs out and throws "record ends early" from the reads below.
        while (!ended) {
            const uint16_t type = chainReader.u16();
            chainReader.u16();
            const uint32_t length = chainReader.u32();
            if (length > chainReader.left()) throw Malformed("record runs past the chain");
            // Each record body gets its own bounded reader, so a field that overruns its record
            // throws here instead of reading into the next record.
            Reader r(chainReader.position(), length);
            const std::size_t padded = (std::size_t{length} + 3u) & ~std::size_t{3};
            // If the padding would run past the chain, only the unpadded length is skipped.
            chainReader.skip(padded <= chainReader.left() ? padded : length);
            switch (type) {
            case kRecEnd: ended = true; break;
            case kRecApplet: c.appletName = r.text(); break;
            case kRecAppletId: c.appletId = r.i32(); break;
            case kRecIdentifier: {
                std::string k = r.text();
                c.identifiers.emplace_back(std::move(k), r.text());
                break;
            }
            case kRecParameter: {
                ParameterSpec p;
                p.name = r.text();
                p.type = static_cast<int32_t>(r.u32());
                const uint32_t flags = r.u32();
                p.readOnly = flags & kFlagReadOnly;
                p.isArray = flags & kFlagArray;
                // Relies on the type codes from kTypeInt32 through kTypeString forming one range.
                if (p.type < kTypeInt32 || p.type > kTypeString) throw Malformed("bad parameter type");
                if (p.isArray) {
                    const uint32_t n = r.u32();
                    // Checks the count against the bytes left before resizing, so a forged count
                    // cannot force a huge allocation.
                    if (n > r.left() / 8) throw Malformed("array runs past its record");
                    p.elements.resize(n);
                    for (auto& e : p.elements) e = r.u64();
                } else if (p.type == kTypeString) {
                    p.text = r.text();
                } else if (p.type == kTypeDouble) {
                    p.real = r.f64();
                } else {
                    p.word = r.u64();
                }
                c.parameters.push_back(std::move(p));
                break;
            }
            case kRecRegister: {
                RegisterSpec g;
                g.name = r.text();
                g.id = r.i32();
                g.widthBits = r.i32();
                g.flags = r.i32();
                g.value = r.u64();
                c.registers.push_back(std::move(g));
                break;
            }
            case kRecEvent: {
                EventSpec e;
                e.name = r.text();
                e.index = r.u32();
                e.kind = r.u32();
                c.events.push_back(std::move(e));
                break;
            }
            case kRecInfo: {
                InfoLeafSpec i;
                i.process = r.i32();
                i.categoryPath = r.text();
                i.kind = r.i32();
                i.parameter = r.text();
                i.displayName = r.text();
                i.access = r.i32();
                i.level = r.i32();
                i.visible = r.i32();
                i.hasUnit = r.u8() != 0;
                i.unit = r.text();
                i.minimum = r.u64();
                i.maximum = r.u64();
                i.step = r.u64();
                i.realMinimum = r.f64();
                i.realMaximum = r.f64();
                i.realStep = r.f64();
                i.elementCount = r.u32();
                i.stringValue = r.text();
                const uint32_t n = r.u32();
                for (uint32_t k = 0; k < n; ++k) {
                    InfoEnumEntry e;
                    e.name = r.text();
                    e.value = r.i32();
                    e.constant = r.text();
                    i.entries.push_back(std::move(e));
                }
                c.info.push_back(std::move(i));
                break;
            }
            default:
                throw Malformed("unknown record type " + std::to_string(type));
            }
            // Only records before kRecEnd are counted; any chain bytes after the end record are
            // ignored.
            if (!ended) ++seen;
        }
        if (seen != count) return fail("record count differs from the header");
        if (content) *content = std::move(c);
        return true;
    } catch (const Malformed& m) {
        return fail(m.what());
    }
}

// Turns any std::exception from Design::create into the error string and a null result, so decode
// and build failures are reported the same way.
std::shared_ptr<Design> loadDesignImage(const void* data, uint64_t size, std::string* error) {
    DesignContent c;
    if (!decodeImage(data, size, &c, error)) return nullptr;
    try {
        return Design::create(c);
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return nullptr;
    }
}

}  // namespace orvo::sim
