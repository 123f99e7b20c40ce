#pragma once

#include <concepts>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/sys/Task.h"
#include "engine/sys/Tasks.h"
#include "sdk/core/results/ResultBase.h"
#include "sdk/core/results/ResultSettings.h"
#include "sdk/core/results/ResultSettingsBuilder.h"

namespace Zantry::Moxel::Results {

// A result: Result<> (no value) or Result<T>. Results are values; the reasons they carry
// are shared.
template <class T = void>
class Result;

namespace detail {
template <class R>
struct IsResult : std::false_type {};
template <class V>
struct IsResult<Result<V>> : std::true_type {};
[[noreturn]] void ThrowMissing(const char* parameter);
}  // namespace detail

template <>
class Result<void> : public ResultBase {
public:
    Result() = default;
    // An error or a list of errors is a failed result.
    template <class E>
    requires std::derived_from<E, IError> Result(std::shared_ptr<E> error) {
        WithError(std::move(error));
    }
    Result(const ErrorList& errors) { WithErrors(errors); }

    Result& WithError(std::shared_ptr<IError> error);
    // Made by the error factory in force.
    Result& WithError(const std::string& message);
    Result& WithErrors(const ErrorList& errors);
    Result& WithSuccess(std::shared_ptr<ISuccess> success);
    Result& WithSuccess(const std::string& message);
    Result& WithSuccesses(const SuccessList& successes);
    Result& WithReasons(const ResultBase& other) {
        WithErrors(other.Errors());
        return WithSuccesses(other.Successes());
    }

    // --- Building ---
    static Result Ok() { return Result(); }
    template <class V>
    static Result<std::decay_t<V>> Ok(V&& value);
    static Result Fail(std::shared_ptr<IError> error);
    static Result Fail(const std::string& message);
    static Result Fail(const std::vector<std::string>& errorMessages);
    // An empty list is an ArgumentException.
    static Result Fail(const ErrorList& errors);

    static Result OkIf(bool isSuccess, std::shared_ptr<IError> error) {
        return isSuccess ? Ok() : Fail(std::move(error));
    }
    static Result OkIf(bool isSuccess, const std::string& error) {
        return isSuccess ? Ok() : Fail(error);
    }
    // The error is made only when it is needed.
    static Result OkIf(bool isSuccess, const std::function<std::shared_ptr<IError>()>& error) {
        return isSuccess ? Ok() : Fail(error());
    }
    static Result OkIf(bool isSuccess, const std::function<std::string()>& error) {
        return isSuccess ? Ok() : Fail(error());
    }
    template <class E>
    static Result FailIf(bool isFailure, E&& error) {
        return OkIf(!isFailure, std::forward<E>(error));
    }
    static Result FailIf(bool isFailure, const std::function<std::shared_ptr<IError>()>& error) {
        return OkIf(!isFailure, error);
    }
    static Result FailIf(bool isFailure, const std::function<std::string()>& error) {
        return OkIf(!isFailure, error);
    }
    static Result FailIfNotEmpty(const ErrorList& errors) {
        return errors.empty() ? Ok() : Fail(errors);
    }
    static Result FailIfNotEmpty(const std::vector<std::string>& errors) {
        return errors.empty() ? Ok() : Fail(errors);
    }
    // Each item made an error by the function.
    template <class V, class F>
    static Result FailIfNotEmpty(const std::vector<V>& items, F&& toError) {
        ErrorList errors;
        for (const auto& item : items) errors.push_back(toError(item));
        return FailIfNotEmpty(errors);
    }

    // One result with every error and success of the given ones; none is a success.
    static Result Merge(const std::vector<Result>& results) {
        Result merged;
        for (const auto& r : results) merged.WithReasons(r);
        return merged;
    }
    template <class V>
    static Result<std::vector<V>> MergeWithValue(const std::vector<Result<V>>& results);
    template <class V>
    static Result<std::vector<V>> MergeFlat(const std::vector<Result<std::vector<V>>>& results);

    // Runs the action; an exception becomes the error the handler makes (the default
    // handler in force without one).
    static Result Try(const std::function<void()>& action,
                      ResultSettings::TryCatchHandler catchHandler = {}) {
        try {
            action();
            return Ok();
        } catch (...) {
            return Fail(Handle(std::current_exception(), catchHandler));
        }
    }
    template <class F>
    requires(!std::is_void_v<std::invoke_result_t<F&>>) static auto Try(
        F&& func, ResultSettings::TryCatchHandler catchHandler = {})
        -> Result<std::invoke_result_t<F&>>;
    static ::Engine::Task<Result> TryAsync(const std::function<::Engine::Task<void>()>& action,
                                           ResultSettings::TryCatchHandler catchHandler = {});
    template <class V>
    static ::Engine::Task<Result<V>> TryAsync(const std::function<::Engine::Task<V>()>& func,
                                              ResultSettings::TryCatchHandler catchHandler = {});

