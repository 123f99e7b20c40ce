#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Exceptions.h"
#include "sdk/core/results/IError.h"
#include "sdk/core/results/IExceptionalError.h"
#include "sdk/core/results/ISuccess.h"

namespace Zantry::Moxel::Results {

// What every result holds: its errors and successes. Failed when it has an error.
class ResultBase {
public:
    using ErrorList = std::vector<std::shared_ptr<IError>>;
    using SuccessList = std::vector<std::shared_ptr<ISuccess>>;

    const ErrorList& Errors() const { return errors_; }
    const SuccessList& Successes() const { return successes_; }
    bool IsFailed() const { return !errors_.empty(); }
    bool IsSuccess() const { return !IsFailed(); }

    // Searches the errors and their causes, at any depth.
    bool HasError() const { return IsFailed(); }
    bool HasError(const std::function<bool(const IError&)>& predicate) const;
    template <class E>
    bool HasError(const std::function<bool(const E&)>& predicate = [](const E&) {
        return true;
    }) const {
        RequirePredicate(static_cast<bool>(predicate));
        return AnyError([&](const IError& error) {
            const auto* typed = dynamic_cast<const E*>(&error);
            return typed && predicate(*typed);
        });
    }
    // An exceptional error whose exception is an E.
    template <class E>
    bool HasException(const std::function<bool(const E&)>& predicate = [](const E&) {
        return true;
    }) const {
        RequirePredicate(static_cast<bool>(predicate));
        return AnyError([&](const IError& error) {
            const auto* exceptional = dynamic_cast<const IExceptionalError*>(&error);
            if (!exceptional || !exceptional->Exception()) return false;
            try {
                std::rethrow_exception(exceptional->Exception());
            } catch (const E& e) {
                return predicate(e);
            } catch (...) {
            }
            return false;
        });
    }
    bool HasSuccess() const { return !successes_.empty(); }
    bool HasSuccess(const std::function<bool(const ISuccess&)>& predicate) const;

    // (isSuccess, isFailed, errors)
    std::tuple<bool, bool, ErrorList> Deconstruct() const {
        return {IsSuccess(), IsFailed(), errors_};
    }

    // Each error's message at Error on ResultsLogger.Core (empty messages left out), and an
    // exceptional error's exception at Exception level.
    void LogErrors() const;
    void LogTagErrors(const std::string& tag) const;

    // "Result: IsSuccess='True', Errors='...', Successes='...'"
    std::string ToString() const;

protected:
    static void RequirePredicate(bool given);
    bool AnyError(const std::function<bool(const IError&)>& test) const;

    ErrorList errors_;
    SuccessList successes_;
};

}  // namespace Zantry::Moxel::Results
