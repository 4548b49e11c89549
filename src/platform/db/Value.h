#pragma once
// A value bound to a statement or read from a result set.
#include <cstdint>
#include <string>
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

// Conversions used by result sets: text that is not a number reads as the default.
std::int64_t ToInt64(const Value& v, std::int64_t def = 0);
double ToDouble(const Value& v, double def = 0.0);
std::string ToText(const Value& v, const std::string& def = "");

}  // namespace qv::db
