/*
 * Converts engine cells to integers, doubles, text and bound values. Text is parsed with strtod,
 * so a leading number, whole or not, is accepted. Reals print with the fewest digits that read
 * back as the same double.
 */
#include "platform/db/Value.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace qv::db {

// Parses as a double, then rounds half away from zero, so "2.5abc" gives 3. Text with no leading
// digits, or an out-of-range number, gives def.
std::int64_t TextToInt64(std::string_view text, std::int64_t def) {
    // Cleared first because strtod only sets errno on failure; a stale ERANGE would otherwise
    // return def for good text.
    errno = 0;
    char* end = nullptr;
    const double d = std::strtod(text.data(), &end);
    if (end == text.data() || errno == ERANGE) return def;
    return static_cast<std::int64_t>(std::llround(d));
}

double TextToDouble(std::string_view text, double def) {
    char* end = nullptr;
    const double d = std::strtod(text.data(), &end);
    return end == text.data() ? def : d;
}

std::string ToText(const CellView& v, const std::string& def) {
    switch (v.kind) {
        case CellView::Kind::Text:
            return std::string(v.text);
        case CellView::Kind::Integer:
            return std::to_string(v.integer);
        case CellView::Kind::Real: {
            // Shortest text that reads back as the same double.
            char buf[32];
            // Tries 15, 16, then 17 significant digits. 0.1 stops at 15 as "0.1", and a value that
            // needs all 17 leaves the loop with the 17-digit text in buf.
            for (int prec = 15; prec <= 17; ++prec) {
                std::snprintf(buf, sizeof buf, "%.*g", prec, v.real);
                if (std::strtod(buf, nullptr) == v.real) break;
            }
            return buf;
        }
        case CellView::Kind::Null:
            break;
    }
    return def;
}

Value ToValue(const CellView& v) {
    switch (v.kind) {
        case CellView::Kind::Integer:
            return v.integer;
        case CellView::Kind::Real:
            return v.real;
        case CellView::Kind::Text:
            return std::string(v.text);
        case CellView::Kind::Null:
            break;
    }
    return Null{};
}

}  // namespace qv::db
