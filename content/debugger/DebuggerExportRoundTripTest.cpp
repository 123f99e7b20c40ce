// The event export end to end inside one process: events tracked through the hub reach the
// QEL files, a tick uploads them to a gateway on 127.0.0.1 (which marks them sent), and the
// event console's export menu writes each mode's file, read back here.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "content/debugger/DebuggerLogEventTemplates.h"
#include "content/debugger/DebuggerTemplates.h"
#include "content/debugger/DebuggerTestSupport.h"
#include "engine/android/JavaRuntime.h"
#include "engine/core/Application.h"
#include "engine/sys/File.h"
#include "engine/testing/LoopbackServer.h"
#include "sdk/analytics/hub/AnalyticsEventLogger.h"
#include "sdk/analytics/hub/AnalyticsManager.h"
#include "sdk/analytics/qel/QelTestSupport.h"
#include "sdk/analytics/qel/ZantryAnalyticsProvider.h"
#include "sdk/core/services/ZantryMoxelServices.h"
#include "sdk/debugger/framework/CustomDebugger.h"
#include "sdk/debugger/framework/Debugger.h"
#include "sdk/debugger/framework/DebuggerCanvas.h"
#include "sdk/debugger/framework/WidgetUtility.h"
#include "sdk/debugger/pages/EventConsole.h"
#include "sdk/debugger/pages/EventConsoleExport.h"
#include "sdk/debugger/pages/QelEventExport.h"
#include "sdk/startup/privacy/testing/StubPrivacyCore.h"

namespace {

using namespace std::chrono_literals;
using namespace Zantry::Moxel::Debugger;
using Json = nlohmann::json;
using Engine::Testing::LoopbackServer;
using Zantry::Moxel::EventContextProperties;
using Zantry::Moxel::Internal::Analytics::AnalyticsDictionary;
using Zantry::Moxel::Internal::Analytics::AnalyticsEventLogger;
using Zantry::Moxel::Internal::Analytics::AnalyticsManager;
using Zantry::Moxel::Internal::Analytics::Tracker;
using State = Zantry::Moxel::Internal::Analytics::DebugAnalyticsStateEnum;
namespace Qel = Zantry::Moxel::Internal::Analytics;

// Builds on the QEL fixture, from which the clock, the world and Pump() come, and adds a gateway
// on the loopback address and the debugger's templates, so tracking, upload and export run in one
// process.
class DebuggerExportRoundTripTest : public Qel::Testing::QelTest {
protected:
    DebuggerExportRoundTripTest() {
        Reset();
        // The first argument shows up again as the start of each export's file name, which the end
        // of the test checks.
        Engine::Application::SetIdentity("io.zantry.bowling", "1.0", "Bowling", "Zantry");
        // No export plug-in: the files go to the local export folder.
        Engine::Android::JavaRuntime::UnregisterClass(QelEventExportFileWriter::PluginClass);
        Content::DebuggerTemplates::Register();
        Content::DebuggerLogEventTemplates::Register();
        DebuggerAccessFacts facts;
        facts.isDebugBuild = [] { return true; };
        Debugger::Internal::SetFacts(facts);
        Zantry::Moxel::Core::ZantryMoxelServices::Add<Zantry::Moxel::Privacy::IPrivacyCore>(
            std::make_shared<Zantry::Moxel::Privacy::Testing::StubPrivacyCore>());
        // Fixed parameter sources keep the tracked events the same on whichever machine runs the
        // test.
        Qel::ZantryAnalyticsEventParameters::DefaultSources() = Qel::Testing::FixedSources();
        // With a period of an hour no timed tick comes in during the test, so the upload happens
        // exactly where the test calls RunTick. It is set before the provider registers.
        Tracker::Internal::SetTimerPeriod(1h);
        Qel::ZantryAnalyticsProvider::Register();
        server.On("/push-analytics-v2", LoopbackServer::Reply::Text("", 200));
        // The address is asked from the running server and not written down, so the provider
        // reaches the server of this very test.
        Qel::ZantryAnalyticsConfig::GetDeployment().gatewayUrlPattern =
            server.Url("/push-analytics-v2");
    }
    ~DebuggerExportRoundTripTest() override { Reset(true); }
    // The console's filters are static and outlive the screens, so they are reset along with the
    // debugger; a filter left on would thin out the lists of the next test. The constructor keeps
    // the default argument and the destructor passes true.
    static void Reset(bool pages = false) {
        Content::DebuggerTesting::ForgetDebugger(pages);
        EventConsoleFiltersScreen::ResetFilters();
    }
    // Opening is tracked as an event of its own, so the test opens once.
    static DebuggerCanvas* Canvas() { return Debugger::GetOrCreateDebugger(); }
    // The file the last export wrote, from its popup's message.
    Json LastExport() {
        // The message is the prefix, the path and then a blank line. The prefix is 15 characters
        // long, so with the blank line found at 24 the path is the 9 characters between. Without a
        // blank line the length is huge and substr stops at the end of the message.
        const std::string prefix = "Saved JSON to:\n";
        const std::string message = Canvas()->_popupScreen->message->text;
        EXPECT_EQ(message.rfind(prefix, 0), 0u) << message;
        const std::string path =
            message.substr(prefix.size(), message.find("\n\n") - prefix.size());
        // Each call adds one entry, also when the same export is run again, so the index in paths
        // follows the order of the exports.
        paths.push_back(path);
        return Json::parse(Engine::File::ReadAllText(path));
    }
    // Gives the event names in document order. Indexing a const Json needs the key to be there, so
    // this is for documents whose events all carry the _debugger header.
    static std::vector<std::string> Names(const Json& doc) {
        std::vector<std::string> names;
        for (const auto& e : doc["events"])
            names.push_back(e["headers"]["_debugger"]["event_name"]);
        return names;
    }

