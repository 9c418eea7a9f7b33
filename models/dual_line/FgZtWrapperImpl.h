#pragma once
// FgZtWrapperImpl: the applet object of the dual Camera Link Base line-scan group
// (Cap_PairLiteStripLuma, Cap_PairLiteStripTri, Cap_PairLiteStripMosaic_RG_GB).
//
// Usage:
//   auto* object = new FgZtWrapperImpl(DualLineApplet::kLuma);   // starting values, empty tables
//   // start-up (Std_entry): bind the SDK, open the inner handle, then
//   FgZtWrapperImpl::completeStartup(*object, flags);              // registry, design ids, ...
//   object->getParameterIdByName("FG_LINEPERIODE");                // 96
//
// The object keeps one value block per camera port and the record of the shared outputs
// (DualLinePortValues.h), the design-parameter ids, the registry and event tables, the
// inspect.conf store and the texts handed out to callers. The tables are filled once at start-up
// and only read afterwards, without a lock; the value blocks change only under the object's lock
// (set, get) or before the object is handed out (defaults).
//
// Set and get: ids above 2000000 (DZTA_) go to the design, ids from 1000001 to 2000000 (DRA_)
// to the design's registers while direct register access is on; every other id goes to the
// group's dispatch (DualLineDispatch.cpp), which finds the row of the id in the applet's value
// table (DualLineValues.h) and calls its setter or getter on the port of the DMA index.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/applet/AppletDefinition.h"
#include "framework/applet/FgZtWrapper.h"
#include "framework/files/ConfigStore.h"
#include "models/common/DesignAccessor.h"
#include "models/common/ParameterRegistry.h"
#include "models/common/calc/OutputFormat.h"
#include "models/dual_line/DualLineApplet.h"
#include "models/dual_line/DualLineDebugValues.h"
#include "models/dual_line/DualLinePortValues.h"
#include "models/dual_line/DualLineValues.h"

namespace orvo::models::dual_line {

inline constexpr std::int32_t kDualLinePortCount = 2;
// The number passed to the runtime with a design loaded from its file.
inline constexpr std::int32_t kDualLineGdxFileKey = 29969;
// Size of the working buffer of the text getters; one more byte stays zero behind it.
inline constexpr std::size_t kTextScratchSize = 655360;

class FgZtWrapperImpl : public applet::FgZtWrapper {
public:
    explicit FgZtWrapperImpl(DualLineApplet applet, std::int32_t processCount = kDualLinePortCount);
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
    // Brings both ports' values and the design into their starting state (DualLineDefaults.cpp):
    // every default setter with the throw flag clear, port 0 then port 1.
    void applyDefaults();
    // Runs the group's start-up steps (AppletCompletion of the applet definition).
    static void completeStartup(applet::FgZtWrapper& object, std::uint32_t flags);

    // The group's dispatch, under the object's lock; failures are thrown as int codes.
    void setSdkParameter(std::int32_t id, const void* value, std::uint32_t dma, std::int32_t type);
    void getSdkParameter(std::int32_t id, void* value, std::uint32_t dma, std::int32_t type);
    // Process of a DMA index; throws -2070 for a DMA index without one.
    std::int32_t processOfDma(std::uint32_t dma) const;

    // State.
    DualLineApplet applet() const { return applet_; }
    std::int32_t processCount() const { return processCount_; }
    // Port 0 or 1 (any other port throws std::out_of_range: a fault of the caller, not of input).
    DualLinePortValues& portValues(std::int32_t port) { return ports_.at(static_cast<std::size_t>(port)); }
    SharedRoutingRecord& sharedRouting() { return sharedRouting_; }
    // The handle the setters and getters of a port work on (port 0 or 1).
    DualLinePort& port(std::int32_t port) { return portHandles_.at(static_cast<std::size_t>(port)); }
    const AppletConstants& constants() const { return dualLineConstants(applet_); }
    // The output-format inputs of a port's design (FG format, bits, trash switch) and its widest
    // output, as the design metadata gives them; empty until the metadata is read, and then the
    // gray format setter finds no input for any format.
    calc::OutputFormatTable& outputFormatTable(std::int32_t port) {
        return outputFormats_.at(static_cast<std::size_t>(port));
    }
    // The debug points of a port's design, as the design metadata gives them; empty until the
    // metadata is read.
    DualLineDebugEntryTable& debugEntries(std::int32_t port) { return debugEntries_.at(static_cast<std::size_t>(port)); }
    const DesignIdTable& designIds() const { return designIds_; }
    DesignAccessor<sdk::SdkBinding> designAccessor() const { return {binding(), designIds_}; }
    const ParameterRegistry& registry() const { return registry_; }
    files::ConfigStore& inspectStore() { return inspectStore_; }
    const std::string& libraryBaseName() const { return libraryBaseName_; }
    // Working space of the text getters (kTextScratchSize characters and a terminator).
    char* textScratch() { return textScratch_.data(); }

private:
    // Hands out a copy of a text answer (type code 22) or writes it over the caller's buffer.
    void answerText(const char* text, void* value, std::int32_t type);
    // Runs a text getter into the scratch area and hands out a copy (type code 22), or into the
    // caller's buffer.
    void answerTextGetter(const DualLineValueRow& row, DualLinePort& port, void* value, std::int32_t type);
    // The level-4 line of a refused set or get: the name when given, else the id.
    void reportRefusal(const char* head, std::int32_t id, const char* name, const char* middle,
                       std::int32_t process);

    DualLineApplet applet_;
    std::int32_t processCount_;
    Logger* logger_ = nullptr;
    files::ConfigStore inspectStore_;
    std::string libraryBaseName_;
    std::array<char, kTextScratchSize + 1> textScratch_{};
    DesignIdTable designIds_;
    std::array<DualLinePortValues, kDualLinePortCount> ports_;
    ParameterRegistry registry_;
    SharedRoutingRecord sharedRouting_;
    std::vector<DualLinePort> portHandles_;   // one per port, built by the constructor
    std::array<calc::OutputFormatTable, kDualLinePortCount> outputFormats_{};
    std::array<DualLineDebugEntryTable, kDualLinePortCount> debugEntries_{};
};

// The definition of one dual-line applet library, for its generated entry source.
applet::AppletDefinition makeAppletDefinition(DualLineApplet applet, applet::EmbeddedImage image);

}  // namespace orvo::models::dual_line
