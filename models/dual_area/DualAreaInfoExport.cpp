/*
 * Gives each applet its own template instance of infoOf, so the applet is fixed at compile time
 * while the pointer keeps the AppletInfoFunction form. Each call passes this library's embedded
 * image, with the caller's arguments, to answerInfo.
 */
#include "models/dual_area/DualAreaInfoExport.h"

#include "models/dual_area/DualAreaInfo.h"

namespace orvo::models::dual_area {
namespace {

template <DualAreaApplet A>
std::int32_t infoOf(std::int32_t query, std::uint32_t index, std::uint32_t sub, void* inout, const void** text) {
    const applet::EmbeddedImage& image = applet::thisApplet().image;
    return answerInfo(A, AppletImage{image.data, image.size}, query, index, sub, inout, static_cast<void*>(text));
}

}  // namespace

applet::AppletInfoFunction dualAreaInfoFunction(DualAreaApplet applet) {
    switch (applet) {
    case DualAreaApplet::kLuma: return &infoOf<DualAreaApplet::kLuma>;
    case DualAreaApplet::kTri: return &infoOf<DualAreaApplet::kTri>;
    case DualAreaApplet::kMosaic: break;
    }
    // kMosaic and any value outside the named cases get the Mosaic instance.
    return &infoOf<DualAreaApplet::kMosaic>;
}

}  // namespace orvo::models::dual_area