    static void Setup(const std::function<void(ResultSettingsBuilder&)>& setupFunc);
    static std::shared_ptr<const ResultSettings> Settings() { return ResultSettings::Current(); }

    // --- Using ---
    // On success the function's result with this one's successes first; on failure this
    // result's reasons as a result of the function's type.
    template <class F>
    auto Bind(F&& bind) const {
        using R = std::invoke_result_t<F&>;
        static_assert(detail::IsResult<R>::value, "Bind takes a function returning a result");
        R out;
        if (IsFailed()) {
            out.WithReasons(*this);
            return out;
        }
        R next = bind();
        out.WithSuccesses(Successes());
        out.WithReasons(next);
        if constexpr (!std::is_same_v<R, Result<void>>)
            if (next.IsSuccess()) out.WithValue(next.ValueOrDefault());
        return out;
    }
    template <class U>
    Result<U> ToResult(U value = U{}) const;
    Result MapErrors(
        const std::function<std::shared_ptr<IError>(const std::shared_ptr<IError>&)>& map) const {
        if (IsSuccess()) return *this;
        Result out;
        for (const auto& e : Errors()) out.WithError(map(e));
        return out.WithSuccesses(Successes());
    }
    Result MapSuccesses(
        const std::function<std::shared_ptr<ISuccess>(const std::shared_ptr<ISuccess>&)>& map)
        const {
        Result out;
        out.WithErrors(Errors());
        for (const auto& s : Successes()) out.WithSuccess(map(s));
        return out;
    }
    // A success becomes the error when isFailure holds.
    Result OrFailIf(bool isFailure, std::shared_ptr<IError> error) const {
        if (IsFailed() || !isFailure) return *this;
        Result out = *this;
        return out.WithError(std::move(error));
    }

    static std::shared_ptr<IError> Handle(std::exception_ptr exception,
                                          const ResultSettings::TryCatchHandler& handler) {
        return handler ? handler(exception) : Settings()->DefaultTryCatchHandler(exception);
    }
};

template <class T>
class Result : public ResultBase {
public:
    using ValueType = T;

    Result() = default;
    template <class E>
    requires std::derived_from<E, IError> Result(std::shared_ptr<E> error) {
        WithError(std::move(error));
    }
    Result(const ErrorList& errors) { WithErrors(errors); }

    Result& WithError(std::shared_ptr<IError> error) {
        if (!error) detail::ThrowMissing("error");
        errors_.push_back(std::move(error));
        return *this;
    }
    Result& WithError(const std::string& message) {
        return WithError(Result<>::Settings()->ErrorFactory(message));
    }
    Result& WithErrors(const ErrorList& errors) {
        for (const auto& e : errors) WithError(e);
        return *this;
    }
    Result& WithSuccess(std::shared_ptr<ISuccess> success) {
        if (!success) detail::ThrowMissing("success");
        successes_.push_back(std::move(success));
        return *this;
    }
    Result& WithSuccess(const std::string& message) {
        return WithSuccess(Result<>::Settings()->SuccessFactory(message));
    }
    Result& WithSuccesses(const SuccessList& successes) {
        for (const auto& s : successes) WithSuccess(s);
        return *this;
    }
    Result& WithReasons(const ResultBase& other) {
        WithErrors(other.Errors());
        return WithSuccesses(other.Successes());
    }
    Result& WithValue(T value) {
        value_ = std::move(value);
        return *this;
    }

    // The value; never throws (T's default when failed).
    const T& ValueOrDefault() const { return value_; }
    // The value of a successful result; an InvalidOperationException listing the errors
    // when it failed.
    const T& Value() const {
        if (IsFailed()) {
            std::vector<std::string> parts;
            for (const auto& e : Errors()) parts.push_back(e->ToString());
            std::string text;
            for (size_t i = 0; i < parts.size(); ++i) text += (i ? "; " : "") + parts[i];
            throw ::Engine::InvalidOperationException(
                "Result is in status failed. Value is not set. Having: " + text);
        }
        return value_;
    }
    bool TryGetValue(T& value) const {
        value = value_;
        return IsSuccess();
    }

