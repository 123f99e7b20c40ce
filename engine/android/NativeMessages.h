#pragma once

#include <string>
#include <vector>

namespace Engine::Android {

// A component that takes messages a plug-in sends to its object by name. Returns whether it
// knows `method`.
class INativeMessageReceiver {
public:
    virtual ~INativeMessageReceiver() = default;
    virtual bool OnNativeMessage(const std::string& method,
                                 const std::vector<std::string>& args) = 0;
};

// How a plug-in answers an object of the scene by its name. Any thread may send; delivery
// runs on the main thread at the next drain of its context. An object that is not there (or
// has no receiver for the method) is logged and the message dropped, as a device does.
class NativeMessages {
public:
    static void Send(const std::string& objectName, const std::string& method,
                     std::vector<std::string> args = {});
    // The delivery itself (main thread); false when nobody took the message.
    static bool Deliver(const std::string& objectName, const std::string& method,
                        const std::vector<std::string>& args);
};

}  // namespace Engine::Android
