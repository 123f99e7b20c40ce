#include "sdk/core/results/Result.h"

namespace Zantry::Moxel::Results {

void detail::ThrowMissing(const char* parameter) {
    throw ::Engine::ArgumentNullException(std::string("Value cannot be null. (Parameter '") +
                                          parameter + "')");
}

Result<void>& Result<void>::WithError(std::shared_ptr<IError> error) {
    if (!error) detail::ThrowMissing("error");
    errors_.push_back(std::move(error));
    return *this;
}

Result<void>& Result<void>::WithError(const std::string& message) {
    return WithError(Settings()->ErrorFactory(message));
}

Result<void>& Result<void>::WithErrors(const ErrorList& errors) {
    for (const auto& e : errors) WithError(e);
    return *this;
}

Result<void>& Result<void>::WithSuccess(std::shared_ptr<ISuccess> success) {
    if (!success) detail::ThrowMissing("success");
    successes_.push_back(std::move(success));
    return *this;
}

Result<void>& Result<void>::WithSuccess(const std::string& message) {
    return WithSuccess(Settings()->SuccessFactory(message));
}

Result<void>& Result<void>::WithSuccesses(const SuccessList& successes) {
    for (const auto& s : successes) WithSuccess(s);
    return *this;
}

Result<void> Result<void>::Fail(std::shared_ptr<IError> error) {
    Result out;
    return out.WithError(std::move(error));
}

Result<void> Result<void>::Fail(const std::string& message) {
    Result out;
    return out.WithError(message);
}

Result<void> Result<void>::Fail(const std::vector<std::string>& errorMessages) {
    Result out;
    for (const auto& m : errorMessages) out.WithError(m);
    return out;
}

Result<void> Result<void>::Fail(const ErrorList& errors) {
    if (errors.empty()) throw ::Engine::ArgumentException("The list of errors is empty");
    Result out;
    return out.WithErrors(errors);
}

::Engine::Task<Result<void>> Result<void>::TryAsync(
    const std::function<::Engine::Task<void>()>& action,
    ResultSettings::TryCatchHandler catchHandler) {
    ::Engine::Task<void> task;
    try {
        task = action();
    } catch (...) {
        return ::Engine::Tasks::FromResult(Fail(Handle(std::current_exception(), catchHandler)));
    }
    return task.Then(
        [catchHandler](const ::Engine::Task<void>& done) {
            if (done.IsCompletedSuccessfully()) return Ok();
            return Fail(Handle(done.IsCanceled()
                                   ? std::make_exception_ptr(::Engine::OperationCanceledException(
                                         "The operation was canceled."))
                                   : done.Exception(),
                               catchHandler));
        },
        ::Engine::ContinueOn::Inline);
}

void Result<void>::Setup(const std::function<void(ResultSettingsBuilder&)>& setupFunc) {
    ResultSettingsBuilder builder;
    if (setupFunc) setupFunc(builder);
    ResultSettings::Install(builder.Build());
}

}  // namespace Zantry::Moxel::Results
