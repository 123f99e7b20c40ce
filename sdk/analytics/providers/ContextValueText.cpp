/*
 * Visits the ContextValue variant with one overload per alternative; only the empty alternative
 * gives nullopt, so an empty string still comes back as text.
 */
#include "sdk/analytics/providers/ContextValueText.h"

#include <charconv>

namespace Zantry::Moxel::Internal::Analytics {

namespace {
template <class T>
std::string Shortest(T v) {
    char buffer[64];
    // to_chars adds no terminating zero, so r.ptr marks the end; 64 bytes are ample for the
    // shortest form of a double.
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, r.ptr);
}
}  // namespace

std::optional<std::string> ContextValueText(const ContextValue& value) {
    struct V {
        std::optional<std::string> operator()(std::monostate) const { return std::nullopt; }
        std::optional<std::string> operator()(bool b) const { return b ? "true" : "false"; }
        std::optional<std::string> operator()(int32_t i) const { return std::to_string(i); }
        std::optional<std::string> operator()(int64_t i) const { return std::to_string(i); }
        // Floats keep their own overload: 0.1f gives "0.1", while widened to double it would give
        // "0.10000000149011612".
        std::optional<std::string> operator()(float f) const { return Shortest(f); }
        std::optional<std::string> operator()(double d) const { return Shortest(d); }
        std::optional<std::string> operator()(const std::string& s) const { return s; }
    };
    return std::visit(V{}, value);
}

}  // namespace Zantry::Moxel::Internal::Analytics
