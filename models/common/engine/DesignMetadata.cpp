/*
 * Reads what a design says of itself from text-valued design parameters named under the port's
 * design prefix. DesignTexts builds each full name, asks the SDK for the text and leaves it in the
 * caller's scratch area, which every read overwrites. readDebugEntries and readOutputFormats parse
 * a leading digit count, then fill their tables entry by entry, throwing kErrorMetadata on a
 * refused or unknown text and counting only entries read completely. readPortDescription runs both
 * steps with separate catches, so one step's failure neither stops the other nor escapes.
 */
#include "models/common/engine/DesignMetadata.h"

#include <cstring>

#include "models/common/engine/GetterForm.h"
#include "models/common/engine/PortContext.h"

namespace orvo::models {
namespace {

// Known output-format texts with their format code and bit width; only an exact match is accepted.
constexpr FormatText kFormatTexts[] = {
    {"FG_GRAY", 3, 8},      {"FG_GRAY10", 21, 10},  {"FG_GRAY12", 22, 12},  {"FG_GRAY14", 23, 14},
    {"FG_GRAY16", 1, 16},   {"FG_COL24", 2, 8},     {"FG_COL30", 5, 10},    {"FG_COL36", 7, 12},
    {"FG_COL42", 9, 14},    {"FG_COL48", 6, 16},    {"FG_RGBX32", 408, 8},  {"FG_RGBX40", 410, 10},
    {"FG_RGBX48", 412, 12}, {"FG_RGBX56", 414, 14}, {"FG_RGBX64", 416, 16},
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

const FormatText* findFormatText(const char* text) {
    if (!text) return nullptr;
    for (const FormatText& f : kFormatTexts) {
        if (std::strcmp(f.text, text) == 0) return &f;
    }
    return nullptr;
}

std::uint32_t designDigitCount(const char* text) {
    // Only the first character counts: "12" gives 1, "x3" or null gives 0.
    return text && isDigit(text[0]) ? static_cast<std::uint32_t>(text[0] - '0') : 0;
}

std::uint32_t designTwoDigitNumber(const char* text) {
    if (!text || !isDigit(text[0])) return 0;
    const auto first = static_cast<std::uint32_t>(text[0] - '0');
    // "16" gives 16, "8x" gives 8, "x8" gives 0.
    return isDigit(text[1]) ? 10 * first + static_cast<std::uint32_t>(text[1] - '0') : first;
}

DesignTexts::DesignTexts(sdk::SdkBinding& binding, char* scratch, std::size_t scratchSize, const PortContext& port)
    : binding_(binding), text_(scratch), size_(scratchSize), dma_(port.dma()), prefix_(port.designPrefix()) {}

std::string DesignTexts::nameOf(const char* name, int index) const {
    std::string full = prefix_ + name;
    // A negative index adds nothing; index 3 appends "3" directly after the name.
    if (index >= 0) full += std::to_string(index);
    return full;
}

bool DesignTexts::read(const char* name, int index) {
    const std::string full = nameOf(name, index);
    // Cleared first so a read that writes nothing leaves an empty text.
    text_[0] = '\0';
    const bool ok = binding_.getDesignParameter(binding_.getDesignParameterId(full.c_str()), text_, dma_,
                                                kDesignText) == 0;
    // The SDK read takes no size, so the last scratch byte is forced to a terminator to bound
    // whatever was written.
    text_[size_ - 1] = '\0';
    // A refused read always leaves an empty text, whatever the SDK wrote.
    if (!ok) text_[0] = '\0';
    return ok;
}

const char* DesignTexts::require(const char* name, int index) {
    if (!read(name, index)) throw kErrorMetadata;
    // The pointer is the shared scratch: callers must use or copy it before the next read.
    return text_;
}

std::int32_t DesignTexts::idOf(const char* name, int index, const char* suffix) const {
    // The suffix follows the index, e.g. name, then 2, then the suffix.
    return binding_.getDesignParameterId((nameOf(name, index) + suffix).c_str());
}

void readDebugEntries(DesignTexts& texts, DebugEntryTable& table) {
    // An unreadable count leaves the text empty, which counts as no entries.
    texts.read("Debug_Entries");
    // A refused read left the text empty, so the count is 0.
    const std::uint32_t count = designDigitCount(texts.text());
    for (std::uint32_t i = 0; i < count && i < kMaxDebugEntries; ++i) {
        DebugEntry& entry = table.entries[i];
        const int index = static_cast<int>(i);
        copyText(texts.require("Debug_Name", index), entry.name, sizeof entry.name);
        const char* type = texts.require("Debug_Type", index);
        // Any kind other than these two throws; that entry is then not counted.
        if (std::strcmp(type, "Inject") == 0) {
            entry.type = kDebugEntryInject;
        } else if (std::strcmp(type, "InjectMonitor") == 0) {
            entry.type = kDebugEntryInjectMonitor;
        } else {
            throw kErrorMetadata;
        }
        copyText(texts.require("Debug_Path", index), entry.path, sizeof entry.path);
        // Counted as each entry completes: a failure leaves only whole entries behind.
        table.count = static_cast<std::int32_t>(i + 1);
    }
}

void readOutputFormats(DesignTexts& texts, calc::OutputFormatTable& table) {
    texts.read("OutputFormat_FG_FORMAT_NoOfInputs");
    const std::uint32_t count = designDigitCount(texts.text());
    texts.read("OutputFormat_FG_FORMAT_MaxBits");
    // An unreadable text yields 0.
    table.maxBits = designTwoDigitNumber(texts.text());
    for (std::uint32_t i = 0; i < count && i < calc::kMaxOutputFormatInputs; ++i) {
        const int index = static_cast<int>(i);
        const FormatText* format = findFormatText(texts.require("OutputFormat_FG_FORMAT_Input", index));
        if (!format) throw kErrorMetadata;
        calc::OutputFormatInput& input = table.inputs[i];
        input.formatCode = format->formatCode;
        input.bits = format->bits;
        // Only a flag text starting with '1' enables the input.
        input.enabled = texts.require("OutputFormat_FG_FORMAT_InputFlag", index)[0] == '1';
        // The trash id is looked up only for enabled inputs; disabled ones keep 0, and the id is
        // stored unchecked.
        input.trashEnableId = input.enabled ? static_cast<std::uint32_t>(texts.idOf(
                                                  "OutputFormat_Convert", index, "_VirtualTrash_EnableTrash_Value"))
                                            : 0;
        // The setter looks at inputs 0 to inputCount - 1 only: count the ones read completely.
        table.inputCount = i + 1;
    }
}

void readPortDescription(sdk::SdkBinding& binding, char* scratch, std::size_t scratchSize, const PortContext& port,
                         DebugEntryTable& debugEntries, calc::OutputFormatTable* formats) noexcept {
    try {
        // Both steps share this reader and its scratch area.
        DesignTexts texts(binding, scratch, scratchSize, port);
        try {
            readDebugEntries(texts, debugEntries);
        } catch (...) {
            // The entries read before the failure stay.
        }
        try {
            // A null table skips this step entirely.
            if (formats != nullptr) readOutputFormats(texts, *formats);
        } catch (...) {
            // The inputs read completely before the failure stay.
        }
    } catch (...) {
        // No text can be read at all: nothing of the design's description.
    }
}

}  // namespace orvo::models
