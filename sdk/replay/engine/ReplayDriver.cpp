/*
 * Connects the replay orchestrator to the engine: binds it to a session, polls its configuration,
 * ticks it from frame updates and keeps touch and frame capture in step with it. A bind first
 * retires the previous orchestrator; FinishBinding then builds the new one and starts the poll,
 * whose answers are applied and followed by SyncCapture. The current driver, the retiring
 * orchestrator and the study pause are process-wide and outlast a single driver. The alive_ token
 * and the generation_ counter stop callbacks and polls left over from an earlier state.
 */
#include "sdk/replay/engine/ReplayDriver.h"

#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/sys/MainThreadContext.h"
#include "sdk/replay/core/FileReplayConfigStore.h"
#include "sdk/replay/core/NativeReplays.h"
#include "sdk/replay/core/OstrimSession.h"
#include "sdk/replay/core/ReplayProjectIdentity.h"
#include "sdk/replay/engine/EndOfFrameCapture.h"
#include "sdk/replay/engine/InteractionCapture.h"

using OstrimCore::ReplayOrchestrator;

namespace OstrimEngine {

// --- process-wide state -----------------------------------------------------------------

ReplayDriver*& ReplayDriver::CurrentSlot() {
    static ReplayDriver* current = nullptr;
    return current;
}

std::shared_ptr<ReplayOrchestrator>& ReplayDriver::RetiringSlot() {
    // Never deleted, so static destruction at exit does not release an orchestrator that is still
    // retiring.
    static auto* retiring = new std::shared_ptr<ReplayOrchestrator>;
    return *retiring;
}

bool& ReplayDriver::StudyPausedSlot() {
    static bool paused = false;
    return paused;
}

ReplayDriver* ReplayDriver::Current() { return CurrentSlot(); }

Engine::TimeSpan ReplayDriver::Now() {
    return Engine::TimeSpan::FromSeconds(Engine::Time::realtimeSinceStartupAsDouble());
}

bool ReplayDriver::OnWifi() {
    // A local-area connection counts as Wi-Fi; every other reachability gives false.
    return Engine::Application::internetReachability() ==
           Engine::NetworkReachability::ReachableViaLocalAreaNetwork;
}

ReplayDriver* ReplayDriver::CreateObject() {
    Engine::GameObject* object = Engine::GameObject::Create(ObjectName);
    object->hideFlags = Engine::HideFlags::HideAndDontSave;
    Engine::World::DontDestroyOnLoad(object);
    // The poll and the pause callback live in a component of their own, so they do not depend on
    // the driver's enabled flag, which SyncCapture clears when there is nothing to update.
    object->AddComponent<ReplayDriverRoutines>();
    auto* driver = object->AddComponent<ReplayDriver>();
    driver->SetEnabled(false);
    return driver;
}

// --- static entry points ----------------------------------------------------------------

void ReplayDriver::Install(const std::string& apiKey, const std::string& directory,
                           const std::optional<OstrimCore::ReplayClient>& client) {
    auto& session = OstrimCore::OstrimSession::Shared();
    const OstrimCore::OstrimOptions options = session.Options();
    ReplayDriver* driver = Current();
    if (!options.SessionReplayEnabled) {
        // Binding to nothing retires the running orchestrator and builds no new one.
        if (driver) driver->Bind(std::nullopt);
        return;
    }
    if (!driver) driver = CreateObject();
    // Set before Bind, which may finish at once and reach Refresh, where this flag decides whether
    // to poll.
    driver->locallyDisabled_ = !session.IsEnabled();
    driver->Bind(apiKey, directory, client, OstrimCore::NativeReplays::Create(),
                 std::make_shared<EngineReplayConfigTransport>(), &options);
}

void ReplayDriver::Log(const std::string& eventName) {
    ReplayDriver* driver = Current();
    if (!driver || driver->locallyDisabled_ || StudyPausedSlot()) return;
    // While a rebinding waits for the old orchestrator to retire, events are held with their time
    // and FinishBinding passes them to the new one. With neither an orchestrator nor a rebinding
    // the event is dropped.
    if (driver->orchestrator_)
        driver->orchestrator_->OnEvent(eventName);
    else if (driver->binding_)
        driver->held_->Add(eventName, Now());
    driver->SyncCapture();
}

void ReplayDriver::Disable() {
    ReplayDriver* driver = Current();
    if (!driver) return;
    driver->locallyDisabled_ = true;
    driver->held_->Clear();
    driver->CancelPoll();
    if (driver->orchestrator_) driver->orchestrator_->Disable(OnWifi(), driver->paused_);
    // During a rebinding orchestrator_ is null, so the retiring one has to be told separately.
    if (auto& retiring = RetiringSlot()) retiring->Disable(OnWifi(), driver->paused_);
    driver->SyncCapture();
}

void ReplayDriver::Enable() {
    ReplayDriver* driver = Current();
    if (!driver) return;
    driver->locallyDisabled_ = false;
    driver->Refresh();
}

void ReplayDriver::SetUserId(const std::optional<std::string>& userId) {
    ReplayDriver* driver = Current();
    if (!driver) return;
    if (driver->orchestrator_) driver->orchestrator_->SetUserId(userId);
    // The next orchestrator is built from the pending binding, so the id is written there too;
    // otherwise it would start with the older user. No id becomes an empty string.
    if (driver->pendingBinding_) driver->pendingBinding_->Client.UserId = userId.value_or("");
}

void ReplayDriver::SetStudyPaused(bool paused) {
    // Stored even when there is no driver; the next Bind reads it into paused_.
    StudyPausedSlot() = paused;
    if (ReplayDriver* driver = Current()) driver->ApplyPause();
}

// --- binding ----------------------------------------------------------------------------

void ReplayDriver::Bind(const std::string& apiKey, const std::string& directory,
                        const std::optional<OstrimCore::ReplayClient>& client,
                        std::shared_ptr<OstrimCore::INativeReplay> native,
                        std::shared_ptr<ICancelableReplayConfigTransport> transport,
                        const OstrimCore::OstrimOptions* options) {
    std::optional<Binding> binding;
    // Missing options count as replay enabled. Options that disable it leave the binding empty,
    // which just retires what is running.
    if (!options || options->SessionReplayEnabled) {
        binding = Binding{apiKey,
                          directory,
                          client.value_or(OstrimCore::ReplayClient{}),
                          std::move(native),
                          std::move(transport),
                          options ? std::optional(*options) : std::nullopt};
    }
    Bind(std::move(binding));
}

void ReplayDriver::Bind(std::optional<Binding> binding) {
    CurrentSlot() = this;
    paused_ = appBackgrounded_ || StudyPausedSlot();
    CancelPoll();
    config_.reset();
    transport_.reset();
    pendingBinding_ = std::move(binding);
    // A second Bind during a rebinding only replaces pendingBinding_: if A is retiring while B and
    // then C are bound, FinishBinding sees C alone.
    if (binding_) return;  // the running rebinding takes the newest pending binding
    binding_ = true;
    // Falls back to the process-wide slot, so a new driver also waits for an orchestrator left
    // behind by a destroyed one.
    std::shared_ptr<ReplayOrchestrator> retiring = orchestrator_ ? orchestrator_ : RetiringSlot();
    Engine::Task<void> retired;
    if (retiring) {
        RetiringSlot() = retiring;
        retired = retiring->Retire(OnWifi(), paused_);
    }
    orchestrator_.reset();
    ReleaseCapture();
    // Updates go on while the retiring orchestrator needs them; Active returns it because
    // orchestrator_ is now null.
    SetEnabled(retiring && retiring->NeedsUpdate());
    if (!retiring || retired.IsCompleted()) {
        FinishBinding();
        return;
    }
    // The inline continuation only posts, so FinishBinding runs later from the main-thread context
    // and not inside the call that completed the retirement. The token is checked there because
    // the driver may be gone by then.
    retired.OnCompleted(
        [alive = std::weak_ptr<bool>(alive_), this] {
            Engine::MainThreadContext::Post([alive, this] {
                if (!alive.expired()) FinishBinding();
            });
        },
        Engine::ContinueOn::Inline);
}

void ReplayDriver::FinishBinding() {
    binding_ = false;
    // A destroyed driver leaves the retiring slot as it is, for a later driver's Bind to pick up.
    if (destroyed_) return;
    RetiringSlot().reset();
    SetEnabled(false);
    std::optional<Binding> binding = std::move(pendingBinding_);
    pendingBinding_.reset();
    // Takes the held events out and leaves an empty list for the next rebinding, so no event is
    // handed over twice. With no binding they are discarded.
    std::shared_ptr<OstrimCore::HeldEvents> held = std::move(held_);
    held_ = std::make_shared<OstrimCore::HeldEvents>();
    if (!binding) return;

    options_ = binding->Options;
    transport_ = binding->Transport;
    const float dpi = Engine::Screen::dpi();
    // The scale is dpi / 160, so 480 gives 3. A dpi of 1 or less, such as 0, falls back to 2,
    // which also satisfies the constructor's above-zero check.
    touches_ = std::make_unique<InteractionCapture>(dpi > 1 ? dpi / 160.0 : 2.0);

    // The callbacks below capture a raw this, yet the orchestrator can outlive the driver in the
    // retiring slot; the weak token tells them whether the driver still exists.
    const std::weak_ptr<bool> alive = alive_;
    ReplayOrchestrator::Settings settings;
    settings.native = binding->Native;
    settings.directory = binding->Directory;
    settings.apiKey = binding->ApiKey;
    settings.client = binding->Client;
    settings.clock = &ReplayDriver::Now;
    // The frame gate closes before the stop and capture is released after it. SyncCapture
    // therefore leaves capture alone while StoppingCapture is true.
    settings.beforeStop = [alive, this] {
        if (!alive.expired() && frames_) frames_->CloseGate();
    };
    settings.afterStop = [alive, this] {
        if (!alive.expired()) ReleaseCapture();
    };
    settings.changed = [alive, this] {
        if (!alive.expired()) SyncCapture();
    };
    settings.metadata = MetadataScheduler;
    settings.log = [](const std::string& line) { Engine::Debug::Log(line); };
    settings.held = held;
    orchestrator_ = ReplayOrchestrator::Create(std::move(settings));

    Engine::Guid project;
    // Without a transport or a key that parses, config_ stays null and Refresh starts no poll.
    if (transport_ && OstrimCore::ReplayProjectIdentity::TryParse(binding->ApiKey, project)) {
        // The project id in the name keeps the cached configurations of two projects in one
        // directory apart.
        const std::string cache =
            (std::filesystem::path(binding->Directory) /
             ("replay-config-" + project.ToString("N") + ".json"))
                .string();
        config_ = std::make_unique<OstrimCore::ReplayConfigClient>(
            project.ToString(), transport_, std::make_shared<OstrimCore::FileReplayConfigStore>(cache),
            options_ ? options_->ConfigUrl : std::nullopt);
    }
    SyncCapture();
    Refresh();
}

// --- configuration poll -----------------------------------------------------------------

void ReplayDriver::Refresh() {
    // Cancelling first keeps it to one poll at a time and raises generation_, whose new value goes
    // to Poll below.
    CancelPoll();
    if (locallyDisabled_ || binding_ || !orchestrator_ || !config_ || paused_ || destroyed_) return;
    // Lets the new poll resume the orchestrator once, at its first effective configuration.
    resumePending_ = true;
    auto* routines = GetComponent<ReplayDriverRoutines>();
    if (!routines) routines = gameObject()->AddComponent<ReplayDriverRoutines>();
    poll_ = routines->StartCoroutine(Poll(generation_));
}

void ReplayDriver::CancelPoll() {
    // A poll started with generation 4 sees 5 at its next check and returns, even if it was not
    // stopped below.
    ++generation_;
    if (poll_) {
        auto poll = std::move(poll_);
        if (poll->IsRunning()) {
            if (auto* routines = GetComponent<ReplayDriverRoutines>()) routines->StopCoroutine(poll);
        }
    }
    if (transport_) transport_->Cancel();
}

std::optional<OstrimCore::ReplayLocalOptions> ReplayDriver::LocalOptions() const {
    if (!options_) return std::nullopt;
    OstrimCore::ReplayLocalOptions local;
    local.Fps = options_->Fps;
    local.ShortSide = options_->ShortSide;
    local.MaxDuration = options_->MaxDuration;
    local.MaxDiskMb = options_->MaxDiskMb;
    local.WifiOnly = options_->WifiOnly;
    local.AllowBackground = options_->AllowBackground;
    return local;
}

Engine::Routine ReplayDriver::Poll(int generation) {
    // The wait comes before the request, so several Refresh calls in one frame cancel each other's
    // polls and only the last one sends a GET.
    co_await Engine::NextFrame();
    for (;;) {
        if (locallyDisabled_ || generation_ != generation || !config_) co_return;
        Engine::Task<std::optional<std::string>> request =
            config_->Transport().GetAsync(config_->ArtifactUrl());
        co_await request;
        // The driver may have been disabled or rebound during the request; without this second
        // check an old answer could reach the new orchestrator.
        if (locallyDisabled_ || generation_ != generation || !config_) co_return;
        // A failed GET still completes, with no body, and is passed on; a cancelled one is not.
        if (request.IsCompletedSuccessfully()) config_->AcceptResponse(request.Result());

        const auto local = LocalOptions();
        const auto effective = config_->Effective(local ? &*local : nullptr);
        // A rate of 0 or less keeps the previous one. SyncCapture reads the value when it creates
        // a frame capture, so a running capture keeps its rate.
        if (effective && effective->Capture.Fps > 0) framesPerSecond_ = effective->Capture.Fps;
        const OstrimCore::ReplayConfigStatus status = config_->State().Status;
        if (orchestrator_) {
            // Without a configuration status the orchestrator is told to wait; otherwise it gets
            // the effective configuration, which may be null.
            if (status == OstrimCore::ReplayConfigStatus::None)
                orchestrator_->AwaitConfig(OnWifi(), paused_);
            else
                orchestrator_->Apply(effective.get(), OnWifi(), paused_);
        }
        SyncCapture();
        // Ends the polling; only another Refresh starts it again.
        if (status == OstrimCore::ReplayConfigStatus::Disabled) co_return;
        if (effective && resumePending_ && orchestrator_) {
            // Cleared so that later rounds of this poll apply changes without resuming again.
            resumePending_ = false;
            orchestrator_->Resume(OnWifi(), paused_);
        }
        co_await Engine::WaitForSecondsRealtime(ConfigPollIntervalSeconds);
    }
}

// --- frames -----------------------------------------------------------------------------

ReplayOrchestrator* ReplayDriver::Active() const {
    // The bound orchestrator comes first; the retiring one gets the frames only while none is
    // bound.
    if (orchestrator_) return orchestrator_.get();
    return RetiringSlot().get();
}

EndOfFrameCapture* ReplayDriver::Frames() const { return frames_.Get(); }

void ReplayDriver::Update() {
    ++updateCalls_;
    ReplayOrchestrator* active = Active();
    if (!active || !active->NeedsUpdate()) {
        // Nothing is left to update, so this switches the component off.
        SyncCapture();
        return;
    }
    std::optional<std::vector<OstrimCore::ReplayInteraction>> gestures;
    // Size and gestures are gathered only when a tick needs them, since Snapshot builds a new
    // vector; otherwise the gestures pointer is null.
    if (active->NeedsTick()) {
        active->SetFrameSize(Engine::Screen::width(), Engine::Screen::height());
        if (touches_ && touches_->IsRecording()) gestures = touches_->Snapshot();
    }
    active->Tick(gestures ? &*gestures : nullptr, OnWifi(), paused_);
    SyncCapture();
}

void ReplayDriver::SyncCapture() {
    if (destroyed_) return;
    ReplayOrchestrator* active = Active();
    // Works from the orchestrator's present state and not from what changed, so it can follow any
    // change and be called repeatedly.
    SetEnabled(active && active->NeedsUpdate());
    if (!orchestrator_) return;
    if (orchestrator_->IsCapturing()) {
        if (touches_ && !touches_->IsRecording()) touches_->Start();
        if (!frames_) {
            auto* frames = gameObject()->AddComponent<EndOfFrameCapture>();
            frames->FramesPerSecond = framesPerSecond_;
            // Stored before the start: if StartCapture throws, frames_ stays set, so the next sync
            // does not add another component and warn again.
            frames_ = frames;
            try {
                frames->StartCapture();
            } catch (const std::exception& e) {
                Engine::Debug::LogWarning(std::string("Ostrim: frame capture failed to start (") +
                                          e.what() + ")");
            }
        }
    } else if (!orchestrator_->StoppingCapture()) {
        ReleaseCapture();
    }
}

void ReplayDriver::ReleaseCapture() {
    // The returned gestures are dropped; the orchestrator gets them from the snapshots taken in
    // Update.
    if (touches_ && touches_->IsRecording()) touches_->Stop();
    if (EndOfFrameCapture* frames = frames_.Get()) {
        frames->StopCapture();
        frames_.Reset();
        Engine::Object::Destroy(frames);
    }
}

// --- pause and destruction --------------------------------------------------------------

void ReplayDriverRoutines::OnApplicationPause(bool paused) {
    if (auto* driver = GetComponent<ReplayDriver>()) driver->OnApplicationPause(paused);
}

void ReplayDriver::OnApplicationPause(bool paused) {
    // With the native lifecycle in use, the background state comes from SetApplicationBackgrounded
    // alone.
    if (UsesNativeApplicationLifecycle) return;
    appBackgrounded_ = paused;
    ApplyPause();
}

void ReplayDriver::SetApplicationBackgrounded(bool backgrounded) {
    appBackgrounded_ = backgrounded;
    ApplyPause();
}

void ReplayDriver::ApplyPause() {
    if (appBackgrounded_) {
        if (!paused_) BecomePaused();
        return;
    }
    // The pause holds while the app is in the background or the study is paused. Returning to the
    // foreground during a study pause finds both flags true and changes nothing; with the study
    // running, paused_ is true against false and the driver resumes below.
    if (paused_ == StudyPausedSlot()) return;
    if (StudyPausedSlot()) {
        BecomePaused();
        return;
    }
    // Cleared before Refresh, which starts no poll while paused.
    paused_ = false;
    Refresh();
    SyncCapture();
}

void ReplayDriver::BecomePaused() {
    paused_ = true;
    CancelPoll();
    // Events held before the pause are discarded, so a rebinding that finishes later does not
    // deliver them.
    held_->Clear();
    if (orchestrator_) orchestrator_->Background(OnWifi(), true);
    if (auto& retiring = RetiringSlot()) retiring->Background(OnWifi(), true);
    SyncCapture();
}

void ReplayDriver::OnDestroy() {
    // Set first: retiring may call back into SyncCapture, which must not enable the driver or add
    // components to an object being destroyed.
    destroyed_ = true;
    pendingBinding_.reset();
    CancelPoll();
    std::shared_ptr<ReplayOrchestrator> retiring = orchestrator_ ? orchestrator_ : RetiringSlot();
    if (retiring) {
        // The process-wide slot keeps the orchestrator alive after this driver, so its retirement
        // can finish and a later Bind can wait for it.
        RetiringSlot() = retiring;
        retiring->Retire(OnWifi(), paused_);
    }
    orchestrator_.reset();
    ReleaseCapture();
    // A newer driver may have taken the slot, so only its own entry is cleared.
    if (CurrentSlot() == this) CurrentSlot() = nullptr;
}

ReplayDriver::~ReplayDriver() {
    // Expires the tokens held by the orchestrator's callbacks and by a posted FinishBinding.
    alive_.reset();
    if (CurrentSlot() == this) CurrentSlot() = nullptr;
}

}  // namespace OstrimEngine
