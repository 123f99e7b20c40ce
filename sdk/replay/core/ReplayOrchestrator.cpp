/*
 * Turns state changes of the replay engine into an ordered series of native calls that create,
 * start, capture, update and complete one live replay. Engine calls made through OnEngine have
 * their state compared before and after by React, which begins, updates or ends the live replay.
 * Advance then picks the next metadata call; busy_ allows one at a time, and its completion calls
 * Advance again, so the chain drives itself. Capture starts and stops use captureCalls_ and hold
 * Advance back until they settle. Unfinished rows are kept in the pending log, from which Resume
 * completes or abandons them.
 */
#include "sdk/replay/core/ReplayOrchestrator.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "engine/core/Exceptions.h"
#include "engine/storage/DateTime.h"
#include "sdk/replay/core/DeviceEligibility.h"
#include "sdk/replay/core/PendingReplayLog.h"
#include "sdk/replay/core/ReplayDefaults.h"
#include "sdk/replay/core/ReplayRules.h"

namespace fs = std::filesystem;

namespace OstrimCore {

namespace {

// An empty string counts as blank, because all_of is true for an empty range.
bool IsBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(),
                       [](unsigned char c) { return std::isspace(c) != 0; });
}

std::string Upper(std::string text) {
    // The cast to unsigned char matters: toupper is undefined for a negative char.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Sum of every file below `folder`; 0 when it is missing, -1 on an I/O or access error.
int64_t FolderBytes(const fs::path& folder) {
    std::error_code error;
    // exists returns false both for a missing folder and for a failed check; the error code tells
    // the two apart.
    if (!fs::exists(folder, error)) return error ? -1 : 0;
    int64_t total = 0;
    fs::recursive_directory_iterator it(folder, error), end;
    if (error) return -1;
    for (; it != end; it.increment(error)) {
        if (error) return -1;
        if (it->is_regular_file(error)) {
            const auto size = it->file_size(error);
            if (error) return -1;
            total += static_cast<int64_t>(size);
        }
        if (error) return -1;
    }
    // A failed increment turns the iterator into the end iterator, so the loop stops and the error
    // is seen here.
    return error ? -1 : total;
}

// Cuts the fraction, then drops an odd last pixel, with 2 as the floor: 405.9 becomes 405 and then
// 404, while 1 becomes 0 and then 2.
int EvenDown(double value) {
    const int whole = static_cast<int>(value);
    return std::max(2, whole - (whole % 2));
}

// A recording is found either as the current state or inside a finalizing one. The pointer is
// borrowed from the state, so it must not outlive it.
const Recording* RecordingOf(const ReplayState& state) {
    if (const auto* recording = state.As<Recording>()) return recording;
    if (const auto* finalizing = state.As<Finalizing>()) return finalizing->Replay.get();
    return nullptr;
}

}  // namespace

// Construction has two steps because Execute relies on weak_from_this, which yields nothing until
// a shared_ptr owns the object. Prepare therefore cannot run in the constructor.
std::shared_ptr<ReplayOrchestrator> ReplayOrchestrator::Create(Settings settings) {
    if (!settings.native)
        throw Engine::ArgumentNullException("Value cannot be null. (Parameter 'native')");
    if (IsBlank(settings.directory))
        throw Engine::ArgumentException("Directory is required. (Parameter 'directory')");
    // Copied now, since the settings are moved away on the next line.
    std::optional<std::string> apiKey = settings.apiKey;
    std::shared_ptr<ReplayOrchestrator> self(new ReplayOrchestrator(std::move(settings)));
    self->Prepare(apiKey);
    return self;
}

// The engine asks CheckEligibility through a captured this and gets a copy of the clock. engine_
// is declared last in the class, so the members that CheckEligibility reads are built before it.
ReplayOrchestrator::ReplayOrchestrator(Settings settings)
    : native_(std::move(settings.native)),
      directory_(std::move(settings.directory)),
      client_(settings.client.value_or(ReplayClient{})),
      clock_(settings.clock ? std::move(settings.clock)
                            : ReplayEngine::ClockFn([] { return Engine::TimeSpan(); })),
      changed_(std::move(settings.changed)),
      log_(std::move(settings.log)),
      beforeStop_(std::move(settings.beforeStop)),
      afterStop_(std::move(settings.afterStop)),
      engine_([this] { return CheckEligibility(); }, clock_, std::move(settings.roll),
              std::move(settings.held)) {
    // Copied rather than moved, because the choice of the capture scheduler below tests
    // settings.metadata again.
    metadata_ = settings.metadata
                    ? settings.metadata
                    : std::make_shared<ReplayMetadataScheduler>(MainThreadOwner());
    // A caller that supplies just a metadata scheduler gets capture calls on that same one. With
    // neither supplied, capture runs on its own background scheduler, so a long start does not
    // occupy the metadata queue.
    captureCalls_ = settings.captureCalls ? settings.captureCalls
                    : settings.metadata
                        ? settings.metadata
                        : std::make_shared<ReplayBackgroundScheduler>(MainThreadOwner());
    // Default limits apply until Apply brings a configuration.
    eligibility_.Eligibility = ReplayDefaults::Eligibility();
}

