// The set and get dispatch of the dual-line applets: DMA index to port, the answers the
// registry gives itself (the process count and the parameter descriptions), and the refusals
// with their level-4 lines. Every FG id that reaches the dispatch otherwise is refused as
// unknown: the port values are not routed through it yet.

#include <cstring>
#include <string>

#include "framework/applet/FgZtWrapper.h"
#include "framework/core/Logging.h"
#include "models/common/GetterForm.h"
#include "models/dual_line/FgZtWrapperImpl.h"

namespace orvo::models::dual_line {

namespace logging = tools::logging;

namespace {

constexpr std::int32_t kFgNrOfProcesses = 3070;
constexpr std::int32_t kFgParamDescr = 24114;
// No FG name is longer; a name in the caller's buffer is read no further than this.
constexpr std::size_t kMaxFgNameLength = 255;

bool isCameraProcess(std::int32_t process) { return process == 0 || process == 1; }

}  // namespace

// "<head><id><middle><process>!", built only when the line goes out.
void FgZtWrapperImpl::reportRefusal(const char* head, std::int32_t id, const char* middle,
                                    std::int32_t process) {
    logging::Logger* logger = getLogger();
    if (!logger || !logger->isEnabled(logging::LevelWarning)) return;
    std::string text(head);
    text += std::to_string(id);
    text += middle;
    text += std::to_string(process);
    text += '!';
    logger->log(logging::LevelWarning, logging::formatLogLine(text));
}

void FgZtWrapperImpl::setSdkParameter(std::int32_t id, const void* /*value*/, std::uint32_t dma,
                                      std::int32_t /*type*/) {
    const std::int32_t process = processOfDma(dma);
    if (!isCameraProcess(process)) {
        reportRefusal("trying to set SDK parameter '", id, "' on unknown process ", process);
        throw applet::kErrorUnknownParameter;
    }
    reportRefusal("trying to set unknown SDK parameter '", id, "' on process ", process);
    throw applet::kErrorUnknownParameter;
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
        reportRefusal("trying to get SDK parameter '", id, "' on unknown process ", process);
        throw applet::kErrorUnknownParameter;
    }
    if (id == kFgParamDescr) {
        // The value holds the FG name whose description is asked for; the answer replaces it.
        // A name without its terminator within the longest name's reach is no name of ours.
        const char* name = static_cast<const char*>(value);
        const std::size_t length = strnlen(name, kMaxFgNameLength + 1);
        const char* description = length <= kMaxFgNameLength
                                      ? registry_.descriptionOf(dma, std::string_view(name, length))
                                      : nullptr;
        answerText(description ? description : "-", value, type);
        return;
    }
    reportRefusal("trying to get unknown SDK parameter '", id, "' on process ", process);
    throw applet::kErrorUnknownParameter;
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

}  // namespace orvo::models::dual_line
