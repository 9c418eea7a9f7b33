// Design metadata of the dual-area applets and the start state of the values it comes with.

#include "models/dual_area/DualAreaMetadata.h"

#include <cstring>
#include <string>

#include "models/common/GetterForm.h"
#include "models/common/calc/CameraSimulatorCalc.h"
#include "models/common/calc/OutputFormat.h"
#include "models/dual_area/DualAreaDebugEntry.h"
#include "models/dual_area/DualAreaGeneratorValues.h"
#include "models/dual_area/DualAreaSimulatorValues.h"
#include "models/dual_area/FgZtWrapperImpl.h"

namespace orvo::models::dual_area {
namespace {

constexpr std::int32_t kErrorMetadata = -2031;
constexpr std::int32_t kFgCameraSimulatorPixelFrequencyNode = 30106;

constexpr FormatText kFormatTexts[] = {
    {"FG_GRAY", 3, 8},      {"FG_GRAY10", 21, 10},  {"FG_GRAY12", 22, 12},  {"FG_GRAY14", 23, 14},
    {"FG_GRAY16", 1, 16},   {"FG_COL24", 2, 8},     {"FG_COL30", 5, 10},    {"FG_COL36", 7, 12},
    {"FG_COL42", 9, 14},    {"FG_COL48", 6, 16},    {"FG_RGBX32", 408, 8},  {"FG_RGBX40", 410, 10},
    {"FG_RGBX48", 412, 12}, {"FG_RGBX56", 414, 14}, {"FG_RGBX64", 416, 16},
};

// The output slots as start-up leaves them: general-purpose outputs 0 to 7, front outputs 0, 1.
constexpr std::int32_t kStartOutputSources[kSharedOutputSlots] = {60, 61, 5, 5, 6, 7, 5, 5, 60, 64};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Reads the text-valued design parameters of one port (DMA = port) into the object's text scratch
// area: the SDK's text read has no size, and that area is far larger than any design text.
// Start-up runs before any get can use the area.
class DesignTexts {
public:
    DesignTexts(FgZtWrapperImpl& object, std::int32_t port)
        : binding_(object.binding()), text_(object.textScratch()), port_(port),
          prefix_("Device1_Process" + std::to_string(port) + "_") {}

    // The text of prefix + name (+ the digit of `index` when given); false when the SDK refuses.
    bool read(const char* name, int index = -1) {
        const std::string full = nameOf(name, index);
        text_[0] = '\0';
        const bool ok = binding_.getDesignParameter(binding_.getDesignParameterId(full.c_str()), text_,
                                                    static_cast<std::uint32_t>(port_), kDesignText) == 0;
        text_[kTextScratchSize] = '\0';
        return ok;
    }
    // read(), throwing the metadata failure when the SDK refuses.
    const char* require(const char* name, int index = -1) {
        if (!read(name, index)) throw kErrorMetadata;
        return text_;
    }
    std::int32_t idOf(const char* name, int index, const char* suffix) {
        return binding_.getDesignParameterId((nameOf(name, index) + suffix).c_str());
    }
    const char* text() const { return text_; }

private:
    std::string nameOf(const char* name, int index) const {
        std::string full = prefix_ + name;
        if (index >= 0) full += static_cast<char>('0' + index);
        return full;
    }

    sdk::SdkBinding& binding_;
    char* text_;
    std::int32_t port_;
    std::string prefix_;
};

void readDebugEntries(DesignTexts& texts, DebugEntryTable& table) {
    // An unreadable count leaves the text empty, which counts as no entries.
    texts.read("Debug_Entries");
    const std::uint32_t count = designDigitCount(texts.text());
    for (std::uint32_t i = 0; i < count && i < kMaxDebugEntries; ++i) {
        DebugEntry& entry = table.entries[i];
        const int index = static_cast<int>(i);
        copyText(texts.require("Debug_Name", index), entry.name, sizeof entry.name);
        const char* type = texts.require("Debug_Type", index);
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
    table.maxBits = designTwoDigitNumber(texts.text());
    for (std::uint32_t i = 0; i < count && i < calc::kMaxOutputFormatInputs; ++i) {
        const int index = static_cast<int>(i);
        const FormatText* format = findFormatText(texts.require("OutputFormat_FG_FORMAT_Input", index));
        if (!format) throw kErrorMetadata;
        calc::OutputFormatInput& input = table.inputs[i];
        input.formatCode = format->formatCode;
        input.bits = format->bits;
        input.enabled = texts.require("OutputFormat_FG_FORMAT_InputFlag", index)[0] == '1';
        input.trashEnableId = input.enabled ? static_cast<std::uint32_t>(texts.idOf(
                                                  "OutputFormat_Convert", index, "_VirtualTrash_EnableTrash_Value"))
                                            : 0;
        // The setter looks at inputs 0 to inputCount - 1 only: count the ones read completely.
        table.inputCount = i + 1;
    }
}

void startSimulator(FgZtWrapperImpl& object, std::int32_t port) {
    const std::uint32_t granularity = cameraSimulatorGranularity(object.applet());
    object.portValues(port).cameraSimulatorTiming = {1024, 0, 1024, 0, calc::simulatorFullClockHz(granularity), 10.0};
    if (info::ParameterInfoNode* node = object.port(port).context.node(kFgCameraSimulatorPixelFrequencyNode)) {
        if (node->kind == info::kKindDouble) node->value.doubleRange.maximum = calc::simulatorFullClockMHz(granularity);
    }
}

void clearPulseFormGenerators(DualAreaPort& port) {
    writePulseFormGeneratorsClear(port, false);   // clear = 1
    switchTriggerGenerators(port, false);
    writePulseFormGeneratorsClear(port, true);    // clear = 0
}

void readPort(FgZtWrapperImpl& object, std::int32_t port) {
    DesignTexts texts(object, port);
    readDebugEntries(texts, object.portValues(port).debugEntries);
    // The RGB design has one fixed output format and no multiplexer to describe.
    if (object.applet() != DualAreaApplet::kTri) readOutputFormats(texts, object.outputFormatTable(port));
    startSimulator(object, port);
    if (object.applet() == DualAreaApplet::kMosaic) object.bayerStartPattern(port) = 2;  // RedFollowedByGreen
    clearPulseFormGenerators(object.port(port));
    if (port == 0) {
        auto& slots = object.sharedOutputSources();
        for (std::size_t i = 0; i < slots.size(); ++i) slots[i] = kStartOutputSources[i];
    }
}

}  // namespace

const FormatText* findFormatText(const char* text) {
    if (!text) return nullptr;
    for (const FormatText& f : kFormatTexts) {
        if (std::strcmp(f.text, text) == 0) return &f;
    }
    return nullptr;
}

std::uint32_t designDigitCount(const char* text) {
    return text && isDigit(text[0]) ? static_cast<std::uint32_t>(text[0] - '0') : 0;
}

std::uint32_t designTwoDigitNumber(const char* text) {
    if (!text || !isDigit(text[0])) return 0;
    const auto first = static_cast<std::uint32_t>(text[0] - '0');
    return isDigit(text[1]) ? 10 * first + static_cast<std::uint32_t>(text[1] - '0') : first;
}

void readDualAreaDesignMetadata(FgZtWrapperImpl& object) {
    try {
        for (std::int32_t port = 0; port < object.processCount() && port < kDualAreaPortCount; ++port) {
            readPort(object, port);
        }
    } catch (...) {
        // The first failure of any kind ends the step; start-up goes on with what was read.
    }
}

}  // namespace orvo::models::dual_area
