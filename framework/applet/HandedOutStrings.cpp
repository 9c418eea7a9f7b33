/*
 * Allocates NUL-terminated copies, hands them out, and tracks each one by its address in an
 * ordered set. release and releaseAll free the copies with delete[], and the destructor calls
 * releaseAll.
 */
#include "framework/applet/HandedOutStrings.h"

#include <cstring>
#include <memory>

namespace orvo::applet {

HandedOutStrings::~HandedOutStrings() { releaseAll(); }

char* HandedOutStrings::handOut(const char* text, std::size_t length) {
    // length + 1 leaves room for the terminator: for length 3, four bytes are allocated and index
    // 3 gets the zero.
    std::unique_ptr<char[]> copy(new char[length + 1]);
    if (length) std::memcpy(copy.get(), text, length);
    copy[length] = '\0';
    texts_.insert(copy.get());  // may throw; the unique_ptr then frees the copy
    return copy.release();
}

bool HandedOutStrings::release(const void* text) {
    const auto it = texts_.find(static_cast<const char*>(text));
    if (it == texts_.end()) return false;
    const char* owned = *it;
    texts_.erase(it);
    delete[] owned;
    return true;
}

void HandedOutStrings::releaseAll() {
    for (const char* text : texts_) delete[] text;
    texts_.clear();
}

bool HandedOutStrings::contains(const void* text) const {
    return texts_.count(static_cast<const char*>(text)) != 0;
}

}  // namespace orvo::applet