void ReplayOrchestrator::Prepare(const std::optional<std::string>& apiKey) {
    std::error_code error;
    fs::create_directories(directory_, error);
    // A folder that cannot be created is logged and preparation still goes ahead.
    if (error) Log("Ostrim: cannot create the replay folder (" + error.message() + ")");
    auto native = native_;
    const std::string key = apiKey.value_or("");
    const std::string directory = directory_;
    const std::string sdkVersion = client_.SdkVersion;
    // The operation gets copies and its own reference to the native player, so it does not depend
    // on this object. The completion may use a plain this, because Execute holds the orchestrator
    // alive while it runs.
    Execute([native, key, directory, sdkVersion] { native->Prepare(key, directory, sdkVersion); },
            [this](std::exception_ptr failure) {
                // Forgetting the last sent policy makes SendUploadPolicy below send the current
                // one to the newly prepared player, even if the answer has not changed.
                sentUploadsAllowed_.reset();
                prepared_ = failure == nullptr;
                // Set on failure too, so waiting rules are released either way. After a failure
                // prepared_ stays false and CheckEligibility refuses new recordings.
                prepareSettled_ = true;
                SendUploadPolicy();
                // The move empties the member, so the waiting rules are applied once.
                if (auto rules = std::move(rulesAwaitingPrepare_))
                    OnEngine([&] { engine_.Apply(rules); });
            });
}

// --- environment and policy --------------------------------------------------------------

bool ReplayOrchestrator::UploadsAllowed() const {
    // Network and app state must both agree. On Wi-Fi but in the background with allowBackground_
    // false, the answer is no.
    return (onWifi_ || !wifiOnly_) && (!inBackground_ || allowBackground_);
}

void ReplayOrchestrator::TakeEnvironment(bool onWifi, bool inBackground) {
    // Until the first report, onWifi_ and inBackground_ hold mere defaults, and SendUploadPolicy
    // stays silent.
    hasEnvironment_ = true;
    onWifi_ = onWifi;
    inBackground_ = inBackground;
    SendUploadPolicy();
}

void ReplayOrchestrator::SendUploadPolicy() {
    if (!prepared_ || !hasEnvironment_) return;
    const bool allowed = UploadsAllowed();
    if (sentUploadsAllowed_ && *sentUploadsAllowed_ == allowed) return;
    // Recorded before the call, so a policy that the player rejected is not sent again on each
    // tick, but when the answer changes.
    sentUploadsAllowed_ = allowed;
    try {
        native_->SetUploadsAllowed(allowed);
    } catch (const std::exception& e) {
        Log(std::string("Ostrim: the native player failed to take the upload policy (") +
            e.what() + ")");
    }
}

bool ReplayOrchestrator::ReadDevice(DeviceSnapshot& snapshot) {
    try {
        return native_->TryReadDevice(snapshot);
    } catch (...) {
        return false;  // a failing read is no data
    }
}

// The engine calls this to decide whether a recording may start or go on. A device that cannot be
// read does not block either case.
EligibilityResult ReplayOrchestrator::CheckEligibility() {
    // Tested first, so that a retired orchestrator refuses even a recording in progress.
    if (retired_) return EligibilityResult::Deny("the SDK is shutting down");
    DeviceSnapshot snapshot;
    // A running recording is judged by its own rules. It must not reach the live_ and busy_ test
    // below, since its own live replay and calls would deny it.
    if (engine_.State()->As<Recording>()) {
        if (!ReadDevice(snapshot)) return EligibilityResult::Allow();
        return DeviceEligibility::EvaluateWhileRecording(snapshot, &eligibility_);
    }
    if (!prepared_) return EligibilityResult::Deny("the native player is not ready");
    // busy_ also covers calls for resumed rows, so a new replay is refused while an older one has
    // a request in flight.
    if (live_ || busy_) return EligibilityResult::Deny("another replay is still uploading");
    if (!ReadDevice(snapshot)) return EligibilityResult::Allow();
    return DeviceEligibility::Evaluate(snapshot, &eligibility_);
}

// --- operations -------------------------------------------------------------------------

void ReplayOrchestrator::AwaitConfig(bool onWifi, bool inBackground) {
    // Rules are left untouched; this reports the environment and lets waiting uploads move on.
    TakeEnvironment(onWifi, inBackground);
    Advance();
}

