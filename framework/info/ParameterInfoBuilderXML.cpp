#include "framework/info/ParameterInfoBuilderXML.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <locale>
#include <map>
#include <optional>
#include <system_error>
#include <utility>

namespace orvo::info {

namespace {

constexpr const char* kGenApiNamespace = "http://www.genicam.org/GenApi/Version_1_0";
constexpr const char* kSchemaInstanceNamespace = "http://www.w3.org/2001/XMLSchema-instance";
constexpr std::string_view kDirectRegisterAccess = "Direct Register Access";

// Windows-1252 code points of the bytes 0x80..0x9F. The five bytes the code page leaves
// undefined keep their own value, as the system's own conversion does.
constexpr char32_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::string_view textOf(const char* text) { return text == nullptr ? std::string_view{} : std::string_view{text}; }

// Doubles are shown with 12 significant digits: a shown number is digits × 10^(exponent − 11)
// with 10^11 <= digits < 10^12.
constexpr int kShownDigits = 12;
constexpr std::uint64_t kLeastDigits = 100'000'000'000;
constexpr std::uint64_t kDigitsBeyond = 1'000'000'000'000;

std::string nearestText(double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, kShownDigits);
    return std::string(buffer, result.ptr);
}

// What a client reads a shown number as (correctly rounded, as strtod in the C locale); none for
// a text beyond the largest double.
std::optional<double> readBack(std::string_view text) {
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ec != std::errc{}) {
        return std::nullopt;
    }
    return value;
}

// The text %.12g writes for ±digits × 10^(exponent − 11): fixed notation for exponents from -4
// to 11, else exponent notation with at least two exponent digits; trailing zeros of the
// fraction dropped, and the point with them.
std::string generalText(bool negative, std::uint64_t digits, int exponent) {
    char d[kShownDigits];
    for (int i = kShownDigits - 1; i >= 0; --i) {
        d[i] = static_cast<char>('0' + digits % 10);
        digits /= 10;
    }
    int significant = kShownDigits;
    while (significant > 1 && d[significant - 1] == '0') {
        --significant;
    }
    std::string out;
    if (negative) {
        out.push_back('-');
    }
    if (exponent >= -4 && exponent < kShownDigits) {
        if (exponent < 0) {
            out += "0.";
            out.append(static_cast<std::size_t>(-exponent - 1), '0');
            out.append(d, static_cast<std::size_t>(significant));
        } else {
            const int whole = exponent + 1;
            out.append(d, static_cast<std::size_t>(whole));
            if (significant > whole) {
                out.push_back('.');
                out.append(d + whole, static_cast<std::size_t>(significant - whole));
            }
        }
        return out;
    }
    out.push_back(d[0]);
    if (significant > 1) {
        out.push_back('.');
        out.append(d + 1, static_cast<std::size_t>(significant - 1));
    }
    out.push_back('e');
    out.push_back(exponent < 0 ? '-' : '+');
    const int magnitude = std::abs(exponent);
    if (magnitude < 10) {
        out.push_back('0');
    }
    out += std::to_string(magnitude);
    return out;
}

bool isLetter(unsigned char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool isDigit(unsigned char c) { return c >= '0' && c <= '9'; }

}  // namespace

ParameterInfoBuilderXML::ParameterInfoBuilderXML(const ParameterInfoTree& tree, const char* appletName,
                                                 std::int32_t process)
    : tree_(tree), appletName_(textOf(appletName)), process_(process), root_(std::make_unique<CategoryRecord>()) {
    root_->name = "Root";
    // Numbers must not pick up a thousands separator from a global locale.
    out_.imbue(std::locale::classic());
}

ParameterInfoBuilderXML::~ParameterInfoBuilderXML() = default;

std::string ParameterInfoBuilderXML::escapeXml(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
        case '"': out += "&quot;"; break;
        case '&': out += "&amp;"; break;
        case '\'': out += "&apos;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        default:
            if (c < 0x20) {
                // XML 1.0 allows only tab, LF and CR among the control characters.
                if (c == '\t' || c == '\n' || c == '\r') {
                    out.push_back(ch);
                }
            } else if (c < 0x80) {
                out.push_back(ch);
            } else if (c < 0xA0) {
                appendUtf8(out, kCp1252High[c - 0x80]);
            } else {
                appendUtf8(out, c);   // 0xA0..0xFF are Latin-1 in the code page ("µ" is 0xB5)
            }
            break;
        }
    }
    return out;
}

