#pragma once
// The simulated hardware design: what a loaded FPGA design offers the board libraries.
//
// One Design object is shared by the runtime stand-in (gdxrt: registers, events), the SDK
// stand-in (grabcore5: design parameters, the design's own parameter-info tree) and the register
// library stand-in (orvo_hw). A design comes from an image (DesignImage.h) or is built in code by
// a test, which can also inject faults: a name that no longer resolves, a failing write or read,
// a changed status value.
//
// Thread safety: every public operation takes the design's own mutex; several boards may use one
// process at once. Records handed out by pointer (event records, register names, info nodes) stay
// valid, at fixed addresses, until the design is destroyed.

#include "framework/info/ParameterInfoNode.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// simdesign.dll exports its interface; everyone else imports it from there.
#if defined(_WIN32)
#if defined(ORVO_SIM_DESIGN_BUILD)
#define ORVO_SIM_DESIGN_API __declspec(dllexport)
#else
#define ORVO_SIM_DESIGN_API __declspec(dllimport)
#endif
#else
#define ORVO_SIM_DESIGN_API __attribute__((visibility("default")))
#endif

namespace orvo::sim {

// Type codes of values, as they travel with every parameter access.
enum TypeCode : int32_t {
    kTypeInt32 = 1,
    kTypeUInt32 = 2,
    kTypeInt64 = 3,
    kTypeUInt64 = 4,
    kTypeDouble = 5,
    kTypeString = 6,
    kTypeStringHandle = 22,    // get: a pointer to a text buffer handed out by the SDK
    kTypeFieldAccess = 0x1000, // FieldAccessRecord
    kTypeIndexedValue = 0x1002 // IndexedValue
};

// Results of design accesses. 0 is success; the codes are those the applets know.
enum DesignResult : int32_t {
    kOk = 0,
    kErrReadOnly = -12,          // a status value cannot be written
    kErrUnsupportedType = -2031, // the type code does not fit the parameter
    kErrUnknownParameter = -2070,
    kErrOutOfRange = -6000,      // array index or count outside the array, text too long
};

// Design-parameter ids start above every FG id of the SDK that reaches an inner handle
// (600 ... 24092) and stay far below 2^31 - 2000000, so id + 2000000 still fits in 32 bits.
constexpr int32_t kFirstParameterId = 500001;
constexpr int32_t kMaxParameters = 100000;
// Register ids are what the design gives them: 1 to 999999.
constexpr int32_t kMaxRegisterId = 999999;
// Longest text a design parameter may hold (without the terminator). A type-6 read copies the
// whole text into the caller's buffer, which has no size; callers pass at least 256 bytes.
constexpr std::size_t kMaxTextLength = 255;

// Kinds of parameter-info nodes (the SDK's own kind codes).
enum InfoKind : int32_t {
    kInfoCategory = 0,
    kInfoInteger = 1,
    kInfoEnumeration = 3,
    kInfoString = 5,
    kInfoDouble = 6,
    kInfoIntegerArray = 7,
    kInfoUInt64 = 9,
    kInfoSignedInteger = 11,
    kInfoInt64 = 12,
};

// The element type of a parameter: scalar or array of one of the value types 1 to 6.
struct ParameterSpec {
    std::string name;
    int32_t type = kTypeUInt32;   // kTypeInt32 ... kTypeString
    bool readOnly = false;        // a status value: the SDK refuses writes with kErrReadOnly
    bool isArray = false;         // integer or double arrays only
    // Scalar value: integers as their 64-bit pattern (signed types sign-extended), doubles in
    // `real`, texts in `text`. Arrays keep their elements in `elements` (doubles bit-cast).
    uint64_t word = 0;
    double real = 0.0;
    std::string text;
    std::vector<uint64_t> elements;
};

struct RegisterSpec {
    std::string name;
    int32_t id = 0;        // 1 .. 999999
    int32_t widthBits = 32;
    int32_t flags = 0;
    uint64_t value = 0;
};

struct EventSpec {
    std::string name;
    uint32_t index = 0;
    uint32_t kind = 1;
};

struct InfoEnumEntry {
    std::string name;
    int32_t value = 0;
    std::string constant;  // empty: the entry has no constant name
};

// One leaf of the design's own parameter-info tree. The leaf names a design parameter; its FG id
// in the tree is that parameter's id. Categories are given as a path ("Camera/Timing").
struct InfoLeafSpec {
    int32_t process = 0;
    std::string categoryPath;
    int32_t kind = kInfoInteger;
    std::string parameter;     // design-parameter name; the node's FG name
    std::string displayName;   // empty: the last '_' part of the parameter name
    int32_t access = 1;
    int32_t level = 1;
    int32_t visible = 1;
    std::string unit;
    bool hasUnit = false;
    // Limits: integer kinds use the 64-bit patterns, doubles the reals.
    uint64_t minimum = 0, maximum = 0, step = 0;
    double realMinimum = 0, realMaximum = 0, realStep = 0;
    uint32_t elementCount = 0;          // integer arrays
    std::string stringValue;            // strings
    std::vector<InfoEnumEntry> entries; // enumerations
};

// The whole content of a design, as an image or a description gives it.
struct DesignContent {
    std::string appletName;
    uint64_t imageSize = 0;
    int32_t appletId = 0;
    std::vector<std::pair<std::string, std::string>> identifiers;
    std::vector<ParameterSpec> parameters;
    std::vector<RegisterSpec> registers;
    std::vector<EventSpec> events;
    std::vector<InfoLeafSpec> info;
};

// A value passed to or taken from a scalar parameter, as its type code describes it.
struct ScalarValue {
    uint64_t word = 0;  // integers (codes 1-4), as the 64-bit pattern of the value
    double real = 0;    // code 5
};

struct DesignEventRecordImpl;
struct InfoTreeImpl;

class ORVO_SIM_DESIGN_API Design : public std::enable_shared_from_this<Design> {
public:
    // Designs are shared: the runtime that loaded one and every SDK handle opened on it hold it.
    static std::shared_ptr<Design> create(std::string appletName = {});
    static std::shared_ptr<Design> create(const DesignContent& content);
    // The design behind a runtime handle, or null when no live design has that address.
    static std::shared_ptr<Design> fromHandle(const void* handle);

