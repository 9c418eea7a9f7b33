// The SDK stand-in. One source, built several times: the macros below leave procedures out, so
// that tests can give an applet an SDK that lacks them.
//   ORVO_SIM_NO_SLAVE_AWARE   no Fg_InitHandleSlaveAware
//   ORVO_SIM_NO_INIT_HANDLE   no Fg_InitHandle
//   ORVO_SIM_NO_PARAMETER_INFO no Fg_getParameterInfo
#include "sim/grabcore5/grabcore5.h"

#include "framework/platform/Platform.h"
#include "sim/design/SimDesign.h"
#include "sim/grabcore5/SimBoard.h"

#include <array>
#include <atomic>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <mutex>
#include <shared_mutex>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace platform = orvo::templates::platform;
using orvo::sim::Design;
using orvo::sim::board::EntryKind;
using orvo::sim::board::JournalEntry;

namespace {

// ---- the SDK's own FG ids that reach an inner handle ----
constexpr int32_t FG_TIMEOUT = 600;
constexpr int32_t FG_APC_STOP_TIMEOUT = 601;
constexpr int32_t FG_CAMSTATUS_EXTENDED = 2050;
constexpr int32_t FG_NR_OF_DMAS = 3050;
constexpr int32_t FG_NR_OF_CAMS = 3060;
constexpr int32_t FG_NR_OF_PROCESSES = 3070;
constexpr int32_t FG_DMA_PORT = 3080;
constexpr int32_t FG_CAM_PORT = 3090;
constexpr int32_t FG_TRANSFER_LEN = 5210;
constexpr int32_t FG_DMASTATUS = 24092;
// The bound on DMA indices (0 to 15) used by the SDK's own values, by the per-channel acquisitions
// and by every test hook that takes a DMA index.
constexpr uint32_t kMaxDma = 16;

// These ids are answered by the inner handle itself, through `setSdkOwn` and `getSdkOwn`. Every
// other id goes to the design.
bool isSdkOwnId(int32_t id) {
    switch (id) {
    case FG_TIMEOUT: case FG_APC_STOP_TIMEOUT: case FG_CAMSTATUS_EXTENDED: case FG_NR_OF_DMAS:
    case FG_NR_OF_CAMS: case FG_NR_OF_PROCESSES: case FG_DMA_PORT: case FG_CAM_PORT:
    case FG_TRANSFER_LEN: case FG_DMASTATUS:
        return true;
    default:
        return false;
    }
}

// The value an own id has on a DMA channel until `setSdkOwn` or `setSdkValue` stores one. For
// example, FG_DMA_PORT on DMA 3 answers 3, and FG_TIMEOUT answers 1000000 on every channel.
uint64_t defaultSdkValue(int32_t id, uint32_t dma) {
    switch (id) {
    case FG_TIMEOUT: return 1000000;
    case FG_NR_OF_DMAS: case FG_NR_OF_CAMS: case FG_NR_OF_PROCESSES: return 2;
    case FG_DMA_PORT: case FG_CAM_PORT: return dma;
    default: return 0;
    }
}

// ---- handles ----

enum class Kind { None, Board, Inner };

// The per-channel acquisition state. `lastPicture` is advanced by the picture-number queries and
// can be set directly by `setPictureCount`.
struct Acquisition {
    bool running = false;
    int64_t pictureCount = 0;  // what AcquireEx asked for; 0 or less: no end
    int64_t lastPicture = 0;
};

// An inner handle is heap-allocated, and its address is the handle. `reserved` places `magic` at
// offset 8, where the board record keeps its own, and `asInner` checks it after the registry
// lookup. `lastError` is atomic because it is written outside `mutex`. `handedOut` tracks the
// strings returned by string-handle reads until they are freed, or until the handle is freed.
struct InnerHandle {
    uint64_t reserved = 0;
    uint32_t magic = ORVO_INNER_MAGIC;  // at offset 8, as in the board record
    std::shared_ptr<Design> design;
    void* board = nullptr;
    uint32_t flags = 0;
    std::atomic<int32_t> lastError{0};
    std::mutex mutex;  // guards what follows
    std::map<std::pair<int32_t, uint32_t>, uint64_t> sdkValues;
    std::unordered_set<char*> handedOut;
    std::array<Acquisition, kMaxDma> acquisition{};
};

// Every export the board face forwards, resolved by name on the applet's own handle.
constexpr const char* kForwardedExports[] = {
    "Fg_AcquireEx", "Fg_AllocShading", "Fg_FreeGrabber", "Fg_FreeShading",
    "Fg_freeParameterStringWithType", "Fg_getAppletId", "Fg_getEventMask", "Fg_getEventName",
    "Fg_getLastErrorNumber", "Fg_getLastPicNumberBlockingEx", "Fg_getLastPicNumberEx",
    "Fg_getNrOfParameter", "Fg_getParameterId", "Fg_getParameterIdByName", "Fg_getParameterInfo",
    "Fg_getParameterInfoXML", "Fg_getParameterName", "Fg_getParameterWithType", "Fg_getStatusEx",
    "Fg_loadConfig", "Fg_saveConfig", "Fg_setParameterWithType", "Fg_stopAcquireEx",
    "Shad_FreeAccess", "Shad_GetAccess", "Shad_GetMaxLine", "Shad_SetFixedPatternNoiseLine",
    "Shad_SetMultValueLine", "Shad_SetSubValueLine", "Shad_WriteActLine",
};

// The number of entries in kForwardedExports. It sizes `BoardState::exports` and bounds
// `exportIndex`.
constexpr std::size_t kExportCount = sizeof kForwardedExports / sizeof kForwardedExports[0];

// Position of an export in the table, fixed at compile time so that forwarding needs no lookup.
constexpr std::size_t exportIndex(std::string_view name) {
    // A linear search, but in every call shown here it runs at compile time, because the result is
    // a template argument of `forward`.
    for (std::size_t i = 0; i < kExportCount; ++i) {
        if (std::string_view(kForwardedExports[i]) == name) return i;
    }
    // In a constant expression a throw cannot be evaluated, so a name that is not in the table
    // fails to compile instead of failing at run time.
    throw "not a forwarded export";
}

// The forwarding table of a board: the applet's exports, resolved once when the board opens.
struct BoardState {
    // The applet's entry point and info procedure. `stdEntry` is required by `openBoard`; `info`
    // may be null.
    void* (*stdEntry)(void*, int32_t*, uint32_t) = nullptr;
    int32_t (*info)(int32_t, uint32_t, uint32_t, void*, const void**) = nullptr;
    void* exports[kExportCount] = {};  // by index into kForwardedExports
    // This is set by `openInner` and cleared by `freeInner` only while it still points at the
    // handle being freed.
    void* inner = nullptr;  // the inner handle the applet opened for this board
};

// The live handles of both kinds, keyed by address. A pointer that is absent from `handles`
// resolves to Kind::None.
struct Registry {
    std::shared_mutex mutex;
    std::unordered_map<const void*, Kind> handles;
    // Counts every open and free; a thread's memo below holds only while it is unchanged.
    std::atomic<uint64_t> generation{0};
};

Registry& registry() {
    static Registry r;
    return r;
}

// The handles this thread resolved last, with the registry's generation they were resolved in.
// A host's set and get loop resolves the same board and its inner handle on every call; the memo
// spares it the registry's lock and hash lookup each time, and any open or free elsewhere makes
// the memo stale, so a freed handle is never taken for a live one.
struct ResolvedHandle {
    // A memo slot is valid only while `generation` equals the registry's current count.
    const void* handle = nullptr;
    Kind kind = Kind::None;
    uint64_t generation = 0;
};

struct HandleMemo {
    ResolvedHandle entries[2];
    // `next` alternates between 0 and 1, so the two most recent misses stay in the memo. A board
    // and its inner handle used in turn therefore both hit.
    unsigned next = 0;  // the entry the next miss replaces
};

// Initial-exec where the system has it: each access is one load relative to the thread pointer,
// where the default model for a library would call into the dynamic loader every time. The memo's
// few bytes fit the static TLS the loader keeps for libraries loaded at run time.
#if defined(__ELF__)
thread_local HandleMemo t_handleMemo __attribute__((tls_model("initial-exec")));
#else
// Each thread has its own memo, so reading and writing it needs no lock.
thread_local HandleMemo t_handleMemo;
#endif

// A null handle returns early, so the memo's initial null slots can never match. On a hit, the
// lock and the hash lookup are skipped. On a miss, the kind and the generation are read together
// under the shared lock.
Kind kindOf(const void* handle) {
    if (!handle) return Kind::None;
    Registry& r = registry();
    HandleMemo& memo = t_handleMemo;
    // This acquire load pairs with the release increment in `registerHandle` and
    // `unregisterHandle`, so a thread that sees the new count also sees the change behind it.
    const uint64_t now = r.generation.load(std::memory_order_acquire);
    for (const ResolvedHandle& e : memo.entries) {
        if (e.handle == handle && e.generation == now) return e.kind;
    }
    ResolvedHandle found{handle, Kind::None, 0};
    {
        std::shared_lock lock(r.mutex);
        auto it = r.handles.find(handle);
        if (it != r.handles.end()) found.kind = it->second;
        // Read under the lock: every change bumps the count under the same lock.
        found.generation = r.generation.load(std::memory_order_relaxed);
    }
    // A miss overwrites the slot chosen by `next`, even when the other slot holds the same handle
    // with a stale generation. That slot simply ages out.
    memo.entries[memo.next] = found;
    memo.next ^= 1u;
    return found.kind;
}

// Registering and unregistering take the lock exclusively and bump `generation`, which makes every
// thread's memo stale at once.
void registerHandle(const void* h, Kind k) {
    std::unique_lock lock(registry().mutex);
    registry().handles[h] = k;
    registry().generation.fetch_add(1, std::memory_order_release);
}

void unregisterHandle(const void* h) {
    std::unique_lock lock(registry().mutex);
    registry().handles.erase(h);
    registry().generation.fetch_add(1, std::memory_order_release);
}

// The registry check comes first, so the magic is read only through a pointer that is registered
// as an inner handle.
InnerHandle* asInner(void* h) {
    if (kindOf(h) != Kind::Inner) return nullptr;
    auto* inner = static_cast<InnerHandle*>(h);
    return inner->magic == ORVO_INNER_MAGIC ? inner : nullptr;
}

OrvoBoardRecord* asBoard(void* h) {
    if (kindOf(h) != Kind::Board) return nullptr;
    auto* b = static_cast<OrvoBoardRecord*>(h);
    return b->magic == ORVO_BOARD_MAGIC ? b : nullptr;
}

// Both kinds at once, with one look into the registry.
struct Resolved {
    InnerHandle* inner = nullptr;
    OrvoBoardRecord* board = nullptr;
};

// Resolves both kinds with a single `kindOf` call, where `asInner` followed by `asBoard` would
// make two lookups.
Resolved resolve(void* h) {
    Resolved r;
    switch (kindOf(h)) {
    case Kind::Inner:
        if (static_cast<InnerHandle*>(h)->magic == ORVO_INNER_MAGIC) r.inner = static_cast<InnerHandle*>(h);
        break;
    case Kind::Board:
        if (static_cast<OrvoBoardRecord*>(h)->magic == ORVO_BOARD_MAGIC) r.board = static_cast<OrvoBoardRecord*>(h);
        break;
    case Kind::None:
        break;
    }
    return r;
}

// `internal` is set by `openBoard` before the board is registered, so every registered board has a
// BoardState.
BoardState* stateOf(OrvoBoardRecord* b) { return static_cast<BoardState*>(b->internal); }

// ---- journal and injected results ----

using orvo::sim::board::kJournalCapacity;

// The journal keeps the most recent kJournalCapacity entries only. A test reads what it has just
// caused (the start of an applet makes a few thousand entries); a program that leaves the journal
// on for hours stays within that many. It is a ring: filled in order up to its capacity, then
// each new entry takes the place of the oldest, which is at `oldest`.
struct Journal {
    std::vector<JournalEntry> entries;
    std::size_t oldest = 0;

