#pragma once
// The FG parameter registry of an applet object: DMA -> process, FG name -> id (with the DRA_
// register names when direct register access is on), DZTA_ name -> id, index -> name, name ->
// description per DMA, and the event tables. initParameterRegistry fills it once at start-up;
// afterwards it is only read, by several threads at once and without a lock. No reader allocates.
//
//   ParameterRegistry registry;
//   RegistryInputs in;
//   in.portCount = 2;
//   in.directRegisterAccess = object.directRegisterAccess();
//   in.sdkTreeRoot = binding.getSdkParameterInfo();
//   in.designParameterId = [&](const char* n) { return binding.getDesignParameterId(n); };
//   in.registers = ...; in.inspect = ...; in.designEvent = ...; in.log = &log;
//   initParameterRegistry(registry, fgParameterRows(applet), sdkEventBlocks, in);
//   int32_t id;  if (registry.idByName(name, &id)) ...
//
// Id ranges the routing relies on: fixed FG ids below 1000001; DRA_ id = register id + 1000000;
// DZTA_ id = design-parameter id + 2000000. Indexes: the fixed rows 0..N-1, then the DRA_ names,
// then the DZTA_ names in ascending byte order of their names.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "models/common/engine/DiagnosticLog.h"
#include "models/common/engine/EventRegistry.h"
#include "models/common/engine/FgParameterRow.h"

namespace orvo::info {
struct ParameterInfoNode;
}

namespace orvo::models {

inline constexpr std::int32_t kDraIdOffset = 1000000;
inline constexpr std::int32_t kDztaIdOffset = 2000000;

// The registers of the hardware applet as its runtime lists them (indexes 1 to count).
struct DesignRegisterSource {
    std::function<std::int32_t()> count;
    std::function<const char*(std::int32_t index)> nameAt;
    std::function<std::int32_t(const char* name)> idOf;
};

// The applet's section of inspect.conf. Keys are design-parameter names.
struct InspectSection {
    std::function<std::vector<std::string>()> keys;                 // ascending byte order, each once
    std::function<std::string(const std::string& key)> valueOf;     // "" when missing
    std::function<void(const std::string& key, const char* value)> setValue;   // in memory only
};

struct RegistryInputs {
    std::int32_t portCount = 2;                  // DMA i -> process i for i < portCount
    bool directRegisterAccess = false;
    // Value of ORVO_ENABLE_DZTA; null when unset. readEnvironmentSwitch() gives the real one.
    const char* enableDzta = nullptr;
    const info::ParameterInfoNode* sdkTreeRoot = nullptr;   // the SDK's tree of the design, or null
    std::function<std::int32_t(const char* designName)> designParameterId;
    DesignRegisterSource registers;
    InspectSection inspect;
    DesignEventSource designEvent;
    const DiagnosticLog* log = nullptr;
};

// True for "yes", "true", "on" or "1", ignoring letter case and comparing the whole text.
bool isTrueWord(std::string_view text);

// The kinds of the SDK's design leaves a DZTA_ name may stand for: the plain values (integers,
// enumerations, texts, doubles); arrays are left to inspect.conf. The DZTA switch marks only these
// leaves, and an info tree copies only these.
bool isDztaLeafKind(std::int32_t kind);

// The environment variable's value, or null when it is not set.
const char* readEnvironmentSwitch(const char* name);

class ParameterRegistry {
public:
    struct NamedId {
        std::string name;
        std::int32_t id;
    };

    // Process of a DMA index, or -1.
    std::int32_t processOfDma(std::uint32_t dma) const {
        return dma < dmaToProcess_.size() ? dmaToProcess_[dma] : -1;
    }

    // fgIdByName (fixed and DRA_ names; no DZTA_ names). False when missing.
    bool idByName(std::string_view name, std::int32_t* id) const;
    // dztaIdByName. False when missing.
    bool dztaIdByName(std::string_view name, std::int32_t* id) const;
    // The DZTA_ names in ascending byte order, with their ids.
    std::span<const NamedId> dztaParameters() const { return dztaIdByName_; }

    // nameByIndex: the stored name (valid for the registry's life), or null.
    const char* nameAt(std::int64_t index) const {
        return (index >= 0 && static_cast<std::uint64_t>(index) < nameByIndex_.size())
                   ? nameByIndex_[static_cast<std::size_t>(index)].c_str()
                   : nullptr;
    }
    std::int32_t parameterCount() const { return static_cast<std::int32_t>(nameByIndex_.size()); }

    // descriptionByName of the DMA's table: the text (possibly empty), "-" when the name has no
    // entry, null when the DMA has no table.
    const char* descriptionOf(std::uint32_t dma, std::string_view name) const;

    const EventTables& events() const { return events_; }

private:
    friend void initParameterRegistry(ParameterRegistry&, std::span<const FgParameterRow>,
                                      std::span<const std::span<const SdkEventRow>>,
                                      const RegistryInputs&);
    struct Description {
        std::string name;
        std::string text;
    };

    std::vector<std::int32_t> dmaToProcess_;
    std::vector<NamedId> fgIdByName_;     // ascending by name
    std::vector<NamedId> dztaIdByName_;   // ascending by name
    std::vector<std::string> nameByIndex_;
    std::vector<Description> descriptions_;   // ascending by name; the same texts for every DMA
    std::uint32_t descriptionTables_ = 0;
    EventTables events_;
};

// Fills the registry (once, on the start-up thread): leaf marking of the SDK tree when the
// DZTA switch is a true word, DMA map, fixed rows, DRA_ names, DZTA_ names, indexes,
// descriptions, then the event tables. Reports nothing and fails nothing: whatever an outside
// source does not deliver is left out.
void initParameterRegistry(ParameterRegistry& registry, std::span<const FgParameterRow> fixedRows,
                           std::span<const std::span<const SdkEventRow>> sdkEventBlocks,
                           const RegistryInputs& inputs);

}  // namespace orvo::models
