/*
 * Serves texts from a container held in the object, with shared locks for lookups and exclusive
 * ones for changes. WaitForReady returns at once when IsReady is true, and otherwise starts a task
 * that polls it until success, cancellation or the deadline.
 */
#include "sdk/core/keychain/IosKeychainService.h"

#include <chrono>
#include <mutex>

#include "engine/core/Exceptions.h"
#include "engine/sys/Tasks.h"

namespace Zantry::Moxel::Core::Keychain {

namespace {
using namespace std::chrono_literals;

::Engine::Task<void> PollUntilReady(IosKeychainService* self,
                                    std::chrono::steady_clock::time_point deadline,
                                    ::Engine::CancellationToken token) {
    // Readiness is tested before the token and the deadline, so becoming ready during the last
    // delay still counts as success.
    while (!self->IsReady()) {
        token.ThrowIfCancellationRequested();
        // With a timeout of 0.25 seconds the checks fall at roughly 0, 100, 200 and 300 ms, and
        // the last one throws.
        if (std::chrono::steady_clock::now() >= deadline)
            throw ::Engine::OperationCanceledException(
                "The keychain did not become ready in time.");
        co_await ::Engine::Tasks::Delay(100ms, token);
    }
}
}  // namespace

std::atomic<bool>& IosKeychainService::Available() {
    // One flag for the whole process, shared by all instances.
    static std::atomic<bool> available{true};
    return available;
}

::Engine::Task<void> IosKeychainService::WaitForReady(double timeoutSeconds,
                                                      ::Engine::CancellationToken token) {
    if (IsReady()) return ::Engine::Tasks::CompletedTask();
    // Fixed before the task starts, so time spent waiting to be scheduled counts towards the
    // timeout.
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                              std::chrono::duration<double>(timeoutSeconds));
    // The task captures a plain this pointer, so the service must outlive it.
    return ::Engine::Tasks::Run(
        [this, deadline, token] { return PollUntilReady(this, deadline, token); });
}

bool IosKeychainService::HasKey(const std::string& key) {
    std::shared_lock lock(lock_);
    return entries_.count(key) > 0;
}

bool IosKeychainService::SetString(const std::string& key, const std::string& value) {
    if (key.empty()) return false;
    std::unique_lock lock(lock_);
    entries_[key] = value;
    return true;
}

std::string IosKeychainService::GetString(const std::string& key, const std::string& defaultValue) {
    std::shared_lock lock(lock_);
    auto it = entries_.find(key);
    return it == entries_.end() ? defaultValue : it->second;
}

bool IosKeychainService::DeleteKey(const std::string& key) {
    if (key.empty()) return false;
    std::unique_lock lock(lock_);
    // Erasing an absent key does nothing, so true does not mean that the entry existed.
    entries_.erase(key);
    return true;
}

}  // namespace Zantry::Moxel::Core::Keychain
