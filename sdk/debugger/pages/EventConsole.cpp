#include "sdk/debugger/pages/EventConsole.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "sdk/analytics/hub/AnalyticsEventLogger.h"
#include "sdk/analytics/hub/AnalyticsLogger.h"
#include "sdk/core/threading/EngineThreadExecutor.h"
#include "sdk/core/utils/StringExtension.h"
#include "sdk/debugger/framework/Debugger.h"
#include "sdk/debugger/pages/EventConsoleExport.h"

namespace Zantry::Moxel::Debugger {

namespace {
using ::Zantry::Moxel::Internal::Analytics::AnalyticsDictionary;
using ::Zantry::Moxel::Internal::Analytics::AnalyticsEventLogger;
using ::Zantry::Moxel::Internal::Analytics::AnalyticsValue;
using Core::Utils::StringExtension;

std::set<std::string>& Excluded() {
    static auto* names = new std::set<std::string>();
    return *names;
}

// Newest first; equal times by event id, the greater first.
bool NewerFirst(const Engine::DateTime& ta, const std::string& ia, const Engine::DateTime& tb,
                const std::string& ib) {
    if (ta != tb) return ta > tb;
    return ia > ib;
}

std::string ValueText(const AnalyticsValue& value) {
    if (const auto* text = value.Get<std::string>()) return *text;
    AnalyticsDictionary holder;
    holder.Set("v", value);
    return nlohmann::ordered_json::parse(holder.ToJson())["v"].dump();
}

bool ReadsTrue(const AnalyticsValue& value) {
    if (const auto* flag = value.Get<bool>()) return *flag;
    if (const auto* text = value.Get<std::string>()) {
        std::string lower = *text;
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return lower == "true";
    }
    return false;
}
}  // namespace

EventStateMarks EventStateMarks::For(DebugAnalyticsStateEnum state) {
    EventStateMarks marks;
    switch (state) {
        case DebugAnalyticsStateEnum::ForwardedTo3rdParty: marks.sending = true; break;
        case DebugAnalyticsStateEnum::Sent: marks.sent = true; break;
        default: marks.error = true; break;
    }
    return marks;
}

void EventConsoleItem::Bind(const DebugAnalyticsLog& log, std::function<void()> onInfo) {
    BoundTimestamp = log.Timestamp;
    BoundEventId = log.EventId;
    if (eventNameText) eventNameText->text = log.EventName;
    if (details) details->text = log.AdditionalInformation;
    if (timestamp) timestamp->text = log.Timestamp.ToString("T");
    const EventStateMarks marks = EventStateMarks::For(log.StateEnum);
    if (sendingStatus) sendingStatus->SetActive(marks.sending);
    if (sentStatus) sentStatus->SetActive(marks.sent);
    if (errorStatus) errorStatus->SetActive(marks.error);
    if (infoButton) {
        infoButton->onClick.RemoveAllListeners();
        infoButton->onClick.AddListener(std::move(onInfo));
    }
}

void EventConsoleSessionItem::Setup(int number, const std::string& sessionId) {
    _sessionCount = number;
    _sessionId = sessionId;
    if (title) title->text = "Session " + std::to_string(number) + ": " + sessionId;
    if (copyButton) {
        copyButton->onClick.RemoveAllListeners();
        copyButton->onClick.AddListener([id = sessionId] { StringExtension::CopyToClipboard(id); });
    }
}

void EventConsoleErrorScreen::ShowError(const std::string& error) {
    errorMessage = error;
    ClearDisplay();
    Label("Error", error);
    CopyToClipboard("Copy error", "", error);
    Debugger::Show(this);
}

std::string EventConsoleInformationScreen::Cut(const std::string& value) {
    return value.size() <= MAX_LENGTH ? value : value.substr(0, MAX_LENGTH);
}

bool EventConsoleInformationScreen::HasBidfloor(const DebugAnalyticsLog& log) {
    if (const AnalyticsValue* top = log.Parameters.Find("has_bidfloor")) return ReadsTrue(*top);
    for (const auto& entry : log.Parameters)
        if (const auto* inner = entry.value.Get<AnalyticsDictionary>())
            if (const AnalyticsValue* v = inner->Find("has_bidfloor")) return ReadsTrue(*v);
    return false;
}

std::string EventConsoleInformationScreen::ParametersJson() const {
    return _log.Parameters.ToJson();
}

void EventConsoleInformationScreen::Display(const DebugAnalyticsLog& log) {
    _log = log;
    _lists.clear();
    ClearDisplay();
    title = log.EventName;
    Label("Event", log.EventName);
    Label("Date", log.Timestamp.ToString(EVENT_DATE_FORMAT));
    const EventStateMarks marks = EventStateMarks::For(log.StateEnum);
    Label("State", marks.sent ? "sent" : marks.sending ? "sending" : "error");
    Button("Copy JSON", [this] { StringExtension::CopyToClipboard(ParametersJson()); });
    if (!log.Error.empty())
        Button("See error", [this] {
            if (errorScreen) errorScreen->ShowError(_log.Error);
        });
    const std::string colour = HasBidfloor(log) ? BIDFLOOR_PRESENT_COLOR : BIDFLOOR_ABSENT_COLOR;
    auto line = [&](const std::string& section, const std::string& key, const AnalyticsValue& v) {
        const std::string value = ValueText(v);
        std::string text = StringExtension::BoldText(key) + ": " + Cut(value);
        if (key == "has_bidfloor" || key == "bidfloor") text = StringExtension::ColorText(text, colour);
        _lists[section].push_back(CopyToClipboard(text, "", value));
    };
    std::vector<const Internal::Analytics::AnalyticsEntry*> others;
    for (const auto& entry : log.Parameters) {
        const auto* inner = entry.value.Get<AnalyticsDictionary>();
        if (!inner) {
            others.push_back(&entry);
            continue;
        }
        OpenFoldout(entry.key, true);
        for (const auto& innerEntry : *inner) line(entry.key, innerEntry.key, innerEntry.value);
        CloseFoldout();
    }
    if (!others.empty()) {
        OpenFoldout(DEFAULT_HEADER_FIELDS, true);
        for (const auto* entry : others) line(DEFAULT_HEADER_FIELDS, entry->key, entry->value);
        CloseFoldout();
    }
}

bool EventConsoleFiltersScreen::IsEventNameVisibleInConsole(const std::string& name) {
    return !Excluded().contains(name);
}

std::set<std::string> EventConsoleFiltersScreen::GetExcludedEventNamesSnapshot() {
    return Excluded();
}

void EventConsoleFiltersScreen::SetVisible(const std::string& name, bool visible) {
    if (visible)
        Excluded().erase(name);
    else
        Excluded().insert(name);
}

void EventConsoleFiltersScreen::ResetFilters() {
    Excluded().clear();
}

void EventConsoleFiltersScreen::OnScreenShow() {
    ClearDisplay();
    std::set<std::string> names;
    for (const auto& log : EventConsoleListScreen::WrapperLogs()) names.insert(log.EventName);
    auto allOn = [names] {
        return std::all_of(names.begin(), names.end(), IsEventNameVisibleInConsole);
    };
    _masterItem = Toggle(
        "Toggle All", allOn(),
        [this, names](bool on) {
            for (const auto& name : names) SetVisible(name, on);
            RefreshWidgets();
        },
        allOn);
    for (const auto& name : names)
        Toggle(
            name, IsEventNameVisibleInConsole(name),
            [this, name](bool on) {
                SetVisible(name, on);
                RefreshWidgets();
            },
            [name] { return IsEventNameVisibleInConsole(name); });
}

void EventConsoleFiltersScreen::OnScreenHide() {
    OnHide.Invoke();
}

std::vector<DebugAnalyticsLog> EventConsoleListScreen::WrapperLogs() {
    return AnalyticsEventLogger::GetInstance().GetLocalAnalyticsLog(
        AnalyticsEventLogger::ZANTRY_ANALYTICS_WRAPPER_NAME);
}

void EventConsoleListScreen::Awake() {
    if (_recordButton)
        _recordButton->onClick.AddListener([this] {
            auto& l = AnalyticsEventLogger::GetInstance();
            l.SetAnalyticsEventRecording(!l.IsRecordingEvents());
            UpdateRecordControls();
        });
    auto flipStartup = [this] {
        AnalyticsEventLogger::SetRecordingAtStartup(!AnalyticsEventLogger::IsRecordingAtStartup());
        UpdateRecordControls();
    };
    if (_recordAtStartupBtnOn) _recordAtStartupBtnOn->onClick.AddListener(flipStartup);
    if (_recordAtStartupBtnOff) _recordAtStartupBtnOff->onClick.AddListener(flipStartup);
    if (_flushButton)
        _flushButton->onClick.AddListener([this] {
            AnalyticsEventLogger::GetInstance().FlushAnalyticsLogs();
            Rebuild();
        });
    if (_filterButton)
        _filterButton->onClick.AddListener([this] {
            if (_eventFiltersScreen) Debugger::Show(_eventFiltersScreen.Get());
        });
    if (_exportMenuScreen) {
        _exportMenuScreen->typeScreen = _exportTypeScreen;
        _exportMenuScreen->selectScreen = _exportSelectScreen;
    }
    if (_exportButton)
        _exportButton->onClick.AddListener([this] {
            if (_exportMenuScreen) Debugger::Show(_exportMenuScreen.Get());
        });
    if (_eventFiltersScreen)
        _eventFiltersScreen->OnHide.Add(
            Engine::Event<>::Handler::Keyed(static_cast<Engine::Object*>(this), [this] { Rebuild(); }));
}

void EventConsoleListScreen::Start() {
    if (!_subscribed) {
        _subscribed = true;
        AnalyticsEventLogger::OnAnalyticsEventStateChanged().Add(
            AnalyticsEventLogger::StateChangedEvent::Handler::Keyed(
                static_cast<Engine::Object*>(this),
                [this](const DebugAnalyticsLog& log, bool) { OnEventStateChanged(log); }));
    }
    Rebuild();
}

void EventConsoleListScreen::OnDestroy() {
    if (_subscribed)
        AnalyticsEventLogger::OnAnalyticsEventStateChanged().Remove(
            AnalyticsEventLogger::StateChangedEvent::Handler::Keyed(
                static_cast<Engine::Object*>(this), [](const DebugAnalyticsLog&, bool) {}));
    _subscribed = false;
}

void EventConsoleListScreen::OnEnable() {
    UpdateRecordControls();
}

void EventConsoleListScreen::UpdateRecordControls() {
    const bool recording = AnalyticsEventLogger::GetInstance().IsRecordingEvents();
    if (_recordingImage) _recordingImage->SetActive(recording);
    if (_pauseImage) _pauseImage->SetActive(!recording);
    const bool atStartup = AnalyticsEventLogger::IsRecordingAtStartup();
    if (_recordAtStartupBtnOn) _recordAtStartupBtnOn->gameObject()->SetActive(atStartup);
    if (_recordAtStartupBtnOff) _recordAtStartupBtnOff->gameObject()->SetActive(!atStartup);
}

void EventConsoleListScreen::Rebuild() {
    std::vector<DebugAnalyticsLog> logs = WrapperLogs();
    const bool any = !logs.empty();
    for (auto* button : {_flushButton.Get(), _filterButton.Get(), _exportButton.Get()})
        if (button) button->SetInteractable(any);
    std::erase_if(logs, [](const DebugAnalyticsLog& log) {
        return !EventConsoleFiltersScreen::IsEventNameVisibleInConsole(log.EventName);
    });
    std::stable_sort(logs.begin(), logs.end(), [](const auto& a, const auto& b) {
        return NewerFirst(a.Timestamp, a.EventId, b.Timestamp, b.EventId);
    });
    for (auto& [id, row] : _eventDictionary) {
        if (!row) continue;
        row->gameObject()->SetActive(false);
        row->transform()->SetParent(transform(), false);
        _eventPool.push_back(row);
    }
    _eventDictionary.clear();
    // Destruction waits for the frame's end; the sessions leave the list at once.
    for (auto& [id, session] : _sessionDictionary) {
        if (!session) continue;
        session->gameObject()->SetActive(false);
        session->transform()->SetParent(nullptr, false);
        Engine::Object::Destroy(session->gameObject());
    }
    _sessionDictionary.clear();
    for (const auto& log : logs) Place(log);
}

EventConsoleSessionItem* EventConsoleListScreen::SessionFor(const std::string& sessionId) {
    auto it = _sessionDictionary.find(sessionId);
    if (it != _sessionDictionary.end() && it->second) return it->second.Get();
    Engine::GameObject* object =
        Engine::Templates::Has(_sessionItemTemplate)
            ? Engine::Templates::Instantiate(_sessionItemTemplate, _sessionContainer.Get())
            : nullptr;
    auto* session = object ? object->GetComponent<EventConsoleSessionItem>() : nullptr;
    if (!session) return nullptr;
    session->Setup(0, sessionId);
    _sessionDictionary[sessionId] = session;
    return session;
}

void EventConsoleListScreen::Place(const DebugAnalyticsLog& log) {
    EventConsoleSessionItem* session = SessionFor(log.SessionId);
    if (!session) return;
    EventConsoleItem* row = nullptr;
    while (!row && !_eventPool.empty()) {
        row = _eventPool.back().Get();
        _eventPool.pop_back();
    }
    if (!row) {
        Engine::GameObject* object = Engine::Templates::Has(_eventLogItemTemplate)
                                         ? Engine::Templates::Instantiate(_eventLogItemTemplate)
                                         : nullptr;
        row = object ? object->GetComponent<EventConsoleItem>() : nullptr;
        if (!row) return;
    }
    row->transform()->SetParent(session->eventsContainer ? session->eventsContainer.Get()
                                                         : session->transform(),
                                false);
    row->gameObject()->SetActive(true);
    const std::string id = log.EventId;
    row->Bind(log, [this, id] { OpenInformation(id); });
    _eventDictionary[id.empty() ? "#" + std::to_string(_eventDictionary.size()) : id] = row;
    if (!session->_chronologicalAnchor || log.Timestamp < *session->_chronologicalAnchor)
        session->_chronologicalAnchor = log.Timestamp;
    Order(session);
}

void EventConsoleListScreen::OpenInformation(const std::string& eventId) {
    if (!_eventInformationScreen) return;
    for (const auto& log : WrapperLogs())
        if (log.EventId == eventId) {
            _eventInformationScreen->Display(log);
            Debugger::Show(_eventInformationScreen.Get());
            return;
        }
}

void EventConsoleListScreen::Order(EventConsoleSessionItem* session) {
    std::vector<EventConsoleItem*> rows = Rows(session);
    std::stable_sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) {
        return NewerFirst(a->BoundTimestamp, a->BoundEventId, b->BoundTimestamp, b->BoundEventId);
    });
    for (size_t i = 0; i < rows.size(); ++i) rows[i]->transform()->SetSiblingIndex(static_cast<int>(i));
    std::vector<EventConsoleSessionItem*> sessions;
    for (auto& [id, s] : _sessionDictionary)
        if (s) sessions.push_back(s.Get());
    std::stable_sort(sessions.begin(), sessions.end(), [](const auto* a, const auto* b) {
        if (a->_chronologicalAnchor != b->_chronologicalAnchor)
            return a->_chronologicalAnchor > b->_chronologicalAnchor;
        return a->_sessionId < b->_sessionId;
    });
    for (size_t i = 0; i < sessions.size(); ++i) {
        sessions[i]->transform()->SetSiblingIndex(static_cast<int>(i));
        sessions[i]->Setup(static_cast<int>(i) + 1, sessions[i]->_sessionId);
    }
}

