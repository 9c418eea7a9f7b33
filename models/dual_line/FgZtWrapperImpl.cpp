/*
 * Implements the applet object of the dual-line group on top of FgZtWrapper. The constructor reads
 * the direct-register-access switch from the environment. It then finds the library it is linked
 * into, which names its inspect.conf section and tells it where to load that file, and builds one
 * DualLinePort handle for each of the two ports. Parameter set, get and string-free calls go
 * through the route helpers, with the SDK call as the lambda they may invoke. Name, id and event
 * lookups read registry_ and record their outcome in the binding's last error. completeStartup
 * must run after construction: it fills the registry, then binds design ids, builds the info tree
 * and applies defaults last.
 */
#include "models/dual_line/FgZtWrapperImpl.h"

#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/core/Logging.h"
#include "framework/platform/Platform.h"
#include "framework/sdk/DesignRuntime.h"
#include "models/common/DesignIdBinding.h"
#include "models/common/DiagnosticLog.h"
#include "models/common/LibraryLocation.h"
#include "models/dual_line/DualLineDesignIds.h"
#include "models/dual_line/DualLineEvents.h"
#include "models/dual_line/DualLineFgParameters.h"
#include "models/dual_line/DualLineInfo.h"
#include "models/dual_line/DualLineInfoExport.h"

