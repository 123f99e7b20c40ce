#pragma once

#include <atomic>
#include <map>
#include <shared_mutex>
#include <string>

#include "sdk/core/keychain/IKeychainService.h"

namespace Zantry::Moxel::Core::Keychain {

// The keychain of iOS builds: entries in memory only. Nothing on this platform builds it.
class IosKeychainService final : public IKeychainService {
public:
    // Checks readiness every 100 ms until ready; cancelled by the token or after the
    // time-out.
    ::Engine::Task<void> WaitForReady(double timeoutSeconds = 10,
                                      ::Engine::CancellationToken token = {}) override;
    bool IsReady() override { return Available().load(); }
    bool HasKey(const std::string& key) override;
    // False for an empty key.
    bool SetString(const std::string& key, const std::string& value) override;
    std::string GetString(const std::string& key, const std::string& defaultValue) override;
    // False for an empty key.
    bool DeleteKey(const std::string& key) override;
    void Dispose() override { disposed_.exchange(true); }

    // Process-wide; true from the start.
    static std::atomic<bool>& Available();

private:
    std::shared_mutex lock_;
    std::map<std::string, std::string> entries_;
    std::atomic<bool> disposed_{false};
};

}  // namespace Zantry::Moxel::Core::Keychain
