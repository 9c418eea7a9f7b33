// The member functions of GroupApplet<G>. Included once by each group's instantiating source.
#pragma once

#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

#include "framework/core/Logging.h"
#include "framework/files/Fg_ConfigFileParser.h"
#include "framework/platform/Platform.h"
#include "framework/sdk/DesignRuntime.h"
#include "models/common/engine/DesignIdBinding.h"
#include "models/common/engine/DiagnosticLog.h"
#include "models/common/engine/LibraryLocation.h"
#include "models/common/engine/ConfigEngine.h"
#include "models/common/engine/DefaultsEngine.h"
#include "models/common/engine/GroupApplet.h"
#include "models/common/engine/InfoExport.h"
#include "models/common/engine/InfoTreeEngine.h"
#include "models/common/engine/ValueEngine.h"

namespace orvo::models {

namespace group_applet_detail {

// The SDK's description query: no parameter of any table, a question the dispatch answers itself.
inline constexpr std::int32_t kFgParamDescr = 24114;

// The library this code is linked into: an address inside it.
inline void libraryAnchor() {}

// "trying to <verb> <kind> SDK parameter '<name or id>' on process <port>!", built only when the
// line goes out.
inline void reportRefusal(tools::logging::Logger* logger, const char* head, const char* name, std::int32_t id,
                          std::int32_t port) {
    namespace logging = tools::logging;
    if (!logger || !logger->isEnabled(logging::LevelWarning)) return;
    std::string text(head);
    text += name ? std::string(name) : std::to_string(id);
    text += "' on process ";
    text += std::to_string(port);
    text += '!';
    logger->log(logging::LevelWarning, logging::formatLogLine(text));
}

}  // namespace group_applet_detail

template <class G>
GroupApplet<G>::GroupApplet(const Member<G>& member)
    : FgZtWrapper(G::definition().portCount),
      member_(&member),
      processCount_(G::definition().portCount),
      inspectStore_(true, false),
      textScratch_(new char[kTextScratchSize + 1]),
      designIds_(member.designRows().size()),
      shared_(G::initialShared(member)) {
    textScratch_[0] = '\0';
    textScratch_[kTextScratchSize] = '\0';
    const char* dra = std::getenv("ORVO_ENABLE_DRA");
    setDirectRegisterAccess(dra != nullptr && isTrueWord(dra));
    libraryBaseName_ = "none";
    inspectStore_.caseSensitive = true;
    locateLibraryAndInspectFile();
    // The port handles: resolved once, so a set or get only indexes them.
    const auto findNode = [](const void* owner, std::int32_t process, std::int32_t fgId) {
        return static_cast<const GroupApplet*>(owner)->parameterInfoNode(process, fgId);
    };
    const auto count = static_cast<std::size_t>(processCount_);
    slotMaps_.reserve(count);
    values_.reserve(count);
    ports_.reserve(count);
    for (std::int32_t p = 0; p < processCount_; ++p) {
        slotMaps_.push_back(SlotMap::build(member.designRows(), p));
        // Every port's camera process is named by its design rows: the design's own texts are
        // read there.
        if (slotMaps_.back().cameraProcess() < 0) {
            throw std::logic_error(std::string(member.name()) + ": port " + std::to_string(p) +
                                   " has no camera design row");
        }
        values_.push_back(G::initialValues(member, p));
    }
    for (std::int32_t p = 0; p < processCount_; ++p) {
        const auto i = static_cast<std::size_t>(p);
        ports_.push_back(Port<G>{this, &values_[i],
                                 PortContext(p, static_cast<std::uint32_t>(p), designAccessor(), member.constants(),
                                             this, findNode, &slotMaps_[i]),
                                 &member});
    }
}

template <class G>
GroupApplet<G>::~GroupApplet() = default;

template <class G>
void GroupApplet<G>::locateLibraryAndInspectFile() {
    const auto where = locateLibraryOf(reinterpret_cast<const void*>(&group_applet_detail::libraryAnchor));
    if (!where) return;
    libraryBaseName_ = where->baseName;
    // A missing or unreadable inspect.conf leaves the store empty; that is no failure.
    inspectStore_.loadFile(where->directory + templates::platform::pathSeparator() + "inspect.conf", true, true);
}

template <class G>
typename GroupApplet<G>::Logger* GroupApplet<G>::getLogger() {
    if (!logger_) {
        logger_ = tools::logging::getNamedLogger((std::string("orvo.wrapper.") + member_->name()).c_str());
    }
    return logger_;
}

template <class G>
bool GroupApplet<G>::loadParameters(Parser& parser) {
    return loadConfiguration(*this, parser);
}

template <class G>
std::int32_t GroupApplet<G>::saveParameters(Parser& parser) {
    return saveConfiguration(*this, parser);
}

template <class G>
std::int32_t GroupApplet<G>::processChannelToDma(std::uint32_t) {
    throw std::runtime_error("processChannelToDma() is not implemented.");
}
template <class G>
std::int32_t GroupApplet<G>::mapDmaToFormat(std::uint32_t) {
    throw std::runtime_error("mapDmaToFormat() is not implemented.");
}
template <class G>
std::int32_t GroupApplet<G>::setDmaAlignment(std::uint32_t, std::int32_t) {
    throw std::runtime_error("setDmaAlignment() is not implemented.");
}
template <class G>
std::int32_t GroupApplet<G>::getDmaAlignment(std::uint32_t) {
    throw std::runtime_error("getDmaAlignment() is not implemented.");
}

template <class G>
std::int32_t GroupApplet<G>::buildParameterInfo() {
    buildGroupInfoTree(*this);
    return 0;
}

template <class G>
std::int32_t GroupApplet<G>::setParameterWithType(std::int32_t id, const void* value, std::uint32_t dma,
                                                  std::int32_t type) {
    return routeSetParameter(id, value, dma, type,
                             [this](std::int32_t i, const void* v, std::uint32_t d, std::int32_t t) {
                                 setSdkParameter(i, v, d, t);
                             });
}

template <class G>
std::int32_t GroupApplet<G>::getParameterWithType(std::int32_t id, void* value, std::uint32_t dma,
                                                  std::int32_t type) {
    return routeGetParameter(id, value, dma, type, [this](std::int32_t i, void* v, std::uint32_t d, std::int32_t t) {
        getSdkParameter(i, v, d, t);
    });
}

template <class G>
std::int32_t GroupApplet<G>::freeParameterString(std::int32_t id, void* text, std::uint32_t dma, std::int32_t type) {
    return routeFreeParameterString(
        id, text, dma, type, [this](std::uint32_t d) { return processOfDma(d); },
        [this](std::int32_t process) { return process >= 0 && process < processCount_; });
}

template <class G>
std::int32_t GroupApplet<G>::processOfDma(std::uint32_t dma) const {
    const std::int32_t process = registry_.processOfDma(dma);
    if (process < 0) throw applet::kErrorUnknownParameter;
    return process;
}

template <class G>
void GroupApplet<G>::setSdkParameter(std::int32_t id, const void* value, std::uint32_t dma, std::int32_t type) {
    using group_applet_detail::reportRefusal;
    const std::int32_t process = processOfDma(dma);
    if (id == group_applet_detail::kFgParamDescr) {
        // The description query stands in no table, but it is a question, never a value to set.
        reportRefusal(getLogger(), "trying to set read-only SDK parameter '", "FG_PARAM_DESCR", id, process);
        throw applet::kErrorReadOnly;
    }
    const Row<G>* row = member_->find(id);
    if (row == nullptr) {
        reportRefusal(getLogger(), "trying to set unknown SDK parameter '", nullptr, id, process);
        throw applet::kErrorUnknownParameter;
    }
    if (row->readOnly()) {
        reportRefusal(getLogger(), "trying to set read-only SDK parameter '", row->name, id, process);
        throw applet::kErrorReadOnly;
    }
    setByRow(port(process), *row, value, type, true);
}

template <class G>
void GroupApplet<G>::getSdkParameter(std::int32_t id, void* value, std::uint32_t dma, std::int32_t type) {
    using group_applet_detail::reportRefusal;
    const Row<G>* row = member_->find(id);
    if (row != nullptr && row->objectWide) {
        getByRow(port(0), *row, value, type);
        return;
    }
    const std::int32_t process = processOfDma(dma);
    if (id == group_applet_detail::kFgParamDescr) {
        // The value holds the name whose description is asked for; the answer replaces it.
        const char* description = registry_.descriptionOf(dma, static_cast<const char*>(value));
        answerText(description ? description : "-", value, type);
        return;
    }
    if (row == nullptr || !row->readable()) {
        reportRefusal(getLogger(), "trying to get unknown SDK parameter '", nullptr, id, process);
        throw applet::kErrorUnknownParameter;
    }
    Port<G>& handle = port(process);
    if (answersText(*row)) {
        answerRowText(*row, handle, value, type);
    } else {
        getByRow(handle, *row, value, type);
    }
}

template <class G>
void GroupApplet<G>::answerText(const char* text, void* value, std::int32_t type) {
    const std::size_t length = std::strlen(text);
    if (type == applet::kTypeStringPointer) {
        char* copy = handedOutStrings().handOut(text, length);
        std::memcpy(value, &copy, sizeof copy);
    } else {
        // memmove: the answer may be written over the question in the same buffer.
        std::memmove(value, text, length + 1);
    }
}

template <class G>
void GroupApplet<G>::answerRowText(const Row<G>& row, Port<G>& handle, void* value, std::int32_t type) {
    if (type != applet::kTypeStringPointer) {
        // The caller's own buffer: the interface carries no size, the caller must make room.
        getTextByRow(handle, row, static_cast<char*>(value), kUnboundedText);
        return;
    }
    char* scratch = textScratch();
    scratch[0] = '\0';
    getTextByRow(handle, row, scratch, kTextScratchSize + 1);
    scratch[kTextScratchSize] = '\0';
    char* copy = handedOutStrings().handOut(scratch, std::strlen(scratch));
    std::memcpy(value, &copy, sizeof copy);
}

template <class G>
std::int32_t GroupApplet<G>::getParameterIdByName(const char* name) {
    std::int32_t id = 0;
    if (!name || !*name || !registry_.idByName(name, &id)) {
        return binding().setLastError(applet::kErrorUnknownParameter);
    }
    binding().setLastError(0);
    return id;
}

template <class G>
const char* GroupApplet<G>::getParameterName(std::int32_t index) {
    const char* name = registry_.nameAt(index);
    binding().setLastError(name ? 0 : applet::kErrorUnknownParameter);
    return name;
}

template <class G>
std::int32_t GroupApplet<G>::getParameterId(std::int32_t index) {
    const char* name = registry_.nameAt(index);
    std::int32_t id = 0;
    if (!name || !registry_.idByName(name, &id)) {
        return binding().setLastError(applet::kErrorUnknownParameter);
    }
    binding().setLastError(0);
    return id;
}

template <class G>
std::int32_t GroupApplet<G>::getNrOfParameter() {
    return registry_.parameterCount();
}

template <class G>
std::uint64_t GroupApplet<G>::getEventMask(const char* name) {
    if (!name) return 0;
    const std::uint64_t mask = registry_.events().maskOf(name);
    binding().setLastError(mask ? 0 : applet::kErrorUnknownParameter);
    return mask;
}

template <class G>
const char* GroupApplet<G>::getEventName(std::uint64_t mask) {
    const char* name = registry_.events().nameOf(mask);
    binding().setLastError(name ? 0 : applet::kErrorUnknownParameter);
    return name;
}

template <class G>
const char* GroupApplet<G>::getVendorName() {
    return "Orvane GmbH";
}
template <class G>
const char* GroupApplet<G>::getAppletName() {
    return member_->name();
}
template <class G>
const char* GroupApplet<G>::getWrapperVersion() {
    return member_->identity().wrapperVersion;
}
template <class G>
std::int32_t GroupApplet<G>::getLoadAppletId() {
    return 0;
}

template <class G>
std::string GroupApplet<G>::gdxFileName() const {
    return member_->gdxFileName();
}

template <class G>
void GroupApplet<G>::initParameterRegistry() {
    sdk::SdkBinding& b = binding();
    void* design = b.getAppletHandle();
    const std::string section = libraryBaseName_;
    LoggerDiagnosticLog log(getLogger());

    RegistryInputs in;
    in.portCount = processCount_;
    in.directRegisterAccess = directRegisterAccess();
    in.enableDzta = readEnvironmentSwitch("ORVO_ENABLE_DZTA");
    in.sdkTreeRoot = b.getSdkParameterInfo();
    in.designParameterId = [&b](const char* name) { return b.getDesignParameterId(name); };
    in.registers.count = [design] { return sdk::registerCount(design); };
    in.registers.nameAt = [design](std::int32_t i) { return sdk::registerName(design, i); };
    in.registers.idOf = [design](const char* name) { return sdk::registerIdByName(design, name); };
    in.inspect.keys = [this, &section] {
        const auto keys = inspectStore_.sectionKeys(section);
        return std::vector<std::string>(keys.begin(), keys.end());
    };
    in.inspect.valueOf = [this, &section](const std::string& key) {
        return inspectStore_.getValue(section + "::" + key);
    };
    in.inspect.setValue = [this, &section](const std::string& key, const char* value) {
        inspectStore_.setValue(section + "::" + key, value ? value : "");
    };
    in.designEvent = [design](std::uint32_t index) {
        const DesignEventRecord* record = sdk::designEvent(design, static_cast<std::int32_t>(index));
        DesignEvent event;
        if (record) {
            event.present = true;
            event.name = record->name;
            event.kind = record->kind;
        }
        return event;
    };
    in.log = &log;
    std::vector<FgParameterRow> fixed;
    fixed.reserve(member_->rows().size());
    for (const Row<G>& row : member_->rows()) fixed.push_back({row.name, row.id, row.description});
    models::initParameterRegistry(registry_, fixed, member_->group().eventBlocks, in);
}

template <class G>
void GroupApplet<G>::bindDesignParameterIds() {
    sdk::SdkBinding& b = binding();
    LoggerDiagnosticLog log(getLogger());
    models::bindDesignParameterIds(member_->designRows(), designIds_.slots(),
                                   [&b](const char* name) { return b.getDesignParameterId(name); }, &log);
}

template <class G>
void GroupApplet<G>::readDesignMetadata() {
    G::readDesignMetadata(*this);
}

template <class G>
void GroupApplet<G>::applyDefaults() {
    applyGroupDefaults(*this);
}

template <class G>
void GroupApplet<G>::completeStartup(applet::FgZtWrapper& object, std::uint32_t flags) {
    auto& self = static_cast<GroupApplet&>(object);
    self.initParameterRegistry();
    self.bindDesignParameterIds();
    self.buildParameterInfo();
    self.readDesignMetadata();
    if ((flags & 1u) == 0) self.applyDefaults();
}

namespace group_applet_detail {

// Info of the library's own member, with its embedded image.
template <class G>
std::int32_t infoOf(std::int32_t query, std::uint32_t index, std::uint32_t sub, void* inout, const void** text) {
    const applet::AppletDefinition& self = applet::thisApplet();
    const Member<G>* member = GroupMembers<G>::get().byName(self.appletName);
    if (member == nullptr) return kInfoUnsupported;
    const InfoContext context = infoContextOf(*member, AppletImage{self.image.data, self.image.size}, G::infoQueries());
    return answerInfo(context, query, index, sub, inout, static_cast<void*>(text));
}

template <class G>
applet::FgZtWrapper* createApplet() {
    const Member<G>* member = GroupMembers<G>::get().byName(applet::thisApplet().appletName);
    if (member == nullptr) throw applet::kErrorNotSupported;
    return new GroupApplet<G>(*member);
}

}  // namespace group_applet_detail

template <class G>
applet::AppletDefinition makeGroupAppletDefinition(const char* name, applet::EmbeddedImage image) {
    applet::AppletDefinition d;
    d.appletName = name;
    if (const Member<G>* member = GroupMembers<G>::get().byName(name)) {
        d.appletName = member->name();
        d.gdxFileName = member->gdxFileName();
    }
    d.gdxFileKey = G::kGdxFileKey;
    d.image = image;
    d.create = &group_applet_detail::createApplet<G>;
    d.complete = &GroupApplet<G>::completeStartup;
    d.info = &group_applet_detail::infoOf<G>;
    return d;
}

}  // namespace orvo::models