namespace orvo::models::dual_line {

namespace platform = templates::platform;
namespace logging = tools::logging;

namespace {

// An address inside the library this code is linked into.
void libraryAnchor() {}

}  // namespace

FgZtWrapperImpl::FgZtWrapperImpl(DualLineApplet applet, std::int32_t processCount)
    : FgZtWrapper(processCount),
      applet_(applet),
      processCount_(processCount),
      inspectStore_(true, false),
      designIds_(designParameterRows(applet).size()),
      ports_{initialPortValues(applet, 0), initialPortValues(applet, 1)},
      sharedRouting_(initialSharedRouting()) {
    // The switch is on only when the variable is set and isTrueWord accepts its text; an unset
    // variable leaves direct register access off.
    const char* dra = readEnvironmentSwitch("ORVO_ENABLE_DRA");
    setDirectRegisterAccess(dra != nullptr && isTrueWord(dra));
    // inspect.conf keys are design-parameter names: matched exactly.
    libraryBaseName_ = "none";
    inspectStore_.caseSensitive = true;
    // The address of libraryAnchor, a function defined in this file, identifies the library this
    // object lives in. If that library cannot be located, libraryBaseName_ stays "none" and no
    // inspect.conf is read.
    if (auto where = locateLibraryOf(reinterpret_cast<const void*>(&libraryAnchor))) {
        libraryBaseName_ = where->baseName;
        // A missing or unreadable inspect.conf leaves the store empty; that is no failure.
        inspectStore_.loadFile(where->directory + platform::pathSeparator() + "inspect.conf", true, true);
    }
    // The port handles: resolved once, so a set or get only indexes them.
    const auto findNode = [](const void* owner, std::int32_t process, std::int32_t fgId) {
        // The callback receives its owner as an untyped pointer. The cast holds because every port
        // below is given this object as that owner.
        return static_cast<const FgZtWrapperImpl*>(owner)->parameterInfoNode(process, fgId);
    };
    portHandles_.reserve(kDualLinePortCount);
    for (std::int32_t p = 0; p < kDualLinePortCount; ++p) {
        // Handle p points at ports_[p] and gets p as both its process number and its unsigned
        // index, so port 0 and port 1 each work on their own value set.
        portHandles_.push_back(DualLinePort{
            this, &ports_[static_cast<std::size_t>(p)],
            PortContext(p, static_cast<std::uint32_t>(p), designAccessor(), dualLineConstants(applet), this,
                        findNode),
            applet});
    }
}

FgZtWrapperImpl::~FgZtWrapperImpl() = default;

FgZtWrapperImpl::Logger* FgZtWrapperImpl::getLogger() {
    // The logger is created on the first call and cached, named "orvo.wrapper." followed by the
    // applet name; later calls return the same pointer.
    if (!logger_) {
        logger_ = logging::getNamedLogger((std::string("orvo.wrapper.") + appletName(applet_)).c_str());
    }
    return logger_;
}

// Configuration files carry the port values; until those are routed, nothing is saved or taken
// from a file, and both operations say so instead of reporting success.
bool FgZtWrapperImpl::loadParameters(Parser&) { return false; }
std::int32_t FgZtWrapperImpl::saveParameters(Parser&) { return applet::kErrorNotSupported; }

std::int32_t FgZtWrapperImpl::processChannelToDma(std::uint32_t) {
    throw std::runtime_error("processChannelToDma() is not implemented.");
}
std::int32_t FgZtWrapperImpl::mapDmaToFormat(std::uint32_t) {
    throw std::runtime_error("mapDmaToFormat() is not implemented.");
}
std::int32_t FgZtWrapperImpl::setDmaAlignment(std::uint32_t, std::int32_t) {
    throw std::runtime_error("setDmaAlignment() is not implemented.");
}
std::int32_t FgZtWrapperImpl::getDmaAlignment(std::uint32_t) {
    throw std::runtime_error("getDmaAlignment() is not implemented.");
}

// The parameter-info tree of the dual-line ports is not described yet: the binding's tree stays
// empty, so no node is handed out.
std::int32_t FgZtWrapperImpl::buildParameterInfo() { return 0; }

std::int32_t FgZtWrapperImpl::setParameterWithType(std::int32_t id, const void* value,
                                                   std::uint32_t dma, std::int32_t type) {
    // When routeSetParameter invokes the lambda, the call reaches setSdkParameter with the same
    // id, value, DMA and type.
    return routeSetParameter(id, value, dma, type,
                             [this](std::int32_t i, const void* v, std::uint32_t d, std::int32_t t) {
                                 setSdkParameter(i, v, d, t);
                             });
}

std::int32_t FgZtWrapperImpl::getParameterWithType(std::int32_t id, void* value, std::uint32_t dma,
                                                   std::int32_t type) {
    return routeGetParameter(id, value, dma, type,
                             [this](std::int32_t i, void* v, std::uint32_t d, std::int32_t t) {
                                 getSdkParameter(i, v, d, t);
                             });
}

std::int32_t FgZtWrapperImpl::freeParameterString(std::int32_t id, void* text, std::uint32_t dma,
                                                  std::int32_t type) {
    // The first lambda turns the DMA into a process number and throws for an unknown DMA. The
    // second lambda accepts only processes 0 and 1, the two ports of this group.
    return routeFreeParameterString(
        id, text, dma, type, [this](std::uint32_t d) { return processOfDma(d); },
        [](std::int32_t process) { return process == 0 || process == 1; });
}

std::int32_t FgZtWrapperImpl::processOfDma(std::uint32_t dma) const {
    const std::int32_t process = registry_.processOfDma(dma);
    // A negative process from the registry means the DMA is unknown. The error code is thrown
    // rather than returned, so no caller ever receives a negative process.
    if (process < 0) throw applet::kErrorUnknownParameter;
    return process;
}

std::int32_t FgZtWrapperImpl::getParameterIdByName(const char* name) {
    std::int32_t id = 0;
    // A null or empty name fails before the registry is asked. Every failure returns what
    // setLastError returns for the unknown-parameter code, and success clears the last error to 0.
    if (!name || !*name || !registry_.idByName(name, &id)) {
        return binding().setLastError(applet::kErrorUnknownParameter);
    }
    binding().setLastError(0);
    return id;
}

const char* FgZtWrapperImpl::getParameterName(std::int32_t index) {
    const char* name = registry_.nameAt(index);
    // An index the registry has no name for yields null, which is returned as is, with the
    // unknown-parameter error set.
    binding().setLastError(name ? 0 : applet::kErrorUnknownParameter);
    return name;
}

std::int32_t FgZtWrapperImpl::getParameterId(std::int32_t index) {
    const char* name = registry_.nameAt(index);
    std::int32_t id = 0;
    // The index is turned into a name and then back into an id, so a name the registry cannot
    // resolve fails the same way as an unknown index.
    if (!name || !registry_.idByName(name, &id)) {
        return binding().setLastError(applet::kErrorUnknownParameter);
    }
    binding().setLastError(0);
    return id;
}

std::int32_t FgZtWrapperImpl::getNrOfParameter() { return registry_.parameterCount(); }

std::uint64_t FgZtWrapperImpl::getEventMask(const char* name) {
    // A zero mask covers both a null name and an unknown event, and either case sets the
    // unknown-parameter error.
    const std::uint64_t mask = name ? registry_.events().maskOf(name) : 0;
    binding().setLastError(mask ? 0 : applet::kErrorUnknownParameter);
    return mask;
}

const char* FgZtWrapperImpl::getEventName(std::uint64_t mask) {
    const char* name = registry_.events().nameOf(mask);
    binding().setLastError(name ? 0 : applet::kErrorUnknownParameter);
    return name;
}

const char* FgZtWrapperImpl::getVendorName() { return "Orvane GmbH"; }
const char* FgZtWrapperImpl::getAppletName() { return appletName(applet_); }
const char* FgZtWrapperImpl::getWrapperVersion() { return appletInfo(applet_).wrapperVersion; }
std::int32_t FgZtWrapperImpl::getLoadAppletId() { return 0; }

void FgZtWrapperImpl::initParameterRegistry() {
    sdk::SdkBinding& b = binding();
    void* design = b.getAppletHandle();
    // section and log live on this stack frame and the lambdas below capture them by reference, so
    // the inputs are only usable while this function runs.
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
        // Inspect keys are scoped by the library's base name: with base name X, the key Gain is
        // read as X::Gain. A null value is stored as an empty string.
        return inspectStore_.getValue(section + "::" + key);
    };
    in.inspect.setValue = [this, &section](const std::string& key, const char* value) {
        inspectStore_.setValue(section + "::" + key, value ? value : "");
    };
    in.designEvent = [design](std::uint32_t index) {
        // A missing record returns a default-constructed DesignEvent, with present left untouched,
        // instead of reporting a failure.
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
    models::initParameterRegistry(registry_, fgParameterRows(applet_), sdkEventBlocks(), in);
}

void FgZtWrapperImpl::bindDesignParameterIds() {
    sdk::SdkBinding& b = binding();
    LoggerDiagnosticLog log(getLogger());
    models::bindDesignParameterIds(
        designParameterRows(applet_), designIds_.slots(),
        [&b](const char* name) { return b.getDesignParameterId(name); }, &log);
}

void FgZtWrapperImpl::completeStartup(applet::FgZtWrapper& object, std::uint32_t flags) {
    // The cast requires that object is a FgZtWrapperImpl, which is what the create functions wired
    // next to this function in makeAppletDefinition produce.
    auto& self = static_cast<FgZtWrapperImpl&>(object);
    self.initParameterRegistry();
    self.bindDesignParameterIds();
    self.buildParameterInfo();
    // The design metadata belongs between the tree and the defaults once it is read.
    // Bit 0 of the flags keeps the constructor's values and the design as loaded.
    if ((flags & 1u) == 0) self.applyDefaults();
}

namespace {
template <DualLineApplet A>
applet::FgZtWrapper* createApplet() {
    return new FgZtWrapperImpl(A);
}
}  // namespace

applet::AppletDefinition makeAppletDefinition(DualLineApplet applet, applet::EmbeddedImage image) {
    applet::AppletDefinition d;
    d.appletName = appletName(applet);
    d.gdxFileName = gdxFileName(applet);
    // create is a plain function pointer with no room for the applet value, so each applet value
    // gets its own instantiation of createApplet.
    switch (applet) {
    case DualLineApplet::kLuma: d.create = &createApplet<DualLineApplet::kLuma>; break;
    case DualLineApplet::kTri: d.create = &createApplet<DualLineApplet::kTri>; break;
    case DualLineApplet::kMosaic: d.create = &createApplet<DualLineApplet::kMosaic>; break;
    }
    d.gdxFileKey = kDualLineGdxFileKey;
    d.image = image;
    d.complete = &FgZtWrapperImpl::completeStartup;
    d.info = dualLineInfoFunction(applet);
    return d;
}

}  // namespace orvo::models::dual_line
