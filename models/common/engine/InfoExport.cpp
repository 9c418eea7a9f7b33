/*
 * Answers one Info query by scanning the context's query rows for the first row with that code and
 * acting on its kind of answer. Outputs are written through `store`, which skips null cells. Texts
 * and numbers come from the member's identity, through `textOf` and `memberNumber`, and constants
 * through the context's `constantValue` callback with its owner. A code that no row lists gets
 * `kInfoUnsupported`.
 */
#include "models/common/engine/InfoExport.h"

#include "framework/sdk/SdkBinding.h"

namespace orvo::models {
namespace {

template <class T>
void store(void* cell, T value) {
    // A null cell is skipped, so a caller can pass only the output it wants.
    if (cell != nullptr) *static_cast<T*>(cell) = value;
}

void storeText(void* text, const void* address) { store<const void*>(text, address); }

// A value outside the eight `InfoText` entries falls through the switch and answers a null text.
const char* textOf(const MemberIdentity& id, std::int64_t which) {
    switch (static_cast<InfoText>(which)) {
    case InfoText::GdxId: return id.gdxId;
    case InfoText::MultiDataId: return id.multiDataId;
    case InfoText::Description: return id.description;
    case InfoText::Category: return id.category;
    case InfoText::ClassString: return id.classString;
    case InfoText::Name: return id.name;
    case InfoText::Version: return id.version;
    case InfoText::BuildVersion: return id.buildVersion;
    }
    return nullptr;
}

std::int32_t memberNumber(const MemberIdentity& id, std::int64_t which) {
    // Any index outside 0..3 answers 0 rather than reading beyond `numbers`.
    return which >= 0 && which < 4 ? id.numbers[which] : 0;
}

}  // namespace

std::int32_t answerInfo(const InfoContext& c, std::int32_t query, std::uint32_t index, std::uint32_t sub,
                        void* inout, void* text) {
    const MemberIdentity& id = *c.identity;
    // For example, with `portCount` 2, indexes 0 and 1 count as ports and index 2 is refused by
    // the Port answers.
    const bool isPort = index < static_cast<std::uint32_t>(c.portCount);
    // Only the first row with the query code answers; later rows with the same code are never
    // reached.
    for (const InfoQueryRow& row : c.queries) {
        if (row.query != query) continue;
        switch (row.answer) {
        case InfoAnswer::Number: return static_cast<std::int32_t>(row.value);
        case InfoAnswer::MemberNumber: return memberNumber(id, row.value);
        case InfoAnswer::ZeroCell: store<std::int32_t>(inout, 0); return 0;
        case InfoAnswer::Icon:
            store<std::size_t>(inout, id.icon.size());
            storeText(text, id.icon.data());
            return 0;
        case InfoAnswer::IconFirstOnly: {
            // The icon exists once; a question about any other index or sub gets no data.
            const bool first = index == 0 && sub == 0;
            store<std::size_t>(inout, first ? id.icon.size() : 0);
            storeText(text, first ? id.icon.data() : nullptr);
            return 0;
        }
        case InfoAnswer::Image:
            store<std::size_t>(inout, c.image.size);
            storeText(text, c.image.data);
            return 0;
        case InfoAnswer::Text: storeText(text, textOf(id, row.value)); return 0;
        case InfoAnswer::SdkHandle: store<void*>(inout, sdk::currentSdkHandle(nullptr)); return 0;
        case InfoAnswer::AppletHandle: store<void*>(inout, sdk::currentAppletHandle(nullptr)); return 0;
        case InfoAnswer::ConstantValue: {
            std::int32_t value = 0;
            const auto* name = static_cast<const char*>(inout);
            if (name == nullptr) return kInfoRefused;
            // The name comes from the caller: read no further than the longest name could reach.
            std::size_t length = 0;
            while (length <= kMaxConstantNameLength && name[length] != '\0') ++length;
            if (length > kMaxConstantNameLength) return kInfoRefused;
            // The constant's value is the return value itself; nothing is written back into
            // `inout`.
            return c.constantValue(c.owner, std::string_view(name, length), &value) ? value : kInfoRefused;
        }
        case InfoAnswer::PortNumber: return isPort ? static_cast<std::int32_t>(row.value) : kInfoRefused;
        case InfoAnswer::PortMemberNumber: return isPort ? memberNumber(id, row.value) : kInfoRefused;
        case InfoAnswer::PortIndex: return isPort && sub == 0 ? static_cast<std::int32_t>(index) : kInfoRefused;
        }
    }
    return kInfoUnsupported;
}

}  // namespace orvo::models
