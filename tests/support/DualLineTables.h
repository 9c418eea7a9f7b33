#pragma once
// The dual-line group's tables as the tests look at them: by member name, the way a user of the
// library knows the members. Each reads the member's built tables (models/common/engine/Group.h).

#include <algorithm>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "models/common/FgParameterRow.h"
#include "models/common/engine/InfoExport.h"
#include "models/common/engine/InfoTreeEngine.h"
#include "models/dual_line/DualLineApplet.h"
#include "models/dual_line/DualLineGroup.h"

namespace orvo::models::dual_line {

inline std::span<const DesignParameterRow> designParameterRows(DualLineApplet applet) {
    return memberOf(applet).designRows();
}

// Slot of a full design name in the applet's list, or -1.
inline std::int32_t designSlotOf(DualLineApplet applet, std::string_view name) {
    const auto rows = designParameterRows(applet);
    for (std::size_t slot = 0; slot < rows.size(); ++slot) {
        if (name == rows[slot].name) return static_cast<std::int32_t>(slot);
    }
    return -1;
}

// The registry's fixed rows (name, id, description) in index order.
inline std::vector<FgParameterRow> fgParameterRows(DualLineApplet applet) {
    std::vector<FgParameterRow> rows;
    for (const DualLineRow& row : memberOf(applet).rows()) rows.push_back({row.name, row.id, row.description});
    return rows;
}

inline const MemberIdentity& appletInfo(DualLineApplet applet) { return memberOf(applet).identity(); }

inline std::span<const FgConstantRow> fgConstantRows(DualLineApplet applet) { return memberOf(applet).infoConstants(); }

inline bool fgConstantValue(DualLineApplet applet, const char* name, std::int32_t* value) {
    return name != nullptr && memberOf(applet).constantValue(name, value);
}

inline std::int32_t answerInfo(DualLineApplet applet, const AppletImage& image, std::int32_t query,
                               std::uint32_t index, std::uint32_t sub, void* inout, void* text) {
    return models::answerInfo(infoContextOf(memberOf(applet), image, DualLineGroup::infoQueries()), query, index,
                              sub, inout, text);
}

// The tree of a member built into a tree of the test's own.
struct InfoTreeInputs : InfoTreeSources {
    DualLineApplet applet = DualLineApplet::kLuma;
    std::int32_t portCount = 2;
};
inline void buildDualLineInfoTree(info::ParameterInfoTree& tree, const InfoTreeInputs& in) {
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

inline std::vector<ConfigKeyRow> configKeyRows(DualLineApplet applet) {
    std::vector<ConfigKeyRow> keys;
    const auto& member = memberOf(applet);
    for (std::int32_t id : member.configOrder()) {
        const DualLineRow& row = *member.find(id);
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

inline std::vector<DefaultRow> defaultRows(DualLineApplet applet, std::int32_t port = 0) {
    std::vector<DefaultRow> rows;
    const auto& member = memberOf(applet);
    for (std::int32_t id : member.defaultOrder()) {
        const DualLineRow& row = *member.find(id);
        const Value v = row.byDefault.of(port);
        rows.push_back({row.id, valueFormOf(row.form), static_cast<std::int32_t>(v.integer), v.real, row.byDefault.text,
                        row.name});
    }
    return rows;
}

}  // namespace orvo::models::dual_line