    std::vector<std::string> paths;
    LoopbackServer server;
};

TEST_F(DebuggerExportRoundTripTest, TrackedEventsUploadedToTheGatewayExportInEachModeAndReadBack) {
    AnalyticsManager::Instantiate("MaxAds");
    // Recording is switched on before the debugger opens, which makes the opening event the first
    // of the records checked below.
    AnalyticsEventLogger::GetInstance().SetAnalyticsEventRecording(true);
    Debugger::TryOpen();
    ASSERT_TRUE(Canvas()->IsOpened());
    // Moving the clock before each event gives them different times, so the order by time in the
    // export has a single right answer.
    clock.Advance(1);
    EventContextProperties first{{"reason", std::string("first")}};
    AnalyticsManager::TrackCustomQelEvent("lane_open", &first);
    clock.Advance(1);
    EventContextProperties second{{"reason", std::string("second")}};
    AnalyticsManager::TrackCustomQelEvent("lane_close", &second);
    clock.Advance(1);
    // The order is fixed: the flush brings pending events to the files, the tick sends what is
    // there, and the wait gives the upload up to 20 seconds. The states are read after that and
    // after Pump().
    Tracker::FlushPendingEvents();
    Tracker::Internal::RunTick();
    ASSERT_TRUE(Tracker::Internal::WaitForUploads(20s));
    Pump();
    // One request carries all three events, the opening one included.
    ASSERT_EQ(server.RequestCount(), 1u);
    // A record whose data is a text that is not JSON, as another path may hand one over.
    AnalyticsEventLogger::GetInstance().LogEventSentTo3RdParty(
        "ZantryAnalytics", "odd_data", "", AnalyticsDictionary{{"data", std::string("not json")}});

    auto records = EventConsoleListScreen::WrapperLogs();
    // Three tracked events and the hand-made one. The last was never uploaded, so it is the one
    // missing from the count of sent records.
    ASSERT_EQ(records.size(), 4u);
    int sent = 0;
    for (const auto& r : records) sent += r.StateEnum == State::Sent;
    EXPECT_EQ(sent, 3) << "the gateway's answer marks the uploaded events sent";

    auto* events = Content::DebuggerTesting::PageOf<EventConsoleListScreen>(Canvas());
    ASSERT_NE(events, nullptr);
    Debugger::Show(events);
    world.Step();
    events->_exportButton->onClick.Invoke();
    auto* menu = events->_exportMenuScreen.Get();
    ASSERT_EQ(Canvas()->Top(), menu);

    // All: time order, the sent state, the uploaded record's context and data read back.
    DebugButtonWithInputField* exportAll = nullptr;
    for (const auto& w : menu->GetAll())
        if (auto* b = dynamic_cast<DebugButtonWithInputField*>(w.Get());
            b && b->_buttonText && b->_buttonText->text == "Export All Events")
            exportAll = b;
    ASSERT_NE(exportAll, nullptr);
    exportAll->Click();
    Json all = LastExport();
    EXPECT_EQ(all["export_mode"], "all");
    EXPECT_FALSE(all.contains("included_event_types"));
    EXPECT_EQ(all["exported_event_count"], 4);
    EXPECT_EQ(Names(all), (std::vector<std::string>{"open_zm_debugger", "lane_open", "lane_close",
                                                    "odd_data"}));
    // Index 0 is the event of the debugger opening, so lane_open comes second. Its context and
    // data are moved up beside the headers and must not be repeated inside them.
    const Json& laneOpen = all["events"][1];
    EXPECT_EQ(laneOpen["headers"]["_debugger"]["state"], "Sent");
    EXPECT_EQ(laneOpen["context"]["reason"], "first");
    EXPECT_TRUE(laneOpen["data"].is_object());
    EXPECT_EQ(laneOpen["headers"]["name"], "lane_open");
    EXPECT_FALSE(laneOpen["headers"].contains("context"));
    EXPECT_FALSE(laneOpen["headers"].contains("data"));
    EXPECT_EQ(all["events"][3]["headers"]["_debugger"]["state"], "ForwardedTo3rdParty");
    EXPECT_EQ(all["events"][3]["data"], Json::object()) << "a text that is not JSON";

    // By type: only the chosen names, listed in the document.
    menu->typeScreen->OnScreenShow();
    for (const auto& toggle : menu->typeScreen->Toggles())
        if (toggle->_label && toggle->_label->text != "lane_close") toggle->_toggle->SetIsOn(false);
    menu->typeScreen->Export();
    Json byType = LastExport();
    EXPECT_EQ(byType["export_mode"], "filter_by_event_name");
    EXPECT_EQ(byType["included_event_types"], Json::array({"lane_close"}));
    EXPECT_EQ(Names(byType), std::vector<std::string>{"lane_close"});

    // Hand-picked, twice within the minute: the second file takes "-1".
    auto* select = menu->selectScreen.Get();
    select->OnScreenShow();
    select->SelectAll(true);
    select->Export();
    Json picked = LastExport();
    EXPECT_EQ(picked["export_mode"], "manual_selection");
    EXPECT_FALSE(picked.contains("included_event_types"));
    // Selecting everything has to give the same events in the same order as the full export.
    EXPECT_EQ(Names(picked), Names(all));
    select->Export();
    // The document itself isn't needed, but the call notes the path. By now paths holds the full
    // export, the one by type and the two hand-picked ones at 2 and 3.
    LastExport();
    ASSERT_EQ(paths.size(), 4u);
    // The name ends in a time down to the minute. If the second stem begins with the first, both
    // were written in the same minute and the second must be the first plus "-1". Otherwise the
    // names differ anyway and there is nothing to compare.
    const std::string stem = std::filesystem::path(paths[2]).stem().string();
    // Unless the minute turned between the two.
    if (stem == std::filesystem::path(paths[3]).stem().string().substr(0, stem.size())) {
        EXPECT_EQ(std::filesystem::path(paths[3]).filename().string(), stem + "-1.json");
    }
    EXPECT_EQ(stem.rfind("io.zantry.bowling-event-export-manual-selection-", 0), 0u) << stem;
    for (const auto& p : paths)
        EXPECT_EQ(std::filesystem::path(p).parent_path().string(),
                  QelEventExportFileWriter::ExportDirectory());
}

}  // namespace
