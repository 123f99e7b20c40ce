/*
 * Runs engine and SDK log calls through a test environment and checks where each line ends up. The
 * environment's engineLog stands for the engine's original handler, and a RecordingLogAdapter on
 * the remote channel shows what the SDK sends out. The capture tests follow one order: fill in the
 * settings, add the service, register the remote adapter, start the capture, then log. The
 * DiagnosticsService tests at the end cover the log event, null registration and the copying of
 * settings.
 */
#include "sdk/core/diagnostics/EngineLogHandler.h"

#include <gtest/gtest.h>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "sdk/core/diagnostics/CoreLogger.h"
#include "sdk/core/diagnostics/DiagnosticsService.h"
#include "sdk/core/testing/RecordingLogAdapter.h"
#include "sdk/core/testing/SdkCoreTestEnvironment.h"

namespace Zantry::Moxel::Core::Diagnostics {
namespace {

using ::Engine::Debug;
using ::Engine::LogType;
using Testing::RecordingLogAdapter;
using Testing::SdkCoreTestEnvironment;
using Testing::TestLogSettings;

// Goes through the engine's public Debug calls, so the line meets whichever handler is attached.
// LogType::Exception has no case of its own and would be sent as a plain Log.
void Emit(LogType type, const std::string& text) {
    switch (type) {
        case LogType::Error:
            Debug::LogError(text);
            break;
        case LogType::Assert:
            Debug::LogAssertion(text);
            break;
        case LogType::Warning:
            Debug::LogWarning(text);
            break;
        default:
            Debug::Log(text);
            break;
    }
}

TEST(EngineLogHandlerTest, CapturedEngineLinesAreFilteredAndErrorsCopiedToExternal) {
    // `passes` says whether the line reaches the original handler, and `external` whether it is
    // also copied to the remote adapter.
    struct Row {
        bool verbosityFilter;
        LogVerbosity verbosity;
        std::vector<std::string> prefixes;  // empty: prefix filtering off
        LogType type;
        std::string text;
        bool passes;
        bool external;
    };
    using V = LogVerbosity;
    using T = LogType;
    // The prefix rows fix the matching rules. "[ADS] loaded" is dropped for the prefix "[Ads]", so
    // case is ignored; "loaded [Ads]" passes, because the match must be at the start; and the
    // blank prefix "  " must not drop the text "   ". The row with verbosity Error but the
    // verbosity filter off shows that the level alone drops nothing.
    const std::vector<Row> rows = {
        {true, V::Warning, {}, T::Log, "engine log", false, false},
        {true, V::Warning, {}, T::Warning, "engine warning", true, false},
        {true, V::Warning, {}, T::Error, "engine error", true, true},
        {true, V::Error, {}, T::Warning, "engine warning", false, false},
        {true, V::Error, {}, T::Assert, "engine assert", true, true},
        {true, V::Info, {}, T::Log, "engine log", true, false},
        {false, V::Error, {}, T::Log, "engine log", true, false},
        {false, V::Debug, {"[Ads]"}, T::Log, "[ADS] loaded", false, false},
        {false, V::Debug, {"[Ads]"}, T::Error, "[ADS] loaded", true, true},
        {false, V::Debug, {"[Ads]"}, T::Log, "loaded [Ads]", true, false},
        {false, V::Debug, {"  ", "[Ads]"}, T::Warning, "   ", true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text + " type " + ::Engine::LogTypeName(row.type));
        // Each row gets its own environment, so lines recorded for one row cannot count towards
        // the next.
        SdkCoreTestEnvironment env;
        TestLogSettings settings;
        settings.capture = true;
        settings.verbosity = row.verbosity;
        settings.filtering.FilterEngineLogsWithVerbosity = row.verbosityFilter;
        // An empty prefix list turns the filter off altogether, so those rows test verbosity
        // alone.
        settings.filtering.EnablePrefixLogFiltering = !row.prefixes.empty();
        settings.filtering.LogFilteringPrefixes = row.prefixes;
        auto service = env.AddDiagnostics(settings);
        auto remote = std::make_shared<RecordingLogAdapter>(LogChannelType::Remote);
        service->Register(remote);
        service->StartCaptureEngineLogs();

        Emit(row.type, row.text);

        // Count is given the bare text. The copy sent to External starts with
        // "CoreLogger.External: ", so it is a different text from the one counted here.
        EXPECT_EQ(env.engineLog->Count(row.text), row.passes ? 1u : 0u);
        EXPECT_EQ(remote->Entries(),
                  row.external ? std::vector<std::string>{"ErrorFormat|CoreLogger.External|"
                                                          "CoreLogger.External: " +
                                                          row.text}
                               : std::vector<std::string>{});
        // Stops the capture while this row's environment still exists, so its handler does not
        // stay attached for the next row.
        service->Dispose();
    }
}

TEST(EngineLogHandlerTest, EngineExceptionsGoToThePreviousHandlerThenToExternal) {
    SdkCoreTestEnvironment env;
    TestLogSettings settings;
    settings.capture = true;
    // The strictest level used in these tests, with the filter on, shows that exceptions are not
    // subject to verbosity.
    settings.verbosity = LogVerbosity::Error;
    settings.filtering.FilterEngineLogsWithVerbosity = true;
    auto service = env.AddDiagnostics(settings);
    auto remote = std::make_shared<RecordingLogAdapter>(LogChannelType::Remote);
    service->Register(remote);
    service->StartCaptureEngineLogs();

    Debug::LogException(::Engine::InvalidOperationException("lost"));

    // Exactly one line is expected: the copy sent to External must not come back to the engine
    // log.
    EXPECT_EQ(env.engineLog->Texts(),
              std::vector<std::string>{"Engine.InvalidOperationException: lost"});
    EXPECT_EQ(remote->Entries(),
              std::vector<std::string>{
                  "Exception|CoreLogger.External|Engine.InvalidOperationException: lost"});
}

TEST(EngineLogHandlerTest, SdkLinesAreWrittenOnceAndNeverCaptured) {
    SdkCoreTestEnvironment env;
    TestLogSettings settings;
    settings.capture = true;
    settings.verbosity = LogVerbosity::Error;
    settings.filtering.FilterEngineLogsWithVerbosity = true;
    settings.filtering.EnablePrefixLogFiltering = true;
    // This prefix matches the start of the SDK line logged below, "CoreLogger.Core: ".
    settings.filtering.LogFilteringPrefixes = {"CoreLogger"};
    auto service = env.AddDiagnostics(settings);
    auto remote = std::make_shared<RecordingLogAdapter>(LogChannelType::Remote);
    service->Register(remote);
    service->StartCaptureEngineLogs();

    CoreLogger::Core().Error("sdk failure");

    // Neither the verbosity nor the prefix filter applies, and External sees nothing.
    EXPECT_EQ(env.engineLog->Texts(), std::vector<std::string>{"CoreLogger.Core: sdk failure"});
    // An error passing through the capture handler would also be copied to External, so a single
    // entry from Core shows that the line went around it.
    EXPECT_EQ(remote->Entries(),
              std::vector<std::string>{"Error|CoreLogger.Core|CoreLogger.Core: sdk failure"});
}

TEST(EngineLogHandlerTest, AttachSavesThePreviousHandlerOnceAndDetachPutsItBack) {
    SdkCoreTestEnvironment env;
    // A null filter is allowed: Drops checks the pointer first and then lets the line through.
    auto first = std::make_shared<EngineLogHandler>(false, LogVerbosity::Debug, nullptr);
    auto second = std::make_shared<EngineLogHandler>(false, LogVerbosity::Debug, nullptr);
    EXPECT_EQ(EngineLogHandler::DefaultLogAdapter(), env.engineLog);  // nothing saved yet

    first->Attach();
    // The second call finds this handler already current and returns at once.
    first->Attach();
    EXPECT_EQ(Debug::GetLogHandler(), first);
    second->Attach();  // replaces a handler of its own kind: the saved one stays
    EXPECT_EQ(Debug::GetLogHandler(), second);
    // Still the environment's handler and not `first`, so lines forwarded by `second` do not run
    // through `first` as well.
    EXPECT_EQ(EngineLogHandler::DefaultLogAdapter(), env.engineLog);

    first->Detach();  // not current: nothing happens
    EXPECT_EQ(Debug::GetLogHandler(), second);
    // `second` is current, so the handler saved by the first Attach returns, although `second`
    // saved nothing itself.
    second->Detach();
    EXPECT_EQ(Debug::GetLogHandler(), env.engineLog);
}

TEST(EngineLogHandlerTest, CaptureIsOffUnlessTheSettingsAskForIt) {
    SdkCoreTestEnvironment env;
    auto service = env.AddDiagnostics(TestLogSettings{});
    service->StartCaptureEngineLogs();
    // With capture off, the start returns before a handler is created, so there is nothing to
    // detach later either.
    EXPECT_EQ(service->Handler(), nullptr);
    EXPECT_EQ(Debug::GetLogHandler(), env.engineLog);
}

TEST(DiagnosticsServiceTest, LogReceivedEventSeesEngineAndSdkLinesUntilDisposed) {
    SdkCoreTestEnvironment env;
    ::Engine::Application::MarkMainThread();
    auto service = env.AddDiagnostics(TestLogSettings{});
    service->StartListeningForApplicationLogs();
    // Had this subscribed again, every line below would be received twice and the final comparison
    // would fail.
    service->StartListeningForApplicationLogs();  // subscribes once
    std::vector<std::string> received;
    // The lambda holds `received` by reference, and `received` is destroyed before `service`.
    // Dispose below ends the delivery of lines while the vector still exists.
    service->OnLogReceivedEvent().Add(
        [&](const std::string& m, const std::string&, LogType) { received.push_back(m); });

    Debug::LogWarning("engine line");
    CoreLogger::Core().Info("sdk line");
    service->Dispose();
    // Must not arrive, because Dispose has removed the subscription from the engine's event.
    Debug::Log("after dispose");

    EXPECT_EQ(received, (std::vector<std::string>{"engine line", "CoreLogger.Core: sdk line"}));
}

TEST(DiagnosticsServiceTest, RegisteringNullReportsAndRegistersNothing) {
    SdkCoreTestEnvironment env;
    auto service = env.AddDiagnostics(TestLogSettings{});
    // The null adapter does not raise an exception to the caller; the error shows up as a log line
    // instead.
    service->Register(nullptr);
    EXPECT_TRUE(service->Adapters().empty());
    // An ASSERT rather than an EXPECT, because the checks that follow index the first line and
    // must not run on an empty list.
    ASSERT_EQ(env.engineLog->Lines().size(), 1u);
    EXPECT_EQ(env.engineLog->Lines()[0].type, LogType::Error);
    EXPECT_EQ(env.engineLog->Lines()[0].text,
              "Engine.ArgumentNullException: adapter cannot be null");
}

TEST(DiagnosticsServiceTest, SettingsAreCopiedAtConstruction) {
    TestLogSettings settings;
    settings.timestamps = true;
    settings.verbosity = LogVerbosity::Warning;
    settings.filtering.Enable3rdPartyLogsFiltering = true;
    // A service on the stack is enough here, since the constructor and the getters do not need
    // shared ownership.
    DiagnosticsService service(settings);
    // Changed after construction, so the service must still report Warning.
    settings.verbosity = LogVerbosity::Debug;
    EXPECT_TRUE(service.EnableLogTimestamps());
    // No setting supplies this value; it starts as true and changes only through its setter.
    EXPECT_TRUE(service.RuntimeDebugLogsEnabled());
    EXPECT_EQ(service.Verbosity(), LogVerbosity::Warning);
    EXPECT_TRUE(service.LogFilteringSettings().Enable3rdPartyLogsFiltering);
}

}  // namespace
}  // namespace Zantry::Moxel::Core::Diagnostics
