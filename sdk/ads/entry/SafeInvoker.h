#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "sdk/core/utils/TypeName.h"

namespace Zantry::Moxel::Internal::Ads {

// Guarded calls into game and listener code: an exception is logged on AdsLogger.Main
// and goes no further. Main thread.
class SafeInvoker {
public:
    // Nothing for a missing action. The log line names the caller's tag and event.
    static void Invoke(const std::function<void()>& action, const std::string& tag,
                       const std::string& eventName);

    // Calls action(element) for each element of a snapshot of `listeners`; a throwing call
    // is logged (tag "SafeInvoker") and the next element still runs. `actionName` and
    // `describe` name the action and the element in that line.
    template <class T, class Action>
    static void Invoke(const std::vector<T>& listeners, Action&& action,
                       const std::string& actionName = "action",
                       const std::function<std::string(const T&)>& describe = nullptr) {
        const std::vector<T> snapshot = listeners;
        for (const T& element : snapshot) {
            try {
                action(element);
            } catch (const std::exception& e) {
                LogListenerException(&e, actionName,
                                     describe ? describe(element) : Describe(element));
            } catch (...) {
                LogListenerException(nullptr, actionName,
                                     describe ? describe(element) : Describe(element));
            }
        }
    }

private:
    template <class T>
    static std::string Describe(const T& element) {
        if constexpr (std::is_pointer_v<T>) {
            if (!element) return "null";
            return Core::Utils::TypeName::Of(typeid(*element));
        } else if constexpr (requires {
                                 element.get();
                                 *element;
                             }) {
            if (!element) return "null";
            return Core::Utils::TypeName::Of(typeid(*element));
        } else {
            return Core::Utils::TypeName::Of(typeid(T));
        }
    }
    static void LogListenerException(const std::exception* exception, const std::string& actionName,
                                     const std::string& element);
};

}  // namespace Zantry::Moxel::Internal::Ads
