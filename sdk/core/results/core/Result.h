#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

#include "engine/core/Exceptions.h"
#include "engine/sys/Task.h"
#include "engine/sys/Tasks.h"
#include "sdk/core/results/core/Error.h"

namespace Zantry::Moxel::Core::Results {

// The "no value" slot of Result<TCode>.
struct NoValue {};

// Result<TCode>: success, or failure with an Error<TCode>. Result<TValue, TCode>: a value or
// such a failure. Both are values; a value, a code or an error converts to one.
template <class A, class B = NoValue>
class Result;

namespace detail {
template <class T>
std::string ValueText(const T& value) {
    if constexpr (requires { value == nullptr; })
        if (value == nullptr) return "null";
    if constexpr (requires { value.has_value(); }) {
        if (!value.has_value()) return "null";
        return ToText(*value);
    } else if constexpr (requires { *value; } && !std::is_convertible_v<const T&, std::string>) {
        return ToText(*value);
    } else {
        return ToText(value);
    }
}
}  // namespace detail

template <class TCode>
class Result<TCode, NoValue> {
public:
    using ErrorType = Results::Error<TCode>;

    Result() = default;
    Result(ErrorType error) : error_(std::make_shared<const ErrorType>(std::move(error))) {}
    Result(TCode code) : error_(std::make_shared<const ErrorType>(std::move(code))) {}

    bool IsSuccess() const { return error_ == nullptr; }
    bool IsFailure() const { return !IsSuccess(); }
    // The error of a failure; an InvalidOperationException for a success.
    const ErrorType& Error() const {
        if (IsSuccess())
            throw ::Engine::InvalidOperationException("A successful result has no error.");
        return *error_;
    }

    std::string ToString() const {
        return IsFailure() ? "Failure(" + Error().ToString() + ")" : std::string("Success");
    }

    template <class F>
    const Result& OnSuccess(F&& action) const {
        if (IsSuccess()) action();
        return *this;
    }
    template <class F>
    const Result& OnFailure(F&& action) const {
        if (IsFailure()) action(*error_);
        return *this;
    }
    template <class F>
    auto Map(F&& map) const -> Result<std::invoke_result_t<F&>, TCode> {
        if (IsFailure()) return *error_;
        return map();
    }
    template <class F>
    auto Bind(F&& bind) const -> std::invoke_result_t<F&> {
        if (IsFailure()) return *error_;
        return bind();
    }
    Result Ensure(const std::function<bool()>& predicate, ErrorType error) const {
        if (IsFailure() || predicate()) return *this;
        return error;
    }
    template <class TOther>
    Result<TOther> MapError(
        const std::function<Results::Error<TOther>(const ErrorType&)>& map) const {
        if (IsSuccess()) return Result<TOther>();
        return map(*error_);
    }
    template <class S, class F>
    auto Match(S&& onSuccess, F&& onFailure) const {
        return IsSuccess() ? onSuccess() : onFailure(*error_);
    }

private:
    // Shared and never changed, so copies stay cheap and act as values.
    std::shared_ptr<const ErrorType> error_;
};

template <class TValue, class TCode>
class Result {
public:
    using ErrorType = Results::Error<TCode>;
    using ValueType = TValue;

    Result(TValue value) : value_(std::make_shared<const TValue>(std::move(value))) {}
    Result(ErrorType error) : error_(std::make_shared<const ErrorType>(std::move(error))) {}
    // A code converts unless it is also the value type, where a value is meant.
    template <class C>
    requires(std::is_same_v<std::decay_t<C>, TCode> && !std::is_same_v<TValue, TCode>)
        Result(C&& code)
        : error_(std::make_shared<const ErrorType>(std::forward<C>(code))) {}

    bool IsSuccess() const { return error_ == nullptr; }
    bool IsFailure() const { return !IsSuccess(); }
    const ErrorType& Error() const {
        if (IsSuccess())
            throw ::Engine::InvalidOperationException("A successful result has no error.");
        return *error_;
    }
    // The value of a success; an InvalidOperationException for a failure.
    const TValue& Value() const {
        if (IsFailure())
            throw ::Engine::InvalidOperationException("A failed result has no value: " +
                                                      Error().ToString());
        return *value_;
    }
    bool TryGetValue(TValue& value) const {
        if (IsFailure()) return false;
        value = *value_;
        return true;
    }

    std::string ToString() const {
        if (IsFailure()) return "Failure(" + Error().ToString() + ")";
        return "Success(" + detail::ValueText(*value_) + ")";
    }

