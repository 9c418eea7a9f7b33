#include "framework/applet/FgZtWrapper.h"

#include <cstring>
#include <exception>
#include <string>
#include <utility>

#include "framework/core/Logging.h"
#include "framework/core/SafeSave.h"
#include "framework/files/FileStatus.h"
#include "framework/files/Fg_ConfigFileParser.h"
#include "framework/info/ParameterInfoBuilderXML.h"
#include "framework/info/ParameterInfoTree.h"
#include "framework/sdk/DesignRuntime.h"

namespace orvo::applet {

namespace platform = templates::platform;

namespace {
// Type codes of the values that travel with set and get.
constexpr std::int32_t kTypeInt32 = 1;
constexpr std::int32_t kTypeUInt32 = 2;
constexpr std::int32_t kTypeInt64 = 3;
constexpr std::int32_t kTypeUInt64 = 4;

// Bytes behind the value pointer for a register access of this type code; 0 for a type that
// cannot carry a register value.
std::size_t registerValueBytes(std::int32_t type) {
    switch (type) {
        case kTypeInt32:
        case kTypeUInt32:
            return 4;
        case kTypeInt64:
        case kTypeUInt64:
            return 8;
        default:
            return 0;
    }
}
}  // namespace

FgZtWrapper::FgZtWrapper(std::int32_t processCount)
    : binding_(std::make_unique<sdk::SdkBinding>(processCount)) {}

FgZtWrapper::~FgZtWrapper() {
    // Texts still out die with the object; then the binding unloads the SDK and releases the
    // design. The logger belongs to the logging binding.
    handedOutStrings_.releaseAll();
    binding_.reset();
}

FgZtWrapper::Logger* FgZtWrapper::getLogger() {
    if (!logger_) logger_ = tools::logging::getNamedLogger("orvo.wrapper.FgZtWrapper");
    return logger_;
}

info::ParameterInfoNode* FgZtWrapper::parameterInfoNode(std::int32_t process,
                                                        std::int32_t fgId) const {
    const info::ParameterInfoTree* tree = binding_->getParameterInfoTree();
    return tree ? tree->findNode(process, fgId) : nullptr;
}

std::int32_t FgZtWrapper::saveConfig(void* /*innerHandle*/, const char* fileName) {
    if (!files::Fg_ConfigFileParser::checkFileType(fileName)) return binding_->setLastError(kErrorConfigNotWritable);
    files::Fg_ConfigFileParser parser(nullptr, nullptr, false);
    parser.collectText();
    bool keysWritten = false;
    {
        // Held while the values are taken: they are one consistent state, and a set on another
        // thread cannot change a port half-way through. The file is written after the lock is
        // given back, so a slow disk holds up no other caller of the object.
        platform::CriticalSectionGuard guard(&lock_);
        parser.writeConfigFileHeader();
        parser.writeConfigFile("Hersteller", getVendorName());
        parser.writeConfigFile("Typ", getAppletName());
        parser.writeConfigFile("Version", getWrapperVersion());
        parser.writeConfigFileIntKey("LoadAppletId", getLoadAppletId());
        parser.writeConfigFileIntKey("AktivePort", 0);
        keysWritten = saveParameters(parser) == 0;
    }
    // A file that could not be written completely is no saved configuration: the text is written
    // beside the target and put in its place only when complete, so a save that fails leaves no
    // partial file and keeps the file it was to replace.
    if (!keysWritten || !tools::saveReplacing(fileName, parser.takeText())) {
        return binding_->setLastError(kErrorConfigNotWritable);
    }
    return binding_->setLastError(0);
}

std::int32_t FgZtWrapper::loadConfig(void* /*innerHandle*/, const char* fileName) {
    // The file is read and indexed before the lock is taken: a slow disk holds up no other caller
    // of the object, and a path that names no regular file is refused without waiting on it.
    std::string bytes;
    const int read = files::Fg_ConfigFileParser::readConfigFile(fileName, &bytes);
    if (read == files::kFileNotFound) return binding_->setLastError(kErrorFileMissing);
    if (read != 0) return binding_->setLastError(kErrorConfigRejected);
    files::Fg_ConfigFileParser parser(files::Fg_ConfigFileParser::Content{std::move(bytes)});

    platform::CriticalSectionGuard guard(&lock_);
    char text[files::kLinePieceSize];
    bool accepted = parser.parseKeyFromLine("Hersteller", text) == 0;
    if (accepted) {
        accepted = parser.parseKeyFromLine("Typ", text) == 0 &&
                   std::strcmp(text, getAppletName()) == 0;
    }
    if (accepted) {
        std::int32_t activePort = 0;
        accepted = parser.parseIntKeyFromHeader("AktivePort", &activePort) == 0;
    }
    if (accepted) accepted = loadParameters(parser);
    return binding_->setLastError(accepted ? 0 : kErrorConfigRejected);
}

std::int32_t FgZtWrapper::getParameterInfoXML(std::int32_t process, char* buffer,
                                              std::size_t* size) {
    if (!size) return binding_->setLastError(kErrorUnknownParameter);
    if (buffer && *size == 0) return binding_->setLastError(kErrorBufferTooSmall);
    // Built under the lock that every set holds while its updaters move limits and access flags:
    // the text is one state of the parameters, so a size query and the fetch that follows it
    // agree unless a set between them changed the description.
    platform::CriticalSectionGuard guard(&lock_);
    const info::ParameterInfoTree* tree = binding_->getParameterInfoTree();
    if (!binding_->getParameterInfoRoot(process) || !tree) {
        return binding_->setLastError(kErrorNoParameterInfo);
    }
    info::ParameterInfoBuilderXML builder(*tree, getAppletName(), process);
    const std::string text = builder.buildXml();
    if (buffer) {
        if (text.size() >= *size) return binding_->setLastError(kErrorBufferTooSmall);
        std::memcpy(buffer, text.data(), text.size());
        std::memset(buffer + text.size(), 0, *size - text.size());
    }
    *size = text.size() + 1;
    return binding_->setLastError(0);
}

void* FgZtWrapper::allocShading(std::int32_t, std::int32_t) { return nullptr; }
std::int32_t FgZtWrapper::freeShading(void*) { return kErrorNotSupported; }
std::int32_t FgZtWrapper::setSubValueLine(void*, std::int32_t, std::int32_t, float) {
    return kErrorNotSupported;
}
std::int32_t FgZtWrapper::setMultValueLine(void*, std::int32_t, std::int32_t, float) {
    return kErrorNotSupported;
}
std::int32_t FgZtWrapper::setFixedPatternNoiseLine(void*, std::int32_t, std::int32_t, std::int32_t) {
    return kErrorNotSupported;
}
std::int32_t FgZtWrapper::getMaxLine(void*) { return kErrorNotSupported; }
std::int32_t FgZtWrapper::getShadingAccess(void*) { return kErrorNotSupported; }
std::int32_t FgZtWrapper::freeShadingAccess(void*) { return kErrorNotSupported; }
std::int32_t FgZtWrapper::writeActLine(void*, std::int32_t) { return kErrorNotSupported; }

std::uint64_t FgZtWrapper::getEventMask(const char* name) {
    if (!name) return 0;
    std::uint64_t found = 0;
    // Every index is asked, also past one without an event: the design may leave gaps.
    for (std::int32_t i = 0; i < 64; ++i) {
        const char* eventName = sdk::designEventName(binding_->getAppletHandle(), i);
        if (!found && eventName && std::strcmp(eventName, name) == 0) found = std::uint64_t{1} << i;
    }
    return found;
}

const char* FgZtWrapper::getEventName(std::uint64_t mask) {
    for (std::int32_t i = 0; i < 64; ++i) {
        const char* eventName = sdk::designEventName(binding_->getAppletHandle(), i);
        if (eventName && (std::uint64_t{1} << i) == mask) return eventName;
    }
    return nullptr;
}

std::int32_t FgZtWrapper::setDirectRegister(std::int32_t registerId, const void* value,
                                            std::int32_t type) {
    const std::size_t bytes = registerValueBytes(type);
    const std::int32_t width = sdk::registerWidth(binding_->getAppletHandle(), registerId);
    // Exactly the bytes the type code promises are read; a register wider than the caller's
    // value cannot be served from it.
    if (bytes == 0 || (width > 32 && bytes < 8)) return kErrorUnsupported;
    std::uint64_t registerValue = 0;
    if (bytes == 8) {
        std::memcpy(&registerValue, value, 8);
    } else {
        std::uint32_t low = 0;
        std::memcpy(&low, value, 4);
        registerValue = low;
    }
    return sdk::writeRegister(binding_->getSdkHandle(), registerId, registerValue);
}

std::int32_t FgZtWrapper::getDirectRegister(std::int32_t registerId, void* value,
                                            std::int32_t type) {
    const std::size_t bytes = registerValueBytes(type);
    const std::int32_t width = sdk::registerWidth(binding_->getAppletHandle(), registerId);
    if (bytes == 0 || (width > 32 && bytes < 8)) return kErrorUnsupported;
    std::uint64_t cell = 0;
    const std::int32_t result = sdk::readRegister(binding_->getSdkHandle(), registerId, &cell);
    if (result != 0) return result;
    if (bytes == 8) {
        std::memcpy(value, &cell, 8);
    } else {
        const auto low = static_cast<std::uint32_t>(cell);
        std::memcpy(value, &low, 4);
    }
    return 0;
}

bool FgZtWrapper::isSdkOwnedParameter(std::int32_t id) {
    switch (id) {
        case 601:   // FG_APC_STOP_TIMEOUT
        case 3050:  // FG_NR_OF_DMAS
        case 3060:  // FG_NR_OF_CAMS
        case 3070:  // FG_NR_OF_PROCESSES
        case 3080:  // FG_DMA_PORT
        case 3090:  // FG_CAM_PORT
        case 5210:  // FG_TRANSFER_LEN
            return true;
        default:
            return false;
    }
}

}  // namespace orvo::applet
