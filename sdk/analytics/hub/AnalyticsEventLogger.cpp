/*
 * Keeps an in-memory list of analytics events and tells subscribers about each change to it.
 * Forwards, failures and upload results come in through thin public methods and meet in
 * LogEventLocallyIfRelevant, which builds an entry, then drops, appends or overwrites under
 * mutex_, and calls Notify once the lock is released. Upload results first go through
 * LogUploadResult, which parses each JSON line to recover the name and id. The event id ties a
 * later state to the entry already held, so the list and the id set have to change together.
 */
#include "sdk/analytics/hub/AnalyticsEventLogger.h"

#include <memory>
#include <optional>

#include "engine/core/Application.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/TimeSpan.h"
#include "sdk/analytics/hub/AnalyticsBindings.h"
#include "sdk/analytics/hub/AnalyticsClock.h"
#include "sdk/analytics/hub/AnalyticsLogger.h"
#include "sdk/analytics/hub/AnalyticsSessionManager.h"
#include "sdk/core/diagnostics/ExceptionExtensions.h"

namespace Zantry::Moxel::Internal::Analytics {

namespace {
using Core::Diagnostics::ExceptionExtensions;

// Touch the slot only with SlotMutex held; it stays null until GetInstance fills it.
std::unique_ptr<AnalyticsEventLogger>& Slot() {
    static std::unique_ptr<AnalyticsEventLogger> instance;
    return instance;
}
std::mutex& SlotMutex() {
    static std::mutex m;
    return m;
}

std::string BoldText(const std::string& text) {
    return "<b>" + text + "</b>";
}

// The whole-number test comes before the floating ones, so a double 4.0 reads "4", while 2.5 goes
// through to_string and reads "2.500000". A none value, a list or a map gives an empty text.
std::string ValueText(const AnalyticsValue& v) {
    if (const auto* s = v.Get<std::string>()) return *s;
    if (const auto n = v.AsInt64()) return std::to_string(*n);
    if (const auto* d = v.Get<double>()) return std::to_string(*d);
    if (const auto* f = v.Get<float>()) return std::to_string(*f);
    if (const auto* b = v.Get<bool>()) return *b ? "True" : "False";
    return "";
}

// "session_length: <b>2min</b> <b>5s</b>, game_count: <b>4</b>" from the event's data.
std::string AdditionalInformation(const AnalyticsDictionary& param) {
    const AnalyticsValue* data = param.Find("data");
    const auto* dict = data ? data->Get<AnalyticsDictionary>() : nullptr;
    if (!dict) return "";
    std::string text;
    if (const AnalyticsValue* length = dict->Find("session_length")) {
        if (const auto seconds = length->AsInt64()) {
            const Engine::TimeSpan span(*seconds * Engine::TimeSpan::TicksPerSecond);
            text = "session_length: ";
            // A part below one is left out and the space needs both parts: 125 seconds gives "2min
            // 5s", 120 gives "2min" and 42 gives "42s", each part in bold.
            if (span.Minutes() >= 1) text += BoldText(std::to_string(span.Minutes()) + "min");
            if (span.Minutes() >= 1 && span.Seconds() >= 1) text += " ";
            if (span.Seconds() >= 1) text += BoldText(std::to_string(span.Seconds()) + "s");
        }
    }
    if (const AnalyticsValue* games = dict->Find("game_count")) {
        // The comma is added only after a session part, so a lone game count starts the text.
        if (!text.empty()) text += ", ";
        text += "game_count: " + BoldText(ValueText(*games));
    }
    return text;
}

// States that a late forward may not replace; ForwardedTo3rdParty is not among them.
bool IsFinal(DebugAnalyticsStateEnum s) {
    return s == DebugAnalyticsStateEnum::ErrorSending || s == DebugAnalyticsStateEnum::Sent ||
           s == DebugAnalyticsStateEnum::SentButErrorFromServer ||
           s == DebugAnalyticsStateEnum::Error;
}
}  // namespace

AnalyticsEventLogger& AnalyticsEventLogger::GetInstance() {
    std::lock_guard<std::mutex> lock(SlotMutex());
    auto& slot = Slot();
    if (!slot) slot = std::make_unique<AnalyticsEventLogger>();
    return *slot;
}

void AnalyticsEventLogger::ResetInstance() {
    std::unique_ptr<AnalyticsEventLogger> dropped;
    {
        // The old logger is only moved out under the lock; it is destroyed when the function
        // returns, with SlotMutex already free. References obtained earlier from GetInstance
        // dangle from then on.
        std::lock_guard<std::mutex> lock(SlotMutex());
        dropped = std::move(Slot());
    }
    // The event is a separate static, so dropping the instance would leave its subscribers in
    // place.
    OnAnalyticsEventStateChanged().Clear();
}

AnalyticsEventLogger::StateChangedEvent& AnalyticsEventLogger::OnAnalyticsEventStateChanged() {
    static StateChangedEvent event;
    return event;
}

void AnalyticsEventLogger::Init() {
    // Going through the setter means recording subscribers hear of a start-up choice that differs
    // from the current switch.
    SetAnalyticsEventRecording(IsRecordingAtStartup());
}

bool AnalyticsEventLogger::IsRecordingAtStartup() {
    // A stored choice wins even when it is 0; the application identifier decides only while the
    // key is absent.
    if (Engine::PlayerPrefs::HasKey(LocalPrefRecordingAtStartupKey))
        return Engine::PlayerPrefs::GetInt(LocalPrefRecordingAtStartupKey, 0) == 1;
    return Engine::Application::identifier() == SdkTestApplicationIdentifier;
}

void AnalyticsEventLogger::SetRecordingAtStartup(bool value) {
    // Writes the preference only; the running switch changes at the next Init.
    Engine::PlayerPrefs::SetInt(LocalPrefRecordingAtStartupKey, value ? 1 : 0);
}

bool AnalyticsEventLogger::IsRecordingEvents() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return isRecordingEvents_;
}

