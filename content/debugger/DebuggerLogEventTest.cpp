// The log console with its options and counters, the event console with its filter and
// information pages, and the export screens, on the authored templates.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "content/debugger/DebuggerLogEventTemplates.h"
#include "content/debugger/DebuggerTemplates.h"
#include "content/debugger/DebuggerTestSupport.h"
#include "engine/core/Application.h"
#include "engine/core/Clipboard.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/sys/File.h"
#include "sdk/analytics/hub/AnalyticsEventLogger.h"
#include "sdk/analytics/hub/testing/AnalyticsTestScope.h"
#include "sdk/core/services/ZantryMoxelServices.h"
#include "sdk/core/threading/EngineThreadExecutor.h"
#include "sdk/debugger/framework/CustomDebugger.h"
#include "sdk/debugger/framework/Debugger.h"
#include "sdk/debugger/framework/DebuggerCanvas.h"
#include "sdk/debugger/framework/WidgetUtility.h"
#include "sdk/debugger/pages/EventConsole.h"
#include "sdk/debugger/pages/EventConsoleExport.h"
#include "sdk/debugger/pages/LogConsoleDebugScreen.h"
#include "sdk/debugger/pages/QelEventExport.h"
#include "sdk/startup/logging/LoggerSettingsManager.h"
#include "sdk/startup/privacy/testing/StubPrivacyCore.h"

namespace {

using namespace Zantry::Moxel::Debugger;
using Engine::LogType;
using Zantry::Moxel::Internal::Analytics::AnalyticsDictionary;
using Zantry::Moxel::Internal::Analytics::AnalyticsEventLogger;
using Zantry::Moxel::Internal::DebugScreen::DebugLogTypes;
using State = Zantry::Moxel::Internal::Analytics::DebugAnalyticsStateEnum;

// Gives each test a freshly reset debugger with the real templates registered. The tests press the
// page's own buttons and switches and then read labels, rows and stored settings.
class DebuggerLogEventTest : public ::testing::Test {
protected:
    // The order matters: old static state is dropped first, the base templates are registered
    // before the log and event ones that join their menu, and the tracker starts last, once the
    // services the pages read are in place.
    DebuggerLogEventTest() {
        Reset();
        Content::DebuggerTemplates::Register();
        Content::DebuggerLogEventTemplates::Register();
        DebuggerAccessFacts facts;
        // Makes the access check see a debug build, so that TryOpen can open the debugger.
        facts.isDebugBuild = [] { return true; };
        Debugger::Internal::SetFacts(facts);
        Zantry::Moxel::Internal::Utils::EngineThreadExecutor::Initialize();
        diagnostics = scope.env.AddDiagnostics({});
        diagnostics->StartListeningForApplicationLogs();
        // The general page reads the privacy core; without one it would log an issue of its own.
        Zantry::Moxel::Core::ZantryMoxelServices::Add<Zantry::Moxel::Privacy::IPrivacyCore>(
            std::make_shared<Zantry::Moxel::Privacy::Testing::StubPrivacyCore>());
        LogsTracker::Initialize();
    }
    // The body runs before the members are destroyed, so the reset still finds the test scope and
    // the diagnostics service alive.
    ~DebuggerLogEventTest() override {
        Reset();
        // The constructor registers the page templates again for the next test, so the list must
        // not carry over this test's names.
        DebuggerCanvas::AddedScreenTemplates().clear();
    }
    // Called on both sides of a test because all of this is static state, which outlives the
    // fixture: a leftover search text or event filter would change the counts in the next test.
    static void Reset() {
        Content::DebuggerTesting::ForgetDebugger();
        LogsTracker::Internal::Reset();
        DebugLogTypes::Internal::Forget();
        LogConsoleDebugScreen::SetSearch("");
        EventConsoleFiltersScreen::ResetFilters();
    }
    // Can be called repeatedly. Once the debugger is open it gives back the same canvas, which is
    // what lets tests compare Top() with a page they fetched earlier.
    DebuggerCanvas* Open() {
        Debugger::TryOpen();
        return Debugger::GetOrCreateDebugger();
    }
    // Opens the debugger first, since the pages only exist once the canvas does.
    template <class S>
    S* Page() {
        return Content::DebuggerTesting::PageOf<S>(Open());
    }
    LogConsoleDebugScreen* ShowConsole() {
        auto* console = Page<LogConsoleDebugScreen>();
        Debugger::Show(console);
        return console;
    }
    // Steps the world once so that the page has its rows when it is returned. Tests that record
    // further events step again before they read the list.
    EventConsoleListScreen* ShowEvents() {
        auto* events = Page<EventConsoleListScreen>();
        Debugger::Show(events);
        scope.world.Step();
        return events;
    }
    DebuggerPopupScreen& Popup() { return *Open()->_popupScreen; }
    // Hands a line straight to the tracker without passing through the engine's log, so a test can
    // choose the type and the stack text freely.
    static void Line(const std::string& message, LogType type, const std::string& stack = "") {
        LogsTracker::Receive(message, stack, type);
    }
    // Switches recording on each time, so a test needs no set-up call. The clock moves on after
    // every event, which gives successive events distinct times and makes the newest-first order
    // predictable.
    void Record(const std::string& wrapper, const std::string& name, const std::string& id,
                AnalyticsDictionary params = {}) {
        AnalyticsEventLogger::GetInstance().SetAnalyticsEventRecording(true);
        AnalyticsEventLogger::GetInstance().LogEventSentTo3RdParty(wrapper, name, id, params);
        scope.clock->Advance(1);
    }
    // Makes a record by hand for cases where session, state or time must be chosen. Records differ
    // in time only by the second, so 5, 20 and 30 read directly as their order. The wrapper name
    // is the one the event console lists.
    static DebugAnalyticsLog Log(const std::string& id, const std::string& session, int second,
                                 State state = State::ForwardedTo3rdParty,
                                 const std::string& name = "game_start") {
        DebugAnalyticsLog log;
        log.EventId = id;
        log.WrapperName = "ZantryAnalytics";
        log.EventName = name;
        log.SessionId = session;
        log.StateEnum = state;
        log.Timestamp =
            Engine::DateTime(2024, 3, 14, 10, 0, second, 0, Engine::DateTimeKind::Local);
        return log;
    }
    // Returns the event ids of one session in display order, top row first.
    static std::vector<std::string> RowIds(EventConsoleListScreen* events,
                                           const EventConsoleSessionItem* session) {
        std::vector<std::string> ids;
        for (auto* row : events->Rows(session)) ids.push_back(row->BoundEventId);
        return ids;
    }

