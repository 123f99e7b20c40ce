/*
 * Drives the daily-reward screen end to end with scripted ads, saved player state, an inventory
 * and a loot-box manager. The fixture registers the card and spacer templates and prepares a
 * five-entry track; Start() then creates the component and finishes SDK init, which builds the
 * cards. Tests press buttons through onClick and compare the saved state with what the screen
 * shows. Whatever is read once at the start, such as the index, the stamp, the clock or the remote
 * setting, has to be in place before Start(). NewScene() reloads and keeps the saved state.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "game/shell/GameUIManager.h"
#include "game/shell/economy/DailyRewardItemUI.h"
#include "game/shell/economy/DailyRewards.h"
#include "game/shell/economy/EconomyAssets.h"
#include "game/shell/economy/EconomyTestSupport.h"
#include "game/shell/economy/LootBoxManager.h"

namespace {

using Engine::DateTime;
using Engine::GameObject;
using Engine::Transform;
using Engine::UI::RectTransform;
using State = DailyRewardCalendar::CardState;

Transform* Node(const std::string& name, Transform* parent) {
    return RectTransform::Create(name, parent)->transform();
}
template <class C>
C* Add(const std::string& name, Transform* parent) {
    return Node(name, parent)->gameObject()->AddComponent<C>();
}

// The service pointers belong to the current scene and are replaced by NewScene(), while bag,
// track and claims last for the whole test.
class DailyRewardsTest : public EconomyTesting::EconomyTest {
protected:
    DailyRewardsTest() {
        ScriptAds();
        // Supplies every part that RefreshCard writes to. Of the two claimed markers, entry 0
        // stands for the claim itself and entry 1 for the link to a following claimed card.
        Engine::Templates::Register("DailyCard", [] {
            Transform* root = Node("Card", nullptr);
            auto* ui = root->gameObject()->AddComponent<DailyRewardItemUI>();
            ui->dayText = Add<Engine::UI::Label>("Day", root);
            ui->rareMarker = Node("Rare", root)->gameObject();
            ui->mythicMarker = Node("Mythic", root)->gameObject();
            ui->shirtIcon = Add<Engine::UI::Image>("Shirt", root);
            ui->shoesIcon = Add<Engine::UI::Image>("Shoes", root);
            ui->bagIcon = Add<Engine::UI::Image>("Bag", root);
            ui->defaultIcon = Add<Engine::UI::Image>("Icon", root);
            ui->quantityText = Add<Engine::UI::Label>("Quantity", root);
            ui->nameText = Add<Engine::UI::Label>("Name", root);
            ui->claimedMarkers = {Node("Claimed", root)->gameObject(),
                                  Node("ClaimedLink", root)->gameObject()};
            ui->claimableMarker = Node("Claimable", root)->gameObject();
            ui->lockedMarker = Node("Locked", root)->gameObject();
            ui->button = Add<Engine::UI::Button>("Button", root);
            return root->gameObject();
        });
        Engine::Templates::Register("Spacer", [] { return Node("Spacer", nullptr)->gameObject(); });

        CreateServices();

        bag = std::make_shared<LootBoxItem>();
        bag->name = "Daily";
        bag->icon = "bag_icon";
        // Chances of 0.3 and 0 should light the rare marker and leave the mythic one off.
        bag->rareProbability = 0.3f;
        bag->legendaryProbability = 0;
        // Either ball can be the prize, so checks on an opened bag have to accept both.
        bag->content = {balls[3], balls[4]};
        // Currencies sit at 0, 1 and 4, an equipable ball at 2 and a bag at 3. The tests refer to
        // these positions by number, so the order matters.
        track = {{EconomyTesting::Currency("coins", ConsumableType::Coins), nullptr, 100},
                 {EconomyTesting::Currency("gems", ConsumableType::Gems), nullptr, 5},
                 {balls[2], nullptr, 1},
                 {nullptr, bag, 1},
                 {EconomyTesting::Currency("points", ConsumableType::Skillpoints), nullptr, 2}};
        // The track shares this object, so a change made after the list is built still shows on
        // card 2.
        balls[2]->rarity = Rarity::Mythic;
    }

    // The loot-box manager gets the same inventory and UI as the screen, so a prize lands where
    // the tests look for it.
    void CreateServices() {
        infos = CreatePlayerInfos();
        inventory = CreateInventory();
        bags = Engine::GameObject::Create("LootBoxes")->AddComponent<LootBoxManager>();
        bags->inventory = inventory;
        bags->nextButton = Add<Engine::UI::Button>("Next", nullptr);
        bags->skipButton = Add<Engine::UI::Button>("Skip", nullptr);
        bags->lootBoxUI = Node("LootBoxUI", nullptr)->gameObject();
        ui = GameObject::Create("UI")->AddComponent<GameUIManager>();
        ui->menuObject = GameObject::Create("Menu");
        bags->uiManager = ui;
    }
    // A new scene of the same process: the saved state stays, the SDK has initialised.
    void NewScene() {
        // After the reset, Start() has to finish SDK init again for a new component. Pointers
        // taken before the reload, a DailyRewards* included, must not be used any more.
        ReloadScene();
        Zantry::Moxel::ZantryMoxel::Internal::Reset();
        CreateServices();
    }
    DailyRewards* CreateDailyRewards() {
        // The nesting of Scroll, Viewport and Content is required: ScrollToCurrentCard looks for
        // the ScrollView on the grandparent of scrollViewParent. A 200-high viewport over
        // 1000-high content leaves 800 to scroll.
        Transform* scrollObject = Node("Scroll", nullptr);
        auto* scroll = scrollObject->gameObject()->AddComponent<Engine::UI::ScrollView>();
        RectTransform::Of(scrollObject->gameObject())->SetSizeDelta({100, 200});
        Transform* viewport = Node("Viewport", scrollObject);
        RectTransform::Of(viewport->gameObject())->SetSizeDelta({100, 200});
        Transform* content = Node("Content", viewport);
        RectTransform::Of(content->gameObject())->SetSizeDelta({100, 1000});
        scroll->viewport = RectTransform::Of(viewport->gameObject());
        scroll->content = RectTransform::Of(content->gameObject());
        scroll->horizontal = false;

        auto* go = GameObject::Create("DailyRewards");
        Engine::World::BuildScope build;
        auto* d = go->AddComponent<DailyRewards>();
        d->dailyRewardItems = track;
        d->inventory = inventory;
        d->lootBoxManager = bags;
        d->uiManager = ui;
        d->dailyRewardPanel = GameObject::Create("Panel");
        d->dailyRewardBackground = GameObject::Create("Background");
        d->scrollViewParent = content;
        d->dailyRewardItemPrefab = {"DailyCard"};
        d->bottomSpacerPrefab = {"Spacer"};
        d->extraRewardPanel = GameObject::Create("ExtraPanel");
        d->extraRewardButton = Add<Engine::UI::Button>("ExtraButton", nullptr);
        // Adds up over all scenes of a test, because the fixture outlives them.
        d->onDailyRewardClaimed += [this] { ++claims; };
        return d;
    }
    // Creates the screen and lets it start and build after init.
    DailyRewards* Start() {
        DailyRewards* d = CreateDailyRewards();
        // The step lets the component's own Start subscribe first; init has to finish after that
        // for the callback to build the cards.
        world.Step();
        FinishSdkInit();
        return d;
    }
    DailyRewardItemUI* Card(DailyRewards* d, int index) {
        const auto& cards = d->Cards();
        // The last reward is created first: with 5 cards, index 0 is entry 4.
        return cards[cards.size() - 1 - static_cast<size_t>(index)]
            ->GetComponent<DailyRewardItemUI>();
    }
    // Raises the event directly, so the outcome depends on the handler RefreshCard attached and
    // not on the interactable state. A card that cannot be claimed has no handler.
    void PressCard(DailyRewards* d, int index) { Card(d, index)->button->onClick.Invoke(); }
    static bool Active(const Engine::Ref<GameObject>& go) { return go && go->activeSelf(); }
    // Writes the value that GetLastUpdatedTime reads for the daily claim, so a test can choose
    // when the last claim was made.
    static void Stamp(DateTime when) {
        Engine::PlayerPrefs::SetString(
            "LastTriggeredTimedaily_reward",
            DateTime::SpecifyKind(when, Engine::DateTimeKind::Local).ToStoredText());
    }

    PlayerInfos* infos = nullptr;
    Inventory* inventory = nullptr;
    LootBoxManager* bags = nullptr;
    GameUIManager* ui = nullptr;
    std::shared_ptr<LootBoxItem> bag;
    std::vector<DailyRewardItem> track;
    int claims = 0;
};

TEST_F(DailyRewardsTest, CardsAreBuiltFromTheLastRewardDownAndOnlyTodaysCanBeClaimed) {
    DailyRewards* d = Start();
    // The setting allows 20 but the track has 5 rewards, so the loop logs 0 to 4 and five cards
    // are built.
    EXPECT_TRUE(Logged("Number of daily rewards: 20"));
    EXPECT_TRUE(Logged("Daily Reward 4"));
    ASSERT_EQ(d->Cards().size(), 5u);
    EXPECT_EQ(d->Cards()[0]->GetComponent<DailyRewardItemUI>()->dayText->text, "05");
    EXPECT_EQ(Card(d, 0)->dayText->text, "01");
    EXPECT_EQ(Card(d, 0)->quantityText->text, "100");
    EXPECT_TRUE(Card(d, 2)->mythicMarker->activeSelf());
    EXPECT_FALSE(Card(d, 2)->rareMarker->activeSelf());
    EXPECT_TRUE(Card(d, 3)->bagIcon->gameObject()->activeSelf());
    EXPECT_EQ(Card(d, 3)->bagIcon->sprite, "bag_icon");
    EXPECT_TRUE(Card(d, 3)->rareMarker->activeSelf());
    EXPECT_FALSE(Card(d, 3)->mythicMarker->activeSelf());
    EXPECT_EQ(d->scrollViewParent->childCount(), 6);  // the cards and the spacer

    EXPECT_TRUE(Card(d, 0)->button->interactable());
    EXPECT_TRUE(Active(Card(d, 0)->claimableMarker));
    for (int i = 1; i < 5; ++i) {
        EXPECT_FALSE(Card(d, i)->button->interactable()) << i;
        EXPECT_TRUE(Active(Card(d, i)->lockedMarker)) << i;
    }
    // The extra reward is offered only after the day's claim.
    EXPECT_FALSE(Active(d->extraRewardPanel));
    EXPECT_FALSE(d->ExtraRewardOffered());
}

TEST_F(DailyRewardsTest, OneClaimADayThenTheExtraRewardAfterAVideo) {
    DailyRewards* d = Start();
    PressCard(d, 0);
    // The reward of 100 is added to the 100 coins already there.
    EXPECT_EQ(infos->Coins(), 200);
    EXPECT_EQ(SavedInt("SavedDailyRewardIndex"), 1);
    EXPECT_TRUE(d->HasClaimedDailyReward());
    EXPECT_EQ(claims, 1);
    EXPECT_TRUE(Active(Card(d, 0)->claimedMarkers[0]));
    // The link needs the following reward to be claimed as well: the index is 1 now, and 0 < 0
    // fails.
    EXPECT_FALSE(Active(Card(d, 0)->claimedMarkers[1]));
    EXPECT_TRUE(Active(Card(d, 1)->lockedMarker));
    auto stamp = infos->GetLastUpdatedTime("daily_reward");
    EXPECT_TRUE(DailyRewardCalendar::IsSameDay(stamp, EconomyClock::Now()));

    // A second claim the same day does nothing.
    d->ClaimReward();
    EXPECT_EQ(infos->Coins(), 200);
    EXPECT_EQ(claims, 1);
    // Without the video the extra reward cannot be taken.
    d->ClaimExtraReward();
    EXPECT_EQ(infos->Gems(), 0);

    ASSERT_TRUE(Active(d->extraRewardPanel));
    // An unrewarded video leaves the offer standing, so the second press still works. Both presses
    // reach the ad call, hence two placements below.
    rewardVideos = false;
    d->extraRewardButton->onClick.Invoke();
    EXPECT_TRUE(Active(d->extraRewardPanel));
    EXPECT_FALSE(d->ExtraRewardUnlocked());
    rewardVideos = true;
    d->extraRewardButton->onClick.Invoke();
    EXPECT_EQ(rewardedPlacements,
              (std::vector<std::string>{"daily_reward_extra", "daily_reward_extra"}));
    EXPECT_FALSE(Active(d->extraRewardPanel));
    EXPECT_TRUE(Card(d, 1)->button->interactable());

    // The handler on card 1 is the extra claim, because the daily flag was already set when the
    // video callback refreshed the card.
    PressCard(d, 1);
    EXPECT_EQ(infos->Gems(), 5);
    EXPECT_EQ(SavedInt("SavedDailyRewardIndex"), 2);
    EXPECT_EQ(claims, 1);  // extra claims raise nothing
    EXPECT_TRUE(infos->HasTriggered(DailyRewardCalendar::ExtraRewardFlag(EconomyClock::Now())));
    // With the index at 2, 0 < 1 holds and the link appears.
    EXPECT_TRUE(Active(Card(d, 0)->claimedMarkers[1]));
    // Next in the track, but both claims of the day are used.
    EXPECT_FALSE(Card(d, 2)->button->interactable());
    d->ClaimExtraReward();
    EXPECT_EQ(SavedInt("SavedDailyRewardIndex"), 2);

    // The same day after a reload: both claimed, nothing offered.
    NewScene();
    d = Start();
    EXPECT_TRUE(d->HasClaimedDailyReward());
    // The extra claim is recognised by its dated flag, the daily one by its stamp.
    EXPECT_TRUE(d->HasClaimedExtraReward());
    EXPECT_FALSE(Card(d, 2)->button->interactable());
    EXPECT_FALSE(Active(d->extraRewardPanel));

    // The next day: the next reward, and a new extra one.
    const DateTime tomorrow = EconomyClock::Now().AddDays(1);
    // The clock has to move before Start(), which judges the claims once. The captured value makes
    // time stand still from here on.
    EconomyClock::SetSource([tomorrow] { return tomorrow; });
    NewScene();
    d = Start();
    EXPECT_FALSE(d->HasClaimedDailyReward());
    EXPECT_FALSE(d->HasClaimedExtraReward());
    EXPECT_EQ(d->DailyRewardIndex(), 2);
    EXPECT_TRUE(Card(d, 2)->button->interactable());
}

TEST_F(DailyRewardsTest, DayChangesAreReadFromTheStampAtStart) {
    struct Case {
        const char* name;
        DateTime stamp;
        DateTime now;
        bool claimed;
    };
    // The calendar date decides, not the time elapsed: two minutes across midnight open a new day,
    // twelve hours within one do not. A stamp later than the current time is judged by its date
    // too.
    const Case cases[] = {
        {"23:59 then 00:01", DateTime(2024, 5, 1, 23, 59, 0), DateTime(2024, 5, 2, 0, 1, 0), false},
        {"the same day", DateTime(2024, 5, 2, 8, 0, 0), DateTime(2024, 5, 2, 20, 0, 0), true},
        {"clock moved back a day", DateTime(2024, 5, 2, 8, 0, 0), DateTime(2024, 5, 1, 20, 0, 0),
         false},
        {"clock moved back within the day", DateTime(2024, 5, 2, 20, 0, 0),
         DateTime(2024, 5, 2, 8, 0, 0), true},
    };
    for (const Case& c : cases) {
        NewScene();
        // Replaces the stamp of the previous case.
        Stamp(c.stamp);
        EconomyClock::SetSource([now = c.now] { return now; });
        DailyRewards* d = Start();
        EXPECT_EQ(d->HasClaimedDailyReward(), c.claimed) << c.name;
        EXPECT_EQ(Card(d, 0)->button->interactable(), !c.claimed) << c.name;
        // At index 0 of five cards, with no extra claim made, the offer stands exactly when the
        // day is claimed, the opposite of the card's button.
        EXPECT_EQ(Active(d->extraRewardPanel), c.claimed) << c.name;
    }
}

TEST_F(DailyRewardsTest, ItemsAndBagsShowThePrizeScreenAndNextReturnsToTheScreen) {
    // Saved before Start(), because the component reads the index once.
    infos->SetDailyRewardIndex(2);
    DailyRewards* d = Start();
    d->Show(true);
    PressCard(d, 2);
    EXPECT_TRUE(infos->HasItem(balls[2]->id));
    // Unlocking the ball through the inventory also equips it here.
    EXPECT_TRUE(inventory->GetItemSummary(balls[2]->id)->isEquipped);
    EXPECT_FALSE(Active(d->dailyRewardPanel));
    EXPECT_FALSE(Active(ui->menuObject));
    EXPECT_TRUE(Active(bags->lootBoxUI));
    EXPECT_TRUE(bags->nextButton->gameObject()->activeSelf());
    bags->nextButton->onClick.Invoke();
    EXPECT_TRUE(Active(d->dailyRewardPanel));
    EXPECT_FALSE(Active(bags->lootBoxUI));
    EXPECT_TRUE(Active(ui->menuObject));

    // The bag of the next day opens as an earned bag without a bonus.
    const DateTime tomorrow = EconomyClock::Now().AddDays(1);
    EconomyClock::SetSource([tomorrow] { return tomorrow; });
    NewScene();
    d = Start();
    // The ball claimed in the first half moved the saved index from 2 to 3, so the bag is next.
    ASSERT_EQ(d->DailyRewardIndex(), 3);
    PressCard(d, 3);
    EXPECT_EQ(bags->currentLootBox(), bag);
    // Grant passes false for all three options of the bag sequence.
    EXPECT_FALSE(bags->isBonusEnabled());
    EXPECT_TRUE(infos->HasItem(bags->currentPrize()->id));
    EXPECT_FALSE(Active(d->dailyRewardPanel));
    EXPECT_FALSE(Active(ui->menuObject));
    // Skip leads back to the daily screen as Next does, although Grant registers just a Next
    // listener.
    bags->skipButton->onClick.Invoke();
    EXPECT_TRUE(Active(d->dailyRewardPanel));
    EXPECT_TRUE(Active(ui->menuObject));
    EXPECT_EQ(SavedInt("SavedDailyRewardIndex"), 4);
}

TEST_F(DailyRewardsTest, TheLastDayOffersNoExtraRewardAndAShorterSettingShortensTheTrack) {
    infos->SetDailyRewardIndex(4);
    DailyRewards* d = Start();
    // The claim moves the index from 4 to 5, the size of the track, so TrackFinished() holds back
    // the extra offer even though the day is claimed.
    PressCard(d, 4);
    EXPECT_EQ(infos->SkillPoints(), 2);
    EXPECT_FALSE(Active(d->extraRewardPanel));
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(Card(d, i)->button->interactable()) << i;

    NewScene();
    // Has to change before Start(), since the track is cut to this number when init finishes.
    MonetizationRemoteConfig::config->numberOfDailyRewards = 3;
    // The first half left the index at 5, which would count as finished on a track of 3.
    infos->SetDailyRewardIndex(0);
    d = Start();
    EXPECT_TRUE(Logged("Number of daily rewards: 3"));
    EXPECT_EQ(d->Cards().size(), 3u);
    EXPECT_EQ(d->Track().size(), 3u);
}

TEST_F(DailyRewardsTest, ShowingEasesTheScrollToTheNextCardAfterATenthOfASecond) {
    infos->SetDailyRewardIndex(2);
    DailyRewards* d = Start();
    auto* scroll = d->scrollViewParent->parent()
                       ->parent()
                       ->gameObject()
                       ->GetComponent<Engine::UI::ScrollView>();
    // The cards stacked from the top of the 1000-high content, 200 each.
    auto* content = RectTransform::Of(d->scrollViewParent->gameObject());
    content->SetAnchors({0.5f, 1}, {0.5f, 1});
    content->SetPivot({0.5f, 1});
    content->SetAnchoredPosition({0, 0});
    for (size_t k = 0; k < d->Cards().size(); ++k) {
        auto* card = RectTransform::Of(d->Cards()[k].Get());
        card->SetAnchors({0.5f, 1}, {0.5f, 1});
        card->SetSizeDelta({100, 200});
        // The centres lie at -100, -300, -500, -700 and -900. Reward 2 is entry 2, centred at
        // -500, so the viewport has to start 400 down out of the 800 it can travel: 1 - 400 / 800
        // = 0.5.
        card->SetAnchoredPosition({0, -100.0f - 200.0f * static_cast<float>(k)});
    }
    // 1 is the top of the list, which leaves the scroll a distance to cover.
    scroll->SetVerticalNormalizedPosition(1);
    d->Show(true);
    EXPECT_TRUE(Active(d->dailyRewardPanel));
    EXPECT_TRUE(Active(d->dailyRewardBackground));
    // Showing just schedules the scroll, so nothing moves until time advances.
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);
    // Past the delay, the scroll eases towards the card: on its way, not yet there.
    world.Advance(0.4f);
    const float midway = scroll->verticalNormalizedPosition();
    EXPECT_LT(midway, 0.95f);
    EXPECT_GT(midway, 0.55f);
    // Card 2 of 5 is the middle entry; the ease takes two thirds of a second.
    world.Advance(0.5f);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 1e-4);

    d->BackAction();
    EXPECT_FALSE(Active(d->dailyRewardPanel));
}

TEST_F(DailyRewardsTest, TheContentTrackIsUsedWhenNoneIsSet) {
    // No card template or scroll view is set: the track is filled before the cards are built, so
    // this check needs neither.
    auto* d = GameObject::Create("ContentDaily")->AddComponent<DailyRewards>();
    world.Step();
    FinishSdkInit();
    EXPECT_EQ(d->Track().size(), 20u);
    EXPECT_EQ(EconomyAssets::Default()->dailyRewards.size(), 20u);
}

}  // namespace

namespace {

// Paid means given: a claim uses up the day and moves the track on only with the reward
// handed over; the saved state agrees with what the claim reported.
TEST_F(DailyRewardsTest, AClaimUsesTheDayOnlyWhenItsRewardIsGiven) {
    struct Case {
        const char* name;
        int index;
        bool bagScreen;
        bool withInventory;
        bool claimedToday;
        bool given;
    };
    // Each refused case differs from a granted one in a single condition, so the refusal can be
    // put down to that condition.
    const Case cases[] = {
        {"coins", 0, true, true, false, true},
        {"coins, already claimed today", 0, true, true, true, false},
        {"a ball with its inventory", 2, true, true, false, true},
        {"a ball without an inventory", 2, true, false, false, false},
        {"a bag with its screen", 3, true, true, false, true},
        {"a bag without its screen", 3, false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NewScene();
        // Saved state outlives the scene. A stamp left by an earlier case would use up the day,
        // and a ball left over would make HasItem true without a grant.
        Engine::PlayerPrefs::DeleteKey("LastTriggeredTimedaily_reward");
        for (const auto& ball : balls) Engine::PlayerPrefs::DeleteKey("Item" + ball->id);
        if (c.claimedToday) Stamp(EconomyClock::Now());
        infos->SetDailyRewardIndex(c.index);
        // Coins are not reset between cases, so the check compares against the balance before the
        // claim.
        const int coinsBefore = infos->Coins();
        if (!c.bagScreen) Engine::Object::DestroyImmediate(bags->gameObject());
        DailyRewards* d = Start();
        // With a null reference the component searches the scene, so the object and the reference
        // both have to go for the manager to be missing.
        if (!c.bagScreen) d->lootBoxManager = nullptr;
        if (!c.withInventory) {
            d->inventory = nullptr;
            // An inactive inventory is not found by the fallback search, so CanGrant refuses the
            // ball.
            inventory->gameObject()->SetActive(false);
        }
        const int claimsBefore = claims;

        EXPECT_EQ(d->ClaimReward(), c.given);

        // A refusal has to leave the index, in memory and saved, as well as the event and the
        // stamp untouched.
        EXPECT_EQ(d->DailyRewardIndex(), c.index + (c.given ? 1 : 0));
        EXPECT_EQ(SavedInt("SavedDailyRewardIndex"), c.index + (c.given ? 1 : 0));
        // The case already claimed today still reports a claim, though this call gave nothing.
        EXPECT_EQ(d->HasClaimedDailyReward(), c.given || c.claimedToday);
        EXPECT_EQ(claims - claimsBefore, c.given ? 1 : 0);
        EXPECT_EQ(Engine::PlayerPrefs::HasKey("LastTriggeredTimedaily_reward"),
                  c.given || c.claimedToday);
        EXPECT_EQ(infos->Coins(), coinsBefore + (c.index == 0 && c.given ? 100 : 0));
        if (c.index == 2) {
            EXPECT_EQ(infos->HasItem(balls[2]->id), c.given);
        }
        if (c.index == 3) {
            // The prize is drawn from the bag's two balls, so which one is owned stays open.
            EXPECT_EQ(infos->HasItem(balls[3]->id) || infos->HasItem(balls[4]->id), c.given);
        }
        if (!c.withInventory) inventory->gameObject()->SetActive(true);
    }
}

}  // namespace
