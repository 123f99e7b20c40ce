/*
 * Checks the bag draw and the reel's timing with small bags built in memory. Table cases pin the
 * rarity chosen at and around each threshold, and further tests cover empty buckets, repeatability
 * under a fixed seed, click spacing and stop positions. The seeded tests set the shared generator
 * themselves, so they do not depend on which test ran before.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"
#include "game/shell/economy/EconomyTestSupport.h"
#include "game/shell/economy/LootBoxDraw.h"
#include "game/shell/economy/LootBoxReel.h"

namespace {

using EconomyTesting::Ball;

// Two items of every rarity.
std::shared_ptr<LootBoxItem> Bag(float common, float rare, float legendary, float tournament) {
    auto bag = std::make_shared<LootBoxItem>();
    bag->name = "Test";
    bag->commonProbability = common;
    bag->rareProbability = rare;
    bag->legendaryProbability = legendary;
    bag->tournamentProbability = tournament;
    // Each id joins the rarity's name with 0 or 1, so the eight ids differ; the shuffle test
    // counts on that.
    for (Rarity r : {Rarity::Common, Rarity::Rare, Rarity::Mythic, Rarity::Tournament})
        for (int i = 0; i < 2; ++i)
            bag->content.push_back(Ball(Engine::EnumToString(r) + std::to_string(i), r));
    return bag;
}

TEST(LootBoxDrawTest, TheDrawValueIsComparedWithTheProbabilitiesAsThresholds) {
    struct Case {
        const char* name;
        float common, rare, legendary, tournament;
        float v;
        Rarity expected;
    };
    // Cases on a boundary matter most: Mythic includes its threshold (0.04 with v 0.04), while
    // Tournament excludes its own, so v 0.05 passes it by and meets the Mythic test against 0.2.
    const Case cases[] = {
        {"defaults, Mythic", 0.75f, 0.21f, 0.04f, 0, 0.03f, Rarity::Mythic},
        {"defaults, Mythic at the threshold", 0.75f, 0.21f, 0.04f, 0, 0.04f, Rarity::Mythic},
        {"defaults, Rare", 0.75f, 0.21f, 0.04f, 0, 0.2f, Rarity::Rare},
        {"defaults, Common", 0.75f, 0.21f, 0.04f, 0, 0.5f, Rarity::Common},
        {"defaults, Common at 1", 0.75f, 0.21f, 0.04f, 0, 1.0f, Rarity::Common},
        {"rare and legendary equal: Mythic", 0.75f, 0.3f, 0.3f, 0, 0.3f, Rarity::Mythic},
        {"rare and legendary equal: never Rare", 0.75f, 0.3f, 0.3f, 0, 0.1f, Rarity::Mythic},
        {"rare and legendary equal: above", 0.75f, 0.3f, 0.3f, 0, 0.31f, Rarity::Common},
        {"tournament below its threshold", 0.45f, 0.5f, 0.2f, 0.05f, 0.04f, Rarity::Tournament},
        {"tournament threshold is exclusive", 0.45f, 0.5f, 0.2f, 0.05f, 0.05f, Rarity::Mythic},
        {"all three zero: Tournament", 0, 0, 0, 0, 0.9f, Rarity::Tournament},
        {"rare and common zero: Mythic", 0, 0, 0.1f, 0, 0.9f, Rarity::Mythic},
        {"common zero: Rare", 0, 0.2f, 0.04f, 0, 0.9f, Rarity::Rare},
    };
    for (const Case& c : cases) {
        LootBoxDraw draw(Bag(c.common, c.rare, c.legendary, c.tournament));
        EXPECT_EQ(draw.RarityForValue(c.v), c.expected) << c.name;
        // No bucket is empty in these bags, so the picked item must have exactly the rarity that
        // was chosen, without the fallback.
        auto item = draw.PickForValue(c.v);
        ASSERT_TRUE(item) << c.name;
        EXPECT_EQ(item->rarity, c.expected) << c.name;
    }
}

TEST(LootBoxDrawTest, AnEmptyBucketIsSkippedOrFallsBackToTheWholeBag) {
    auto bag = Bag(0.75f, 0.21f, 0.04f, 0);
    // The content must be cut before the draw is built, because LootBoxDraw works on its own copy
    // of the list.
    std::erase_if(bag->content, [](const auto& i) { return i->rarity == Rarity::Mythic; });
    LootBoxDraw draw(bag);
    // No Mythic item: a low draw goes on to Rare.
    EXPECT_EQ(draw.RarityForValue(0.01f), Rarity::Rare);

    auto noCommon = Bag(0.75f, 0.21f, 0.04f, 0);
    std::erase_if(noCommon->content, [](const auto& i) { return i->rarity == Rarity::Common; });
    LootBoxDraw broken(noCommon);
    // 0.9 is above both 0.04 and 0.21 and the common probability is not zero, so Common is chosen
    // although its bucket is empty. The item then comes from the six that remain.
    auto item = broken.PickForValue(0.9f);
    ASSERT_TRUE(item);  // logged, then drawn from the whole bag
    // With no content there is nothing to fall back to, so the result is null.
    EXPECT_FALSE(LootBoxDraw(std::make_shared<LootBoxItem>()).PickForValue(0.5f));
}

TEST(LootBoxDrawTest, ShuffleThenPrizeThenTheReelsExtraDrawRepeatWithTheSameSeed) {
    auto bag = Bag(0.75f, 0.21f, 0.04f, 0);
    // Each run records the eight shuffled ids, the prize, the thirty reel cards and one last
    // generator value. That last value differs if a run used up a different number of random
    // values, even when the items agree.
    auto run = [&] {
        Engine::Random::InitState(4242);
        LootBoxDraw draw(bag);
        auto prize = draw.GetRandomItem();
        std::vector<std::string> ids;
        for (const auto& i : draw.shuffledContent()) ids.push_back(i->id);
        ids.push_back("|" + prize->id);
        auto reel = draw.FillReel(30, 24, prize);
        EXPECT_EQ(reel.size(), 30u);
        EXPECT_EQ(reel[24], prize);
        // Every other card takes the shuffled content in turn.
        EXPECT_EQ(reel[0], draw.shuffledContent()[0]);
        // Eight items fill the reel in turn, so card 9 wraps round to 9 % 8 = 1.
        EXPECT_EQ(reel[9], draw.shuffledContent()[1]);
        for (const auto& i : reel) ids.push_back(i->id);
        ids.push_back(std::to_string(Engine::Random::NextUInt()));
        return ids;
    };
    const auto first = run();
    EXPECT_EQ(run(), first);
    // The shuffle keeps every item once.
    std::set<std::string> distinct(first.begin(), first.begin() + 8);
    EXPECT_EQ(distinct.size(), 8u);
}

TEST(LootBoxDrawTest, ReelClickSpacingIsGuardedForFiveItemsOrFewer) {
    struct Case {
        int items;
        float soundDelay;
        float firstClickBelow;
    };
    // The expected values follow b = 1 / (2 * (items - 5)): the first click comes below 1 - b and
    // the delay is 2b. Ten items give b = 0.1, hence 0.9 and 0.2.
    const Case cases[] = {
        {6, 1.0f, 0.5f},  // b = 1/2
        {10, 0.2f, 0.9f},
        {30, 2.0f / 50, 1 - 1.0f / 50},
        // Fixed spacing instead of a division by zero (5) or a negative spacing (4, 1).
        {5, 2 * LootBoxReel::kFallbackClickStep, 1 - LootBoxReel::kFallbackClickStep},
        {4, 2 * LootBoxReel::kFallbackClickStep, 1 - LootBoxReel::kFallbackClickStep},
        {1, 2 * LootBoxReel::kFallbackClickStep, 1 - LootBoxReel::kFallbackClickStep},
    };
    for (const Case& c : cases) {
        LootBoxReel reel(c.items);
        EXPECT_FLOAT_EQ(reel.soundDelay(), c.soundDelay) << c.items << " items";
        EXPECT_FLOAT_EQ(reel.nextValueForClickSound(), c.firstClickBelow) << c.items << " items";
        EXPECT_GT(reel.soundDelay(), 0) << c.items << " items";
    }

    // A ten-item bag clicks below 0.9, then every 0.2 further down.
    LootBoxReel reel(10);
    int clicks = 0;
    // The loop ends before t falls below 0.1, where a fifth click would be due.
    for (float t = 1.0f; t >= 0.1f; t -= 0.01f) clicks += reel.Step(t) ? 1 : 0;
    EXPECT_EQ(clicks, 4);  // below 0.9, 0.7, 0.5 and 0.3
}

TEST(LootBoxDrawTest, TheStopPositionIsOneOfTheFour) {
    Engine::Random::InitState(7);
    std::set<float> seen;
    for (int i = 0; i < 200; ++i) seen.insert(LootBoxReel::PickStopPosition());
    // The floats are compared exactly, so a changed stop value fails here, as does one that never
    // comes up in the 200 draws.
    EXPECT_EQ(seen, (std::set<float>{0.1f, 0.118f, 0.124f, 0.135f}));
}

}  // namespace
