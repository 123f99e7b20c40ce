/*
 * Runs the league selection screen in a simulated match scene, with cards assembled in code in
 * place of an authored template. Each test calls Open with a trophy count, may then adjust the
 * ladder, and calls Start, which lets the screen build its cards from that state. The checks read
 * the card parts directly, then go on to the scroller, the back button and the start of a match.
 * Ladder changes made after Start would show only once the cards are rebuilt.
 */
#include "game/match/modes/LeagueSelectUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/HorizontalSnapScroller.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiHooks.h"
#include "game/match/modes/LeagueSelectItemUI.h"
#include "game/match/modes/MainMenuUI.h"
#include "game/match/round/RoundTestSupport.h"
#include "game/shell/menu/TabBar.h"

namespace RoundTesting {
namespace {

using Engine::UI::Label;
using Engine::UI::RectTransform;

// The name under which the card builder is registered; the screen's prefab field refers to the
// same name, so instantiating the prefab runs the builder.
constexpr const char* kCard = "TestLeagueCard";

// A card with every part, 400 wide for the scroller.
GameObject* BuildSelectCard() {
    auto* root = RectTransform::Create("Card");
    root->SetSizeDelta({400, 600});
    auto* element = root->gameObject()->AddComponent<Engine::UI::LayoutElement>();
    // Repeats the size set on the rectangle, so the layout sees the same 400 by 600 whichever of
    // the two it reads.
    element->preferredWidth = 400;
    element->preferredHeight = 600;
    auto* card = root->gameObject()->AddComponent<LeagueSelectItemUI>();
    Transform* t = root->transform();
    // Creates a named child of the card; the label and image helpers below build on it, so every
    // part made through them is a separate object under the root.
    auto node = [t](const std::string& name) {
        return RectTransform::Create(name, t)->gameObject();
    };
    auto label = [&](const std::string& name) { return node(name)->AddComponent<Label>(); };
    auto image = [&](const std::string& name) {
        return node(name)->AddComponent<Engine::UI::Image>();
    };
    card->iconBackground = image("IconBackground");
    card->icon = image("Icon");
    card->lockOverlay = node("Lock");
    card->nameText = label("Name");
    card->currentLeagueMarker = node("Current");
    card->lockedBlock = node("Locked");
    card->lockedRequiredTrophiesText = label("LockedRequired");
    card->reachedBlock = node("Reached");
    card->requiredTrophiesText = label("Required");
    card->nextRequiredTrophiesText = label("NextRequired");
    card->progressSlider = node("Slider")->AddComponent<Engine::UI::Slider>();
    card->trophiesWonText = label("Won");
    card->trophiesLostText = label("Lost");
    card->pinDifficultyText = label("Pins");
    card->coinBonusText = label("Coins");
    card->xpBonusText = label("Xp");
    card->lockMarker = node("LockMarker");
    // The button sits on the same object as an image, and switching that object off hides both.
    card->playButton = image("PlayButton")->gameObject()->AddComponent<Engine::UI::Button>();
    card->okBlock = node("Ok");
    card->okPowerText = label("OkPower");
    card->warningBlock = node("Warning");
    card->warningPowerText = label("WarningPower");
    card->messageText = label("Message");
    // Makes as many slots as the screen's own constant says, which is what the three-pack limit is
    // tested against.
    for (int i = 0; i < LeagueSelectUI::kPackSlots; ++i) {
        LeagueSelectItemUI::PackSlot slot;
        slot.root = node("Pack" + std::to_string(i));
        slot.icon = slot.root->AddComponent<Engine::UI::Image>();
        slot.name = RectTransform::Create("Name", slot.root->transform())
                        ->gameObject()
                        ->AddComponent<Label>();
        slot.border = RectTransform::Create("Border", slot.root->transform())
                          ->gameObject()
                          ->AddComponent<Engine::UI::Image>();
        card->packSlots.push_back(slot);
    }
    return root->gameObject();
}

// The match scene's three leagues (0, 100 and 200 trophies) with the selection screen on a
// canvas: a 500-wide viewport whose content lays the 400-wide cards out in a row.
class LeagueSelectUITest : public RoundTest {
protected:
    // Builds the scene, tunes the ladder and wires the screen, but leaves the cards to Start. The
    // trophy count goes in here because the screen reads it once, when it initializes.
    void Open(int trophies) {
        Engine::Screen::SetSize(1080, 1920);
        Engine::RegisterUiHooks();
        Engine::Templates::Register(kCard, BuildSelectCard);
        scene.Build(2, trophies);
        GameObject* sound = scene.audio->gameObject();
        scene.audio->musicAudioSource = sound->AddComponent<Engine::AudioSource>();
        scene.audio->ambientSound = Engine::AudioClip::CreateTone("ambient", 220, 1);
        scene.audio->startGameSound = Engine::AudioClip::CreateTone("start", 660, 0.2f);
        // The rewards are multipliers chosen to give easy percentages: 1.1 and 1.25 read +10% and
        // +25%, while 1.7 and 3 in the second league read +70% and +200%.
        scene.ladder[0]->coinsReward = 1.1f;
        scene.ladder[0]->xpReward = 1.25f;
        scene.ladder[0]->pinDifficultyPercent = 10;
        scene.ladder[0]->trophiesWon = 30;
        scene.ladder[0]->trophiesLost = -5;
        scene.ladder[1]->coinsReward = 1.7f;
        scene.ladder[1]->xpReward = 3;
        for (auto& league : scene.ladder) league->nameLocalizationKey = "League." + league->name;
        scene.ladder[0]->mapPacks.push_back(MakePack("E"));
        scene.ladder[0]->mapPacks.push_back(MakePack("F"));  // a fourth pack has no slot

        // Stays in scope until Open returns, so the whole screen is put together within one build.
        Engine::World::BuildScope build;
        auto* canvasRect = RectTransform::Create("Canvas");
        canvasRect->gameObject()->AddComponent<Engine::UI::Canvas>();
        screenObject = canvasRect->gameObject();
        screen = screenObject->AddComponent<LeagueSelectUI>();
        tabs = screenObject->AddComponent<TabBar>();
        tabs->backButtonObject = GameObject::Create("Back");
        // Starts hidden, so that a test finding it active knows that Show switched it on.
        tabs->backButtonObject->SetActive(false);
        home = screenObject->AddComponent<MainMenuUI>();
        home->hud.push_back(GameObject::Create("Home"));
        screen->leagueSelectUI = GameObject::Create("LeagueSelect");
        screen->leagueSelectBackground = GameObject::Create("LeagueSelectBackground");
        auto* view = RectTransform::Create("Cards", canvasRect->transform());
        view->SetSizeDelta({500, 700});
        view->gameObject()->AddComponent<Engine::UI::Image>();
        auto* scroll = view->gameObject()->AddComponent<Engine::UI::ScrollView>();
        scroll->vertical = false;
        auto* content = RectTransform::Create("Content", view->transform());
        content->SetAnchors({0, 0}, {0, 1});
        content->SetPivot({0, 0.5f});
        // Three cards of 400 and two gaps of 100 make 1400. The viewport is 500 wide, so the
        // content can scroll by up to 900.
        content->SetSizeDelta({3 * 400 + 2 * 100, 0});
        auto* layout = content->gameObject()->AddComponent<Engine::UI::HorizontalLayoutGroup>();
        // With child control off, the cards keep the size their builder gave them instead of being
        // stretched by the layout.
        layout->childControlWidth = false;
        layout->childControlHeight = false;
        layout->spacing = 100;
        scroll->content = content;
        screen->scrollSnap = view->gameObject()->AddComponent<Engine::UI::HorizontalSnapScroller>();
        screen->scrollSnap->scrollView = scroll;
        screen->leagueSelectScroll = content->transform();
        screen->leagueSelectItemPrefab = {kCard};
        screen->leagueManager = scene.leagues;
        screen->skinCamera = GameObject::Create("SkinCamera");
        view_ = view;
    }
    // Steps the world so that the screen's own Start runs and the cards exist, then hides the
    // screen and its background, as they would be before the player opens them.
    void Start() {
        world.Step(2);
        screen->leagueSelectUI->SetActive(false);
        screen->leagueSelectBackground->SetActive(false);
    }
    LeagueSelectItemUI* Card(int i) const {
        Transform* t = screen->leagueSelectScroll->GetChild(i);
        return t ? t->gameObject()->GetComponent<LeagueSelectItemUI>() : nullptr;
    }
    // Looks at the object's own flag, so a part counts as on whatever the state of its parents.
    static bool On(const Engine::Ref<GameObject>& go) { return go && go->activeSelf(); }

