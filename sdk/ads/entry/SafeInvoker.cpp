/*
 * Runs callbacks so that whatever they throw ends up in the log, not in the caller; the
 * listener-list template in the header reports through LogListenerException.
 */
#include "sdk/ads/entry/SafeInvoker.h"

#include "sdk/ads/AdsLogger.h"

namespace Zantry::Moxel::Internal::Ads {

namespace {
constexpr const char* kTag = "SafeInvoker";

// Gives the logger a std::exception to work with when the thrown value is not one, such as `throw
// 42`.
struct UnknownException final : std::exception {
    const char* what() const noexcept override { return "unknown exception"; }
};
}  // namespace

void SafeInvoker::Invoke(const std::function<void()>& action, const std::string& tag,
                         const std::string& eventName) {
    if (!action) return;
    const std::string message = "Exception while invoking " + eventName + " on a subscriber";
    try {
        action();
    } catch (const std::exception& e) {
        AdsLogger::Main().ExceptionTag(e, tag, message);
    } catch (...) {
        AdsLogger::Main().ExceptionTag(UnknownException(), tag, message);
    }
}

// A null exception means the thrown value was not a std::exception. EarlyMethods, for example,
// yields "Exception while invoking TriggerActions on listener: early call" for an action queued
// under the default name.
void SafeInvoker::LogListenerException(const std::exception* exception,
                                       const std::string& actionName, const std::string& element) {
    const std::string message =
        "Exception while invoking " + actionName + " on listener: " + element;
    if (exception)
        AdsLogger::Main().ExceptionTag(*exception, kTag, message);
    else
        AdsLogger::Main().ExceptionTag(UnknownException(), kTag, message);
}

}  // namespace Zantry::Moxel::Internal::Ads
