#include "game/autoplay/AutoPlayer.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/InputHooks.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Touchscreen.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/TouchScreenKeyboard.h"
#include "engine/ui/UiHooks.h"
#include "game/autoplay/ScreenButtons.h"
#include "game/match/ball/Ball.h"
#include "game/match/ball/InputManager.h"
#include "game/match/round/IBall.h"

namespace Autoplay {
namespace {

using Engine::GameObject;
using Engine::Vector2;
using Engine::UI::Button;
using Engine::UI::RectTransform;
using Positions = std::vector<Vector2>;

// Where each press on its object landed.
class PressRecorder : public Engine::Component, public Engine::UI::IPointerDownHandler {
public:
    std::vector<Vector2> presses;
    void OnPointerDown(Engine::UI::PointerEventData& data) override {
        presses.push_back(data.position);
    }
};

// A ball that listens to the touch reader while interactable, the way the game's ball does,
// and takes a vertical swipe as its throw: it stops listening at once and is interactable
// again `resetTime` later, unless it refuses throws.
class ListeningBall : public IBall {
public:
    Engine::Ref<InputManager> reader;
    bool acceptsThrows = true;
    float resetTime = 2.0f;
    std::vector<Positions> throws;
    int horizontal = 0;
    double backAt = -1;

    void InitPlayer(const std::shared_ptr<OnlinePlayer>&) override {}
    void SetEnabled(bool, bool) override {}
    void Reset(float, bool) override {}
    void SetInteractable(bool on) override {
        if (on == interactable_) return;
        interactable_ = on;
        using Swipe = Engine::Event<const Positions&, float>::Handler;
        const Swipe vertical = Swipe::Bind(this, &ListeningBall::OnVertical);
        const Swipe sideways = Swipe::Bind(this, &ListeningBall::OnHorizontal);
        if (on) {
            reader->OnSwipeVertical.Add(vertical);
            reader->OnSwipeHorizontal.Add(sideways);
        } else {
            reader->OnSwipeVertical.Remove(vertical);
            reader->OnSwipeHorizontal.Remove(sideways);
        }
        onSetInteractable.Invoke(on);
    }
    void Update() override {
        if (backAt >= 0 && Engine::Time::realtimeSinceStartupAsDouble() >= backAt) {
            backAt = -1;
            SetInteractable(true);
        }
    }

private:
    void OnVertical(const Positions& positions, float) {
        throws.push_back(positions);
        if (!acceptsThrows) return;
        SetInteractable(false);
        backAt = Engine::Time::realtimeSinceStartupAsDouble() + resetTime;
    }
    void OnHorizontal(const Positions&, float) { ++horizontal; }

    bool interactable_ = false;
};

// 1 - cos of the angle between the first half of the swipe and the whole.
float Bend(const Positions& s) {
    const Vector2 half = (s[s.size() / 2] - s.front()).normalized();
    const Vector2 whole = (s.back() - s.front()).normalized();
    return 1.0f - Vector2::Dot(half, whole);
}

class AutoPlayerTest : public ::testing::Test {
protected:
    AutoPlayerTest() {
        Engine::Screen::SetSize(1080, 1920);
        Engine::RegisterInputHooks();
        Engine::RegisterUiHooks();
        GameObject::Create("EventSystem")->AddComponent<Engine::UI::EventSystem>();
        canvas = GameObject::Create("GameCanvas")->AddComponent<Engine::UI::Canvas>();
    }
    ~AutoPlayerTest() override { Engine::Input::InputSystem::Reset(); }

