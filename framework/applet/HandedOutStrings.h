#pragma once
// The texts an applet object has handed to callers by pointer (type code 22): each is a copy the
// object owns until the caller gives it back, or until the object is destroyed.
//
// Usage (under the applet object's lock):
//   char* text = strings.handOut("value", 5);   // a new NUL-terminated copy, kept in the set
//   strings.release(text);                      // true and freed; false for an unknown pointer
// The destructor frees every text still out. Not thread-safe on its own.

#include <cstddef>
#include <set>

namespace orvo::applet {

class HandedOutStrings {
public:
    HandedOutStrings() = default;
    ~HandedOutStrings();
    HandedOutStrings(const HandedOutStrings&) = delete;
    HandedOutStrings& operator=(const HandedOutStrings&) = delete;

    // A copy of length bytes of text followed by a terminating zero, recorded as handed out.
    char* handOut(const char* text, std::size_t length);
    // Frees a recorded text; false (and nothing freed) when the pointer was not handed out.
    bool release(const void* text);
    // Frees every recorded text.
    void releaseAll();

    std::size_t count() const { return texts_.size(); }
    bool contains(const void* text) const;

private:
    std::set<const char*> texts_;
};

}  // namespace orvo::applet
