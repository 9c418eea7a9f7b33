#pragma once
// Start-up of an applet object for one board handle, as the export Std_entry runs it.
//
// Usage (the export):
//   void* Std_entry(void* sdk, int32_t* error, uint32_t flags) {
//       return orvo::applet::startApplet(orvo::applet::thisApplet(), sdk, error, flags);
//   }
// Order: create the group's object, bind grabcore5 (-2031), load the hardware applet into gdxrt
// from the embedded image or, when __ORVO_FORCE_EXTERNAL_GDX is present, from "<name>.gdx"
// (-100), open the inner handle (the SDK's code; the design is then released once), hand the
// handles to the binding, then the group's own steps. Every failure deletes the object, stores
// the code and returns null; success stores 0. Nothing escapes as an exception.

#include <cstdint>

#include "framework/applet/AppletDefinition.h"

namespace orvo::applet {

inline constexpr const char* kSdkLibraryName = "grabcore5.dll";
inline constexpr std::uint32_t kFlagSkipDefaults = 1;

FgZtWrapper* startApplet(const AppletDefinition& definition, void* sdkHandle, std::int32_t* errorOut,
                         std::uint32_t flags);

}  // namespace orvo::applet