std::string ParameterInfoBuilderXML::sanitizeNodeName(std::string_view name) {
    std::string out;
    out.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        if (isLetter(c) || (i > 0 && (isDigit(c) || c == '_'))) {
            out.push_back(static_cast<char>(c));
        }
    }
    return out;
}

std::string ParameterInfoBuilderXML::formatDouble(double value, Rounding rounding) {
    std::string nearest = nearestText(value);
    if (rounding == Rounding::Nearest || !std::isfinite(value)) {
        return nearest;
    }
    const std::optional<double> shown = readBack(nearest);
    if (shown && (rounding == Rounding::NotBelow ? *shown >= value : *shown <= value)) {
        return nearest;
    }
    // The nearest text lies outside (so the value is not zero): take its 12 digits and exponent
    // from the exponent form ("-d.dddddddddddde-05") and move one in the last digit, toward the
    // inner side. Away from zero, 999999999999 carries into the next power of ten; toward zero,
    // a power of ten borrows from the exponent below, where the digits are ten times as fine.
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, kShownDigits - 1);
    const std::string_view form(buffer, static_cast<std::size_t>(result.ptr - buffer));
    const bool negative = form.front() == '-';
    std::uint64_t digits = 0;
    std::size_t at = negative ? 1 : 0;
    for (; form[at] != 'e'; ++at) {
        if (isDigit(static_cast<unsigned char>(form[at]))) {
            digits = digits * 10 + static_cast<std::uint64_t>(form[at] - '0');
        }
    }
    ++at;
    if (form[at] == '+') {
        ++at;   // from_chars takes a minus sign only
    }
    int exponent = 0;
    std::from_chars(form.data() + at, form.data() + form.size(), exponent);

    const bool awayFromZero = (rounding == Rounding::NotBelow) != negative;
    if (awayFromZero) {
        if (++digits == kDigitsBeyond) {
            digits = kLeastDigits;
            ++exponent;
        }
    } else if (--digits < kLeastDigits) {
        digits = kDigitsBeyond - 1;
        --exponent;
    }
    std::string inner = generalText(negative, digits, exponent);
    // Beyond the largest double there is no inner text to show: the nearest one stays.
    return readBack(inner) ? inner : nearest;
}

std::string ParameterInfoBuilderXML::buildXml() {
    out_.str(std::string{});
    out_.clear();
    root_ = std::make_unique<CategoryRecord>();
    root_->name = "Root";

    out_ << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n\n";
    writeRegisterDescriptionHeader();
    writeNodeList();
    writeCategory(*root_);
    out_ << "<Port Name=\"DevicePort\"></Port>\n";
    out_ << "</RegisterDescription>\n";
    return out_.str();
}

void ParameterInfoBuilderXML::writeRegisterDescriptionHeader() {
    out_ << "<RegisterDescription\n"
         << "ModelName=\"" << escapeXml(appletName_) << "\"\n"
         << "VendorName=\"Orvane\"\n"
         << "StandardNameSpace=\"None\"\n"
         << "SchemaMajorVersion=\"1\"\n"
         << "SchemaMinorVersion=\"0\"\n"
         << "SchemaSubMinorVersion=\"1\"\n"
         << "MajorVersion=\"1\"\n"
         << "MinorVersion=\"0\"\n"
         << "SubMinorVersion=\"0\"\n"
         << "ProductGuid=\"0\"\n"
         << "VersionGuid=\"0\"\n"
         << "xmlns=\"" << kGenApiNamespace << "\"\n"
         << "xmlns:xsi=\"" << kSchemaInstanceNamespace << "\"\n"
         << "xsi:schemaLocation=\"" << kGenApiNamespace << " GenApiSchema_Version_1_0.xsd\">\n";
}

// Top-level categories newest first, each depth first in child order. The walk keeps its own
// stack, so the depth of the category nesting does not matter.
void ParameterInfoBuilderXML::writeNodeList() {
    struct Frame {
        const ParameterInfoNode* category;
        std::int32_t next;
    };
    std::vector<Frame> stack;
    for (const ParameterInfoNode* top = tree_.getRoot(process_); top != nullptr; top = top->next) {
        if (top->kind != kKindCategory) {
            continue;
        }
        stack.push_back({top, 0});
        while (!stack.empty()) {
            Frame& frame = stack.back();
            const auto& c = frame.category->value.category;
            if (frame.next >= c.childCount || c.children == nullptr) {
                stack.pop_back();
                continue;
            }
            const ParameterInfoNode* child = c.children[frame.next++];
            if (child == nullptr) {
                continue;
            }
            if (child->kind == kKindCategory) {
                stack.push_back({child, 0});
            } else {
                writeNode(*child, *frame.category);
            }
        }
    }
}

