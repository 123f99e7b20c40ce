#pragma once

#include <string>

#include "engine/sys/CancellationToken.h"
#include "engine/sys/Task.h"
#include "sdk/core/IDisposable.h"

namespace Zantry::Moxel::Core::Keychain {

// The SDK's store of short texts by name, such as the file system's encryption key. Any
// thread may call; no operation is meant for after Dispose.
class IKeychainService : public IDisposable {
public:
    // Completes when the keychain can be used.
    virtual ::Engine::Task<void> WaitForReady(double timeoutSeconds = 10,
                                              ::Engine::CancellationToken token = {}) = 0;
    virtual bool IsReady() = 0;
    virtual bool HasKey(const std::string& key) = 0;
    // Whether the value was stored.
    virtual bool SetString(const std::string& key, const std::string& value) = 0;
    // The stored text, else defaultValue.
    virtual std::string GetString(const std::string& key, const std::string& defaultValue) = 0;
    // Whether the entry is gone.
    virtual bool DeleteKey(const std::string& key) = 0;
};

}  // namespace Zantry::Moxel::Core::Keychain
