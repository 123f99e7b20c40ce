/*
 * Tests the notice on a small canvas of its own, with a Localizer but no inventory. The first two
 * tests show a null ball, so only the slide and its timing are in play; the last calls RefreshUI
 * directly with a summary made by hand. The full run takes 2.5 s: 0.5 in, 1.5 at rest, 0.5 out.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/match/round/EquippedBallNotif.h"
#include "game/shell/Localizer.h"
#include "game/shell/ShellTestSupport.h"
#include "game/shell/economy/BallItem.h"
#include "game/shell/economy/ItemSummary.h"

namespace {

using Engine::GameObject;
using Engine::UI::RectTransform;

class EquippedBallNotifTest : public ShellTesting::ShellTest {
protected:
    void SetUp() override {
        Engine::World::BuildScope scope;
        GameObject::Create("Localizer")->AddComponent<Localizer>();
        RectTransform* canvas = RectTransform::Create("Canvas");
        canvas->SetSizeDelta({1080, 1920});
        notif = canvas->gameObject()->AddComponent<EquippedBallNotif>();
        notice = RectTransform::Create("Notice", canvas->transform());
        // The width of 400 is also the x at which the slide starts and ends.
        notice->SetSizeDelta({400, 150});
        notice->gameObject()->SetActive(false);
        // The frame must be the first child of the notice and the badges the first child of the
        // frame, because RefreshUI finds them by position and not by name.
        RectTransform* frame = RectTransform::Create("Frame", notice->transform());
        RectTransform* badges = RectTransform::Create("Badges", frame->transform());
        // The order matters: a badge is chosen by the number of its rarity.
        for (const char* rarity : {"Common", "Rare", "Mythic", "Tournament"})
            RectTransform::Create(rarity, badges->transform());
        notif->equippedBallNotif = notice;
        notif->ballPreviewImage = RectTransform::Create("Preview", notice->transform())
                                      ->gameObject()
                                      ->AddComponent<Engine::UI::Image>();
        notif->ballLevelText = RectTransform::Create("Level", notice->transform())
                                   ->gameObject()
                                   ->AddComponent<Engine::UI::Label>();
        notif->impactLevelText = RectTransform::Create("Impact", notice->transform())
                                     ->gameObject()
                                     ->AddComponent<Engine::UI::Label>();
        // A y other than 0 lets the test see that the slide keeps it.
        notice->SetAnchoredPosition({0, 200});
    }
    float X() const { return notice->anchoredPosition().x; }
    bool Up() const { return notice->gameObject()->activeSelf(); }

    EquippedBallNotif* notif = nullptr;
    RectTransform* notice = nullptr;
};

TEST_F(EquippedBallNotifTest, TheNoticeSlidesInStaysAndSlidesOut) {
    notif->ShowNotif(nullptr);
    EXPECT_TRUE(Up());
    EXPECT_TRUE(notif->isShown);
    EXPECT_FLOAT_EQ(X(), 400);
    EXPECT_FLOAT_EQ(notice->anchoredPosition().y, 200);
    // Halfway through the slide in; the next step, to 0.55 s, passes its end.
    world.Advance(0.25f);
    EXPECT_GT(X(), 0);
    EXPECT_LT(X(), 400);
    world.Advance(0.3f);
    EXPECT_FLOAT_EQ(X(), 0);
    world.Advance(1.4f);  // 1.95 s
    EXPECT_FLOAT_EQ(X(), 0);
    world.Advance(0.3f);  // 2.25 s: sliding back
    EXPECT_GT(X(), 0);
    EXPECT_TRUE(Up());
    // At 2.6 s the slide out, which began at 2.0 s, is over: the notice is hidden and back at its
    // starting x.
    world.Advance(0.35f);
    EXPECT_FALSE(Up());
    EXPECT_FALSE(notif->isShown);
    EXPECT_FLOAT_EQ(X(), 400);
}

TEST_F(EquippedBallNotifTest, ShowingAgainRestartsFromTheRightEdgeAndHidingStopsTheSlide) {
    notif->ShowNotif(nullptr);
    world.Advance(0.25f);
    // Called in the middle of the slide, this must jump back to the full width and not go on from
    // the current x.
    notif->ShowNotif(nullptr);
    EXPECT_FLOAT_EQ(X(), 400);
    world.Advance(0.55f);
    EXPECT_FLOAT_EQ(X(), 0);

    notif->ShowNotif(nullptr);
    world.Advance(0.2f);
    // Caught 0.2 s into the slide, between the two ends, so any later movement would show.
    const float stopped = X();
    notif->HideNotif();
    EXPECT_FALSE(Up());
    EXPECT_FALSE(notif->isShown);
    // Longer than the whole 2.5 s run, so a tween that was still alive would have moved the notice
    // or finished.
    world.Advance(3);
    EXPECT_FLOAT_EQ(X(), stopped) << "killed without completing";
    EXPECT_FALSE(Up());
}

TEST_F(EquippedBallNotifTest, TheSummaryFillsPreviewTextsAndTheBadgeOfTheRarity) {
    auto ball = std::make_shared<BallItem>();
    ball->id = "b";
    ball->icon = "icon_b";
    ball->rarity = Rarity::Mythic;
    ItemSummary summary;
    summary.item = ball;
    summary.values.level = 3;
    summary.values.statValue = 12.5f;
    notif->RefreshUI(summary);
    EXPECT_EQ(notif->ballPreviewImage->sprite, "icon_b");
    EXPECT_EQ(notif->ballLevelText->text, "Level 3");
    EXPECT_EQ(notif->impactLevelText->text, "Impact 12.5");
    Engine::Transform* badges = notice->transform()->GetChild(0)->GetChild(0);
    // Mythic is number 2, so only the third badge may be active.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(badges->GetChild(i)->gameObject()->activeSelf(), i == 2) << i;

    // Only balls fill the notice.
    ItemSummary gear;
    // A plain Item fails the cast to a ball, so RefreshUI returns before it writes and the marker
    // text survives.
    gear.item = std::make_shared<Item>();
    notif->ballLevelText->text = "kept";
    notif->RefreshUI(gear);
    EXPECT_EQ(notif->ballLevelText->text, "kept");
}

}  // namespace
