#include "engine/android/NativeMessages.h"

#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/sys/MainThreadContext.h"

namespace Engine::Android {

void NativeMessages::Send(const std::string& objectName, const std::string& method,
                          std::vector<std::string> args) {
    MainThreadContext::Post(
        [objectName, method, args = std::move(args)] { Deliver(objectName, method, args); });
}

bool NativeMessages::Deliver(const std::string& objectName, const std::string& method,
                             const std::vector<std::string>& args) {
    GameObject* target = GameObject::Find(objectName);
    if (!target) {
        Debug::LogWarning("Native message " + method + " dropped: no object named " + objectName);
        return false;
    }
    for (auto* receiver : target->GetComponents<INativeMessageReceiver>())
        if (receiver->OnNativeMessage(method, args)) return true;
    Debug::LogWarning("Native message " + method + " dropped: " + objectName +
                      " has no receiver for it");
    return false;
}

}  // namespace Engine::Android
