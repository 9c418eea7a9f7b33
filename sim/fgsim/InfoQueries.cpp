/*
 * Drives a caller-supplied Info function through a fixed table of query codes and prints one line
 * per query. The InfoForm of each entry decides which cells are handed to the function and how the
 * answer is rendered: a plain number, quoted text, a size with the first data bytes, a handle
 * address, a cell the function fills, or one number per camera port. The port count is asked once
 * before the table is walked, and every per-port query reuses it. Negative results become error
 * text through errorMeaning, and any refusal makes printInfo return false.
 */
#include "sim/fgsim/InfoQueries.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "sim/fgsim/ErrorCodes.h"

namespace orvo::fgsim {
namespace {

// The order here is the printing order. kInfoPortCount appears both as a printed row and as the
// query printInfo asks first to size the per-port loops.
constexpr InfoQuery kInfoQueries[] = {
    {848, InfoForm::Number, "fixed answer"},
    {1040, InfoForm::Number, "fixed answer"},
    {1041, InfoForm::SizeAndData, "icon (PNG)"},
    {1042, InfoForm::SizeAndData, "hardware applet image"},
    {1043, InfoForm::Text, "image identifier"},
    {1044, InfoForm::Text, "image multi-data identifier"},
    {1045, InfoForm::Number, "fixed answer"},
    {1792, InfoForm::Number, "count, one per camera port"},
    {1872, InfoForm::Number, "count, one per camera port"},
    {1888, InfoForm::Number, "count, one per camera port"},
    {2048, InfoForm::Number, "fixed answer"},
    {2160, InfoForm::Number, "fixed answer"},
    {2176, InfoForm::Number, "load key of the external design file"},
    {2192, InfoForm::Number, "fixed answer"},
    {2304, InfoForm::ZeroCell, "cell set by the applet"},
    {2560, InfoForm::Number, "fixed answer"},
    {2816, InfoForm::Number, "fixed answer"},
    {3072, InfoForm::Number, "fixed answer"},
    {3328, InfoForm::Number, "fixed answer"},
    {4096, InfoForm::Text, "description"},
    {4112, InfoForm::Text, "category"},
    {4128, InfoForm::Text, "class string"},
    {4144, InfoForm::Handle, "SDK handle of the latest start-up"},
    {4160, InfoForm::Handle, "design handle of the latest start-up"},
    {4176, InfoForm::Text, "applet name"},
    {4192, InfoForm::Text, "version"},
    {4208, InfoForm::Text, "build version"},
    {kInfoPortCount, InfoForm::Number, "number of camera ports"},
    {4624, InfoForm::PerPort, "per-port answer"},
    {4640, InfoForm::PerPort, "per-port answer"},
    {4656, InfoForm::PerPortSub, "per-port index"},
    {4672, InfoForm::PerPortSub, "per-port index"},
    {4688, InfoForm::PerPort, "per-port answer"},
    {4704, InfoForm::PerPort, "per-port value"},
};

// Decimal, with a hex suffix only for positive values of 16 or more. For example, 255 prints as
// "255 (0xFF)", 15 as "15", and -20 as "-20", because a negative value never gets its formatted
// hex appended.
std::string number(std::int64_t value) {
    std::string text = std::to_string(value);
    if (value >= 16 || value <= -16) {
        char hex[32];
        std::snprintf(hex, sizeof hex, " (0x%llX)", static_cast<unsigned long long>(value));
        if (value > 0) text += hex;
    }
    return text;
}

// Adds the surrounding double quotes without escaping anything, so quotes inside the text appear
// unchanged.
std::string quoted(const std::string& text) {
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    out += text;
    out += '"';
    return out;
}

// The wording matches the "error <code>: <meaning>" part of the messages that fail prints in
// main.cpp.
std::string refused(std::int32_t code) {
    return "error " + std::to_string(code) + ": " + errorMeaning(code);
}

// The first bytes of a data block, printable ones as they are, others as dots.
std::string leadingBytes(const unsigned char* data, std::size_t size) {
    std::string text;
    // Shows at most eight bytes and never goes past the reported size, so a 3-byte block shows
    // three characters.
    for (std::size_t i = 0; i < size && i < 8; ++i) {
        text += (data[i] >= 0x20 && data[i] < 0x7F) ? static_cast<char>(data[i]) : '.';
    }
    return text;
}

}  // namespace

// The array has static storage, so the returned span stays valid for the whole program.
std::span<const InfoQuery> infoQueries() { return kInfoQueries; }

bool printInfo(std::FILE* out, const InfoFunction& info) {
    bool allAnswered = true;
    // Asked once before the loop. A zero or negative answer gives the per-port cases no
    // iterations.
    const std::int32_t ports = info(kInfoPortCount, 0, 0, nullptr, nullptr);
    for (const InfoQuery& query : kInfoQueries) {
        std::string answer;
        std::int32_t result = 0;
        switch (query.form) {
            case InfoForm::Number:
                result = info(query.code, 0, 0, nullptr, nullptr);
                answer = number(result);
                break;
            // Only the text cell is passed. If the pointer is still null afterwards, "(none)" is
            // printed instead of dereferencing it.
            case InfoForm::Text: {
                const char* text = nullptr;
                result = info(query.code, 0, 0, nullptr, reinterpret_cast<const void**>(&text));
                answer = text ? quoted(text) : "(none)";
                break;
            }
            // The size comes back through the in/out cell as a 64-bit value. The data pointer may
            // stay null, in which case only the size is shown.
            case InfoForm::SizeAndData: {
                std::uint64_t size = 0;
                const unsigned char* data = nullptr;
                result = info(query.code, 0, 0, &size, reinterpret_cast<const void**>(&data));
                answer = std::to_string(size) + " bytes";
                if (data) answer += ", starting " + quoted(leadingBytes(data, size));
                break;
            }
            // The handle is written into the in/out cell. A null handle prints "null" even though
            // the hex text was formatted.
            case InfoForm::Handle: {
                void* handle = nullptr;
                result = info(query.code, 0, 0, &handle, nullptr);
                char text[32];
                // Spelled out: "%p" prints differently on each system's C library.
                std::snprintf(text, sizeof text, "0x%llx",
                              static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(handle)));
                answer = handle ? text : "null";
                break;
            }
            case InfoForm::ZeroCell: {
                // Starts at -1, so an applet that does not write the cell prints -1 rather than an
                // indeterminate value.
                std::int32_t cell = -1;
                result = info(query.code, 0, 0, &cell, nullptr);
                answer = std::to_string(cell);
                break;
            }
            case InfoForm::PerPort:
            case InfoForm::PerPortSub:
                for (std::int32_t port = 0; port < ports; ++port) {
                    const std::int32_t value = info(query.code, static_cast<std::uint32_t>(port), 0, nullptr, nullptr);
                    // Any refusing port becomes the query's result, so the last negative port
                    // decides the code and the whole query counts as refused.
                    if (value < 0) result = value;
                    if (port) answer += ", ";
                    answer += "port ";
                    answer += std::to_string(port);
                    answer += ": ";
                    answer += value < 0 ? refused(value) : number(value);
                }
                // Covers a port count of zero or an error code. The result stays 0 in that case,
                // so this row does not count as a refusal.
                if (ports <= 0) answer = "(no camera ports)";
                break;
        }
        // Per-port answers already show each port's error inline. Only the other forms have their
        // whole answer replaced by the error text.
        const bool perPort = query.form == InfoForm::PerPort || query.form == InfoForm::PerPortSub;
        if (result < 0 && !perPort) answer = refused(result);
        if (result < 0) allAnswered = false;
        // The code is right-aligned in five columns and the label is padded to 38 characters, so
        // answers line up.
        std::fprintf(out, "%5d  %-38s %s\n", query.code, query.label, answer.c_str());
    }
    return allAnswered;
}

}  // namespace orvo::fgsim
