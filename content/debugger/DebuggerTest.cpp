// The debugger with its authored templates and bank: the access gate, the screen stack and
// popups, pluggable pages and the widget API.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "content/debugger/DebuggerTemplates.h"
#include "engine/core/Clipboard.h"
#include "engine/core/Engine.h"
#include "engine/core/Resources.h"
#include "engine/core/Templates.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/sys/MainThreadContext.h"
#include "engine/testing/TestWorld.h"
#include "sdk/core/testing/SdkCoreTestEnvironment.h"
#include "sdk/core/utils/DevelopmentBuild.h"
#include "sdk/debugger/framework/CustomDebugger.h"
#include "sdk/debugger/framework/Debugger.h"
#include "sdk/debugger/framework/DebuggerCanvas.h"
#include "sdk/debugger/framework/DebuggerConstants.h"
#include "sdk/debugger/framework/DebuggerScreens.h"
#include "sdk/debugger/framework/WidgetUtility.h"
#include "vendor/android-plugins/PluginSettings.h"

namespace {

using namespace Zantry::Moxel::Debugger;

struct Device {
    bool testApp = false, useRemoteConfig = true, debugBuild = false, authorized = false,
         sandbox = false, network = true;
    std::optional<AppUpdateStatus> store;  // none: the store never answers
    int storeAsks = 0;
};

class DebuggerTest : public ::testing::Test {
protected:
    DebuggerTest() {
        Reset();
        Content::DebuggerTemplates::Register();
        Debugger::Internal::SetFacts(FactsOf(device));
    }
    ~DebuggerTest() override { Reset(); }
    static void Reset() {
        Debugger::Internal::Reset();
        WidgetUtility::Internal::Reset();
        DebugCustomUtility::Internal::Reset();
        Engine::MainThreadContext::Clear();
        Vendor::AndroidPlugins::PluginSettings::Reset();
    }
    static DebuggerAccessFacts FactsOf(Device& d) {
        DebuggerAccessFacts f;
        f.isTestApplication = [&d] { return d.testApp; };
        f.useRemoteConfig = [&d] { return d.useRemoteConfig; };
        f.isDebugBuild = [&d] { return d.debugBuild; };
        f.isAuthorized = [&d] { return d.authorized; };
        f.isSandbox = [&d] { return d.sandbox; };
        f.hasNetwork = [&d] { return d.network; };
        f.getAppUpdateStatus = [&d](std::function<void(AppUpdateStatus)> callback) {
            ++d.storeAsks;
            if (d.store) callback(*d.store);
        };
        return f;
    }
    static DebuggerCanvas* Canvas() { return Engine::FindFirstObjectByType<DebuggerCanvas>(true); }
    static bool PopupShown() {
        auto* c = Canvas();
        return c && c->_popupScreen && c->_popupScreen->gameObject()->activeSelf();
    }

    Engine::Testing::TestWorld world;
    Zantry::Moxel::Core::Testing::SdkCoreTestEnvironment env;
    Device device;
};

TEST_F(DebuggerTest, TheGateOpensOnEachAccessRightAndOtherwiseAsksTheStore) {
    struct Case {
        const char* name;
        Device d;
        bool opensAtOnce;
    };
    const std::vector<Case> cases = {
        {"test app", {.testApp = true}, true},
        {"debug build", {.debugBuild = true}, true},
        {"authorised device", {.authorized = true}, true},
        {"sandbox", {.sandbox = true}, true},
        // Remote configuration switched off is no access right of its own.
        {"remote configuration off", {.useRemoteConfig = false}, false},
        {"nothing", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        Content::DebuggerTemplates::Register();
        device = c.d;
        Debugger::Internal::SetFacts(FactsOf(device));
        Debugger::TryOpen();
        EXPECT_EQ(device.storeAsks, c.opensAtOnce ? 0 : 1);
        auto* canvas = Canvas();
        EXPECT_EQ(canvas != nullptr && canvas->IsOpened(), c.opensAtOnce);
        if (canvas) Engine::Object::DestroyImmediate(canvas->gameObject());
    }
}

TEST_F(DebuggerTest, EveryStoreAnswerEndsOpenOrInOneRefusalPopupWithClose) {
    struct Case {
        AppUpdateStatus status;
        bool network;
        const char* message;  // none: the debugger opens
        const char* description;
    };
    const std::vector<Case> cases = {
        {AppUpdateStatus::TEST_MODE, true, nullptr,
         "Can access. User is authorized to use the debugger."},
        {AppUpdateStatus::SAME_VERSION, true,
         DebuggerConstants::ERROR_MESSAGE_VERSION_OR_ZANTRYORVEL,
         "Cannot access. Store version is the same."},
        {AppUpdateStatus::NEED_UPDATE, true,
         DebuggerConstants::ERROR_MESSAGE_VERSION_OR_ZANTRYORVEL,
         "Cannot access. App version is lesser than store version."},
        {AppUpdateStatus::UNKNOWN, true, DebuggerConstants::ERROR_MESSAGE_ZANTRYORVEL,
         "Cannot access. Unknown reason."},
        {AppUpdateStatus::SAME_VERSION, false, DebuggerConstants::ERROR_MESSAGE_NO_INTERNET,
         "Cannot access. Store version is the same."},
        {AppUpdateStatus::UNKNOWN, false, DebuggerConstants::ERROR_MESSAGE_NO_INTERNET,
         "Cannot access. Unknown reason."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.status)) + (c.network ? "" : " offline"));
        Reset();
        Content::DebuggerTemplates::Register();
        device = Device{.network = c.network, .store = c.status};
        Debugger::Internal::SetFacts(FactsOf(device));
        Debugger::TryOpen();
        auto* canvas = Canvas();
        ASSERT_NE(canvas, nullptr);
        if (!c.message) {
            EXPECT_TRUE(canvas->IsOpened());
            EXPECT_FALSE(PopupShown());
        } else {
            ASSERT_TRUE(PopupShown());
            const auto& popup = *canvas->_popupScreen;
            EXPECT_EQ(popup.title->text, "Warning");
            EXPECT_EQ(popup.message->text, c.message);
            EXPECT_TRUE(popup.confirmButton->gameObject()->activeSelf());
            EXPECT_EQ(popup.confirmText->text, "Close");
            EXPECT_FALSE(popup.cancelButton->gameObject()->activeSelf());
            EXPECT_TRUE(canvas->IsStandalonePopup());
            EXPECT_FALSE(canvas->_header->gameObject()->activeSelf());
        }
        EXPECT_EQ(Debugger::GetDebuggerAuthorizationDescription(), c.description);
        Engine::Object::DestroyImmediate(canvas->gameObject());
    }
}

