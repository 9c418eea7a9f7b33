#pragma once
// What tests see of the SDK stand-in beyond its C interface: an ordered journal of what the
// applets asked of their inner handles, and switches to make the SDK fail on purpose.
//
// The journal is off until a test asks for it (setJournalEnabled(true) or resetSimulation()), so
// a program that drives the simulated board for hours does not grow. While on, it keeps the most
// recent kJournalCapacity entries: far more than a test causes between two clears.

#include "sim/design/SimDesign.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#if defined(_WIN32)
#if defined(ORVO_GRABCORE5_BUILD)
#define ORVO_SIM_BOARD_API __declspec(dllexport)
#else
#define ORVO_SIM_BOARD_API __declspec(dllimport)
#endif
#else
#define ORVO_SIM_BOARD_API __attribute__((visibility("default")))
#endif

namespace orvo::sim::board {

enum class EntryKind {
    Lookup,  // Fg_getParameterIdByName: name, result (the id or an error)
    Write,   // Fg_setParameterWithType: id, dma, type, value passed, result
    Read,    // Fg_getParameterWithType: id, dma, type, value read (when result is 0), result
    Free,    // Fg_freeParameterStringWithType: id, dma, type, result
    Call,    // every other inner-face procedure: procedure name, arguments, result
};

// One request on an inner handle, in the order the SDK received it.
struct JournalEntry {
    EntryKind kind = EntryKind::Call;
    const void* handle = nullptr;  // the inner handle (null for a failed open)
    const char* procedure = "";    // e.g. "Fg_AcquireEx", "Fg_InitHandleSlaveAware"
    int32_t id = 0;
    uint32_t dma = 0;
    int32_t type = 0;
    int64_t result = 0;
    // The design-parameter name behind the id (Write, Read, Free), or the name looked up.
    std::shared_ptr<const std::string> name;
    // Scalar value: integers (types 1-4) as their 64-bit pattern, sign-extended for type 1 and 3.
    uint64_t word = 0;
    double real = 0;               // type 5
    std::string text;              // types 6 and 22; the file name of Fg_saveConfig; the open's gdx name
    uint32_t index = 0;            // 0x1000 and 0x1002: the first array entry
    std::vector<uint64_t> elements;// 0x1000 and 0x1002: the entries passed or read
    int64_t args[4] = {0, 0, 0, 0};// Call: the arguments after the handle

    std::string nameText() const { return name ? *name : std::string(); }
    int64_t asInt() const { return static_cast<int64_t>(word); }
};

// How many entries the journal keeps; each new one beyond them drops the oldest.
inline constexpr std::size_t kJournalCapacity = std::size_t{1} << 16;

// The entries kept, oldest first.
ORVO_SIM_BOARD_API std::vector<JournalEntry> journal();
ORVO_SIM_BOARD_API std::vector<JournalEntry> journal(EntryKind kind);
// The names looked up, in order (the Lookup entries).
ORVO_SIM_BOARD_API std::vector<std::string> lookedUpNames();
ORVO_SIM_BOARD_API void clearJournal();
// Off at start; each entry costs an allocation or more while it is on.
ORVO_SIM_BOARD_API void setJournalEnabled(bool enabled);

// The inner handle the applet of a board opened (null when none is open), and its design.
ORVO_SIM_BOARD_API void* innerHandleOfBoard(const void* board);
ORVO_SIM_BOARD_API std::shared_ptr<Design> designOfInnerHandle(const void* inner);
ORVO_SIM_BOARD_API int openInnerHandleCount();
ORVO_SIM_BOARD_API int openBoardCount();

// The next open of an inner handle fails: it returns null and Fg_getLastErrorNumber(null)
// answers code afterwards (0 is allowed: a failed open that reports no error).
ORVO_SIM_BOARD_API void failNextOpen(int32_t code);

// The next call of the named inner-face procedure (e.g. "Fg_AcquireEx") returns result and
// leaves lastError as the handle's last error number, without doing anything else.
ORVO_SIM_BOARD_API void setNextResult(const std::string& procedure, int64_t result, int32_t lastError);

// Values of the SDK's own FG ids (601, 2050, 3050, ... 24092) that an inner handle answers.
// Unset values: FG_NR_OF_DMAS, FG_NR_OF_CAMS and FG_NR_OF_PROCESSES 2; FG_DMA_PORT and
// FG_CAM_PORT the DMA index; FG_TIMEOUT 1000000; all others 0.
ORVO_SIM_BOARD_API bool setSdkValue(const void* inner, int32_t id, uint32_t dma, uint64_t value);

// The picture counter of a DMA channel of an inner handle (what Fg_getLastPicNumberEx answers).
ORVO_SIM_BOARD_API bool setPictureCount(const void* inner, uint32_t dma, int64_t count);

// The state a test starts from: the journal empty and on, no pending failure or injected result
// (the open handles stay).
ORVO_SIM_BOARD_API void resetSimulation();

}  // namespace orvo::sim::board
