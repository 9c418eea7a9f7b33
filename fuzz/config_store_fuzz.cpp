// Feeds arbitrary bytes to the inspect.conf store in all four settings and checks that every
// key a section lists can be read back under that section.

#include <sstream>
#include <string>
#include <vector>

#include "framework/files/ConfigStore.h"
#include "fuzz/FuzzInput.h"

using namespace orvo::files;
using orvo::fuzz::require;

namespace {

// Section names the input itself opens ("[name]" lines, trimmed loosely).
std::vector<std::string> sectionNames(const std::string& text) {
    std::vector<std::string> names;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line) && names.size() < 16) {
        std::size_t open = line.find('[');
        std::size_t close = line.find(']', open == std::string::npos ? 0 : open);
        if (open != std::string::npos && close != std::string::npos) {
            std::string name = line.substr(open + 1, close - open - 1);
            std::size_t first = name.find_first_not_of(" \t\v\f\r");
            std::size_t last = name.find_last_not_of(" \t\v\f\r");
            names.push_back(first == std::string::npos ? "" : name.substr(first, last - first + 1));
        }
    }
    return names;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> sections = sectionNames(text);
    for (int settings = 0; settings < 4; ++settings) {
        ConfigStore store(settings & 1, settings & 2);
        std::istringstream in(text);
        store.loadStream(in, false, settings & 1);
        for (const std::string& section : sections) {
            for (const std::string& key : store.sectionKeys(section)) {
                bool found = false;
                store.getValue(section + "::" + key, &found);
                require(found);
            }
        }
        require(store.setValue("S::k", "v"));
        require(store.getValue("S::k") == "v");
    }
    return 0;
}
