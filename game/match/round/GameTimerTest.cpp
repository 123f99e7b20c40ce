/*
 * Runs the timer through whole turns of 15 s whose display is due after 5 s, and watches the
 * label, the ring, the press animation, the callback and the notice. Start() begins each turn with
 * a callback that records isRunning, so the list tells both how often it ran and in which state.
 * World time is stepped to either side of each limit, and the last test checks the text format
 * without a scene.
 */
#include "game/match/round/GameTimer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/shell/IButtonAnimation.h"
#include "game/shell/ShellTestSupport.h"

namespace {

using Engine::GameObject;
using Engine::UI::RectTransform;

// Takes the place of the display's animation and counts how often the timer triggers it.
class CountingPress : public Engine::Component, public IButtonAnimation {
public:
    int presses = 0;
    void ButtonAnimation() override { ++presses; }
};

// The timer on its own object with the HUD's display (label and ring) and the notice.
class GameTimerTest : public ShellTesting::ShellTest {
protected:
    void SetUp() override {
        Engine::World::BuildScope scope;
        timer = GameObject::Create("RoundManager")->AddComponent<GameTimer>();
        RectTransform* hud = RectTransform::Create("HUD");
        RectTransform* display = RectTransform::Create("Timer", hud->transform());
        press = display->gameObject()->AddComponent<CountingPress>();
        timer->timerUI = display->gameObject();
        timer->timerText = RectTransform::Create("Text", display->transform())
                               ->gameObject()
                               ->AddComponent<Engine::UI::Label>();
        timer->timerCircularSlider = RectTransform::Create("Ring", display->transform())
                                         ->gameObject()
                                         ->AddComponent<Engine::UI::Image>();
        notice = RectTransform::Create("TimesOut", hud->transform())->gameObject();
        timer->timesoutNotif = notice;
        // New objects are hidden here by hand, because the tests expect both display and notice to
        // appear only through the timer.
        display->gameObject()->SetActive(false);
        notice->SetActive(false);
        // A timer is disabled by default, and Update would return at once without this.
        timer->SetEnabled(true);
    }
    // The time scale is shared by the whole process. Setting it back here keeps a test that fails
    // while paused from freezing the next one.
    void TearDown() override { Engine::Time::SetTimeScale(1); }

    void Start(bool notice = true) {
        timer->StartTimer([this] { calls.push_back(timer->isRunning); }, 15, 5, notice);
    }
    float Ring() const { return timer->timerCircularSlider->fillAmount(); }
    std::string Text() const { return timer->timerText->text; }
    float NoticeScale() const { return notice->transform()->localScale().x; }

