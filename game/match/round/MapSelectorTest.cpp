/*
 * Checks the weighted map draw, the cards of the reel and the spin, along with the curve class.
 * The selector tests share a fixture that builds a whole round scene and works on its selector,
 * while the curve test needs no scene. Play counts and the previous index are stored player state
 * that each draw changes, so tests that repeat a draw put them back on every pass. The spin is
 * followed frame by frame through the selector's public position and click mark.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "game/match/round/CubicBezierCurve.h"
#include "game/match/round/RoundTestSupport.h"

namespace {

using namespace RoundTesting;
using Packs = std::vector<std::shared_ptr<const MapPack>>;

// Holds a plain pointer to the selector of the scene, which the scene owns.
class MapSelectorTest : public RoundTest {
protected:
    void SetUp() override {
        scene.Build(3);
        world.Step();
        selector = scene.selector;
    }
    static Packs MakePacks(int n) {
        Packs packs;
        // Names run on from P, so five packs are P to T. The same n gives the same keys again, so
        // play counts stored by one list also apply to the next.
        for (int i = 0; i < n; ++i) packs.push_back(MakePack(std::string(1, char('P' + i))));
        return packs;
    }
    void SetPlayed(const MapPack& pack, int count) {
        // Writes the stored count directly. The key has to match the one GetMapPlayedCount reads,
        // or the weights in these tests would not change.
        Engine::PlayerPrefs::SetInt("MapPlayedCount" + pack.nameLocalizationKey, count);
    }
    // The icons shown on the reel's cards, in order.
    std::vector<std::string> CardIcons() const {
        std::vector<std::string> icons;
        for (Transform* card : selector->content->children())
            icons.push_back(
                card->GetChild(0)->gameObject()->GetComponent<Engine::UI::Image>()->sprite);
        return icons;
    }
    MapSelector* selector = nullptr;
};

TEST_F(MapSelectorTest, LessPlayedPacksWeighMore) {
    // The last two rows cover the clamp: 20 plays weigh as much as 9, and a negative count weighs
    // as much as none.
    const std::pair<int, int> weights[] = {{0, 10}, {1, 9}, {5, 5}, {9, 1}, {20, 1}, {-3, 10}};
    for (const auto& [played, weight] : weights)
        EXPECT_EQ(MapSelector::DrawWeight(played), weight) << played;

    // Played 0, 9 and 20 times: 10 : 1 : 1.
    const Packs packs = MakePacks(3);
    std::map<int, int> chosen;
    const int draws = 6000;
    for (int i = 0; i < draws; ++i) {
        // Each draw adds a play to its pack, so the counts are restored every time; otherwise the
        // weights would drift away from 10 : 1 : 1.
        SetPlayed(*packs[0], 0);
        SetPlayed(*packs[1], 9);
        SetPlayed(*packs[2], 20);
        // No index equals -1, so the rule against repeats never redirects a draw and the raw
        // weights can be measured.
        scene.infos->SetPreviousMapPlayedIndex(-1);
        ++chosen[selector->SelectRandomMap(packs)];
    }
    // Over 6000 draws the standard deviation of this share is about 0.005, so a margin of 0.02
    // leaves room for chance.
    EXPECT_NEAR(chosen[0] / double(draws), 10.0 / 12, 0.02);
    EXPECT_NEAR(chosen[1] / double(draws), 1.0 / 12, 0.02);
    EXPECT_NEAR(chosen[2] / double(draws), 1.0 / 12, 0.02);
}

TEST_F(MapSelectorTest, ThePreviousPackNeverComesTwiceInARow) {
    const Packs two = MakePacks(2);
    SetPlayed(*two[1], 9);  // the draw lands on pack 0 ten times in eleven
    for (int i = 0; i < 30; ++i) {
        scene.infos->SetPreviousMapPlayedIndex(0);
        // A drawn 0 is moved on to 1 and a drawn 1 stands, so the answer is certain whatever the
        // weights are.
        EXPECT_EQ(selector->SelectRandomMap(two), 1);
    }
    EXPECT_EQ(scene.infos->previousMapPlayedIndex, 1);
    // The 9 plays set above plus one for each of the 30 draws.
    EXPECT_EQ(scene.infos->GetMapPlayedCount(two[1]->nameLocalizationKey), 39);

    // A new player's previous index is 0: the first pack is never the first pick.
    const Packs three = MakePacks(3);
    for (int i = 0; i < 30; ++i) {
        scene.infos->SetPreviousMapPlayedIndex(0);
        EXPECT_NE(selector->SelectRandomMap(three), 0);
    }
    const Packs one = MakePacks(1);
    // From the second pass on the previous index is 0 as well, and the pack still comes up because
    // a list of one is exempt from the rule.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(selector->SelectRandomMap(one), 0);
    EXPECT_EQ(selector->SelectRandomMap({}), -1);
}

TEST_F(MapSelectorTest, TheReelStopsOnTheChosenPackOnCard22) {
    const Packs packs = MakePacks(5);
    scene.infos->SaveTrigger(packs[1]->nameLocalizationKey);  // seen: no "new" badge
    for (int round = 0; round < 10; ++round) {
        // Old cards go first, because BuildReel only adds cards and index 22 has to mean the new
        // one. The loop walks a copy of the list, since destroying a card changes the children
        // being walked.
        for (Transform* card : std::vector<Transform*>(selector->content->children()))
            Engine::DestroyImmediate(card->gameObject());
        selector->SetActive(true, packs, 0.5f);
        EXPECT_TRUE(selector->mapSelectorUI->activeSelf());
        const std::vector<std::string> icons = CardIcons();
        // The scene asks for 30 cards instead of the default 10, so that card 22 exists.
        ASSERT_EQ(icons.size(), 30u);
        const std::string chosen = packs[selector->selectedMapPackIndex]->icon;
        EXPECT_EQ(icons[22], chosen);
        Transform* card22 = selector->content->GetChild(22);
        // The chosen card carries the icon twice, on child 0 and on its own image; CardIcons sees
        // only the first.
        EXPECT_EQ(card22->gameObject()->GetComponent<Engine::UI::Image>()->sprite, chosen);
        for (int i = 18; i < 30; ++i)
            if (i != 22) {
                EXPECT_NE(icons[i], chosen) << "card " << i;
            }
        // Starts at 2 to have two cards to look back on. Cards 22 to 24 are left out because card
        // 22 shows the chosen pack, while the no-repeat rule remembers the random index drawn for
        // it.
        for (int i = 2; i < 30; ++i)
            if (i != 22 && i != 23 && i != 24) {
                EXPECT_NE(icons[i], icons[i - 1]) << "card " << i;
                EXPECT_NE(icons[i], icons[i - 2]) << "card " << i;
            }
        for (Transform* card : selector->content->children()) {
            const std::string icon =
                card->GetChild(0)->gameObject()->GetComponent<Engine::UI::Image>()->sprite;
            // Only the pack whose trigger was saved above loses its badge.
            EXPECT_EQ(card->GetChild(2)->gameObject()->activeSelf(), icon != packs[1]->icon);
            EXPECT_FALSE(card->GetChild(3)->gameObject()->activeSelf());
        }
    }
    selector->SetActive(false, std::nullopt, 0.5f);
    EXPECT_FALSE(selector->mapSelectorUI->activeSelf());
}

TEST_F(MapSelectorTest, ACardShowsItsLeaguesBorderAndTheLocalisedName) {
    // Taken from the second league of the ladder, whose border the selector has to find by the
    // pack's key.
    const auto& pack = scene.ladder[1]->mapPacks[0];
    GameObject* card = BuildCard();
    selector->SetMapPreview(card, *pack);
    EXPECT_EQ(
        card->transform()->GetChild(0)->gameObject()->GetComponent<Engine::UI::Image>()->sprite,
        pack->icon);
    EXPECT_EQ(
        card->transform()->GetChild(4)->gameObject()->GetComponent<Engine::UI::Image>()->sprite,
        "Border1");
    EXPECT_TRUE(card->transform()->GetChild(2)->gameObject()->activeSelf());
}

TEST_F(MapSelectorTest, TheSpinClicksOncePerStepOfTheReelAndSettlesQuietly) {
    const Packs packs = MakePacks(5);
    selector->SetActive(true, packs, 0.5f);
    const int chosen = selector->selectedMapPackIndex;
    EXPECT_EQ(selector->Select(5), chosen) << "the answer comes at once";
    const float a = 1.0f / (30 - 4.2f);
    EXPECT_FLOAT_EQ(selector->soundDelay, a);
    EXPECT_FLOAT_EQ(selector->nextValueForClickSound, 1 - a);

    int clicks = 0;
    float spinEnd = -1;
    // Six seconds at 60 frames per second cover the 5 second spin and the 0.3 second settle.
    for (int frame = 0; frame < 60 * 6; ++frame) {
        // Read before the step, because a click during the step lowers the mark.
        const float threshold = selector->nextValueForClickSound;
        world.Step();
        const float position = selector->ReelPosition();
        const float after = selector->nextValueForClickSound;
        if (after != threshold) {
            ++clicks;
            EXPECT_LT(position, threshold) << "a click only once the reel passed the mark";
            EXPECT_NEAR(threshold - after, a, 1e-5f) << "at most one click per update";
        }
        // Takes the position once, a frame after the spin's nominal end, so that the last update
        // of the spin is included.
        if (spinEnd < 0 && Engine::Time::time() >= 5.0f + 1.0f / 60) spinEnd = position;
    }
    EXPECT_GT(clicks, 15);
    EXPECT_NEAR(selector->ReelPosition(), MapSelector::kSettlePosition, 1e-5f);
    // The settle moves by less than one step, and makes no click of its own.
    const int expected = static_cast<int>(std::ceil((1.0f - spinEnd) / a)) - 1;
    EXPECT_NEAR(clicks, expected, 1);
}

TEST(CubicBezierCurveTest, TheEaseRunsFromTheFirstToTheLastControlValue) {
    const CubicBezierCurve defaults;
    EXPECT_EQ(defaults.P0(), 0);
    EXPECT_EQ(defaults.P1(), 0.5f);
    EXPECT_EQ(defaults.P2(), 0.5f);
    EXPECT_EQ(defaults.P3(), 1);
    const CubicBezierCurve curve(0.01f, 0.75f, 0.45f, 1);
    // The arguments are time, start value, change and duration. At time 0 the curve gives its
    // first control value, 0.01, and at time 4 of 4 its last, 1.
    EXPECT_FLOAT_EQ(curve.Ease(0, 2, 3, 4), 2 + 3 * 0.01f);
    EXPECT_FLOAT_EQ(curve.Ease(4, 2, 3, 4), 2 + 3 * 1.0f);
    // At the midpoint the four control values weigh 1/8, 3/8, 3/8 and 1/8, which comes to 0.57625
    // here.
    EXPECT_FLOAT_EQ(curve.GetPosition(0.5f),
                    0.125f * 0.01f + 0.375f * 0.75f + 0.375f * 0.45f + 0.125f);
}

}  // namespace
