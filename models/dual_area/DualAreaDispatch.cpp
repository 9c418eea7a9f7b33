// The set and get dispatch of the dual-area applets: DMA index to port, FG id to row (binary
// search in a table merged once per applet), refusals with their level-4 lines, and the text
// answers of the get side.

#include <cstring>
#include <string>
#include <string_view>

#include "framework/applet/FgZtWrapper.h"
#include "framework/core/Logging.h"
#include "models/dual_area/DualAreaDesignIds.h"
#include "models/dual_area/DualAreaValues.h"
#include "models/dual_area/FgZtWrapperImpl.h"

namespace orvo::models::dual_area {

namespace logging = tools::logging;

namespace {

constexpr std::int32_t kFgNrOfProcesses = 3070;
constexpr std::int32_t kFgParamDescr = 24114;

// "trying to <verb> <kind> SDK parameter '<name or id>' on process <port>!", built only when the
// line goes out.
void reportRefusal(logging::Logger* logger, const char* head, const char* name, std::int32_t id,
                   std::int32_t port) {
    if (!logger || !logger->isEnabled(logging::LevelWarning)) return;
    std::string text(head);
    text += name ? std::string(name) : std::to_string(id);
    text += "' on process ";
    text += std::to_string(port);
    text += '!';
    logger->log(logging::LevelWarning, logging::formatLogLine(text));
}

DualAreaValueTable buildTable(DualAreaApplet applet) {
    DualAreaRowList rows;
    rows.reserve(256);
    appendDispatchRows(applet, rows);
    appendGeometryRows(applet, rows);
    appendFormatRows(applet, rows);
    appendSorterRows(applet, rows);
    appendBayerRows(applet, rows);
    appendLutRows(applet, rows);
    appendImageSelectRows(applet, rows);
    appendSimulatorRows(applet, rows);
    appendTriggerIoRows(applet, rows);
    appendDebugRows(applet, rows);
    appendGeneratorRows(applet, rows);
    appendTriggerQueueRows(applet, rows);
    appendReadbackRows(applet, rows);
    return DualAreaValueTable(std::move(rows));
}

// The port-1 twin of a port-0 design name.
std::string twinName(std::string_view port0Name) {
    std::string name(port0Name);
    const auto replaceAll = [&name](std::string_view from, std::string_view to) {
        for (std::size_t at = name.find(from); at != std::string::npos; at = name.find(from, at + to.size())) {
            name.replace(at, from.size(), to);
        }
    };
    replaceAll("Device1_Process0_", "Device1_Process1_");
    replaceAll("Cam0", "Cam1");
    replaceAll("CameraControl0", "CameraControl1");
    return name;
}

}  // namespace

const DualAreaValueTable& dualAreaValueTable(DualAreaApplet applet) {
    static const DualAreaValueTable mosaic = buildTable(DualAreaApplet::kMosaic);
    static const DualAreaValueTable luma = buildTable(DualAreaApplet::kLuma);
    static const DualAreaValueTable tri = buildTable(DualAreaApplet::kTri);
    switch (applet) {
        case DualAreaApplet::kLuma: return luma;
        case DualAreaApplet::kTri: return tri;
        case DualAreaApplet::kMosaic: break;
    }
    return mosaic;
}

std::vector<std::int32_t> dualAreaValueTableConflicts(DualAreaApplet applet) {
    const auto conflicts = dualAreaValueTable(applet).conflicts();
    return {conflicts.begin(), conflicts.end()};
}

std::int32_t portDesignSlot(DualAreaApplet applet, std::int32_t port, std::string_view port0Name) {
    if (port == 0) return designSlotOf(applet, port0Name);
    return designSlotOf(applet, twinName(port0Name));
}

std::int32_t appletDesignSlot(DualAreaApplet applet, std::string_view name) {
    return designSlotOf(applet, name);
}

void FgZtWrapperImpl::setSdkParameter(std::int32_t id, const void* value, std::uint32_t dma,
                                      std::int32_t type) {
    const std::int32_t process = processOfDma(dma);
    const DualAreaValueRow* row = dualAreaValueTable(applet_).find(id);
    if (row == nullptr) {
        reportRefusal(getLogger(), "trying to set unknown SDK parameter '", nullptr, id, process);
        throw applet::kErrorUnknownParameter;
    }
    if (row->readOnly()) {
        reportRefusal(getLogger(), "trying to set read-only SDK parameter '", row->name ? row->name : "",
                      id, process);
        throw applet::kErrorReadOnly;
    }
    row->set(port(process), value, type, true);
}

void FgZtWrapperImpl::getSdkParameter(std::int32_t id, void* value, std::uint32_t dma,
                                      std::int32_t type) {
    if (id == kFgNrOfProcesses) {
        getConstantValue(processCount_, value);
        return;
    }
    const std::int32_t process = processOfDma(dma);
    if (id == kFgParamDescr) {
        // The value holds the name whose description is asked for; the answer replaces it.
        const char* description = registry_.descriptionOf(dma, static_cast<const char*>(value));
        answerText(description ? description : "-", value, type);
        return;
    }
    const DualAreaValueRow* row = dualAreaValueTable(applet_).find(id);
    if (row == nullptr || !row->readable()) {
        reportRefusal(getLogger(), "trying to get unknown SDK parameter '", nullptr, id, process);
        throw applet::kErrorUnknownParameter;
    }
    DualAreaPort& handle = port(process);
    if (row->getText) {
        answerTextGetter(*row, handle, value, type);
    } else {
        row->get(handle, value, type);
    }
}

void FgZtWrapperImpl::answerTextGetter(const DualAreaValueRow& row, DualAreaPort& handle, void* value,
                                       std::int32_t type) {
    if (type != applet::kTypeStringPointer) {
        // The caller's own buffer: the interface carries no size, the caller must make room.
        row.getText(handle, static_cast<char*>(value), kUnboundedText);
        return;
    }
    char* scratch = textScratch();
    scratch[0] = '\0';
    row.getText(handle, scratch, kTextScratchSize + 1);
    scratch[kTextScratchSize] = '\0';
    char* copy = handedOutStrings().handOut(scratch, std::strlen(scratch));
    std::memcpy(value, &copy, sizeof copy);
}

}  // namespace orvo::models::dual_area