void ParameterInfoBuilderXML::writeNode(const ParameterInfoNode& node, const ParameterInfoNode& category) {
    if (node.visibility == 0 || textOf(category.displayName) == kDirectRegisterAccess) {
        return;
    }
    switch (node.kind) {
    case kKindInteger:
    case kKindSignedInteger:
        writeIntegerNode(node);
        break;
    case kKindDouble:
        writeFloatNode(node);
        break;
    case kKindString:
        writeStringNode(node);
        break;
    case kKindEnumeration:
        writeEnumerationNode(node);
        break;
    default:
        return;
    }
    recordNodeInCategory(category.displayName, node.fgName);
    out_ << "\n\r";
}

void ParameterInfoBuilderXML::writeRegisterCommon(const ParameterInfoNode& node, int length) {
    if (node.fgId != 0) {
        out_ << "<Address>" << node.fgId << "</Address>\n";
    }
    out_ << "<Length>" << length << "</Length>\n";
    out_ << "<AccessMode>";
    const bool readable = (node.access & kAccessReadable) != 0;
    const bool writable = (node.access & kAccessWritable) != 0;
    if (readable && writable) {
        out_ << "RW";
    } else if (readable) {
        out_ << "RO";
    } else if (writable) {
        out_ << "WO";
    }
    out_ << "</AccessMode>\n";
    out_ << "<pPort>DevicePort</pPort>\n";
}

void ParameterInfoBuilderXML::writeDescription(const ParameterInfoNode& node) {
    const std::string_view name = textOf(node.displayName);
    if (!name.empty()) {
        out_ << "<Description>" << escapeXml(name) << "</Description>\n";
    }
}

void ParameterInfoBuilderXML::writeIntegerNode(const ParameterInfoNode& node) {
    const std::string name = escapeXml(textOf(node.fgName));
    out_ << "<IntReg Name=\"" << name << "_Reg\">\n";
    writeRegisterCommon(node, textOf(node.fgName) == "FG_TRANSFER_LEN" ? 8 : 4);
    out_ << "<Sign>Signed</Sign>\n";
    out_ << "<Endianess>LittleEndian</Endianess>\n";
    out_ << "</IntReg>\n";
    out_ << "<Integer Name='" << name << "'>\n";
    writeDescription(node);
    out_ << "<pValue>" << name << "_Reg</pValue>\n";
    const auto& r = node.value.int32Range;
    if (node.kind == kKindSignedInteger) {
        out_ << "<Min>" << r.minimum << "</Min>\n";
        out_ << "<Max>" << r.maximum << "</Max>\n";
        if (r.step != 0) {
            out_ << "<Inc>" << r.step << "</Inc>\n";
        }
    } else {
        out_ << "<Min>" << static_cast<std::uint32_t>(r.minimum) << "</Min>\n";
        out_ << "<Max>" << static_cast<std::uint32_t>(r.maximum) << "</Max>\n";
        if (r.step != 0) {
            out_ << "<Inc>" << static_cast<std::uint32_t>(r.step) << "</Inc>\n";
        }
    }
    out_ << "</Integer>";
}

void ParameterInfoBuilderXML::writeFloatNode(const ParameterInfoNode& node) {
    const std::string name = escapeXml(textOf(node.fgName));
    out_ << "<FloatReg Name=\"" << name << "_Reg\">\n";
    writeRegisterCommon(node, 8);
    out_ << "<Endianess>LittleEndian</Endianess>\n";
    out_ << "</FloatReg>\n";
    out_ << "<Float Name=\"" << name << "\">\n";
    writeDescription(node);
    out_ << "<pValue>" << name << "_Reg</pValue>\n";
    // A client that sets the limit it was shown (a slider at its end) must not be refused: the
    // limits of a writable node are shown on their inner side. Where no 12-digit number lies
    // between them (a minimum equal to the maximum, most often), the inner texts would cross
    // and show a minimum above the maximum; the nearest ones stay then, as for a read-only node.
    const auto& r = node.value.doubleRange;
    std::string minimum = formatDouble(r.minimum);
    std::string maximum = formatDouble(r.maximum);
    if ((node.access & kAccessWritable) != 0) {
        std::string low = formatDouble(r.minimum, Rounding::NotBelow);
        std::string high = formatDouble(r.maximum, Rounding::NotAbove);
        const std::optional<double> lowValue = readBack(low);
        const std::optional<double> highValue = readBack(high);
        if (lowValue && highValue && *lowValue <= *highValue) {
            minimum = std::move(low);
            maximum = std::move(high);
        }
    }
    out_ << "<Min>" << minimum << "</Min>\n";
    out_ << "<Max>" << maximum << "</Max>\n";
    out_ << "</Float>";
}