std::vector<EventConsoleSessionItem*> EventConsoleListScreen::Sessions() const {
    std::vector<EventConsoleSessionItem*> sessions;
    if (!_sessionContainer) return sessions;
    for (int i = 0; i < _sessionContainer->childCount(); ++i)
        if (auto* s = _sessionContainer->GetChild(i)->gameObject()->GetComponent<EventConsoleSessionItem>())
            sessions.push_back(s);
    return sessions;
}

std::vector<EventConsoleItem*> EventConsoleListScreen::Rows(const EventConsoleSessionItem* session) const {
    std::vector<EventConsoleItem*> rows;
    Engine::Transform* container =
        session->eventsContainer ? session->eventsContainer.Get() : session->transform();
    for (int i = 0; i < container->childCount(); ++i)
        if (auto* row = container->GetChild(i)->gameObject()->GetComponent<EventConsoleItem>())
            rows.push_back(row);
    return rows;
}

EventConsoleItem* EventConsoleListScreen::Row(const std::string& eventId) const {
    auto it = _eventDictionary.find(eventId);
    return it == _eventDictionary.end() ? nullptr : it->second.Get();
}

void EventConsoleListScreen::OnEventStateChanged(const DebugAnalyticsLog& log) {
    ::Zantry::Moxel::Internal::Analytics::AnalyticsLogger::Main().DebugTag(
        Tag, "Handle new event emitted: " + log.ToString());
    if (log.WrapperName.find(AnalyticsEventLogger::ZANTRY_ANALYTICS_WRAPPER_NAME) ==
        std::string::npos)
        return;
    ::Zantry::Moxel::Internal::Utils::EngineThreadExecutor::Execute(
        [ref = Engine::Ref<EventConsoleListScreen>(this), log] {
            if (!ref || !EventConsoleFiltersScreen::IsEventNameVisibleInConsole(log.EventName))
                return;
            if (EventConsoleItem* row = log.EventId.empty() ? nullptr : ref->Row(log.EventId)) {
                const std::string id = log.EventId;
                row->Bind(log, [r = ref, id] {
                    if (r) r->OpenInformation(id);
                });
                for (const auto& [sid, s] : ref->_sessionDictionary)
                    if (s && sid == log.SessionId) ref->Order(s.Get());
            } else {
                ref->Place(log);
            }
            const bool any = !WrapperLogs().empty();
            for (auto* button : {ref->_flushButton.Get(), ref->_filterButton.Get(), ref->_exportButton.Get()})
                if (button) button->SetInteractable(any);
        });
}

}  // namespace Zantry::Moxel::Debugger
