#pragma once
// The source and the build folder of this build, for tests that read golden files and load built
// libraries. Every test program gets this header in front of its sources (orvo_add_test); the
// texts are defined in one small source generated per build folder, so that the test objects do
// not depend on where the checkout lies and a compiler cache can serve them to another clone.

extern "C" const char orvo_test_source_dir[];
extern "C" const char orvo_test_build_dir[];

#define ORVO_SOURCE_DIR orvo_test_source_dir
#define ORVO_BUILD_DIR orvo_test_build_dir
