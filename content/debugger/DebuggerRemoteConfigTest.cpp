// The remote-configuration diagnostics page on its authored template: the loading strip,
// the error display with the fallback rows, the pickers after a load from an admin service
// on 127.0.0.1, the mid-session refresh and the texts of the rows.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <optional>
#include <string>
#include <vector>

#include "content/debugger/DebuggerRemoteConfigTemplates.h"
#include "content/debugger/DebuggerTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/sys/SysHooks.h"
#include "engine/testing/LoopbackServer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "sdk/debugger/framework/CustomDebugger.h"
#include "sdk/debugger/framework/Debugger.h"
#include "sdk/debugger/framework/DebuggerCanvas.h"
#include "sdk/debugger/framework/WidgetUtility.h"
#include "sdk/debugger/pages/DebugZOManager.h"
#include "sdk/debugger/pages/ZantryOrvelDebugScreens.h"
#include "sdk/startup/remoteconfig/admin/ZantryOrvelAdminSettings.h"
#include "sdk/startup/remoteconfig/admin/ZantryOrvelClient.h"
#include "sdk/startup/remoteconfig/testing/RemoteConfigTestEnvironment.h"

namespace {

using namespace Zantry::Moxel::Debugger;
namespace ZO = Zantry::Moxel::Internal::ZantryOrvel;
using Engine::Testing::LoopbackServer;

constexpr const char* kKey = "page-key";

class DebuggerRemoteConfigTest : public ::testing::Test {
protected:
    DebuggerRemoteConfigTest() {
        Engine::RegisterSysHooks();
        // The environment's own resource folder needs the widget bank of the content.
        const char* content = std::getenv("BOWLING_CONTENT");
        std::ifstream bank(std::string(content ? content : "content") +
                           "/resources/ZantryDebuggerWidgetBank.json");
        std::ostringstream text;
        text << bank.rdbuf();
        env.WriteResource("ZantryDebuggerWidgetBank", text.str());
        Reset();
        Content::DebuggerTemplates::Register();
        Content::DebuggerRemoteConfigTemplates::Register();
        DebuggerAccessFacts facts;
        facts.isDebugBuild = [] { return true; };
        Debugger::Internal::SetFacts(facts);
        admin.On("*", [this](const LoopbackServer::Seen& seen) {
            if (seen.Header("X-API-KEY") != std::optional<std::string>(kKey))
                return LoopbackServer::Reply::Text("{}", 403);
            auto it = routes.find(seen.target);
            return it == routes.end() ? LoopbackServer::Reply::Text("{}", 404) : it->second;
        });
    }
    ~DebuggerRemoteConfigTest() override {
        admin.ReleaseAll();
        Reset();
        DebuggerCanvas::AddedScreenTemplates().clear();
        ZO::Admin::ZantryOrvelAdminSettings::ClearOverrides();
    }
    static void Reset() {
        Debugger::Internal::Reset();
        WidgetUtility::Internal::Reset();
        DebugCustomUtility::Internal::Reset();
        ZO::DebugZOManager::Internal::Reset();
    }
    void UseAdmin() {
        ZO::Admin::ZantryOrvelAdminSettings::Override(ZO::ZantryOrvelServerType::tech,
                                                      ZO::Admin::ZantryOrvelAdminEndpoint{admin.Url("/"), kKey});
    }
    ZantryOrvelHomeDebugScreen* ShowHome() {
        Debugger::TryOpen();
        for (const auto& page : Debugger::GetOrCreateDebugger()->Pages())
            if (auto* s = dynamic_cast<ZantryOrvelHomeDebugScreen*>(page.Get())) {
                Debugger::Show(s);
                env.world.Step(1);
                return s;
            }
        return nullptr;
    }
    template <class W>
    std::vector<W*> Widgets(Screen* screen) {
        std::vector<W*> out;
        for (const auto& w : screen->GetAll())
            if (auto* typed = dynamic_cast<W*>(w.Get())) out.push_back(typed);
        return out;
    }
    // The key texts of the page's text pairs, in order.
    std::vector<std::string> Keys(Screen* screen) {
        std::vector<std::string> keys;
        for (auto* pair : Widgets<DebugTextPair>(screen)) keys.push_back(pair->_key->text);
        return keys;
    }
    std::string Value(Screen* screen, const std::string& key) {
        for (auto* pair : Widgets<DebugTextPair>(screen))
            if (pair->_key->text == key) return pair->_value->text;
        return "<none>";
    }
    DebugButtonWithInputField* ButtonNamed(Screen* screen, const std::string& label) {
        for (auto* b : Widgets<DebugButtonWithInputField>(screen))
            if (b->_buttonText && b->_buttonText->text == label) return b;
        return nullptr;
    }
    std::vector<std::string> Foldouts(Screen* screen) {
        std::vector<std::string> titles;
        for (auto* f : Widgets<DebugHideableSection>(screen)) titles.push_back(f->titleText->text);
        return titles;
    }

    ZO::Testing::RemoteConfigTestEnvironment env;
    std::map<std::string, LoopbackServer::Reply> routes;
    LoopbackServer admin;
};

TEST_F(DebuggerRemoteConfigTest, WithoutAdminKeysTheErrorDisplayShowsTheFallbackRowsAndTheRefresh) {
    auto* home = ShowHome();
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(env.PumpUntil([&] { return !home->IsLoading(); }));
    EXPECT_TRUE(home->_errorDisplay->activeSelf());
    EXPECT_EQ(home->_errorLabel->text, ZO::Admin::ZantryOrvelClient::NotConfiguredMessage);
    EXPECT_EQ(admin.RequestCount(), 0u);
    EXPECT_EQ(Foldouts(home), (std::vector<std::string>{"Init Request", "Current configuration",
                                                        "Config Transport", "Mid-Session Refresh"}));
    EXPECT_EQ(Value(home, "Applied config source"),
              "No config — no network, no cache, no embedded config");
    EXPECT_EQ(Value(home, "Status"), "Never refreshed");
    auto* trigger = ButtonNamed(home, "Trigger Refresh");
    ASSERT_NE(trigger, nullptr);
    Engine::UI::Canvas::UpdateLayout();
    auto rect = trigger->GetComponent<Engine::UI::RectTransform>()->ScreenRect();
    std::printf("trigger at %f %f %f %f screen %d %d\n", rect.x, rect.y, rect.width, rect.height, Engine::Screen::width(), Engine::Screen::height());
    for (auto* f : Widgets<DebugHideableSection>(home)) { auto r = f->GetComponent<Engine::UI::RectTransform>()->ScreenRect(); std::printf("%s %f %f\n", f->titleText->text.c_str(), r.y, r.height);}
    { auto r = home->_errorDisplay->GetComponent<Engine::UI::RectTransform>()->ScreenRect(); std::printf("error %f %f\n", r.y, r.height);}
    { auto r = home->_homeRoot->ScreenRect(); std::printf("homeroot %f %f\n", r.y, r.height);}
    for (auto* f : Widgets<DebugHideableSection>(home)) { auto c = f->GetComponent<Engine::UI::RectTransform>()->ScreenRect().center(); auto* hit = Engine::UI::EventSystem::RaycastTopmost(c); std::string path; for (auto* t = hit ? hit->transform() : nullptr; t; t = t->parent()) path = t->gameObject()->name + "/" + path; std::printf("hit %s\n", path.c_str()); }
    auto* apply = ButtonNamed(home, "Apply");
    ASSERT_NE(apply, nullptr);
    EXPECT_FALSE(apply->_button->interactable());
}

}  // namespace
