#pragma once
// A group's tables as the tests look at them, for every group: by member, the way a user of the
// library knows the members. Each reads the member's built tables (models/common/engine/Group.h);
// `memberOf(applet)` is found beside the group's applet enumeration. Every group's namespace sees
// them, so a test of a group calls them on its own enumeration:
//
//   designParameterRows(DualLineApplet::kTri);   // in orvo::models::dual_line

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/info/ParameterInfoTree.h"
#include "models/common/engine/FgParameterRow.h"
#include "models/common/engine/Group.h"
#include "models/common/engine/InfoExport.h"
#include "models/common/engine/InfoTreeEngine.h"
#include "models/dual_area/DualAreaApplet.h"
#include "models/dual_area/DualAreaGroup.h"
#include "models/dual_line/DualLineApplet.h"
#include "models/dual_line/DualLineGroup.h"
#include "models/single_area/SingleAreaApplet.h"
#include "models/single_area/SingleAreaGroup.h"
#include "models/single_line/SingleLineApplet.h"
#include "models/single_line/SingleLineGroup.h"

namespace orvo::models::tables {

template <class A>
std::span<const DesignParameterRow> designParameterRows(A applet) {
    return memberOf(applet).designRows();
}

// Slot of a full design name in the applet's list, or -1.
template <class A>
std::int32_t designSlotOf(A applet, std::string_view name) {
    const auto rows = designParameterRows(applet);
    for (std::size_t slot = 0; slot < rows.size(); ++slot) {
        if (name == rows[slot].name) return static_cast<std::int32_t>(slot);
    }
    return -1;
}

// The registry's fixed rows (name, id, description) in index order.
template <class A>
std::vector<FgParameterRow> fgParameterRows(A applet) {
    std::vector<FgParameterRow> rows;
    for (const auto& row : memberOf(applet).rows()) rows.push_back({row.name, row.id, row.description});
    return rows;
}

template <class A>
const MemberIdentity& appletInfo(A applet) {
    return memberOf(applet).identity();
}

template <class A>
std::span<const FgConstantRow> fgConstantRows(A applet) {
    return memberOf(applet).infoConstants();
}

template <class A>
bool fgConstantValue(A applet, const char* name, std::int32_t* value) {
    return name != nullptr && memberOf(applet).constantValue(name, value);
}

template <class G>
std::int32_t answerMemberInfo(const Member<G>& member, const AppletImage& image, std::int32_t query,
                              std::uint32_t index, std::uint32_t sub, void* inout, void* text) {
    return models::answerInfo(infoContextOf(member, image, G::infoQueries()), query, index, sub, inout, text);
}

template <class A>
std::int32_t answerInfo(A applet, const AppletImage& image, std::int32_t query, std::uint32_t index,
                        std::uint32_t sub, void* inout, void* text) {
    return answerMemberInfo(memberOf(applet), image, query, index, sub, inout, text);
}

// The tree of a member built into a tree of the test's own.
template <class A>
struct InfoTreeInputsOf : InfoTreeSources {
    A applet{};
    std::int32_t portCount = 2;
};
template <class A>
void buildInfoTree(info::ParameterInfoTree& tree, const InfoTreeInputsOf<A>& in) {
    buildMemberInfoTree(tree, memberOf(in.applet), in.portCount, in);
}

// The form a configuration key or a default is passed in.
enum class ValueForm : std::uint8_t { kInteger, kDouble, kText };
constexpr std::int32_t typeCodeOf(ValueForm form) { return form == ValueForm::kDouble ? 5 : form == ValueForm::kText ? 6 : 1; }
inline ValueForm valueFormOf(Form form) {
    return form == Form::Double ? ValueForm::kDouble : form == Form::Text ? ValueForm::kText : ValueForm::kInteger;
}

// One key of a port's .mcf section as the file shows it.
struct ConfigKeyRow {
    std::int32_t fgId;
    ValueForm form;
    bool saved;
    bool pass1;
    bool pass2;
    std::int32_t appliedBy;
    const char* name;