    // Declared before the diagnostics service, so it is constructed before it and destroyed after
    // it; the constructor body already uses both.
    Zantry::Moxel::Internal::Analytics::Testing::AnalyticsTestScope scope;
    std::shared_ptr<Zantry::Moxel::Core::Diagnostics::DiagnosticsService> diagnostics;
};

// Six lines go in and four come out as issues: one warning, two errors and one exception. The
// plain line and the assertion are kept by the tracker but never listed.
TEST_F(DebuggerLogEventTest, TheConsoleListsIssuesOnlyWithTitlesTintsSearchAndDetail) {
    LogsTracker::Clear();  // what the set-up logged
    Engine::Debug::Log("plain line");
    Engine::Debug::LogAssertion("an assertion");
    Engine::Debug::LogWarning("Network Timeout on retry");
    Engine::Debug::LogError("TIMEOUT reached");
    Engine::Debug::LogError("disk full");
    // Goes through the tracker directly because the popup check below needs a known stack text.
    Line("boom", LogType::Exception, "at Game.Update()");
    EXPECT_EQ(LogsTracker::Count(), 6u);  // every line is kept

    LogConsoleDebugScreen* console = ShowConsole();
    ASSERT_NE(console, nullptr);
    ASSERT_EQ(console->Items().size(), 4u);
    EXPECT_EQ(console->exceptionFields.titleText->text, "Exception (1)");
    EXPECT_EQ(console->errorFields.titleText->text, "Error (2)");
    EXPECT_EQ(console->warningFields.titleText->text, "Warning (1)");
    EXPECT_EQ(console->searchCountText->text, "[4 results]");
    // Items are in order of arrival, so the exception is last and the warning is first.
    DebugLogMessageListItem* boom = console->Items().back().Get();
    const std::string date = Engine::DateTime::Now().ToString("d");
    EXPECT_EQ(boom->_headerText->text, "[" + date + "]  boom");
    EXPECT_EQ(boom->_image->color, console->exceptionFields.color);
    EXPECT_EQ(console->Items().front()->_image->color, console->warningFields.color);
    boom->_button->onClick.Invoke();
    EXPECT_TRUE(console->logMessagePopup->gameObject()->activeSelf());
    EXPECT_EQ(console->logMessagePopup->_bodyText->text, "at Game.Update()");

    // A lower-case search in any case; the counters share it.
    console->searchInputField->onEndEdit.Invoke("timeout");
    EXPECT_EQ(console->searchCountText->text, "[2 results]");
    // The search hides rows without removing them, so the indices still hold: 0 is the network
    // warning, 1 the upper-case timeout, 2 "disk full" and 3 "boom".
    EXPECT_FALSE(console->Items()[2]->gameObject()->activeSelf());  // "disk full"
    IssuesCounter counter;
    // Starts at -1, a value no count can have, so the check after Start proves that the callback
    // ran at once.
    int shown = -1;
    counter.update = [&](int n) { shown = n; };
    counter.Start();
    EXPECT_EQ(shown, 2);
    Engine::Debug::LogWarning("another timeout");
    Engine::Debug::LogWarning("unrelated");
    // Of the two new warnings only the first matches the search, so the counter goes from 2 to 3.
    EXPECT_EQ(shown, 3);
    EXPECT_EQ(console->searchCountText->text, "[3 results]");
    // The callback writes to a local variable, so the counter is stopped before the test ends.
    counter.Stop();
    // A search of blanks counts as no search: the four first issues and the two later warnings are
    // all back.
    console->searchInputField->onEndEdit.Invoke("   ");
    EXPECT_EQ(console->searchCountText->text, "[6 results]");
}

// The choice is stored as a bit mask. The values used here show exception as 1 and error as 2, so
// 3 means that both are on and warnings are off.
TEST_F(DebuggerLogEventTest, SwitchingWarningsOffHidesThemAtOnceAndSurvivesARestart) {
    Line("slow frame", LogType::Warning);
    Line("crash", LogType::Error);
    LogConsoleDebugScreen* console = ShowConsole();
    // Nothing is written until a switch is moved; the default of -1 shows that the key is still
    // absent.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(DebugLogTypes::DEBUG_LOG_TYPES_KEY, -1), -1);
    console->warningFields.toggle->SetIsOn(false);
    EXPECT_FALSE(console->Items().front()->gameObject()->activeSelf());
    EXPECT_EQ(console->searchCountText->text, "[1 results]");
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(DebugLogTypes::DEBUG_LOG_TYPES_KEY), 3);

