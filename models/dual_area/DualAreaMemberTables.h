#pragma once
// The tables of the dual-area group are Mosaic's rows plus the edits of Luma and Tri
// (models/common/TableEdits.h). DualAreaMemberTables applies the edits once and hands out the
// applet's table; the edits stay data beside the reference table:
//
//   std::span<const Row> rowsOf(DualAreaApplet applet) {
//       // Built on first use; the function-local static makes the first use race-free.
//       static const DualAreaMemberTables<Row> tables(kMosaicRows, {kLumaRemoved, kLumaInserted},
//                                                     {kTriRemoved, kTriInserted});
//       return tables.of(applet);
//   }

#include <span>
#include <string_view>
#include <vector>

#include "models/common/TableEdits.h"
#include "models/dual_area/DualAreaApplet.h"

namespace orvo::models::dual_area {

// One member's edits of the reference table.
template <class Row>
struct MemberEdits {
    std::span<const std::string_view> removed;
    std::span<const RowInsertion<Row>> inserted;
};

// The applet's table: Mosaic's rows as they stand, the other members' with their edits applied.
template <class Row>
std::vector<Row> buildMemberRows(DualAreaApplet applet, std::span<const Row> mosaic, const MemberEdits<Row>& luma,
                                 const MemberEdits<Row>& tri) {
    switch (applet) {
    case DualAreaApplet::kLuma:
        return applyTableEdits<Row>(mosaic, luma.removed, luma.inserted);
    case DualAreaApplet::kTri:
        return applyTableEdits<Row>(mosaic, tri.removed, tri.inserted);
    case DualAreaApplet::kMosaic:
        break;
    }
    return {mosaic.begin(), mosaic.end()};
}

// The three members' tables, built together; read-only afterwards.
template <class Row>
class DualAreaMemberTables {
public:
    DualAreaMemberTables(std::span<const Row> mosaic, const MemberEdits<Row>& luma, const MemberEdits<Row>& tri)
        : mosaic_(buildMemberRows<Row>(DualAreaApplet::kMosaic, mosaic, luma, tri)),
          luma_(buildMemberRows<Row>(DualAreaApplet::kLuma, mosaic, luma, tri)),
          tri_(buildMemberRows<Row>(DualAreaApplet::kTri, mosaic, luma, tri)) {}

    std::span<const Row> of(DualAreaApplet applet) const {
        switch (applet) {
        case DualAreaApplet::kLuma: return luma_;
        case DualAreaApplet::kTri: return tri_;
        case DualAreaApplet::kMosaic: break;
        }
        return mosaic_;
    }

private:
    std::vector<Row> mosaic_;
    std::vector<Row> luma_;
    std::vector<Row> tri_;
};

}  // namespace orvo::models::dual_area