    GameTimer* timer = nullptr;
    CountingPress* press = nullptr;
    GameObject* notice = nullptr;
    std::vector<bool> calls;  // isRunning as each callback saw it
};

TEST_F(GameTimerTest, AFifteenSecondTurnShowsTheDisplayAtTenSecondsLeftAndEmptiesTheRing) {
    Start();
    EXPECT_FALSE(timer->IsShown()) << "starting does not show the display";
    // Just short of the 5 s limit; the display then has 20 steps in which to appear.
    world.Advance(4.9f);
    EXPECT_FALSE(timer->IsShown());
    ASSERT_TRUE(world.StepUntil([&] { return timer->IsShown(); }, 20));
    EXPECT_LE(timer->currentTime, 10.0f);
    EXPECT_EQ(Text(), "10");
    EXPECT_NEAR(Ring(), 10.0f / 15.0f, 0.01f);
    EXPECT_EQ(press->presses, 1) << "the display pops once when it shows";
    // From 10 s or slightly less, 4.5 s more leaves just under 5.5, which rounds to "05".
    world.Advance(4.5f);
    EXPECT_EQ(Text(), "05");
    EXPECT_NEAR(Ring(), timer->currentTime / 15.0f, 1e-4f);
    // About 0.1 s is left, a share of under 0.01 of the ring. The turn is still open, so the
    // callback must not have run.
    world.Advance(5.4f);
    EXPECT_TRUE(timer->IsShown());
    EXPECT_LT(Ring(), 0.02f);
    EXPECT_EQ(press->presses, 1);
    EXPECT_TRUE(calls.empty());
}

TEST_F(GameTimerTest, AThrowBeforeFiveSecondsNeverShowsTheDisplay) {
    Start();
    world.Advance(4.5f);
    timer->StopTimer();
    // Longer than the whole turn, so a countdown that had gone on would have shown the display and
    // timed out.
    world.Advance(20);
    EXPECT_FALSE(timer->IsShown());
    EXPECT_FALSE(timer->isRunning);
    EXPECT_EQ(press->presses, 0);
    EXPECT_TRUE(calls.empty()) << "a stopped timer forgets its callback";
}

TEST_F(GameTimerTest, TheTimeOutRunsTheCallbackOnceThenPopsTheNotice) {
    Start();
    // The step limit ends the test if the callback never comes.
    ASSERT_TRUE(world.StepUntil([&] { return !calls.empty(); }, 16 * 60));
    EXPECT_EQ(calls, std::vector<bool>{true}) << "the callback runs before isRunning clears";
    EXPECT_FALSE(timer->isRunning);
    EXPECT_FALSE(timer->IsShown());
    EXPECT_EQ(Text(), "00");
    // Grows in over 0.25 s, stays 1 s, shrinks away over 0.25 s.
    EXPECT_TRUE(notice->activeSelf());
    world.Advance(0.1f);
    EXPECT_GT(NoticeScale(), 0.0f);
    // The notice is now at 0.3 s, past its growth of 0.25 s, and rests at full size.
    world.Advance(0.2f);
    EXPECT_FLOAT_EQ(NoticeScale(), 1);
    world.Advance(0.9f);
    EXPECT_TRUE(notice->activeSelf());
    EXPECT_FLOAT_EQ(NoticeScale(), 1);
    // The shrinking runs from 1.25 s to 1.5 s. This step lands at 1.4 s inside it, and the next at
    // 1.6 s after it.
    world.Advance(0.2f);
    EXPECT_TRUE(notice->activeSelf()) << "shrinking";
    EXPECT_NE(NoticeScale(), 1);
    world.Advance(0.2f);
    EXPECT_FALSE(notice->activeSelf());
    EXPECT_FLOAT_EQ(NoticeScale(), 1) << "hidden with its scale back";
    // More than another full turn: a timer that has run out does not start again by itself.
    world.Advance(20);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(GameTimerTest, WithoutTheNoticeFlagTheTimeOutPopsNothing) {
    Start(false);
    // Just past the end of the turn, when a notice would still be on screen.
    world.Advance(15.2f);
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_FALSE(notice->activeSelf());
}

TEST_F(GameTimerTest, ADisabledOrPausedTimerKeepsItsTime) {
    Start();
    // Past the 5 s limit, so the display is up and there is something for disabling to hide.
    world.Advance(6);
    ASSERT_TRUE(timer->IsShown());
    const float left = timer->currentTime;
    timer->SetEnabled(false);
    EXPECT_FALSE(timer->IsShown()) << "disabling hides the display";
    // Twice the length of a turn, which would have run out if a disabled timer still counted.
    world.Advance(30);
    EXPECT_FLOAT_EQ(timer->currentTime, left);
    EXPECT_TRUE(timer->isRunning);
    EXPECT_TRUE(calls.empty());

    timer->SetEnabled(true);
    world.Step();
    EXPECT_TRUE(timer->IsShown()) << "shown again on the next frame, past showAfter";
    // The display was hidden and shown again, so the animation has played a second time.
    EXPECT_EQ(press->presses, 2);
    const float resumed = timer->currentTime;
    EXPECT_LT(resumed, left);

    Engine::Time::SetTimeScale(0);
    world.Advance(30);
    EXPECT_FLOAT_EQ(timer->currentTime, resumed) << "scaled time stops the countdown";
    EXPECT_TRUE(calls.empty());
    Engine::Time::SetTimeScale(1);
    // Roughly 9 s were left when the timer was disabled, so 9.5 s of running time are enough to
    // end the turn.
    world.Advance(9.5f);
    EXPECT_EQ(calls.size(), 1u);
}

TEST(GameTimerFormatTest, SecondsAreWholeWithAtLeastTwoDigits) {
    // Covers rounding up and down, a remainder below zero, and a three-digit value, which the
    // two-digit minimum does not cut.
    const std::pair<float, const char*> cases[] = {{15, "15"},   {9.99f, "10"}, {9.4f, "09"},
                                                   {0.2f, "00"}, {-0.3f, "00"}, {120, "120"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(GameTimer::FormatSeconds(seconds), text);
}

}  // namespace