    RectTransform* Panel(const std::string& name, Engine::Transform* parent = nullptr) {
        RectTransform* rt =
            RectTransform::Create(name, parent ? parent : canvas->rectTransform()->transform());
        rt->SetAnchors({0, 0}, {1, 1});
        rt->SetSizeDelta({0, 0});
        return rt;
    }
    Button* MakeButton(const std::string& name, Engine::Transform* parent, Vector2 centre) {
        RectTransform* rt = RectTransform::Create(name, parent);
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetSizeDelta({400, 150});
        rt->SetAnchoredPosition(centre);
        rt->gameObject()->AddComponent<Engine::UI::Image>();
        auto* button = rt->gameObject()->AddComponent<Button>();
        button->onClick.AddListener([this, name] { clicks.push_back(name); });
        return button;
    }
    AutoPlayer* Player(std::vector<std::string> targets = {}) {
        AutoPlayer* player = AutoPlayer::Install(1234);
        if (!targets.empty()) player->buttons = std::move(targets);
        return player;
    }
    InputManager* Reader() {
        Engine::World::BuildScope scope;
        return GameObject::Create("InputManager")->AddComponent<InputManager>();
    }
    ListeningBall* Ball(InputManager* reader) {
        auto* ball = GameObject::Create("Ball")->AddComponent<ListeningBall>();
        ball->reader = reader;
        return ball;
    }