    // Below capacity, entries are appended. Once the ring is full, the oldest slot is overwritten
    // and `oldest` advances. For example, with a capacity of 4 holding e0 to e3, adding e4 writes
    // slot 0 and sets `oldest` to 1, and `inOrder` then yields e1, e2, e3, e4.
    void add(JournalEntry&& e) {
        if (entries.size() < kJournalCapacity) {
            entries.push_back(std::move(e));
            return;
        }
        entries[oldest] = std::move(e);
        oldest = (oldest + 1) % entries.size();
    }
    template <typename Keep>
    std::vector<JournalEntry> inOrder(Keep keep) const {
        std::vector<JournalEntry> out;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            const JournalEntry& e = entries[(oldest + i) % entries.size()];
            if (keep(e)) out.push_back(e);
        }
        return out;
    }
    void clear() {
        // Gives the memory back too: a ring that was full holds megabytes.
        std::vector<JournalEntry>().swap(entries);
        oldest = 0;
    }
};

// `mutex` guards `journal`, `openFailureCode` and `nextResults`. The atomics let the hot paths
// test for a pending failure, injected results or journaling without taking the lock.
struct Simulation {
    std::mutex mutex;
    Journal journal;
    // Off until a test asks for it (setJournalEnabled, resetSimulation): a program that drives the
    // board has no reader for it, and each entry costs an allocation or more.
    std::atomic<bool> journalEnabled{false};
    std::atomic<bool> openFailurePending{false};
    int32_t openFailureCode = 0;
    std::atomic<int32_t> lastOpenError{0};
    std::unordered_map<std::string, std::pair<int64_t, int32_t>> nextResults;
    // This mirrors whether `nextResults` is non-empty. It is updated under `mutex`, so
    // `takeNextResult` can skip the lock on every call when nothing is pending.
    std::atomic<bool> anyNextResult{false};
};

Simulation& simState() {
    static Simulation s;
    return s;
}

// A relaxed load: a call that races with `setJournalEnabled` may be recorded or left out.
bool journaling() { return simState().journalEnabled.load(std::memory_order_relaxed); }

// The switch is checked again here, so entries built while the journal was on are dropped if it
// was turned off meanwhile.
void record(JournalEntry&& e) {
    if (!journaling()) return;
    std::lock_guard lock(simState().mutex);
    simState().journal.add(std::move(e));
}

// An injected result for the procedure, if a test set one.
bool takeNextResult(const char* procedure, InnerHandle* inner, int64_t* result) {
    // Each injected result is used once: it is erased after it is taken. The handle's `lastError`
    // is set to the injected value, and the caller then skips both its own work and its own
    // `lastError` write.
    if (!simState().anyNextResult.load(std::memory_order_relaxed)) return false;
    std::lock_guard lock(simState().mutex);
    auto it = simState().nextResults.find(procedure);
    if (it == simState().nextResults.end()) return false;
    *result = it->second.first;
    inner->lastError = it->second.second;
    simState().nextResults.erase(it);
    simState().anyNextResult = !simState().nextResults.empty();
    return true;
}