void ReplayOrchestrator::Apply(const ReplayConfig* config, bool onWifi, bool inBackground) {
    std::shared_ptr<const ReplayRules> rules;
    if (config) {
        eligibility_.Eligibility = config->Eligibility;
        wifiOnly_ = config->Upload.WifiOnly;
        allowBackground_ = config->Upload.AllowBackground;
        // Must follow the two upload settings above, because it works out and sends the policy
        // from them.
        TakeEnvironment(onWifi, inBackground);
        // A negative limit becomes 0, which makes BeginResume abandon every stored row it
        // considers.
        maxPending_ = std::max(0, config->Storage.MaxPendingReplays);
        maxDiskMb_ = std::max(0, config->Storage.MaxDiskMb);
        fps_ = config->Capture.Fps;
        shortSide_ = config->Capture.ShortSide;
        bitrate_ = config->Capture.Bitrate;
        static const std::vector<ReplayTrigger> kNone;
        rules = std::make_shared<const ReplayRules>(config->SamplingRate,
                                                    config->Capture.MaxDuration,
                                                    config->Triggers ? *config->Triggers : kNone);
    } else {
        // Without a configuration the earlier upload, storage and capture settings stay in force;
        // just the rules are switched off.
        TakeEnvironment(onWifi, inBackground);
        rules = ReplayRules::Off();
    }
    // The first rules release the held events; met before the player is prepared, each
    // would be skipped as "not ready", so they wait for the preparation to settle.
    if (!prepareSettled_) {
        // A later Apply replaces rules that are still waiting, so the newest set wins.
        rulesAwaitingPrepare_ = std::move(rules);
        return;
    }
    OnEngine([&] { engine_.Apply(rules); });
}

void ReplayOrchestrator::OnEvent(const std::string& eventName) {
    OnEngine([&] { engine_.OnEvent(eventName); });
}

void ReplayOrchestrator::Tick(const std::vector<ReplayInteraction>* interactions, bool onWifi,
                              bool inBackground) {
    TakeEnvironment(onWifi, inBackground);
    // Stored before the engine ticks, because that tick may update or end the replay and Snapshot
    // copies gestures_. Null keeps the previous gestures.
    if (interactions) gestures_ = *interactions;
    OnEngine([&] { engine_.Tick(); });
}

void ReplayOrchestrator::Background(bool onWifi, bool inBackground) {
    // Must come before the engine call: if the recording ends, StopNative reads inBackground_ to
    // decide on a direct stop.
    TakeEnvironment(onWifi, inBackground);
    OnEngine([&] { engine_.Background(); });
}

void ReplayOrchestrator::Resume(bool onWifi, bool inBackground) {
    TakeEnvironment(onWifi, inBackground);
    // This just leaves a request; BeginResume takes it once preparation has succeeded. A request
    // made while uploads are barred is dropped rather than kept for later.
    if (!retired_ && UploadsAllowed()) resumeRequested_ = true;
    Advance();
}

void ReplayOrchestrator::Disable(bool onWifi, bool inBackground) {
    TakeEnvironment(onWifi, inBackground);
    // Otherwise rules that wait for preparation would switch the engine on again after this call.
    rulesAwaitingPrepare_.reset();
    OnEngine([&] { engine_.Disable(); });
}

Engine::Task<void> ReplayOrchestrator::Retire(bool onWifi, bool inBackground) {
    CancelResume();
    // Set before Disable, so that the capture is stopped directly and listeners are no longer
    // notified. The returned task completes in Advance once the live replay has no step left; if a
    // call is in flight, its completion gets there.
    retired_ = true;
    Disable(onWifi, inBackground);
    Advance();
    return retirement_.GetTask();
}

// Forgets the queued work but neither interrupts a call in flight nor touches the log, so the rows
// can be picked up by a later resume.
void ReplayOrchestrator::CancelResume() {
    resuming_.reset();
    abandoning_.reset();
    resumeRequested_ = false;
    flush_ = false;
}

void ReplayOrchestrator::SetUserId(const std::optional<std::string>& userId) {
    // A replay already live takes the new id at its next Snapshot; absent becomes an empty string.
    client_.UserId = userId.value_or("");
}

void ReplayOrchestrator::SetFrameSize(int width, int height) {
    // Begin reads the size, so a change during a recording affects the next replay.
    frameWidth_ = width;
    frameHeight_ = height;
}

void ReplayOrchestrator::SetEnvironment(bool onWifi, bool inBackground) {
    TakeEnvironment(onWifi, inBackground);
}

// A finalizing engine still needs ticks, not just a recording one.
bool ReplayOrchestrator::NeedsTick() const { return !engine_.State()->As<Idle>(); }

bool ReplayOrchestrator::NeedsUpdate() const {
    return NeedsTick() || busy_ || capture_ == Capture::Starting ||
           capture_ == Capture::StopAfterStart || capture_ == Capture::Stopping ||
           resumeRequested_ || resuming_.has_value() || flush_;
}

