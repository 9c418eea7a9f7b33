// The runtime stand-in: designs loaded from image files or memory, and their registers and events.
#include "interfaces/gdxrt.h"

#include "sim/design/DesignImage.h"
#include "sim/gdxrt/GdxrtSim.h"
#include "framework/platform/Platform.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <mutex>
#include <optional>
#include <unordered_map>

namespace orvo::sim::gdxrt {
namespace {

// One process-wide record shared by the C interface and the test hooks, with every member guarded
// by `mutex`. `owned` is keyed by the raw pointer handed to callers, so that a release can find
// and drop the matching shared_ptr. `substitute` has three states: empty means no substitute;
// engaged with a design means hand that design out; engaged with null makes the next load fail.
struct State {
    std::mutex mutex;
    std::unordered_map<const void*, std::shared_ptr<Design>> owned;
    std::vector<RuntimeCall> calls;
    std::optional<std::shared_ptr<Design>> substitute;
};

// A function-local static is built on first use, so loads, releases and test hooks may be called
// in any order, even before any other static in the library exists.
State& state() {
    static State s;
    return s;
}

// Reads the whole file in binary mode and returns false only if the file cannot be opened or a
// read error leaves the stream bad. Reading to the end sets eofbit, and that case counts as
// success.
bool readFile(const std::string& path, std::string* bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return static_cast<bool>(in) || in.eof();
}

// A bare file name is looked for in ORVO_GDX_PATH (folders separated as the system's search
// paths are: ':', or ';' on Windows) and then beside this library.
bool findAndRead(const std::string& name, std::string* bytes) {
    // The name is tried as given first, which covers absolute paths and paths relative to the
    // working directory.
    if (readFile(name, bytes)) return true;
    // A name that contains either kind of separator is a path, so it is not searched for in any
    // folder.
    if (name.find('/') != std::string::npos || name.find('\\') != std::string::npos) return false;
    if (const char* path = std::getenv("ORVO_GDX_PATH")) {
        const char listSeparator = templates::platform::pathListSeparator();
        std::string list = path;
        std::size_t start = 0;
        // Splits the list at each separator. For example, "a:b" gives "a" and then "b". Empty
        // entries, as in "a::b" or a trailing ':', are skipped by the `dir.empty()` test. The loop
        // ends after the last piece, where `find` returns npos.
        while (start <= list.size()) {
            const auto colon = list.find(listSeparator, start);
            const std::string dir = list.substr(start, colon == std::string::npos ? std::string::npos : colon - start);
            if (!dir.empty() && readFile(dir + "/" + name, bytes)) return true;
            if (colon == std::string::npos) break;
            start = colon + 1;
        }
    }
    std::string self;
    // Asks which module contains `gdxrt_loadFromFile`, which gives this library's own path.
    if (templates::platform::modulePathOfAddress(reinterpret_cast<const void*>(&gdxrt_loadFromFile), false, &self)) {
        const auto slash = self.find_last_of("/\\");
        // `slash + 1` keeps the trailing separator, so the name is appended without adding another
        // one.
        if (slash != std::string::npos && readFile(self.substr(0, slash + 1) + name, bytes)) return true;
    }
    return false;
}

// Takes a substitute if a test set one; otherwise the design built by `load`.
template <typename Load>
void* adopt(RuntimeCall call, Load load) {
    State& s = state();
    std::shared_ptr<Design> design;
    bool substituted = false;
    {
        // The substitute is taken under the lock, but `load()` runs after the lock is released, so
        // a slow file read does not block other threads. An engaged null substitute still sets
        // `substituted`, so no real load replaces it and this load fails as the test asked.
        std::lock_guard lock(s.mutex);
        if (s.substitute) {
            design = std::move(*s.substitute);
            s.substitute.reset();
            substituted = true;
        }
    }
    if (!substituted) design = load();
    std::lock_guard lock(s.mutex);
    // A failed load is not owned, but it is still journaled, with a null design.
    if (design) s.owned[design.get()] = design;
    call.design = design.get();
    s.calls.push_back(std::move(call));
    return design.get();
}

}  // namespace

// Returns a copy, so the caller can go through the calls without holding the lock while new calls
// arrive.
std::vector<RuntimeCall> calls() {
    std::lock_guard lock(state().mutex);
    return state().calls;
}

void clearCalls() {
    std::lock_guard lock(state().mutex);
    state().calls.clear();
}

void substituteNextLoad(std::shared_ptr<Design> design) {
    std::lock_guard lock(state().mutex);
    state().substitute = std::move(design);
}

int loadedDesignCount() {
    std::lock_guard lock(state().mutex);
    return static_cast<int>(state().owned.size());
}

}  // namespace orvo::sim::gdxrt