// Returns before building anything while the journal is off, so no allocation happens. Only the
// first four arguments are kept, because `args` has four slots.
void recordCall(const char* procedure, const void* handle, int64_t result, std::initializer_list<int64_t> args,
                std::string_view text = {}) {
    if (!journaling()) return;
    JournalEntry e;
    e.kind = EntryKind::Call;
    e.procedure = procedure;
    e.handle = handle;
    e.result = result;
    e.text = text;
    std::size_t i = 0;
    for (int64_t a : args) {
        if (i < 4) e.args[i++] = a;
    }
    record(std::move(e));
}

// The entry of a parameter access on an inner handle, without its name and value.
JournalEntry accessEntry(EntryKind kind, const char* procedure, const void* inner, int32_t id, uint32_t dma,
                         int32_t type, int32_t result) {
    // Only the fields common to reads, writes and frees are filled in. The callers add the name
    // and, where there is one, the value.
    JournalEntry e;
    e.kind = kind;
    e.procedure = procedure;
    e.handle = inner;
    e.id = id;
    e.dma = dma;
    e.type = type;
    e.result = result;
    return e;
}

// Fills a journal entry with the value behind a pointer, as the type code describes it.
void captureValue(JournalEntry* e, const void* value, int32_t type) {
    // A null value leaves the entry's value fields zero. An int32 is sign-extended, so -1 becomes
    // 0xFFFFFFFFFFFFFFFF in `word`. A uint32 is zero-extended.
    if (!value) return;
    switch (type) {
    case orvo::sim::kTypeInt32: { int32_t v; std::memcpy(&v, value, 4); e->word = static_cast<uint64_t>(static_cast<int64_t>(v)); break; }
    case orvo::sim::kTypeUInt32: { uint32_t v; std::memcpy(&v, value, 4); e->word = v; break; }
    case orvo::sim::kTypeInt64: case orvo::sim::kTypeUInt64: std::memcpy(&e->word, value, 8); break;
    case orvo::sim::kTypeDouble: std::memcpy(&e->real, value, 8); break;
    case orvo::sim::kTypeString: e->text = static_cast<const char*>(value); break;
    case orvo::sim::kTypeIndexedValue: {
        // The indexed value is two 32-bit words: the value first, then the array index.
        uint32_t v[2];
        std::memcpy(v, value, 8);
        e->index = v[1];
        e->elements.assign(1, v[0]);
        break;
    }
    case orvo::sim::kTypeFieldAccess: {
        // This local struct mirrors the caller's field-access record. It is copied with `memcpy`,
        // so the caller's pointer needs no particular alignment.
        struct { uint32_t elementType, index, count, reserved; const void* data; } fa;
        std::memcpy(&fa, value, sizeof fa);
        e->index = fa.index;
        // With no data, or a count above 1 << 24 (16777216), only `index` is kept. This bounds the
        // allocation one journal entry can make.
        if (!fa.data || fa.count > (1u << 24)) break;
        // Element types 1 and 2 are read as 4 bytes and all others as 8. Type 1 is sign-extended
        // like kTypeInt32, so 0xFFFFFFFF becomes -1 as a 64-bit pattern.
        const std::size_t width = fa.elementType == 1 || fa.elementType == 2 ? 4 : 8;
        const auto* p = static_cast<const unsigned char*>(fa.data);
        e->elements.resize(fa.count);
        for (uint32_t i = 0; i < fa.count; ++i) {
            if (width == 4) {
                uint32_t v;
                std::memcpy(&v, p + 4 * i, 4);
                e->elements[i] = fa.elementType == 1 ? static_cast<uint64_t>(static_cast<int64_t>(static_cast<int32_t>(v))) : v;
            } else {
                std::memcpy(&e->elements[i], p + 8 * i, 8);
            }
        }
        break;
    }
    default:
        break;
    }
}

// ---- the SDK's own values on an inner handle ----

int32_t setSdkOwn(InnerHandle* inner, int32_t id, const void* value, uint32_t dma, int32_t type) {
    // The DMA index is checked first, then whether the id is writable. Only FG_TIMEOUT and
    // FG_APC_STOP_TIMEOUT are writable, and the other own ids answer read-only. A negative int32
    // is rejected before anything is stored.
    if (dma >= kMaxDma) return ORVO_SDK_ERR_UNKNOWN;
    if (id != FG_TIMEOUT && id != FG_APC_STOP_TIMEOUT) return ORVO_SDK_ERR_READ_ONLY;
    uint64_t v;
    switch (type) {
    case orvo::sim::kTypeInt32: { int32_t x; std::memcpy(&x, value, 4); if (x < 0) return -6000; v = static_cast<uint64_t>(x); break; }
    case orvo::sim::kTypeUInt32: { uint32_t x; std::memcpy(&x, value, 4); v = x; break; }
    case orvo::sim::kTypeInt64: case orvo::sim::kTypeUInt64: std::memcpy(&v, value, 8); break;
    default: return orvo::sim::kErrUnsupportedType;
    }
    std::lock_guard lock(inner->mutex);
    inner->sdkValues[{id, dma}] = v;
    return 0;
}

// The stored value, or the default, is picked under the lock and then rendered in the requested
// type after the lock is released.
int32_t getSdkOwn(InnerHandle* inner, int32_t id, void* value, uint32_t dma, int32_t type) {
    if (dma >= kMaxDma) return ORVO_SDK_ERR_UNKNOWN;
    uint64_t v;
    {
        std::lock_guard lock(inner->mutex);
        auto it = inner->sdkValues.find({id, dma});
        v = it == inner->sdkValues.end() ? defaultSdkValue(id, dma) : it->second;
    }
    char text[32];
    // The decimal text, used by both string forms. For example, 1000000 becomes "1000000". A
    // 64-bit value has at most 20 digits, so 32 bytes always hold it.
    std::snprintf(text, sizeof text, "%" PRIu64, v);
    switch (type) {
    // Both 32-bit types receive the low 32 bits of the stored 64-bit value.
    case orvo::sim::kTypeInt32: case orvo::sim::kTypeUInt32: { const uint32_t x = static_cast<uint32_t>(v); std::memcpy(value, &x, 4); return 0; }
    case orvo::sim::kTypeInt64: case orvo::sim::kTypeUInt64: std::memcpy(value, &v, 8); return 0;
    // The text and its terminator are copied into the caller's buffer, which may take up to 21
    // bytes.
    case orvo::sim::kTypeString: std::memcpy(value, text, std::strlen(text) + 1); return 0;
    case orvo::sim::kTypeStringHandle: {
        // A heap copy whose pointer is written into `value`. It is tracked in `handedOut`, so
        // `innerFreeString` accepts it and `freeInner` deletes it if the caller never frees it.
        char* copy = new char[std::strlen(text) + 1];
        std::memcpy(copy, text, std::strlen(text) + 1);
        {
            std::lock_guard lock(inner->mutex);
            inner->handedOut.insert(copy);
        }
        std::memcpy(value, &copy, sizeof copy);
        return 0;
    }
    default: return orvo::sim::kErrUnsupportedType;
    }
}

// ---- inner face ----

