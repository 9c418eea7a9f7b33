#pragma once
// GroupApplet<G>: the applet object of every group, written once. G describes the group:
//
//   struct G {
//       using Values = ...;                  // the value block of one camera port
//       using Shared = ...;                  // what the ports of one object share
//       static const GroupDefinition<G>& definition();
//       static Values initialValues(const Member<G>& member, std::int32_t port);
//       static Shared initialShared(const Member<G>& member);
//       static void readDesignMetadata(GroupApplet<G>& object);   // start-up, after the tree
//       static constexpr std::int32_t kGdxFileKey = ...;           // passed with a .gdx file
//   };
//
// The object keeps one value block per camera port, the design-parameter ids with each port's
// resolved slots, the registry and event tables, the inspect.conf store and the texts handed
// out to callers. The tables are filled once at start-up and only read afterwards, without a
// lock; the value blocks change only under the object's lock (set, get, configuration).
//
//   auto* object = new GroupApplet<G>(GroupMembers<G>::get()[0]);   // constructor values
//   // start-up (Std_entry): bind the SDK, open the inner handle, then
//   GroupApplet<G>::completeStartup(*object, flags);   // registry, design ids, info, metadata, defaults
//
// The member functions live in GroupApplet.inl; a group instantiates the class once in its own
// source (template class GroupApplet<G>;).

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/applet/AppletDefinition.h"
#include "framework/applet/FgZtWrapper.h"
#include "framework/files/ConfigStore.h"
#include "models/common/engine/DesignAccessor.h"
#include "models/common/engine/ParameterRegistry.h"
#include "models/common/engine/Group.h"
#include "models/common/engine/Port.h"

namespace orvo::models {

// Size of the working buffer of the text getters.
inline constexpr std::size_t kTextScratchSize = 655360;

template <class G>
class GroupApplet : public applet::FgZtWrapper {
public:
    using Values = typename G::Values;
    using Shared = typename G::Shared;

    explicit GroupApplet(const Member<G>& member);
    ~GroupApplet() override;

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
    // Runs the steps above (and the info tree between the ids and the metadata); the defaults
    // only when bit 0 of the flags is clear.
    static void completeStartup(applet::FgZtWrapper& object, std::uint32_t flags);

    // The group's dispatch (under the object's lock); failures are thrown as int codes.
    void setSdkParameter(std::int32_t id, const void* value, std::uint32_t dma, std::int32_t type);
    void getSdkParameter(std::int32_t id, void* value, std::uint32_t dma, std::int32_t type);
    // Process of a DMA index; throws -2070 for a DMA index without one.
    std::int32_t processOfDma(std::uint32_t dma) const;

    // The design file's name: the applet's name and ".gdx".
    std::string gdxFileName() const;

    // State.
    const Member<G>& member() const { return *member_; }
    std::int32_t processCount() const { return processCount_; }
    // A port index other than 0 .. portCount - 1 throws std::out_of_range.
    Values& portValues(std::int32_t port) { return values_.at(static_cast<std::size_t>(port)); }
    Port<G>& port(std::int32_t port) { return ports_[static_cast<std::size_t>(port)]; }
    Shared& shared() { return shared_; }
    const AppletConstants& constants() const { return member_->constants(); }
    const DesignIdTable& designIds() const { return designIds_; }
    DesignAccessor<sdk::SdkBinding> designAccessor() const { return {binding(), designIds_}; }
    const ParameterRegistry& registry() const { return registry_; }
    files::ConfigStore& inspectStore() { return inspectStore_; }
    const std::string& libraryBaseName() const { return libraryBaseName_; }
    // Working space of the text getters (kTextScratchSize characters and a terminator).
    char* textScratch() { return textScratch_.get(); }
    // Two cells holding 0 and 1, written as values where the design wants a constant source.
    const std::int32_t* constantZero() const { return &constantCells_[0]; }
    const std::int32_t* constantOne() const { return &constantCells_[1]; }

    // True while a configuration load applies a file. The ports' values are then the file's,
    // all stored before the first setter runs, and a setter that checks its value against what
    // the design runs (a trigger rate against the pulses) checks it against the file's values
    // instead: a file is checked against itself, not against the board it meets.
    bool applyingFile() const { return applyingFile_; }
    void setApplyingFile(bool on) { applyingFile_ = on; }

    // Hands out or copies a text answer as the type code asks (22: a new buffer by pointer).
    void answerText(const char* text, void* value, std::int32_t type);

private:
    void answerRowText(const Row<G>& row, Port<G>& port, void* value, std::int32_t type);
    void locateLibraryAndInspectFile();

    const Member<G>* member_;
    std::int32_t processCount_;
    Logger* logger_ = nullptr;
    files::ConfigStore inspectStore_;
    std::string libraryBaseName_;
    // Not cleared: every reader writes a terminated text before it reads one, and clearing
    // 640 KiB would be most of the cost of opening a board.
    std::unique_ptr<char[]> textScratch_;
    std::array<std::int32_t, 2> constantCells_{0, 1};
    DesignIdTable designIds_;
    std::vector<SlotMap> slotMaps_;   // one per port
    std::vector<Values> values_;      // one per port
    std::vector<Port<G>> ports_;      // one per port
    Shared shared_;
    ParameterRegistry registry_;
    bool applyingFile_ = false;
};

template <class G>
typename G::Shared& Port<G>::shared() const {
    return object->shared();
}
template <class G>
bool Port<G>::applyingFile() const {
    return object->applyingFile();
}

// The definition of one applet library of the group (the member named `name`), for its
// generated entry source.
template <class G>
applet::AppletDefinition makeGroupAppletDefinition(const char* name, applet::EmbeddedImage image);

}  // namespace orvo::models