void AnalyticsEventLogger::SetAnalyticsEventRecording(bool enabled) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (isRecordingEvents_ == enabled) return;
        isRecordingEvents_ = enabled;
    }
    // Called after the lock is released, because a subscriber that asks IsRecordingEvents would
    // otherwise lock the same non-recursive mutex twice.
    onRecordingStateChange_.Invoke(enabled);
}

void AnalyticsEventLogger::LogEventSentTo3RdParty(const std::string& wrapperName,
                                                  const std::string& eventName,
                                                  const std::string& eventId,
                                                  const AnalyticsDictionary& param) {
    LogEventLocallyIfRelevant(wrapperName, eventName, DebugAnalyticsStateEnum::ForwardedTo3rdParty,
                              eventId, param, "");
}

void AnalyticsEventLogger::LogEventException(const std::string& wrapperName,
                                             const std::string& eventName,
                                             const std::string& eventId,
                                             const AnalyticsDictionary& param,
                                             const std::exception& e) {
    LogEventLocallyIfRelevant(wrapperName, eventName, DebugAnalyticsStateEnum::Error, eventId,
                              param, e.what());
}

void AnalyticsEventLogger::LogEventLocallyIfRelevant(
    const std::string& wrapperName, const std::string& eventName, DebugAnalyticsStateEnum state,
    const std::string& eventId, const AnalyticsDictionary& param, const std::string& error) {
    // The entry is completed before mutex_ is taken, so the session manager and the clock are
    // never called under it.
    DebugAnalyticsLog entry;
    entry.EventId = eventId;
    entry.WrapperName = wrapperName;
    entry.EventName = eventName;
    entry.Parameters = param;
    entry.Error = error;
    entry.StateEnum = state;
    entry.SessionId = AnalyticsSessionManager::Instance().GetSessionInfo().id();
    entry.AdditionalInformation = AdditionalInformation(param);
    entry.Timestamp = AnalyticsClock::LocalNow();

    bool isUpdate = false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        const bool known = !eventId.empty() && logsIdList_.count(eventId) > 0;
        // A forward is never an update here, so with recording off it is dropped even for a known
        // id, while a Sent for that id still goes through.
        const bool update = known && state != DebugAnalyticsStateEnum::ForwardedTo3rdParty;
        if (!isRecordingEvents_ && !update) return;
        if (known) {
            DebugAnalyticsLog* stored = nullptr;
            for (auto& l : logsList_)
                if (l.EventId == eventId) {
                    stored = &l;
                    break;
                }
            // The set and the list are changed together, so this branch is a fallback that keeps
            // the event if they ever disagree.
            if (!stored) {
                logsList_.push_back(entry);
            } else {
                if (state == DebugAnalyticsStateEnum::ForwardedTo3rdParty &&
                    IsFinal(stored->StateEnum))
                    return;
                // The first timestamp survives while all other fields take the new values; it is
                // set on the local entry so that subscribers receive the same data as the list
                // holds.
                entry.Timestamp = stored->Timestamp;
                *stored = entry;
                isUpdate = true;
            }
        } else {
            // Makes room up front to spare early reallocations; it is no limit on the number of
            // entries.
            if (logsList_.empty()) logsList_.reserve(500);
            logsList_.push_back(entry);
            // Events without an id stay out of the set, so each one becomes its own entry.
            if (!eventId.empty()) logsIdList_.insert(eventId);
        }
    }
    // Passes the local copy with the lock released, so a subscriber may read or flush the log.
    Notify(entry, isUpdate);
}

