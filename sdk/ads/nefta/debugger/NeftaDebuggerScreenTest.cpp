#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/testing/TestWorld.h"
#include "sdk/ads/nefta/NeftaService.h"
#include "sdk/ads/nefta/debugger/NeftaDebuggerFlags.h"
#include "sdk/ads/nefta/debugger/NeftaDebuggerScreen.h"
#include "sdk/core/testing/SdkCoreTestEnvironment.h"
#include "sdk/debugger/framework/Screen.h"

namespace Zantry::Moxel::Internal::Ads::Nefta::Debugger {
namespace {

using ::Zantry::Moxel::Debugger::DebugCustomUtility;

// In this build the page's switch is off: the page is registered (so the debugger's scan
// finds it) but not listed, and it builds no widgets.
TEST(NeftaDebuggerScreenTest, ThePageIsRegisteredButHiddenAndBuildsNothing) {
    static_assert(!NeftaDebuggerFlags::IsDebuggerEnabled);
    static_assert(!NeftaDebuggerFlags::DefaultLoggingEnabled);
    Engine::Testing::TestWorld world;
    Core::Testing::SdkCoreTestEnvironment core;
    DebugCustomUtility::Internal::Reset();
    NeftaDebuggerScreen::Register();
    const auto& pages = DebugCustomUtility::GetAllCustomDebugger();
    ASSERT_EQ(pages.size(), 1u);
    auto& page = *pages.front();
    EXPECT_EQ(page.GetTitle(), "Nefta");
    EXPECT_EQ(page.GetOrderIndex(), 10);
    EXPECT_TRUE(page.ReSetupScreenOnShown());
    EXPECT_FALSE(page.CanDisplay());

    auto* screen =
        Engine::GameObject::Create("NeftaPage")->AddComponent<::Zantry::Moxel::Debugger::Screen>();
    page.SetupScreen(*screen);
    EXPECT_TRUE(screen->GetAll().empty());
    EXPECT_FALSE(NeftaService::IsAvailable());
    DebugCustomUtility::Internal::Reset();
}

}  // namespace
}  // namespace Zantry::Moxel::Internal::Ads::Nefta::Debugger
