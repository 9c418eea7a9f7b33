#pragma once
// Info: what an applet library tells about itself by query code, without an applet object or
// board handle. A group lists its query codes once as rows (query -> kind of answer); the
// texts, sizes and numbers come from the member's identity, the constants from its Info
// constant table, the hardware applet image is the deliverable's own embedded block.
//
//   constexpr InfoQueryRow kQueries[] = {
//       {848, InfoAnswer::MemberNumber, 0},   // the member's numbers[0]
//       {1045, InfoAnswer::Number, 1},
//       {4352, InfoAnswer::ConstantValue},
//       ...};
//   answerInfo(context, query, index, sub, inout, text);
//
// Results: 0 for queries that only fill outputs, the answer for those that answer a number,
// -2070 for an index, sub or constant name the query refuses, -2130 for an unknown query code.
// A null output pointer is skipped. Info never takes a lock and never touches an applet object.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "models/common/engine/Group.h"

namespace orvo::models {

inline constexpr std::int32_t kInfoRefused = -2070;
inline constexpr std::int32_t kInfoUnsupported = -2130;
// No constant name is longer: a longer text is refused without being read to its end.
inline constexpr std::size_t kMaxConstantNameLength = 64;

enum class InfoAnswer : std::uint8_t {
    Number,              // returns `value`
    MemberNumber,        // returns the member's numbers[value]
    ZeroCell,            // writes a 32-bit 0 into inout, returns 0
    Icon,                // inout: size, text: data of the member's icon
    IconFirstOnly,       // the same for index 0 and sub 0; other questions get size 0 and null
    Image,               // inout: size, text: address of the embedded image
    Text,                // text: the identity's text number `value` (InfoText)
    SdkHandle,           // inout: the SDK handle of the latest start-up
    AppletHandle,        // inout: the design handle of the latest start-up
    ConstantValue,       // the value of the constant named at inout
    PortNumber,          // `value` for a port index, else -2070
    PortMemberNumber,    // the member's numbers[value] for a port index, else -2070
    PortIndex,           // the index for a port index with sub 0, else -2070
};

enum class InfoText : std::uint8_t {
    GdxId, MultiDataId, Description, Category, ClassString, Name, Version, BuildVersion,
};

struct InfoQueryRow {
    std::int32_t query;
    InfoAnswer answer;
    std::int64_t value = 0;
};

struct AppletImage {
    const void* data = nullptr;
    std::size_t size = 0;
};

struct InfoContext {
    const MemberIdentity* identity = nullptr;
    AppletImage image;
    std::int32_t portCount = 2;
    std::span<const InfoQueryRow> queries;
    // The value of an Info constant by exact name.
    bool (*constantValue)(const void* owner, std::string_view name, std::int32_t* value) = nullptr;
    const void* owner = nullptr;
};

std::int32_t answerInfo(const InfoContext& context, std::int32_t query, std::uint32_t index, std::uint32_t sub,
                        void* inout, void* text);

// The context of a member of a group.
template <class G>
InfoContext infoContextOf(const Member<G>& member, AppletImage image, std::span<const InfoQueryRow> queries) {
    InfoContext c;
    c.identity = &member.identity();
    c.image = image;
    c.portCount = member.group().portCount;
    c.queries = queries;
    c.owner = &member;
    c.constantValue = [](const void* owner, std::string_view name, std::int32_t* value) {
        return static_cast<const Member<G>*>(owner)->constantValue(name, value);
    };
    return c;
}

}  // namespace orvo::models
