/*
 * Turns a typed argument list into FormatArg values and expands a composite format string with
 * them. The FormatArg constructor sorts each argument into a kind at compile time, and its
 * ToString produces the text later, once the placeholder's format is known. Strings and objects
 * with a formatting ToString are held by reference, so the arguments must outlive the FormatArg.
 * Both Format overloads meet this by finishing the work within the call.
 */
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/storage/CultureInfo.h"
#include "engine/storage/NumberFormat.h"
#include "engine/storage/Record.h"

namespace Engine {

// One argument of a composite format: numbers and texts directly, enumerations by member
// name (ENGINE_ENUM) or number, and any type with ToString() or
// ToString(std::string_view format, const CultureInfo&).
class FormatArg {
public:
    template <class T>
    FormatArg(const T& value) {  // NOLINT: implicit on purpose, like a params list
        using U = std::decay_t<T>;
        // Branch order matters: bool and char are integral types too, so they must be caught
        // before the integral branches or they would print as numbers.
        if constexpr (std::is_same_v<U, bool>) {
            text_ = value ? "True" : "False";
        } else if constexpr (std::is_same_v<U, char>) {
            text_ = std::string(1, value);
        } else if constexpr (std::is_integral_v<U> && std::is_signed_v<U>) {
            kind_ = Kind::Signed;
            i_ = static_cast<int64_t>(value);
        } else if constexpr (std::is_integral_v<U>) {
            kind_ = Kind::Unsigned;
            u_ = static_cast<uint64_t>(value);
        } else if constexpr (std::is_same_v<U, float>) {
            kind_ = Kind::Float;
            f_ = value;
        } else if constexpr (std::is_floating_point_v<U>) {
            kind_ = Kind::Double;
            d_ = static_cast<double>(value);
        } else if constexpr (std::is_enum_v<U>) {
            // A listed member becomes fixed text, which ignores any placeholder format; an
            // unlisted value is kept as a number, which the format does apply to.
            if (auto name = EnumName(value)) {
                text_ = std::string(*name);
            } else {
                kind_ = Kind::Signed;
                i_ = static_cast<int64_t>(value);
            }
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            // Keeps a view and copies no characters; the source string must stay alive and
            // unchanged until ToString runs.
            view_ = std::string_view(value);
            kind_ = Kind::View;
        } else if constexpr (std::is_same_v<U, std::nullptr_t>) {
            text_.clear();
        } else if constexpr (requires(const U& v, std::string_view f, const CultureInfo& c) {
                                 { v.ToString(f, c) } -> std::convertible_to<std::string>;
                             }) {
            kind_ = Kind::Custom;
            // Captures the argument by reference and defers the call, because the format and
            // culture are known only when the placeholder is reached.
            custom_ = [&value](std::string_view f, const CultureInfo& c) {
                return std::string(value.ToString(f, c));
            };
        } else if constexpr (requires(const U& v) {
                                 { v.ToString() } -> std::convertible_to<std::string>;
                             }) {
            // This form takes no format, so its text can be made at once and stored.
            text_ = value.ToString();
        } else {
            // The condition depends on U, so it fails only when a type that matched no earlier
            // branch is instantiated.
            static_assert(sizeof(U) == 0, "this type has no text form for Format");
        }
    }

    std::string ToString(std::string_view format, const CultureInfo& culture) const;

private:
    enum class Kind { Text, View, Signed, Unsigned, Float, Double, Custom };
    // Text is the default, so the branches that fill only text_ need not set the kind.
    Kind kind_ = Kind::Text;
    std::string text_;
    std::string_view view_;
    int64_t i_ = 0;
    uint64_t u_ = 0;
    float f_ = 0;
    double d_ = 0;
    std::function<std::string(std::string_view, const CultureInfo&)> custom_;
};

// Composite formatting: "{0}", "{1:0.##}", "{0,5}" (right-aligned in 5), "{0,-5}", with
// "{{" and "}}" for braces. A malformed format or a missing argument throws
// FormatException.
std::string FormatWith(const CultureInfo& culture, std::string_view format,
                       std::span<const FormatArg> args);

template <class... Args>
std::string Format(const CultureInfo& culture, std::string_view format, const Args&... args) {
    // Lives until FormatWith returns, which keeps the views and captured references valid; with no
    // arguments it is an empty array.
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return FormatWith(culture, format, list);
}

// In the current culture, as the platform's string formatting does.
template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    return Format(CultureInfo::CurrentCulture(), format, args...);
}

}  // namespace Engine