    ~Design();
    Design(const Design&) = delete;
    Design& operator=(const Design&) = delete;

    const void* handle() const { return this; }
    std::string appletName() const;
    uint64_t imageSize() const;
    int32_t appletId() const;
    std::string identifier(std::string_view key) const;  // empty when absent
    DesignContent content() const;  // a snapshot of what the design holds now

    // ---- building (tests and image loading) ----
    // Adds a parameter and returns its id; a name that exists is replaced in place (same id).
    // Throws std::invalid_argument for an empty name, a text above kMaxTextLength, a bad type.
    int32_t addParameter(const ParameterSpec& spec);
    int32_t addInt32(std::string name, int32_t value, bool readOnly = false);
    int32_t addUInt32(std::string name, uint32_t value, bool readOnly = false);
    int32_t addInt64(std::string name, int64_t value, bool readOnly = false);
    int32_t addUInt64(std::string name, uint64_t value, bool readOnly = false);
    int32_t addDouble(std::string name, double value, bool readOnly = false);
    int32_t addText(std::string name, std::string value, bool readOnly = false);
    int32_t addArray(std::string name, int32_t elementType, std::vector<uint64_t> elements);
    // Throws std::invalid_argument for an id outside 1..999999 or a width outside 1..64.
    void addRegister(const RegisterSpec& spec);
    void addEvent(const EventSpec& spec);
    void addInfoLeaf(const InfoLeafSpec& spec);
    void setIdentifier(std::string key, std::string value);
    void setAppletId(int32_t id);

    // ---- fault injection and status values ----
    // The name stops resolving and its id stops working. False when there was no such name.
    bool removeParameter(std::string_view name);
    // The n-th design-parameter write from now (1 = the next one) fails with code.
    void failNthWrite(uint64_t n, int32_t code);
    // Every write or read of the parameter fails with code; 0 removes the fault.
    bool failWritesOf(std::string_view name, int32_t code);
    bool failReadsOf(std::string_view name, int32_t code);
    // Sets a value whatever the parameter's read-only flag says (status values the design reports).
    bool setStatus(std::string_view name, ScalarValue value);
    bool setStatusText(std::string_view name, std::string_view text);
    void clearFaults();

