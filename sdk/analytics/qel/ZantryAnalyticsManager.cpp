#include "sdk/analytics/qel/ZantryAnalyticsManager.h"

#include "sdk/analytics/hub/AnalyticsDictionary.h"
#include "sdk/analytics/hub/AnalyticsEventLogger.h"
#include "sdk/analytics/hub/AnalyticsLog.h"
#include "sdk/analytics/hub/DictionaryExtensions.h"
#include "sdk/analytics/qel/GlobalContext.h"
#include "sdk/analytics/qel/PerEventContext.h"
#include "sdk/analytics/qel/QelContextVariables.h"
#include "sdk/analytics/qel/QelEvent.h"
#include "sdk/analytics/qel/QelEventBasicParameters.h"
#include "sdk/analytics/qel/QelJsonWriter.h"
#include "sdk/analytics/qel/QelLog.h"
#include "sdk/analytics/qel/Tracker.h"

namespace Zantry::Moxel::Internal::Analytics {

namespace {

struct ManagerState {
    bool isInitialized = false;
    std::vector<ZantryAnalyticsManager::QueuedEvent> queuedEvents;
    std::unique_ptr<GlobalContext> globalContext;
    std::unique_ptr<EventSpecificContext> eventSpecificContext;
    std::shared_ptr<QelEventBasicParameters> parameters;
    std::function<void()> newEvent;
    std::function<QelSessionInfo()> sessionInfoProvider;
};

ManagerState& S() {
    static ManagerState state;
    return state;
}

// What writing DictionaryExtensions::RemoveNullValues(dictionary) gives, without the copy:
// null entries are left out of this object and the objects in it, not out of lists.
void ObjectWithoutNulls(QelJsonWriter& writer, const AnalyticsDictionary& dictionary) {
    writer.BeginObject();
    for (const auto& entry : dictionary) {
        if (entry.value.IsNone()) continue;
        writer.Key(entry.key);
        if (const auto* nested = entry.value.Get<AnalyticsDictionary>())
            ObjectWithoutNulls(writer, *nested);
        else
            writer.Value(entry.value);
    }
    writer.EndObject();
}

// The data as JSON text, and whether that text is already in the record's compact form.
std::optional<std::string> DataJson(const AnalyticsDictionary* data, bool* dumpedForm = nullptr) {
    if (!data) return std::nullopt;
    QelJsonWriter writer(512);
    ObjectWithoutNulls(writer, *data);
    if (dumpedForm) *dumpedForm = writer.InDumpedForm();
    return writer.Take();
}

std::optional<std::string> ContextJson(const std::string& name,
                                       const AnalyticsDictionary* context,
                                       bool* dumpedForm = nullptr) {
    return QelContextVariables::Build(name, context, ZantryAnalyticsManager::GetGlobalContext(),
                                      ZantryAnalyticsManager::GetEventSpecificContext(),
                                      dumpedForm);
}

void RunNewEvent() {
    if (S().newEvent) S().newEvent();
}

}  // namespace

GlobalContext& ZantryAnalyticsManager::GetGlobalContext() {
    if (!S().globalContext) S().globalContext = std::make_unique<GlobalContext>();
    return *S().globalContext;
}

EventSpecificContext& ZantryAnalyticsManager::GetEventSpecificContext() {
    if (!S().eventSpecificContext)
        S().eventSpecificContext = std::make_unique<EventSpecificContext>();
    return *S().eventSpecificContext;
}

void ZantryAnalyticsManager::Init(std::shared_ptr<const IConfig> configuration,
                                  const std::string& proxyServer, const std::string& gatewayUrl,
                                  std::shared_ptr<QelEventBasicParameters> parameters,
                                  std::function<void()> newEvent) {
    if (S().isInitialized) return;
    S().isInitialized = true;
    S().parameters = std::move(parameters);
    S().newEvent = std::move(newEvent);
    Tracker::Initialise(std::move(configuration), proxyServer, gatewayUrl);

    auto queued = std::exchange(S().queuedEvents, {});
    for (auto& event : queued) {
        const std::string name = event.EventName;
        const std::optional<std::string> id = event.EventId;
        const std::optional<std::string> data = event.EventDataJson;
        InternalTrackEvent(event.EventName, std::move(event.EventDataJson),
                           std::move(event.EventType), std::move(event.EventContextVariablesJson),
                           std::move(event.EventId), std::move(event.SessionInfo));
        AnalyticsDictionary shown;
        if (data) {
            try {
                shown = AnalyticsDictionary::FromJson(*data);
            } catch (const std::exception&) {
            }
        }
        AnalyticsEventLogger::GetInstance().LogEventSentTo3RdParty(
            AnalyticsEventLogger::ZANTRY_ANALYTICS_WRAPPER_NAME, name, id.value_or(""), shown);
    }
}

bool ZantryAnalyticsManager::IsInitialized() {
    return S().isInitialized;
}

void ZantryAnalyticsManager::TrackEvent(QelEventName name, const AnalyticsDictionary* data,
                                        const std::optional<std::string>& type,
                                        const std::optional<std::string>& id,
                                        const AnalyticsDictionary* context) {
    const std::string text = QelEventNames::ToString(name);
    QelEvent::DumpedForm dumped;
    auto dataJson = DataJson(data, &dumped.data);
    auto contextJson = ContextJson(text, context, &dumped.context);
    RunNewEvent();
    InternalTrackEvent(text, std::move(dataJson), type, std::move(contextJson), id, std::nullopt,
                       dumped);
}

void ZantryAnalyticsManager::TrackEvent(QelEventName name,
                                        const std::optional<std::string>& dataJson,
                                        const std::optional<std::string>& type,
                                        const std::optional<std::string>& id,
                                        const AnalyticsDictionary* context) {
    TrackEvent(std::string(QelEventNames::ToString(name)), dataJson, type, id, context);
}

void ZantryAnalyticsManager::TrackEvent(const std::string& name,
                                        const std::optional<std::string>& dataJson,
                                        const std::optional<std::string>& type,
                                        const std::optional<std::string>& id,
                                        const AnalyticsDictionary* context) {
    QelEvent::DumpedForm dumped;
    auto contextJson = ContextJson(name, context, &dumped.context);
    RunNewEvent();
    InternalTrackEvent(name, dataJson, type, std::move(contextJson), id, std::nullopt, dumped);
}

void ZantryAnalyticsManager::TrackCustomEvent(const std::string& name,
                                              const std::optional<std::string>& type,
                                              const std::optional<std::string>& id,
                                              const AnalyticsDictionary* context) {
    QelEvent::DumpedForm dumped;
    auto contextJson = ContextJson(name, context, &dumped.context);
    RunNewEvent();
    InternalTrackEvent(name, std::nullopt, type, std::move(contextJson), id, std::nullopt, dumped);
}

void ZantryAnalyticsManager::InternalTrackEvent(const std::string& name,
                                                std::optional<std::string> dataJson,
                                                std::optional<std::string> type,
                                                std::optional<std::string> contextJson,
                                                std::optional<std::string> id,
                                                std::optional<QelSessionInfo> session,
                                                QelEvent::DumpedForm dumped) {
    if (!session) session = S().sessionInfoProvider ? S().sessionInfoProvider() : QelSessionInfo{};
    if (!S().isInitialized) {
        if (QelLog::IsDebugEnabled())
            QelLog::Debug(kTag,
                          "Add event " + name + " to the queue (" + dataJson.value_or("") + ")");
        S().queuedEvents.push_back({name, std::move(dataJson), std::move(type),
                                    std::move(contextJson), std::move(id), std::move(session)});
        return;
    }
    if (QelLog::IsDebugEnabled())
        QelLog::Debug(kTag, "Create event " + name + " (" + dataJson.value_or("") + ")");
    QelEvent::Create(name, *S().parameters, std::move(dataJson), std::move(contextJson),
                     std::move(type), &Tracker::TrackEvent, std::move(id), *session, dumped);
}

void ZantryAnalyticsManager::SetSessionInfoProvider(std::function<QelSessionInfo()> provider) {
    S().sessionInfoProvider = std::move(provider);
}

void ZantryAnalyticsManager::SetCustomLogger(std::shared_ptr<IQelCustomLog> logger) {
    AnalyticsLog::SetCustomLogger(std::move(logger));
}

std::shared_ptr<QelEventBasicParameters> ZantryAnalyticsManager::Parameters() {
    return S().parameters;
}

std::vector<ZantryAnalyticsManager::QueuedEvent> ZantryAnalyticsManager::QueuedEvents() {
    return S().queuedEvents;
}

void ZantryAnalyticsManager::StartTracker() {
    Tracker::Start();
}

void ZantryAnalyticsManager::StopTracker() {
    Tracker::Stop();
}

void ZantryAnalyticsManager::Reset() {
    S() = ManagerState();
}

}  // namespace Zantry::Moxel::Internal::Analytics