    DebugLogTypes::Internal::Forget();  // a new process reads the stored mask
    EXPECT_FALSE(DebugLogTypes::IsEnabled(LogType::Warning));
    EXPECT_TRUE(DebugLogTypes::IsEnabled(LogType::Error));
    EXPECT_FALSE(DebugLogTypes::IsEnabled(LogType::Log));
    // Written behind the class's back, so the cached mask has to be forgotten again before the new
    // value counts.
    Engine::PlayerPrefs::SetInt(DebugLogTypes::DEBUG_LOG_TYPES_KEY, 1);
    DebugLogTypes::Internal::Forget();
    EXPECT_TRUE(DebugLogTypes::IsEnabled(LogType::Exception));
    EXPECT_FALSE(DebugLogTypes::IsEnabled(LogType::Error));
}

// The list, the tracker, the badge and a counter started later must all agree after a clear,
// although each keeps or reads its number separately.
TEST_F(DebuggerLogEventTest, ClearAllEmptiesTheListTheTrackerAndTheCounters) {
    Line("a", LogType::Error);
    Line("b", LogType::Warning);
    // A badge placed elsewhere, hidden when empty.
    auto* holder = Engine::GameObject::Create("Badge");
    // The badge checks its parts as soon as it is added to an active object, as the broken one
    // further down shows. Keeping the holder inactive leaves time to assign them.
    holder->SetActive(false);
    auto* badge = holder->AddComponent<DebugIssueNumberBadge>();
    badge->numberText = Engine::GameObject::Create("Number")->AddComponent<Engine::UI::Label>();
    badge->badgeObject = Engine::GameObject::Create("Dot");
    holder->SetActive(true);
    // Both lines came in before the badge woke, so it reads the current count instead of counting
    // from zero.
    EXPECT_EQ(badge->numberText->text, "2");
    Line("c", LogType::Error);
    EXPECT_EQ(badge->numberText->text, "3");

    LogConsoleDebugScreen* console = ShowConsole();
    IssuesCounter counter;
    int shown = -1;
    counter.update = [&](int n) { shown = n; };
    console->clearAllButton->onClick.Invoke();
    EXPECT_TRUE(console->Items().empty());
    EXPECT_EQ(LogsTracker::Count(), 0u);
    EXPECT_EQ(console->errorFields.titleText->text, "Error (0)");
    EXPECT_EQ(console->searchCountText->text, "[0 results]");
    // Started only after the clear, so the 0 comes from the tracker and not from an earlier
    // update.
    counter.Start();
    EXPECT_EQ(shown, 0);
    Debugger::Previous();  // the console closes: the badge counts again
    EXPECT_EQ(badge->numberText->text, "0");
    EXPECT_FALSE(badge->badgeObject->activeSelf());
    counter.Stop();

    // A badge without its parts reports and stays off.
    auto* broken = Engine::GameObject::Create("Broken")->AddComponent<DebugIssueNumberBadge>();
    // The object was active when the component was added, so the missing parts are noticed
    // immediately: the badge disables itself and logs one message.
    EXPECT_FALSE(broken->enabled());
    EXPECT_EQ(scope.log().Count("UI elements are not assigned!"), 1u);
}

