/*
 * Runs log categories against a test environment whose engine log records what the console adapter
 * writes. The tests follow a line along its path: the gates that may drop it, the prefix and time
 * stamp, the channel match, and the delivery to the console and then to the registered adapters.
 * Others cover how categories are named and shared, how a service added late is picked up, and
 * logging from several threads at once. The time stamp cache is tested alone, with tick values
 * supplied by the test.
 */
#include "sdk/core/diagnostics/LogCategory.h"

#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <thread>

#include "sdk/core/diagnostics/CoreLogger.h"
#include "sdk/core/diagnostics/LogContext.h"
#include "sdk/core/diagnostics/TimeStampCache.h"
#include "sdk/core/testing/RecordingLogAdapter.h"
#include "sdk/core/testing/SdkCoreTestEnvironment.h"

namespace Zantry::Moxel::Core::Diagnostics {
namespace {

using Testing::RecordingLogAdapter;
using Testing::SdkCoreTestEnvironment;
using Testing::TestLogSettings;

// One value per group of write methods, so the gate table can name the method to call.
enum class Family { Debug, Info, Warn, Error, Exception };

// "[HH:mm:ss] " followed by `rest`.
bool IsStamped(const std::string& line, const std::string& rest) {
    // The stamp takes 11 characters: the bracket at 0, HH:mm:ss at 1 to 8, the closing bracket at
    // 9 and a space at 10. The length is compared first, which keeps the fixed indexes below in
    // range.
    if (line.size() != 11 + rest.size() || line[0] != '[' || line[9] != ']' || line[10] != ' ')
        return false;
    for (int i : {1, 2, 4, 5, 7, 8})
        if (!std::isdigit(static_cast<unsigned char>(line[i]))) return false;
    return line[3] == ':' && line[6] == ':' && line.compare(11, std::string::npos, rest) == 0;
}

void WriteOne(LogCategory& c, Family family) {
    switch (family) {
        case Family::Debug:
            c.Debug("line");
            break;
        case Family::Info:
            c.Info("line");
            break;
        case Family::Warn:
            c.Warn("line");
            break;
        case Family::Error:
            c.Error("line");
            break;
        case Family::Exception:
            c.Exception("line");
            break;
    }
}

TEST(LogCategoryTest, GatesDecideWhichLinesAreWritten) {
    struct Row {
        std::optional<LogVerbosity> service;  // none: no diagnostics service registered
        Family family;
        bool enabled;
        bool runtime;
        bool written;
    };
    using V = LogVerbosity;
    using F = Family;
    // Read a row as service verbosity, family, category switch, runtime switch and whether a line
    // is expected. For example, Info verbosity with a Debug line gives false although both
    // switches are on, because Debug ranks below Info.
    const Row rows[] = {
        {V::Debug, F::Debug, true, true, true},
        {V::Debug, F::Warn, true, true, true},
        {V::Info, F::Debug, true, true, false},
        {V::Info, F::Info, true, true, true},
        {V::Warning, F::Info, true, true, false},
        {V::Warning, F::Warn, true, true, true},
        {V::Warning, F::Error, true, true, true},
        {V::Error, F::Warn, true, true, false},
        {V::Error, F::Error, true, true, true},
        {V::Error, F::Exception, true, true, true},
        // The category switch gates Debug, Info and Warn only.
        {V::Debug, F::Warn, false, true, false},
        {V::Debug, F::Error, false, true, true},
        {V::Debug, F::Exception, false, true, true},
        // So does the runtime switch.
        {V::Debug, F::Debug, true, false, false},
        {V::Debug, F::Info, true, false, false},
        {V::Debug, F::Warn, true, false, false},
        {V::Debug, F::Error, true, false, true},
        {V::Debug, F::Exception, true, false, true},
        // Without a service the verbosity is Debug.
        {std::nullopt, F::Debug, true, true, true},
        {std::nullopt, F::Info, false, true, false},
        {std::nullopt, F::Error, false, true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message()
                     << "verbosity " << (row.service ? static_cast<int>(*row.service) : -1)
                     << " family " << static_cast<int>(row.family) << " enabled " << row.enabled
                     << " runtime " << row.runtime);
        // Built anew for each row, so that lines and the service from one row do not count in the
        // next.
        SdkCoreTestEnvironment env;
        // Rows without a service ignore runtime, as that switch is set on the service.
        if (row.service) {
            TestLogSettings settings;
            settings.verbosity = *row.service;
            env.AddDiagnostics(settings)->SetRuntimeDebugLogsEnabled(row.runtime);
        }
        LogContext context("GateLogger");
        auto category = context.GetOrCreateCategory("Main")->Reference();
        category->SetEnabled(row.enabled);
        WriteOne(*category, row.family);
        EXPECT_EQ(env.engineLog->Lines().size(), row.written ? 1u : 0u);
    }
}

TEST(LogCategoryTest, LinesCarryTheCategoryPrefixAndFormatsStayUnformatted) {
    SdkCoreTestEnvironment env;
    auto service = env.AddDiagnostics(TestLogSettings{});
    // A filter of All needs a category with every channel bit, which the default channel gives.
    auto adapter = std::make_shared<RecordingLogAdapter>(LogChannelType::All);
    service->Register(adapter);
    LogContext context("FormatLogger");
    auto c = context.GetOrCreateCategory("Main")->Reference();
    const ::Engine::InvalidOperationException bad("bad state");

    c->Info("hello");
    c->WarnTag("Tag", "hello");
    c->DebugFormat("n={0}", {5});
    c->ErrorTagFormat("Tag", "n={0:D3}", {7});
    c->Exception("boom");
    c->ExceptionFormat("x {0}", {1});
    c->Exception(bad, "while saving");
    c->ExceptionTagFormat(bad, "Tag", "step {0}", {2});

    // Entries read as method, category, text and arguments, with the exception text before the
    // message where both are given. The Format calls keep {0:D3} and 7 apart, while
    // ExceptionFormat without an exception object arrives as a plain Exception, already formatted.
    EXPECT_EQ(adapter->Entries(),
              (std::vector<std::string>{
                  "Info|FormatLogger.Main|FormatLogger.Main: hello",
                  "Warn|FormatLogger.Main|FormatLogger.Main: [Tag] hello",
                  "DebugFormat|FormatLogger.Main|FormatLogger.Main: n={0}|5",
                  "ErrorFormat|FormatLogger.Main|FormatLogger.Main: [Tag] n={0:D3}|7",
                  "Exception|FormatLogger.Main|Engine.Exception: boom",
                  "Exception|FormatLogger.Main|Engine.Exception: x 1",
                  "Exception|FormatLogger.Main|Engine.InvalidOperationException: bad "
                  "state|FormatLogger.Main: while saving",
                  "ExceptionFormat|FormatLogger.Main|Engine.InvalidOperationException: bad "
                  "state|FormatLogger.Main: [Tag] step {0}|2",
              }));
    // The console formats what it is handed.
    const auto console = env.engineLog->Texts();
    // Indexes 2 and 3 are the third and fourth calls above, the first two that carry arguments;
    // the assert stops the test before a short list is indexed.
    ASSERT_GE(console.size(), 4u);
    EXPECT_EQ(console[2], "FormatLogger.Main: n=5");
    EXPECT_EQ(console[3], "FormatLogger.Main: [Tag] n=007");
}

TEST(LogCategoryTest, TimeStampsPrefixTheLineWhenTheServiceAsksForThem) {
    SdkCoreTestEnvironment env;
    TestLogSettings settings;
    settings.timestamps = true;
    env.AddDiagnostics(settings);
    CoreLogger::Core().Info("Initializing package io.zantry.moxel.core");
    ASSERT_EQ(env.engineLog->Lines().size(), 1u);
    EXPECT_TRUE(IsStamped(env.engineLog->Lines()[0].text,
                          "CoreLogger.Core: Initializing package io.zantry.moxel.core"))
        << env.engineLog->Lines()[0].text;
}

TEST(LogCategoryTest, TimeStampIsFormattedOncePerSecond) {
    TimeStampCache cache;
    int made = 0;
    // Counts its own calls, so the test can tell a cached stamp from a freshly made one.
    auto format = [&](int64_t ticks) {
        ++made;
        return std::to_string(ticks / TimeStampCache::kTicksPerSecond);
    };
    const int64_t second = 1'700'000'000LL * TimeStampCache::kTicksPerSecond;
    // The first two tick values fall in the same whole second and share one stamp. The third is
    // only 2 ticks after the second, but it crosses the boundary at 10,000,000 and gives
    // 1700000001.
    EXPECT_EQ(cache.Get(second + 1, format), "1700000000");
    EXPECT_EQ(cache.Get(second + 9'999'999, format), "1700000000");
    EXPECT_EQ(made, 1);
    // The next second is a new stamp, even though less than a second passed.
    EXPECT_EQ(cache.Get(second + 10'000'001, format), "1700000001");
    EXPECT_EQ(made, 2);
}

TEST(LogCategoryTest, AdaptersReceiveCategoriesWhoseChannelsContainTheirFilter) {
    struct Row {
        LogChannelType adapter;
        LogChannelType category;
        bool receives;
    };
    using C = LogChannelType;
    // The rule is containment, not overlap: an adapter asking for All shares a bit with a Remote
    // category but still gets nothing.
    const Row rows[] = {
        {C::Local, C::All, true},  {C::Local, C::Local, true},   {C::Local, C::Remote, false},
        {C::Remote, C::All, true}, {C::Remote, C::Remote, true}, {C::Remote, C::Local, false},
        {C::All, C::All, true},    {C::All, C::Local, false},    {C::All, C::Remote, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "adapter " << static_cast<int>(row.adapter)
                                        << " category " << static_cast<int>(row.category));
        SdkCoreTestEnvironment env;
        auto adapter = std::make_shared<RecordingLogAdapter>(row.adapter);
        env.AddDiagnostics(TestLogSettings{})->Register(adapter);
        LogContext context("ChannelLogger");
        // Error passes the verbosity and the switches in any case, so only the channel can hold
        // the line back.
        context.GetOrCreateCategory("Main", row.category)->Reference()->Error("x");
        EXPECT_EQ(adapter->Count(), row.receives ? 1u : 0u);
    }
}

TEST(LogCategoryTest, ExternalReachesRemoteAdaptersAndNeverTheConsole) {
    SdkCoreTestEnvironment env;
    auto remote = std::make_shared<RecordingLogAdapter>(LogChannelType::Remote);
    env.AddDiagnostics(TestLogSettings{})->Register(remote);
    // The console's filter does not match this category, which keeps the text out of the engine
    // log while the remote adapter still gets it.
    CoreLogger::External().Error("engine failure");
    EXPECT_EQ(
        remote->Entries(),
        std::vector<std::string>{"Error|CoreLogger.External|CoreLogger.External: engine failure"});
    EXPECT_TRUE(env.engineLog->Lines().empty());
}

TEST(LogCategoryTest, AnAdapterExceptionEndsTheFanOutAndReachesTheCaller) {
    // The Local filter matches the category's default channel, so this adapter is really called.
    // Only the plain Error method throws.
    struct Throwing final : RecordingLogAdapter {
        Throwing() : RecordingLogAdapter(LogChannelType::Local) {}
        void Error(const ILogCategory&, const std::string&) override {
            throw std::runtime_error("adapter down");
        }
    };
    SdkCoreTestEnvironment env;
    auto service = env.AddDiagnostics(TestLogSettings{});
    auto after = std::make_shared<RecordingLogAdapter>(LogChannelType::Local);
    // Registration order matters: the throwing adapter has to come before the recording one for
    // the cut-off to show.
    service->Register(std::make_shared<Throwing>());
    service->Register(after);
    LogContext context("FanOutLogger");
    auto c = context.GetOrCreateCategory("Main")->Reference();
    EXPECT_THROW(c->Error("x"), std::runtime_error);
    EXPECT_EQ(after->Count(), 0u);
    EXPECT_EQ(env.engineLog->Lines().size(), 1u);  // the console comes first
}

TEST(LogCategoryTest, BlankNameIsReportedAndBecomesUnknown) {
    SdkCoreTestEnvironment env;
    // No service is registered here, so the report reaches the engine log through the console
    // adapter alone.
    LogContext context("BlankLogger");
    auto c = context.GetOrCreateCategory("  ")->Reference();
    EXPECT_EQ(c->Name(), "Unknown");
    ASSERT_EQ(env.engineLog->Lines().size(), 1u);
    EXPECT_EQ(env.engineLog->Lines()[0].type, ::Engine::LogType::Exception);
    EXPECT_EQ(env.engineLog->Lines()[0].text,
              "Engine.ArgumentException: Category name cannot be null or whitespace");
}

TEST(LogCategoryTest, OneNameGivesOneCategoryWhateverTheLaterChannel) {
    SdkCoreTestEnvironment env;
    LogContext context("SameLogger");
    auto first = context.GetOrCreateCategory("Main");
    // The name exists already, so the Remote passed here has no effect and the channel stays All.
    auto second = context.GetOrCreateCategory("Main", LogChannelType::Remote);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->Reference(), second->Reference());
    EXPECT_EQ(second->Reference()->ChannelType(), LogChannelType::All);
    EXPECT_EQ(first->Reference()->Name(), "SameLogger.Main");
}

TEST(LogCategoryTest, WithoutAServiceOnlyTheConsoleWritesAndTheServiceIsFoundLater) {
    SdkCoreTestEnvironment env;
    LogContext context("EarlyLogger");
    // This one object is kept across the change, so the test shows that a category made early
    // finds a service added later.
    auto c = context.GetOrCreateCategory("Main")->Reference();
    EXPECT_EQ(c->Verbosity(), LogVerbosity::Debug);
    c->Debug("before");
    EXPECT_EQ(env.engineLog->Texts(), std::vector<std::string>{"EarlyLogger.Main: before"});

    TestLogSettings settings;
    settings.timestamps = true;
    settings.verbosity = LogVerbosity::Warning;
    auto service = env.AddDiagnostics(settings);
    auto adapter = std::make_shared<RecordingLogAdapter>(LogChannelType::Local);
    service->Register(adapter);
    c->Debug("dropped now");
    c->Warn("after");
    EXPECT_EQ(c->Verbosity(), LogVerbosity::Warning);
    ASSERT_EQ(adapter->Count(), 1u);
    const std::string entry = adapter->Entries()[0];
    // Split off first because the time stamp comes right after it and changes from run to run;
    // rfind from position 0 matches only at the start.
    const std::string head = "Warn|EarlyLogger.Main|";
    ASSERT_EQ(entry.rfind(head, 0), 0u) << entry;
    EXPECT_TRUE(IsStamped(entry.substr(head.size()), "EarlyLogger.Main: after")) << entry;
}

TEST(LogCategoryTest, ThreadsLogWhileAdaptersAreRegisteredAndCategoriesCreated) {
    SdkCoreTestEnvironment env;
    auto service = env.AddDiagnostics(TestLogSettings{});
    auto counted = std::make_shared<RecordingLogAdapter>(LogChannelType::Local);
    service->Register(counted);
    LogContext context("ThreadLogger");
    constexpr int kThreads = 4;
    constexpr int kLines = 200;
    // Sized up front, so each thread writes its own element and the vector is not reallocated.
    std::vector<std::shared_ptr<LogCategory>> seen(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            seen[t] = context.GetOrCreateCategory("Shared")->Reference();
            for (int i = 0; i < kLines; ++i) {
                seen[t]->InfoFormat("line {0}", {i});
                // i % 8 gives eight more names, so shared entries are created and looked up while
                // other threads log.
                context.GetOrCreateCategory("Extra" + std::to_string(i % 8))->Reference();
            }
        });
    // These adapters match the category as well, but how many lines each one sees depends on
    // timing, so only their number is checked.
    for (int i = 0; i < 20; ++i)
        service->Register(std::make_shared<RecordingLogAdapter>(LogChannelType::Remote));
    // Joined before seen and the counts are read. counted was registered before the threads began,
    // so it must hold all 4 * 200 = 800 lines.
    for (auto& th : threads) th.join();
    for (int t = 1; t < kThreads; ++t) EXPECT_EQ(seen[t], seen[0]);
    EXPECT_EQ(counted->Count(), static_cast<size_t>(kThreads * kLines));
    EXPECT_EQ(service->Adapters().size(), 21u);
}

}  // namespace
}  // namespace Zantry::Moxel::Core::Diagnostics
