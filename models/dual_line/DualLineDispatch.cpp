// The set and get dispatch of the dual-line applets: DMA index to port, FG id to row (binary
// search in a table merged once per applet), the refusals with their level-4 lines, the answers
// the dispatch gives itself (the process count and the parameter descriptions) and the text
// answers of the get side.

#include <cstring>
#include <string>
#include <string_view>

#include "framework/applet/FgZtWrapper.h"
#include "framework/core/Logging.h"
#include "models/common/GetterForm.h"
#include "models/dual_line/DualLineDesignIds.h"
#include "models/dual_line/DualLineValues.h"
#include "models/dual_line/FgZtWrapperImpl.h"

namespace orvo::models::dual_line {

namespace logging = tools::logging;

namespace {

constexpr std::int32_t kFgNrOfProcesses = 3070;
constexpr std::int32_t kFgParamDescr = 24114;
// No FG name is longer; a name in the caller's buffer is read no further than this.
constexpr std::size_t kMaxFgNameLength = 255;

bool isCameraProcess(std::int32_t process) { return process == 0 || process == 1; }

DualLineValueTable buildTable(DualLineApplet applet) {
    DualLineRowList rows;
    rows.reserve(256);
    appendDispatchRows(applet, rows);
    appendStatusRows(applet, rows);
    appendGeometryRows(applet, rows);
    appendSorterRows(applet, rows);
    appendLineTriggerRows(applet, rows);
    appendShaftEncoderRows(applet, rows);
    appendImageTriggerRows(applet, rows);
    appendSignalRows(applet, rows);
    appendLutRows(applet, rows);
    appendSimulatorRows(applet, rows);
    appendDebugRows(applet, rows);
    return DualLineValueTable(std::move(rows));
}

}  // namespace

const DualLineValueTable& dualLineValueTable(DualLineApplet applet) {
    static const DualLineValueTable luma = buildTable(DualLineApplet::kLuma);
    static const DualLineValueTable tri = buildTable(DualLineApplet::kTri);
    static const DualLineValueTable mosaic = buildTable(DualLineApplet::kMosaic);
    switch (applet) {
    case DualLineApplet::kLuma: return luma;
    case DualLineApplet::kTri: return tri;
    case DualLineApplet::kMosaic: break;
    }
    return mosaic;
}

std::vector<std::int32_t> dualLineValueTableConflicts(DualLineApplet applet) {
    const auto conflicts = dualLineValueTable(applet).conflicts();
    return {conflicts.begin(), conflicts.end()};
}

std::int32_t portDesignSlot(DualLineApplet applet, std::int32_t port, std::string_view port0Name) {
    constexpr std::string_view kPort0 = "Device1_Process0_";
    if (port == 0 || port0Name.substr(0, kPort0.size()) != kPort0) return designSlotOf(applet, port0Name);
    std::string twin("Device1_Process1_");
    twin += port0Name.substr(kPort0.size());
    return designSlotOf(applet, twin);
}

std::int32_t appletDesignSlot(DualLineApplet applet, std::string_view name) {
    return designSlotOf(applet, name);
}

// "<head><id or name><middle><process>!", built only when the line goes out.
void FgZtWrapperImpl::reportRefusal(const char* head, std::int32_t id, const char* name,
                                    const char* middle, std::int32_t process) {
    logging::Logger* logger = getLogger();
    if (!logger || !logger->isEnabled(logging::LevelWarning)) return;
    std::string text(head);
    if (name) {
        text += name;
    } else {
        text += std::to_string(id);
    }
    text += middle;
    text += std::to_string(process);
    text += '!';
    logger->log(logging::LevelWarning, logging::formatLogLine(text));
}

void FgZtWrapperImpl::setSdkParameter(std::int32_t id, const void* value, std::uint32_t dma,
                                      std::int32_t type) {
    const std::int32_t process = processOfDma(dma);
    if (!isCameraProcess(process)) {
        reportRefusal("trying to set SDK parameter '", id, nullptr, "' on unknown process ", process);
        throw applet::kErrorUnknownParameter;
    }
    const DualLineValueRow* row = dualLineValueTable(applet_).find(id);
    if (row == nullptr) {
        reportRefusal("trying to set unknown SDK parameter '", id, nullptr, "' on process ", process);
        throw applet::kErrorUnknownParameter;
    }
    if (row->readOnly()) {
        reportRefusal("trying to set read-only SDK parameter '", id, row->name ? row->name : "",
                      "' on process ", process);
        throw applet::kErrorReadOnly;
    }
    row->set(port(process), value, type, true);
}

void FgZtWrapperImpl::getSdkParameter(std::int32_t id, void* value, std::uint32_t dma,
                                      std::int32_t type) {
    // The process count is the applet's, whatever DMA index comes with the question.
    if (id == kFgNrOfProcesses) {
        getConstantValue(kDualLinePortCount, value);
        return;
    }
    const std::int32_t process = processOfDma(dma);
    if (!isCameraProcess(process)) {
        reportRefusal("trying to get SDK parameter '", id, nullptr, "' on unknown process ", process);
        throw applet::kErrorUnknownParameter;
    }
    if (id == kFgParamDescr) {
        // The value holds the FG name whose description is asked for; the answer replaces it.
        // A name without its terminator within the longest name's reach is no name of ours.
        requireValue(value);
        const char* name = static_cast<const char*>(value);
        const std::size_t length = strnlen(name, kMaxFgNameLength + 1);
        const char* description = length <= kMaxFgNameLength
                                      ? registry_.descriptionOf(dma, std::string_view(name, length))
                                      : nullptr;
        answerText(description ? description : "-", value, type);
        return;
    }
    const DualLineValueRow* row = dualLineValueTable(applet_).find(id);
    if (row == nullptr || !row->readable()) {
        reportRefusal("trying to get unknown SDK parameter '", id, nullptr, "' on process ", process);
        throw applet::kErrorUnknownParameter;
    }
    DualLinePort& handle = port(process);
    if (row->getText) {
        answerTextGetter(*row, handle, value, type);
    } else {
        row->get(handle, value, type);
    }
}

void FgZtWrapperImpl::answerText(const char* text, void* value, std::int32_t type) {
    const std::size_t length = std::strlen(text);
    if (type == applet::kTypeStringPointer) {
        char* copy = handedOutStrings().handOut(text, length);
        std::memcpy(value, &copy, sizeof copy);
    } else {
        // The caller's own buffer: the interface carries no size, the caller makes room for the
        // longest description. memmove: the answer is written over the question.
        std::memmove(value, text, length + 1);
    }
}

void FgZtWrapperImpl::answerTextGetter(const DualLineValueRow& row, DualLinePort& handle, void* value,
                                       std::int32_t type) {
    requireValue(value);
    if (type != applet::kTypeStringPointer) {
        // The caller's own buffer: the interface carries no size, the caller must make room.
        row.getText(handle, static_cast<char*>(value), kUnboundedText);
        return;
    }
    // Type 22: the getter writes into the scratch buffer (bounded), the caller gets a copy it
    // gives back with Fg_freeParameterStringWithType.
    char* scratch = textScratch();
    scratch[0] = '\0';
    row.getText(handle, scratch, kTextScratchSize + 1);
    scratch[kTextScratchSize] = '\0';
    char* copy = handedOutStrings().handOut(scratch, std::strlen(scratch));
    std::memcpy(value, &copy, sizeof copy);
}

}  // namespace orvo::models::dual_line

namespace orvo::models::dual_line {

// The call site of the limit updaters: a setter that changed a value other info nodes depend on
// calls it after its commit. The port's parameter-info tree is not described yet, so no node
// has a limit that follows a value; the updaters go here with the tree.
void updateDependentLimits(DualLinePort& /*port*/, std::int32_t /*changedFgId*/) {}

}  // namespace orvo::models::dual_line