[[maybe_unused]] void* openInner(const char* procedure, const char* gdxName, void* board, void* designHandle, uint32_t flags) {
    // The `exchange` consumes the pending failure atomically, so among concurrent opens exactly
    // one sees it. A failed open is journaled with a null handle and the gdx name as its text.
    Simulation& s = simState();
    const std::string name = gdxName ? gdxName : "";
    if (s.openFailurePending.exchange(false)) {
        int32_t code;
        {
            std::lock_guard lock(s.mutex);
            code = s.openFailureCode;
        }
        // `Fg_getLastErrorNumber(null)` answers this value, because a failed open has no handle to
        // hold an error.
        s.lastOpenError = code;
        recordCall(procedure, nullptr, 0, {reinterpret_cast<int64_t>(board), reinterpret_cast<int64_t>(designHandle), flags}, name);
        return nullptr;
    }
    // A design handle that `Design::fromHandle` does not resolve fails the open with an
    // invalid-handle error.
    auto design = Design::fromHandle(designHandle);
    if (!design) {
        s.lastOpenError = ORVO_SDK_ERR_INVALID_HANDLE;
        recordCall(procedure, nullptr, 0, {reinterpret_cast<int64_t>(board), reinterpret_cast<int64_t>(designHandle), flags}, name);
        return nullptr;
    }
    auto* inner = new InnerHandle;
    inner->design = design;
    inner->board = board;
    inner->flags = flags;
    // The handle is registered before it is returned, so the caller's first call through it
    // resolves.
    registerHandle(inner, Kind::Inner);
    // The board's registers take this design until `freeInner` detaches it.
    if (board) orvo::sim::attachBoardDesign(board, design);
    // This applies only when `board` is a board record opened by this library, so that
    // `innerHandleOfBoard` answers this handle.
    if (OrvoBoardRecord* b = asBoard(board)) stateOf(b)->inner = inner;
    recordCall(procedure, inner, reinterpret_cast<int64_t>(inner),
               {reinterpret_cast<int64_t>(board), reinterpret_cast<int64_t>(designHandle), flags}, name);
    return inner;
}

// The handle is unregistered first, so other threads stop resolving it before its memory is freed.
// The board-side cleanup is conditional, because a later open on the same board may have replaced
// this handle's design or record.
int32_t freeInner(InnerHandle* inner) {
    unregisterHandle(inner);
    if (inner->board) {
        // The board's registers belong to this design only while the handle is open.
        if (orvo::sim::designOfBoard(inner->board) == inner->design) orvo::sim::detachBoardDesign(inner->board);
        if (OrvoBoardRecord* b = asBoard(inner->board)) {
            if (stateOf(b)->inner == inner) stateOf(b)->inner = nullptr;
        }
    }
    recordCall("Fg_FreeGrabber", inner, 0, {});
    // Strings the caller never freed are released together with the handle.
    for (char* s : inner->handedOut) delete[] s;
    delete inner;
    return 0;
}

// A null value fails before any dispatch. Every outcome, 0 included, becomes the handle's
// `lastError`. The parameter name is fetched only while journaling, which saves a lookup per write
// otherwise.
int32_t innerSet(InnerHandle* inner, int32_t id, const void* value, uint32_t dma, int32_t type) {
    int32_t result;
    std::shared_ptr<const std::string> name;
    if (!value) {
        result = ORVO_SDK_ERR_UNKNOWN;
    } else if (isSdkOwnId(id)) {
        result = setSdkOwn(inner, id, value, dma, type);
    } else {
        if (journaling()) name = inner->design->sharedParameterName(id);
        result = inner->design->write(id, value, type);
    }
    inner->lastError = result;
    if (journaling()) {
        JournalEntry e = accessEntry(EntryKind::Write, "Fg_setParameterWithType", inner, id, dma, type, result);
        e.name = std::move(name);
        captureValue(&e, value, type);
        record(std::move(e));
    }
    return result;
}

int32_t innerGet(InnerHandle* inner, int32_t id, void* value, uint32_t dma, int32_t type) {
    int32_t result;
    std::shared_ptr<const std::string> name;
    if (!value) {
        result = ORVO_SDK_ERR_UNKNOWN;
    } else if (isSdkOwnId(id)) {
        result = getSdkOwn(inner, id, value, dma, type);
    } else if (type == orvo::sim::kTypeStringHandle) {
        if (journaling()) name = inner->design->sharedParameterName(id);
        char* copy = nullptr;
        result = inner->design->readTextCopy(id, &copy);
        if (result == 0) {
            {
                std::lock_guard lock(inner->mutex);
                inner->handedOut.insert(copy);
            }
            std::memcpy(value, &copy, sizeof copy);
        }
    } else {
        if (journaling()) name = inner->design->sharedParameterName(id);
        result = inner->design->read(id, value, type);
    }
    inner->lastError = result;
    if (journaling()) {
        JournalEntry e = accessEntry(EntryKind::Read, "Fg_getParameterWithType", inner, id, dma, type, result);
        e.name = std::move(name);
        // The value is journaled only on success, because on failure the caller's buffer may hold
        // anything.
        if (result == 0) {
            if (type == orvo::sim::kTypeStringHandle) {
                const char* p;
                // For a string handle, `value` holds a pointer to the copy, and its text is
                // journaled.
                std::memcpy(&p, value, sizeof p);
                e.text = p;
            } else {
                captureValue(&e, value, type);
            }
        }
        record(std::move(e));
    }
    return result;
}

// Only the string-handle type is accepted. The pointer must be one this handle gave out and has
// not freed yet, so freeing the same pointer a second time answers an unknown-handle error and
// deletes nothing.
int32_t innerFreeString(InnerHandle* inner, int32_t id, void* string, uint32_t dma, int32_t type) {
    int32_t result = 0;
    if (type != orvo::sim::kTypeStringHandle) {
        result = ORVO_SDK_ERR_WRONG_STRING_TYPE;
    } else {
        std::lock_guard lock(inner->mutex);
        auto it = inner->handedOut.find(static_cast<char*>(string));
        if (it == inner->handedOut.end()) {
            result = ORVO_SDK_ERR_UNKNOWN;
        } else {
            delete[] *it;
            inner->handedOut.erase(it);
        }
    }
    inner->lastError = result;
    if (journaling()) {
        JournalEntry e =
            accessEntry(EntryKind::Free, "Fg_freeParameterStringWithType", inner, id, dma, type, result);
        // The handle's own ids have no design parameter, so their entries carry no name.
        if (!isSdkOwnId(id)) e.name = inner->design->sharedParameterName(id);
        record(std::move(e));
    }
    return result;
}

// The file is truncated and written fresh: a header line with the applet name, then one line per
// parameter. An array writes only its size, as in "gain=[4 entries]". Strings go in single quotes,
// and doubles use %.17g, which keeps every bit of the value. The result is journaled with the file
// name as the entry's text.
int32_t innerSaveConfig(InnerHandle* inner, const char* fileName) {
    int32_t result = 0;
    if (!fileName) {
        result = ORVO_SDK_ERR_UNKNOWN;
    } else {
        std::ofstream out(fileName, std::ios::trunc);
        if (!out) {
            result = -5001;
        } else {
            // One line per design parameter: name=value, in id order.
            const orvo::sim::DesignContent c = inner->design->content();
            out << "# design " << c.appletName << "\n";
            char number[64];
            for (const auto& p : c.parameters) {
                out << p.name << '=';
                if (p.isArray) {
                    out << "[" << p.elements.size() << " entries]";
                } else if (p.type == orvo::sim::kTypeString) {
                    out << '\'' << p.text << '\'';
                } else if (p.type == orvo::sim::kTypeDouble) {
                    std::snprintf(number, sizeof number, "%.17g", p.real);
                    out << number;
                } else if (p.type == orvo::sim::kTypeInt32 || p.type == orvo::sim::kTypeInt64) {
                    out << static_cast<int64_t>(p.word);
                } else {
                    out << p.word;
                }
                out << "\n";
            }
            // Testing the stream after all the writes catches a failure in any one of them.
            if (!out) result = -5001;
        }
    }
    inner->lastError = result;
    recordCall("Fg_saveConfig", inner, result, {}, fileName ? fileName : "");
    return result;
}

