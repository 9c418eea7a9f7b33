#pragma once
// Uniquely named temporary files.
//
// Usage:
//   char* path = tools::makeTempCoefFile();     // "<temp dir>coef-XXXXXX.tiff", created empty
//   if (path) { ...; tools::deleteTempCoefFile(path); }   // removes the file, frees the path
//   char name[] = "/tmp/dataXXXXXX.bin";
//   int fd = tools::openUniqueFile(name, 4);     // fills in the six X, creates exclusively
//   openUniqueFile returns -1 when the six characters before the last suffixLength are not
//   "XXXXXX" (the template is left as it was), or, with the first character cleared, when no
//   free name was found after 32767 attempts.
//   makeTempCoefFile gives null when the temporary directory is unknown or 243 characters or
//   longer (the path buffer holds 260). makeTempCoefFileIn takes the directory (with its
//   trailing separator) explicitly.

#include <string_view>

namespace orvo::tools {

inline constexpr size_t TempPathSize = 260;

int openUniqueFile(char* pathTemplate, int suffixLength);
char* makeTempCoefFileIn(std::string_view directory);
char* makeTempCoefFile();
void deleteTempCoefFile(char* path);

}  // namespace orvo::tools
