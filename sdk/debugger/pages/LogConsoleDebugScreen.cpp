#include "sdk/debugger/pages/LogConsoleDebugScreen.h"

#include <algorithm>
#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "sdk/core/diagnostics/DiagnosticsServiceUtils.h"
#include "sdk/core/diagnostics/ZantryMoxelLogger.h"
#include "sdk/core/threading/EngineThreadExecutor.h"
#include "sdk/debugger/framework/Debugger.h"
#include "sdk/startup/logging/LoggerSettingsManager.h"

namespace Zantry::Moxel::Debugger {

namespace {
using Engine::LogType;
using ::Zantry::Moxel::Internal::DebugScreen::DebugLogTypes;
using Handler = LogsTracker::LogReceived::Handler;

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}
std::string& SearchText() {
    static auto* text = new std::string();
    return *text;
}
int CountPassing() {
    int count = 0;
    for (const LogMessage& line : LogsTracker::Issues())
        if (LogConsoleDebugScreen::PassesFilter(line)) ++count;
    return count;
}
}  // namespace

void DebugLogMessagePopup::Awake() {
    if (_closeScreen)
        _closeScreen->onClick.AddListener([this] { gameObject()->SetActive(false); });
}

void DebugLogMessagePopup::Show(const std::string& header, const std::string& body) {
    if (_headerText) _headerText->text = header;
    if (_bodyText) _bodyText->text = body;
    gameObject()->SetActive(true);
}

std::string DebugLogMessageListItem::Header() const {
    return "[" + logMessage.time + "]  " + logMessage.message;
}

void DebugLogMessageListItem::Setup(const LogMessage& message, Engine::Color tint,
                                    std::function<void(DebugLogMessageListItem*)> callback) {
    logMessage = message;
    _callback = std::move(callback);
    if (_headerText) _headerText->text = Header();
    if (_bodyText) _bodyText->text = message.stacktrace;
    if (_image) _image->color = tint;
    if (_button) {
        _button->onClick.RemoveAllListeners();
        _button->onClick.AddListener([this] {
            if (_callback) _callback(this);
        });
    }
}

Engine::Event<>& LogConsoleDebugScreen::Closed() {
    static auto* event = new Engine::Event<>();
    return *event;
}

const std::string& LogConsoleDebugScreen::SearchString() {
    return SearchText();
}

void LogConsoleDebugScreen::SetSearch(const std::string& text) {
    SearchText() = Lower(text);
}

bool LogConsoleDebugScreen::MessageMatchesSearchText(const std::string& message) {
    const std::string& search = SearchText();
    if (std::all_of(search.begin(), search.end(),
                    [](unsigned char c) { return std::isspace(c) != 0; }))
        return true;
    return Lower(message).find(search) != std::string::npos;
}

bool LogConsoleDebugScreen::PassesFilter(const LogMessage& message) {
    return DebugLogTypes::IsEnabled(message.logType) && MessageMatchesSearchText(message.message);
}

std::shared_ptr<BadgeCounter> LogConsoleDebugScreen::Counter() {
    return std::make_shared<IssuesCounter>();
}

LogTypeFields* LogConsoleDebugScreen::Fields(LogType type) {
    switch (type) {
        case LogType::Exception: return &exceptionFields;
        case LogType::Error: return &errorFields;
        case LogType::Warning: return &warningFields;
        default: return nullptr;
    }
}

void LogConsoleDebugScreen::Awake() {
    if (logMessagePopup) logMessagePopup->gameObject()->SetActive(false);
    if (optionButton)
        optionButton->onClick.AddListener([this] {
            if (optionScreen) Debugger::Show(optionScreen.Get());
        });
    if (clearAllButton) clearAllButton->onClick.AddListener([this] { ClearAll(); });
    if (scrollDownButton)
        scrollDownButton->onClick.AddListener([this] {
            if (issuesScrollRect) issuesScrollRect->SetVerticalNormalizedPosition(0);
        });
    if (searchInputField)
        searchInputField->onEndEdit.AddListener([this](const std::string& t) { Search(t); });
    for (LogType type : {LogType::Exception, LogType::Error, LogType::Warning}) {
        LogTypeFields* fields = Fields(type);
        if (!fields->toggle) continue;
        fields->toggle->SetIsOnWithoutNotify(DebugLogTypes::IsEnabled(type));
        fields->toggle->onValueChanged.AddListener([this, type](bool on) { SwitchType(type, on); });
    }
}

void LogConsoleDebugScreen::OnEnable() {
    if (!_subscribed) {
        LogsTracker::OnLogReceived().Add(
            Handler::Keyed(this, [this](const LogMessage& line) { AddItem(line); }));
        _subscribed = true;
    }
    for (const LogMessage& line : LogsTracker::Issues()) AddItem(line);
    WriteTitles();
    WriteResultCount();
}

