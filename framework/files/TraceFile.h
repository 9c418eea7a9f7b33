#pragma once
// The trace file that a configuration file parser can be given for its error notes.
//
//   std::FILE* trace = std::fopen("parser.trace", "w");
//   Fg_ConfigFileParser parser(&trace, nullptr, false);   // notes go to `trace`
//   traceError(&trace, "Config File is Invalid");         // "quorbIV::Error >> ...;\n"
//
// Both the address and the FILE pointer behind it may be null; then nothing is written. The
// applet itself never passes a trace file.

#include <cstdio>

namespace orvo::files {

// Writes "quorbIV::Error >> <message>;\n" and flushes, when *traceFile is an open file.
void traceError(std::FILE** traceFile, const char* message);

}  // namespace orvo::files