bool ReplayOrchestrator::MetadataIdle() const {
    // The engine's state is ignored here: a running capture with no call pending counts as idle,
    // although NeedsUpdate is true for it.
    return !busy_ && CaptureSettled() && !resumeRequested_ && !resuming_ && !flush_;
}

// --- reacting to the engine -------------------------------------------------------------

template <class Op>
void ReplayOrchestrator::OnEngine(Op op) {
    // Kept by value, because op may replace the engine's current state and React compares the two.
    const ReplayStatePtr before = engine_.State();
    op();
    React(before);
}

// Works on the transition: recording to finalizing ends the replay, recording to recording may
// send an update, and any other state to recording begins one.
void ReplayOrchestrator::React(const ReplayStatePtr& before) {
    const ReplayStatePtr now = engine_.State();
    // Comparing with the earlier state logs a skip once, not on each later tick that stays idle.
    if (const auto* idle = now->As<Idle>(); idle && now != before && idle->SkipReason)
        Log("Ostrim: replay skipped (" + *idle->SkipReason + ")");
    const bool wasRecording = before->As<Recording>() != nullptr;
    if (const auto* finalizing = now->As<Finalizing>();
        wasRecording && finalizing && finalizing->Reason == ReplayStopReason::Ineligible)
        Log("Ostrim: replay stopped (" + finalizing->Detail.value_or("") + ")");
    if (wasRecording) {
        if (now->As<Finalizing>())
            End();
        else if (now->As<Recording>())
            MaybeUpdate();
    } else if (now->As<Recording>()) {
        Begin();
    }
    Advance();
}

void ReplayOrchestrator::Begin() {
    if (!UploadsAllowed()) return;  // the engine records its window without capture
    const auto* recording = engine_.State()->As<Recording>();
    // Size, frame rate and bitrate are fixed here for the whole replay; a configuration applied
    // later affects the next one.
    const auto [width, height] = Fit(frameWidth_, frameHeight_, shortSide_);
    LiveReplay live;
    live.EngineId = recording->Id;
    PendingReplay& row = live.Row;
    row.LocalId = Engine::Guid::NewGuid();
    // BeginResume sorts by this value to treat the oldest rows first.
    row.CreatedUtcTicks = Engine::DateTime::UtcNow().Ticks();
    row.UserId = client_.UserId;
    row.Os = client_.Os;
    row.OsVersion = client_.OsVersion;
    row.Device = client_.Device;
    row.Locale = client_.Locale;
    row.Country = client_.Country;
    row.SdkVersion = client_.SdkVersion;
    row.StartedEvents = ReplayStartedEvent::From(recording->Hits);
    live.Width = width;
    live.Height = height;
    live.Fps = fps_;
    live.Bitrate = bitrate_;
    live_ = std::move(live);
    RefreshBytes(live_->Row);
    Advance();
}

void ReplayOrchestrator::End() {
    // A start still in flight cannot be stopped yet, so it is marked and Started performs the stop
    // when the result arrives.
    if (capture_ == Capture::Starting)
        capture_ = Capture::StopAfterStart;
    else if (capture_ == Capture::On)
        StopNative();
    if (live_) {
        // Must run before CaptureEnded below, while the engine still holds the finalizing state
        // from which the exact duration is taken.
        Snapshot(*live_, clock_());
        live_->Row.Finalized = true;
        // An unsent update is pointless now, since the completing call carries the whole row.
        live_->Update.reset();
        // Fixed at the moment of the end. If uploads are barred now, StepLive lets go of the
        // replay and its logged row waits for a resume.
        live_->FinishAllowed = UploadsAllowed();
        // A start that failed during the recording gets one more try, as the replay cannot be
        // completed without its id.
        if (live_->Stage == OpenStage::Failed && live_->FinishAllowed)
            live_->Stage = OpenStage::Start;
        // A row without an upload id is not logged, because ResumeNext could do nothing with it.
        if (!(live_->Row.VideoUploadId == Engine::Guid::Empty())) Remember(live_->Row);
    }
    if (const auto* finalizing = engine_.State()->As<Finalizing>())
        engine_.CaptureEnded(finalizing->Replay->Id);
    Advance();
}

void ReplayOrchestrator::MaybeUpdate() {
    // Updates need the id that StartReplay returns, so nothing is sent before that.
    if (!live_ || live_->Row.ReplayId == Engine::Guid::Empty() || !UploadsAllowed()) return;
    const Engine::TimeSpan now = clock_();
    // The period runs from the start of capture or the last update. With capture started at 12 s,
    // a tick at 16.9 s is skipped, one at 17 s sends, and the next is due at 22 s.
    if (now - lastUpdate_ < UpdatePeriod) return;
    lastUpdate_ = now;
    Snapshot(*live_, now);
    // Replaces an update still waiting behind another call, so just the newest one goes out.
    live_->Update = WireOf(live_->Row);
    Remember(live_->Row);
    Advance();
}

