#pragma once
// A value bound to a statement or read from a result set.
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace qv::db {

struct Null {
    bool operator==(const Null&) const = default;
};

using Value = std::variant<Null, std::int64_t, double, std::string>;

// Bound to $1, $2, … in order.
using Params = std::vector<Value>;

// A record id (or any whole number) as a value to bind.
inline Value Id(std::int64_t id) {
    return Value{id};
}

inline bool IsNull(const Value& v) {
    return std::holds_alternative<Null>(v);
}

// A cell seen where the engine holds it, without copying its text: what a forward read
// hands to the conversions below. The text is followed by a NUL, as every engine gives it.
struct CellView {
    enum class Kind { Null, Integer, Real, Text };
    Kind kind = Kind::Null;
    std::int64_t integer = 0;
    double real = 0;
    std::string_view text;
};

// Leading number of an engine's text (NUL-terminated), or the default when there is none.
std::int64_t TextToInt64(std::string_view text, std::int64_t def);
double TextToDouble(std::string_view text, double def);

// Conversions used by result sets and forward reads alike: a null reads as the default, and
// so does a text that is not a number; a real read as an integer is rounded half away from 0.
inline std::int64_t ToInt64(const CellView& v, std::int64_t def = 0) {
    switch (v.kind) {
        case CellView::Kind::Integer:
            return v.integer;
        case CellView::Kind::Real:
            return static_cast<std::int64_t>(std::llround(v.real));
        case CellView::Kind::Text:
            return TextToInt64(v.text, def);
        case CellView::Kind::Null:
            break;
    }
    return def;
}
inline double ToDouble(const CellView& v, double def = 0.0) {
    switch (v.kind) {
        case CellView::Kind::Real:
            return v.real;
        case CellView::Kind::Integer:
            return static_cast<double>(v.integer);
        case CellView::Kind::Text:
            return TextToDouble(v.text, def);
        case CellView::Kind::Null:
            break;
    }
    return def;
}
std::string ToText(const CellView& v, const std::string& def = "");
Value ToValue(const CellView& v);

inline CellView ViewOf(const Value& v) {
    CellView c;
    if (const auto* i = std::get_if<std::int64_t>(&v)) {
        c.kind = CellView::Kind::Integer;
        c.integer = *i;
    } else if (const auto* d = std::get_if<double>(&v)) {
        c.kind = CellView::Kind::Real;
        c.real = *d;
    } else if (const auto* s = std::get_if<std::string>(&v)) {
        c.kind = CellView::Kind::Text;
        c.text = *s;
    }
    return c;
}

inline std::int64_t ToInt64(const Value& v, std::int64_t def = 0) {
    if (const auto* i = std::get_if<std::int64_t>(&v)) return *i;
    return ToInt64(ViewOf(v), def);
}
inline double ToDouble(const Value& v, double def = 0.0) {
    if (const auto* d = std::get_if<double>(&v)) return *d;
    return ToDouble(ViewOf(v), def);
}
inline std::string ToText(const Value& v, const std::string& def = "") {
    if (const auto* s = std::get_if<std::string>(&v)) return *s;
    return ToText(ViewOf(v), def);
}

}  // namespace qv::db
