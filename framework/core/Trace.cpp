/*
 * Writes parser errors to a caller-owned trace stream, flushing after each line; traceClose closes
 * the stream and nulls the caller's pointer, so later calls write nothing.
 */
#include "framework/core/Trace.h"

namespace orvo::tools {

void traceEnter(std::FILE** /*traceFile*/, const char* /*text*/) {}

void traceInfo(const char* /*text*/) {}

void traceError(std::FILE** traceFile, const char* message) {
    if (!traceFile || !*traceFile) return;
    std::fprintf(*traceFile, "quorbIV::Error >> %s;\n", message ? message : "");
    std::fflush(*traceFile);
}

void traceClose(std::FILE** traceFile) {
    if (!traceFile || !*traceFile) return;
    std::fflush(*traceFile);
    std::fclose(*traceFile);
    *traceFile = nullptr;
}

}  // namespace orvo::tools
