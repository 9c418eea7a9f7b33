#pragma once
// FgZtWrapperImpl: the applet object of the dual Camera Link Base area-scan group
// (Cap_PairLiteFrameMosaic, Cap_PairLiteFrameLuma, Cap_PairLiteFrameTri).
//
// Usage:
//   auto* object = new FgZtWrapperImpl(DualAreaApplet::kMosaic);   // constructor values, empty tables
//   // start-up (Std_entry): bind the SDK, open the inner handle, then
//   FgZtWrapperImpl::completeStartup(*object, flags);   // registry, design ids, info, metadata, defaults
//   object->setParameterWithType(100, &width, 1, 2);    // FG_WIDTH of port 1
//
// The object keeps one value block per camera port, the design-parameter ids, the registry and
// event tables, the inspect.conf store and the texts handed out to callers. The tables are filled
// once at start-up and only read afterwards, without a lock; the value blocks change only under
// the object's lock (set, get, configuration).

#include <array>
#include <cstdint>
#include <string>

#include "framework/applet/AppletDefinition.h"
#include "framework/applet/FgZtWrapper.h"
#include "framework/files/ConfigStore.h"
#include "models/common/DesignAccessor.h"
#include "models/common/ParameterRegistry.h"
#include "models/dual_area/DualAreaApplet.h"
#include "models/dual_area/DualAreaPortValues.h"
#include "models/dual_area/DualAreaValues.h"
#include "models/common/calc/OutputFormat.h"
#include <vector>

namespace orvo::models::dual_area {

inline constexpr std::int32_t kDualAreaPortCount = 2;
// The number passed to the runtime with a design loaded from its file.
inline constexpr std::int32_t kDualAreaGdxFileKey = 29969;
// Size of the working buffer of the text getters.
inline constexpr std::size_t kTextScratchSize = 655360;
// Output-source slots shared by both ports.
inline constexpr std::size_t kSharedOutputSlots = kTriggerOutGpos + kTriggerOutFrontGpos;

class FgZtWrapperImpl : public applet::FgZtWrapper {
public:
    explicit FgZtWrapperImpl(DualAreaApplet applet, std::int32_t processCount = kDualAreaPortCount);
    ~FgZtWrapperImpl() override;

    Logger* getLogger() override;
    bool loadParameters(Parser& parser) override;
    std::int32_t saveParameters(Parser& parser) override;
    std::int32_t processChannelToDma(std::uint32_t channel) override;
    std::int32_t mapDmaToFormat(std::uint32_t dma) override;
    std::int32_t setDmaAlignment(std::uint32_t dma, std::int32_t alignment) override;
    std::int32_t getDmaAlignment(std::uint32_t dma) override;
    std::int32_t buildParameterInfo() override;
    std::int32_t setParameterWithType(std::int32_t id, const void* value, std::uint32_t dma,
                                      std::int32_t type) override;
    std::int32_t getParameterWithType(std::int32_t id, void* value, std::uint32_t dma,
                                      std::int32_t type) override;
    std::int32_t freeParameterString(std::int32_t id, void* text, std::uint32_t dma,
                                     std::int32_t type) override;
    std::int32_t getParameterIdByName(const char* name) override;
    const char* getParameterName(std::int32_t index) override;
    std::int32_t getParameterId(std::int32_t index) override;
    std::int32_t getNrOfParameter() override;
    std::uint64_t getEventMask(const char* name) override;
    const char* getEventName(std::uint64_t mask) override;
    const char* getVendorName() override;
    const char* getAppletName() override;
    const char* getWrapperVersion() override;
    std::int32_t getLoadAppletId() override;

    // Start-up steps after the inner handle is open, in this order.
    void initParameterRegistry();
    void bindDesignParameterIds();
    void readDesignMetadata();
    void applyDefaults();
    // Runs the steps above; the defaults only when bit 0 of the flags is clear.
    static void completeStartup(applet::FgZtWrapper& object, std::uint32_t flags);

