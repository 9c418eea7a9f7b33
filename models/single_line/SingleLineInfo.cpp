// The Info queries of the single-line group and how each is answered (engine/InfoExport.h); what
// a member answers of its own stands in its identity (SingleLineMembers.cpp).

#include "models/common/engine/InfoExport.h"
#include "models/single_line/SingleLineGroup.h"

namespace orvo::models::single_line {
namespace {

// The Info queries of the group and how each is answered.
constexpr InfoQueryRow kInfoQueries[] = {
    {848, InfoAnswer::MemberNumber, 0},  {1040, InfoAnswer::Number, 0},
    // The icon exists once: any index or sub gets it all the same.
    {1041, InfoAnswer::Icon},            {1042, InfoAnswer::Image},
    {1043, InfoAnswer::Text, static_cast<std::int64_t>(InfoText::GdxId)},
    {1044, InfoAnswer::Text, static_cast<std::int64_t>(InfoText::MultiDataId)},
    {1045, InfoAnswer::Number, 1},       {1792, InfoAnswer::Number, 1},      {1872, InfoAnswer::Number, 1},
    {1888, InfoAnswer::Number, 1},       {2048, InfoAnswer::Number, 0x20001},
    {2160, InfoAnswer::Number, 0},
    // The same number the start-up hands to the runtime for a .gdx file.
    {2176, InfoAnswer::Number, SingleLineGroup::kGdxFileKey},
    {2192, InfoAnswer::Number, 0},       {2304, InfoAnswer::ZeroCell},       {2560, InfoAnswer::Number, 0},
    {2816, InfoAnswer::Number, 0},       {3072, InfoAnswer::Number, 0},      {3328, InfoAnswer::MemberNumber, 1},
    {4096, InfoAnswer::Text, static_cast<std::int64_t>(InfoText::Description)},
    {4112, InfoAnswer::Text, static_cast<std::int64_t>(InfoText::Category)},
    {4128, InfoAnswer::Text, static_cast<std::int64_t>(InfoText::ClassString)},
    {4144, InfoAnswer::SdkHandle},       {4160, InfoAnswer::AppletHandle},
    {4176, InfoAnswer::Text, static_cast<std::int64_t>(InfoText::Name)},
    {4192, InfoAnswer::Text, static_cast<std::int64_t>(InfoText::Version)},
    {4208, InfoAnswer::Text, static_cast<std::int64_t>(InfoText::BuildVersion)},
    {4352, InfoAnswer::ConstantValue},   {4608, InfoAnswer::Number, 1},
    {4624, InfoAnswer::PortNumber, 1},   {4640, InfoAnswer::PortNumber, 1},  {4688, InfoAnswer::PortNumber, 1},
    {4656, InfoAnswer::PortIndex},       {4672, InfoAnswer::PortIndex},      {4704, InfoAnswer::PortMemberNumber, 2},
};

}  // namespace

std::span<const InfoQueryRow> SingleLineGroup::infoQueries() { return kInfoQueries; }

}  // namespace orvo::models::single_line
