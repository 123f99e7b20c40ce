/*
 * Declares the debugger's log console with its rows, message popup and options page, plus two
 * issue counters that live apart from the console. Issues travel as LogMessage values, the type
 * that LogsTracker queues and raises. One static filter, joining the per-type switches with the
 * search text, decides what the counters count. Because the filter and the search text are static,
 * a badge can apply them without holding a console, and a change to the filter's rules moves the
 * counters together.
 */
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "sdk/debugger/framework/Screen.h"
#include "sdk/debugger/pages/LogsTracker.h"

namespace Zantry::Moxel::Debugger {

class DebugLogMessagePopup : public Engine::Component {
public:
    Engine::Ref<Engine::UI::Label> _headerText;
    Engine::Ref<Engine::UI::Label> _bodyText;
    Engine::Ref<Engine::UI::Button> _closeScreen;
    void Awake() override;
    void Show(const std::string& header, const std::string& body);
};

class DebugLogMessageListItem : public Engine::Component {
public:
    Engine::Ref<Engine::UI::Label> _headerText;
    Engine::Ref<Engine::UI::Label> _bodyText;
    Engine::Ref<Engine::UI::Button> _button;
    Engine::Ref<Engine::UI::Image> _image;
    // Receives the item itself, so one handler can serve many rows and read logMessage from
    // whichever row it is given.
    std::function<void(DebugLogMessageListItem*)> _callback;
    // Held by value: the row keeps its text and stacktrace even after LogsTracker has dropped the
    // line from its ring or been cleared.
    LogMessage logMessage;

    void Setup(const LogMessage& message, Engine::Color tint,
               std::function<void(DebugLogMessageListItem*)> callback);
    std::string Header() const;
};

// Groups what the console keeps per issue type, so the three types share one shape and code can
// work on a group without naming the type.
struct LogTypeFields {
    Engine::Ref<Engine::UI::Toggle> toggle;
    Engine::Color color = Engine::Color::white();
    Engine::Ref<Engine::UI::Label> titleText;
    int count = 0;
};

// Switches the SDK's runtime debug logs and the per-module log filter.
class LogsOptionDebugScreen : public Screen {
public:
    Engine::Ref<Engine::GameObject> restartLogsView;
    void Awake() override;
    void Start() override;
    // Module label: lower case, underscores as blanks, first letter upper case.
    static std::string ModuleLabel(const std::string& moduleName);
    // Lends a raw pointer while the Ref stays with this screen, so callers must not delete it.
    DebugToggleButton* DebugLogsToggle() const { return enableDebugLogsToggle_.Get(); }
    const std::vector<Engine::Ref<DebugToggleButton>>& ModuleToggles() const {
        return _logFilterToggles;
    }

private:
    void SetDebugLogs(bool enabled);
    bool _originalDebugLogsEnabled = false;
    bool _debugLogsEnabled = false;
    Engine::Ref<DebugToggleButton> enableDebugLogsToggle_;
    std::vector<Engine::Ref<DebugToggleButton>> _logFilterToggles;
};

class LogConsoleDebugScreen : public Screen {
public:
    Engine::Ref<Engine::Transform> issueListItemParent;
    std::string issueListItemTemplate;
    Engine::Ref<DebugLogMessagePopup> logMessagePopup;
    Engine::Ref<Engine::UI::Button> clearAllButton;
    Engine::Ref<Engine::UI::Button> optionButton;
    Engine::Ref<LogsOptionDebugScreen> optionScreen;
    Engine::Ref<Engine::UI::ScrollView> issuesScrollRect;
    Engine::Ref<Engine::UI::Button> scrollDownButton;
    Engine::Ref<Engine::UI::InputField> searchInputField;
    Engine::Ref<Engine::UI::Label> searchCountText;
    // These three match the types that have a flag in DebugLogTypes; a new issue type needs a
    // group here and a flag and mask bit there.
    LogTypeFields exceptionFields, errorFields, warningFields;

    static Engine::Event<>& Closed();
    // Static because the counters below hold no pointer to a console yet must apply the same
    // search.
    static const std::string& SearchString();
    // Empty or blank search text, or the message holds it in any case.
    static bool MessageMatchesSearchText(const std::string& message);
    // The filter every counter shares: an enabled issue type whose message matches.
    static bool PassesFilter(const LogMessage& message);
    static void SetSearch(const std::string& text);

    std::shared_ptr<BadgeCounter> Counter() override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Search(const std::string& text);
    void SwitchType(Engine::LogType type, bool on);
    void ClearAll();
    int VisibleCount() const;
    // A live view and not a copy: it changes as items come and go, and the reference must not
    // outlive the screen.
    const std::deque<Engine::Ref<DebugLogMessageListItem>>& Items() const {
        return _issueMessageList;
    }

private:
    // Returns a pointer, not a reference, so it can answer null for a type without a group, such
    // as a plain Log line.
    LogTypeFields* Fields(Engine::LogType type);
    void AddItem(const LogMessage& message);
    void UpdateVisibility(DebugLogMessageListItem* item);
    void WriteTitles();
    void WriteResultCount();
    void DestroyItems();
    int _visibleCount = 0;
    std::deque<Engine::Ref<DebugLogMessageListItem>> _issueMessageList;
    bool _subscribed = false;
};

// The console's home menu badge: issues that pass the console's filter.
class IssuesCounter : public BadgeCounter {
public:
    // Ends counting even if the owner never called Stop. An explicit Stop is thus followed by a
    // second one here, so Stop must tolerate repeats and a counter that never started.
    ~IssuesCounter() override { Stop(); }
    void Start() override;
    void Stop() override;
    int Count() const { return _issuesCount; }

private:
    int _issuesCount = 0;
    bool _started = false;
};

// A number badge placed by a template anywhere, following the issue count.
class DebugIssueNumberBadge : public Engine::Component {
public:
    static constexpr const char* TAG = "DebugIssueNumberBadge";
    Engine::Ref<Engine::UI::Label> numberText;
    bool hideIfEmpty = true;
    Engine::Ref<Engine::GameObject> badgeObject;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    int Count() const { return _issuesCount; }

private:
    void Recount();
    void Show();
    // Kept separately from IssuesCounter's number, so a placed badge does not depend on the home
    // menu's counter existing.
    int _issuesCount = 0;
    bool _ready = false;
};

}  // namespace Zantry::Moxel::Debugger
