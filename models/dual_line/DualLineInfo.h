#pragma once
// Info: what a dual-line applet library tells about itself by query code, without an applet
// object or board handle. The texts, sizes and per-port answers are rows of this group's table;
// the hardware applet image is the deliverable's own embedded block, passed in by the export.
//
//   AppletImage image{embeddedImage, embeddedImageSize};
//   int32_t r = answerInfo(DualLineApplet::kLuma, image, query, index, sub, inout, text);
//
// Results: 0 for queries that only fill outputs, the answer for those that answer a number,
// -2070 for an index, sub or constant name the query refuses, -2130 for an unknown query code.
// A null output pointer is skipped. The FG constant table of an applet is built once per process
// on first use, race-free; Info takes no lock and never touches an applet object.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "models/dual_line/DualLineApplet.h"

namespace orvo::models::dual_line {

inline constexpr std::int32_t kInfoRefused = -2070;
inline constexpr std::int32_t kInfoUnsupported = -2130;
// No constant name is longer: a longer text is refused without being read to its end.
inline constexpr std::size_t kMaxConstantNameLength = 64;

struct AppletImage {
    const void* data = nullptr;
    std::size_t size = 0;
};

// The fixed facts of one applet, one row per member.
struct DualLineAppletInfo {
    const char* name;
    const char* version;
    const char* buildVersion;
    const char* wrapperVersion;      // the last two parts of the version
    const char* description;
    const char* category;
    const char* classString;
    const char* gdxId;               // identifier 1: the image's __GDX_ID__ field
    const char* multiDataId;         // identifier 2: the image's :0GDX_MULTI_DATA_ID__ field
    std::size_t imageSize;           // size of the embedded hardware applet image
    std::int32_t answer848;
    std::int32_t portProperty4704;   // the same for both ports
};

struct FgConstantRow {
    const char* name;
    std::int32_t value;

    std::string_view key() const { return name; }
};

const DualLineAppletInfo& appletInfo(DualLineApplet applet);

// The applet's icon: a 32 x 32 RGBA PNG.
std::span<const unsigned char> appletIcon(DualLineApplet applet);

// The applet's FG constants in table order (158, 143 or 141 names).
std::span<const FgConstantRow> fgConstantRows(DualLineApplet applet);

// Value of an FG constant by exact (case-sensitive) name: false when the name is null, longer
// than kMaxConstantNameLength, or not in the table.
bool fgConstantValue(DualLineApplet applet, const char* name, std::int32_t* value);

// The Info export. inout and text as the query needs them (see the table in DualLineInfo.cpp).
std::int32_t answerInfo(DualLineApplet applet, const AppletImage& image, std::int32_t query,
                        std::uint32_t index, std::uint32_t sub, void* inout, void* text);

}  // namespace orvo::models::dual_line
