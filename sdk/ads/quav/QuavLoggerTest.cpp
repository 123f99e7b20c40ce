/*
 * Checks the logger's level filter and its choice between an installed sink and the engine's log.
 * The logger's state is process-wide, so the fixture puts it back after each test. One test runs a
 * table of levels against a recording sink; the other two capture the engine's log.
 */
#include "sdk/ads/quav/QuavLogger.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "sdk/ads/quav/QuavTestSupport.h"

namespace {
using Zantry::QUAV::QuavLogLevel;
using Zantry::QUAV::Internal::QuavLogger;
using Zantry::QUAV::Testing::EngineLogCapture;
using Zantry::QUAV::Testing::RecordingQuavLogger;

class QuavLoggerTest : public ::testing::Test {
protected:
    // Without this a sink or level set by one test would leak into the next, and the check of the
    // default level would depend on test order.
    void TearDown() override {
        QuavLogger::SetCustomLogger(nullptr);
        QuavLogger::SetCurrentLogLevel(QuavLogLevel::Debug);
    }
};

TEST_F(QuavLoggerTest, TheLevelLetsThroughWhatIsAtMostAsDetailed) {
    struct Case {
        QuavLogLevel current;
        bool error, warning, debug;
    };
    // Flags are in the order error, warning, debug: at Warning (2), levels 1 and 2 pass and 3 does
    // not.
    const Case cases[] = {
        {QuavLogLevel::Debug, true, true, true},
        {QuavLogLevel::Warning, true, true, false},
        {QuavLogLevel::Error, true, false, false},
        {QuavLogLevel::None, false, false, false},
    };
    EXPECT_EQ(QuavLogger::CurrentLogLevel(), QuavLogLevel::Debug) << "the default";
    for (const Case& c : cases) {
        // The counts below are per case, so each case installs its own sink before logging.
        auto sink = RecordingQuavLogger::Install();
        QuavLogger::SetCurrentLogLevel(c.current);
        QuavLogger::LogError("e");
        QuavLogger::LogWarning("w");
        QuavLogger::LogDebug("d");
        const int level = static_cast<int>(c.current);
        SCOPED_TRACE(level);
        EXPECT_EQ(sink->Count(QuavLogLevel::Error, "e"), c.error ? 1u : 0u);
        EXPECT_EQ(sink->Count(QuavLogLevel::Warning, "w"), c.warning ? 1u : 0u);
        EXPECT_EQ(sink->Count(QuavLogLevel::Debug, "d"), c.debug ? 1u : 0u);
        for (const auto& line : sink->Lines()) EXPECT_EQ(line.tag, "[QuavSdk]");
    }
}

TEST_F(QuavLoggerTest, WithoutASinkLinesGoToTheEngineLogTaggedByLevel) {
    auto log = EngineLogCapture::Install();
    // Takes the exception overload, which logs what() without the type's name.
    QuavLogger::LogError(std::runtime_error("broken plug-in"));
    QuavLogger::LogWarning("careful");
    QuavLogger::LogDebug("detail");
    log->Uninstall();
    EXPECT_EQ(log->Count(Engine::LogType::Error, "[QuavSdk]: broken plug-in"), 1u);
    EXPECT_EQ(log->Count(Engine::LogType::Warning, "[QuavSdk]: careful"), 1u);
    EXPECT_EQ(log->Count(Engine::LogType::Log, "[QuavSdk]: detail"), 1u);
}

TEST_F(QuavLoggerTest, AnInstalledSinkTakesTheLinesInsteadOfTheEngineLog) {
    auto log = EngineLogCapture::Install();
    auto sink = RecordingQuavLogger::Install();
    // With a sink present, Log returns before it reaches the engine's log.
    QuavLogger::LogError("to the host");
    log->Uninstall();
    EXPECT_EQ(sink->Count(QuavLogLevel::Error, "to the host"), 1u);
    EXPECT_EQ(log->Count(Engine::LogType::Error, "to the host"), 0u);
}

}  // namespace