    template <class F>
    const Result& OnSuccess(F&& action) const {
        if (IsSuccess()) action(*value_);
        return *this;
    }
    template <class F>
    const Result& OnFailure(F&& action) const {
        if (IsFailure()) action(*error_);
        return *this;
    }
    template <class F>
    auto Map(F&& map) const -> Result<std::invoke_result_t<F&, const TValue&>, TCode> {
        if (IsFailure()) return *error_;
        return map(*value_);
    }
    template <class F>
    auto Bind(F&& bind) const -> std::invoke_result_t<F&, const TValue&> {
        if (IsFailure()) return *error_;
        return bind(*value_);
    }
    Result Ensure(const std::function<bool(const TValue&)>& predicate, ErrorType error) const {
        if (IsFailure() || predicate(*value_)) return *this;
        return error;
    }
    Result Ensure(const std::function<bool(const TValue&)>& predicate,
                  const std::function<ErrorType(const TValue&)>& errorFactory) const {
        if (IsFailure() || predicate(*value_)) return *this;
        return errorFactory(*value_);
    }
    template <class TOther>
    Result<TValue, TOther> MapError(
        const std::function<Results::Error<TOther>(const ErrorType&)>& map) const {
        if (IsSuccess()) return *value_;
        return map(*error_);
    }
    TValue GetValueOrDefault(TValue defaultValue) const {
        return IsSuccess() ? *value_ : std::move(defaultValue);
    }
    TValue GetValueOrDefault(const std::function<TValue(const ErrorType&)>& fallbackFactory) const {
        return IsSuccess() ? *value_ : fallbackFactory(*error_);
    }
    template <class S, class F>
    auto Match(S&& onSuccess, F&& onFailure) const {
        return IsSuccess() ? onSuccess(*value_) : onFailure(*error_);
    }

private:
    // Shared and never changed, so copies stay cheap and act as values.
    std::shared_ptr<const TValue> value_;
    std::shared_ptr<const ErrorType> error_;
};

// --- Making results ---

template <class TCode>
Result<TCode> Success() {
    return Result<TCode>();
}
template <class TCode>
Result<TCode> Failure(Error<TCode> error) {
    return Result<TCode>(std::move(error));
}
template <class TCode, class TValue>
Result<std::decay_t<TValue>, TCode> Success(TValue&& value) {
    return Result<std::decay_t<TValue>, TCode>(std::forward<TValue>(value));
}
template <class TValue, class TCode>
Result<TValue, TCode> Failure(Error<TCode> error) {
    return Result<TValue, TCode>(std::move(error));
}

namespace detail {
template <class TCode>
Error<TCode> FromException(std::exception_ptr exception, const TCode& failureCode) {
    std::string message;
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        message = e.what();
    } catch (...) {
    }
    return Error<TCode>(failureCode, std::move(message), exception);
}
}  // namespace detail

// Runs the work: success, or a failure with the code, the exception's message and the
// exception. A cancellation is not caught.
template <class TCode>
Result<TCode> Try(const std::function<void()>& action, TCode failureCode) {
    try {
        action();
        return Result<TCode>();
    } catch (const ::Engine::OperationCanceledException&) {
        throw;
    } catch (...) {
        return detail::FromException(std::current_exception(), failureCode);
    }
}
template <class F, class TCode>
requires(!std::is_void_v<std::invoke_result_t<F&>>) auto Try(F&& func, TCode failureCode)
    -> Result<std::invoke_result_t<F&>, TCode> {
    try {
        return func();
    } catch (const ::Engine::OperationCanceledException&) {
        throw;
    } catch (...) {
        return detail::FromException(std::current_exception(), failureCode);
    }
}

// The same for work that ends in a task; a cancelled task gives a cancelled (faulted) task.
template <class TCode>
::Engine::Task<Result<TCode>> TryAsync(const std::function<::Engine::Task<void>()>& action,
                                       TCode failureCode) {
    return action().Then(
        [failureCode](const ::Engine::Task<void>& done) -> Result<TCode> {
            if (done.IsCompletedSuccessfully()) return Result<TCode>();
            if (done.IsCanceled()) done.ThrowIfFailed();
            try {
                std::rethrow_exception(done.Exception());
            } catch (const ::Engine::OperationCanceledException&) {
                throw;
            } catch (...) {
            }
            return detail::FromException(done.Exception(), failureCode);
        },
        ::Engine::ContinueOn::Inline);
}
template <class TValue, class TCode>
::Engine::Task<Result<TValue, TCode>> TryAsync(const std::function<::Engine::Task<TValue>()>& func,
                                               TCode failureCode) {
    return func().Then(
        [failureCode](const ::Engine::Task<TValue>& done) -> Result<TValue, TCode> {
            if (done.IsCompletedSuccessfully()) return done.Result();
            if (done.IsCanceled()) done.ThrowIfFailed();
            try {
                std::rethrow_exception(done.Exception());
            } catch (const ::Engine::OperationCanceledException&) {
                throw;
            } catch (...) {
            }
            return detail::FromException(done.Exception(), failureCode);
        },
        ::Engine::ContinueOn::Inline);
}

}  // namespace Zantry::Moxel::Core::Results