// The module order below is part of the contract, because a module's position in the list decides
// which bit of the filter it switches.
TEST_F(DebuggerLogEventTest, TheOptionsPageListsModulesAndShowsTheRestartHintOnChange) {
    using Zantry::Moxel::Internal::LoggerSettingsManager;
    LogConsoleDebugScreen* console = ShowConsole();
    console->optionButton->onClick.Invoke();
    // The step lets the page create its switches, which are read next.
    scope.world.Step();
    auto* options = console->optionScreen.Get();
    ASSERT_EQ(Open()->Top(), options);
    ASSERT_NE(options->DebugLogsToggle(), nullptr) << ::testing::PrintToString(scope.log().Texts());
    std::vector<std::string> labels;
    for (const auto& toggle : options->ModuleToggles()) labels.push_back(toggle->_label->text);
    EXPECT_EQ(labels, (std::vector<std::string>{"Ads", "Analytics", "App rater", "Cross promo",
                                                "Privacy", "Zantry orvel", "Common"}));
    // Read instead of assumed, so the test holds whichever way the setting starts.
    const bool initial = options->DebugLogsToggle()->Value();
    EXPECT_FALSE(options->restartLogsView->activeSelf());
    options->DebugLogsToggle()->_toggle->SetIsOn(!initial);
    EXPECT_TRUE(options->restartLogsView->activeSelf());
    // The module switches are shown just while debug logs are on.
    EXPECT_EQ(options->ModuleToggles()[0]->gameObject()->activeSelf(), !initial);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(LoggerSettingsManager::LogLevelKey),
              initial ? LoggerSettingsManager::DebugLogsOff : LoggerSettingsManager::DebugLogsOn);
    options->DebugLogsToggle()->_toggle->SetIsOn(initial);
    // Going back to the starting value hides the hint again: it follows the difference from that
    // value, not the fact that something was touched.
    EXPECT_FALSE(options->restartLogsView->activeSelf());

    const int32_t before = LoggerSettingsManager::ModuleFilter();
    options->ModuleToggles()[2]->_toggle->SetIsOn(false);  // App rater
    // Position 2 stands for bit 1 << 2, which is 4. A filter of 7 would become 3, and the other
    // modules keep their bits.
    EXPECT_EQ(LoggerSettingsManager::ModuleFilter(), before & ~4);
}

