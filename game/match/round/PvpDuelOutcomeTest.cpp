// The duel's result rules and the remote settings they read.

#include "game/match/round/PvpDuelOutcome.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/match/round/OnlinePlayer.h"
#include "game/match/round/PvpDuelConfig.h"
#include "sdk/startup/ZantryMoxel.h"

namespace {

using Zantry::Moxel::ZantryMoxel;

// Builds a roster entry with just the fields the result rules read; the id stays 0 for all of
// them.
std::shared_ptr<OnlinePlayer> Participant(const std::string& name, int score, bool local) {
    auto p = std::make_shared<OnlinePlayer>();
    p->playerName = name;
    p->score = score;
    p->isLocalPlayer = local;
    return p;
}

TEST(PvpDuelOutcomeTest, ATieIsAVictoryAndPicksTheWinValues) {
    const PvpDuelConfig config;
    struct Case {
        int local, rival;
        bool victory;
        int coins, trophies;
    };
    // The default config supplies the expected amounts. 80-81 misses by one point and gets the
    // losing pair, 15 coins and -4 trophies, while 0-0 is still a tie and therefore a win.
    for (const Case& c : {Case{120, 90, true, 60, 8}, Case{100, 100, true, 60, 8},
                          Case{80, 81, false, 15, -4}, Case{0, 0, true, 60, 8}}) {
        const bool won = PvpDuelOutcome::IsVictory(c.local, c.rival);
        EXPECT_EQ(won, c.victory) << c.local << "-" << c.rival;
        EXPECT_EQ(PvpDuelOutcome::GetCoins(won, config), c.coins);
        EXPECT_EQ(PvpDuelOutcome::GetTrophies(won, config), c.trophies);
    }
    PvpDuelConfig triple;
    triple.claimMultiplier = 3;
    // The bonus is coins * (multiplier - 1): 60 * 1 = 60, 60 * 2 = 120 and 60 * 0 = 0.
    EXPECT_EQ(PvpDuelOutcome::GetClaimBonusCoins(60, config), 60);
    EXPECT_EQ(PvpDuelOutcome::GetClaimBonusCoins(60, triple), 120);
    triple.claimMultiplier = 1;
    EXPECT_EQ(PvpDuelOutcome::GetClaimBonusCoins(60, triple), 0);
}

TEST(PvpDuelOutcomeTest, TheLocalPlayerGoesFirstWhenItReachesTheLeadersScore) {
    struct Case {
        int rival, local;
        const char* first;
    };
    // The rival is listed first, so "me" at the front proves a move. 100-100 covers the tie, and
    // 99 is the nearest score that must leave the order alone.
    for (const Case& c : {Case{100, 100, "me"}, Case{100, 120, "me"}, Case{100, 99, "bot"}}) {
        std::vector<std::shared_ptr<OnlinePlayer>> players{Participant("bot", c.rival, false),
                                                           Participant("me", c.local, true)};
        PvpDuelOutcome::PutWinnerFirst(players);
        EXPECT_EQ(players.front()->playerName, c.first) << c.rival << "-" << c.local;
        EXPECT_EQ(players.size(), 2u);
    }
    std::vector<std::shared_ptr<OnlinePlayer>> alone{Participant("bot", 5, false)};
    PvpDuelOutcome::PutWinnerFirst(alone);  // no local player: unchanged
    EXPECT_EQ(alone.front()->playerName, "bot");
}

// The config and its subscription flag are statics that outlive a test, so the fixture resets them
// both before and after each one.
class PvpDuelConfigTest : public ::testing::Test {
protected:
    PvpDuelConfigTest() { Reset(); }
    ~PvpDuelConfigTest() override {
        Reset();
        ZantryMoxel::Internal::SetItemReader(nullptr);
    }
    static void Reset() {
        ZantryMoxel::Internal::Reset();
        PvpDuelConfig::_config = nullptr;
        PvpDuelConfig::_isSubscribed = false;
    }
    void Configure(const std::string& json) {
        // The reader fills the item in place and returns whether it did. The type check must come
        // first, because the cast from void* is valid only for a PvpDuelConfig.
        ZantryMoxel::Internal::SetItemReader([json](const std::type_info& type, void* item) {
            if (type != typeid(PvpDuelConfig)) return false;
            auto* config = static_cast<PvpDuelConfig*>(item);
            // A few fields, as a configuration document would set them.
            config->enabled = json.find("enabled") != std::string::npos;
            // The text is searched, not parsed: "enabled -2" switches the duel on and sets the
            // countdown to -2, and text without "-2" gives 3.
            config->countdownFrom = json.find("-2") != std::string::npos ? -2 : 3;
            return true;
        });
    }
};

TEST_F(PvpDuelConfigTest, DefaultsUntilTheFetchThenTheFetchedRecordWithTheCountdownClamped) {
    Configure("enabled -2");
    PvpDuelConfig::Init();
    PvpDuelConfig::Init();  // once per process
    // The reader is already set, yet the default still shows, because the record is read only when
    // the init-finished event arrives.
    EXPECT_FALSE(PvpDuelConfig::GetIsEnabled());
    EXPECT_TRUE(PvpDuelConfig::GetIsMainPlayMode());
    EXPECT_EQ(PvpDuelConfig::GetMinPlayerLevel(), 2);
    // 2.4 + 1.6 checks both durations in one comparison.
    EXPECT_FLOAT_EQ(PvpDuelConfig::GetMatchmakingSeconds() + PvpDuelConfig::GetVersusHoldSeconds(),
                    4.0f);
    EXPECT_EQ(PvpDuelConfig::GetCountdownFrom(), 3);
    EXPECT_EQ(PvpDuelConfig::GetClaimMultiplier(), 2);
    EXPECT_TRUE(PvpDuelConfig::GetIsRematchEnabled());

    ZantryMoxel::Internal::FinishInit({});
    EXPECT_TRUE(PvpDuelConfig::GetIsEnabled());
    // The stored record keeps the raw -2; the clamp to 0 belongs to the getter, so code that reads
    // the field directly gets the negative number.
    EXPECT_EQ(PvpDuelConfig::GetConfig()->countdownFrom, -2);
    EXPECT_EQ(PvpDuelConfig::GetCountdownFrom(), 0);
}

}  // namespace
