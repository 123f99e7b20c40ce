#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/storage/DateTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "sdk/analytics/hub/DebugAnalyticsLog.h"
#include "sdk/debugger/framework/Screen.h"

namespace Zantry::Moxel::Debugger {

using ::Zantry::Moxel::Internal::Analytics::DebugAnalyticsLog;
using ::Zantry::Moxel::Internal::Analytics::DebugAnalyticsStateEnum;

class EventConsoleExportMenuScreen;
class EventConsoleExportTypeScreen;
class EventConsoleExportSelectScreen;

// The three sending marks of a record.
struct EventStateMarks {
    bool sending = false, sent = false, error = false;
    static EventStateMarks For(DebugAnalyticsStateEnum state);
};

// One row of the console.
class EventConsoleItem : public Engine::Component {
public:
    Engine::DateTime BoundTimestamp;
    std::string BoundEventId;
    Engine::Ref<Engine::UI::Label> eventNameText;
    Engine::Ref<Engine::UI::Label> details;
    Engine::Ref<Engine::UI::Label> timestamp;
    Engine::Ref<Engine::GameObject> sendingStatus, sentStatus, errorStatus;
    Engine::Ref<Engine::UI::Button> infoButton;

    void Bind(const DebugAnalyticsLog& log, std::function<void()> onInfo);
};

class EventConsoleSessionItem : public Engine::Component {
public:
    Engine::Ref<Engine::UI::Label> title;
    Engine::Ref<Engine::Transform> eventsContainer;
    Engine::Ref<Engine::UI::Button> copyButton;
    int _sessionCount = 0;
    std::string _sessionId;
    std::optional<Engine::DateTime> _chronologicalAnchor;

    void Setup(int number, const std::string& sessionId);
};

class EventConsoleErrorScreen : public Screen {
public:
    void ShowError(const std::string& error);
    std::string errorMessage;
};

class EventConsoleInformationScreen : public Screen {
public:
    static constexpr const char* DEFAULT_HEADER_FIELDS = "other header fields";
    static constexpr const char* EVENT_DATE_FORMAT = "dd/MM/yyyy HH:mm:ss";
    static constexpr const char* BIDFLOOR_PRESENT_COLOR = "#006400";
    static constexpr const char* BIDFLOOR_ABSENT_COLOR = "#FF0000";
    static constexpr size_t MAX_LENGTH = 50;

    Engine::Ref<EventConsoleErrorScreen> errorScreen;

    void Display(const DebugAnalyticsLog& log);
    const DebugAnalyticsLog& Record() const { return _log; }
    // The parameters as JSON, as the copy button puts them on the clipboard.
    std::string ParametersJson() const;
    // Section title to its lines (key, shown value).
    const std::map<std::string, std::vector<Engine::Ref<DebugTextPair>>>& Lists() const {
        return _lists;
    }
    static std::string Cut(const std::string& value);
    static bool HasBidfloor(const DebugAnalyticsLog& log);

private:
    DebugAnalyticsLog _log;
    std::map<std::string, std::vector<Engine::Ref<DebugTextPair>>> _lists;
};

// Hides event names from the console, for the process.
class EventConsoleFiltersScreen : public Screen {
public:
    Engine::Event<> OnHide;
    static bool IsEventNameVisibleInConsole(const std::string& name);
    static std::set<std::string> GetExcludedEventNamesSnapshot();
    static void SetVisible(const std::string& name, bool visible);
    static void ResetFilters();
    void OnScreenShow() override;
    void OnScreenHide() override;
    DebugToggleButton* MasterItem() const { return _masterItem.Get(); }

private:
    Engine::Ref<DebugToggleButton> _masterItem;
};

// The SDK's own analytics records, live, by session, newest first.
class EventConsoleListScreen : public Screen {
public:
    static constexpr const char* Tag = "EventConsoleListScreen";

    Engine::Ref<EventConsoleInformationScreen> _eventInformationScreen;
    Engine::Ref<EventConsoleFiltersScreen> _eventFiltersScreen;
    Engine::Ref<Engine::Transform> _sessionContainer;
    Engine::Ref<Engine::UI::Button> _recordButton, _flushButton, _filterButton, _exportButton;
    Engine::Ref<Engine::GameObject> _recordingImage, _pauseImage;
    Engine::Ref<Engine::UI::Button> _recordAtStartupBtnOn, _recordAtStartupBtnOff;
    Engine::Ref<EventConsoleExportMenuScreen> _exportMenuScreen;
    Engine::Ref<EventConsoleExportTypeScreen> _exportTypeScreen;
    Engine::Ref<EventConsoleExportSelectScreen> _exportSelectScreen;
    std::string _eventLogItemTemplate;
    std::string _sessionItemTemplate;

    // The records the console lists.
    static std::vector<DebugAnalyticsLog> WrapperLogs();

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    void Rebuild();
    void OnEventStateChanged(const DebugAnalyticsLog& log);

    // Sessions in display order, and the rows of one in display order.
    std::vector<EventConsoleSessionItem*> Sessions() const;
    std::vector<EventConsoleItem*> Rows(const EventConsoleSessionItem* session) const;
    EventConsoleItem* Row(const std::string& eventId) const;
    size_t PooledRows() const { return _eventPool.size(); }

private:
    void UpdateRecordControls();
    void OpenInformation(const std::string& eventId);
    void Place(const DebugAnalyticsLog& log);
    void Order(EventConsoleSessionItem* session);
    EventConsoleSessionItem* SessionFor(const std::string& sessionId);

    std::map<std::string, Engine::Ref<EventConsoleItem>> _eventDictionary;
    std::map<std::string, Engine::Ref<EventConsoleSessionItem>> _sessionDictionary;
    std::vector<Engine::Ref<EventConsoleItem>> _eventPool;
    bool _subscribed = false;
};

}  // namespace Zantry::Moxel::Debugger
