#pragma once
// Trace notes of the configuration file parser.
//
// Usage:
//   FILE* trace = std::fopen("parser.trace", "w");
//   tools::traceError(&trace, "Config File is Invalid");  // "quorbIV::Error >> <message>;\n"
//   tools::traceClose(&trace);                            // flushes, closes, clears the pointer
//   The trace file is given as the address of a FILE* variable; the address and the FILE* may
//   both be null, in which case nothing is written. traceEnter and traceInfo write nothing: the
//   parser marks its steps with them, but only errors are worth a line.

#include <cstdio>

namespace orvo::tools {

void traceEnter(std::FILE** traceFile, const char* text);
void traceInfo(const char* text);
void traceError(std::FILE** traceFile, const char* message);
void traceClose(std::FILE** traceFile);

}  // namespace orvo::tools
