#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/android/AndroidTestScope.h"
#include "engine/sys/MainThreadContext.h"
#include "engine/sys/SysHooks.h"
#include "sdk/core/EventContextProperties.h"
#include "sdk/core/testing/SdkCoreTestEnvironment.h"
#include "sdk/startup/privacy/PrivacyAPI.h"
#include "sdk/startup/privacy/PrivacyBindings.h"
#include "sdk/startup/privacy/PrivacyUtils.h"
#include "sdk/startup/privacy/ui/PrivacyCanvasTemplates.h"
#include "sdk/startup/settings/ZantrySettings.h"
#include "vendor/consent/ConsentPlatformStandIn.h"

namespace Zantry::Moxel::Privacy::Testing {

// One analytics event the privacy module sent.
struct SentEvent {
    std::string name;
    std::string type;
    EventContextProperties context;
};

// What the privacy tests share: a headless world with a virtual clock, its own data folder
// and the Android runtime; the SDK's services emptied, a diagnostics service and a record
// of every engine log line; the privacy module's bindings recording the analytics events
// and crash-report messages; the privacy templates registered; a fresh consent platform.
// Header-only, for the test executable.
class PrivacyTestWorld {
public:
    PrivacyTestWorld() {
        Engine::RegisterSysHooks();
        Engine::MainThreadContext::Clear();
        Reset();
        env.AddDiagnostics(logSettings);
        UI::PrivacyCanvasTemplates::Register();
        PrivacyBindings::Get().sdkVersion = [] { return std::string("9.8.7"); };
        PrivacyBindings::Get().analyticsUserId = [] { return std::string("user-42"); };
        PrivacyBindings::Get().trackCustomEvent = [this](const std::string& name,
                                                         const std::string& type,
                                                         const EventContextProperties& context) {
            events.push_back({name, type, context});
        };
        PrivacyBindings::Get().logCrashReportMessage = [this](const std::string& message) {
            crashMessages.push_back(message);
        };
        ZantrySettings::ResetCache();
    }
    ~PrivacyTestWorld() {
        Reset();
        ZantrySettings::ResetCache();
    }
    PrivacyTestWorld(const PrivacyTestWorld&) = delete;
    PrivacyTestWorld& operator=(const PrivacyTestWorld&) = delete;

    Engine::Testing::TestWorld& world() { return android.world(); }

    // Runs frames (a millisecond of real time apart, so network answers come in) until
    // `done` holds or ten real seconds passed.
    bool PumpUntil(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            world().Step(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    // Runs frames for a little real time, letting anything pending arrive.
    void Settle(int frames = 30) {
        for (int i = 0; i < frames; ++i) {
            world().Step(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    size_t LogCount(const std::string& part) const { return env.engineLog->Count(part); }
    std::vector<SentEvent> EventsNamed(const std::string& name) const {
        std::vector<SentEvent> out;
        for (const auto& e : events)
            if (e.name == name) out.push_back(e);
        return out;
    }

    Core::Testing::TestLogSettings logSettings;
    Core::Testing::SdkCoreTestEnvironment env;
    Engine::Android::AndroidTestScope android;
    std::vector<SentEvent> events;
    std::vector<std::string> crashMessages;

private:
    static void Reset() {
        PrivacyBindings::Reset();
        PrivacyUtils::Reset();
        PrivacyAPI::ResetEnvironment();
        Vendor::Consent::ConsentPlatformStandIn::Reset();
    }
};

}  // namespace Zantry::Moxel::Privacy::Testing
