#pragma once
// Turns a cell as an engine holds it into a value of a result set, built in place; both
// engines' connections fill their result sets with it.
#include <string>
#include <utility>
#include <vector>

#include "platform/db/Value.h"

namespace qv::db {

[[gnu::always_inline]] inline void AppendCell(std::vector<Value>& cells, const CellView& c) {
    switch (c.kind) {
        case CellView::Kind::Integer:
            cells.emplace_back(c.integer);
            break;
        case CellView::Kind::Real:
            cells.emplace_back(c.real);
            break;
        case CellView::Kind::Text:
            cells.emplace_back(std::in_place_type<std::string>, c.text);
            break;
        case CellView::Kind::Null:
            cells.emplace_back(Null{});
            break;
    }
}

}  // namespace qv::db
