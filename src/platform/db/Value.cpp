#include "platform/db/Value.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace qv::db {

std::int64_t ToInt64(const Value& v, std::int64_t def) {
    if (const auto* i = std::get_if<std::int64_t>(&v)) return *i;
    if (const auto* d = std::get_if<double>(&v)) return static_cast<std::int64_t>(std::llround(*d));
    if (const auto* s = std::get_if<std::string>(&v)) {
        errno = 0;
        char* end = nullptr;
        const double d = std::strtod(s->c_str(), &end);
        if (end == s->c_str() || errno == ERANGE) return def;
        return static_cast<std::int64_t>(std::llround(d));
    }
    return def;
}

double ToDouble(const Value& v, double def) {
    if (const auto* d = std::get_if<double>(&v)) return *d;
    if (const auto* i = std::get_if<std::int64_t>(&v)) return static_cast<double>(*i);
    if (const auto* s = std::get_if<std::string>(&v)) {
        char* end = nullptr;
        const double d = std::strtod(s->c_str(), &end);
        return end == s->c_str() ? def : d;
    }
    return def;
}

std::string ToText(const Value& v, const std::string& def) {
    if (const auto* s = std::get_if<std::string>(&v)) return *s;
    if (const auto* i = std::get_if<std::int64_t>(&v)) return std::to_string(*i);
    if (const auto* d = std::get_if<double>(&v)) {
        // Shortest text that reads back as the same double.
        char buf[32];
        for (int prec = 15; prec <= 17; ++prec) {
            std::snprintf(buf, sizeof buf, "%.*g", prec, *d);
            if (std::strtod(buf, nullptr) == *d) break;
        }
        return buf;
    }
    return def;
}

}  // namespace qv::db