    // The group's dispatchers (under the object's lock); failures are thrown as int codes
    // (DualAreaDispatch.cpp).
    void setSdkParameter(std::int32_t id, const void* value, std::uint32_t dma, std::int32_t type);
    void getSdkParameter(std::int32_t id, void* value, std::uint32_t dma, std::int32_t type);
    // Process of a DMA index; throws -2070 for a DMA index without one.
    std::int32_t processOfDma(std::uint32_t dma) const;

    // Unused by any caller, kept with the group's identity.
    const char* getGdxFileName() const;
    static std::int32_t getConstantTwo() { return 2; }
    static std::int32_t getConstantOne() { return 1; }

    // State.
    DualAreaApplet applet() const { return applet_; }
    std::int32_t processCount() const { return processCount_; }
    DualAreaPortValues& portValues(std::int32_t port) { return ports_[static_cast<std::size_t>(port)]; }
    // The handle the setters and getters of a port work on (port 0 or 1).
    DualAreaPort& port(std::int32_t port) { return portHandles_[static_cast<std::size_t>(port)]; }
    const AppletConstants& constants() const { return dualAreaConstants(applet_); }
    // The design's output formats of a port, read from its metadata at start-up.
    calc::OutputFormatTable& outputFormatTable(std::int32_t port) {
        return outputFormats_[static_cast<std::size_t>(port)];
    }
    // The pattern last handed to the Bayer phase of a port (not the FG_BAYERINIT shadow value).
    std::uint32_t& bayerStartPattern(std::int32_t port) { return bayerStartPatterns_[static_cast<std::size_t>(port)]; }
    // The ten output-source slots both ports share (general-purpose outputs 0 to 7, then front
    // outputs 0 and 1): the absolute source code of the last set on either port.
    std::array<std::int32_t, kSharedOutputSlots>& sharedOutputSources() { return sharedOutputSources_; }
    const DesignIdTable& designIds() const { return designIds_; }
    DesignAccessor<sdk::SdkBinding> designAccessor() const { return {binding(), designIds_}; }
    const ParameterRegistry& registry() const { return registry_; }
    files::ConfigStore& inspectStore() { return inspectStore_; }
    const std::string& libraryBaseName() const { return libraryBaseName_; }
    // Working space of the text getters (kTextScratchSize characters and a terminator).
    char* textScratch() { return textScratch_.data(); }
    const std::int32_t* constantZero() const { return &constantCells_[0]; }
    const std::int32_t* constantOne() const { return &constantCells_[1]; }

    // Splits a library path into its directory and its file name without extension (at the last
    // '/' or '\\', then the last '.' of the file name). False when the path has no separator.
    static bool splitLibraryPath(const std::string& path, std::string* directory, std::string* baseName);

private:
    // Hands out or copies a text answer as the type code asks (22: a new buffer by pointer).
    void answerText(const char* text, void* value, std::int32_t type);
    // Runs a text getter into the scratch area and hands out a copy (type code 22), or into the
    // caller's buffer.
    void answerTextGetter(const DualAreaValueRow& row, DualAreaPort& port, void* value, std::int32_t type);
    void locateLibraryAndInspectFile();

    DualAreaApplet applet_;
    std::int32_t processCount_;
    Logger* logger_ = nullptr;
    files::ConfigStore inspectStore_;
    std::string libraryBaseName_;
    std::array<char, kTextScratchSize + 1> textScratch_{};
    std::array<std::int32_t, 2> constantCells_{0, 1};
    DesignIdTable designIds_;
    std::array<DualAreaPortValues, kDualAreaPortCount> ports_;
    ParameterRegistry registry_;
    std::vector<DualAreaPort> portHandles_;   // one per port, built by the constructor
    std::array<std::int32_t, kSharedOutputSlots> sharedOutputSources_{60, 61, 5, 5, 6, 7, 5, 5, 60, 64};
    std::array<calc::OutputFormatTable, kDualAreaPortCount> outputFormats_{};
    std::array<std::uint32_t, kDualAreaPortCount> bayerStartPatterns_{2, 2};
};

// The definition of one dual-area applet library, for its generated entry source.
applet::AppletDefinition makeAppletDefinition(DualAreaApplet applet, applet::EmbeddedImage image);

}  // namespace orvo::models::dual_area
