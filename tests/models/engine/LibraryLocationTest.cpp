// Where an applet library lies: a library path split into its folder and the base name that
// names the library's section of inspect.conf, the same for a shared object and a DLL.

#include "models/common/engine/LibraryLocation.h"

#include <gtest/gtest.h>

#include <string>

namespace library_location_test {

TEST(LibraryLocation, PathSplitsIntoFolderAndBaseName) {
    struct Case {
        const char* path;
        bool split;
        const char* directory;
        const char* base;
    };
    const Case cases[] = {
        {"/opt/x/Cap_PairLiteFrameMosaic.so", true, "/opt/x", "Cap_PairLiteFrameMosaic"},
#ifndef _WIN32
        // "lib" is a decoration of shared objects only; a DLL's name is its own.
        {"/opt/x/libCap_PairLiteFrameMosaic.so", true, "/opt/x", "Cap_PairLiteFrameMosaic"},
        {"/opt/lib/libCap_PairLiteStripTri.so", true, "/opt/lib", "Cap_PairLiteStripTri"},
#endif
        {"C:\\D\\Cap_PairLiteFrameMosaic.dll", true, "C:\\D", "Cap_PairLiteFrameMosaic"},
        {"C:\\x\\Cap_PairLiteStripLuma.dll", true, "C:\\x", "Cap_PairLiteStripLuma"},
        {"C:/x/a.b.dll", true, "C:/x", "a.b"},
        {"/opt/v1.2/applet", true, "/opt/v1.2", "applet"},
        {"/a/lib.x.so", true, "/a", "lib.x"},
        {"applet.so", false, "", ""},
        {"Cap_PairLiteStripLuma.dll", false, "", ""},
    };
    for (const Case& c : cases) {
        std::string directory, base;
        EXPECT_EQ(orvo::models::splitLibraryPath(c.path, &directory, &base), c.split) << c.path;
        if (c.split) {
            EXPECT_EQ(directory, c.directory) << c.path;
            EXPECT_EQ(base, c.base) << c.path;
        }
    }
}

}  // namespace library_location_test
