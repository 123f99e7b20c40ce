/*
 * Covers the rules around the shop and skill tree screens: videos per skill price, number
 * formatting, the free-play cooldown and the opening and closing of the popin. The first two tests
 * call static functions alone; the others use the ShellTest world and advance it so that
 * animations can finish.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/storage/CultureInfo.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/shell/PlayerInfos.h"
#include "game/shell/ShellTestSupport.h"
#include "game/shell/economy/ShopItem.h"
#include "game/shell/economy/menu/ShopPopinUI.h"
#include "game/shell/economy/menu/ShopUI.h"
#include "game/shell/economy/menu/SkillTreeUI.h"

namespace {

using Engine::GameObject;

TEST(SkillTreeVideosTest, VideosNeededFollowTheLevelPrice) {
    // The prices sit on both sides of each change: 3 still costs one video and 4 two, 6 and 9 cost
    // three, and from 10 to 25 the number stays at four.
    const std::pair<int, int> cases[] = {{3, 1}, {4, 2}, {5, 2}, {6, 3}, {9, 3}, {10, 4}, {25, 4}};
    for (const auto& [price, videos] : cases)
        EXPECT_EQ(SkillTreeUI::VideosNeeded(price), videos) << "price " << price;
}

TEST(ShopFormatTest, NumbersAreGroupedByThousandsWithoutDecimals) {
    // A separator appears only from the fourth digit on, hence 999 next to 1000.
    const std::pair<long long, const char*> cases[] = {
        {0, "0"}, {999, "999"}, {1000, "1,000"}, {35000, "35,000"}, {1000000, "1,000,000"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(ShopUI::FormatNumber(number), text);
}

class ShopScreensTest : public ShellTesting::ShellTest {};

TEST_F(ShopScreensTest, AnIdNeverStampedHasAHugelyNegativeFreePlayCooldown) {
    GameObject::Create("PlayerInfos")->AddComponent<PlayerInfos>();
    world.Step(1);
    // The bound is minus a thousand years in hours. Negative time left means the wait is over, so
    // an id without a stamp can be played at once.
    EXPECT_LT(ShopUI::GetCooldown("one_hundred_pin").TotalHours(), -24.0 * 365 * 1000);
    PlayerInfos::Instance()->SetLastUpdatedTime("pin_survival");
    const double left = ShopUI::GetCooldown("pin_survival").TotalHours();
    // A fresh stamp gives twelve hours. The lower bound leaves six minutes for the clock to move
    // between stamping and reading.
    EXPECT_GT(left, 11.9);
    EXPECT_LE(left, 12.0);
}

TEST_F(ShopScreensTest, OnlyGemOffersOpenTheNoticeAndOpeningTwiceIsNoOp) {
    GameObject* host = GameObject::Create("Popin");
    auto* popin = host->AddComponent<ShopPopinUI>();
    popin->popinWrap = Engine::UI::RectTransform::Create("Wrap", host->transform())->gameObject();
    popin->popinWrap->SetActive(false);
    popin->popinGemsContent =
        Engine::UI::RectTransform::Create("Gems", popin->popinWrap->transform())->gameObject();
    world.Step(1);

    // Only the wrap and the gems content are set here, so the run also passes through the popin's
    // checks for absent references.
    auto coins = std::make_shared<ShopItem>();
    coins->currencyType = CurrencyType::Coins;
    popin->NotEnoughCurrencyPopin(coins);
    EXPECT_FALSE(popin->IsOpen());

    auto gems = std::make_shared<ShopItem>();
    gems->currencyType = CurrencyType::Gems;
    popin->NotEnoughCurrencyPopin(gems);
    EXPECT_TRUE(popin->IsOpen());
    world.Advance(0.3f);
    EXPECT_FLOAT_EQ(popin->popinWrap->transform()->localScale().x, 1);
    popin->ShowPopin(true, 0.15f);  // already open: no new animation from zero
    EXPECT_FLOAT_EQ(popin->popinWrap->transform()->localScale().x, 1);

    popin->Hide();
    // Closing lasts 0.7 times 0.15, about 0.105 seconds, and the wrap is switched off only at its
    // end, so 0.3 is enough.
    world.Advance(0.3f);
    EXPECT_FALSE(popin->popinWrap->activeSelf());
    popin->Hide();  // already closed
    EXPECT_FALSE(popin->IsOpen());
}

}  // namespace