// ---- board face ----

OrvoBoardRecord* openBoard(const char* appletName, const char* directory, int32_t boardIndex, uint32_t flags,
                           int32_t* error) {
    // The error pointer is optional. Without one, the codes go to `scratch` and are lost.
    int32_t scratch = 0;
    int32_t* code = error ? error : &scratch;
    // The name must be non-empty and must contain no separator and no "..", so the library file it
    // picks can only be looked for in the chosen folder or on the system's search.
    const std::string name = appletName ? appletName : "";
    // The applet name picks a library file; it must not lead anywhere else.
    if (name.empty() || name.find_first_of("/\\") != std::string::npos || name.find("..") != std::string::npos) {
        *code = ORVO_SDK_ERR_UNKNOWN;
        return nullptr;
    }
    // "<name>.dll", which the platform layer maps to lib<name>.so where shared objects are named so.
    const std::string file = name + ".dll";
    platform::ModuleHandle module = nullptr;
    // When a directory is given, only that directory is tried. Otherwise the system's library
    // search is tried, and then the folder of this library.
    if (directory && *directory) {
        module = platform::loadLibrary(std::string(directory) + "/" + file);
    } else {
        module = platform::loadLibrary(file);
        std::string self;
        if (!module && platform::modulePathOfAddress(reinterpret_cast<const void*>(&Fg_InitBoard), false, &self)) {
            const auto slash = self.find_last_of("/\\");
            if (slash != std::string::npos) module = platform::loadLibrary(self.substr(0, slash + 1) + file);
        }
    }
    if (!module) {
        *code = ORVO_SDK_ERR_LIBRARY;
        return nullptr;
    }
    // Every export is resolved once, up front. A missing export stays null, and `forward` then
    // answers its `missing` value.
    auto* state = new BoardState;
    state->stdEntry = reinterpret_cast<void* (*)(void*, int32_t*, uint32_t)>(platform::findProcedure(module, "Std_entry"));
    state->info = reinterpret_cast<int32_t (*)(int32_t, uint32_t, uint32_t, void*, const void**)>(platform::findProcedure(module, "Info"));
    for (std::size_t i = 0; i < kExportCount; ++i) {
        state->exports[i] = platform::findProcedure(module, kForwardedExports[i]);
    }
    // Only Std_entry is required. Without it, everything acquired so far is released before
    // failing.
    if (!state->stdEntry) {
        delete state;
        platform::freeLibrary(module);
        *code = ORVO_SDK_ERR_LIBRARY;
        return nullptr;
    }
    // The board record is value-initialized, so every field not set below starts at zero or null.
    auto* board = new OrvoBoardRecord{};
    board->magic = ORVO_BOARD_MAGIC;
    board->boardIndex = boardIndex;
    board->flags = flags;
    board->appletModule = module;
    board->internal = state;
    // The board is registered before Std_entry runs, so any call the applet makes with this board
    // from inside Std_entry resolves it as a board.
    registerHandle(board, Kind::Board);

    int32_t entryCode = 0;
    void* object = state->stdEntry(board, &entryCode, flags);
    // When the entry fails, the steps are undone in reverse order: unregister, detach any design
    // attached during the entry, clear the magic, free the state and the record, and finally
    // unload the library. The entry's own code is reported, or not-available when it gave 0.
    if (!object) {
        unregisterHandle(board);
        orvo::sim::detachBoardDesign(board);
        board->magic = 0;
        delete state;
        delete board;
        platform::freeLibrary(module);
        *code = entryCode != 0 ? entryCode : ORVO_SDK_ERR_NOT_AVAILABLE;
        return nullptr;
    }
    board->appletObject = object;
    *code = 0;
    return board;
}

// The applet's Fg_FreeGrabber runs first, while the board is still registered, so its calls back
// into this library with the board still resolve. Its result is what this returns. The library is
// unloaded last, after nothing remains that could call into it.
int32_t freeBoard(OrvoBoardRecord* board) {
    BoardState* state = stateOf(board);
    int32_t result = 0;
    if (void* f = state->exports[exportIndex("Fg_FreeGrabber")]) result = reinterpret_cast<int32_t (*)(void*)>(f)(board);
    unregisterHandle(board);
    orvo::sim::detachBoardDesign(board);
    board->magic = 0;
    // The module handle is copied out before the record that holds it is deleted.
    platform::ModuleHandle module = board->appletModule;
    delete state;
    delete board;
    platform::freeLibrary(module);
    return result;
}