void ReplayOrchestrator::Snapshot(LiveReplay& live, Engine::TimeSpan now) const {
    const ReplayStatePtr& state = engine_.State();
    // Fallback when the engine is neither recording nor finalizing: the last known duration stays.
    double elapsed = live.Row.Duration;
    if (const auto* recording = state->As<Recording>()) {
        elapsed = std::max(0.0, (now - recording->StartedAt).TotalSeconds());
    } else if (const auto* finalizing = state->As<Finalizing>()) {
        // Uses the stop time, not now, so a late call does not lengthen the replay. Started at 10
        // s and stopped at 42.5 s gives 32.5; a negative span becomes 0.
        elapsed = std::max(0.0, (finalizing->StoppedAt - finalizing->Replay->StartedAt).TotalSeconds());
    }
    live.Row.Duration = elapsed;
    live.Row.UserId = client_.UserId;
    live.Row.Interactions = gestures_;
    // The id check keeps the events of another recording out of this row.
    if (const Recording* recording = RecordingOf(*state); recording && recording->Id == live.EngineId)
        live.Row.StartedEvents = ReplayStartedEvent::From(recording->Hits);
}

// Builds an independent copy that a queued operation can own while the row goes on changing.
// Creation ticks, byte count and the finalized flag are local bookkeeping and are left out.
ReplayWire ReplayOrchestrator::WireOf(const PendingReplay& row) const {
    ReplayWire wire;
    wire.LocalId = row.LocalId;
    wire.VideoUploadId = row.VideoUploadId;
    wire.ReplayId = row.ReplayId;
    wire.UserId = row.UserId;
    wire.Duration = row.Duration;
    wire.Interactions = row.Interactions;
    wire.StartedEvents = row.StartedEvents;
    wire.Os = row.Os;
    wire.OsVersion = row.OsVersion;
    wire.Device = row.Device;
    wire.Locale = row.Locale;
    wire.Country = row.Country;
    wire.SdkVersion = row.SdkVersion;
    return wire;
}

// --- capture ----------------------------------------------------------------------------

void ReplayOrchestrator::StartLiveCapture() {
    // Runs after StartReplay has answered. Meanwhile the recording may have ended or been
    // replaced, so both the row and the engine's recording id are checked.
    if (retired_ || !live_ || live_->Row.Finalized) return;
    const auto* recording = engine_.State()->As<Recording>();
    if (!recording || !(recording->Id == live_->EngineId)) return;
    const Engine::TimeSpan now = clock_();
    // The window ran out while the calls were in flight. A tick lets the engine end the recording
    // instead of starting a capture for no time.
    if (now >= recording->Until) {
        OnEngine([&] { engine_.Tick(); });
        return;
    }
    // Makes the first update due one full period after the capture begins.
    lastUpdate_ = now;
    const std::string folder =
        (fs::path(directory_) / Upper(live_->Row.LocalId.ToString()) / "capture").string();
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        Log("Ostrim: cannot create the capture folder (" + error.message() + ")");
        return;
    }
    // Set before queueing, so that End sees a start in progress and Advance holds back.
    capture_ = Capture::Starting;
    auto native = native_;
    // Shared by both lambdas, so the flag outlives this method and carries the result from the
    // operation to its completion.
    auto result = std::make_shared<bool>(false);
    const LiveReplay& live = *live_;
    captureCalls_->Execute(
        [native, result, w = live.Width, h = live.Height, fps = live.Fps, bitrate = live.Bitrate,
         folder] { *result = native->StartCapture(w, h, fps, bitrate, folder); },
        [weak = weak_from_this(), result](std::exception_ptr failure) {
            // An exception counts as a failed start, the same as a false result.
            if (auto self = weak.lock()) self->Started(!failure && *result);
        });
}

void ReplayOrchestrator::Started(bool started) {
    // The recording ended during the start. A capture that did start is stopped now; a failed one
    // has nothing to stop.
    if (capture_ == Capture::StopAfterStart) {
        if (started)
            StopNative();
        else
            capture_ = Capture::Off;
    } else {
        capture_ = started ? Capture::On : Capture::Off;
    }
    Advance();
    NotifyChanged();
}

void ReplayOrchestrator::StopNative() {
    if (beforeStop_) beforeStop_();
    // In the foreground the stop is queued, and the Stopping state holds Advance back until it is
    // done. In the background or after retirement the player is called directly, so the stop does
    // not depend on a later callback.
    if (!inBackground_ && !retired_) {
        capture_ = Capture::Stopping;
        auto native = native_;
        captureCalls_->Execute([native] { native->StopCapture(); },
                               [weak = weak_from_this()](std::exception_ptr) {
                                   auto self = weak.lock();
                                   if (!self) return;
                                   // Set whether or not the stop failed; otherwise Advance would
                                   // stay blocked in Stopping.
                                   self->capture_ = Capture::Off;
                                   if (self->afterStop_) self->afterStop_();
                                   self->Advance();
                                   self->NotifyChanged();
                               });
        return;
    }
    capture_ = Capture::Off;
    try {
        native_->StopCapture();
    } catch (const std::exception& e) {
        Log(std::string("Ostrim: the native player failed to stop the capture (") + e.what() +
            ")");
    }
    if (afterStop_) afterStop_();
}

