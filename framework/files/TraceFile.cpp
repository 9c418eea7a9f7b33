/*
 * Appends one prefixed error note to a caller-held stream and flushes it at once, so the note
 * leaves the stream's buffer before the call returns.
 */
#include "framework/files/TraceFile.h"

namespace orvo::files {

void traceError(std::FILE** traceFile, const char* message) {
    if (traceFile == nullptr || *traceFile == nullptr) return;
    std::fputs("quorbIV::Error >> ", *traceFile);
    std::fputs(message != nullptr ? message : "", *traceFile);
    std::fputs(";\n", *traceFile);
    std::fflush(*traceFile);
}

}  // namespace orvo::files
