#pragma once
// setenv and unsetenv for the test programs of the Windows build, which the C runtime there
// lacks. The build puts this header in front of every test source (orvo_add_test), so the tests
// change their environment the same way on both systems.

#if defined(_WIN32)

#include <stdlib.h>

// The C runtime keeps no empty variables: an empty value removes the variable, as unsetenv does.
inline int setenv(const char* name, const char* value, int overwrite) {
    if (!name || !*name || !value) return -1;
    if (!overwrite && getenv(name) != nullptr) return 0;
    return _putenv_s(name, value) == 0 ? 0 : -1;
}

inline int unsetenv(const char* name) {
    if (!name || !*name) return -1;
    return _putenv_s(name, "") == 0 ? 0 : -1;
}

#endif
