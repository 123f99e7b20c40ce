/*
 * Passes a provider's network changes on to subscribers, without repeats and not while the
 * application is paused. A provider callback enters through OnProviderChanged, which posts to the
 * main thread if it came from elsewhere; Process then either parks the state or has it fired. A
 * resume releases the parked state if it still differs from the last one fired. That last fired
 * state survives a stop, so a restart reports only a difference.
 */
#include "sdk/core/net/ConnectivityService.h"

#include "engine/core/Exceptions.h"
#include "engine/sys/MainThreadContext.h"
#include "sdk/core/net/AndroidConnectivityProvider.h"
#include "sdk/core/net/ApplicationReachabilityProvider.h"
#include "sdk/core/net/ConnectivityProbeProvider.h"
#include "sdk/core/settings/CoreSettings.h"
#include "sdk/core/settings/SettingsAsset.h"

namespace Zantry::Moxel::Core::Net {

namespace {
using ProviderHandler = IConnectivityProvider::ChangedEvent::Handler;
using PauseHandler = ::Engine::Delegate<void(bool)>;
}  // namespace

ConnectivityService::ConnectivityService(
    std::shared_ptr<Engine::IEngineLifecycleService> lifecycleService,
    std::shared_ptr<IConnectivityProvider> provider)
    : ConnectivityService(std::move(lifecycleService), std::move(provider),
                          Settings::SettingsAsset<Settings::CoreSettings>::Load()) {}

ConnectivityService::ConnectivityService(
    std::shared_ptr<Engine::IEngineLifecycleService> lifecycleService,
    std::shared_ptr<IConnectivityProvider> provider,
    std::shared_ptr<const Settings::CoreSettings> settings)
    : lifecycle_(std::move(lifecycleService)), provider_(std::move(provider)) {
    if (!::Engine::MainThreadContext::IsMainThread())
        throw ::Engine::InvalidOperationException(
            "ConnectivityService must be constructed on the main thread with a valid "
            "SynchronizationContext. Provider callbacks may arrive on background threads and "
            "would otherwise invoke subscribers off the main thread.");
    // OnProviderChanged compares against this id to choose between handling a change directly and
    // posting it.
    mainThreadId_ = std::this_thread::get_id();
    if (!provider_) {
        // Null settings take this branch, so the probe provider below is built from a non-null
        // pointer.
        if (!settings || settings->UseNetworkMonitorOnAndroid)
            provider_ = std::make_shared<AndroidConnectivityProvider>();
        else
            provider_ = std::make_shared<ConnectivityProbeProvider>(settings.get(), lifecycle_);
    }
    // Null settings do pick a provider but don't start it; monitoring then waits for a
    // StartMonitoring call.
    if (settings && settings->EnableConnectivityService && settings->AutoStartNetworkMonitor)
        StartMonitoring();
}

ConnectivityService::~ConnectivityService() {
    // Unsubscribes first, then clears the flag that queued steps share, so a step that runs later
    // sees false and doesn't touch the destroyed service.
    StopMonitoring();
    *alive_ = false;
}

std::shared_ptr<ConnectivityService> ConnectivityService::FromSettings(
    std::shared_ptr<Engine::IEngineLifecycleService> lifecycleService,
    std::shared_ptr<const Settings::CoreSettings> settings) {
    if (!settings || settings->EnableConnectivityService)
        return std::make_shared<ConnectivityService>(std::move(lifecycleService), nullptr,
                                                     std::move(settings));
    // The lifecycle is copied here because the service built next takes it too.
    auto provider = std::make_shared<ApplicationReachabilityProvider>(settings->PollingIntervalMs,
                                                                      lifecycleService);
    return std::make_shared<ConnectivityService>(std::move(lifecycleService), std::move(provider),
                                                 std::move(settings));
}

NetworkState ConnectivityService::CurrentState() const {
    const NetworkState state = provider_->CurrentState();
    return state == NetworkState::Unknown ? NetworkState::Connected : state;
}

void ConnectivityService::StartMonitoring() {
    bool expected = false;
    // The exchange lets one start through until the next stop, so the handlers below aren't added
    // twice.
    if (!started_.compare_exchange_strong(expected, true, std::memory_order_acq_rel)) return;
    provider_->OnConnectivityChanged().Add(
        ProviderHandler::Bind(this, &ConnectivityService::OnProviderChanged));
    if (lifecycle_) {
        lifecycle_->OnApplicationPauseEvent().Add(
            PauseHandler::Bind(this, &ConnectivityService::OnApplicationPause));
        // A pause that began before the subscription sends no event here, so the state is read
        // once; Process then parks the first state.
        isBackground_ = lifecycle_->PauseState();
    }
    provider_->StartMonitoring();
    // Reports the starting state. If the provider already raised it during its own start, the
    // comparison in Process drops the repeat.
    Process(CurrentState());
}

void ConnectivityService::StopMonitoring() {
    bool expected = true;
    if (!started_.compare_exchange_strong(expected, false, std::memory_order_acq_rel)) return;
    pendingState_.reset();
    isBackground_ = false;
    provider_->StopMonitoring();
    provider_->OnConnectivityChanged().Remove(
        ProviderHandler::Bind(this, &ConnectivityService::OnProviderChanged));
    if (lifecycle_)
        lifecycle_->OnApplicationPauseEvent().Remove(
            PauseHandler::Bind(this, &ConnectivityService::OnApplicationPause));
}

void ConnectivityService::OnProviderChanged(NetworkState state) {
    if (std::this_thread::get_id() == mainThreadId_) {
        if (IsStarted()) Process(state);
        return;
    }
    ::Engine::MainThreadContext::Post([this, alive = alive_, state] {
        // The flag is tested first because IsStarted reads a member of the service. A stop between
        // post and run drops the change.
        if (*alive && IsStarted()) Process(state);
    });
}

void ConnectivityService::OnApplicationPause(bool paused) {
    isBackground_ = paused;
    if (paused || !pendingState_) return;
    const NetworkState pending = *pendingState_;
    pendingState_.reset();
    if (pending != lastFiredState_) Fire(pending);
}

void ConnectivityService::Process(NetworkState state) {
    if (isBackground_) {
        // Overwrites any earlier parked state, so only the latest one is left at resume.
        pendingState_ = state;
        return;
    }
    if (state != lastFiredState_) Fire(state);
}

void ConnectivityService::Fire(NetworkState state) {
    // Recorded before the call, so a subscriber that causes the same state to be processed again
    // gets no second event.
    lastFiredState_ = state;
    changed_.Snapshot().Invoke(state);
}

}  // namespace Zantry::Moxel::Core::Net
