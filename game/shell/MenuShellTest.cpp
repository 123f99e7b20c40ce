/*
 * Drives the menu shell over simulated time: a test calls GameUIManager, LoadingScreen or
 * SafeAreaSetter, moves the world forward and checks positions, alphas and active flags. The
 * fixture builds a canvas holding the wipe, backgrounds, banners and tips, plus two buttons, and
 * wires them into the manager. The checks sit at points found by adding up the Advance calls since
 * the trigger, so a changed duration or wait shifts the later checks of that test too.
 */
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/shell/ActionScheduler.h"
#include "game/shell/GameUIManager.h"
#include "game/shell/LoadingScreen.h"
#include "game/shell/PlayerInfos.h"
#include "game/shell/SafeAreaSetter.h"
#include "game/shell/ShellTestSupport.h"

namespace {

using Engine::GameObject;
using Engine::Screen;
using Engine::Vector3;
using Engine::UI::CanvasGroup;
using Engine::UI::Label;
using Engine::UI::RectTransform;

// GoogleTest constructs a new fixture for each test, so a test may move or hide these objects
// without putting them back.
class MenuShellTest : public ShellTesting::ShellTest {
protected:
    MenuShellTest() {
        Screen::SetSize(1080, 1920);
        infos = GameObject::Create("PlayerInfos")->AddComponent<PlayerInfos>();
        // The scope stays open until the constructor returns, so the canvas, the manager and the
        // manager's references are set up inside it, while PlayerInfos is created before it.
        Engine::World::BuildScope scope;
        canvas = RectTransform::Create("Canvas");
        canvas->gameObject()->AddComponent<Engine::UI::Canvas>();
        ui = canvas->gameObject()->AddComponent<GameUIManager>();
        wipe = RectTransform::Create("Wipe", canvas->transform());
        // The non-zero x lets the tests tell a return to the authored place (30) from a reset to
        // 0.
        wipe->SetAnchoredPosition({30, 5});
        wipe->gameObject()->SetActive(false);
        ui->loadingScreen = wipe->gameObject();
        ui->menuBackground = Group("MenuBackground", true);
        ui->darkMenuBackground = Group("DarkBackground", false);
        ui->background = Group("Black", false);
        for (int i = 0; i < 3; ++i) {
            CanvasGroup* banner = Group("Banner" + std::to_string(i), false);
            RectTransform::Of(banner->gameObject())->SetAnchoredPosition({0, 300});
            ui->phaseTransitions.push_back(banner);
        }
        for (int i = 0; i < 2; ++i) {
            RectTransform* tip =
                RectTransform::Create("Tip" + std::to_string(i), canvas->transform());
            tip->SetSizeDelta({800, 200});
            tip->gameObject()->SetActive(false);
            ui->proTips.push_back(tip->gameObject());
        }
        play = GameObject::Create("Play");
        tuto = GameObject::Create("Tuto");
        // Play starts active and Tuto inactive, the reverse of what the first test expects.
        tuto->SetActive(false);
        ui->playButtons.push_back(play);
        ui->tutoButton = tuto;
    }
    // One frame runs before each test body, which gives the manager the chance to read the
    // authored layout and set its buttons.
    void SetUp() override { world.Step(); }

    // Alpha and active flag are set to agree, so a group starts either fully shown (1, active) or
    // fully hidden (0, inactive).
    CanvasGroup* Group(const std::string& name, bool shown) {
        RectTransform* rt = RectTransform::Create(name, canvas->transform());
        auto* group = rt->gameObject()->AddComponent<CanvasGroup>();
        group->SetAlpha(shown ? 1 : 0);
        rt->gameObject()->SetActive(shown);
        return group;
    }
    float WipeX() const { return wipe->anchoredPosition().x; }

