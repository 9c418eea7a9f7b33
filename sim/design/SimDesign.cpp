/*
 * Simulates a device design that applets reach through a raw handle: named parameters with numeric
 * ids, registers with a bit width, event records and a parameter-info tree, all guarded by the one
 * mutex_ of each Design. Parameter values live in their ParameterSpec: integers as a 64-bit word
 * narrowed to the native type, doubles in real, texts in text, arrays in elements. write() and
 * read() first look the id up, then apply any injected error code, and only then check types and
 * copy bytes in or out of the caller's layout. Records and info nodes handed out to callers are
 * kept in retiredEvents_ and retiredTrees_ when replaced, so their addresses stay readable. Two
 * process-wide registries sit beside the class: a set of live designs that lets fromHandle check a
 * pointer before using it, and a weak map from board pointers to designs.
 */
#include "sim/design/SimDesign.h"

#include "framework/info/ParameterInfoNode.h"
#include "interfaces/gdxrt.h"

#include <cstring>
#include <deque>
#include <functional>
#include <stdexcept>
#include <unordered_set>

namespace orvo::sim {

namespace {

// Every live design, so that a runtime handle can be checked before it is followed.
std::mutex& liveMutex() {
    // A function-local static is built on first use, so the registry works even when a Design is
    // made during static initialization.
    static std::mutex m;
    return m;
}
// Holds addresses only and owns nothing; the constructor inserts and the destructor erases, both
// under liveMutex.
std::unordered_set<const Design*>& liveDesigns() {
    static std::unordered_set<const Design*> s;
    return s;
}

// A separate lock from liveMutex, so board lookups and design construction or destruction do not
// contend.
std::mutex& boardMutex() {
    static std::mutex m;
    return m;
}
// weak_ptr values mean a board entry does not keep its design alive; designOfBoard answers null
// once the design is gone, even if the board was never detached.
std::unordered_map<const void*, std::weak_ptr<Design>>& boards() {
    static std::unordered_map<const void*, std::weak_ptr<Design>> b;
    return b;
}

// Membership is by numeric range, so every type code from kTypeInt32 through kTypeUInt64 counts as
// an integer.
bool isIntegerType(int32_t t) { return t >= kTypeInt32 && t <= kTypeUInt64; }
// validateSpec accepts any code in the closed range kTypeInt32..kTypeString.
bool isValueType(int32_t t) { return t >= kTypeInt32 && t <= kTypeString; }

// The 64-bit pattern a native integer type keeps for an incoming 64-bit pattern.
uint64_t narrowToNative(int32_t nativeType, uint64_t v) {
    // Example: 0x1FFFFFFFF as kTypeInt32 keeps the low 32 bits 0xFFFFFFFF, reads them as -1 and
    // sign-extends to 0xFFFFFFFFFFFFFFFF; as kTypeUInt32 it becomes 0xFFFFFFFF; 64-bit types keep
    // it unchanged.
    switch (nativeType) {
    case kTypeInt32: return static_cast<uint64_t>(static_cast<int64_t>(static_cast<int32_t>(v)));
    case kTypeUInt32: return static_cast<uint32_t>(v);
    default: return v;
    }
}

// Reads an integer of type code t behind p as a 64-bit pattern (signed types sign-extended).
uint64_t loadInteger(int32_t t, const void* p) {
    // memcpy puts no alignment demand on p; the two 32-bit codes read 4 bytes, and every other
    // code reads 8.
    switch (t) {
    case kTypeInt32: { int32_t v; std::memcpy(&v, p, 4); return static_cast<uint64_t>(static_cast<int64_t>(v)); }
    case kTypeUInt32: { uint32_t v; std::memcpy(&v, p, 4); return v; }
    default: { uint64_t v; std::memcpy(&v, p, 8); return v; }
    }
}

void storeInteger(int32_t t, uint64_t word, void* p) {
    // 32-bit types store the low 4 bytes, so a sign-extended -1 word is written as 0xFFFFFFFF; all
    // other codes store 8 bytes.
    if (t == kTypeInt32 || t == kTypeUInt32) {
        const uint32_t v = static_cast<uint32_t>(word);
        std::memcpy(p, &v, 4);
    } else {
        std::memcpy(p, &word, 8);
    }
}

// Copied by memcpy from the caller's buffer: index is the first element, count the number of
// elements, and data points at count elements of elementType.
struct FieldAccess {  // the caller's FieldAccessRecord, 24 bytes
    uint32_t elementType;
    uint32_t index;
    uint32_t count;
    uint32_t reserved;
    void* data;
};
// Size 24 with data at offset 16 holds only where pointers are 8 bytes wide.
static_assert(sizeof(FieldAccess) == 24 && offsetof(FieldAccess, data) == 16);

// Single-element access: on write both fields are input; on read index is input and value is
// overwritten.
struct IndexedValue {
    uint32_t value;
    uint32_t index;
};
static_assert(sizeof(IndexedValue) == 8);

// Keeps the part after the last underscore: "board_gain" gives "gain", "gain" stays "gain", and
// "gain_" gives an empty name.
std::string displayNameOf(const std::string& parameter) {
    const auto pos = parameter.rfind('_');
    return pos == std::string::npos ? parameter : parameter.substr(pos + 1);
}

// Runs before the design's lock is taken; the text length limit is checked for every type, not
// only for texts.
void validateSpec(const ParameterSpec& spec) {
    if (spec.name.empty()) throw std::invalid_argument("design parameter without a name");
    if (!isValueType(spec.type)) throw std::invalid_argument("bad type of design parameter " + spec.name);
    if (spec.isArray && (spec.type == kTypeString)) {
        throw std::invalid_argument("text arrays are not supported: " + spec.name);
    }
    if (spec.text.size() > kMaxTextLength) throw std::invalid_argument("text too long: " + spec.name);
}

}  // namespace

// spec holds the current value as well as the declaration; name is shared so sharedParameterName
// results survive removal; a nonzero writeFault or readFault is returned instead of performing the
// access.
struct Design::Parameter {
    ParameterSpec spec;
    std::shared_ptr<const std::string> name;
    int32_t writeFault = 0;
    int32_t readFault = 0;
};

// A nonzero fault is returned by writeRegister and readRegister instead of touching the value.
struct Design::Register {
    RegisterSpec spec;
    int32_t fault = 0;
};

// record.name points into name, so the object is kept on the heap behind a unique_ptr and never
// moves after the record is filled.
struct DesignEventRecordImpl {
    std::string name;
    DesignEventRecord record{};
};

// The design's own parameter-info tree, built in the boundary layout. Owns every node, text and
// array; nothing moves once built.
using info::ParameterInfoNode;

// Deques keep the addresses of existing elements on emplace_back, so pointers from text() and
// newNode() stay valid while later nodes and texts are added.
struct InfoTreeImpl {
    std::deque<ParameterInfoNode> nodes;
    std::deque<std::string> texts;
    std::deque<std::vector<ParameterInfoNode*>> childArrays;
    std::deque<std::vector<const char*>> textArrays;
    std::deque<std::vector<int32_t>> valueArrays;
    std::map<int32_t, ParameterInfoNode*> roots;

