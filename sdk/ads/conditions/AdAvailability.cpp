/*
 * Keeps one flag, whether at least one watched ad object is loaded, and raises events when it
 * flips. Add subscribes to the objects' load and show events, and those lead through
 * UpdateAvailability to a fresh look at the whole list. SetAvailability is where the flag is
 * stored and subscribers are told.
 */
#include "sdk/ads/conditions/AdAvailability.h"

#include "sdk/ads/AdsLogger.h"
#include "sdk/ads/controllers/IFullscreenController.h"
#include "sdk/ads/formats/ILoadable.h"

namespace Zantry::Moxel::Internal::Ads {

namespace {
constexpr const char* kTag = "AdAvailability";

// A null exception pointer means that something other than a std::exception was thrown, so there
// is only the message to log.
void LogSubscriberError(const std::exception* e, const char* eventName) {
    const std::string message =
        std::string("Exception while invoking ") + eventName + " on a subscriber";
    if (e)
        AdsLogger::Main().ExceptionTag(*e, kTag, message);
    else
        AdsLogger::Main().ErrorTag(kTag, message);
}
}  // namespace

// The subscriptions capture this object, and a watched object may outlive it, so they have to go
// first. No event is raised here.
AdAvailability::~AdAvailability() {
    for (const auto& weak : _loadables)
        if (auto loadable = weak.lock()) Unsubscribe(*loadable);
}

void AdAvailability::Add(IFullscreenController* controller) {
    if (!controller) return;
    Add(controller->GetLoadables());
}

void AdAvailability::Add(const std::vector<std::shared_ptr<ILoadable>>& loadables) {
    for (const auto& loadable : loadables) {
        if (!loadable) continue;
        _loadables.push_back(loadable);
        auto update = [this] { UpdateAvailability(); };
        loadable->LoadStarted().Add(Engine::Delegate<void()>::Keyed(this, update));
        loadable->LoadSuccess().Add(Engine::Delegate<void()>::Keyed(this, update));
        loadable->LoadFailed().Add(Engine::Delegate<void()>::Keyed(this, update));
        loadable->ShowStopped().Add(
            Engine::Delegate<void(bool)>::Keyed(this, [this](bool) { UpdateAvailability(); }));
    }
    // Runs once after the loop, so adding several loaded objects raises at most one change.
    SetAvailability(IsAnyLoaded());
}

void AdAvailability::Unsubscribe(ILoadable& loadable) {
    // Removal goes by the key, this object, so the empty body never runs; it only gives the
    // delegate the right type.
    const auto key = Engine::Delegate<void()>::Keyed(this, [] {});
    loadable.LoadStarted().Remove(key);
    loadable.LoadSuccess().Remove(key);
    loadable.LoadFailed().Remove(key);
    loadable.ShowStopped().Remove(Engine::Delegate<void(bool)>::Keyed(this, [](bool) {}));
}

void AdAvailability::Clear() {
    // One Remove per watch: an object watched twice loses both subscriptions.
    for (const auto& weak : _loadables)
        if (auto loadable = weak.lock()) Unsubscribe(*loadable);
    _loadables.clear();
    // With the list empty this is false, so subscribers hear a change only if an ad was available
    // before.
    SetAvailability(IsAnyLoaded());
}

bool AdAvailability::IsAnyLoaded() const {
    for (const auto& weak : _loadables)
        if (auto loadable = weak.lock(); loadable && loadable->IsLoaded()) return true;
    return false;
}

void AdAvailability::UpdateAvailability() {
    SetAvailability(IsAnyLoaded());
}

void AdAvailability::SetAvailability(bool availability) {
    if (availability == _isAvailable) return;
    // Stored before the events are raised, so a subscriber that asks IsAvailable sees the new
    // value.
    _isAvailable = availability;
    OnChanged.InvokeGuardedWith([](const std::exception* e) { LogSubscriberError(e, "OnChanged"); },
                                availability);
    if (!_isAvailable)
        OnNotAvailable.InvokeGuardedWith(
            [](const std::exception* e) { LogSubscriberError(e, "OnNotAvailable"); });
}

}  // namespace Zantry::Moxel::Internal::Ads
