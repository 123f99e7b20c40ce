#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/storage/TimeSpan.h"
#include "sdk/replay/core/HeldEvents.h"
#include "sdk/replay/core/INativeReplay.h"
#include "sdk/replay/core/OstrimOptions.h"
#include "sdk/replay/core/ReplayClient.h"
#include "sdk/replay/core/ReplayConfigClient.h"
#include "sdk/replay/core/ReplayLocalOptions.h"
#include "sdk/replay/core/ReplayOrchestrator.h"
#include "sdk/replay/engine/EngineReplayConfigTransport.h"

namespace OstrimEngine {

class EndOfFrameCapture;
class InteractionCapture;
class ReplayDriverRoutines;

// The engine-side host of the recording pipeline, on a hidden object kept across loads. It
// binds an orchestrator and a configuration client to a key, a folder and a client, polls the
// configuration, ticks the orchestrator while it has work (disabled otherwise, so an idle
// library costs no frame callback), follows pause and resume, and starts and stops the touch
// and frame captures. Main thread.
class ReplayDriver : public Engine::Component {
public:
    static constexpr const char* ObjectName = "Ostrim Replay";

    struct Binding {
        std::string ApiKey;
        std::string Directory;
        OstrimCore::ReplayClient Client;
        std::shared_ptr<OstrimCore::INativeReplay> Native;
        std::shared_ptr<ICancelableReplayConfigTransport> Transport;
        std::optional<OstrimCore::OstrimOptions> Options;
    };

    // Creates or rebinds the driver from the configured session's options.
    static void Install(const std::string& apiKey, const std::string& directory,
                        const std::optional<OstrimCore::ReplayClient>& client = std::nullopt);
    static void Log(const std::string& eventName);
    static void Disable();
    static void Enable();
    static void SetUserId(const std::optional<std::string>& userId);
    static void SetStudyPaused(bool paused);
    static ReplayDriver* Current();
    // A hidden, never-saved object kept across loads, with a driver on it (unbound).
    static ReplayDriver* CreateObject();

    // A binding unless options are given with replay switched off.
    void Bind(const std::string& apiKey, const std::string& directory,
              const std::optional<OstrimCore::ReplayClient>& client,
              std::shared_ptr<OstrimCore::INativeReplay> native,
              std::shared_ptr<ICancelableReplayConfigTransport> transport,
              const OstrimCore::OstrimOptions* options);
    void Bind(std::optional<Binding> binding);
    void SetApplicationBackgrounded(bool backgrounded);

    bool HasConfigPoll() const { return poll_ != nullptr && poll_->IsRunning(); }
    bool HasConfigRequest() const { return transport_ && transport_->IsPending(); }
    bool IsCapturing() const { return orchestrator_ && orchestrator_->IsCapturing(); }

    std::shared_ptr<OstrimCore::IReplayMetadataScheduler> MetadataScheduler;
    float ConfigPollIntervalSeconds = 30;
    bool UsesNativeApplicationLifecycle = false;

    // For tests and benchmarks.
    int UpdateCalls() const { return updateCalls_; }
    OstrimCore::ReplayOrchestrator* Orchestrator() const { return orchestrator_.get(); }
    EndOfFrameCapture* Frames() const;
    InteractionCapture* Touches() const { return touches_.get(); }
    const OstrimCore::ReplayConfigClient* Config() const { return config_.get(); }
    bool IsPaused() const { return paused_; }

    void Update() override;
    // The engine's pause callback (through the always-enabled routines component).
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;
    ~ReplayDriver() override;

    // The library clock: the engine's real time since start-up.
    static Engine::TimeSpan Now();
    static bool OnWifi();

private:
    void FinishBinding();
    void Refresh();
    void CancelPoll();
    Engine::Routine Poll(int generation);
    std::optional<OstrimCore::ReplayLocalOptions> LocalOptions() const;
    void SyncCapture();
    void ReleaseCapture();
    void ApplyPause();
    void BecomePaused();
    OstrimCore::ReplayOrchestrator* Active() const;

    static ReplayDriver*& CurrentSlot();
    static std::shared_ptr<OstrimCore::ReplayOrchestrator>& RetiringSlot();
    static bool& StudyPausedSlot();

    std::shared_ptr<OstrimCore::ReplayOrchestrator> orchestrator_;
    std::unique_ptr<InteractionCapture> touches_;
    Engine::Ref<EndOfFrameCapture> frames_;
    std::unique_ptr<OstrimCore::ReplayConfigClient> config_;
    std::shared_ptr<ICancelableReplayConfigTransport> transport_;
    std::optional<OstrimCore::OstrimOptions> options_;
    std::shared_ptr<Engine::Coroutine> poll_;
    bool paused_ = false, appBackgrounded_ = false, locallyDisabled_ = false,
         resumePending_ = false;
    int framesPerSecond_ = 15;
    int generation_ = 0;
    std::optional<Binding> pendingBinding_;
    std::shared_ptr<OstrimCore::HeldEvents> held_ = std::make_shared<OstrimCore::HeldEvents>();
    bool binding_ = false, destroyed_ = false;
    int updateCalls_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// Runs the driver's configuration poll: routines stop with a disabled component, and the
// driver is disabled whenever it has no frame work.
// It also takes the pause callback, which the engine sends to enabled components only.
class ReplayDriverRoutines : public Engine::Component {
public:
    void OnApplicationPause(bool paused) override;
};

}  // namespace OstrimEngine
