#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/TimeSpan.h"
#include "engine/sys/Task.h"
#include "engine/sys/TaskCompletionSource.h"
#include "sdk/replay/core/HeldEvents.h"
#include "sdk/replay/core/INativeReplay.h"
#include "sdk/replay/core/PendingReplay.h"
#include "sdk/replay/core/ReplayClient.h"
#include "sdk/replay/core/ReplayConfig.h"
#include "sdk/replay/core/ReplayEngine.h"
#include "sdk/replay/core/ReplaySchedulers.h"

namespace OstrimCore {

// Turns the engine's decisions into native work: one live replay at a time, created, started,
// captured, updated every 5 s and completed; rows with an upload id stay in the pending-replay
// log until completed, so a later run resumes them. Main thread; native metadata calls run
// one at a time through the metadata queue.
class ReplayOrchestrator : public std::enable_shared_from_this<ReplayOrchestrator> {
public:
    using Callback = std::function<void()>;
    using LogFn = std::function<void(const std::string&)>;

    static constexpr Engine::TimeSpan UpdatePeriod = Engine::TimeSpan(0, 0, 5);

    enum class Capture { Off = 0, Starting = 1, StopAfterStart = 2, On = 3, Stopping = 4 };
    enum class OpenStage { Create = 0, Start = 1, Open = 2, Failed = 3 };

    struct Settings {
        std::shared_ptr<INativeReplay> native;
        std::string directory;
        std::optional<std::string> apiKey;
        std::optional<ReplayClient> client;
        ReplayEngine::ClockFn clock;
        ReplayEngine::RollFn roll;
        Callback beforeStop;
        Callback afterStop;
        Callback changed;
        std::shared_ptr<IReplayMetadataScheduler> metadata;
        LogFn log;
        std::shared_ptr<IReplayMetadataScheduler> captureCalls;
        std::shared_ptr<HeldEvents> held;
    };

    // A null native module is an argument-null error ("native"); a blank directory an argument
    // error "Directory is required." ("directory"). Creates the folder and queues Prepare.
    static std::shared_ptr<ReplayOrchestrator> Create(Settings settings);

    void AwaitConfig(bool onWifi, bool inBackground);
    // Null: no configuration (rules off).
    void Apply(const ReplayConfig* config, bool onWifi, bool inBackground);
    void OnEvent(const std::string& eventName);
    void Tick(const std::vector<ReplayInteraction>* interactions, bool onWifi, bool inBackground);
    void Background(bool onWifi, bool inBackground);
    void Resume(bool onWifi, bool inBackground);
    void Disable(bool onWifi, bool inBackground);
    // Completes once this orchestrator has no more work for its live replay.
    Engine::Task<void> Retire(bool onWifi, bool inBackground);
    void CancelResume();
    void SetUserId(const std::optional<std::string>& userId);
    void SetFrameSize(int width, int height);
    void SetEnvironment(bool onWifi, bool inBackground);

    bool IsCapturing() const { return capture_ == Capture::On; }
    bool StoppingCapture() const { return capture_ == Capture::Stopping; }
    bool CaptureSettled() const { return capture_ == Capture::Off || capture_ == Capture::On; }
    bool NeedsTick() const;
    bool NeedsUpdate() const;
    bool MetadataIdle() const;
    Capture CaptureState() const { return capture_; }
    const ReplayEngine& Engine() const { return engine_; }
    bool UploadsAllowed() const;

    // The video size for a screen: the short side brought to `shortSide`, never enlarged,
    // both sides even and at least 2.
    static std::pair<int, int> Fit(int screenWidth, int screenHeight, int shortSide);
    // Total bytes of the replay's data in `directory`; 0 when missing, -1 on an I/O error.
    static int64_t MeasureBytes(const std::string& directory, const Engine::Guid& localId);

private:
    struct LiveReplay {
        ReplayId EngineId;
        PendingReplay Row;
        int Width = 0, Height = 0, Fps = 0, Bitrate = 0;
        OpenStage Stage = OpenStage::Create;
        std::optional<ReplayWire> Update;
        bool FinishAllowed = false;
    };

    explicit ReplayOrchestrator(Settings settings);
    void Prepare(const std::optional<std::string>& apiKey);

    EligibilityResult CheckEligibility();
    bool ReadDevice(DeviceSnapshot& snapshot);
    void TakeEnvironment(bool onWifi, bool inBackground);
    void SendUploadPolicy();
    template <class Op>
    void OnEngine(Op op);
    void React(const ReplayStatePtr& before);
    void Begin();
    void End();
    void MaybeUpdate();
    void StartLiveCapture();
    void Started(bool started);
    void StopNative();
    void Advance();
    // False when nothing was started.
    bool StepLive();
    void BeginResume();
    bool ResumeNext();
    bool CompleteResumed(const PendingReplay& row);
    void Execute(IReplayMetadataScheduler::Operation operation,
                 std::function<void(std::exception_ptr)> completed);
    void Snapshot(LiveReplay& live, Engine::TimeSpan now) const;
    ReplayWire WireOf(const PendingReplay& row) const;
    void RefreshBytes(PendingReplay& row) const;
    void Remember(PendingReplay& row);
    void Drop(const Engine::Guid& localId);
    void Log(const std::string& line) const;
    void NotifyChanged();
    void AbandonLiveRecording();

    std::shared_ptr<INativeReplay> native_;
    std::string directory_;
    ReplayClient client_;
    ReplayEngine::ClockFn clock_;
    std::vector<ReplayInteraction> gestures_;
    std::shared_ptr<IReplayMetadataScheduler> metadata_;
    std::shared_ptr<IReplayMetadataScheduler> captureCalls_;
    Callback changed_;
    LogFn log_;
    ReplayConfig eligibility_;  // only its Eligibility is read
    Engine::TaskCompletionSource<void> retirement_;
    std::optional<LiveReplay> live_;
    std::optional<std::deque<PendingReplay>> resuming_;
    std::optional<std::deque<Engine::Guid>> abandoning_;
    bool resumeRequested_ = false, flush_ = false, busy_ = false, prepared_ = false,
         prepareSettled_ = false, retired_ = false;
    std::shared_ptr<const ReplayRules> rulesAwaitingPrepare_;
    bool onWifi_ = true;
    std::optional<bool> sentUploadsAllowed_;
    bool hasEnvironment_ = false, inBackground_ = false;
    Engine::TimeSpan lastUpdate_;
    Capture capture_ = Capture::Off;
    bool wifiOnly_ = false;
    bool allowBackground_ = true;
    int maxPending_ = 2147483647;
    int maxDiskMb_ = 1024;
    int fps_ = 15, shortSide_ = 720, bitrate_ = 2000000;
    int frameWidth_ = 0, frameHeight_ = 0;
    Callback beforeStop_, afterStop_;
    ReplayEngine engine_;
};

}  // namespace OstrimCore