void AnalyticsEventLogger::Notify(const DebugAnalyticsLog& entry, bool isUpdateFromExisting) {
    OnAnalyticsEventStateChanged().InvokeGuardedWith(
        [](const std::exception* e) {
            const std::string message =
                "OnAnalyticsEventStateChanged subscriber failed (logging continues): ";
            // The pointer is null when the subscriber threw something not derived from
            // std::exception.
            if (e)
                AnalyticsLogger::Main().ExceptionTag(*e, Tag, message);
            else
                AnalyticsLogger::Main().ErrorTag(Tag, message + "unknown exception");
        },
        entry, isUpdateFromExisting);
}

void AnalyticsEventLogger::LogEventsSentSuccessfully(const std::vector<std::string>& eventJsons) {
    LogUploadResult(eventJsons, DebugAnalyticsStateEnum::Sent, "");
}

void AnalyticsEventLogger::LogEventsSentError(const std::vector<std::string>& eventJsons,
                                              const std::string& error) {
    LogUploadResult(eventJsons, DebugAnalyticsStateEnum::SentButErrorFromServer, error);
}

void AnalyticsEventLogger::LogUploadResult(const std::vector<std::string>& eventJsons,
                                           DebugAnalyticsStateEnum state,
                                           const std::string& error) {
    for (const auto& line : eventJsons) {
        if (line.empty()) continue;
        AnalyticsDictionary parsed;
        try {
            parsed = AnalyticsDictionary::FromJson(line);
        } catch (const std::exception& e) {
            const std::string text = ExceptionExtensions::ToText(e);
            AnalyticsLogger::Main().ErrorTag(Tag, text);
            const auto& bindings = AnalyticsBindings::Get();
            if (bindings.logCrashReportingMessage) bindings.logCrashReportingMessage(text);
            if (bindings.logException) bindings.logException(e);
            // One unreadable line costs only its own entry; the loop goes on with the rest.
            continue;
        }
        const AnalyticsValue* name = parsed.Find("name");
        const AnalyticsValue* id = parsed.Find("id");
        // The whole parsed object serves as the parameters, so a top-level "data" map feeds the
        // additional information. A missing id becomes an empty text and can never update an
        // entry.
        LogEventLocallyIfRelevant(ZANTRY_ANALYTICS_WRAPPER_NAME, name ? ValueText(*name) : "",
                                  state, id ? ValueText(*id) : "", parsed, error);
    }
}

std::vector<DebugAnalyticsLog> AnalyticsEventLogger::GetLocalAnalyticsLog(
    const std::string& wrapperNameFilter) const {
    std::lock_guard<std::mutex> lock(mutex_);
    if (wrapperNameFilter.empty()) return logsList_;
    std::vector<DebugAnalyticsLog> out;
    for (const auto& l : logsList_)
        if (l.WrapperName.find(wrapperNameFilter) != std::string::npos) out.push_back(l);
    return out;
}

void AnalyticsEventLogger::FlushAnalyticsLogs() {
    std::lock_guard<std::mutex> lock(mutex_);
    // Both go together: an id left behind would still count as known, and a later Sent would be
    // stored even with recording off.
    logsList_.clear();
    logsIdList_.clear();
}

}  // namespace Zantry::Moxel::Internal::Analytics
