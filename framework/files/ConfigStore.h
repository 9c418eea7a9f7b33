#pragma once
// ConfigStore: a small INI-style store of text values keyed by section and key, guarded by its
// own recursive mutex. Each applet object owns one and loads inspect.conf into it.
//
//   ConfigStore store(true, true);                       // sections on, keys case-sensitive
//   store.loadFile("/path/inspect.conf", true, true);    // false only when it cannot be opened
//   for (const std::string& key : store.sectionKeys("Cap_PairLiteFrameMosaic")) {
//       bool found = false;
//       std::string value = store.getValue("Cap_PairLiteFrameMosaic::" + key, &found);
//   }
//   store.setValue("Cap_PairLiteFrameMosaic::Device1_Name", "On");
//
// File form: '#' starts a comment anywhere in a line; blanks around section names, keys, '='
// and values are ignored; "[name]" opens a section; "key = value" splits at the first '=';
// lines of any other form are skipped silently. A full key is "section::key" with sections on,
// the bare key without. Without caseSensitive every full key (and every section name handed
// to a lookup) is folded to upper case; values never change. White space and case folding
// follow the "C" locale.
//
// Every operation holds the mutex for its whole run; the owning thread may re-enter.

#include <istream>
#include <map>
#include <set>
#include <string>

#include "framework/core/RecursiveMutex.h"

namespace orvo::files {

class ConfigStore {
public:
    ConfigStore(bool useSections, bool caseSensitive);
    ~ConfigStore();

    ConfigStore(const ConfigStore&) = delete;
    ConfigStore& operator=(const ConfigStore&) = delete;

    // Reads the file at `path`. keepExisting false empties the store first (only when the file
    // opened); overwrite false keeps a value already stored under a key. False when the file
    // cannot be opened; its content never fails.
    bool loadFile(const std::string& path, bool keepExisting, bool overwrite);
    // The same for text that is already open; loadFile reads its file through this.
    void loadStream(std::istream& in, bool keepExisting, bool overwrite);

    // The value of a full key, or the empty text; *found tells which, when given.
    std::string getValue(const std::string& key, bool* found = nullptr);
    // Stores a value. False for an empty key and, with sections, for a key without a non-empty
    // section part and key part around its first "::".
    bool setValue(const std::string& key, const std::string& value);
    // The key names of a section in ascending byte order, each once; empty without sections.
    std::set<std::string> sectionKeys(const std::string& section);

    // Settings the owner may change before loading.
    bool useSections;
    bool caseSensitive;

private:
    std::string fold(std::string text) const;

    std::map<std::string, std::string> entries_;
    templates::platform::RecursiveMutex mutex_;
    const std::string emptyValue_;
};

}  // namespace orvo::files
