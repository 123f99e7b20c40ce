/*
 * Checks the home screen's league progress, its two offer buttons and the play button's entrance.
 * The fixture builds a small shell in code, with configs, player, leagues, shop, daily rewards and
 * the menu wired to them, and the tests then change trophies or config, step the world and read
 * the button objects back. The button helpers share one child layout, so OfferButton, Shown and
 * Label have to change together.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/match/round/LeagueItem.h"
#include "game/match/round/LeagueManager.h"
#include "game/match/modes/MainMenuUI.h"
#include "game/shell/MonetizationRemoteConfig.h"
#include "game/shell/PlayerInfos.h"
#include "game/shell/RemoteConfig.h"
#include "game/shell/ShellTestSupport.h"
#include "game/shell/economy/DailyRewards.h"
#include "game/shell/economy/Shop.h"

namespace {

using Engine::GameObject;

// Progress is the trophies gained since the current league over the gap to the next: 150 between
// 100 and 200 gives 50 / 100. When the next requirement is not above the current one, the divisor
// is 10000, so 350 against 300 and 300 gives 50 / 10000.
TEST(MainMenuProgressTest, TrophiesTowardsTheNextLeagueWithTheFallbackDivisor) {
    struct Case {
        int trophies, required, nextRequired;
        float progress;
    };
    const Case cases[] = {
        {150, 100, 200, 0.5f},            // half-way
        {100, 100, 200, 0.0f},            // just promoted
        {5100, 5000, 0, 100.0f / 10000},  // the last league: no next one
        {300, 300, 300, 0.0f},            // equal requirements: no division by zero
        {350, 300, 300, 50.0f / 10000},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(MainMenuUI::LeagueProgress(c.trophies, c.required, c.nextRequired),
                        c.progress)
            << c.trophies << " " << c.required << " " << c.nextRequired;
}

class HomeScreenTest : public ShellTesting::ShellTest {
protected:
    // Both configs are static and the tests change them, so each test starts with fresh ones;
    // otherwise tournamentMode = false would carry over into the next test.
    HomeScreenTest() {
        RemoteConfig::config = std::make_shared<RemoteConfig>();
        MonetizationRemoteConfig::config = std::make_shared<MonetizationRemoteConfig>();
        infos = GameObject::Create("PlayerInfos")->AddComponent<PlayerInfos>();
        leagues = GameObject::Create("Leagues")->AddComponent<LeagueManager>();
        // Ranks 0 to 7 need 0 to 700 trophies; SelectRank relies on this step of 100 per rank.
        for (int rank = 0; rank < 8; ++rank) {
            auto league = std::make_shared<LeagueItem>();
            league->rank = rank;
            league->requiredTrophies = 100 * rank;
            leagues->leagues.push_back(league);
        }
        shop = GameObject::Create("Shop")->AddComponent<Shop>();
        // The only item is free, gives one ticket and resets after 24 hours, which is what the
        // countdown check below depends on.
        auto ticket = std::make_shared<ShopItem>();
        ticket->id = "free_ticket";
        ticket->currencyType = CurrencyType::Free;
        ticket->resetTimer = ResetTimer::H24;
        ticket->tickets = 1;
        shop->shopItems = {ticket};
        daily = GameObject::Create("Daily")->AddComponent<DailyRewards>();
        home = GameObject::Create("Home")->AddComponent<MainMenuUI>();
        home->leagueManager = leagues;
        home->shop = shop;
        home->dailyRewards = daily;
        home->freeTicketWrap = OfferButton("FreeTicket");
        home->dailyRewardsButton = OfferButton("Daily");
    }
    // Icon, highlight, and a holder of the timer icon and the label.
    Engine::UI::Button* OfferButton(const std::string& name) {
        // Child order matters, as the children are later found by index: 0 icon, 1 highlight, 2
        // holder, and inside the holder 0 timer, 1 label.
        GameObject* go = GameObject::Create(name);
        auto* button = go->AddComponent<Engine::UI::Button>();
        for (const char* child : {"Icon", "Highlight", "Holder"})
            GameObject::Create(child)->transform()->SetParent(go->transform(), false);
        Engine::Transform* holder = go->transform()->GetChild(2);
        GameObject::Create("Timer")->transform()->SetParent(holder, false);
        GameObject* label = GameObject::Create("Label");
        label->transform()->SetParent(holder, false);
        label->AddComponent<Engine::UI::Label>();
        return button;
    }
    // Reads the child's own active flag, so a hidden parent does not make it false.
    static bool Shown(Engine::UI::Button* b, int child) {
        return b->transform()->GetChild(child)->gameObject()->activeSelf();
    }
    // Follows holder (2), then label (1), without null checks, so it suits only buttons built by
    // OfferButton.
    static std::string Label(Engine::UI::Button* b) {
        return b->transform()
            ->GetChild(2)
            ->GetChild(1)
            ->gameObject()
            ->GetComponent<Engine::UI::Label>()
            ->text;
    }
    // SetTrophies is handed the difference from the current count: going from 200 trophies to rank
    // 6 passes 400. The league is selected again afterwards because the highest available one
    // depends on the new count.
    void SelectRank(int rank) {
        infos->SetTrophies(100 * rank - infos->trophies);
        leagues->SelectHighestAvailableLeague();
    }

    PlayerInfos* infos = nullptr;
    LeagueManager* leagues = nullptr;
    Shop* shop = nullptr;
    DailyRewards* daily = nullptr;
    MainMenuUI* home = nullptr;
};

TEST_F(HomeScreenTest, TheFreeTicketShowsFromTheUnlockLeagueAndCountsDownOnceTaken) {
    world.Step();
    FinishSdkInit();
    SelectRank(2);
    world.Step();
    EXPECT_FALSE(home->freeTicketWrap->gameObject()->activeSelf()) << "below the unlock league";

    // The button is switched on by hand first, so the check after the step tells that rank 6 keeps
    // it shown.
    home->freeTicketWrap->gameObject()->SetActive(true);
    SelectRank(6);
    world.Step();
    ASSERT_TRUE(home->freeTicketWrap->gameObject()->activeSelf());
    EXPECT_TRUE(home->freeTicketWrap->interactable());
    EXPECT_TRUE(Shown(home->freeTicketWrap.Get(), 1));
    // Passes when either the holder or the timer icon in it is inactive, since both must be active
    // for the icon to be seen.
    EXPECT_FALSE(
        Shown(home->freeTicketWrap.Get(), 2) &&
        home->freeTicketWrap->transform()->GetChild(2)->GetChild(0)->gameObject()->activeSelf());

    // The count is read before the click, so the test does not depend on how many tickets a player
    // starts with.
    const int tickets = infos->tickets;
    home->freeTicketWrap->onClick.Invoke();
    EXPECT_EQ(infos->tickets, tickets + 1);
    world.Step();
    EXPECT_FALSE(home->freeTicketWrap->interactable());
    EXPECT_FALSE(Shown(home->freeTicketWrap.Get(), 1));
    // rfind with position 0 matches only at the start of the text. Just after the claim slightly
    // less than 24 hours remain, so the label begins with 23h, and the rest of it is left open.
    EXPECT_EQ(Label(home->freeTicketWrap.Get()).rfind("23h", 0), 0u)
        << Label(home->freeTicketWrap.Get());

    // The league is still high enough here, so only the switched-off tournament mode can hide the
    // button.
    RemoteConfig::config->tournamentMode = false;
    world.Step();
    EXPECT_FALSE(home->freeTicketWrap->gameObject()->activeSelf()) << "no tournaments";
}

TEST_F(HomeScreenTest, TheDailyRewardsButtonIsHiddenWithoutATrackAndOpensTheScreen) {
    MonetizationRemoteConfig::config->numberOfDailyRewards = 0;
    world.Step();
    FinishSdkInit();
    EXPECT_FALSE(home->dailyRewardsButton->gameObject()->activeSelf());

    MonetizationRemoteConfig::config->numberOfDailyRewards = 20;
    // Called directly, so the new track length shows without another world step.
    home->UpdateDailyRewardsButton();
    EXPECT_TRUE(home->dailyRewardsButton->gameObject()->activeSelf());
    EXPECT_TRUE(Shown(home->dailyRewardsButton.Get(), 1));
    EXPECT_TRUE(Shown(home->dailyRewardsButton.Get(), 2));
    GameObject* panel = GameObject::Create("DailyPanel");
    // The panel starts inactive, so finding it active after the click proves that the click opened
    // it.
    panel->SetActive(false);
    daily->dailyRewardPanel = panel;
    home->dailyRewardsButton->onClick.Invoke();
    EXPECT_TRUE(panel->activeSelf());
}

TEST_F(HomeScreenTest, ShowingHomeScalesThePlayButtonInAfterADelay) {
    GameObject* play = GameObject::Create("Play");
    home->playButton = play;
    home->Show(true);
    EXPECT_FLOAT_EQ(play->transform()->localScale().x, 0);
    // The first advance stops 0.01 s short of the delay; the second brings the total to 0.84 s,
    // 0.39 s past it, when the scale must have reached 1.
    world.Advance(0.44f);
    EXPECT_NEAR(play->transform()->localScale().x, 0, 1e-3) << "starts 0.45 s later";
    world.Advance(0.4f);
    EXPECT_NEAR(play->transform()->localScale().x, 1, 1e-3);
}

}  // namespace