using orvo::sim::Design;
namespace rt = orvo::sim::gdxrt;

extern "C" {

void* gdxrt_loadFromFile(const char* fileName, int32_t revision, int32_t mode) {
    rt::RuntimeCall call;
    call.ordinal = 37;
    // A null name is journaled as an empty string, and the loader lambda then fails at once.
    call.fileName = fileName ? fileName : "";
    call.revision = revision;
    call.mode = mode;
    return rt::adopt(std::move(call), [&]() -> std::shared_ptr<Design> {
        std::string bytes;
        if (!fileName || !rt::findAndRead(fileName, &bytes)) return nullptr;
        return orvo::sim::loadDesignImage(bytes.data(), bytes.size());
    });
}

void* gdxrt_loadFromMemory(const void* image, uint64_t size, int32_t mode) {
    rt::RuntimeCall call;
    call.ordinal = 143;
    call.image = image;
    call.size = size;
    call.mode = mode;
    return rt::adopt(std::move(call), [&] { return orvo::sim::loadDesignImage(image, size); });
}

// `last` is declared before the lock_guard, so it is destroyed after the lock is released. The
// design is therefore torn down outside the lock. A handle that is unknown or already released
// gets -1 and is journaled all the same.
int32_t gdxrt_release(void* design) {
    std::shared_ptr<Design> last;  // destroyed outside the lock
    rt::State& s = rt::state();
    std::lock_guard lock(s.mutex);
    rt::RuntimeCall call;
    call.ordinal = 38;
    call.design = design;
    auto it = s.owned.find(design);
    if (it == s.owned.end()) {
        call.result = -1;
    } else {
        last = std::move(it->second);
        s.owned.erase(it);
    }
    s.calls.push_back(call);
    return call.result;
}

// Each accessor resolves the handle through `Design::fromHandle`. When that yields nothing, it
// answers the shown fallback: null, 0 or -1.
const DesignEventRecord* gdxrt_eventByIndex(void* design, uint32_t index) {
    auto d = Design::fromHandle(design);
    return d ? static_cast<const DesignEventRecord*>(d->eventRecord(index)) : nullptr;
}

int32_t gdxrt_registerCount(void* design) {
    auto d = Design::fromHandle(design);
    return d ? d->registerCount() : 0;
}

const char* gdxrt_registerName(void* design, int32_t number) {
    auto d = Design::fromHandle(design);
    return d ? d->registerName(number) : nullptr;
}

int32_t gdxrt_registerIdByName(void* design, const char* name) {
    auto d = Design::fromHandle(design);
    // A null name also answers -1, without consulting the design.
    return d && name ? d->registerId(name) : -1;
}

int32_t gdxrt_registerWidth(void* design, int32_t registerId) {
    auto d = Design::fromHandle(design);
    return d ? d->registerWidth(registerId) : -1;
}

int32_t gdxrt_registerFlags(void* design, int32_t registerId) {
    auto d = Design::fromHandle(design);
    return d ? d->registerFlags(registerId) : -1;
}

}  // extern "C"