    // The fixture only points at these objects and deletes none of them.
    PlayerInfos* infos = nullptr;
    RectTransform* canvas = nullptr;
    RectTransform* wipe = nullptr;
    GameUIManager* ui = nullptr;
    GameObject* play = nullptr;
    GameObject* tuto = nullptr;
};

// No call is made here: the step in SetUp alone must swap the two buttons and record the wipe's x
// of 30.
TEST_F(MenuShellTest, BeforeTheFirstGameOnlyTheTutorialCanBeStarted) {
    EXPECT_TRUE(tuto->activeSelf());
    EXPECT_FALSE(play->activeSelf());
    EXPECT_FLOAT_EQ(ui->loadingScreenInitialPosition, 30);
}

// With a duration of 0.5 s the wipe slides in until 0.5, rests until 1.0 and is gone at 1.5. The
// checks fall at 0.52, 0.97, 1.27 and 1.57 s after the trigger.
TEST_F(MenuShellTest, TheWipeSlidesInRestsAndSlidesOutInOnePointFiveSeconds) {
    ui->TriggerLoadingScreen(false, false, 0.5f);
    world.Step();
    EXPECT_FALSE(wipe->gameObject()->activeSelf());  // neither half: nothing

    ui->TriggerLoadingScreen(true, true, 0.5f);
    EXPECT_TRUE(wipe->gameObject()->activeSelf());
    // The start lies two screen widths to the left: 2 x 1080 = 2160.
    EXPECT_FLOAT_EQ(WipeX(), -2160);
    world.Advance(0.52f);
    EXPECT_NEAR(WipeX(), 30, 0.01);  // in place after one duration
    world.Advance(0.45f);
    EXPECT_NEAR(WipeX(), 30, 0.01);  // resting
    EXPECT_TRUE(wipe->gameObject()->activeSelf());
    world.Advance(0.3f);
    EXPECT_GT(WipeX(), 30);  // on its way out to the right
    world.Advance(0.3f);
    EXPECT_FALSE(wipe->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(WipeX(), 30);  // back at its place for the next wipe
}

// The first part runs the exit alone, which needs one frame to begin. The second part lets the
// slide-in finish and then cancels the exit while it is still waiting.
TEST_F(MenuShellTest, TheSecondHalfAloneStartsAtOnceAndCancellingItLeavesThePanelUp) {
    ui->TriggerLoadingScreen(false, true, 0.5f);
    EXPECT_FALSE(wipe->gameObject()->activeSelf());  // through a 0-second delayed call
    world.Step();
    EXPECT_TRUE(wipe->gameObject()->activeSelf());
    world.Advance(0.6f);
    EXPECT_FALSE(wipe->gameObject()->activeSelf());

    ui->TriggerLoadingScreen(true, true, 0.5f);
    world.Advance(0.6f);
    // At 0.6 s the slide-in (0.5 s) is over and the exit, due at 1.0 s, is still pending.
    // Cancelling by the manager's game object drops it, so the panel is still in place 2 s later.
    ActionScheduler::Cancel(ui->gameObject());
    world.Advance(2.0f);
    EXPECT_TRUE(wipe->gameObject()->activeSelf());
    EXPECT_NEAR(WipeX(), 30, 0.01);
}

// Covers two ways of hiding a background: a direct request fades it out, while showing the other
// one switches it off without a fade.
TEST_F(MenuShellTest, ShowingOneMenuBackgroundHidesTheOtherAtOnce) {
    CanvasGroup* menu = ui->menuBackground.Get();
    CanvasGroup* dark = ui->darkMenuBackground.Get();
    ui->SetBackgroundActive(false);
    world.Advance(0.3f);
    EXPECT_FALSE(menu->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(menu->alpha(), 0);

    ui->SetDarkBackgroundActive(true);
    EXPECT_FALSE(menu->gameObject()->activeSelf());
    EXPECT_TRUE(dark->gameObject()->activeSelf());
    world.Advance(0.3f);
    EXPECT_FLOAT_EQ(dark->alpha(), 1);

    ui->SetBackgroundActive(true);
    EXPECT_FALSE(dark->gameObject()->activeSelf());  // at once, no fade
    // The alpha left at 1 shows that the dark group was deactivated and not faded; a fade would
    // have brought it down.
    EXPECT_FLOAT_EQ(dark->alpha(), 1);
    EXPECT_TRUE(menu->gameObject()->activeSelf());
    // At 0.1 s the fade is still under way, and at 0.3 s in total it has ended.
    world.Advance(0.1f);
    EXPECT_GT(menu->alpha(), 0);  // fading in from where it was
    EXPECT_LT(menu->alpha(), 1);
    world.Advance(0.2f);
    EXPECT_FLOAT_EQ(menu->alpha(), 1);

    ui->SetBlackScreenActive(true);
    world.Advance(0.3f);
    EXPECT_TRUE(ui->background->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(ui->background->alpha(), 1);
}

// The total is 0.75 s of holding plus a fade on either side. The checks fall at 0.15 s (coming
// in), 0.65 s (holding), 1.2 s (going out) and 1.5 s (hidden).
TEST_F(MenuShellTest, APhaseBannerRisesInWhileFadingHoldsThenRisesOutAndIsRestored) {
    CanvasGroup* banner = ui->phaseTransitions[1].Get();
    // 5 % of the 1920 screen height gives a travel of 96 units.
    const float rise = 0.05f * 1920;
    // Read before the trigger, since the call moves the banner at once. The local position is used
    // for all comparisons, not the anchored y of 300 set in the constructor.
    const float home = banner->transform()->localPosition().y;
    ui->TriggerPhaseTransition(1, 0.75f);
    EXPECT_TRUE(banner->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(banner->alpha(), 0);
    EXPECT_NEAR(banner->transform()->localPosition().y, home - rise, 0.01);

    world.Advance(0.15f);  // coming in: (1 - v) x rise below its place
    float v = banner->alpha();
    EXPECT_GT(v, 0);
    EXPECT_LT(v, 1);
    // The offset is tied to the alpha measured in the same frame, so the check holds for whatever
    // easing is used. With v = 0.25 the banner would be 0.75 x 96 = 72 units below home.
    EXPECT_NEAR(banner->transform()->localPosition().y, home - (1 - v) * rise, 0.01);

    world.Advance(0.5f);  // holding
    EXPECT_FLOAT_EQ(banner->alpha(), 1);
    EXPECT_NEAR(banner->transform()->localPosition().y, home, 0.01);

    world.Advance(0.55f);  // going out: above its place
    v = banner->alpha();
    EXPECT_GT(v, 0);
    EXPECT_LT(v, 1);
    EXPECT_NEAR(banner->transform()->localPosition().y, home + (1 - v) * rise, 0.01);

    world.Advance(0.3f);
    EXPECT_FALSE(banner->gameObject()->activeSelf());
    // Alpha and position are back at their shown values although the banner is hidden, so the next
    // transition starts from the same home.
    EXPECT_FLOAT_EQ(banner->alpha(), 1);
    EXPECT_NEAR(banner->transform()->localPosition().y, home, 0.01);
}

// The first tip lasts 0.1 + 1.6 + 0.1 = 1.8 s. The second request comes at 0.5 s and the end is
// checked at 2.0 s; had that request restarted the tip, it would run until 2.3 s and the flag
// would still be set.
TEST_F(MenuShellTest, ASecondTipWhileOneIsShownIsIgnored) {
    auto shownTips = [&] {
        int n = 0;
        for (auto& tip : ui->proTips) n += tip->activeSelf() ? 1 : 0;
        return n;
    };
    ui->ShowRandomTips(0.1f);
    EXPECT_TRUE(ui->isProTipActive);
    EXPECT_EQ(shownTips(), 1);
    world.Advance(0.5f);
    ui->ShowRandomTips(0.1f);
    EXPECT_EQ(shownTips(), 1);
    // In over 0.1 s, held 1.6 s, out over 0.1 s.
    world.Advance(1.5f);
    EXPECT_FALSE(ui->isProTipActive);
    EXPECT_EQ(shownTips(), 0);
    // Both tips must be back at their authored height of 200, whichever of them was drawn at
    // random.
    for (auto& tip : ui->proTips) EXPECT_FLOAT_EQ(RectTransform::Of(tip.Get())->sizeDelta().y, 200);
    // A new request is accepted again once the flag has dropped.
    ui->ShowRandomTips(0.1f);
    EXPECT_EQ(shownTips(), 1);
}

// The message opens from height 0 to its authored 150 within 0.5 s. The notice then takes its
// place, still holds at 1.4 s and is hidden by 2.1 s.
TEST_F(MenuShellTest, TheStepDoneNoticeGrowsHoldsShrinksAndHidesTheMessage) {
    RectTransform* message = RectTransform::Create("Message", canvas->transform());
    message->SetSizeDelta({800, 150});
    // The label is not handed to the manager; ShowTutorial has to reach it through the message
    // object that is its parent.
    Label* text =
        RectTransform::Create("Text", message->transform())->gameObject()->AddComponent<Label>();
    RectTransform* notice = RectTransform::Create("Notice", canvas->transform());
    notice->SetSizeDelta({800, 120});
    notice->gameObject()->SetActive(false);
    ui->tutorialMessage = message->gameObject();
    ui->tutorialValidStep = notice->gameObject();

    ui->ShowTutorial("Swipe up", 0.5f);
    EXPECT_EQ(text->text, "Swipe up");
    EXPECT_FLOAT_EQ(message->sizeDelta().y, 0);
    world.Advance(0.55f);
    EXPECT_FLOAT_EQ(message->sizeDelta().y, 150);

    ui->ShowTutorialValidNotif(0.5f);
    EXPECT_FALSE(message->gameObject()->activeSelf());
    EXPECT_TRUE(notice->gameObject()->activeSelf());
    world.Advance(1.4f);  // grown and holding
    EXPECT_FLOAT_EQ(notice->sizeDelta().y, 120);
    world.Advance(0.7f);
    EXPECT_FALSE(notice->gameObject()->activeSelf());
    // The height is restored after the shrink, because the authored size is what the next notice
    // has to grow to.
    EXPECT_FLOAT_EQ(notice->sizeDelta().y, 120);
}

// The timer starts at 0, so the first frame already changes the text; after that a change comes
// about every 0.4 s. The later strings show that only the length counts: 10 characters start over,
// 8 gain a dot.
TEST_F(MenuShellTest, TheLoadingLabelCyclesItsDots) {
    GameObject* panel = GameObject::Create("Panel");
    auto* label = GameObject::Create("Text")->AddComponent<Label>();
    auto* loading = GameObject::Create("Loading")->AddComponent<LoadingScreen>();
    loading->loadingScreen = panel;
    loading->loadingText = label;
    loading->ShowGameStartLoadingScreen(true);
    EXPECT_TRUE(Logged("ShowGameStartLoadingScreen: True"));

    label->text = "LOADING..";  // 9 characters and more start over
    world.Step();
    EXPECT_EQ(label->text, "LOADING");
    // Slightly more than one interval, so that the timer has surely run out.
    world.Advance(0.41f);
    EXPECT_EQ(label->text, "LOADING.");
    world.Advance(0.4f);
    EXPECT_EQ(label->text, "LOADING..");
    world.Advance(0.4f);
    EXPECT_EQ(label->text, "LOADING");

    label->text = "0123456789";
    world.Advance(0.4f);
    EXPECT_EQ(label->text, "LOADING");
    label->text = "01234567";
    world.Advance(0.4f);
    EXPECT_EQ(label->text, "01234567.");

    loading->ShowGameStartLoadingScreen(false);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_TRUE(Logged("ShowGameStartLoadingScreen: False"));
}

// The first step applies the full screen, and the second has to notice the change by itself, since
// nothing calls the setter.
TEST_F(MenuShellTest, TheSafeAreaIsReappliedOnTheFrameAfterItChanges) {
    Screen::SetSafeArea({0, 0, 1080, 1920});
    RectTransform* panel = RectTransform::Create("Safe", canvas->transform());
    auto* setter = panel->gameObject()->AddComponent<SafeAreaSetter>();
    setter->canvas = canvas->gameObject()->GetComponent<Engine::UI::Canvas>();
    world.Step();
    EXPECT_FLOAT_EQ(panel->anchorMin().y, 0);
    EXPECT_FLOAT_EQ(panel->anchorMax().y, 1);

    Screen::SetSafeArea({0, 96, 1080, 1728});  // a notch and a home bar
    world.Step();
    EXPECT_FLOAT_EQ(panel->anchorMin().y, 96.0f / 1920);
    // The area starts at 96 and is 1728 high, so its top is 96 + 1728 = 1824. The anchors become
    // 0.05 and 0.95 of the height.
    EXPECT_FLOAT_EQ(panel->anchorMax().y, 1824.0f / 1920);
    EXPECT_FLOAT_EQ(panel->anchorMax().x, 1);
    // The screen is set through static calls, not through the fixture, so the full area is put
    // back for the tests that follow. Failed EXPECT checks don't stop the body, so this still
    // runs.
    Screen::SetSafeArea({0, 0, 1080, 1920});
}

// Placing is tried first with no wipe running, then right after a trigger. The exit keeps its
// original time: the checks at 1.3 s and 1.7 s lie on either side of its end at 1.5 s.
TEST_F(MenuShellTest, PlacingTheWipeEndsItsSlideInAndKeepsItsWayOut) {
    ui->PlaceLoadingScreen();
    EXPECT_FALSE(wipe->gameObject()->activeSelf()) << "no wipe running: nothing to place";
    ui->TriggerLoadingScreen(true, true, 0.5f);
    ui->PlaceLoadingScreen();
    EXPECT_FLOAT_EQ(WipeX(), 30);
    world.Advance(0.3f);
    EXPECT_FLOAT_EQ(WipeX(), 30) << "no slide left";
    world.Advance(1.0f);
    EXPECT_GT(WipeX(), 30) << "out to the right after two durations";
    world.Advance(0.4f);
    EXPECT_FALSE(wipe->gameObject()->activeSelf());
}

}  // namespace