// --- the step function ------------------------------------------------------------------

void ReplayOrchestrator::Execute(IReplayMetadataScheduler::Operation operation,
                                 std::function<void(std::exception_ptr)> completed) {
    // Advance returns at once while this is set, which keeps metadata calls one at a time. Callers
    // must therefore check it, or run inside a completion.
    busy_ = true;
    metadata_->Execute(std::move(operation), [weak = weak_from_this(), completed = std::move(
                                                                           completed)](
                                                 std::exception_ptr error) {
        // If the orchestrator is gone, the result is dropped. Otherwise the locked pointer keeps
        // it alive through all the steps below.
        auto self = weak.lock();
        if (!self) return;
        // Cleared before the completion, which may queue a follow-up call itself, as ResumeNext
        // does. That sets the flag again, and the Advance below then returns without starting a
        // second one.
        self->busy_ = false;
        completed(error);
        self->Advance();
        self->NotifyChanged();
    });
}

void ReplayOrchestrator::NotifyChanged() {
    if (!retired_ && changed_) changed_();
}

void ReplayOrchestrator::AbandonLiveRecording() {
    // Copied first, because live_ is destroyed on the next line.
    const ReplayId id = live_->EngineId;
    live_.reset();
    if (const auto* recording = engine_.State()->As<Recording>(); recording && recording->Id == id) {
        // The engine is called directly and not through OnEngine, so React does not run End for a
        // replay that no longer exists. The two calls take the engine out of this recording.
        engine_.Background();
        engine_.CaptureEnded(id);
    }
}

// Queues at most one call for the live replay and returns whether it did. Requires live_ to be
// set. The order is create, start, then updates while recording or completion once finalized.
bool ReplayOrchestrator::StepLive() {
    LiveReplay& live = *live_;
    auto native = native_;
    if (live.Stage == OpenStage::Create) {
        auto id = std::make_shared<Engine::Guid>();
        auto ok = std::make_shared<bool>(false);
        Execute([native, wire = WireOf(live.Row), id, ok] { *ok = native->CreateMultipart(wire, *id); },
                [this, id, ok](std::exception_ptr error) {
                    if (!live_) return;
                    // Success takes no exception, a true result and a non-empty id; anything less
                    // gives up the recording.
                    if (!error && *ok && !(*id == Engine::Guid::Empty())) {
                        live_->Row.VideoUploadId = *id;
                        live_->Stage = OpenStage::Start;
                        // From here on the log knows the upload, so a later run can finish it.
                        Remember(live_->Row);
                    } else {
                        AbandonLiveRecording();
                    }
                });
        return true;
    }
    // While recording, the start goes ahead at once; after the end it does so if uploads were
    // allowed at that moment.
    if (live.Stage == OpenStage::Start && (!live.Row.Finalized || live.FinishAllowed)) {
        auto id = std::make_shared<Engine::Guid>();
        auto ok = std::make_shared<bool>(false);
        Execute([native, wire = WireOf(live.Row), id, ok] { *ok = native->StartReplay(wire, *id); },
                [this, id, ok](std::exception_ptr error) {
                    if (!live_) return;
                    // Assumed failed until proven otherwise, so the early return below leaves a
                    // stage that is not retried until End resets it.
                    live_->Stage = OpenStage::Failed;
                    if (error || !*ok || *id == Engine::Guid::Empty()) return;
                    live_->Row.ReplayId = *id;
                    live_->Stage = OpenStage::Open;
                    // The id is saved before capture begins, so a resumed row can go straight to
                    // completion.
                    Remember(live_->Row);
                    StartLiveCapture();
                });
        return true;
    }
    if (live.Row.Finalized) {
        if (!(live.Row.ReplayId == Engine::Guid::Empty()) && live.FinishAllowed) {
            auto ok = std::make_shared<bool>(false);
            const Engine::Guid localId = live.Row.LocalId;
            Execute([native, wire = WireOf(live.Row), ok] { *ok = native->CompleteReplay(wire); },
                    [this, ok, localId](std::exception_ptr error) {
                        if (!error && *ok) Drop(localId);
                        // Released after a failure too: the row then stays in the log for a
                        // resume, and a new recording is no longer refused.
                        if (live_ && live_->Row.LocalId == localId) live_.reset();
                    });
            return true;
        }
        live_.reset();  // its row stays in the log for a later resume
        return false;
    }
    if (live.Update) {
        ReplayWire update = std::move(*live.Update);
        // Cleared before the call, so an update made while it is in flight is kept and sent next.
        live.Update.reset();
        // A failure is ignored, because each update carries the whole row and the next one or the
        // completion makes up for it.
        Execute([native, update = std::move(update)] { native->UpdateReplay(update); },
                [](std::exception_ptr) {});
        return true;
    }
    // Nothing to send right now, for example an open replay between two updates. Advance may then
    // use the time for stored rows.
    return false;
}

