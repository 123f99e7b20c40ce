/*
 * Steps a bar built from bare UI objects through its swing and checks the angle, the three zones,
 * the delayed hiding and the shake. The fixture wires the references, and SwingTo brings the
 * cursor into a wanted range before a test throws. World time moves only when a test steps or
 * advances it, so each stop is repeatable.
 */
#include "game/match/round/ThrowBar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/match/round/scenery/Shake.h"
#include "game/shell/ShellTestSupport.h"

namespace {

using Engine::GameObject;
using Engine::Vector2;
using Engine::UI::RectTransform;

class ThrowBarTest : public ShellTesting::ShellTest {
protected:
    ThrowBarTest() {
        auto* root = RectTransform::Create("ThrowBar");
        bar = root->gameObject()->AddComponent<ThrowBar>();
        auto* barRect = RectTransform::Create("Bar", root->transform());
        shake = barRect->gameObject()->AddComponent<Shake>();
        bar->bar = barRect->gameObject();
        bar->cursor = RectTransform::Create("Cursor", barRect->transform())->transform();
        auto zone = [&](const std::string& name) {
            auto* rt = RectTransform::Create(name, barRect->transform());
            // With a group present, ShowHighlight takes its alpha branch, which the great-zone
            // test reads back.
            rt->gameObject()->AddComponent<Engine::UI::CanvasGroup>();
            rt->gameObject()->SetActive(false);
            return rt->gameObject();
        };
        bar->perfectHighlight = zone("Perfect");
        bar->greatHighlight = zone("Great");
        bar->defaultHighlight = zone("Default");
        for (auto* notice :
             {&bar->perfectNotif, &bar->greatNotif, &bar->missNotif, &bar->hookNotif}) {
            *notice = RectTransform::Create("Notice", root->transform())->gameObject();
            (*notice)->SetActive(false);
        }
        barRect->gameObject()->SetActive(false);
    }
    // Frames until the cursor is between `low` and `high` degrees, in finer steps than the
    // authored ones so that every zone is stopped in.
    void SwingTo(float low, float high) {
        // At the authored 0.1 the angles around the centre are about -8.9, 0 and 8.9, which jumps
        // over the great zone. At 0.02 the first stop past the centre is about 1.8.
        bar->angleDelta = 0.02f;
        // The angle starts at 0, already inside the perfect range, while the direction is still
        // {0, 0}. Without this step the loop could end before Advance had run at all.
        world.Step(1);
        // A sweep takes 50 steps, so 100 frames cover the way there and back, and a range that is
        // never met fails instead of looping on.
        for (int i = 0; i < 100 && !(bar->angleValue() > low && bar->angleValue() < high); ++i)
            world.Step(1);
        ASSERT_GT(bar->angleValue(), low);
        ASSERT_LT(bar->angleValue(), high);
    }

    ThrowBar* bar = nullptr;
    Shake* shake = nullptr;
};

TEST_F(ThrowBarTest, TheSwingAdvancesPerFrameWhateverTheFrameRate) {
    bar->SetDisplaying(true, false);
    EXPECT_TRUE(bar->IsDisplaying());
    EXPECT_TRUE(bar->bar->activeSelf());
    // A full sweep from one end to the other takes ten frames, long or short.
    world.Step(5, 1.0f / 30);
    // Five steps of 0.1 reach the middle, where the cosine is 0. A swing scaled by time would go
    // eight times as far in these frames as in the next five.
    EXPECT_NEAR(bar->value(), 0.5f, 1e-5f);
    EXPECT_NEAR(bar->angleValue(), 0, 1e-4f);
    world.Step(5, 1.0f / 240);
    EXPECT_NEAR(bar->value(), 1, 1e-5f);
    EXPECT_NEAR(bar->angleValue(), 28.7f, 1e-3f);
    EXPECT_NEAR(bar->Angle(), 0.5f, 1e-5f) << "the swing maps onto the direction's range";
    // The cursor turns against the angle.
    EXPECT_NEAR(bar->cursor->localEulerAngles().z, 360 - 28.7f, 1e-2f);
    // The tenth step has already turned the swing, so this one brings progress back to about 0.9.
    world.Step(1);
    EXPECT_LT(bar->value(), 1) << "and comes back";
}

TEST_F(ThrowBarTest, AStopNearTheCentreIsPerfectAndStraightAhead) {
    bar->SetDisplaying(true, false);
    SwingTo(-1.3f, 1.3f);
    // Lit by the swing itself, before any throw.
    EXPECT_TRUE(bar->perfectHighlight->activeSelf());
    EXPECT_EQ(bar->Direction(), (Vector2{0, 1}));
    bar->ThrowSequence(false);
    EXPECT_TRUE(bar->isStopped());
    EXPECT_TRUE(bar->perfectNotif->activeSelf());
    EXPECT_FALSE(bar->greatNotif->activeSelf());
    EXPECT_FALSE(bar->hookNotif->activeSelf());
    const float angle = bar->angleValue();
    world.Step(3);
    // Compared exactly, as a stopped bar does not recompute its angle.
    EXPECT_EQ(bar->angleValue(), angle) << "stopped";
    // 0.9 s later the bar goes, and its ratings with it.
    world.Advance(1.3f);
    EXPECT_FALSE(bar->IsDisplaying());
    EXPECT_FALSE(bar->bar->activeSelf());
    EXPECT_FALSE(bar->perfectNotif->activeSelf());
    EXPECT_FALSE(bar->perfectHighlight->activeSelf());
}

TEST_F(ThrowBarTest, AStopInTheGreatZoneTiltsTowardsItsSide) {
    bar->SetDisplaying(true, false);
    SwingTo(1.3f, 7.4f);
    const Vector2 right = bar->Direction();
    EXPECT_NEAR(std::atan2(right.y, right.x), 1.5707963f - 0.3f, 1e-5f);
    EXPECT_FALSE(bar->perfectHighlight->activeSelf());
    bar->ThrowSequence(true);
    EXPECT_TRUE(bar->greatNotif->activeSelf());
    EXPECT_TRUE(bar->greatHighlight->activeSelf());
    EXPECT_TRUE(bar->hookNotif->activeSelf()) << "a hook adds its notice";
    // Longer than the 0.3 s fade but short of the 0.9 s after which the bar is hidden, so the
    // highlight is still up.
    world.Advance(0.4f);
    EXPECT_FLOAT_EQ(bar->greatHighlight->GetComponent<Engine::UI::CanvasGroup>()->alpha(), 1);
}

TEST_F(ThrowBarTest, AStopOutsideTheZonesIsAMissAimedByTheCastAngle) {
    bar->SetDisplaying(true, false);
    // The upper bound lies just above the swing's own limit of 28.7, so the far end counts as a
    // stop too.
    SwingTo(7.4f, 28.8f);
    const float cast = bar->Angle();
    const Vector2 d = bar->Direction();
    EXPECT_NEAR(std::atan2(d.y, d.x) * Engine::Mathf::Rad2Deg, 90 - cast, 1e-3f);
    bar->ThrowSequence(false);
    EXPECT_TRUE(bar->missNotif->activeSelf());
    EXPECT_TRUE(bar->defaultHighlight->activeSelf());
}

TEST_F(ThrowBarTest, APoweredBarShakesUntilItIsThrown) {
    bar->SetDisplaying(true, true);
    // The shake is switched on by Advance, not by SetDisplaying, so frames have to pass first.
    world.Step(2);
    EXPECT_TRUE(shake->isShaking());
    bar->ThrowSequence(false);
    EXPECT_FALSE(shake->isShaking());
}

}  // namespace
