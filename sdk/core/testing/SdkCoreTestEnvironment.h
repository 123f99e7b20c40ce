/*
 * Isolates a test from process-wide SDK state. Constructing the environment resets that state and
 * installs a recording engine log handler; destroying it resets again and removes the handler. In
 * between, a test can fill in TestLogSettings, register a diagnostics service from it with
 * AddDiagnostics, and read what reached the engine log through engineLog.
 */
#pragma once

#include <memory>

#include "engine/core/Debug.h"
#include "sdk/core/diagnostics/DiagnosticsService.h"
#include "sdk/core/diagnostics/EngineLogHandler.h"
#include "sdk/core/diagnostics/LogContext.h"
#include "sdk/core/services/ZantryMoxelServices.h"
#include "sdk/core/testing/RecordingLogHandler.h"

namespace Zantry::Moxel::Core::Testing {

// Log settings chosen by a test.
struct TestLogSettings final : Diagnostics::IZantryLogSettings {
    bool timestamps = false;
    bool capture = false;
    Diagnostics::LogFilteringSettings filtering;
    // One level answers all four verbosity getters, so a test gets the same threshold whichever
    // build kind the code under test asks for.
    Diagnostics::LogVerbosity verbosity = Diagnostics::LogVerbosity::Debug;

    bool LogAddTimestamp() const override { return timestamps; }
    bool CaptureEngineLogs() const override { return capture; }
    bool CompileOutLogsAtBuildTime() const override { return false; }
    const Diagnostics::LogFilteringSettings& LogFilteringSettings() const override {
        return filtering;
    }
    Diagnostics::LogVerbosity LogVerbosityPlayInEditor() const override { return verbosity; }
    Diagnostics::LogVerbosity LogVerbosityDebug() const override { return verbosity; }
    Diagnostics::LogVerbosity LogVerbosityDevelopment() const override { return verbosity; }
    Diagnostics::LogVerbosity LogVerbosityRelease() const override { return verbosity; }
};

// The SDK's process-wide state emptied around a test: no services, categories that look
// the diagnostics service up again, and an engine log handler that records every line.
class SdkCoreTestEnvironment {
public:
    // The recorder is created before the body runs, so it exists by the time it is handed to the
    // engine.
    SdkCoreTestEnvironment() : engineLog(std::make_shared<RecordingLogHandler>()) {
        Reset();
        ::Engine::Debug::SetLogHandler(engineLog);
    }
    ~SdkCoreTestEnvironment() {
        Reset();
        ::Engine::Debug::SetLogHandler(nullptr);
    }
    // Copying is disabled because the destructor clears global state: destroying a copy would wipe
    // the services and log handler the original still relies on.
    SdkCoreTestEnvironment(const SdkCoreTestEnvironment&) = delete;
    SdkCoreTestEnvironment& operator=(const SdkCoreTestEnvironment&) = delete;

    // Registers a diagnostics service built from `settings`.
    std::shared_ptr<Diagnostics::DiagnosticsService> AddDiagnostics(
        const TestLogSettings& settings) {
        auto service = std::make_shared<Diagnostics::DiagnosticsService>(settings);
        // Registered under the interface type, which is the key that lookups must use; the
        // concrete pointer goes back to the test.
        ZantryMoxelServices::Add<Diagnostics::IDiagnosticsService>(service);
        return service;
    }

    std::shared_ptr<RecordingLogHandler> engineLog;

private:
    // Services are cleared before the cached lookups, so a category that looks again after its
    // cache is reset cannot pick up the old service.
    static void Reset() {
        ZantryMoxelServices::Clear();
        Diagnostics::LogContext::ResetServiceCaches();
        Diagnostics::EngineLogHandler::ForgetSavedHandler();
    }
};

}  // namespace Zantry::Moxel::Core::Testing