// Picks the next piece of work in a fixed order: live replay, rows to abandon, rows to resume,
// then a flush. It returns as soon as a call is queued, and that call's completion enters it
// again.
void ReplayOrchestrator::Advance() {
    for (;;) {
        if (busy_ || capture_ == Capture::Starting || capture_ == Capture::StopAfterStart ||
            capture_ == Capture::Stopping)
            return;
        if (!UploadsAllowed()) {
            CancelResume();
            // A finished replay is let go and its logged row waits; one still recording is kept,
            // since uploads may be allowed again before it ends.
            if (live_ && live_->Row.Finalized) live_.reset();
            break;
        }
        if (live_ && StepLive()) return;
        bool started = false;
        if (!resuming_ && resumeRequested_ && prepared_) BeginResume();
        if (abandoning_ && !abandoning_->empty()) {
            const Engine::Guid id = abandoning_->front();
            abandoning_->pop_front();
            auto native = native_;
            Execute([native, id] { native->Abandon(id); },
                    [this, id](std::exception_ptr error) {
                        // A failed abandon keeps the row, so the next resume considers it again.
                        if (!error) Drop(id);
                    });
            return;
        }
        if (resuming_ && !resuming_->empty()) {
            started = ResumeNext();
            if (started) return;
            // The row had nothing to send, so the loop takes the next one at once, as no
            // completion will call back.
            continue;
        }
        // An empty queue must become absent, or the next request could not begin a resume.
        resuming_.reset();
        if (flush_) {
            flush_ = false;
            auto native = native_;
            auto done = std::make_shared<std::vector<Engine::Guid>>();
            Execute([native, done] { *done = native->FlushUploads(); },
                    [this, done](std::exception_ptr error) {
                        if (error || done->empty()) return;
                        auto rows = PendingReplayLog::Load(directory_);
                        const size_t before = rows.size();
                        // The flush reports the local ids it finished; their rows leave the log,
                        // which is written again just when something was removed.
                        std::erase_if(rows, [&](const PendingReplay& row) {
                            return std::find(done->begin(), done->end(), row.LocalId) !=
                                   done->end();
                        });
                        if (rows.size() != before) PendingReplayLog::Save(directory_, rows);
                    });
            return;
        }
        // Serves a request that came in while an earlier resume was running: resuming_ is now
        // absent, so another pass can begin it.
        if (!started && resumeRequested_ && prepared_) continue;
        break;
    }
    // Reached with no call in flight. This can happen several times after retirement, and
    // TrySetResult accepts repeats.
    if (retired_) retirement_.TrySetResult();
}

void ReplayOrchestrator::BeginResume() {
    resumeRequested_ = false;
    std::vector<PendingReplay> rows = PendingReplayLog::Load(directory_);
    // The live replay has its own path through StepLive and must not be completed or abandoned
    // twice.
    if (live_)
        std::erase_if(rows, [&](const PendingReplay& row) { return row.LocalId == live_->Row.LocalId; });
    // Oldest first, so the limits below remove the oldest rows; rows with equal ticks keep their
    // log order.
    std::stable_sort(rows.begin(), rows.end(), [](const PendingReplay& a, const PendingReplay& b) {
        return a.CreatedUtcTicks < b.CreatedUtcTicks;
    });
    for (PendingReplay& row : rows) RefreshBytes(row);
    abandoning_.emplace();
    std::deque<PendingReplay> remaining(rows.begin(), rows.end());
    // Widened before multiplying, since 1024 MB is 1073741824 bytes and larger limits would
    // overflow an int.
    const int64_t diskLimit = static_cast<int64_t>(maxDiskMb_) * 1048576;
    auto total = [&] {
        int64_t sum = 0;
        for (const PendingReplay& row : remaining) sum += std::max<int64_t>(0, row.Bytes);
        return sum;
    };
    // Drops from the oldest end until both limits hold. With a limit of 1024 MB and rows of 600,
    // 300 and 400 MB, the total of 1300 is too high; dropping the first leaves 700, and the loop
    // stops.
    while (!remaining.empty() &&
           (remaining.size() > static_cast<size_t>(maxPending_) || total() > diskLimit)) {
        abandoning_->push_back(remaining.front().LocalId);
        remaining.pop_front();
    }
    flush_ = !remaining.empty();
    resuming_ = std::move(remaining);
}

