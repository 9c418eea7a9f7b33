/*
 * Implements the applet object for the dual-area applets. The constructor finds this library's
 * file and its inspect.conf section, copies the applet's start values into each port's shadow
 * values, and builds one DualAreaPort handle per port that points into ports_. completeStartup
 * then builds the parameter registry, binds design ids, builds the parameter info and reads
 * metadata, and applies defaults unless flag bit 0 is set. Set, get and free calls go through the
 * route functions, passing callbacks into the SDK binding. Name, id and event queries answer from
 * registry_ and set the binding's last error to 0 or the unknown-parameter code.
 */
#include "models/dual_area/FgZtWrapperImpl.h"

#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/core/Logging.h"
#include "framework/files/Fg_ConfigFileParser.h"
#include "framework/platform/Platform.h"
#include "framework/sdk/DesignRuntime.h"
#include "models/common/DesignIdBinding.h"
#include "models/common/DiagnosticLog.h"
#include "models/dual_area/DualAreaConfig.h"
#include "models/dual_area/DualAreaDefaults.h"
#include "models/dual_area/DualAreaDesignIds.h"
#include "models/dual_area/DualAreaEvents.h"
#include "models/dual_area/DualAreaEvents.h"
#include "models/dual_area/DualAreaFgParameters.h"
#include "models/dual_area/DualAreaMetadata.h"
#include "models/dual_area/DualAreaInfoExport.h"
#include "models/dual_area/DualAreaInfoExport.h"
#include "models/dual_area/DualAreaInfoTree.h"

