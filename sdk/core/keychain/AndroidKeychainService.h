#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <shared_mutex>
#include <string>

#include "sdk/core/keychain/IKeychainService.h"

namespace Engine::Android {
class AndroidJavaObject;
}

namespace Zantry::Moxel::Core::Keychain {

// The keychain served by the publisher's Android plug-in. Without the plug-in (no current
// activity, a failed construction) it is inert: every call writes its error line to the
// engine log and answers its fallback, and IsReady is false. No exception leaves an
// operation. Each call attaches the calling thread to the Android runtime first.
class AndroidKeychainService final : public IKeychainService {
public:
    static constexpr const char* LogTag = "[AndroidKeychainService]";
    static constexpr const char* PluginClassName = "com.zantry.moxel.core.keychain.KeychainPlugin";

    // Builds the plug-in with the current activity, on the calling thread.
    AndroidKeychainService();
    ~AndroidKeychainService() override;

    // Already complete, whatever the plug-in's state.
    ::Engine::Task<void> WaitForReady(double timeoutSeconds = 10,
                                      ::Engine::CancellationToken token = {}) override;
    bool IsReady() override;
    bool HasKey(const std::string& key) override;
    bool SetString(const std::string& key, const std::string& value) override;
    std::string GetString(const std::string& key, const std::string& defaultValue) override;
    bool DeleteKey(const std::string& key) override;
    void Dispose() override;

private:
    using Plugin = ::Engine::Android::AndroidJavaObject;
    template <class R>
    R Invoke(const char* name, const std::function<R(const Plugin&)>& call, R fallback);

    std::shared_mutex lock_;
    // Read without the lock by IsReady, so swapped atomically.
    std::atomic<std::shared_ptr<const Plugin>> plugin_;
    std::atomic<bool> disposed_{false};
};

}  // namespace Zantry::Moxel::Core::Keychain