    // ---- parameter access (the SDK's inner handle) ----
    int32_t parameterId(std::string_view name) const;  // < 1 when unknown (kErrUnknownParameter)
    std::string parameterName(int32_t id) const;         // empty when unknown
    // The same name as a shared text (no copy), for journals kept on hot paths; null if unknown.
    std::shared_ptr<const std::string> sharedParameterName(int32_t id) const;
    bool parameter(std::string_view name, ParameterSpec* out) const;
    std::vector<std::string> parameterNames() const;     // in id order
    // Typed write and read through a value pointer, as the SDK's set and get pass them.
    // Strings: a write takes a NUL-terminated text, a read copies the text with its terminator.
    int32_t write(int32_t id, const void* value, int32_t type);
    int32_t read(int32_t id, void* value, int32_t type) const;
    // A read with type 22: a fresh copy of a text parameter, to be released with delete[].
    int32_t readTextCopy(int32_t id, char** out) const;

    // ---- registers ----
    int32_t registerCount() const;
    const char* registerName(int32_t number) const;  // number 1..count; null otherwise
    int32_t registerId(std::string_view name) const; // -1 when unknown
    int32_t registerWidth(int32_t id) const;          // -1 when unknown
    int32_t registerFlags(int32_t id) const;          // -1 when unknown
    // Writes keep the register's width (upper bits dropped). Unknown id: kErrUnknownParameter.
    int32_t writeRegister(int32_t id, uint64_t value);
    int32_t readRegister(int32_t id, uint64_t* value) const;
    // The next accesses of the register fail with code; 0 removes the fault.
    bool failRegister(int32_t id, int32_t code);

    // ---- events ----
    // The runtime's record of event index, or null (layout: sim/gdxrt/gdxrt.h).
    const void* eventRecord(uint32_t index) const;

    // ---- the design's own parameter-info tree ----
    // Root (newest top-level category) of the process, or null when the design describes no
    // parameter of that process. Nodes stay valid until the design is destroyed.
    const info::ParameterInfoNode* infoRoot(int32_t process) const;

private:
    struct Parameter;
    struct Register;
    explicit Design(std::string appletName);
    Parameter* findLocked(int32_t id) const;
    int32_t addParameterLocked(const ParameterSpec& spec);

    mutable std::mutex mutex_;
    std::string appletName_;
    uint64_t imageSize_ = 0;
    int32_t appletId_ = 0;
    std::vector<std::pair<std::string, std::string>> identifiers_;
    std::vector<std::unique_ptr<Parameter>> parameters_;  // slot = id - kFirstParameterId
    struct NameHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, int32_t, NameHash, std::equal_to<>> idByName_;
    std::map<uint64_t, int32_t> pendingWriteFaults_;      // write number -> code
    uint64_t writeCount_ = 0;
    std::vector<std::unique_ptr<Register>> registers_;    // in the order added
    std::map<uint32_t, std::unique_ptr<DesignEventRecordImpl>> events_;
    std::vector<std::unique_ptr<DesignEventRecordImpl>> retiredEvents_;
    std::vector<InfoLeafSpec> infoLeaves_;
    mutable std::unique_ptr<InfoTreeImpl> infoTree_;      // built on first request
    std::vector<std::unique_ptr<InfoTreeImpl>> retiredTrees_;
};

// Board handles of the SDK and the design opened on each: the register library finds a board's
// design here. The SDK attaches a board when it opens an inner handle for it.
ORVO_SIM_DESIGN_API void attachBoardDesign(const void* board, const std::shared_ptr<Design>& design);
ORVO_SIM_DESIGN_API void detachBoardDesign(const void* board);
ORVO_SIM_DESIGN_API std::shared_ptr<Design> designOfBoard(const void* board);

}  // namespace orvo::sim