TEST_F(DebuggerTest, TheDescriptionTableTakesTheFirstMatchIncludingItsTwoDivergences) {
    struct Case {
        Device d;
        const char* sentence;
    };
    const std::vector<Case> cases = {
        {{.testApp = true, .useRemoteConfig = false}, "Can access. User is using the test app."},
        // Remote configuration off wins over the debug build in the sentence.
        {{.useRemoteConfig = false, .debugBuild = true},
         "Cannot access. Remote configuration is disabled."},
        {{.debugBuild = true, .authorized = true}, "Can access. Debug build is enabled."},
        {{.authorized = true}, "Can access. User is whitelisted."},
        {{.sandbox = true}, "Can access. App is running in a sandbox."},
        {{}, "Cannot access. Store version is the same."},
    };
    for (const Case& c : cases) {
        device = c.d;
        EXPECT_EQ(Debugger::GetDebuggerAuthorizationDescription(), c.sentence);
    }
}

TEST_F(DebuggerTest, TheRefusalPopupShowsTheVendorIdAndTheAdvertisingIdOnlyWithConsent) {
    // Without a privacy core neither line shows.
    device.store = AppUpdateStatus::SAME_VERSION;
    Debugger::TryOpen();
    ASSERT_TRUE(PopupShown());
    auto& popup = *Canvas()->_popupScreen;
    EXPECT_FALSE(popup.idfvSectionDebugger->gameObject()->activeSelf());
    EXPECT_FALSE(popup.idfaSectionDebugger->gameObject()->activeSelf());

    DebuggerPopupConfig config;
    config.showIdfv = true;
    config.idfv = "vendor-1";
    Debugger::DisplayPopup(config);
    EXPECT_EQ(popup.idfvSectionDebugger->_text->text, "Idfv: vendor-1");
    EXPECT_FALSE(popup.idfaSectionDebugger->gameObject()->activeSelf());
    popup.idfvSectionDebugger->_copyButton->onClick.Invoke();
    EXPECT_EQ(Engine::Clipboard::GetText(), "vendor-1");
}

TEST_F(DebuggerTest, TheStoreCheckAnswersOnTheMainThreadThroughTheAppUpdateService) {
    Debugger::Internal::Reset();  // the real sources
    Zantry::Moxel::Core::Utils::DevelopmentBuild::Internal::Pin(false);
    Vendor::AndroidPlugins::PluginSettings::SetNetworkConnected(true);
    Vendor::AndroidPlugins::PluginSettings::SetInstalledVersionCode(5);
    Vendor::AndroidPlugins::PluginSettings::SetStoreVersionCode(4);
    Debugger::TryOpen();
    EXPECT_EQ(Canvas(), nullptr);
    // The answer comes on the service's thread and waits for the main thread's drain.
    for (int i = 0; i < 400 && !Canvas(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        Engine::MainThreadContext::Drain();
    }
    ASSERT_NE(Canvas(), nullptr);
    EXPECT_TRUE(Canvas()->IsOpened());
    EXPECT_EQ(Debugger::Internal::LastStatus(), AppUpdateStatus::TEST_MODE);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("trustedUser"), 1);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("accessButton"), 1);
    Zantry::Moxel::Core::Utils::DevelopmentBuild::Internal::Pin(std::nullopt);
}

TEST_F(DebuggerTest, TwoOpensMakeOneCanvasAndPreviousAtHomeCloses) {
    device.debugBuild = true;
    Debugger::TryOpen();
    DebuggerCanvas* first = Canvas();
    Debugger::TryOpen();
    EXPECT_EQ(Debugger::GetOrCreateDebugger(), first);
    int canvases = 0;
    for (auto* c : Engine::FindObjectsByType<DebuggerCanvas>(true)) canvases += c != nullptr;
    EXPECT_EQ(canvases, 1);
    EXPECT_TRUE(first->IsHome());
    Debugger::Previous();
    EXPECT_FALSE(first->IsOpened());
}

TEST_F(DebuggerTest, AMissingBankWarnsOnceAndLeavesEverythingInert) {
    const std::string root = Engine::Resources::root();
    Engine::Resources::SetRoot(world.dataPath());
    device.debugBuild = true;
    Debugger::TryOpen();
    Debugger::DisplayPopup("hello");
    EXPECT_FALSE(Debugger::IsAvailable());
    EXPECT_EQ(Canvas(), nullptr);
    EXPECT_EQ(env.engineLog->Count("WidgetBank asset not found at Resources path "
                                   "'ZantryDebuggerWidgetBank', the debugger is unavailable."),
              1u);
    Engine::Resources::SetRoot(root);
}

}  // namespace