void LogConsoleDebugScreen::OnDisable() {
    if (_subscribed) LogsTracker::OnLogReceived().Remove(Handler::Keyed(this, [](const LogMessage&) {}));
    _subscribed = false;
    DestroyItems();
    Closed().Invoke();
}

void LogConsoleDebugScreen::AddItem(const LogMessage& message) {
    LogTypeFields* fields = Fields(message.logType);
    if (!fields) return;
    DebugLogMessageListItem* item = nullptr;
    // The list follows the tracker's ring, so a long run's list stays bounded too: the
    // oldest item is reused for the new line.
    if (_issueMessageList.size() >= LogsTracker::Capacity) {
        item = _issueMessageList.front().Get();
        _issueMessageList.pop_front();
        if (item) {
            if (LogTypeFields* f = Fields(item->logMessage.logType)) --f->count;
            if (item->gameObject()->activeSelf()) --_visibleCount;
            item->gameObject()->SetActive(false);
            item->transform()->SetAsLastSibling();
        }
    }
    if (!item) {
        Engine::GameObject* object =
            Engine::Templates::Has(issueListItemTemplate)
                ? Engine::Templates::Instantiate(issueListItemTemplate, issueListItemParent.Get())
                : nullptr;
        item = object ? object->GetComponent<DebugLogMessageListItem>() : nullptr;
        if (!item) return;
        item->gameObject()->SetActive(false);
    }
    item->Setup(message, fields->color, [this](DebugLogMessageListItem* tapped) {
        if (logMessagePopup) logMessagePopup->Show(tapped->Header(), tapped->logMessage.stacktrace);
    });
    _issueMessageList.push_back(item);
    UpdateVisibility(item);
    ++fields->count;
    if (_subscribed && isActiveAndEnabled()) {
        WriteTitles();
        WriteResultCount();
    }
}

void LogConsoleDebugScreen::UpdateVisibility(DebugLogMessageListItem* item) {
    const bool was = item->gameObject()->activeSelf();
    const bool now = PassesFilter(item->logMessage);
    if (was != now) _visibleCount += now ? 1 : -1;
    item->gameObject()->SetActive(now);
}

void LogConsoleDebugScreen::Search(const std::string& text) {
    SetSearch(text);
    for (auto& item : _issueMessageList)
        if (item) UpdateVisibility(item.Get());
    WriteResultCount();
}

void LogConsoleDebugScreen::SwitchType(LogType type, bool on) {
    DebugLogTypes::Update(type, on);
    for (auto& item : _issueMessageList)
        if (item && item->logMessage.logType == type) UpdateVisibility(item.Get());
    WriteResultCount();
}

void LogConsoleDebugScreen::ClearAll() {
    LogsTracker::Clear();
    DestroyItems();
    WriteTitles();
    WriteResultCount();
}

int LogConsoleDebugScreen::VisibleCount() const {
    return _visibleCount;
}

void LogConsoleDebugScreen::DestroyItems() {
    for (auto& item : _issueMessageList)
        if (item) Engine::Object::Destroy(item->gameObject());
    _issueMessageList.clear();
    _visibleCount = 0;
    for (LogType type : {LogType::Exception, LogType::Error, LogType::Warning})
        Fields(type)->count = 0;
}

void LogConsoleDebugScreen::WriteTitles() {
    for (LogType type : {LogType::Exception, LogType::Error, LogType::Warning}) {
        LogTypeFields* fields = Fields(type);
        if (fields->titleText)
            fields->titleText->text = std::string(Engine::LogTypeName(type)) + " (" +
                                      std::to_string(LogsTracker::CountFor(type)) + ")";
    }
}

void LogConsoleDebugScreen::WriteResultCount() {
    if (searchCountText) searchCountText->text = "[" + std::to_string(VisibleCount()) + " results]";
}

void IssuesCounter::Start() {
    _issuesCount = CountPassing();
    if (update) update(_issuesCount);
    if (_started) return;
    _started = true;
    LogsTracker::OnLogReceived().Add(Handler::Keyed(this, [this](const LogMessage& line) {
        if (!LogConsoleDebugScreen::PassesFilter(line)) return;
        ++_issuesCount;
        if (update) update(_issuesCount);
    }));
}

void IssuesCounter::Stop() {
    if (!_started) return;
    _started = false;
    LogsTracker::OnLogReceived().Remove(Handler::Keyed(this, [](const LogMessage&) {}));
}