// Eight threads send 10000 lines each, every fourth a warning: 80000 lines with 20000 warnings.
// The tracker and the console are both bounded, but the tracker's limit covers plain lines too
// while the console's covers issues alone.
TEST_F(DebuggerLogEventTest, EightThreadsLoggingWhileTheConsoleIsShownLeaveTheLastWholeLines) {
    LogConsoleDebugScreen* console = ShowConsole();
    constexpr int kThreads = 8, kLines = 10000;
    std::atomic<int> finished{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([t, &finished] {
            // The text carries thread and index, so each line can later be traced to its sender
            // and its place in the sequence.
            for (int i = 0; i < kLines; ++i) {
                const std::string text = "t" + std::to_string(t) + "-" + std::to_string(i);
                if (i % 4 == 0)
                    Engine::Debug::LogWarning(text);
                else
                    Engine::Debug::Log(text);
            }
            // Raised after the thread's last line, so a full count means that every line has been
            // handed over.
            ++finished;
        });
    while (finished < kThreads) Engine::Application::FlushQueuedLogMessages();
    for (auto& thread : threads) thread.join();
    // Lines may have been queued after the loop's last flush and before the counter reached eight;
    // this flush brings them in.
    Engine::Application::FlushQueuedLogMessages();

    const auto lines = LogsTracker::Issues();
    ASSERT_EQ(lines.size(), LogsTracker::Capacity);
    std::map<int, std::vector<int>> perThread;
    size_t warnings = 0;
    for (const auto& line : lines) {
        int t = -1, i = -1;
        ASSERT_EQ(std::sscanf(line.message.c_str(), "t%d-%d", &t, &i), 2) << line.message;
        // Scanning alone would accept trailing characters after the second number, so the text is
        // rebuilt and compared whole. That exposes lines mixed by two threads.
        EXPECT_EQ(line.message, "t" + std::to_string(t) + "-" + std::to_string(i));
        EXPECT_EQ(line.logType, i % 4 == 0 ? LogType::Warning : LogType::Log);
        perThread[t].push_back(i);
        if (line.logType == LogType::Warning) ++warnings;
    }
    // The ring is the newest stretch: each thread's share ends with its last line, unbroken.
    for (const auto& [t, indices] : perThread) {
        // Only threads still present in the ring are looked at, because one that finished early
        // may have been pushed out entirely. Those present must end with index 9999.
        EXPECT_EQ(indices.back(), kLines - 1);
        for (size_t k = 1; k < indices.size(); ++k) EXPECT_EQ(indices[k], indices[k - 1] + 1);
    }
    // Lines that drop out of the ring must be taken off the per-type counts too, otherwise the
    // counts would exceed what the ring holds.
    EXPECT_EQ(LogsTracker::CountFor(LogType::Warning), warnings);
    EXPECT_EQ(LogsTracker::CountFor(LogType::Log), lines.size() - warnings);
    // The console's list is bounded the same way: the newest issues, all shown.
    EXPECT_EQ(static_cast<size_t>(console->VisibleCount()), LogsTracker::Capacity);
}

TEST_F(DebuggerLogEventTest,
       TheEventConsoleListsOnlyTheSdkRecordsNewestFirstAndUpdatesRowsInPlace) {
    EventConsoleListScreen* events = ShowEvents();
    ASSERT_NE(events, nullptr);
    // With no events there is nothing to flush, filter or export, so these buttons start disabled.
    for (auto* button :
         {events->_flushButton.Get(), events->_filterButton.Get(), events->_exportButton.Get()})
        EXPECT_FALSE(button->interactable());

    Record("Firebase", "level_start", "fb-1");
    Record("ZantryAnalytics", "game_start", "e-1");
    Record("ZantryAnalytics", "game_end", "e-2");
    scope.world.Step();
    auto sessions = events->Sessions();
    ASSERT_EQ(sessions.size(), 1u);
    // The Firebase record is missing because the page lists only the SDK's own wrapper; the other
    // two appear newest first.
    EXPECT_EQ(RowIds(events, sessions[0]), (std::vector<std::string>{"e-2", "e-1"}));
    EXPECT_EQ(sessions[0]->title->text, "Session 1: " + sessions[0]->_sessionId);
    // Copied as text, because sessions are added and reordered before the id is compared again.
    const std::string recorded = sessions[0]->_sessionId;
    EXPECT_TRUE(events->_exportButton->interactable());
    EventConsoleItem* row = events->Row("e-1");
    EXPECT_TRUE(row->sendingStatus->activeSelf());
    EXPECT_FALSE(row->sentStatus->activeSelf());

    // The report names the event by its id, and that finds the row. The row pointer must stay the
    // same afterwards, which shows that the row was updated and not replaced.
    AnalyticsEventLogger::GetInstance().LogEventsSentSuccessfully(
        {R"({"name":"game_start","id":"e-1"})"});
    EXPECT_EQ(events->Row("e-1"), row);
    EXPECT_TRUE(row->sentStatus->activeSelf());
    EXPECT_FALSE(row->sendingStatus->activeSelf());

    // Records placed out of order: rows newest first, sessions by their earliest event.
    events->OnEventStateChanged(Log("late-b", "session-b", 30));
    events->OnEventStateChanged(Log("early-b", "session-b", 5));
    events->OnEventStateChanged(Log("only-a", "session-a", 20));
    // Has the same second as "late-b" and arrives later, so it is placed above it.
    events->OnEventStateChanged(Log("x", "session-b", 30, State::Error));
    sessions = events->Sessions();
    ASSERT_EQ(sessions.size(), 3u);
    // The recorded session began at 09:30, before both.
    EXPECT_EQ(sessions[0]->_sessionId, "session-a");
    // Sessions are ordered by their earliest event, newest first: session-a began at second 20 and
    // session-b at second 5, even though session-b also holds the latest event.
    EXPECT_EQ(sessions[1]->_sessionId, "session-b");
    // Numbers count from the oldest session, the reverse of the display order: the recorded one is
    // 1, session-b is 2.
    EXPECT_EQ(sessions[1]->title->text, "Session 2: session-b");
    EXPECT_EQ(RowIds(events, sessions[1]), (std::vector<std::string>{"x", "late-b", "early-b"}));
    EXPECT_TRUE(events->Row("x")->errorStatus->activeSelf());
    EXPECT_EQ(sessions[2]->_sessionId, recorded);
    // Copies the bare session id, without the "Session 2: " in front of it.
    sessions[1]->copyButton->onClick.Invoke();
    EXPECT_EQ(Engine::Clipboard::GetText(), "session-b");

    // A rebuild pools and reuses the rows.
    events->_flushButton->onClick.Invoke();
    EXPECT_TRUE(events->Sessions().empty());
    EXPECT_GE(events->PooledRows(), 3u);
}

// The two events are recorded before the page is opened, so this also covers events that are
// already waiting when the list is first filled.
TEST_F(DebuggerLogEventTest, TheFilterPageHidesRowsOnCloseAndBlocksNewOnes) {
    Record("ZantryAnalytics", "game_start", "e-1");
    Record("ZantryAnalytics", "ad_shown", "e-2");
    EventConsoleListScreen* events = ShowEvents();
    ASSERT_EQ(events->Rows(events->Sessions()[0]).size(), 2u);
    events->_filterButton->onClick.Invoke();
    auto* filters = events->_eventFiltersScreen.Get();
    ASSERT_EQ(Open()->Top(), filters);
    EXPECT_TRUE(filters->MasterItem()->Value());
    // Entry 0 is the master switch; the event names follow in sorted order, so "ad_shown" is entry
    // 1.
    auto* adShown = dynamic_cast<DebugToggleButton*>(filters->GetAll()[1].Get());
    ASSERT_EQ(adShown->_label->text, "ad_shown");
    adShown->_toggle->SetIsOn(false);
    // The master switch is on only while every name is on, so one name switched off turns it off
    // too.
    EXPECT_FALSE(filters->MasterItem()->Value());
    EXPECT_EQ(events->Rows(events->Sessions()[0]).size(), 2u);  // not yet
    Debugger::Previous();
    // Closing the filter page is what applies the change to the rows already listed.
    EXPECT_EQ(RowIds(events, events->Sessions()[0]), (std::vector<std::string>{"e-1"}));
    Record("ZantryAnalytics", "ad_shown", "e-3");
    scope.world.Step();
    // A hidden event gets no row, so looking it up gives null.
    EXPECT_EQ(events->Row("e-3"), nullptr);
    EXPECT_EQ(EventConsoleFiltersScreen::GetExcludedEventNamesSnapshot(),
              (std::set<std::string>{"ad_shown"}));
    events->_filterButton->onClick.Invoke();
    filters->MasterItem()->_toggle->SetIsOn(true);
    // True while the filter page is still open: the set of excluded names follows the switch at
    // once, and only the listed rows wait for the page to close.
    EXPECT_TRUE(EventConsoleFiltersScreen::IsEventNameVisibleInConsole("ad_shown"));
}

TEST_F(DebuggerLogEventTest, TheInformationPageListsFieldsCutsLongValuesAndColoursTheBidFloor) {
    // A nested dictionary gets a list of its own under its key, while plain values are gathered
    // under "other header fields".
    AnalyticsDictionary ad{{"format", "interstitial"}, {"has_bidfloor", false}, {"bidfloor", 0.5}};
    const std::string longValue(80, 'v');
    Record("ZantryAnalytics", "ad_request", "e-1",
           AnalyticsDictionary{{"event_name", "ad_request"}, {"note", longValue}, {"ad", ad}});
    EventConsoleListScreen* events = ShowEvents();
    events->Row("e-1")->infoButton->onClick.Invoke();
    auto* info = events->_eventInformationScreen.Get();
    ASSERT_EQ(Open()->Top(), info);
    const auto& lists = info->Lists();
    ASSERT_EQ(lists.size(), 2u);
    ASSERT_EQ(lists.at("other header fields").size(), 2u);
    auto* note = lists.at("other header fields")[1].Get();
    // Only the display is cut: 80 characters become 50 on screen, while the copied value and the
    // JSON keep all 80.
    EXPECT_EQ(note->_key->text, "<b>note</b>: " + std::string(50, 'v'));
    EXPECT_EQ(note->ValueToCopy(), longValue);
    const auto& adLines = lists.at("ad");
    ASSERT_EQ(adLines.size(), 3u);
    EXPECT_EQ(adLines[0]->_key->text, "<b>format</b>: interstitial");
    // The flag colours the floor's own line as well: with has_bidfloor false both turn red, even
    // though bidfloor holds 0.5.
    EXPECT_NE(adLines[1]->_key->text.find("#FF0000"), std::string::npos);
    EXPECT_NE(adLines[2]->_key->text.find("#FF0000"), std::string::npos);
    // The page gives no direct access to this button, so it is searched for by its caption among
    // the page's widgets.
    for (const auto& button : info->GetAll())
        if (auto* b = dynamic_cast<DebugButtonWithInputField*>(button.Get());
            b && b->_buttonText->text == "Copy JSON")
            b->Click();
    EXPECT_EQ(nlohmann::json::parse(Engine::Clipboard::GetText())["note"], longValue);

    DebugAnalyticsLog present = Log("p", "s", 1);
    // The flag is the text "True" here instead of a bool and must count as set, which turns both
    // lines green.
    present.Parameters = AnalyticsDictionary{{"has_bidfloor", "True"}, {"bidfloor", 1.5}};
    info->Display(present);
    // Display replaces the earlier content, so these lines are just the two new fields.
    for (const auto& line : info->Lists().at("other header fields"))
        EXPECT_NE(line->_key->text.find("#006400"), std::string::npos);
}

TEST_F(DebuggerLogEventTest, ExportScreensWriteTheChosenEventsOrSayWhyNot) {
    Engine::Application::SetIdentity("io.zantry.bowling", "1.0", "Bowling", "Zantry");
    EventConsoleListScreen* events = ShowEvents();
    // An empty export must stop before touching the disk: a popup explains it and not even the
    // directory is created.
    QelEventExportRunner::RunExport({}, QelEventExportMetadata::All());
    EXPECT_EQ(Popup().message->text, "No events to export.");
    EXPECT_FALSE(std::filesystem::exists(QelEventExportFileWriter::ExportDirectory()));

    Record("ZantryAnalytics", "game_start", "e-1");
    Record("ZantryAnalytics", "ad_shown", "e-2");
    Record("ZantryAnalytics", "game_end", "e-3");
    scope.world.Step();
    events->_exportButton->onClick.Invoke();
    auto* menu = events->_exportMenuScreen.Get();
    ASSERT_EQ(Open()->Top(), menu);

    // By type: the names switched off on the filter page start off.
    EventConsoleFiltersScreen::SetVisible("ad_shown", false);
    // Called directly so that the list is rebuilt and picks up the name switched off just before.
    menu->typeScreen->OnScreenShow();
    ASSERT_EQ(menu->typeScreen->Toggles().size(), 3u);
    EXPECT_FALSE(menu->typeScreen->Toggles()[0]->Value());    // ad_shown, sorted first
    // The names are sorted as ad_shown, game_end, game_start, so with the first two off only
    // game_start is left to export.
    menu->typeScreen->Toggles()[1]->_toggle->SetIsOn(false);  // game_end
    menu->typeScreen->Export();
    EXPECT_EQ(Popup().title->text, "QEL export");
    const std::string prefix = "Saved JSON to:\n";
    const std::string message = Popup().message->text;
    // Finding the prefix at position 0 is required before the path is cut out. The path runs from
    // the end of the prefix to the first blank line of the message.
    ASSERT_EQ(message.rfind(prefix, 0), 0u) << message;
    const std::string path = message.substr(prefix.size(), message.find("\n\n") - prefix.size());
    EXPECT_EQ(std::filesystem::path(path).parent_path().string(),
              QelEventExportFileWriter::ExportDirectory());
    auto doc = nlohmann::json::parse(Engine::File::ReadAllText(path));
    EXPECT_EQ(doc["export_mode"], "filter_by_event_name");
    EXPECT_EQ(doc["included_event_types"], nlohmann::json::array({"game_start"}));
    EXPECT_EQ(doc["exported_event_count"], 1);

    // Hand-picked: none chosen says so; two chosen export in time order.
    auto* select = menu->selectScreen.Get();
    select->OnScreenShow();
    // Rows are newest first, and the name filter does not apply here: e-2 is an "ad_shown" event,
    // switched off above but still listed.
    EXPECT_EQ(select->RowKeys(), (std::vector<std::string>{"e-3", "e-2", "e-1"}));
    // Rows start unselected, so exporting at once leads to the message instead of a file.
    select->Export();
    EXPECT_EQ(Popup().message->text, "No events selected.");
    select->SelectAll(true);
    // Taking out the middle event leaves e-1 and e-3, which shows that the choice is made per
    // event.
    select->selectionKeyToRow.at("e-2")->SetIsOn(false, true);
    select->Export();
    const std::string second = Popup().message->text;
    const std::string secondPath =
        second.substr(prefix.size(), second.find("\n\n") - prefix.size());
    doc = nlohmann::json::parse(Engine::File::ReadAllText(secondPath));
    EXPECT_EQ(doc["export_mode"], "manual_selection");
    // The list of event types belongs to the export by type and is left out in manual mode.
    EXPECT_FALSE(doc.contains("included_event_types"));
    ASSERT_EQ(doc["events"].size(), 2u);
    // The file runs oldest first, the reverse of the rows on screen.
    EXPECT_EQ(doc["events"][0]["headers"]["_debugger"]["event_name"], "game_start");
    EXPECT_EQ(doc["events"][1]["headers"]["_debugger"]["event_name"], "game_end");
}

}  // namespace
