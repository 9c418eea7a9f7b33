/*
 * Turns a dual-line member into a plain Info function pointer; each template instance fixes the
 * member and forwards the query to answerInfo with this library's own embedded image.
 */
#include "models/dual_line/DualLineInfoExport.h"

#include "models/dual_line/DualLineInfo.h"

namespace orvo::models::dual_line {
namespace {

template <DualLineApplet A>
std::int32_t infoOf(std::int32_t query, std::uint32_t index, std::uint32_t sub, void* inout, const void** text) {
    const applet::EmbeddedImage& image = applet::thisApplet().image;
    // The caller's const void** text slot is handed on untyped, and answerInfo fills it as the
    // query needs.
    return answerInfo(A, AppletImage{image.data, image.size}, query, index, sub, inout, static_cast<void*>(text));
}

}  // namespace

applet::AppletInfoFunction dualLineInfoFunction(DualLineApplet applet) {
    switch (applet) {
    case DualLineApplet::kTri: return &infoOf<DualLineApplet::kTri>;
    case DualLineApplet::kMosaic: return &infoOf<DualLineApplet::kMosaic>;
    case DualLineApplet::kLuma: break;
    }
    // kLuma, and any value outside the enum, falls through to the Luma instance.
    return &infoOf<DualLineApplet::kLuma>;
}

}  // namespace orvo::models::dual_line
