#pragma once
// Status codes of the file readers and writers, as the applet reports them to its callers.
//
//   kFileNotFound      a configuration or LUT file that does not exist (or has a path the
//                      applet does not accept)
//   kFileFormatError   a header or port key of a configuration file missing or rejected
//   kFileAccessError   a file that cannot be written completely, or a LUT file that cannot
//                      be loaded into the table it is meant for
//   kKeyNotFound       a section or key that a configuration file does not hold
//
// The low-level readers keep their own small codes (0, -1) where they always had them; the
// applet-facing functions (saveConfig's close step, the LUT loaders and savers) give these.

namespace orvo::files {

inline constexpr int kFileNotFound = -2076;
inline constexpr int kFileFormatError = -5000;
inline constexpr int kFileAccessError = -5001;
inline constexpr int kKeyNotFound = -8000;

}  // namespace orvo::files