// Calls the applet's export `name` with the board record and the remaining arguments, or
// answers `missing` when the applet has no such export.
template <typename R, std::size_t I, typename... A>
R forward(OrvoBoardRecord* board, R missing, A... args) {
    void* f = stateOf(board)->exports[I];
    return f ? reinterpret_cast<R (*)(void*, A...)>(f)(board, args...) : missing;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Test interface

namespace orvo::sim::board {

// The journal is copied under the lock, oldest entry first, so the caller gets a snapshot that no
// later call changes.
std::vector<JournalEntry> journal() {
    std::lock_guard lock(simState().mutex);
    return simState().journal.inOrder([](const JournalEntry&) { return true; });
}

std::vector<JournalEntry> journal(EntryKind kind) {
    std::lock_guard lock(simState().mutex);
    return simState().journal.inOrder([kind](const JournalEntry& e) { return e.kind == kind; });
}

// Built from a filtered copy of the journal, so it holds only the lookups the ring still keeps.
std::vector<std::string> lookedUpNames() {
    std::vector<std::string> names;
    for (const auto& e : journal(EntryKind::Lookup)) names.push_back(e.nameText());
    return names;
}

void clearJournal() {
    std::lock_guard lock(simState().mutex);
    simState().journal.clear();
}

// Turning the journal off neither clears it nor frees its memory. Entries already kept stay until
// `clearJournal` or `resetSimulation`.
void setJournalEnabled(bool enabled) { simState().journalEnabled = enabled; }

// Answers only for a registered board record. It is null until an inner handle is opened for the
// board, and null again once that handle is freed.
void* innerHandleOfBoard(const void* board) {
    OrvoBoardRecord* b = asBoard(const_cast<void*>(board));
    return b ? stateOf(b)->inner : nullptr;
}

std::shared_ptr<Design> designOfInnerHandle(const void* inner) {
    InnerHandle* h = asInner(const_cast<void*>(inner));
    return h ? h->design : nullptr;
}

// Scans the whole registry under the shared lock. The count reflects registrations only, not
// whether any handle is still in use.
int openInnerHandleCount() {
    std::shared_lock lock(registry().mutex);
    int n = 0;
    for (const auto& [h, k] : registry().handles) n += k == Kind::Inner;
    return n;
}

int openBoardCount() {
    std::shared_lock lock(registry().mutex);
    int n = 0;
    for (const auto& [h, k] : registry().handles) n += k == Kind::Board;
    return n;
}

// The code is stored under the lock before the flag is raised, so an open that takes the flag
// reads this code.
void failNextOpen(int32_t code) {
    {
        std::lock_guard lock(simState().mutex);
        simState().openFailureCode = code;
    }
    simState().openFailurePending = true;
}

// There is one pending result per procedure name: setting the same name again replaces the earlier
// one. The result is used by the next call of that procedure on any inner handle.
void setNextResult(const std::string& procedure, int64_t result, int32_t lastError) {
    std::lock_guard lock(simState().mutex);
    simState().nextResults[procedure] = {result, lastError};
    simState().anyNextResult = true;
}

// This bypasses `setSdkOwn`'s rules: any own id may be set, the read-only ones included, with any
// 64-bit value.
bool setSdkValue(const void* inner, int32_t id, uint32_t dma, uint64_t value) {
    InnerHandle* h = asInner(const_cast<void*>(inner));
    if (!h || !isSdkOwnId(id) || dma >= kMaxDma) return false;
    std::lock_guard lock(h->mutex);
    h->sdkValues[{id, dma}] = value;
    return true;
}

// Only the channel's picture counter changes. Whether the acquisition is running, and its
// requested count, are left as they are.
bool setPictureCount(const void* inner, uint32_t dma, int64_t count) {
    InnerHandle* h = asInner(const_cast<void*>(inner));
    if (!h || dma >= kMaxDma) return false;
    std::lock_guard lock(h->mutex);
    h->acquisition[dma].lastPicture = count;
    return true;
}

// The journal, the injected results, the pending open failure and the last open error are cleared,
// and journaling is switched on. Open handles, their SDK values and their acquisitions stay as
// they are.
void resetSimulation() {
    std::lock_guard lock(simState().mutex);
    simState().journal.clear();
    simState().nextResults.clear();
    simState().anyNextResult = false;
    simState().openFailurePending = false;
    simState().lastOpenError = 0;
    simState().journalEnabled = true;
}

}  // namespace orvo::sim::board

// ---------------------------------------------------------------------------------------------
// C interface

extern "C" {

// With no directory, `openBoard` tries the system's library search and then this library's folder.
OrvoBoardRecord* Fg_InitBoard(const char* appletName, int32_t boardIndex, uint32_t flags, int32_t* error) {
    return openBoard(appletName, nullptr, boardIndex, flags, error);
}

OrvoBoardRecord* Fg_InitBoardEx(const char* appletName, const char* directory, int32_t boardIndex, uint32_t flags,
                                int32_t* error) {
    return openBoard(appletName, directory, boardIndex, flags, error);
}

// The query goes straight to the applet's Info procedure, which does not receive the board.
int32_t Fg_appletInfo(OrvoBoardRecord* board, int32_t query, uint32_t index, uint32_t sub, void* inout,
                      const void** text) {
    OrvoBoardRecord* b = asBoard(board);
    if (!b) return ORVO_SDK_ERR_INVALID_HANDLE;
    auto info = stateOf(b)->info;
    return info ? info(query, index, sub, inout, text) : ORVO_SDK_ERR_LIBRARY;
}

#ifndef ORVO_SIM_NO_SLAVE_AWARE
void* Fg_InitHandleSlaveAware(const char* gdxName, void* board, void* design, uint32_t flags) {
    return openInner("Fg_InitHandleSlaveAware", gdxName, board, design, flags);
}
#endif

#ifndef ORVO_SIM_NO_INIT_HANDLE
// This entry point has no flags parameter, so the open is journaled and created with flags 0.
void* Fg_InitHandle(const char* gdxName, void* board, void* design) {
    return openInner("Fg_InitHandle", gdxName, board, design, 0);
}
#endif

// A null handle answers the error of the last failed open. A board answers whatever the applet's
// own export reports.
int32_t Fg_getLastErrorNumber(void* handle) {
    if (!handle) return simState().lastOpenError;
    const Resolved r = resolve(handle);
    if (InnerHandle* inner = r.inner) return inner->lastError;
    if (OrvoBoardRecord* b = r.board) return forward<int32_t, exportIndex("Fg_getLastErrorNumber")>(b, ORVO_SDK_ERR_LIBRARY);
    return ORVO_SDK_ERR_INVALID_HANDLE;
}

int32_t Fg_getParameterIdByName(void* handle, const char* name) {
    const Resolved r = resolve(handle);
    if (InnerHandle* inner = r.inner) {
        // Ids above 0 clear the handle's `lastError`. Zero or a negative result is kept as the
        // error, so a name the design does not know leaves that result as the last error.
        const int32_t id = name ? inner->design->parameterId(name) : ORVO_SDK_ERR_UNKNOWN;
        inner->lastError = id > 0 ? 0 : id;
        if (journaling()) {
            JournalEntry e;
            e.kind = EntryKind::Lookup;
            e.procedure = "Fg_getParameterIdByName";
            e.handle = inner;
            e.id = id;
            e.result = id;
            // The looked-up name is copied into the entry, because the caller's string may not
            // outlive it.
            e.name = std::make_shared<const std::string>(name ? name : "");
            record(std::move(e));
        }
        return id;
    }
    if (OrvoBoardRecord* b = r.board) return forward<int32_t, exportIndex("Fg_getParameterIdByName")>(b, ORVO_SDK_ERR_LIBRARY, name);
    return ORVO_SDK_ERR_INVALID_HANDLE;
}

int32_t Fg_setParameterWithType(void* handle, int32_t id, const void* value, uint32_t dma, int32_t type) {
    const Resolved r = resolve(handle);
    if (InnerHandle* inner = r.inner) return innerSet(inner, id, value, dma, type);
    if (OrvoBoardRecord* b = r.board) {
        return forward<int32_t, exportIndex("Fg_setParameterWithType")>(b, ORVO_SDK_ERR_LIBRARY, id, value, dma, type);
    }
    return ORVO_SDK_ERR_INVALID_HANDLE;
}

int32_t Fg_getParameterWithType(void* handle, int32_t id, void* value, uint32_t dma, int32_t type) {
    const Resolved r = resolve(handle);
    if (InnerHandle* inner = r.inner) return innerGet(inner, id, value, dma, type);
    if (OrvoBoardRecord* b = r.board) {
        return forward<int32_t, exportIndex("Fg_getParameterWithType")>(b, ORVO_SDK_ERR_LIBRARY, id, value, dma, type);
    }
    return ORVO_SDK_ERR_INVALID_HANDLE;
}

int32_t Fg_freeParameterStringWithType(void* handle, int32_t id, void* string, uint32_t dma, int32_t type) {
    const Resolved r = resolve(handle);
    if (InnerHandle* inner = r.inner) return innerFreeString(inner, id, string, dma, type);
    if (OrvoBoardRecord* b = r.board) {
        return forward<int32_t, exportIndex("Fg_freeParameterStringWithType")>(b, ORVO_SDK_ERR_LIBRARY, id, string, dma, type);
    }
    return ORVO_SDK_ERR_INVALID_HANDLE;
}

#ifndef ORVO_SIM_NO_PARAMETER_INFO
// The design's info tree for the process is returned as is, and its address is journaled as the
// result.
void* Fg_getParameterInfo(void* handle, int32_t process) {
    const Resolved r = resolve(handle);
    if (InnerHandle* inner = r.inner) {
        void* root = const_cast<orvo::info::ParameterInfoNode*>(inner->design->infoRoot(process));
        recordCall("Fg_getParameterInfo", inner, reinterpret_cast<int64_t>(root), {process});
        return root;
    }
    if (OrvoBoardRecord* b = r.board) return forward<void*, exportIndex("Fg_getParameterInfo")>(b, nullptr, process);
    return nullptr;
}
#endif

int32_t Fg_saveConfig(void* handle, const char* fileName) {
    const Resolved r = resolve(handle);
    if (InnerHandle* inner = r.inner) return innerSaveConfig(inner, fileName);
    if (OrvoBoardRecord* b = r.board) return forward<int32_t, exportIndex("Fg_saveConfig")>(b, ORVO_SDK_ERR_LIBRARY, fileName);
    return ORVO_SDK_ERR_INVALID_HANDLE;
}

// Frees either kind through the same entry point. A pointer that is not registered answers an
// invalid-handle error and frees nothing.
int32_t Fg_FreeGrabber(void* handle) {
    const Resolved r = resolve(handle);
    if (InnerHandle* inner = r.inner) return freeInner(inner);
    if (OrvoBoardRecord* b = r.board) return freeBoard(b);
    return ORVO_SDK_ERR_INVALID_HANDLE;
}

int32_t Fg_getAppletId(void* handle, int64_t ignored) {
    const Resolved r = resolve(handle);
    if (InnerHandle* inner = r.inner) {
        int64_t result;
        // An injected result replaces the design's applet id. The ignored argument is journaled in
        // both cases.
        if (!takeNextResult("Fg_getAppletId", inner, &result)) {
            result = inner->design->appletId();
            inner->lastError = 0;
        }
        recordCall("Fg_getAppletId", inner, result, {ignored});
        return static_cast<int32_t>(result);
    }
    if (OrvoBoardRecord* b = r.board) return forward<int32_t, exportIndex("Fg_getAppletId")>(b, ORVO_SDK_ERR_LIBRARY, ignored);
    return ORVO_SDK_ERR_INVALID_HANDLE;
}

// A successful start resets the channel: running, with the requested count, and `lastPicture` back
// to 0. A DMA index outside 0 to 15 fails without touching any channel.
int32_t Fg_AcquireEx(void* handle, int32_t dma, int64_t pictureCount, int32_t flags, int64_t memory) {
    const Resolved r = resolve(handle);
    if (InnerHandle* inner = r.inner) {
        int64_t result;
        if (!takeNextResult("Fg_AcquireEx", inner, &result)) {
            if (dma < 0 || static_cast<uint32_t>(dma) >= kMaxDma) {
                result = ORVO_SDK_ERR_UNKNOWN;
            } else {
                std::lock_guard lock(inner->mutex);
                inner->acquisition[static_cast<uint32_t>(dma)] = {true, pictureCount, 0};
                result = 0;
            }
            inner->lastError = static_cast<int32_t>(result);
        }
        recordCall("Fg_AcquireEx", inner, result, {dma, pictureCount, flags, memory});
        return static_cast<int32_t>(result);
    }
    if (OrvoBoardRecord* b = r.board) {
        return forward<int32_t, exportIndex("Fg_AcquireEx")>(b, ORVO_SDK_ERR_LIBRARY, dma, pictureCount, flags, memory);
    }
    return ORVO_SDK_ERR_INVALID_HANDLE;
}

int32_t Fg_stopAcquireEx(void* handle, int32_t dma, int64_t memory, int32_t flags) {
    const Resolved r = resolve(handle);
    if (InnerHandle* inner = r.inner) {
        int64_t result;
        if (!takeNextResult("Fg_stopAcquireEx", inner, &result)) {
            if (dma < 0 || static_cast<uint32_t>(dma) >= kMaxDma) {
                result = ORVO_SDK_ERR_UNKNOWN;
            } else {
                std::lock_guard lock(inner->mutex);
                // Stopping keeps `lastPicture`, so later queries keep answering the count already
                // reached.
                inner->acquisition[static_cast<uint32_t>(dma)].running = false;
                result = 0;
            }
            inner->lastError = static_cast<int32_t>(result);
        }
        recordCall("Fg_stopAcquireEx", inner, result, {dma, memory, flags});
        return static_cast<int32_t>(result);
    }
    if (OrvoBoardRecord* b = r.board) {
        return forward<int32_t, exportIndex("Fg_stopAcquireEx")>(b, ORVO_SDK_ERR_LIBRARY, dma, memory, flags);
    }
    return ORVO_SDK_ERR_INVALID_HANDLE;
}

int64_t Fg_getLastPicNumberEx(void* handle, int32_t dma, int64_t memory) {
    const Resolved r = resolve(handle);
    if (InnerHandle* inner = r.inner) {
        int64_t result;
        if (!takeNextResult("Fg_getLastPicNumberEx", inner, &result)) {
            if (dma < 0 || static_cast<uint32_t>(dma) >= kMaxDma) {
                result = ORVO_SDK_ERR_UNKNOWN;
            } else {
                // A running acquisition delivers one picture between two queries, up to its count.
                std::lock_guard lock(inner->mutex);
                Acquisition& a = inner->acquisition[static_cast<uint32_t>(dma)];
                // For example, after AcquireEx on DMA 0 with a count of 3, successive queries
                // answer 1, 2, 3 and then 3 again. With a count of 0 or less the counter keeps
                // rising. After a stop it holds its value.
                if (a.running && (a.pictureCount <= 0 || a.lastPicture < a.pictureCount)) ++a.lastPicture;
                result = a.lastPicture;
            }
            // Non-negative results are picture numbers and clear `lastError`. Negative results are
            // errors and are kept as the last error.
            inner->lastError = result < 0 ? static_cast<int32_t>(result) : 0;
        }
        recordCall("Fg_getLastPicNumberEx", inner, result, {dma, memory});
        return result;
    }
    if (OrvoBoardRecord* b = r.board) {
        return forward<int64_t, exportIndex("Fg_getLastPicNumberEx")>(b, int64_t{ORVO_SDK_ERR_LIBRARY}, dma, memory);
    }
    return ORVO_SDK_ERR_INVALID_HANDLE;
}

int64_t Fg_getLastPicNumberBlockingEx(void* handle, int64_t pictureNumber, int32_t dma, int32_t timeoutSeconds,
                                      int64_t memory) {
    const Resolved r = resolve(handle);
    if (InnerHandle* inner = r.inner) {
        int64_t result;
        if (!takeNextResult("Fg_getLastPicNumberBlockingEx", inner, &result)) {
            if (dma < 0 || static_cast<uint32_t>(dma) >= kMaxDma) {
                result = ORVO_SDK_ERR_UNKNOWN;
            } else {
                // Pictures of a running acquisition arrive at once; one it will never deliver times out.
                std::lock_guard lock(inner->mutex);
                Acquisition& a = inner->acquisition[static_cast<uint32_t>(dma)];
                // This never waits: `timeoutSeconds` is only journaled. For example, with
                // `lastPicture` at 2 and a count of 5, asking for 1 answers 2, asking for 4 jumps
                // the counter to 4, and asking for 6 times out. On a stopped channel, any number
                // above the counter times out.
                if (pictureNumber <= a.lastPicture) {
                    result = a.lastPicture;
                } else if (a.running && (a.pictureCount <= 0 || pictureNumber <= a.pictureCount)) {
                    a.lastPicture = pictureNumber;
                    result = pictureNumber;
                } else {
                    result = ORVO_SDK_ERR_TIMEOUT;
                }
            }
            inner->lastError = result < 0 ? static_cast<int32_t>(result) : 0;
        }
        recordCall("Fg_getLastPicNumberBlockingEx", inner, result, {pictureNumber, dma, timeoutSeconds, memory});
        return result;
    }
    if (OrvoBoardRecord* b = r.board) {
        return forward<int64_t, exportIndex("Fg_getLastPicNumberBlockingEx")>(b, int64_t{ORVO_SDK_ERR_LIBRARY}, pictureNumber, dma,
                                timeoutSeconds, memory);
    }
    return ORVO_SDK_ERR_INVALID_HANDLE;
}

int64_t Fg_getStatusEx(void* handle, int32_t parameter, int64_t data, int32_t dma, int64_t memory) {
    const Resolved r = resolve(handle);
    if (InnerHandle* inner = r.inner) {
        int64_t result;
        if (!takeNextResult("Fg_getStatusEx", inner, &result)) {
            if (dma < 0 || static_cast<uint32_t>(dma) >= kMaxDma) {
                result = ORVO_SDK_ERR_UNKNOWN;
            } else {
                // The simulated board reports the pictures delivered on the channel.
                std::lock_guard lock(inner->mutex);
                // `parameter` and `data` do not affect the answer; they are only journaled. Every
                // status query answers the channel's current picture counter.
                result = inner->acquisition[static_cast<uint32_t>(dma)].lastPicture;
            }
            inner->lastError = result < 0 ? static_cast<int32_t>(result) : 0;
        }
        recordCall("Fg_getStatusEx", inner, result, {parameter, data, dma, memory});
        return result;
    }
    if (OrvoBoardRecord* b = r.board) {
        return forward<int64_t, exportIndex("Fg_getStatusEx")>(b, int64_t{ORVO_SDK_ERR_LIBRARY}, parameter, data, dma, memory);
    }
    return ORVO_SDK_ERR_INVALID_HANDLE;
}

// ---- board face only ----

int32_t Fg_getNrOfParameter(void* board) {
    // Board-only procedures forward to the applet. For the ones returning an error code, an inner
    // handle answers not-supported and any other pointer answers invalid-handle.
    if (OrvoBoardRecord* b = asBoard(board)) return forward<int32_t, exportIndex("Fg_getNrOfParameter")>(b, ORVO_SDK_ERR_LIBRARY);
    if (asInner(board)) return ORVO_SDK_ERR_NOT_SUPPORTED;
    return ORVO_SDK_ERR_INVALID_HANDLE;
}

const char* Fg_getParameterName(void* board, int32_t index) {
    // Any handle that is not a board answers null, an inner handle included.
    if (OrvoBoardRecord* b = asBoard(board)) return forward<const char*, exportIndex("Fg_getParameterName")>(b, nullptr, index);
    return nullptr;
}

int32_t Fg_getParameterId(void* board, int32_t index) {
    if (OrvoBoardRecord* b = asBoard(board)) return forward<int32_t, exportIndex("Fg_getParameterId")>(b, ORVO_SDK_ERR_LIBRARY, index);
    return asInner(board) ? ORVO_SDK_ERR_NOT_SUPPORTED : ORVO_SDK_ERR_INVALID_HANDLE;
}

int32_t Fg_getParameterInfoXML(void* board, int32_t process, char* buffer, size_t* size) {
    if (OrvoBoardRecord* b = asBoard(board)) {
        return forward<int32_t, exportIndex("Fg_getParameterInfoXML")>(b, ORVO_SDK_ERR_LIBRARY, process, buffer, size);
    }
    return asInner(board) ? ORVO_SDK_ERR_NOT_SUPPORTED : ORVO_SDK_ERR_INVALID_HANDLE;
}

int32_t Fg_loadConfig(void* board, const char* fileName) {
    if (OrvoBoardRecord* b = asBoard(board)) return forward<int32_t, exportIndex("Fg_loadConfig")>(b, ORVO_SDK_ERR_LIBRARY, fileName);
    return asInner(board) ? ORVO_SDK_ERR_NOT_SUPPORTED : ORVO_SDK_ERR_INVALID_HANDLE;
}

uint64_t Fg_getEventMask(void* board, const char* name) {
    // A non-board, or an applet without this export, answers an empty mask.
    if (OrvoBoardRecord* b = asBoard(board)) return forward<uint64_t, exportIndex("Fg_getEventMask")>(b, uint64_t{0}, name);
    return 0;
}

const char* Fg_getEventName(void* board, uint64_t mask) {
    if (OrvoBoardRecord* b = asBoard(board)) return forward<const char*, exportIndex("Fg_getEventName")>(b, nullptr, mask);
    return nullptr;
}

void* Fg_AllocShading(void* board, int32_t set, int32_t dma) {
    if (OrvoBoardRecord* b = asBoard(board)) return forward<void*, exportIndex("Fg_AllocShading")>(b, nullptr, set, dma);
    return nullptr;
}

int32_t Fg_FreeShading(void* board, void* shading) {
    if (OrvoBoardRecord* b = asBoard(board)) return forward<int32_t, exportIndex("Fg_FreeShading")>(b, ORVO_SDK_ERR_LIBRARY, shading);
    return asInner(board) ? ORVO_SDK_ERR_NOT_SUPPORTED : ORVO_SDK_ERR_INVALID_HANDLE;
}

int32_t Shad_GetAccess(void* board, void* shading) {
    if (OrvoBoardRecord* b = asBoard(board)) return forward<int32_t, exportIndex("Shad_GetAccess")>(b, ORVO_SDK_ERR_LIBRARY, shading);
    return asInner(board) ? ORVO_SDK_ERR_NOT_SUPPORTED : ORVO_SDK_ERR_INVALID_HANDLE;
}

int32_t Shad_FreeAccess(void* board, void* shading) {
    if (OrvoBoardRecord* b = asBoard(board)) return forward<int32_t, exportIndex("Shad_FreeAccess")>(b, ORVO_SDK_ERR_LIBRARY, shading);
    return asInner(board) ? ORVO_SDK_ERR_NOT_SUPPORTED : ORVO_SDK_ERR_INVALID_HANDLE;
}

int32_t Shad_GetMaxLine(void* board, void* shading) {
    if (OrvoBoardRecord* b = asBoard(board)) return forward<int32_t, exportIndex("Shad_GetMaxLine")>(b, ORVO_SDK_ERR_LIBRARY, shading);
    return asInner(board) ? ORVO_SDK_ERR_NOT_SUPPORTED : ORVO_SDK_ERR_INVALID_HANDLE;
}

int32_t Shad_SetSubValueLine(void* board, void* shading, int32_t x, int32_t channel, float sub) {
    if (OrvoBoardRecord* b = asBoard(board)) {
        // `sub` is deduced as float in `forward`, so the applet receives a float exactly as its
        // export declares, not a promoted double.
        return forward<int32_t, exportIndex("Shad_SetSubValueLine")>(b, ORVO_SDK_ERR_LIBRARY, shading, x, channel, sub);
    }
    return asInner(board) ? ORVO_SDK_ERR_NOT_SUPPORTED : ORVO_SDK_ERR_INVALID_HANDLE;
}

int32_t Shad_SetMultValueLine(void* board, void* shading, int32_t x, int32_t channel, float mult) {
    if (OrvoBoardRecord* b = asBoard(board)) {
        return forward<int32_t, exportIndex("Shad_SetMultValueLine")>(b, ORVO_SDK_ERR_LIBRARY, shading, x, channel, mult);
    }
    return asInner(board) ? ORVO_SDK_ERR_NOT_SUPPORTED : ORVO_SDK_ERR_INVALID_HANDLE;
}

int32_t Shad_SetFixedPatternNoiseLine(void* board, void* shading, int32_t x, int32_t channel, int32_t on) {
    if (OrvoBoardRecord* b = asBoard(board)) {
        return forward<int32_t, exportIndex("Shad_SetFixedPatternNoiseLine")>(b, ORVO_SDK_ERR_LIBRARY, shading, x, channel, on);
    }
    return asInner(board) ? ORVO_SDK_ERR_NOT_SUPPORTED : ORVO_SDK_ERR_INVALID_HANDLE;
}

int32_t Shad_WriteActLine(void* board, void* shading, int32_t line) {
    if (OrvoBoardRecord* b = asBoard(board)) return forward<int32_t, exportIndex("Shad_WriteActLine")>(b, ORVO_SDK_ERR_LIBRARY, shading, line);
    return asInner(board) ? ORVO_SDK_ERR_NOT_SUPPORTED : ORVO_SDK_ERR_INVALID_HANDLE;
}

}  // extern "C"
