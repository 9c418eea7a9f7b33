#include "models/common/engine/ParameterRegistry.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <deque>
#include <limits>
#include <map>
#include <unordered_set>

#include "framework/info/ParameterInfoNode.h"

namespace orvo::models {
namespace {

template <class Entry>
const Entry* findByName(const std::vector<Entry>& sorted, std::string_view name) {
    auto it = std::lower_bound(sorted.begin(), sorted.end(), name,
                               [](const Entry& entry, std::string_view key) { return entry.name < key; });
    return (it != sorted.end() && it->name == name) ? &*it : nullptr;
}

// Breadth-first over the SDK's tree of the design: every category's children, then the
// top-level category added before it. The tree comes from outside: a node seen twice (a cycle in
// its links) is not walked again, so a malformed tree cannot hold start-up in a loop.
void markSdkLeaves(const info::ParameterInfoNode* root, const InspectSection& inspect) {
    if (root == nullptr || !inspect.setValue) {
        return;
    }
    std::deque<const info::ParameterInfoNode*> queue{root};
    std::unordered_set<const info::ParameterInfoNode*> seen{root};
    auto enqueue = [&](const info::ParameterInfoNode* node) {
        if (node != nullptr && seen.insert(node).second) {
            queue.push_back(node);
        }
    };
    while (!queue.empty()) {
        const info::ParameterInfoNode* node = queue.front();
        queue.pop_front();
        if (node->kind != info::kKindCategory) {
            continue;
        }
        const auto& category = node->value.category;
        for (std::int32_t i = 0; category.children != nullptr && i < category.childCount; ++i) {
            const info::ParameterInfoNode* child = category.children[i];
            if (child == nullptr) {
                continue;
            }
            if (child->kind == info::kKindCategory) {
                enqueue(child);
            } else if (isDztaLeafKind(child->kind) && child->fgName != nullptr) {
                inspect.setValue(child->fgName, "On");
            }
        }
        if (node->next != nullptr && node->next->kind == info::kKindCategory) {
            enqueue(node->next);
        }
    }
}

// id + offset, or false when the sum leaves the 32-bit range.
bool offsetId(std::int32_t id, std::int32_t offset, std::int32_t* out) {
    const std::int64_t sum = std::int64_t{id} + offset;
    if (sum > std::numeric_limits<std::int32_t>::max() || sum < std::numeric_limits<std::int32_t>::min()) {
        return false;
    }
    *out = static_cast<std::int32_t>(sum);
    return true;
}

}  // namespace

bool isTrueWord(std::string_view text) {
    if (text.size() > 4) {
        return false;
    }
    std::string lower(text);
    for (char& c : lower) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return lower == "yes" || lower == "true" || lower == "on" || lower == "1";
}

bool isDztaLeafKind(std::int32_t kind) {
    switch (kind) {
    case info::kKindInteger:
    case info::kKindEnumeration:
    case info::kKindString:
    case info::kKindDouble:
    case info::kKindUnsignedInteger64:
    case info::kKindSignedInteger:
    case info::kKindInteger64:
        return true;
    default:
        return false;
    }
}

const char* readEnvironmentSwitch(const char* name) {
    return std::getenv(name);
}

bool ParameterRegistry::idByName(std::string_view name, std::int32_t* id) const {
    const NamedId* entry = findByName(fgIdByName_, name);
    if (entry != nullptr && id != nullptr) {
        *id = entry->id;
    }
    return entry != nullptr;
}

bool ParameterRegistry::dztaIdByName(std::string_view name, std::int32_t* id) const {
    const NamedId* entry = findByName(dztaIdByName_, name);
    if (entry != nullptr && id != nullptr) {
        *id = entry->id;
    }
    return entry != nullptr;
}

const char* ParameterRegistry::descriptionOf(std::uint32_t dma, std::string_view name) const {
    if (dma >= descriptionTables_) {
        return nullptr;
    }
    const Description* entry = findByName(descriptions_, name);
    return entry != nullptr ? entry->text.c_str() : "-";
}

void initParameterRegistry(ParameterRegistry& registry, std::span<const FgParameterRow> fixedRows,
                           std::span<const std::span<const SdkEventRow>> sdkEventBlocks,
                           const RegistryInputs& inputs) {
    // 1. Leaf marking: every plain leaf of the SDK's tree counts as switched on in inspect.conf.
    if (inputs.enableDzta != nullptr && isTrueWord(inputs.enableDzta)) {
        markSdkLeaves(inputs.sdkTreeRoot, inputs.inspect);
    }

    // 2. DMA index i serves process i.
    registry.dmaToProcess_.clear();
    for (std::int32_t port = 0; port < inputs.portCount; ++port) {
        registry.dmaToProcess_.push_back(port);
    }

    // 3. and 4. Names to ids: the fixed rows, then the registers; a later entry of a name wins.
    std::map<std::string, std::int32_t, std::less<>> idByName;
    for (const FgParameterRow& row : fixedRows) {
        idByName[row.name] = row.id;
    }
    std::vector<std::string> registerNames;
    if (inputs.directRegisterAccess && inputs.registers.count && inputs.registers.nameAt &&
        inputs.registers.idOf) {
        const std::int32_t count = inputs.registers.count();
        for (std::int32_t index = 1; index <= count; ++index) {
            const char* name = inputs.registers.nameAt(index);
            std::int32_t id = 0;
            if (name == nullptr || !offsetId(inputs.registers.idOf(name), kDraIdOffset, &id)) {
                continue;
            }
            std::string draName = std::string("DRA_") + name;
            idByName[draName] = id;
            registerNames.push_back(std::move(draName));
        }
    }
    registry.fgIdByName_.clear();
    for (auto& [name, id] : idByName) {
        registry.fgIdByName_.push_back({name, id});
    }

    // 5. Design parameters switched on in the applet's section and known to the design.
    registry.dztaIdByName_.clear();
    if (inputs.inspect.keys && inputs.inspect.valueOf && inputs.designParameterId) {
        for (const std::string& key : inputs.inspect.keys()) {
            if (!isTrueWord(inputs.inspect.valueOf(key))) {
                continue;
            }
            const std::int32_t designId = inputs.designParameterId(key.c_str());
            std::int32_t id = 0;
            if (designId < 1 || !offsetId(designId, kDztaIdOffset, &id)) {
                continue;   // not resolved: neither an entry nor an index
            }
            registry.dztaIdByName_.push_back({"DZTA_" + key, id});
        }
        // The keys come sorted already; sorting again keeps the lookup sound whatever the source.
        std::stable_sort(registry.dztaIdByName_.begin(), registry.dztaIdByName_.end(),
                         [](const auto& a, const auto& b) { return a.name < b.name; });
    }

    // 6. Indexes: fixed rows, registers, design parameters.
    registry.nameByIndex_.clear();
    registry.nameByIndex_.reserve(fixedRows.size() + registerNames.size() + registry.dztaIdByName_.size());
    for (const FgParameterRow& row : fixedRows) {
        registry.nameByIndex_.emplace_back(row.name);
    }
    for (std::string& name : registerNames) {
        registry.nameByIndex_.push_back(std::move(name));
    }
    for (const auto& entry : registry.dztaIdByName_) {
        registry.nameByIndex_.push_back(entry.name);
    }

    // 7. Descriptions of the fixed rows, the same for every DMA index.
    registry.descriptions_.clear();
    for (const FgParameterRow& row : fixedRows) {
        registry.descriptions_.push_back({row.name, row.description != nullptr ? row.description : ""});
    }
    std::stable_sort(registry.descriptions_.begin(), registry.descriptions_.end(),
                     [](const auto& a, const auto& b) { return a.name < b.name; });
    registry.descriptionTables_ = static_cast<std::uint32_t>(inputs.portCount > 0 ? inputs.portCount : 0);

    // 8. Events.
    registry.events_ = EventTables{};
    if (inputs.designEvent) {
        registerDesignEvents(registry.events_, sdkEventBlocks, inputs.designEvent, inputs.log);
    } else {
        registerDesignEvents(registry.events_, sdkEventBlocks,
                             [](std::uint32_t) { return DesignEvent{}; }, inputs.log);
    }
}

}  // namespace orvo::models