    Engine::Testing::TestWorld world;
    Engine::UI::Canvas* canvas = nullptr;
    std::vector<std::string> clicks;
};

TEST_F(AutoPlayerTest, TapsTheCentreOfTheButtonItSeesAfterAMomentAndPressesItOnce) {
    RectTransform* home = Panel("Home", Panel("Menu")->transform());
    Button* play = MakeButton("PlayButton", home->transform(), {540, 400});
    auto* recorder = play->gameObject()->AddComponent<PressRecorder>();
    AutoPlayer* player = Player({"GameCanvas/Menu/Home/PlayButton"});

    world.Advance(0.6f);  // still looking
    EXPECT_TRUE(clicks.empty());
    world.Advance(1.5f);
    EXPECT_EQ(clicks, std::vector<std::string>{"PlayButton"});
    ASSERT_EQ(recorder->presses.size(), 1u);
    EXPECT_EQ(recorder->presses[0], (Vector2{540, 400}));
    EXPECT_EQ(player->taps(), 1);

    // A screen slow to move on is not pressed again at once, but a button still there after
    // a while is.
    world.Advance(2.0f);
    EXPECT_EQ(clicks.size(), 1u);
    world.Advance(4.0f);
    EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(AutoPlayerTest, LeavesAloneWhatIsHiddenCoveredFadingOrOffTheScreen) {
    RectTransform* screen = Panel("Screen");
    Button* next = MakeButton("NextButton", screen->transform(), {540, 400});
    Player({"NextButton"});

    struct Case {
        const char* what;
        std::function<void()> hide;
        std::function<void()> show;
    };
    GameObject* cover = nullptr;
    auto* group = screen->gameObject()->AddComponent<Engine::UI::CanvasGroup>();
    const std::vector<Case> cases = {
        {"inactive", [&] { next->gameObject()->SetActive(false); },
         [&] { next->gameObject()->SetActive(true); }},
        {"not interactable", [&] { next->SetInteractable(false); },
         [&] { next->SetInteractable(true); }},
        {"covered",
         [&] {
             RectTransform* wipe = Panel("LoadingWipe");
             wipe->gameObject()->AddComponent<Engine::UI::Image>();
             cover = wipe->gameObject();
         },
         [&] { Engine::Object::DestroyImmediate(cover); }},
        {"fading in", [&] { group->SetAlpha(0.5f); }, [&] { group->SetAlpha(1.0f); }},
        {"off the screen",
         [&] {
             RectTransform::Of(next->gameObject())->SetAnchoredPosition({540, -400});
         },
         [&] {
             RectTransform::Of(next->gameObject())->SetAnchoredPosition({540, 400});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clicks.clear();
        c.hide();
        world.Advance(3.0f);
        EXPECT_TRUE(clicks.empty());
        // Shown again: looked at anew, then pressed.
        c.show();
        world.Advance(0.5f);
        EXPECT_TRUE(clicks.empty());
        world.Advance(2.0f);
        EXPECT_EQ(clicks.size(), 1u);
        world.Advance(4.5f);  // past the same-button pause before the next case
        clicks.clear();
        world.Advance(0.1f);
    }
}

TEST_F(AutoPlayerTest, PrefersTheEarlierTargetAndMatchesOnlyWholeNames) {
    RectTransform* screen = Panel("Screen");
    MakeButton("SkipButton", screen->transform(), {300, 400});
    MakeButton("MySkipButton", screen->transform(), {800, 400});
    MakeButton("ContinueButton", screen->transform(), {540, 1000});
    Player({"Screen/ContinueButton", "SkipButton"});
    world.Advance(2.5f);
    EXPECT_EQ(clicks, std::vector<std::string>{"ContinueButton"});

    EXPECT_TRUE(ScreenButtons::Matches("GameCanvas/Screen/SkipButton", "SkipButton"));
    EXPECT_TRUE(ScreenButtons::Matches("SkipButton", "SkipButton"));
    EXPECT_FALSE(ScreenButtons::Matches("GameCanvas/Screen/MySkipButton", "SkipButton"));
    EXPECT_FALSE(ScreenButtons::Matches("Skip", "SkipButton"));
}

// Matching an object's path in place agrees with matching the built path string.
TEST_F(AutoPlayerTest, MatchingAnObjectAgreesWithMatchingItsPath) {
    auto* root = Engine::GameObject::Create("GameCanvas");
    auto* mid = Engine::GameObject::Create("Sa/fe");  // a name with a slash in it
    mid->transform()->SetParent(root->transform());
    auto* empty = Engine::GameObject::Create("");
    empty->transform()->SetParent(mid->transform());
    auto* leaf = Engine::GameObject::Create("SkipButton");
    leaf->transform()->SetParent(empty->transform());
    const std::vector<std::string> targets = {"SkipButton",
                                              "kipButton",
                                              "/SkipButton",
                                              "//SkipButton",
                                              "fe//SkipButton",
                                              "Sa/fe//SkipButton",
                                              "GameCanvas/Sa/fe//SkipButton",
                                              "X/GameCanvas/Sa/fe//SkipButton",
                                              "anvas/Sa/fe//SkipButton",
                                              "",
                                              "SkipButto",
                                              "fe",
                                              "Sa/fe/"};
    for (const auto* object : {root, mid, empty, leaf})
        for (const std::string& target : targets)
            EXPECT_EQ(ScreenButtons::Matches(object, target),
                      ScreenButtons::Matches(ScreenButtons::PathOf(object), target))
                << ScreenButtons::PathOf(object) << " / " << target;
}

// The swipes reach the game's touch reader as vertical swipes, and the curved ones bend as
// far as the ball needs to take them for curves.
TEST_F(AutoPlayerTest, ThrowsWhenTheBallWaitsWithSwipesTheReaderTakesForVertical) {
    InputManager* reader = Reader();
    ListeningBall* ball = Ball(reader);
    AutoPlayer* player = Player();
    world.Step(2);
    ball->SetInteractable(true);

    world.Advance(0.7f);  // still looking at the ball
    EXPECT_TRUE(ball->throws.empty());

    int curved = 0;
    for (int i = 0; i < 16; ++i) {
        SCOPED_TRACE(i);
        const size_t before = ball->throws.size();
        ASSERT_TRUE(world.StepUntil([&] { return ball->throws.size() > before; }, 60 * 6));
        EXPECT_EQ(ball->throws.size(), before + 1);
        const Positions& swipe = ball->throws.back();
        ASSERT_GE(swipe.size(), 3u);
        if (player->lastThrowCurved()) {
            ++curved;
            EXPECT_GT(Bend(swipe), 0.5f);
        } else {
            EXPECT_LT(Bend(swipe), 0.5f);
        }
    }
    EXPECT_EQ(ball->horizontal, 0);
    EXPECT_EQ(player->swipes(), 16);
    EXPECT_GT(curved, 0);
    EXPECT_LT(curved, 16);
}

TEST_F(AutoPlayerTest, AHiddenBallIsNotThrownAndABallThatStillWaitsIsSwipedAgain) {
    InputManager* reader = Reader();
    ListeningBall* ball = Ball(reader);
    ball->acceptsThrows = false;
    AutoPlayer* player = Player();
    world.Step(2);
    ball->SetInteractable(true);
    // Put away with its interaction left on (the player's turn is over).
    ball->gameObject()->SetActive(false);
    world.Advance(5.0f);
    EXPECT_EQ(player->swipes(), 0);

    ball->gameObject()->SetActive(true);
    world.Advance(2.5f);
    EXPECT_EQ(player->swipes(), 1);
    EXPECT_EQ(ball->throws.size(), 1u);
    // Still waiting after the swipe: another, after a pause and a new look.
    world.Advance(1.0f);
    EXPECT_EQ(player->swipes(), 1);
    world.Advance(4.0f);
    EXPECT_EQ(player->swipes(), 2);

    // Interaction off: nothing more.
    ball->SetInteractable(false);
    world.Advance(6.0f);
    EXPECT_EQ(player->swipes(), 2);
}

// The game's ball made interactable in the frame it appeared, before the player could listen.
TEST_F(AutoPlayerTest, ABallAlreadyWaitingWhenFirstSeenIsThrown) {
    auto* ball = GameObject::Create("Ball")->AddComponent<::Ball>();
    ball->SetInteractable(true);
    AutoPlayer* player = Player();
    world.Advance(3.0f);
    EXPECT_EQ(player->swipes(), 1);
}

TEST_F(AutoPlayerTest, AWaitingBallComesBeforeButtonsAndAFingerIsNeverLeftDown) {
    RectTransform* hud = Panel("HUD");
    MakeButton("PlayButton", hud->transform(), {540, 1700});
    InputManager* reader = Reader();
    ListeningBall* ball = Ball(reader);
    AutoPlayer* player = Player({"PlayButton"});
    world.Step(2);
    ball->SetInteractable(true);
    ASSERT_TRUE(world.StepUntil([&] { return player->IsStroking(); }, 60 * 4));
    EXPECT_EQ(player->swipes(), 1);
    EXPECT_EQ(player->taps(), 0);

    // Switched off mid-swipe: the finger is taken away and stays away.
    world.Step(3);
    ASSERT_TRUE(Engine::Input::Touchscreen::isPressed());
    player->gameObject()->SetActive(false);
    world.Step(2);
    EXPECT_FALSE(Engine::Input::Touchscreen::isPressed());
    world.Advance(5.0f);
    EXPECT_FALSE(Engine::Input::Touchscreen::isPressed());
    EXPECT_EQ(player->swipes(), 1);
    EXPECT_TRUE(clicks.empty());
}

// A full-screen ad over the lane: the swipe would land on the ad, so its close goes first.
TEST_F(AutoPlayerTest, AnAdsCloseComesBeforeAWaitingBall) {
    RectTransform* ad = Panel("QuavAdCard");
    ad->gameObject()->AddComponent<Engine::UI::Image>();
    Button* close = MakeButton("Close", ad->transform(), {990, 1830});
    InputManager* reader = Reader();
    ListeningBall* ball = Ball(reader);
    AutoPlayer* player = Player({"QuavAdCard/Close"});
    world.Step(2);
    ball->SetInteractable(true);
    close->onClick.AddListener([ad] { ad->gameObject()->SetActive(false); });
    ASSERT_TRUE(world.StepUntil([&] { return !clicks.empty(); }, 60 * 4));
    EXPECT_EQ(clicks, std::vector<std::string>{"Close"});
    EXPECT_EQ(player->swipes(), 0);
    // The ad gone, the ball is thrown.
    ASSERT_TRUE(world.StepUntil([&] { return !ball->throws.empty(); }, 60 * 6));
    EXPECT_EQ(player->taps(), 1);
}

TEST_F(AutoPlayerTest, StaysInstalledOnceAcrossSceneLoads) {
    int builds = 0;
    Engine::SceneManager::RegisterScene("Scene", [&builds] { ++builds; });
    Engine::SceneManager::LoadSceneNow("Scene");
    AutoPlayer* player = AutoPlayer::Install(7);
    EXPECT_EQ(AutoPlayer::Install(8), player);
    EXPECT_EQ(player->gameObject()->name, AutoPlayer::kObjectName);
    Engine::SceneManager::LoadScene("Scene");
    world.Step(2);
    EXPECT_EQ(builds, 2);
    ASSERT_EQ(AutoPlayer::Instance(), player);
    EXPECT_TRUE(player->gameObject()->isKeptAcrossLoads());
}

TEST_F(AutoPlayerTest, ATestersScriptIsPressedInOrderOnceEachByPathOrLabel) {
    // A panel whose buttons say what they do, and a toggle, over a menu the player would
    // otherwise press; a target that never shows is given up after its patience.
    RectTransform* home = Panel("Home", Panel("Menu")->transform());
    MakeButton("PlayButton", home->transform(), {540, 300});
    RectTransform* pages = Panel("Pages");
    Button* open = MakeButton("DebugMenuItemButton", pages->transform(), {540, 900});
    auto* title = RectTransform::Create("Title", open->transform());
    title->gameObject()->AddComponent<Engine::UI::Label>()->text = "Log Console";
    RectTransform* toggleRect = RectTransform::Create("Switch", pages->transform());
    toggleRect->SetAnchors({0, 0}, {0, 0});
    toggleRect->SetSizeDelta({200, 100});
    toggleRect->SetAnchoredPosition({540, 1300});
    toggleRect->gameObject()->AddComponent<Engine::UI::Image>();
    auto* toggle = toggleRect->gameObject()->AddComponent<Engine::UI::Toggle>();
    Engine::PlayerPrefs::SetString(AutoPlayer::kTapsKey,
                                   "label:Log Console|label:Nowhere|Pages/Switch");
    AutoPlayer* player = Player({"PlayButton"});
    player->scriptedTapPatience = 3.0f;

    ASSERT_TRUE(world.StepUntil([&] { return !clicks.empty(); }, 60 * 4));
    EXPECT_EQ(clicks, std::vector<std::string>{"DebugMenuItemButton"});
    pages->gameObject()->SetActive(false);  // the page opens over the menu... then is left
    // While "Nowhere" waits, play goes on: the menu's button is pressed.
    ASSERT_TRUE(world.StepUntil([&] { return clicks.size() == 2; }, 60 * 4));
    EXPECT_EQ(clicks.back(), "PlayButton");
    pages->gameObject()->SetActive(true);
    ASSERT_TRUE(world.StepUntil([&] { return toggle->isOn(); }, 60 * 8));
    // Each target once: the page's button is not pressed again.
    world.Advance(3.0f);
    EXPECT_EQ(std::count(clicks.begin(), clicks.end(), "DebugMenuItemButton"), 1);
}

// A tester's shot waits for its screen while play goes on, holds play while that screen
// settles, writes its report, and the tap after it is made before play takes over again.
TEST_F(AutoPlayerTest, AShotWaitsForItsScreenHoldsPlayWhileItSettlesAndTheTapAfterItComesFirst) {
    Engine::Testing::TempDir folder;
    RectTransform* home = Panel("Home");
    MakeButton("PlayButton", home->transform(), {540, 300});
    RectTransform* popup = Panel("Popup");
    MakeButton("CloseButton", popup->transform(), {540, 1300});
    popup->gameObject()->SetActive(false);
    Engine::PlayerPrefs::SetString(AutoPlayer::kReportFolderKey, folder.path());
    Engine::PlayerPrefs::SetString(AutoPlayer::kTapsKey, "shot:popup@GameCanvas/Popup|CloseButton");
    AutoPlayer* player = Player({"PlayButton"});

    // No popup yet: play goes on.
    ASSERT_TRUE(world.StepUntil([&] { return !clicks.empty(); }, 60 * 4));
    EXPECT_EQ(clicks, std::vector<std::string>{"PlayButton"});
    world.Advance(4.5f);  // the same button may be pressed again from now on
    clicks.clear();
    popup->gameObject()->SetActive(true);
    const std::string report = folder.path() + "/popup.json";
    world.Advance(player->shotSettle - 0.2f);
    EXPECT_TRUE(clicks.empty()) << "play is held while the screen settles";
    EXPECT_FALSE(std::filesystem::exists(report));
    ASSERT_TRUE(world.StepUntil([&] { return !clicks.empty(); }, 60 * 4));
    EXPECT_EQ(clicks, std::vector<std::string>{"CloseButton"}) << "the script's tap first";
    // The report is written off the main thread.
    for (int i = 0; i < 200 && !std::filesystem::exists(report); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(report);
    std::stringstream text;
    text << in.rdbuf();
    const auto json = nlohmann::json::parse(text.str(), nullptr, false);
    ASSERT_TRUE(json.is_object()) << text.str();
    EXPECT_EQ(json["name"], "popup");
    bool closeSeen = false;
    for (const auto& image : json["images"])
        closeSeen = closeSeen || image["path"] == "GameCanvas/Popup/CloseButton";
    EXPECT_TRUE(closeSeen) << "the popup was on the screen reported";
    // The script is done: play goes on.
    popup->gameObject()->SetActive(false);
    ASSERT_TRUE(world.StepUntil([&] { return clicks.size() == 2; }, 60 * 6));
    EXPECT_EQ(clicks.back(), "PlayButton");
}

// Text for the on-screen keyboard: typed once it is up, then confirmed.
TEST_F(AutoPlayerTest, TypingWaitsForTheKeyboardAndEnterConfirmsIt) {
    Engine::PlayerPrefs::SetString(AutoPlayer::kTapsKey, "type:Tourist|key:enter");
    Player({"PlayButton"});
    world.Advance(3);
    auto keyboard = Engine::UI::TouchScreenKeyboard::Open("You #1");
    keyboard->SetText("");
    ASSERT_TRUE(world.StepUntil(
        [&] { return keyboard->status() != Engine::UI::TouchScreenKeyboard::Status::Visible; },
        60 * 6));
    EXPECT_EQ(keyboard->text(), "Tourist");
    EXPECT_EQ(keyboard->status(), Engine::UI::TouchScreenKeyboard::Status::Done);
}

TEST_F(AutoPlayerTest, WhateverCoversTheLaneIsPressedBeforeTheWaitingBallIsThrown) {
    // A full-screen ad of each stand-in, its claim, a popup and a notice, as the game names
    // their buttons; each in turn comes up over a waiting ball.
    const std::vector<std::vector<std::string>> covers = {
        {"GoogleMobileAdsStandIn", "Interstitial", "View", "CloseButton"},
        {"FakeMediationBehaviour", "Rewarded", "View", "CloseWithRewardButton"},
        // The scene's copy of the fake mediation's template.
        {"FakeMediationBehaviour(Clone)", "Interstitial", "View", "CloseButton"},
        {"ZantryAppRaterDialog", "Panel", "NotNowButton"},
        {"SafeArea", "NotificationInterstitial", "CloseButton"},
    };
    InputManager* reader = Reader();
    ListeningBall* ball = Ball(reader);
    ball->acceptsThrows = true;
    AutoPlayer* player = Player(AutoPlayer::DefaultButtons());
    world.Step(2);
    for (const auto& path : covers) {
        SCOPED_TRACE(path.front());
        Engine::Transform* parent = nullptr;
        RectTransform* root = nullptr;
        for (size_t i = 0; i + 1 < path.size(); ++i) {
            RectTransform* panel = Panel(path[i], parent);
            if (!root) root = panel;
            parent = panel->transform();
        }
        root->gameObject()->AddComponent<Engine::UI::Image>();
        Button* button = MakeButton(path.back(), parent, {540, 900});
        button->onClick.AddListener([root] { root->gameObject()->SetActive(false); });
        clicks.clear();
        const size_t thrown = ball->throws.size();
        const int swipes = player->swipes();
        ball->SetInteractable(true);
        ASSERT_TRUE(world.StepUntil([&] { return !clicks.empty(); }, 60 * 4));
        EXPECT_EQ(clicks, std::vector<std::string>{path.back()});
        EXPECT_EQ(player->swipes(), swipes) << "no swipe while it covered the lane";
        ASSERT_TRUE(world.StepUntil([&] { return ball->throws.size() > thrown; }, 60 * 6));
        ball->SetInteractable(false);
        Engine::Object::Destroy(root->gameObject());
        world.Advance(1);
    }
}

}  // namespace
}  // namespace Autoplay