void DebugIssueNumberBadge::Awake() {
    if (!numberText || !badgeObject) {
        Core::ZantryMoxelLogger::Debugger().ErrorTag(TAG, "UI elements are not assigned!");
        SetEnabled(false);
        return;
    }
    _ready = true;
    LogConsoleDebugScreen::Closed().Add(Engine::Event<>::Handler::Keyed(this, [this] { Recount(); }));
    Recount();
}

void DebugIssueNumberBadge::OnEnable() {
    if (!_ready) return;
    Recount();
    LogsTracker::OnLogReceived().Add(Handler::Keyed(this, [this](const LogMessage& line) {
        if (!LogConsoleDebugScreen::PassesFilter(line)) return;
        ::Zantry::Moxel::Internal::Utils::EngineThreadExecutor::Execute([ref = Engine::Ref<DebugIssueNumberBadge>(this)] {
            if (!ref) return;
            ++ref->_issuesCount;
            ref->Show();
        });
    }));
}

void DebugIssueNumberBadge::OnDisable() {
    LogsTracker::OnLogReceived().Remove(Handler::Keyed(this, [](const LogMessage&) {}));
}

void DebugIssueNumberBadge::OnDestroy() {
    LogConsoleDebugScreen::Closed().Remove(Engine::Event<>::Handler::Keyed(this, [] {}));
    LogsTracker::OnLogReceived().Remove(Handler::Keyed(this, [](const LogMessage&) {}));
}

void DebugIssueNumberBadge::Recount() {
    _issuesCount = CountPassing();
    Show();
}

void DebugIssueNumberBadge::Show() {
    if (numberText)
        numberText->text = LogsTracker::HasQueue() ? std::to_string(_issuesCount) : "???";
    if (badgeObject) badgeObject->SetActive(!(hideIfEmpty && _issuesCount == 0));
}

void LogsOptionDebugScreen::Awake() {
    _originalDebugLogsEnabled = Core::Diagnostics::DiagnosticsServiceUtils::AreRuntimeLogsEnabled();
    _debugLogsEnabled = _originalDebugLogsEnabled;
}

std::string LogsOptionDebugScreen::ModuleLabel(const std::string& moduleName) {
    std::string label = Lower(moduleName);
    std::replace(label.begin(), label.end(), '_', ' ');
    if (!label.empty()) label[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(label[0])));
    return label;
}

void LogsOptionDebugScreen::Start() {
    using ::Zantry::Moxel::Internal::LoggerSettingsManager;
    using ::Zantry::Moxel::Internal::ZantryMoxelModule;
    enableDebugLogsToggle_ =
        Toggle("Debug logs", _debugLogsEnabled, [this](bool on) { SetDebugLogs(on); });
    Label("Log Module");
    static const std::pair<ZantryMoxelModule, const char*> kModules[] = {
        {ZantryMoxelModule::ADS, "ADS"},           {ZantryMoxelModule::ANALYTICS, "ANALYTICS"},
        {ZantryMoxelModule::APP_RATER, "APP_RATER"}, {ZantryMoxelModule::CROSS_PROMO, "CROSS_PROMO"},
        {ZantryMoxelModule::PRIVACY, "PRIVACY"},   {ZantryMoxelModule::ZANTRY_ORVEL, "ZANTRY_ORVEL"},
        {ZantryMoxelModule::COMMON, "COMMON"},
    };
    _logFilterToggles.clear();
    const int32_t mask = LoggerSettingsManager::ModuleFilter();
    for (const auto& [module, name] : kModules) {
        const int32_t code = ::Zantry::Moxel::Internal::ToCode(module);
        _logFilterToggles.push_back(Toggle(ModuleLabel(name), (mask & code) == code,
                                           [code](bool on) { LoggerSettingsManager::SetModule(code, on); }));
        // Named after its module ("LogModule_ANALYTICS"), so a scripted tester can name it.
        if (_logFilterToggles.back())
            _logFilterToggles.back()->gameObject()->name = std::string("LogModule_") + name;
    }
    // The authored hint sits under the debug-logs switch.
    if (restartLogsView) restartLogsView->transform()->SetSiblingIndex(1);
    SetDebugLogs(_debugLogsEnabled);
}

void LogsOptionDebugScreen::SetDebugLogs(bool enabled) {
    if (enabled != _debugLogsEnabled)
        ::Zantry::Moxel::Internal::LoggerSettingsManager::SetDebugLogsState(enabled);
    _debugLogsEnabled = enabled;
    if (restartLogsView) restartLogsView->SetActive(enabled != _originalDebugLogsEnabled);
    for (auto& toggle : _logFilterToggles)
        if (toggle) toggle->gameObject()->SetActive(enabled);
}

}  // namespace Zantry::Moxel::Debugger