    bool readInPass1() const { return pass1; }
    bool readInPass2() const { return pass2; }
    std::string_view key() const { return name; }
};

template <class A>
std::vector<ConfigKeyRow> configKeyRows(A applet) {
    std::vector<ConfigKeyRow> keys;
    const auto& member = memberOf(applet);
    for (std::int32_t id : member.configOrder()) {
        const auto& row = *member.find(id);
        keys.push_back({row.id, valueFormOf(row.form), row.mcf.saved(), row.mcf.pass1(), row.mcf.pass2(),
                        row.mcf.appliedBy, row.name});
    }
    return keys;
}

// One default in application order.
struct DefaultRow {
    std::int32_t fgId;
    ValueForm form;
    std::int32_t integer;
    double real;
    const char* text;
    const char* name;

    std::string_view key() const { return name; }
    const void* value() const {
        return form == ValueForm::kDouble ? static_cast<const void*>(&real)
               : form == ValueForm::kText ? static_cast<const void*>(text)
                                          : static_cast<const void*>(&integer);
    }
};

template <class A>
std::vector<DefaultRow> defaultRows(A applet, std::int32_t port = 0) {
    std::vector<DefaultRow> rows;
    const auto& member = memberOf(applet);
    for (std::int32_t id : member.defaultOrder()) {
        const auto& row = *member.find(id);
        const Value v = row.byDefault.of(port);
        rows.push_back({row.id, valueFormOf(row.form), static_cast<std::int32_t>(v.integer), v.real, row.byDefault.text,
                        row.name});
    }
    return rows;
}

// Index of an FG name in the registry's fixed rows, or -1.
template <class A>
std::int32_t fgIndexOf(A applet, std::string_view name) {
    const auto rows = memberOf(applet).rows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (name == rows[i].name) return static_cast<std::int32_t>(i);
    }
    return -1;
}

// The FG names of the member's .mcf keys, in file order, and those read in each load pass.
struct ConfigKeys {
    std::vector<std::string> written;
    std::vector<std::string> firstPass;
    std::vector<std::string> secondPass;
};
template <class A>
ConfigKeys configKeys(A applet) {
    ConfigKeys keys;
    const auto& member = memberOf(applet);
    for (std::int32_t id : member.configOrder()) {
        const auto& row = *member.find(id);
        keys.written.emplace_back(row.name);
        if (row.mcf.pass1()) keys.firstPass.emplace_back(row.name);
        if (row.mcf.pass2()) keys.secondPass.emplace_back(row.name);
    }
    return keys;
}

// The defaults in application order: FG name and value (doubles and texts as the row holds them).
struct DefaultCall {
    std::string name;
    std::int64_t integer;
    double real;
};
template <class A>
std::vector<DefaultCall> defaultCalls(A applet) {
    std::vector<DefaultCall> calls;
    const auto& member = memberOf(applet);
    for (std::int32_t id : member.defaultOrder()) {
        const auto& row = *member.find(id);
        const Value v = row.byDefault.of(0);
        calls.push_back({row.name, v.integer, v.real});
    }
    return calls;
}

}  // namespace orvo::models::tables

// Every group's namespace sees the forms above, and the inputs of its own info tree.
namespace orvo::models::dual_area {
using namespace orvo::models::tables;
using InfoTreeInputs = tables::InfoTreeInputsOf<DualAreaApplet>;
inline void buildDualAreaInfoTree(info::ParameterInfoTree& tree, const InfoTreeInputs& in) { tables::buildInfoTree(tree, in); }
// The tree of a member alone: no registers, design parameters or events of a design.
inline void buildDualAreaInfoTree(info::ParameterInfoTree& tree, DualAreaApplet applet) {
    InfoTreeInputs in;
    in.applet = applet;
    buildDualAreaInfoTree(tree, in);
}
}  // namespace orvo::models::dual_area
namespace orvo::models::dual_line {
using namespace orvo::models::tables;
using InfoTreeInputs = tables::InfoTreeInputsOf<DualLineApplet>;
inline void buildDualLineInfoTree(info::ParameterInfoTree& tree, const InfoTreeInputs& in) { tables::buildInfoTree(tree, in); }
}  // namespace orvo::models::dual_line
namespace orvo::models::single_area {
using namespace orvo::models::tables;
}  // namespace orvo::models::single_area
namespace orvo::models::single_line {
using namespace orvo::models::tables;
}  // namespace orvo::models::single_line