void ParameterInfoBuilderXML::writeStringNode(const ParameterInfoNode& node) {
    out_ << "<StringReg Name=\"" << escapeXml(textOf(node.fgName)) << "\">\n";
    writeDescription(node);
    writeRegisterCommon(node, 4096);
    out_ << "</StringReg>";
}

void ParameterInfoBuilderXML::writeEnumerationNode(const ParameterInfoNode& node) {
    const std::string name = escapeXml(textOf(node.fgName));
    out_ << "<Enumeration Name='" << name << "'>\n";
    writeDescription(node);

    // Entries with a constant name, by value; a later entry of the same value wins.
    std::map<std::int32_t, const char*> entries;
    const auto& e = node.value.enumeration;
    if (e.values != nullptr && e.constantNames != nullptr) {
        for (std::int32_t i = 0; i < e.entryCount; ++i) {
            if (e.constantNames[i] != nullptr) {
                entries[e.values[i]] = e.constantNames[i];
            }
        }
    }
    for (const auto& [value, constant] : entries) {
        out_ << "<EnumEntry Name=\"" << escapeXml(constant) << "\">\n";
        out_ << "<Value>" << value << "</Value>\n";
        out_ << "</EnumEntry>\n";
    }
    out_ << "<pValue>" << name << "_Reg</pValue>\n";
    out_ << "</Enumeration>\n\n";
    out_ << "<IntReg Name=\"" << name << "_Reg\">\n";
    writeRegisterCommon(node, 4);
    out_ << "<Sign>Unsigned</Sign>\n";
    out_ << "<Endianess>LittleEndian</Endianess>\n";
    out_ << "</IntReg>";
}

void ParameterInfoBuilderXML::recordNodeInCategory(const char* categoryName, const char* fgName) {
    std::string feature = sanitizeNodeName(textOf(fgName));
    const std::string_view name = textOf(categoryName);
    if (name.empty()) {
        addFeature(*root_, std::move(feature));
        return;
    }
    std::string key = sanitizeNodeName(name);
    CategoryRecord* record = hasCategory(key) ? findCategory(key) : addSubCategory(std::move(key));
    addFeature(*record, std::move(feature));
}

bool ParameterInfoBuilderXML::hasCategory(std::string_view name) const {
    for (const auto& sub : root_->subCategories) {
        if (sub->name == name) {
            return true;
        }
    }
    return false;
}

ParameterInfoBuilderXML::CategoryRecord* ParameterInfoBuilderXML::findCategory(std::string_view name) {
    for (const auto& sub : root_->subCategories) {
        if (sub->name == name) {
            return sub.get();
        }
    }
    return nullptr;
}

ParameterInfoBuilderXML::CategoryRecord* ParameterInfoBuilderXML::addSubCategory(std::string name) {
    auto record = std::make_unique<CategoryRecord>();
    record->name = std::move(name);
    root_->subCategories.push_back(std::move(record));
    return root_->subCategories.back().get();
}

void ParameterInfoBuilderXML::addFeature(CategoryRecord& record, std::string feature) {
    record.features.push_back(std::move(feature));
}

void ParameterInfoBuilderXML::writeCategory(const CategoryRecord& record) {
    out_ << "<Category Name='" << record.name << "' ";
    if (record.name == "Root") {
        out_ << "NameSpace='Standard'";
    }
    out_ << " >\n";
    for (const auto& sub : record.subCategories) {
        out_ << "<pFeature>" << sub->name << "</pFeature>\n";
    }
    for (const auto& feature : record.features) {
        out_ << "<pFeature>" << feature << "</pFeature>\n";
    }
    out_ << "</Category>\n";
    for (const auto& sub : record.subCategories) {
        writeCategory(*sub);
    }
}

}  // namespace orvo::info