bool ReplayOrchestrator::ResumeNext() {
    PendingReplay row = std::move(resuming_->front());
    resuming_->pop_front();
    // The upload exists but the replay was not started, so it is started first and completed from
    // the callback.
    if (row.ReplayId == Engine::Guid::Empty() && !(row.VideoUploadId == Engine::Guid::Empty())) {
        auto native = native_;
        auto id = std::make_shared<Engine::Guid>();
        auto ok = std::make_shared<bool>(false);
        Execute([native, wire = WireOf(row), id, ok] { *ok = native->StartReplay(wire, *id); },
                [this, row, id, ok](std::exception_ptr error) mutable {
                    if (error || !*ok || *id == Engine::Guid::Empty()) return;
                    row.ReplayId = *id;
                    // Saved before completing: if completion fails, the next resume skips the
                    // start.
                    Remember(row);
                    CompleteResumed(row);
                });
        return true;
    }
    if (!(row.ReplayId == Engine::Guid::Empty())) return CompleteResumed(row);
    // Without either id there is nothing to ask of the player, and Advance moves on.
    return false;
}

bool ReplayOrchestrator::CompleteResumed(const PendingReplay& row) {
    // Checked again because the environment may have changed while StartReplay was in flight; the
    // row then stays in the log.
    if (!UploadsAllowed()) return false;
    auto native = native_;
    auto ok = std::make_shared<bool>(false);
    const Engine::Guid localId = row.LocalId;
    Execute([native, wire = WireOf(row), ok] { *ok = native->CompleteReplay(wire); },
            [this, ok, localId](std::exception_ptr error) {
                if (!error && *ok) Drop(localId);
            });
    return true;
}

// --- rows -------------------------------------------------------------------------------

int64_t ReplayOrchestrator::MeasureBytes(const std::string& directory, const Engine::Guid& localId) {
    // Tries both spellings of the id, as case matters on some file systems. The first folder with
    // data wins and sizes are not added up, so where case does not matter the same folder is not
    // counted twice.
    const std::string lower = localId.ToString();
    const std::string upper = Upper(lower);
    const fs::path root(directory);
    int64_t size = FolderBytes(root / upper / "parts");
    if (size == 0) size = FolderBytes(root / lower / "parts");
    if (size <= 0) size = FolderBytes(root / upper / "capture");
    if (size <= 0) size = FolderBytes(root / lower / "capture");
    if (size <= 0) size = FolderBytes(root / "segments" / lower);
    if (size <= 0) size = FolderBytes(root / "segments" / upper);
    return size;
}

void ReplayOrchestrator::RefreshBytes(PendingReplay& row) const {
    const int64_t size = MeasureBytes(directory_, row.LocalId);
    // The count can grow but not shrink: 500 stored and 300 measured keeps 500, and a failed
    // measurement of -1 changes nothing.
    if (size >= 0) row.Bytes = std::max(row.Bytes, size);
}

void ReplayOrchestrator::Remember(PendingReplay& row) {
    RefreshBytes(row);
    std::vector<PendingReplay> rows = PendingReplayLog::Load(directory_);
    // The local id is the key: an existing row is replaced in place, a new one is appended.
    auto it = std::find_if(rows.begin(), rows.end(),
                           [&](const PendingReplay& r) { return r.LocalId == row.LocalId; });
    if (it != rows.end())
        *it = row;
    else
        rows.push_back(row);
    PendingReplayLog::Save(directory_, rows);
}

void ReplayOrchestrator::Drop(const Engine::Guid& localId) {
    std::vector<PendingReplay> rows = PendingReplayLog::Load(directory_);
    // A row that is not there is no error; the log is then saved unchanged.
    std::erase_if(rows, [&](const PendingReplay& r) { return r.LocalId == localId; });
    PendingReplayLog::Save(directory_, rows);
}

void ReplayOrchestrator::Log(const std::string& line) const {
    if (log_) log_(line);
}

// --- sizes ------------------------------------------------------------------------------

std::pair<int, int> ReplayOrchestrator::Fit(int screenWidth, int screenHeight, int shortSide) {
    const int side = std::max(2, shortSide);
    // Covers a frame size that was not set yet: 0 by 0 with a short side of 720 gives a 720 by 720
    // square.
    if (screenWidth < 2 || screenHeight < 2) {
        const int even = EvenDown(side);
        return {even, even};
    }
    // Scales by the shorter side whichever way the screen is turned. For 1170 by 2532 and 720 the
    // factor is about 0.615, giving 720 by 1558; the cap of 1 leaves 480 by 800 as it is.
    const double scale =
        std::min(1.0, static_cast<double>(side) / std::min(screenWidth, screenHeight));
    // Rounds before EvenDown cuts the fraction; otherwise a product of 719.9999 would end up as
    // 718 instead of 720.
    auto one = [scale](int screen) { return EvenDown(std::nearbyint(screen * scale)); };
    return {one(screenWidth), one(screenHeight)};
}

}  // namespace OstrimCore
