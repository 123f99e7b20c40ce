#pragma once

#include <exception>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/storage/NumberFormat.h"
#include "engine/storage/Record.h"
#include "sdk/core/utils/TypeName.h"

namespace Zantry::Moxel::Core::Results {

namespace detail {
// A code or value as text: enumerations by member name (their number when unnamed).
template <class T>
std::string ToText(const T& value) {
    if constexpr (std::is_enum_v<T>)
        return ::Engine::EnumToString(value);
    else if constexpr (std::is_same_v<T, bool>)
        return value ? "True" : "False";
    else if constexpr (std::is_arithmetic_v<T>)
        return ::Engine::NumberFormat::ToString(value, {},
                                                ::Engine::CultureInfo::InvariantCulture());
    else if constexpr (std::is_convertible_v<const T&, std::string>)
        return std::string(value);
    else if constexpr (requires { value.ToString(); })
        return value.ToString();
    else {
        std::ostringstream out;
        out << value;
        return out.str();
    }
}

// The short type name of the exception ("InvalidOperationException").
inline std::string ExceptionTypeName(const std::exception_ptr& exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        return Utils::TypeName::ShortName(Utils::TypeName::Of(typeid(e)));
    } catch (...) {
        return "Exception";
    }
}
}  // namespace detail

// A failure as a value: a typed code, a message (empty when none) and maybe the exception.
// A code alone converts to an error.
template <class TCode>
class Error {
public:
    Error(TCode code) : code_(std::move(code)) {}
    Error(TCode code, std::string message, std::exception_ptr exception = nullptr)
        : code_(std::move(code)), message_(std::move(message)), exception_(std::move(exception)) {}

    const TCode& Code() const { return code_; }
    const std::string& Message() const { return message_; }
    const std::exception_ptr& Exception() const { return exception_; }
    bool HasException() const { return exception_ != nullptr; }

    // The same error under another code.
    template <class TOther>
    Error<TOther> As(TOther code) const {
        return Error<TOther>(std::move(code), message_, exception_);
    }

    bool operator==(const Error& other) const {
        return code_ == other.code_ && message_ == other.message_ && exception_ == other.exception_;
    }

    // Code: "message" (ExceptionType)
    std::string ToString() const {
        std::string text = detail::ToText(code_) + ": \"" + message_ + "\"";
        if (exception_) text += " (" + detail::ExceptionTypeName(exception_) + ")";
        return text;
    }

private:
    TCode code_;
    std::string message_;
    std::exception_ptr exception_;
};

}  // namespace Zantry::Moxel::Core::Results
