#include "game/shell/ActionScheduler.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Engine.h"

namespace {

// The empty component the routines run on.
class CoroutineManagerHost : public Engine::Component {
public:
    void OnDestroy() override;
};

struct PendingCall {
    uint64_t id = 0;
    std::shared_ptr<Engine::Coroutine> handle;
};
struct OwnerEntry {
    std::vector<PendingCall> calls;  // start order
};

struct SchedulerState {
    Engine::Ref<CoroutineManagerHost> host;
    // Keyed by instance id, which no other object ever takes, so a new object at a freed
    // address never inherits a dead owner's calls.
    std::unordered_map<int, OwnerEntry> owners;
    uint64_t nextId = 1;
};
SchedulerState& S() {
    static SchedulerState s;
    return s;
}

void CoroutineManagerHost::OnDestroy() {
    // The scene that held the host is going: its calls end with it.
    if (!S().host || S().host.Get() == this) {
        S().host = nullptr;
        S().owners.clear();
    }
}

CoroutineManagerHost* EnsureHost() {
    if (!S().host) {
        auto* go = Engine::GameObject::Create("CoroutineManager");
        S().host = go->AddComponent<CoroutineManagerHost>();
        // A host made for an earlier scene is gone: so are the calls filed for it.
        S().owners.clear();
    }
    return S().host.Get();
}

void LogNullOwner() {
    Engine::Debug::LogError("ActionScheduler: the target object is null");
}

void Forget(int ownerId, uint64_t callId) {
    auto it = S().owners.find(ownerId);
    if (it == S().owners.end()) return;
    std::erase_if(it->second.calls, [callId](const PendingCall& c) { return c.id == callId; });
    if (it->second.calls.empty()) S().owners.erase(it);
}

Engine::Routine RunAfter(float delay, std::function<void()> action,
                         std::shared_ptr<const bool> ownerLife, int ownerId, uint64_t callId) {
    co_await Engine::WaitForSeconds(delay);
    if (action && *ownerLife) {
        try {
            action();
        } catch (const std::exception& e) {
            Engine::Debug::LogException(e);
        } catch (...) {
            Engine::Debug::LogError("ActionScheduler: a delayed call ended with an unknown error");
        }
    }
    Forget(ownerId, callId);
}

void StopAll(OwnerEntry& entry) {
    // Stop works on finished handles and on the running call itself (it ends when it
    // returns), so a call may cancel its own owner.
    for (auto& call : entry.calls) Engine::CoroutineScheduler::Stop(call.handle);
}

}  // namespace

void ActionScheduler::DelayedCall(float delay, const Engine::Object* owner,
                                  std::function<void()> action) {
    CoroutineManagerHost* host = EnsureHost();
    if (!owner || !owner->IsAlive()) {
        LogNullOwner();
        return;
    }
    const uint64_t id = S().nextId++;
    auto handle = host->StartCoroutine(
        RunAfter(delay, std::move(action), owner->LifeToken(), owner->GetInstanceID(), id));
    if (!handle || handle->IsFinished()) return;
    S().owners[owner->GetInstanceID()].calls.push_back({id, std::move(handle)});
}

void ActionScheduler::DelayedCall(float delay, std::function<void()> action) {
    CoroutineManagerHost* host = EnsureHost();
    DelayedCall(delay, host->gameObject(), std::move(action));
}

void ActionScheduler::Cancel(const Engine::Object* owner) {
    if (!owner) {
        LogNullOwner();
        return;
    }
    auto it = S().owners.find(owner->GetInstanceID());
    if (it == S().owners.end()) return;
    OwnerEntry entry = std::move(it->second);
    S().owners.erase(it);
    StopAll(entry);
}

void ActionScheduler::CancelAll() {
    auto owners = std::move(S().owners);
    S().owners.clear();
    for (auto& [id, entry] : owners) StopAll(entry);
}