    // The returned pointer lives as long as this tree, independent of the caller's string.
    const char* text(const std::string& s) {
        texts.push_back(s);
        return texts.back().c_str();
    }
    // The memset zeroes every field, so links, names, unit and the value block start null or zero
    // unless build sets them.
    ParameterInfoNode* newNode(int32_t kind, int32_t process) {
        ParameterInfoNode* n = &nodes.emplace_back();
        std::memset(static_cast<void*>(n), 0, sizeof *n);
        n->kind = kind;
        n->process = process;
        return n;
    }

    void build(const std::vector<InfoLeafSpec>& leaves, const std::function<int32_t(const std::string&)>& idOf);
};

namespace {
// Empty segments are dropped: "/A//B/" gives A, B. An empty path or "/" gives the single part
// "Design". The loop runs while start <= size so the text after the last slash is still read.
void splitPath(const std::string& path, std::vector<std::string>* parts) {
    parts->clear();
    std::size_t start = 0;
    while (start <= path.size()) {
        const auto slash = path.find('/', start);
        const auto end = slash == std::string::npos ? path.size() : slash;
        if (end > start) parts->push_back(path.substr(start, end - start));
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    if (parts->empty()) parts->push_back("Design");
}
}  // namespace

// Each leaf first walks or creates its chain of categories, then hangs a new leaf node under the
// last one; child counts and arrays are filled only after all leaves are placed.
void InfoTreeImpl::build(const std::vector<InfoLeafSpec>& leaves,
                         const std::function<int32_t(const std::string&)>& idOf) {
    // Keyed by process and full path, so the same path under two processes gives two separate
    // category chains and roots.
    std::map<std::pair<int32_t, std::string>, ParameterInfoNode*> categories;  // (process, path)
    // Each list is in insertion order; the map itself is ordered by node address, which only
    // decides the order the final loop fills arrays.
    std::map<ParameterInfoNode*, std::vector<ParameterInfoNode*>> children;
    std::vector<std::string> parts;

    for (const InfoLeafSpec& leaf : leaves) {
        splitPath(leaf.categoryPath, &parts);
        ParameterInfoNode* parent = nullptr;
        std::string path;
        for (const std::string& part : parts) {
            path += '/';
            path += part;
            // The key is the accumulated path such as "/A/B", so B under A is a different category
            // from a top-level B.
            auto& slot = categories[{leaf.process, path}];
            if (!slot) {
                ParameterInfoNode* c = newNode(kInfoCategory, leaf.process);
                c->displayName = text(part);
                // The SDK's categories carry a name in the FG-name field, which copies keep.
                c->fgName = text(part);
                c->access = 1;
                c->level = 1;
                c->visibility = 1;
                // Top-level categories go to the front of the process's doubly linked root list: A
                // then B leaves roots[process] = B, B->next = A, A->previous = B.
                if (!parent) {
                    ParameterInfoNode*& root = roots[leaf.process];
                    c->next = root;
                    if (root) root->previous = c;
                    root = c;
                } else {
                    auto& list = children[parent];
                    // Categories and leaves share one list, so indexInParent counts both kinds in
                    // the order they were first created.
                    c->indexInParent = static_cast<int32_t>(list.size());
                    c->depth = parent->depth + 1;
                    c->parentName = text(parent->displayName);
                    list.push_back(c);
                }
                // The final loop then gives a category with no children childCount 0 and a null
                // children pointer.
                children[c];  // every category gets its (possibly empty) child array
                slot = c;
            }
            parent = slot;
        }

        // A leaf's parent is never null here, since splitPath always yields at least one part.
        ParameterInfoNode* n = newNode(leaf.kind, leaf.process);
        n->displayName = text(leaf.displayName.empty() ? displayNameOf(leaf.parameter) : leaf.displayName);
        n->fgName = text(leaf.parameter);
        n->access = leaf.access;
        n->level = leaf.level;
        n->visibility = leaf.visible;
        // In infoRoot's lookup an unknown or removed parameter name gives fgId 0.
        n->fgId = idOf(leaf.parameter);
        n->unit = leaf.hasUnit ? text(leaf.unit) : nullptr;
        // Only the fields of the leaf's kind are written; other kinds keep the zeroed value block.
        auto& v = n->value;
        switch (leaf.kind) {
        case kInfoInteger:
        case kInfoSignedInteger:
            v.int32Range.minimum = static_cast<int32_t>(leaf.minimum);
            v.int32Range.maximum = static_cast<int32_t>(leaf.maximum);
            v.int32Range.step = static_cast<int32_t>(leaf.step);
            break;
        case kInfoUInt64:
            v.uint64Range.minimum = leaf.minimum;
            v.uint64Range.maximum = leaf.maximum;
            v.uint64Range.step = leaf.step;
            break;
        case kInfoInt64:
            v.int64Range.minimum = static_cast<int64_t>(leaf.minimum);
            v.int64Range.maximum = static_cast<int64_t>(leaf.maximum);
            v.int64Range.step = static_cast<int64_t>(leaf.step);
            break;
        case kInfoDouble:
            v.doubleRange.minimum = leaf.realMinimum;
            v.doubleRange.maximum = leaf.realMaximum;
            v.doubleRange.step = leaf.realStep;
            break;
        case kInfoIntegerArray:
            v.integerArray.minimum = static_cast<int32_t>(leaf.minimum);
            v.integerArray.maximum = static_cast<int32_t>(leaf.maximum);
            v.integerArray.elementCount = static_cast<int32_t>(leaf.elementCount);
            // The minimum is written a second time, into the slot the boundary layout reads as the
            // second minimum.
            v.integerArray.minimumAgain = static_cast<int32_t>(leaf.minimum);
            break;
        case kInfoString:
            v.string.value = text(leaf.stringValue);
            break;
        // Three parallel arrays, one entry per InfoEnumEntry; an empty constant becomes null. They
        // are filled completely before data() is taken, and an empty enumeration gets null
        // pointers with count 0.
        case kInfoEnumeration: {
            auto& names = textArrays.emplace_back();
            auto& constants = textArrays.emplace_back();
            auto& values = valueArrays.emplace_back();
            for (const InfoEnumEntry& e : leaf.entries) {
                names.push_back(text(e.name));
                constants.push_back(e.constant.empty() ? nullptr : text(e.constant));
                values.push_back(e.value);
            }
            v.enumeration.entryCount = static_cast<int32_t>(leaf.entries.size());
            v.enumeration.names = names.empty() ? nullptr : names.data();
            v.enumeration.values = values.empty() ? nullptr : values.data();
            v.enumeration.constantNames = constants.empty() ? nullptr : constants.data();
            break;
        }
        default:
            break;
        }
        auto& list = children[parent];
        n->indexInParent = static_cast<int32_t>(list.size());
        list.push_back(n);
    }

    // The child arrays are fixed only now, when no list grows any more.
    for (auto& [category, list] : children) {
        // The list is copied into childArrays, whose deque keeps the vector in place, so children
        // stays valid for the tree's life; indexedChildren is given the same count.
        auto& array = childArrays.emplace_back(list.begin(), list.end());
        category->value.category.childCount = static_cast<int32_t>(array.size());
        category->value.category.children = array.empty() ? nullptr : array.data();
        category->value.category.indexedChildren = static_cast<int32_t>(array.size());
    }
}

// ---------------------------------------------------------------------------------------------

std::shared_ptr<Design> Design::create(std::string appletName) {
    // The design must be owned by a shared_ptr for weak_from_this in fromHandle to yield anything.
    return std::shared_ptr<Design>(new Design(std::move(appletName)));
}

// Goes through the add methods, so content gets the same validation and integer narrowing as
// direct calls; a bad spec throws and the partly built design is released.
std::shared_ptr<Design> Design::create(const DesignContent& content) {
    auto d = create(content.appletName);
    d->imageSize_ = content.imageSize;
    d->appletId_ = content.appletId;
    d->identifiers_ = content.identifiers;
    for (const auto& p : content.parameters) d->addParameter(p);
    for (const auto& r : content.registers) d->addRegister(r);
    for (const auto& e : content.events) d->addEvent(e);
    for (const auto& i : content.info) d->addInfoLeaf(i);
    return d;
}

// The handle is only dereferenced after it is found in the live set under liveMutex.
std::shared_ptr<Design> Design::fromHandle(const void* handle) {
    if (!handle) return nullptr;
    std::lock_guard lock(liveMutex());
    auto& live = liveDesigns();
    if (live.find(static_cast<const Design*>(handle)) == live.end()) return nullptr;
    // The destructor leaves the set under the same lock before any member goes, so the object
    // is whole here; an expiring design answers null.
    return const_cast<Design*>(static_cast<const Design*>(handle))->weak_from_this().lock();
}

// Registration happens after appletName_ is set, under the registry lock.
Design::Design(std::string appletName) : appletName_(std::move(appletName)) {
    std::lock_guard lock(liveMutex());
    liveDesigns().insert(this);
}

Design::~Design() {
    std::lock_guard lock(liveMutex());
    liveDesigns().erase(this);
}

std::string Design::appletName() const {
    std::lock_guard lock(mutex_);
    return appletName_;
}

uint64_t Design::imageSize() const {
    std::lock_guard lock(mutex_);
    return imageSize_;
}

int32_t Design::appletId() const {
    std::lock_guard lock(mutex_);
    return appletId_;
}

// Linear search returning the first match; a missing key and a key with an empty value both give
// an empty string.
std::string Design::identifier(std::string_view key) const {
    std::lock_guard lock(mutex_);
    for (const auto& [k, v] : identifiers_) {
        if (k == key) return v;
    }
    return {};
}

// A snapshot taken under the lock; removed parameters, whose slots are null, are left out.
DesignContent Design::content() const {
    std::lock_guard lock(mutex_);
    DesignContent c;
    c.appletName = appletName_;
    c.imageSize = imageSize_;
    c.appletId = appletId_;
    c.identifiers = identifiers_;
    for (const auto& p : parameters_) {
        if (p) c.parameters.push_back(p->spec);
    }
    for (const auto& r : registers_) c.registers.push_back(r->spec);
    for (const auto& [index, e] : events_) c.events.push_back({e->name, index, e->record.kind});
    c.info = infoLeaves_;
    return c;
}

// An existing key is updated in place and keeps its position; a new key is appended.
void Design::setIdentifier(std::string key, std::string value) {
    std::lock_guard lock(mutex_);
    for (auto& [k, v] : identifiers_) {
        if (k == key) {
            v = std::move(value);
            return;
        }
    }
    identifiers_.emplace_back(std::move(key), std::move(value));
}

void Design::setAppletId(int32_t id) {
    std::lock_guard lock(mutex_);
    appletId_ = id;
}

// ---- building ----

int32_t Design::addParameter(const ParameterSpec& spec) {
    // Validation happens before the lock is taken, so a bad spec throws without touching the
    // design.
    validateSpec(spec);
    std::lock_guard lock(mutex_);
    return addParameterLocked(spec);
}

// Caller holds mutex_. A known name keeps its id, shared name and injected errors and only gets
// the new spec. A new name gets kFirstParameterId plus its slot number; slots of removed
// parameters stay in parameters_, so ids are never reused and the kMaxParameters limit counts them
// too.
int32_t Design::addParameterLocked(const ParameterSpec& spec) {
    ParameterSpec s = spec;
    if (isIntegerType(s.type)) {
        s.word = narrowToNative(s.type, s.word);
        for (auto& e : s.elements) e = narrowToNative(s.type, e);
    }
    auto it = idByName_.find(s.name);
    if (it != idByName_.end()) {
        Parameter* p = parameters_[static_cast<std::size_t>(it->second - kFirstParameterId)].get();
        p->spec = std::move(s);
        return it->second;
    }
    if (parameters_.size() >= static_cast<std::size_t>(kMaxParameters)) {
        throw std::length_error("too many design parameters");
    }
    const int32_t id = kFirstParameterId + static_cast<int32_t>(parameters_.size());
    auto p = std::make_unique<Parameter>();
    p->name = std::make_shared<const std::string>(s.name);
    p->spec = std::move(s);
    idByName_.emplace(p->spec.name, id);
    parameters_.push_back(std::move(p));
    return id;
}

int32_t Design::addInt32(std::string name, int32_t value, bool readOnly) {
    ParameterSpec s;
    s.name = std::move(name);
    s.type = kTypeInt32;
    // The int32 is sign-extended into the word, the same pattern narrowToNative produces.
    s.word = static_cast<uint64_t>(static_cast<int64_t>(value));
    s.readOnly = readOnly;
    return addParameter(s);
}

int32_t Design::addUInt32(std::string name, uint32_t value, bool readOnly) {
    ParameterSpec s;
    s.name = std::move(name);
    s.type = kTypeUInt32;
    s.word = value;
    s.readOnly = readOnly;
    return addParameter(s);
}

int32_t Design::addInt64(std::string name, int64_t value, bool readOnly) {
    ParameterSpec s;
    s.name = std::move(name);
    s.type = kTypeInt64;
    s.word = static_cast<uint64_t>(value);
    s.readOnly = readOnly;
    return addParameter(s);
}

int32_t Design::addUInt64(std::string name, uint64_t value, bool readOnly) {
    ParameterSpec s;
    s.name = std::move(name);
    s.type = kTypeUInt64;
    s.word = value;
    s.readOnly = readOnly;
    return addParameter(s);
}

int32_t Design::addDouble(std::string name, double value, bool readOnly) {
    ParameterSpec s;
    s.name = std::move(name);
    s.type = kTypeDouble;
    s.real = value;
    s.readOnly = readOnly;
    return addParameter(s);
}

int32_t Design::addText(std::string name, std::string value, bool readOnly) {
    ParameterSpec s;
    s.name = std::move(name);
    s.type = kTypeString;
    s.text = std::move(value);
    s.readOnly = readOnly;
    return addParameter(s);
}

// The element type is the spec's type; validateSpec rejects text arrays, and integer elements are
// narrowed in addParameterLocked.
int32_t Design::addArray(std::string name, int32_t elementType, std::vector<uint64_t> elements) {
    ParameterSpec s;
    s.name = std::move(name);
    s.type = elementType;
    s.isArray = true;
    s.elements = std::move(elements);
    return addParameter(s);
}

void Design::addRegister(const RegisterSpec& spec) {
    // Range and width checks run before the lock; only the id must be unique, names may repeat.
    if (spec.id < 1 || spec.id > kMaxRegisterId) {
        throw std::invalid_argument("register id outside 1..999999: " + spec.name);
    }
    if (spec.widthBits < 1 || spec.widthBits > 64) {
        throw std::invalid_argument("register width outside 1..64: " + spec.name);
    }
    if (spec.name.empty()) throw std::invalid_argument("register without a name");
    std::lock_guard lock(mutex_);
    for (const auto& r : registers_) {
        if (r->spec.id == spec.id) throw std::invalid_argument("register id given twice: " + spec.name);
    }
    auto r = std::make_unique<Register>();
    r->spec = spec;
    // Width 12 keeps value & 0xFFF; width 64 is skipped because a shift by 64 bits is undefined.
    if (spec.widthBits < 64) r->spec.value &= (uint64_t{1} << spec.widthBits) - 1;
    registers_.push_back(std::move(r));
}

void Design::addEvent(const EventSpec& spec) {
    auto e = std::make_unique<DesignEventRecordImpl>();
    e->name = spec.name;
    std::lock_guard lock(mutex_);
    // The record carries the design's address as a 64-bit number, the kind of handle fromHandle
    // checks.
    e->record.design = reinterpret_cast<uint64_t>(static_cast<const void*>(this));
    e->record.name = e->name.c_str();
    e->record.index = spec.index;
    e->record.kind = spec.kind;
    auto& slot = events_[spec.index];
    // A record handed out earlier must stay readable: an event replaced at its index is kept.
    if (slot) retiredEvents_.push_back(std::move(slot));
    slot = std::move(e);
}

// Adding a leaf invalidates the built tree; infoRoot builds a new one on its next call.
void Design::addInfoLeaf(const InfoLeafSpec& spec) {
    std::lock_guard lock(mutex_);
    infoLeaves_.push_back(spec);
    // Nodes handed out earlier stay valid; the next request builds a fresh tree.
    if (infoTree_) retiredTrees_.push_back(std::move(infoTree_));
}

// ---- faults and status values ----

bool Design::removeParameter(std::string_view name) {
    std::lock_guard lock(mutex_);
    auto it = idByName_.find(name);
    if (it == idByName_.end()) return false;
    parameters_[static_cast<std::size_t>(it->second - kFirstParameterId)].reset();
    idByName_.erase(it);
    return true;
}

// Counts future accepted writes: n = 1 fails the very next write to any parameter. A second call
// aiming at the same write replaces its code; n = 0 does nothing.
void Design::failNthWrite(uint64_t n, int32_t code) {
    std::lock_guard lock(mutex_);
    if (n == 0) return;
    pendingWriteFaults_[writeCount_ + n] = code;
}

bool Design::failWritesOf(std::string_view name, int32_t code) {
    std::lock_guard lock(mutex_);
    auto it = idByName_.find(name);
    if (it == idByName_.end()) return false;
    // findLocked cannot be null here, since idByName_ only holds ids of parameters that have not
    // been removed.
    findLocked(it->second)->writeFault = code;
    return true;
}

bool Design::failReadsOf(std::string_view name, int32_t code) {
    std::lock_guard lock(mutex_);
    auto it = idByName_.find(name);
    if (it == idByName_.end()) return false;
    findLocked(it->second)->readFault = code;
    return true;
}

// Sets a value as the device would: read-only flags and injected errors are ignored and the write
// counter does not move. Integers are narrowed to the parameter's type.
bool Design::setStatus(std::string_view name, ScalarValue value) {
    std::lock_guard lock(mutex_);
    auto it = idByName_.find(name);
    if (it == idByName_.end()) return false;
    Parameter* p = findLocked(it->second);
    if (p->spec.isArray || p->spec.type == kTypeString) return false;
    if (p->spec.type == kTypeDouble) {
        p->spec.real = value.real;
    } else {
        p->spec.word = narrowToNative(p->spec.type, value.word);
    }
    return true;
}

// The length check needs no lock and runs first.
bool Design::setStatusText(std::string_view name, std::string_view text) {
    if (text.size() > kMaxTextLength) return false;
    std::lock_guard lock(mutex_);
    auto it = idByName_.find(name);
    if (it == idByName_.end()) return false;
    Parameter* p = findLocked(it->second);
    if (p->spec.isArray || p->spec.type != kTypeString) return false;
    p->spec.text.assign(text);
    return true;
}

// writeCount_ is kept, so failNthWrite counts on from the writes already made.
void Design::clearFaults() {
    std::lock_guard lock(mutex_);
    pendingWriteFaults_.clear();
    for (auto& p : parameters_) {
        if (p) p->writeFault = p->readFault = 0;
    }
    for (auto& r : registers_) r->fault = 0;
}

// ---- parameter access ----

Design::Parameter* Design::findLocked(int32_t id) const {
    // 64-bit arithmetic keeps ids far below kFirstParameterId or near INT32_MAX from wrapping into
    // a valid slot.
    const int64_t slot = static_cast<int64_t>(id) - kFirstParameterId;
    if (slot < 0 || slot >= static_cast<int64_t>(parameters_.size())) return nullptr;
    return parameters_[static_cast<std::size_t>(slot)].get();
}

int32_t Design::parameterId(std::string_view name) const {
    std::lock_guard lock(mutex_);
    auto it = idByName_.find(name);
    // kErrUnknownParameter doubles as the answer for an unknown name.
    return it == idByName_.end() ? kErrUnknownParameter : it->second;
}

std::string Design::parameterName(int32_t id) const {
    std::lock_guard lock(mutex_);
    const Parameter* p = findLocked(id);
    return p ? p->spec.name : std::string();
}

std::shared_ptr<const std::string> Design::sharedParameterName(int32_t id) const {
    std::lock_guard lock(mutex_);
    const Parameter* p = findLocked(id);
    return p ? p->name : nullptr;
}

bool Design::parameter(std::string_view name, ParameterSpec* out) const {
    std::lock_guard lock(mutex_);
    auto it = idByName_.find(name);
    if (it == idByName_.end()) return false;
    if (out) *out = findLocked(it->second)->spec;
    return true;
}

std::vector<std::string> Design::parameterNames() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> names;
    for (const auto& p : parameters_) {
        if (p) names.push_back(p->spec.name);
    }
    return names;
}

// Order of checks: lookup, write count, scheduled error, parameter's error, read-only, then type.
// A write refused for being read-only or of the wrong type has still advanced the count.
int32_t Design::write(int32_t id, const void* value, int32_t type) {
    std::lock_guard lock(mutex_);
    Parameter* p = findLocked(id);
    if (!p || !value) return kErrUnknownParameter;
    ++writeCount_;
    if (!pendingWriteFaults_.empty()) {
        auto f = pendingWriteFaults_.find(writeCount_);
        if (f != pendingWriteFaults_.end()) {
            const int32_t code = f->second;
            pendingWriteFaults_.erase(f);
            return code;
        }
    }
    if (p->writeFault != 0) return p->writeFault;
    if (p->spec.readOnly) return kErrReadOnly;
    ParameterSpec& s = p->spec;

    if (!s.isArray) {
        if (s.type == kTypeString) {
            if (type != kTypeString) return kErrUnsupportedType;
            const char* text = static_cast<const char*>(value);
            // strnlen stops at kMaxTextLength + 1 characters, so a longer text is detected without
            // scanning to its end and is answered with kErrOutOfRange.
            const std::size_t n = strnlen(text, kMaxTextLength + 1);
            if (n > kMaxTextLength) return kErrOutOfRange;
            s.text.assign(text, n);
            return kOk;
        }
        if (s.type == kTypeDouble) {
            if (type != kTypeDouble) return kErrUnsupportedType;
            std::memcpy(&s.real, value, sizeof s.real);
            return kOk;
        }
        // Any integer source type is accepted: loadInteger reads it at its own width, then it is
        // narrowed, so 0x100000005 written as uint64 into an int32 parameter stores 5.
        if (!isIntegerType(type)) return kErrUnsupportedType;
        s.word = narrowToNative(s.type, loadInteger(type, value));
        return kOk;
    }

    const bool realArray = s.type == kTypeDouble;
    if (type == kTypeIndexedValue) {
        if (realArray) return kErrUnsupportedType;
        IndexedValue iv;
        std::memcpy(&iv, value, sizeof iv);
        if (iv.index >= s.elements.size()) return kErrOutOfRange;
        // The 32-bit value is read as unsigned and then narrowed, so 0xFFFFFFFF into an int32
        // array stores the pattern of -1.
        s.elements[iv.index] = narrowToNative(s.type, loadInteger(kTypeUInt32, &iv.value));
        return kOk;
    }
    if (type != kTypeFieldAccess) return kErrUnsupportedType;
    FieldAccess fa;
    std::memcpy(&fa, value, sizeof fa);
    if (realArray ? fa.elementType != kTypeDouble : !isIntegerType(static_cast<int32_t>(fa.elementType))) {
        return kErrUnsupportedType;
    }
    // The sum is taken in 64 bits so index + count cannot wrap; the range check runs before the
    // zero-count check, so an empty access past the end still fails.
    if (static_cast<uint64_t>(fa.index) + fa.count > s.elements.size()) return kErrOutOfRange;
    if (fa.count == 0) return kOk;
    if (!fa.data) return kErrUnknownParameter;
    // Codes up to kTypeUInt32 are 4 bytes wide in the caller's buffer; every other code is taken
    // as 8.
    const std::size_t width = fa.elementType <= kTypeUInt32 ? 4 : 8;
    const auto* src = static_cast<const unsigned char*>(fa.data);
    uint64_t* out = s.elements.data() + fa.index;
    if (!realArray && fa.elementType == kTypeUInt32 && s.type == kTypeUInt32) {
        // The lookup tables' case, element by element without a conversion to choose.
        for (uint32_t i = 0; i < fa.count; ++i) {
            uint32_t v;
            std::memcpy(&v, src + i * 4, 4);
            out[i] = v;
        }
        return kOk;
    }
    for (uint32_t i = 0; i < fa.count; ++i) {
        const unsigned char* e = src + i * width;
        uint64_t w;
        // Double elements are kept as their raw 8-byte bit pattern in the 64-bit slots.
        if (realArray) {
            std::memcpy(&w, e, 8);
        } else {
            w = narrowToNative(s.type, loadInteger(static_cast<int32_t>(fa.elementType), e));
        }
        out[i] = w;
    }
    return kOk;
}

// Reads are not counted and ignore read-only; only the parameter's own readFault applies.
int32_t Design::read(int32_t id, void* value, int32_t type) const {
    std::lock_guard lock(mutex_);
    const Parameter* p = findLocked(id);
    if (!p || !value) return kErrUnknownParameter;
    if (p->readFault != 0) return p->readFault;
    const ParameterSpec& s = p->spec;

    if (!s.isArray) {
        if (s.type == kTypeString) {
            if (type != kTypeString) return kErrUnsupportedType;
            // Copies the text and its terminator; the caller's buffer must hold up to
            // kMaxTextLength + 1 bytes.
            std::memcpy(value, s.text.c_str(), s.text.size() + 1);
            return kOk;
        }
        if (s.type == kTypeDouble) {
            if (type != kTypeDouble) return kErrUnsupportedType;
            std::memcpy(value, &s.real, sizeof s.real);
            return kOk;
        }
        if (!isIntegerType(type)) return kErrUnsupportedType;
        storeInteger(type, s.word, value);
        return kOk;
    }

    const bool realArray = s.type == kTypeDouble;
    if (type == kTypeIndexedValue) {
        if (realArray) return kErrUnsupportedType;
        IndexedValue iv;
        std::memcpy(&iv, value, sizeof iv);
        if (iv.index >= s.elements.size()) return kErrOutOfRange;
        // Only the low 32 bits of the element are returned, also for 64-bit arrays.
        iv.value = static_cast<uint32_t>(s.elements[iv.index]);
        std::memcpy(value, &iv, sizeof iv);
        return kOk;
    }
    if (type != kTypeFieldAccess) return kErrUnsupportedType;
    FieldAccess fa;
    std::memcpy(&fa, value, sizeof fa);
    if (realArray ? fa.elementType != kTypeDouble : !isIntegerType(static_cast<int32_t>(fa.elementType))) {
        return kErrUnsupportedType;
    }
    if (static_cast<uint64_t>(fa.index) + fa.count > s.elements.size()) return kErrOutOfRange;
    if (fa.count == 0) return kOk;
    if (!fa.data) return kErrUnknownParameter;
    const std::size_t width = fa.elementType <= kTypeUInt32 ? 4 : 8;
    auto* dst = static_cast<unsigned char*>(fa.data);
    // Both 32-bit destinations take the low 32 bits of the stored word, the same bytes
    // storeInteger would write.
    if (!realArray && (fa.elementType == kTypeUInt32 || fa.elementType == kTypeInt32)) {
        const uint64_t* in = s.elements.data() + fa.index;
        for (uint32_t i = 0; i < fa.count; ++i) {
            const uint32_t v = static_cast<uint32_t>(in[i]);
            std::memcpy(dst + i * 4, &v, 4);
        }
        return kOk;
    }
    // 64-bit destinations get the full stored word, so an int32 element of -1 read as uint64 gives
    // 0xFFFFFFFFFFFFFFFF.
    for (uint32_t i = 0; i < fa.count; ++i) {
        const uint64_t w = s.elements[fa.index + i];
        if (realArray) {
            std::memcpy(dst + i * width, &w, 8);
        } else {
            storeInteger(static_cast<int32_t>(fa.elementType), w, dst + i * width);
        }
    }
    return kOk;
}

int32_t Design::readTextCopy(int32_t id, char** out) const {
    std::lock_guard lock(mutex_);
    const Parameter* p = findLocked(id);
    if (!p || !out) return kErrUnknownParameter;
    if (p->readFault != 0) return p->readFault;
    if (p->spec.isArray || p->spec.type != kTypeString) return kErrUnsupportedType;
    // The copy is allocated with new[]; the caller owns it and releases it with delete[].
    char* copy = new char[p->spec.text.size() + 1];
    std::memcpy(copy, p->spec.text.c_str(), p->spec.text.size() + 1);
    *out = copy;
    return kOk;
}

// ---- registers ----

int32_t Design::registerCount() const {
    std::lock_guard lock(mutex_);
    return static_cast<int32_t>(registers_.size());
}

// number is the 1-based position in order of addition, not the register id; the pointer refers to
// the stored name.
const char* Design::registerName(int32_t number) const {
    std::lock_guard lock(mutex_);
    if (number < 1 || number > static_cast<int32_t>(registers_.size())) return nullptr;
    return registers_[static_cast<std::size_t>(number - 1)]->spec.name.c_str();
}

int32_t Design::registerId(std::string_view name) const {
    std::lock_guard lock(mutex_);
    // A name given twice answers the later register, as a name table built in order would.
    for (auto it = registers_.rbegin(); it != registers_.rend(); ++it) {
        if ((*it)->spec.name == name) return (*it)->spec.id;
    }
    return -1;
}

int32_t Design::registerWidth(int32_t id) const {
    std::lock_guard lock(mutex_);
    for (const auto& r : registers_) {
        if (r->spec.id == id) return r->spec.widthBits;
    }
    return -1;
}

int32_t Design::registerFlags(int32_t id) const {
    std::lock_guard lock(mutex_);
    for (const auto& r : registers_) {
        if (r->spec.id == id) return r->spec.flags;
    }
    return -1;
}

// The register's error is checked before the value is masked to its width, as in addRegister.
int32_t Design::writeRegister(int32_t id, uint64_t value) {
    std::lock_guard lock(mutex_);
    for (auto& r : registers_) {
        if (r->spec.id != id) continue;
        if (r->fault != 0) return r->fault;
        if (r->spec.widthBits < 64) value &= (uint64_t{1} << r->spec.widthBits) - 1;
        r->spec.value = value;
        return kOk;
    }
    return kErrUnknownParameter;
}

// A null destination is answered before the lookup, with the same code as an unknown id.
int32_t Design::readRegister(int32_t id, uint64_t* value) const {
    std::lock_guard lock(mutex_);
    if (!value) return kErrUnknownParameter;
    for (const auto& r : registers_) {
        if (r->spec.id != id) continue;
        if (r->fault != 0) return r->fault;
        *value = r->spec.value;
        return kOk;
    }
    return kErrUnknownParameter;
}

// code 0 clears the register's error; false when no register has that id.
bool Design::failRegister(int32_t id, int32_t code) {
    std::lock_guard lock(mutex_);
    for (auto& r : registers_) {
        if (r->spec.id == id) {
            r->fault = code;
            return true;
        }
    }
    return false;
}

// ---- events ----

const void* Design::eventRecord(uint32_t index) const {
    // The record lives in a heap object kept in events_ or, once replaced, in retiredEvents_, so a
    // returned pointer stays readable while the design lives.
    std::lock_guard lock(mutex_);
    auto it = events_.find(index);
    return it == events_.end() ? nullptr : &it->second->record;
}

// ---- info tree ----

const info::ParameterInfoNode* Design::infoRoot(int32_t process) const {
    // Built lazily under mutex_; the lookup lambda reads idByName_ synchronously inside build,
    // while the lock is still held. A process with no leaves gives null.
    std::lock_guard lock(mutex_);
    if (!infoTree_) {
        auto tree = std::make_unique<InfoTreeImpl>();
        tree->build(infoLeaves_, [this](const std::string& name) {
            auto it = idByName_.find(name);
            return it == idByName_.end() ? 0 : it->second;
        });
        infoTree_ = std::move(tree);
    }
    auto it = infoTree_->roots.find(process);
    return it == infoTree_->roots.end() ? nullptr : it->second;
}

// ---- boards ----

void attachBoardDesign(const void* board, const std::shared_ptr<Design>& design) {
    // A board attached again is simply pointed at the new design.
    std::lock_guard lock(boardMutex());
    boards()[board] = design;
}

void detachBoardDesign(const void* board) {
    std::lock_guard lock(boardMutex());
    boards().erase(board);
}

std::shared_ptr<Design> designOfBoard(const void* board) {
    std::lock_guard lock(boardMutex());
    auto it = boards().find(board);
    // An expired design gives null, the same as a board never attached.
    return it == boards().end() ? nullptr : it->second.lock();
}

}  // namespace orvo::sim