    GameObject* screenObject = nullptr;
    LeagueSelectUI* screen = nullptr;
    TabBar* tabs = nullptr;
    MainMenuUI* home = nullptr;
    RectTransform* view_ = nullptr;
};

// With 150 trophies against requirements of 0, 100 and 200, one ladder covers three cases: a
// league already passed, the current one and a locked one.
TEST_F(LeagueSelectUITest, EachCardTellsItsLeaguesStandingRewardsAndPacks) {
    Open(150);  // the second league reached, the third not
    Start();
    ASSERT_EQ(screen->leagueSelectScroll->childCount(), 3);
    LeagueSelectItemUI* first = Card(0);
    LeagueSelectItemUI* second = Card(1);
    LeagueSelectItemUI* last = Card(2);
    ASSERT_TRUE(first && second && last);

    // Reached leagues: the way from this league to the next.
    EXPECT_TRUE(On(first->reachedBlock));
    EXPECT_FALSE(On(first->lockedBlock));
    EXPECT_EQ(first->requiredTrophiesText->text, "0");
    EXPECT_EQ(first->nextRequiredTrophiesText->text, "100");
    // The first card's progress is (150 - 0) / (100 - 0) = 1.5, which the slider limits to 1.
    EXPECT_FLOAT_EQ(first->progressSlider->value(), 1);  // slider values clamp
    EXPECT_EQ(second->nextRequiredTrophiesText->text, "200");
    // Halfway from 100 to 200: (150 - 100) / (200 - 100) = 0.5.
    EXPECT_FLOAT_EQ(second->progressSlider->value(), 0.5f);
    EXPECT_TRUE(On(second->currentLeagueMarker));
    EXPECT_FALSE(On(first->currentLeagueMarker));
    // The locked league: its requirement, a lock, and no play button.
    EXPECT_TRUE(On(last->lockedBlock));
    EXPECT_FALSE(On(last->reachedBlock));
    EXPECT_EQ(last->lockedRequiredTrophiesText->text, "200");
    EXPECT_TRUE(On(last->lockOverlay));
    EXPECT_TRUE(On(last->lockMarker));
    // A locked card's button is switched off altogether, not merely made to ignore presses.
    EXPECT_FALSE(last->playButton->gameObject()->activeSelf());
    EXPECT_TRUE(second->playButton->gameObject()->activeSelf());
    EXPECT_FALSE(On(second->lockMarker));

    // Rules in the single-precision general form: (1.1 - 1) x 100 reads 10.
    EXPECT_EQ(first->trophiesWonText->text, "30");
    EXPECT_EQ(first->trophiesLostText->text, "-5");
    EXPECT_EQ(first->pinDifficultyText->text, "+10%");
    EXPECT_EQ(first->coinBonusText->text, "+10%");
    EXPECT_EQ(first->xpBonusText->text, "+25%");
    EXPECT_EQ(second->coinBonusText->text, "+70%");
    EXPECT_EQ(second->xpBonusText->text, "+200%");

    // Packs: as many slots as packs, three at most, framed by the league's border.
    const auto shown = [](const LeagueSelectItemUI* c) {
        int n = 0;
        for (const auto& slot : c->packSlots) n += slot.root->activeSelf() ? 1 : 0;
        return n;
    };
    // This league has four packs, so the count also shows that the extra one is dropped without
    // harm to the others.
    EXPECT_EQ(shown(first), 3);
    EXPECT_EQ(shown(second), 1);
    EXPECT_EQ(second->packSlots[0].icon->sprite, "Icon.C");
    EXPECT_EQ(second->packSlots[0].border->sprite, "Border1");
}

// Uses 250 trophies so that the last league, at 200, is reached: a locked card would return before
// its next requirement is written.
TEST_F(LeagueSelectUITest, TheLastLeaguesCardReadsUnknownForTheNextRequirement) {
    Open(250);
    Start();
    LeagueSelectItemUI* last = Card(2);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->nextRequiredTrophiesText->text, "??");
    // No next league: the way is measured against 10000.
    EXPECT_FLOAT_EQ(last->progressSlider->value(), 50.0f / 10000);
}

// The suitable limit is the power level minus two. With a score of 0, level 2 needs 0 and passes,
// while level 3 needs 1 and fails.
TEST_F(LeagueSelectUITest, EquipmentSuitsALeagueUpToTwoPowerLevelsAboveIt) {
    Open(0);
    // No equipment: a score of 0. Levels 2 and 3 straddle the limit.
    scene.ladder[0]->powerLevel = 2;
    scene.ladder[1]->powerLevel = 3;
    Start();
    // The cards already exist after Start; building them again checks that the old ones are
    // replaced.
    screen->UpdateLeagueSelectUI();
    // Gives the destroyed cards a step to leave the container. Without it the old ones could still
    // be counted, or be returned by Card.
    world.Step();
    LeagueSelectItemUI* suitable = Card(0);
    LeagueSelectItemUI* tooHard = Card(1);
    ASSERT_TRUE(suitable && tooHard);
    EXPECT_TRUE(On(suitable->okBlock));
    EXPECT_FALSE(On(suitable->warningBlock));
    EXPECT_EQ(suitable->okPowerText->text, "OPTIMAL IMPACT POWER: 2");
    EXPECT_EQ(suitable->messageText->text, LeagueSelectUI::kSuitableMessage);
    EXPECT_FALSE(On(tooHard->okBlock));
    EXPECT_TRUE(On(tooHard->warningBlock));
    EXPECT_EQ(tooHard->warningPowerText->text, "OPTIMAL IMPACT POWER: 3");
    EXPECT_EQ(tooHard->messageText->text,
              std::string("Pin resistance is high,\n consider upgrading your items."));
    EXPECT_EQ(screen->leagueSelectScroll->childCount(), 3) << "rebuilt, not added to";
}

// At 150 trophies the selected league is the second one, so a scroller left on its first page
// would fail the test.
TEST_F(LeagueSelectUITest, ShowingStandsOnTheSelectedCardAtOnceAndTheBackButtonLeadsHome) {
    Open(150);
    Start();
    screen->Show(true);
    EXPECT_TRUE(On(screen->leagueSelectUI));
    EXPECT_TRUE(On(screen->leagueSelectBackground));
    EXPECT_TRUE(On(tabs->backButtonObject));
    // No animation: the second league's card is centred in the same frame.
    EXPECT_FALSE(screen->scrollSnap->isSnapping());
    EXPECT_EQ(screen->scrollSnap->currentPage(), 1);
    const auto* card = RectTransform::Of(Card(1)->gameObject());
    // In the content the second card spans 500 to 900 with its centre at 700. The viewport's
    // centre is at 250, so the scroll is 450, well inside the range of 0 to 900 and not cut off at
    // either end.
    EXPECT_NEAR(card->ScreenRect().center().x, view_->ScreenRect().center().x, 1);

    // Goes through the tab bar instead of calling BackAction, so the binding made by Show is
    // tested as well.
    tabs->PressBackButton();
    EXPECT_FALSE(On(screen->leagueSelectUI));
    EXPECT_FALSE(On(screen->leagueSelectBackground));
    EXPECT_FALSE(On(tabs->backButtonObject));
    EXPECT_TRUE(On(home->hud[0]));
    EXPECT_TRUE(tabs->onBackButtonPressed.Empty()) << "it took itself off the back button";
}

// The second league is selected at first and the first card is pressed, so the selection has to
// change for the test to pass.
TEST_F(LeagueSelectUITest, APlayButtonSelectsItsLeagueAndStartsALeagueMatch) {
    Open(150);
    Start();
    screen->Show(true);
    ASSERT_EQ(scene.leagues->SelectedLeague()->rank, 1);
    // Invokes the button's event directly, without pointer input, so this covers the listener and
    // what follows from it.
    Card(0)->playButton->onClick.Invoke();
    EXPECT_EQ(scene.leagues->SelectedLeague()->rank, 0);
    EXPECT_TRUE(Logged("RoundManager: TransitionToGame(False, -1)"));
    EXPECT_FALSE(screen->skinCamera->activeSelf());
    EXPECT_EQ(scene.audio->musicAudioSource->clip, scene.audio->ambientSound);
    EXPECT_EQ(scene.audio->audioSource->clip, scene.audio->startGameSound);
    // The screen stays half a second, then goes.
    world.Advance(0.4f);
    EXPECT_TRUE(On(screen->leagueSelectUI));
    // Brings the total to 0.6 seconds, past the 0.5 second hide delay; the check before it was
    // made at 0.4.
    world.Advance(0.2f);
    EXPECT_FALSE(On(screen->leagueSelectUI));
    EXPECT_FALSE(On(screen->leagueSelectBackground));
}

}  // namespace
}  // namespace RoundTesting