namespace orvo::models::dual_area {

namespace platform = templates::platform;
namespace logging = tools::logging;

namespace {

// The library this code is linked into: an address inside it.
void libraryAnchor() {}

// Sizes designIds_ with one slot per design parameter row of the applet, so bindDesignParameterIds
// later has a slot for each row it binds.
std::size_t designParameterCount(DualAreaApplet applet) {
    return designParameterRows(applet).size();
}

}  // namespace

FgZtWrapperImpl::FgZtWrapperImpl(DualAreaApplet applet, std::int32_t processCount)
    : FgZtWrapper(processCount),
      applet_(applet),
      processCount_(processCount),
      inspectStore_(true, false),
      designIds_(designParameterCount(applet)) {
    // Direct register access is on only when ORVO_ENABLE_DRA is set and isTrueWord accepts its
    // text; an unset variable leaves it off.
    const char* dra = std::getenv("ORVO_ENABLE_DRA");
    setDirectRegisterAccess(dra != nullptr && isTrueWord(dra));
    // "none" remains the inspect section whenever locateLibraryAndInspectFile returns early,
    // because the path is unknown or cannot be split.
    libraryBaseName_ = "none";
    inspectStore_.caseSensitive = true;
    locateLibraryAndInspectFile();
    // Both ports start from one copy of the applet's start values.
    const DualAreaPortValues start = initialPortValues(applet);
    for (DualAreaPortValues& port : ports_) port = start;
    // The port handles: resolved once, so a set or get only indexes them.
    const auto findNode = [](const void* owner, std::int32_t process, std::int32_t fgId) {
        // The owner is the this pointer given to each PortContext, so the lambda captures nothing
        // and reaches the info nodes through that pointer.
        return static_cast<const FgZtWrapperImpl*>(owner)->parameterInfoNode(process, fgId);
    };
    portHandles_.reserve(kDualAreaPortCount);
    for (std::int32_t p = 0; p < kDualAreaPortCount; ++p) {
        // Each handle holds this and &ports_[p], so the object must stay at its address while the
        // handles are used; the DMA index equals the port number.
        portHandles_.push_back(DualAreaPort{
            this, &ports_[static_cast<std::size_t>(p)],
            PortContext(p, static_cast<std::uint32_t>(p), designAccessor(), dualAreaConstants(applet),
                        this, findNode),
            applet});
    }
}

FgZtWrapperImpl::~FgZtWrapperImpl() = default;

// Splits at the last '/' or '\'; "/opt/x/libfoo.so" gives "/opt/x" and "foo". A path with no
// separator returns false and leaves both outputs untouched.
bool FgZtWrapperImpl::splitLibraryPath(const std::string& path, std::string* directory,
                                       std::string* baseName) {
    const auto separator = path.find_last_of("/\\");
    if (separator == std::string::npos) return false;
    *directory = path.substr(0, separator);
    // The section of inspect.conf is the library's name as on every system: without "lib" and
    // ".so" here, without ".dll" on Windows.
    *baseName = platform::libraryBaseName(path.substr(separator + 1));
    return true;
}

void FgZtWrapperImpl::locateLibraryAndInspectFile() {
    std::string path;
    // Takes the address of a function defined in this library, so the path found is the module
    // this code is loaded from, not the host program.
    if (!platform::modulePathOfAddress(reinterpret_cast<const void*>(&libraryAnchor), false, &path)) {
        return;
    }
    std::string directory;
    std::string baseName;
    if (!splitLibraryPath(path, &directory, &baseName)) return;
    // A path such as "/libfoo.so" leaves an empty directory; then no file is loaded and the
    // section stays "none".
    if (directory.empty() || baseName.empty()) return;
    libraryBaseName_ = baseName;
    // A missing or unreadable inspect.conf leaves the store empty; that is no failure.
    inspectStore_.loadFile(directory + platform::pathSeparator() + "inspect.conf", true, true);
}

FgZtWrapperImpl::Logger* FgZtWrapperImpl::getLogger() {
    // Created on first use, named "orvo.wrapper." plus the applet name, and cached for later
    // calls.
    if (!logger_) {
        logger_ = logging::getNamedLogger((std::string("orvo.wrapper.") + appletName(applet_)).c_str());
    }
    return logger_;
}

// The port sections of a configuration file (DualAreaConfig.h).
bool FgZtWrapperImpl::loadParameters(Parser& parser) { return loadDualAreaParameters(*this, parser); }

std::int32_t FgZtWrapperImpl::saveParameters(Parser& parser) { return saveDualAreaParameters(*this, parser); }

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

std::int32_t FgZtWrapperImpl::buildParameterInfo() {
    // Returns 0 in every case; this method does not turn a failure inside
    // buildDualAreaParameterInfo into a code.
    buildDualAreaParameterInfo(*this);
    return 0;
}

std::int32_t FgZtWrapperImpl::setParameterWithType(std::int32_t id, const void* value,
                                                   std::uint32_t dma, std::int32_t type) {
    // The lambda forwards to setSdkParameter for whatever the route hands on to the SDK.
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
    // The free route receives a mapping from DMA to process and a check that the process lies in 0
    // to processCount_-1.
    return routeFreeParameterString(
        id, text, dma, type, [this](std::uint32_t d) { return processOfDma(d); },
        [this](std::int32_t process) { return process >= 0 && process < processCount_; });
}

std::int32_t FgZtWrapperImpl::processOfDma(std::uint32_t dma) const {
    // A DMA the registry does not map gives a negative process, which is thrown as the
    // unknown-parameter code.
    const std::int32_t process = registry_.processOfDma(dma);
    if (process < 0) throw applet::kErrorUnknownParameter;
    return process;
}

void FgZtWrapperImpl::answerText(const char* text, void* value, std::int32_t type) {
    const std::size_t length = std::strlen(text);
    // For the string-pointer type, value receives a pointer to a copy held by handedOutStrings.
    // Otherwise the text and its terminator are copied into value, which must hold length+1 bytes,
    // because nothing here checks capacity.
    if (type == applet::kTypeStringPointer) {
        char* copy = handedOutStrings().handOut(text, length);
        std::memcpy(value, &copy, sizeof copy);
    } else {
        // memmove: the answer may be written over the question in the same buffer.
        std::memmove(value, text, length + 1);
    }
}

std::int32_t FgZtWrapperImpl::getParameterIdByName(const char* name) {
    std::int32_t id = 0;
    // A null name, an empty name or an unknown name all fail the same way: the unknown-parameter
    // code becomes the last error and is what the method returns.
    if (!name || !*name || !registry_.idByName(name, &id)) {
        return binding().setLastError(applet::kErrorUnknownParameter);
    }
    binding().setLastError(0);
    return id;
}

const char* FgZtWrapperImpl::getParameterName(std::int32_t index) {
    const char* name = registry_.nameAt(index);
    binding().setLastError(name ? 0 : applet::kErrorUnknownParameter);
    return name;
}

std::int32_t FgZtWrapperImpl::getParameterId(std::int32_t index) {
    // Maps index to name, then name to id, so an index whose name has no id fails just like an
    // out-of-range index.
    const char* name = registry_.nameAt(index);
    std::int32_t id = 0;
    if (!name || !registry_.idByName(name, &id)) {
        return binding().setLastError(applet::kErrorUnknownParameter);
    }
    binding().setLastError(0);
    return id;
}

std::int32_t FgZtWrapperImpl::getNrOfParameter() { return registry_.parameterCount(); }

std::uint64_t FgZtWrapperImpl::getEventMask(const char* name) {
    // A null name returns 0 without touching the last error; otherwise a mask of 0 counts as
    // unknown.
    if (!name) return 0;
    const std::uint64_t mask = registry_.events().maskOf(name);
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
const char* FgZtWrapperImpl::getWrapperVersion() {
    return applet_ == DualAreaApplet::kLuma ? "1.7" : "1.8";
}
std::int32_t FgZtWrapperImpl::getLoadAppletId() { return 0; }

const char* FgZtWrapperImpl::getGdxFileName() const {
    // These file names repeat those in makeAppletDefinition, so both switches must change
    // together; an applet outside the three gives "".
    switch (applet_) {
        case DualAreaApplet::kMosaic: return "Cap_PairLiteFrameMosaic.gdx";
        case DualAreaApplet::kLuma: return "Cap_PairLiteFrameLuma.gdx";
        case DualAreaApplet::kTri: return "Cap_PairLiteFrameTri.gdx";
    }
    return "";
}

void FgZtWrapperImpl::initParameterRegistry() {
    sdk::SdkBinding& b = binding();
    void* design = b.getAppletHandle();
    // The inspect lambdas capture section by reference, and in.log points to a local, so both are
    // valid only until this function returns.
    const std::string section = libraryBaseName_;
    LoggerDiagnosticLog log(getLogger());

    RegistryInputs in;
    in.portCount = processCount_;
    in.directRegisterAccess = directRegisterAccess();
    in.enableDzta = readEnvironmentSwitch("ORVO_ENABLE_DZTA");
    in.sdkTreeRoot = b.getSdkParameterInfo();
    in.designParameterId = [&b](const char* name) { return b.getDesignParameterId(name); };
    // The register callbacks capture the design handle by value.
    in.registers.count = [design] { return sdk::registerCount(design); };
    in.registers.nameAt = [design](std::int32_t i) { return sdk::registerName(design, i); };
    in.registers.idOf = [design](const char* name) { return sdk::registerIdByName(design, name); };
    in.inspect.keys = [this, &section] {
        const auto keys = inspectStore_.sectionKeys(section);
        return std::vector<std::string>(keys.begin(), keys.end());
    };
    in.inspect.valueOf = [this, &section](const std::string& key) {
        // Inspect entries are addressed as "<section>::<key>"; setValue stores a null value as an
        // empty string.
        return inspectStore_.getValue(section + "::" + key);
    };
    in.inspect.setValue = [this, &section](const std::string& key, const char* value) {
        inspectStore_.setValue(section + "::" + key, value ? value : "");
    };
    // When the design has no record at that index, the event comes back without present, name or
    // kind being set here.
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
    models::initParameterRegistry(registry_, fgParameterRows(applet_), sdkEventBlocks(), in);
}

void FgZtWrapperImpl::bindDesignParameterIds() {
    sdk::SdkBinding& b = binding();
    LoggerDiagnosticLog log(getLogger());
    models::bindDesignParameterIds(
        designParameterRows(applet_), designIds_.slots(),
        [&b](const char* name) { return b.getDesignParameterId(name); }, &log);
}

// What the design describes of itself, and the start state that goes with it (DualAreaMetadata.h).
void FgZtWrapperImpl::readDesignMetadata() { readDualAreaDesignMetadata(*this); }

// Every default through its setter, port 0 first (DualAreaDefaults.h).
void FgZtWrapperImpl::applyDefaults() { applyDualAreaDefaults(*this); }

// The steps run in this fixed order. Flags with bit 0 set, such as 1, skip applyDefaults, which
// leaves the values from the constructor and readDesignMetadata in place.
void FgZtWrapperImpl::completeStartup(applet::FgZtWrapper& object, std::uint32_t flags) {
    auto& self = static_cast<FgZtWrapperImpl&>(object);
    self.initParameterRegistry();
    self.bindDesignParameterIds();
    self.buildParameterInfo();
    self.readDesignMetadata();
    if ((flags & 1u) == 0) self.applyDefaults();
}

namespace {
// One factory per applet, so create can be a plain function pointer that takes no arguments.
template <DualAreaApplet A>
applet::FgZtWrapper* createApplet() {
    return new FgZtWrapperImpl(A);
}
}  // namespace

// An applet outside the three cases leaves gdxFileName and create unset, while the other fields
// are still filled in.
applet::AppletDefinition makeAppletDefinition(DualAreaApplet applet, applet::EmbeddedImage image) {
    applet::AppletDefinition d;
    d.appletName = appletName(applet);
    switch (applet) {
        case DualAreaApplet::kMosaic:
            d.gdxFileName = "Cap_PairLiteFrameMosaic.gdx";
            d.create = &createApplet<DualAreaApplet::kMosaic>;
            break;
        case DualAreaApplet::kLuma:
            d.gdxFileName = "Cap_PairLiteFrameLuma.gdx";
            d.create = &createApplet<DualAreaApplet::kLuma>;
            break;
        case DualAreaApplet::kTri:
            d.gdxFileName = "Cap_PairLiteFrameTri.gdx";
            d.create = &createApplet<DualAreaApplet::kTri>;
            break;
    }
    d.gdxFileKey = kDualAreaGdxFileKey;
    d.image = image;
    d.complete = &FgZtWrapperImpl::completeStartup;
    d.info = dualAreaInfoFunction(applet);
    return d;
}

}  // namespace orvo::models::dual_area
