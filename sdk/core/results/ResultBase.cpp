/*
 * Searches, logs and prints the errors and successes a result holds. Error searches, including the
 * typed ones templated in the header, pass through AnyError into one recursive walk over errors
 * and their causes, while the success search is a flat loop. Tagged and untagged logging share a
 * single routine. These methods leave the result unchanged.
 */
#include "sdk/core/results/ResultBase.h"

#include "sdk/core/diagnostics/ResultsLogger.h"
#include "sdk/core/results/ReasonText.h"

namespace Zantry::Moxel::Results {

using Core::Diagnostics::ResultsLogger;

namespace {
// Depth-first search that tests an error before its causes and stops at the first match. With
// Outer caused by Inner, a test for Inner fails on Outer and then succeeds one level down.
bool AnyIn(const std::vector<std::shared_ptr<IError>>& errors,
           const std::function<bool(const IError&)>& test) {
    for (const auto& error : errors) {
        if (!error) continue;
        if (test(*error) || AnyIn(error->Reasons(), test)) return true;
    }
    return false;
}

// A null tag selects the untagged log calls.
void Log(const ResultBase::ErrorList& errors, const std::string* tag) {
    auto& log = ResultsLogger::Core();
    for (const auto& error : errors) {
        if (!error->Message().empty()) {
            if (tag)
                log.ErrorTag(*tag, error->Message());
            else
                log.Error(error->Message());
        }
        // Reached even when the message was empty and wrote no line.
        const auto* exceptional = dynamic_cast<const IExceptionalError*>(error.get());
        if (!exceptional || !exceptional->Exception()) continue;
        try {
            // Rethrowing turns the std::exception_ptr back into a typed object; one not derived
            // from std::exception ends in the catch-all and adds no line.
            std::rethrow_exception(exceptional->Exception());
        } catch (const std::exception& e) {
            if (tag)
                log.ExceptionTag(e, *tag, error->Message());
            else
                log.Exception(e);
        } catch (...) {
        }
    }
}
}  // namespace

void ResultBase::RequirePredicate(bool given) {
    if (!given)
        throw ::Engine::ArgumentNullException("Value cannot be null. (Parameter 'predicate')");
}

bool ResultBase::AnyError(const std::function<bool(const IError&)>& test) const {
    return AnyIn(errors_, test);
}

bool ResultBase::HasError(const std::function<bool(const IError&)>& predicate) const {
    // Checked before the search, because an empty error list would never call the predicate and an
    // empty function would pass unnoticed.
    RequirePredicate(static_cast<bool>(predicate));
    return AnyError(predicate);
}

bool ResultBase::HasSuccess(const std::function<bool(const ISuccess&)>& predicate) const {
    RequirePredicate(static_cast<bool>(predicate));
    for (const auto& success : successes_)
        if (success && predicate(*success)) return true;
    return false;
}

void ResultBase::LogErrors() const {
    Log(errors_, nullptr);
}

void ResultBase::LogTagErrors(const std::string& tag) const {
    Log(errors_, &tag);
}

std::string ResultBase::ToString() const {
    std::string text = std::string("Result: IsSuccess='") + (IsSuccess() ? "True" : "False") + "'";
    if (!errors_.empty()) {
        std::vector<std::string> parts;
        for (const auto& e : errors_) parts.push_back(e->ToString());
        text += ", Errors='" + ReasonText::Join(parts, "; ") + "'";
    }
    if (!successes_.empty()) {
        std::vector<std::string> parts;
        for (const auto& s : successes_) parts.push_back(s->ToString());
        text += ", Successes='" + ReasonText::Join(parts, "; ") + "'";
    }
    return text;
}

}  // namespace Zantry::Moxel::Results
