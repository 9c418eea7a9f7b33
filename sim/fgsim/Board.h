#pragma once
// One board opened on an applet through the SDK, seen as a user program sees it: parameters by
// name or id, typed values shown as text, configuration files, the XML description, Info.
//
//   int32_t error = 0;
//   auto board = Board::open("Cap_PairLiteFrameMosaic", "/path/to/lib", 0, &error);
//   Parameter width;
//   if (board->resolve("FG_WIDTH", 0, &width) == 0) {
//       std::string value;
//       board->get(width, 0, &value);              // "1024"
//       board->set(width, 0, "2048", &problem);    // 0, an applet code, or kBadValue
//   }
//
// The type of a value comes from the parameter's info node on that port (its kind), else a
// signed 32-bit integer is asked for, through a cell large enough for whatever the applet writes
// (a text parameter is answered with its text whatever the type code).

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/info/ParameterInfoNode.h"
#include "sim/grabcore5/grabcore5.h"

namespace orvo::fgsim {

using info::ParameterInfoNode;

// Result of set when the text is not a value of the parameter's type (no call was made).
inline constexpr std::int32_t kBadValue = 1;

struct Parameter {
    std::string name;
    std::int32_t id = 0;
    const ParameterInfoNode* node = nullptr;  // the parameter's node on the port asked for, or null
};

class Board {
public:
    // Opens a board on lib<applet>.so in `directory`; null with the SDK's code in *error.
    static std::unique_ptr<Board> open(const std::string& applet, const std::string& directory,
                                       std::uint32_t flags, std::int32_t* error);
    ~Board();
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;

    OrvoBoardRecord* record() const { return record_; }

    // A parameter by its name, or by its id written as a decimal number. The name is looked up
    // in the applet's registry; a DZTA_ name that the applet lists but has no id for takes the id
    // of its info node, else the design parameter's id + 2000000. 0, or the applet's code for a
    // name it does not know.
    std::int32_t resolve(const std::string& nameOrId, std::uint32_t port, Parameter* out);

    // The parameter at a registry index (its id from the registry, else from its info node).
    Parameter parameterAt(std::int32_t index, std::uint32_t port);
    std::int32_t parameterCount() const;

    // The node of an FG id on a port, or null.
    const ParameterInfoNode* nodeOf(std::int32_t id, std::uint32_t port);

    // Reads a value and writes it as text (enumerations with their entry name). 0 or the code.
    std::int32_t get(const Parameter& parameter, std::uint32_t port, std::string* text);
    // Writes a value given as text. 0, the applet's code, or kBadValue with *problem filled.
    std::int32_t set(const Parameter& parameter, std::uint32_t port, const std::string& text,
                     std::string* problem);
    // The description the applet keeps for a name.
    std::int32_t describe(const std::string& name, std::uint32_t port, std::string* text);

    std::int32_t saveConfig(const std::string& file);
    std::int32_t loadConfig(const std::string& file);
    // The GenApi XML of a port, asked for with the size protocol (size first, then the text).
    std::int32_t xml(std::uint32_t port, std::string* text);

    // The Info export of the applet, and its event names by mask bit.
    std::int32_t info(std::int32_t query, std::uint32_t index, std::uint32_t sub, void* inout, const void** text);
    const char* eventName(std::uint64_t mask);

    // "rw", "r", "-" from the node's access bits, "?" without a node.
    static const char* accessText(const ParameterInfoNode* node);

private:
    explicit Board(OrvoBoardRecord* record) : record_(record) {}
    void indexNodes(std::uint32_t port);

    // What a value travels as: its type code (0: unknown), the entries of an array, and the node
    // whose entries name the values of an enumeration.
    struct ValueForm {
        std::int32_t type = 0;
        std::uint32_t entries = 0;
        const ParameterInfoNode* node = nullptr;
    };
    static ValueForm formOfNode(const ParameterInfoNode* node);
    // From the parameter's node; for a design parameter (DZTA_) without one, from the design's
    // node of it or the type the design gives it; else unknown.
    ValueForm formOf(const Parameter& parameter, std::uint32_t port);
    // A value of unknown type: an int32 is asked for, and what the applet wrote shows as a text,
    // a signed 32-bit integer (any four bytes) or a double.
    std::int32_t getUntyped(const Parameter& parameter, std::uint32_t port, std::string* text);
    // Whether the applet lists the name among its parameters (by index).
    bool isListed(const std::string& name) const;
    // The id of a name the registry lists without one (DZTA_), or -2070.
    std::int32_t designParameterId(const std::string& name, std::uint32_t port);

    struct NodeIndex {
        bool built = false;
        std::map<std::int32_t, const ParameterInfoNode*> byId;
        std::map<std::string, const ParameterInfoNode*> byName;
    };

    OrvoBoardRecord* record_;
    std::map<std::uint32_t, NodeIndex> nodes_;
};

}  // namespace orvo::fgsim
