#pragma once
// What one applet library is: its names, its embedded hardware applet image, the factory of its
// group's applet object, the group's remaining start-up steps and the group's Info function.
//
// Usage: every applet library defines thisApplet() once (the build generates that source from
// the applet's folder); the exports and Std_entry read it:
//   const orvo::applet::AppletDefinition& orvo::applet::thisApplet() {
//       static const AppletDefinition definition = myGroup::definitionOf(MyApplet, image);
//       return definition;
//   }

#include <cstddef>
#include <cstdint>

namespace orvo::applet {

class FgZtWrapper;

struct EmbeddedImage {
    const void* data = nullptr;
    std::size_t size = 0;
};

using AppletFactory = FgZtWrapper* (*)();
// The group's steps after the inner handle is open: tables, design ids, info tree, design
// metadata and (unless bit 0 of the flags is set) the defaults.
using AppletCompletion = void (*)(FgZtWrapper& object, std::uint32_t flags);
using AppletInfoFunction = std::int32_t (*)(std::int32_t query, std::uint32_t index,
                                            std::uint32_t sub, void* inout, const void** text);

struct AppletDefinition {
    const char* appletName = nullptr;  // "Cap_PairLiteFrameMosaic"
    const char* gdxFileName = nullptr; // "Cap_PairLiteFrameMosaic.gdx"
    std::int32_t gdxFileKey = 0;       // the number passed with a design loaded from its file
    EmbeddedImage image;
    AppletFactory create = nullptr;
    AppletCompletion complete = nullptr;
    AppletInfoFunction info = nullptr;
};

// Defined once in every applet library.
const AppletDefinition& thisApplet();

}  // namespace orvo::applet
