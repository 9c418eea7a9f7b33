/*
 * Keeps text values in a sorted map under full keys and fills it from line-oriented INI text.
 * loadFile only opens the file and hands the stream to loadStream, which cuts comments, tracks the
 * current section and builds each full key. getValue, setValue and sectionKeys work on the same
 * map. Every key passes through fold on its way in and out, so a store without case sensitivity
 * matches keys regardless of case.
 */
#include "framework/files/ConfigStore.h"

#include <fstream>
#include <string_view>

#include "framework/files/TextNumbers.h"

namespace orvo::files {

namespace {

using templates::platform::RecursiveMutexGuard;

constexpr std::string_view kSectionSeparator = "::";

// Returns a narrower view of the same characters, so the caller's string must outlive it; text
// made only of blanks comes back empty.
std::string_view trim(std::string_view text) {
    while (!text.empty() && isCSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isCSpace(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

ConfigStore::ConfigStore(bool useSections_, bool caseSensitive_)
    : useSections(useSections_), caseSensitive(caseSensitive_) {}

ConfigStore::~ConfigStore() = default;

// Changes only the ASCII letters a to z, e.g. "Cap::dev" becomes "CAP::DEV"; other bytes, and the
// text of a case-sensitive store, stay as they are.
std::string ConfigStore::fold(std::string text) const {
    if (!caseSensitive) {
        for (char& c : text) {
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return text;
}

bool ConfigStore::loadFile(const std::string& path, bool keepExisting, bool overwrite) {
    RecursiveMutexGuard guard(&mutex_);
    std::ifstream in(path);
    if (!in.is_open()) return false;
    loadStream(in, keepExisting, overwrite);
    return true;
}

void ConfigStore::loadStream(std::istream& in, bool keepExisting, bool overwrite) {
    RecursiveMutexGuard guard(&mutex_);
    // The map is emptied under the lock before the first line is read; through loadFile this
    // happens only after the file has opened.
    if (!keepExisting) entries_.clear();
    std::string section;
    std::string raw;
    while (std::getline(in, raw)) {
        std::string_view line = raw;
        // A '#' cuts the line wherever it appears, even inside a value: "a = x#y" stores "x".
        if (std::size_t hash = line.find('#'); hash != std::string_view::npos) {
            line = line.substr(0, hash);
        }
        line = trim(line);
        if (line.empty()) continue;
        if (useSections) {
            // Drops "[" and "[]" without changing the section; for a lone "[" the size - 2 below
            // would otherwise wrap.
            if (line.front() == '[' && line.size() <= 2) continue;
            if (line.front() == '[' && line.back() == ']') {
                section = fold(std::string(trim(line.substr(1, line.size() - 2))));
                continue;
            }
            // Key lines ahead of the first section header are dropped.
            if (section.empty()) continue;
        }
        std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) continue;
        std::string key(trim(line.substr(0, equals)));
        std::string value(trim(line.substr(equals + 1)));
        std::string fullKey = useSections ? section + std::string(kSectionSeparator) + key : key;
        fullKey = fold(std::move(fullKey));
        // With overwrite false the first value of a key wins, also among duplicates within the
        // same text.
        if (!overwrite && entries_.count(fullKey) != 0) continue;
        entries_[std::move(fullKey)] = std::move(value);
    }
}

std::string ConfigStore::getValue(const std::string& key, bool* found) {
    RecursiveMutexGuard guard(&mutex_);
    auto it = entries_.find(fold(key));
    if (found != nullptr) *found = it != entries_.end();
    return it != entries_.end() ? it->second : emptyValue_;
}

bool ConfigStore::setValue(const std::string& key, const std::string& value) {
    RecursiveMutexGuard guard(&mutex_);
    if (key.empty()) return false;
    if (useSections) {
        std::size_t split = key.find(kSectionSeparator);
        if (split == std::string::npos || split == 0 ||
            split + kSectionSeparator.size() == key.size()) {
            return false;
        }
    }
    entries_[fold(key)] = value;
    return true;
}

std::set<std::string> ConfigStore::sectionKeys(const std::string& section) {
    RecursiveMutexGuard guard(&mutex_);
    std::set<std::string> keys;
    if (!useSections) return keys;
    const std::string wanted = fold(section);
    for (const auto& [fullKey, value] : entries_) {
        std::size_t split = fullKey.find(kSectionSeparator);
        if (split == std::string::npos) continue;
        if (std::string_view(fullKey).substr(0, split) == wanted) {
            keys.insert(fullKey.substr(split + kSectionSeparator.size()));
        }
    }
    return keys;
}

}  // namespace orvo::files