    // On success the function applied to the value.
    template <class F>
    auto Map(F&& map) const -> Result<std::invoke_result_t<F&, const T&>> {
        Result<std::invoke_result_t<F&, const T&>> out;
        out.WithReasons(*this);
        if (IsSuccess()) out.WithValue(map(value_));
        return out;
    }
    template <class F>
    auto Bind(F&& bind) const {
        using R = std::invoke_result_t<F&, const T&>;
        static_assert(detail::IsResult<R>::value, "Bind takes a function returning a result");
        R out;
        if (IsFailed()) {
            out.WithReasons(*this);
            return out;
        }
        R next = bind(value_);
        out.WithSuccesses(Successes());
        out.WithReasons(next);
        if constexpr (!std::is_same_v<R, Result<void>>)
            if (next.IsSuccess()) out.WithValue(next.ValueOrDefault());
        return out;
    }
    Result<void> ToResult() const {
        Result<void> out;
        return out.WithReasons(*this);
    }
    template <class F>
    auto ToResult(F&& convert) const {
        return Map(std::forward<F>(convert));
    }
    Result MapErrors(
        const std::function<std::shared_ptr<IError>(const std::shared_ptr<IError>&)>& map) const {
        if (IsSuccess()) return *this;
        Result out;
        for (const auto& e : Errors()) out.WithError(map(e));
        return out.WithSuccesses(Successes());
    }
    Result MapSuccesses(
        const std::function<std::shared_ptr<ISuccess>(const std::shared_ptr<ISuccess>&)>& map)
        const {
        Result out;
        out.WithErrors(Errors());
        for (const auto& s : Successes()) out.WithSuccess(map(s));
        if (IsSuccess()) out.WithValue(value_);
        return out;
    }
    // A success becomes the error when the value fails the test.
    Result OrFailIf(const std::function<bool(const T&)>& isFailure,
                    std::shared_ptr<IError> error) const {
        if (IsFailed() || !isFailure(value_)) return *this;
        Result out;
        out.WithReasons(*this);
        return out.WithError(std::move(error));
    }

private:
    T value_{};
};

// --- Definitions that need both forms ---

template <class V>
Result<std::decay_t<V>> Result<void>::Ok(V&& value) {
    Result<std::decay_t<V>> out;
    out.WithValue(std::forward<V>(value));
    return out;
}

template <class V>
Result<std::vector<V>> Result<void>::MergeWithValue(const std::vector<Result<V>>& results) {
    Result<std::vector<V>> merged;
    std::vector<V> values;
    for (const auto& r : results) {
        merged.WithReasons(r);
        if (r.IsSuccess()) values.push_back(r.ValueOrDefault());
    }
    if (merged.IsSuccess()) merged.WithValue(std::move(values));
    return merged;
}

template <class V>
Result<std::vector<V>> Result<void>::MergeFlat(const std::vector<Result<std::vector<V>>>& results) {
    Result<std::vector<V>> merged;
    std::vector<V> values;
    for (const auto& r : results) {
        merged.WithReasons(r);
        if (r.IsSuccess())
            values.insert(values.end(), r.ValueOrDefault().begin(), r.ValueOrDefault().end());
    }
    if (merged.IsSuccess()) merged.WithValue(std::move(values));
    return merged;
}

template <class F>
requires(!std::is_void_v<std::invoke_result_t<F&>>) auto Result<void>::Try(
    F&& func, ResultSettings::TryCatchHandler catchHandler) -> Result<std::invoke_result_t<F&>> {
    using V = std::invoke_result_t<F&>;
    try {
        return Ok<V>(func());
    } catch (...) {
        Result<V> failed;
        failed.WithError(Handle(std::current_exception(), catchHandler));
        return failed;
    }
}

template <class V>
::Engine::Task<Result<V>> Result<void>::TryAsync(const std::function<::Engine::Task<V>()>& func,
                                                 ResultSettings::TryCatchHandler catchHandler) {
    ::Engine::Task<V> task;
    try {
        task = func();
    } catch (...) {
        Result<V> failed;
        failed.WithError(Handle(std::current_exception(), catchHandler));
        return ::Engine::Tasks::FromResult(std::move(failed));
    }
    return task.Then(
        [catchHandler](const ::Engine::Task<V>& done) {
            Result<V> out;
            if (done.IsCompletedSuccessfully())
                out.WithValue(done.Result());
            else
                out.WithError(Handle(done.IsCanceled() ? std::make_exception_ptr(
                                                             ::Engine::OperationCanceledException(
                                                                 "The operation was canceled."))
                                                       : done.Exception(),
                                     catchHandler));
            return out;
        },
        ::Engine::ContinueOn::Inline);
}

template <class U>
Result<U> Result<void>::ToResult(U value) const {
    Result<U> out;
    out.WithReasons(*this);
    if (IsSuccess()) out.WithValue(std::move(value));
    return out;
}

}  // namespace Zantry::Moxel::Results
