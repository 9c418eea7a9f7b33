#pragma once
// The Info queries of a group and how each is answered: the same codes in every group; a group
// names the few answers that differ between groups, the number of camera ports among them (two
// unless it says one).
//
//   std::span<const InfoQueryRow> MyGroup::infoQueries() {
//       return kTwoPortInfoQueries<TwoPortInfoAnswers{InfoAnswer::Icon, 1, MyGroup::kGdxFileKey}>;
//   }

#include <cstdint>

#include "models/common/engine/InfoExport.h"

namespace orvo::models {

// What differs between the groups: how the icon is handed out, the answer of query 2816, the
// number the start-up hands to the runtime with a .gdx file (query 2176), the camera ports (the
// counts of queries 1792, 1872, 1888 and 4608), and whether the members state their answer of
// query 3328 (else it is 0).
struct TwoPortInfoAnswers {
    InfoAnswer icon;
    std::int64_t query2816;
    std::int32_t gdxFileKey;
    std::int64_t ports = 2;
    bool memberQuery3328 = false;
};

// numbers[0] of the member answers query 848, the next the per-port query 4704; where the members
// state query 3328, numbers[1] answers it and numbers[2] query 4704.
template <TwoPortInfoAnswers A>
inline constexpr InfoQueryRow kTwoPortInfoQueries[] = {
    {848, InfoAnswer::MemberNumber, 0},  {1040, InfoAnswer::Number, 0},      {1041, A.icon},
    {1042, InfoAnswer::Image},           {1043, InfoAnswer::Text, static_cast<std::int64_t>(InfoText::GdxId)},
    {1044, InfoAnswer::Text, static_cast<std::int64_t>(InfoText::MultiDataId)},
    {1045, InfoAnswer::Number, 1},       {1792, InfoAnswer::Number, A.ports}, {1872, InfoAnswer::Number, A.ports},
    {1888, InfoAnswer::Number, A.ports},       {2048, InfoAnswer::Number, 0x20001},
    {2160, InfoAnswer::Number, 0},
    {2176, InfoAnswer::Number, A.gdxFileKey},
    {2192, InfoAnswer::Number, 0},       {2304, InfoAnswer::ZeroCell},       {2560, InfoAnswer::Number, 0},
    {2816, InfoAnswer::Number, A.query2816},       {3072, InfoAnswer::Number, 0},
    {3328, A.memberQuery3328 ? InfoAnswer::MemberNumber : InfoAnswer::Number, A.memberQuery3328 ? 1 : 0},
    {4096, InfoAnswer::Text, static_cast<std::int64_t>(InfoText::Description)},
    {4112, InfoAnswer::Text, static_cast<std::int64_t>(InfoText::Category)},
    {4128, InfoAnswer::Text, static_cast<std::int64_t>(InfoText::ClassString)},
    {4144, InfoAnswer::SdkHandle},       {4160, InfoAnswer::AppletHandle},
    {4176, InfoAnswer::Text, static_cast<std::int64_t>(InfoText::Name)},
    {4192, InfoAnswer::Text, static_cast<std::int64_t>(InfoText::Version)},
    {4208, InfoAnswer::Text, static_cast<std::int64_t>(InfoText::BuildVersion)},
    {4352, InfoAnswer::ConstantValue},   {4608, InfoAnswer::Number, A.ports},
    {4624, InfoAnswer::PortNumber, 1},   {4640, InfoAnswer::PortNumber, 1},  {4688, InfoAnswer::PortNumber, 1},
    {4656, InfoAnswer::PortIndex},       {4672, InfoAnswer::PortIndex},
    {4704, InfoAnswer::PortMemberNumber, A.memberQuery3328 ? 2 : 1},
};

}  // namespace orvo::models
