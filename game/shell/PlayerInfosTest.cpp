/*
 * Checks the saved player state from two sides: the live component's fields and getters, and a
 * separate store opened on the same data path, which shows what has really been saved. A test
 * creates the component on a new object, changes something through it and compares the two views.
 * Some tests first write raw values through PlayerPrefs, to stage an earlier launch, damaged text
 * or a value changed behind a cache. The fallbacks -999 and "<absent>" tell a missing key from a
 * stored 0 or an empty text.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PrefsStore.h"
#include "engine/storage/RegisterType.h"
#include "game/shell/PlayerInfos.h"
#include "game/shell/ShellTestSupport.h"

namespace {

using Engine::PlayerPrefs;

// The numbers are part of the saved form, because records store enumerations as integers: Neon has
// to appear as 2 in the text that the round-trip test compares.
enum class Shade { Light = 0, Dark = 1, Neon = 2 };
// A sample record with one field of each kind the tests need: text, integer, enumeration, float
// and list.
struct SavedLook {
    std::string id;
    int level = 1;
    Shade shade = Shade::Light;
    float statValue = 0;
    std::vector<std::string> ballIds;
};
// The order of the names here is the order of the keys in the saved JSON. The round-trip test
// compares that text exactly, so reordering them breaks it.
ENGINE_RECORD(SavedLook, id, level, shade, statValue, ballIds)

class PlayerInfosTest : public ShellTesting::ShellTest {
protected:
    // No frame is stepped here. Tests read the profile as soon as this returns, so they rely on it
    // being loaded during creation.
    PlayerInfos* Create(const std::string& name = "PlayerInfos") {
        return Engine::GameObject::Create(name)->AddComponent<PlayerInfos>();
    }
    // What another reader of the database sees: only what was saved.
    int SavedInt(const std::string& key, int fallback = -999) const {
        // A new store is opened for each read, so a value that the component holds only in memory
        // cannot satisfy a check.
        Engine::PrefsStore store(world.dataPath());
        return store.GetInt(key, fallback);
    }
    std::string SavedString(const std::string& key) const {
        Engine::PrefsStore store(world.dataPath());
        return store.GetString(key, "<absent>");
    }
};

TEST_F(PlayerInfosTest, FirstLaunchDefaultsAreLoadedAndTheGeneratedNameIsStored) {
    PlayerInfos* p = Create();
    EXPECT_EQ(p->levelId, 0);
    EXPECT_EQ(p->coins, 100);
    EXPECT_EQ(p->gems, 0);
    EXPECT_EQ(p->playerLevel, 1);
    EXPECT_TRUE(p->isMale);
    EXPECT_EQ(PlayerInfos::Instance(), p);
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test.
    ASSERT_EQ(p->playerName.rfind("You #", 0), 0u) << p->playerName;
    // "You #" takes five characters, so the number starts at index 5.
    const int digits = std::stoi(p->playerName.substr(5));
    EXPECT_GE(digits, 1000);
    EXPECT_LE(digits, 9998);
    // Five prefix characters and four digits make 9, as in "You #1000". This also rules out
    // trailing text, which stoi would silently ignore.
    EXPECT_EQ(p->playerName.size(), 9u);
    EXPECT_EQ(SavedString("SavedPlayerName"), p->playerName);
    // Vibrations start off, written at once; every other setting reads as on.
    EXPECT_EQ(SavedInt("SettingVibrations"), 0);
    EXPECT_FALSE(p->IsVibrationEnabled());
    EXPECT_TRUE(p->IsSoundEnabled());
    EXPECT_EQ(p->PlayerPreviousRank(), 986430);
}

TEST_F(PlayerInfosTest, ASecondInstanceDestroysItselfAndTheFirstStaysTheInstance) {
    PlayerInfos* first = Create("First");
    PlayerInfos* second = Create("Second");
    // The lookup by name below comes after a frame, by which time the duplicate's object must be
    // gone.
    world.Step();
    EXPECT_EQ(PlayerInfos::Instance(), first);
    EXPECT_EQ(Engine::GameObject::Find("Second"), nullptr);
    (void)second;
    // A destroyed instance is absent: the lookup finds the scene's next one.
    Engine::DestroyImmediate(first->gameObject());
    // The first object was destroyed without waiting for a frame, so this one meets no living
    // instance when it wakes and stays.
    PlayerInfos* third = Create("Third");
    EXPECT_EQ(PlayerInfos::Instance(), third);
}

TEST_F(PlayerInfosTest, CurrencySettersClampRaiseTheEventAndSaveAtOnce) {
    PlayerInfos* p = Create();
    int updates = 0;
    p->onUpdateInfo += [&] { ++updates; };

    // `change` makes the call, `field` reads the live value back, and `key` names the saved entry
    // that must hold the same number. `raises` says whether onUpdateInfo fires exactly once or not
    // at all.
    struct Case {
        const char* name;
        std::function<void()> change;
        const char* key;
        std::function<int()> field;
        int want;
        bool raises;
    };
    // Written straight into the fields, which raises no event. From these values -1000 coins stops
    // at 0, while -5 skill points gives 2 - 5 = -3.
    p->coins = 300;
    p->skillPoints = 2;
    // The cases share one component and run in order, so each starts from what the earlier ones
    // left: "coins add" expects 250 only because the case before it ended at 0.
    const std::vector<Case> cases = {
        {"coins clamp at 0", [&] { p->SetCoins(-1000); }, "SavedCoins", [&] { return p->coins; }, 0,
         true},
        {"coins add", [&] { p->SetCoins(250); }, "SavedCoins", [&] { return p->coins; }, 250, true},
        {"gems clamp", [&] { p->SetGems(-3); }, "SavedGems", [&] { return p->gems; }, 0, true},
        {"skill points go below 0", [&] { p->SetSkillPoints(-5); }, "SavedSkillPoints",
         [&] { return p->skillPoints; }, -3, true},
        {"trophies clamp", [&] { p->SetTrophies(-1); }, "SavedTrophies",
         [&] { return p->trophies; }, 0, true},
        {"tickets add", [&] { p->SetTickets(2); }, "SavedTickets", [&] { return p->tickets; }, 2,
         true},
        {"tournament trophies clamp", [&] { p->SetTournamentTrophies(-8); },
         "SavedTournamentTrophies", [&] { return p->TournamentTrophies(); }, 0, true},
        {"tournament games do not clamp", [&] { p->SetTournamentGameCount(-2); },
         "SavedTournamentGameCount", [&] { return p->tournamentGameCount; }, -2, false},
        {"level completed", [&] { p->SetLevelCompleted(); }, "SavedLevelId",
         [&] { return p->levelId; }, 1, false},
        {"player level", [&] { p->SetPlayerLevel(7); }, "SavedPlayerLevel",
         [&] { return p->playerLevel; }, 7, false},
        {"male flag", [&] { p->SetIsMale(false); }, "SavedIsMale",
         [&] { return p->isMale ? 1 : 0; }, 0, false},
        {"previous rank", [&] { p->SetPlayerPreviousRank(12); }, "PlayerPreviousRank",
         [&] { return p->PlayerPreviousRank(); }, 12, false},
        {"stage rank", [&] { p->SetTournamentStageRank(2, 40); }, "SavedTournamentStage2Rank",
         [&] { return p->GetTournamentStageRank(2); }, 40, false},
    };
    for (const auto& c : cases) {
        // Counting from a snapshot catches an event raised twice as well as one that is missing.
        const int before = updates;
        c.change();
        EXPECT_EQ(c.field(), c.want) << c.name;
        // Read straight after the change, with no frame and no explicit save in between, so the
        // setter itself must have saved.
        EXPECT_EQ(SavedInt(c.key), c.want) << c.name << ": not saved";
        EXPECT_EQ(updates - before, c.raises ? 1 : 0) << c.name;
    }
    // The log line carries the signed amount that was asked for, not the clamped result.
    EXPECT_TRUE(Logged("SetCoins: -1000"));
}

TEST_F(PlayerInfosTest, SetSettingRaisesTheEventBeforeItSaves) {
    PlayerInfos* p = Create();
    int savedDuringEvent = -999;
    // Starts as the opposite of the expected value, so the test also fails if the handler never
    // runs. The -999 above could not show that, since it is also the expected result.
    bool readDuringEvent = true;
    p->onUpdateSettings += [&] {
        // The component already answers with the new value here, but the separate store must still
        // find no such key.
        savedDuringEvent = SavedInt("SettingSound");
        readDuringEvent = p->IsSoundEnabled();
    };
    p->SetSetting("Sound", false);
    EXPECT_EQ(savedDuringEvent, -999);  // not saved yet while the handlers run
    EXPECT_FALSE(readDuringEvent);      // but already visible
    EXPECT_EQ(SavedInt("SettingSound"), 0);
}

TEST_F(PlayerInfosTest, KeyedFamiliesReadTheirDefaultsAndSaveEachWrite) {
    PlayerInfos* p = Create();
    // One-shot flags.
    EXPECT_FALSE(p->HasTriggered("tournament_unlocked"));
    p->SaveTrigger("tournament_unlocked");
    EXPECT_TRUE(p->HasTriggered("tournament_unlocked"));
    // The stored number is 0 although the flag reads as triggered, so it must not be taken as a
    // true or false value.
    EXPECT_EQ(SavedInt("HasTriggeredtournament_unlocked"), 0);

    // Game-count countdowns start at the current remote setting.
    EXPECT_EQ(p->GetGameCountTrigger("PlayAd"), -1);
    // The shared record is set by hand, without the SDK. The countdown has not been saved yet, so
    // its reading moves from -1 to 4 with no write.
    MonetizationRemoteConfig::config = std::make_shared<MonetizationRemoteConfig>();
    MonetizationRemoteConfig::config->playAdGameCount = 4;
    EXPECT_EQ(p->GetGameCountTrigger("PlayAd"), 4);
    p->SetGameCountTrigger("PlayAd", 2);
    EXPECT_EQ(SavedInt("GameCountTriggerPlayAd"), 2);

    // Items, skills, rewarded-video counters and map counts.
    EXPECT_FALSE(p->HasItem("ball-1"));
    p->CollectItem("ball-1", 1);
    // Quantities add up under one key: 1 and then 2 leave 3 in the store.
    p->CollectItem("ball-1", 2);
    EXPECT_TRUE(p->HasItem("ball-1"));
    EXPECT_EQ(SavedInt("Itemball-1"), 3);
    p->SetSkillLevel("Discount", 2);
    EXPECT_EQ(p->GetSkillLevel("Discount"), 2);
    EXPECT_EQ(SavedInt("SkillLevelDiscount"), 2);
    p->SetRVCount("ball-1", 1);
    EXPECT_EQ(SavedInt("RVCountball-1"), 1);
    p->IncrementMapPlayedCount("Map.Pack.1");
    // The dots of the map id go into the key unchanged, and each call adds 1.
    p->IncrementMapPlayedCount("Map.Pack.1");
    EXPECT_EQ(SavedInt("MapPlayedCountMap.Pack.1"), 2);
}

TEST_F(PlayerInfosTest, TimeStampsAreCultureFreeAndUnreadableOnesReadAsTheMinimum) {
    PlayerInfos* p = Create();
    EXPECT_EQ(p->GetLastUpdatedTime("daily_reward"), Engine::DateTime::MinValue());

    // A second of slack on each side keeps any precision lost in the stored text from pushing the
    // stamp outside the range.
    const Engine::DateTime before = Engine::DateTime::Now().AddSeconds(-1);
    p->SetLastUpdatedTime("daily_reward");
    const std::string saved = SavedString("LastTriggeredTimedaily_reward");
    // A four-digit year, two separators, and two digits each for month and day fill indexes 0 to
    // 9, which puts the T at index 10.
    EXPECT_EQ(saved.find('T'), 10u) << saved;  // round-trip text, not a culture's form
    const Engine::DateTime stamp = p->GetLastUpdatedTime("daily_reward");
    EXPECT_GE(stamp, before);
    EXPECT_LE(stamp, Engine::DateTime::Now().AddSeconds(1));

    // Planted past the component, because its own setter writes only the current time. The text
    // must give the minimum instead of an error.
    PlayerPrefs::SetString("LastTriggeredTimefree_coins", "not a date");
    EXPECT_EQ(p->GetLastUpdatedTime("free_coins"), Engine::DateTime::MinValue());
}

TEST_F(PlayerInfosTest, LootBagProgressIsReadOnceThenCachedAndEveryWriteSaves) {
    PlayerPrefs::SetInt("LootboxProgressCountGold", 1);
    PlayerInfos* p = Create();
    EXPECT_EQ(p->GetLootboxProgressCount("Gold"), 1);
    PlayerPrefs::SetInt("LootboxProgressCountGold", 9);  // the cache no longer looks
    EXPECT_EQ(p->GetLootboxProgressCount("Gold"), 1);
    // The argument is added to the cached 1, giving 3, and the save overwrites the planted 9. Had
    // the store been read again, the result would be 11.
    p->SetLootboxProgressCount("Gold", 2);
    EXPECT_EQ(p->GetLootboxProgressCount("Gold"), 3);
    EXPECT_EQ(SavedInt("LootboxProgressCountGold"), 3);
}

TEST_F(PlayerInfosTest, TheNoviceBagGetsItsFirstGameProgressOnceAcrossLoads) {
    // Set before the component exists, because the number of finished games is loaded at creation.
    PlayerPrefs::SetInt("SavedLevelId", 1);
    PlayerInfos* first = Create();
    EXPECT_EQ(first->GetLootboxProgressCount("Novice"), 2);
    EXPECT_EQ(SavedInt("LootboxProgressCountNovice"), 2);
    // Destroyed at once, so that the next component becomes the instance rather than removing
    // itself as a duplicate.
    Engine::DestroyImmediate(first->gameObject());

    // A relaunch or a reload before the first league game is finished adds nothing more.
    PlayerInfos* again = Create();
    EXPECT_EQ(again->GetLootboxProgressCount("Novice"), 2);
}

TEST_F(PlayerInfosTest, ClearingTheTournamentDeletesTheStageRanksAndResetsTheStage) {
    PlayerInfos* p = Create();
    // The ranks 10 to 13 are all different from 0, so one left behind would show in the checks
    // below.
    for (int stage = 0; stage < 4; ++stage) p->SetTournamentStageRank(stage, 10 + stage);
    p->SetTournamentStage(3);
    p->SetTournamentSecondChance(true);
    p->ClearTournamentStageProgression();
    for (int stage = 0; stage < 4; ++stage) {
        EXPECT_EQ(p->GetTournamentStageRank(stage), 0);
        // -999 proves that the key was deleted. A rank merely overwritten with 0 would read as 0
        // here, while the stage and the second chance below do stay in the store as 0.
        EXPECT_EQ(SavedInt("SavedTournamentStage" + std::to_string(stage) + "Rank"), -999);
    }
    EXPECT_EQ(p->tournamentStage, 0);
    EXPECT_FALSE(p->isTournamentSecondChance);
    EXPECT_EQ(SavedInt("SavedTournamentStage"), 0);
    EXPECT_EQ(SavedInt("SavedTournamentSecondChance"), 0);
}

TEST_F(PlayerInfosTest, RecordsRoundTripInFieldOrderWithIntegerEnumerations) {
    // Has to come before the first load or save of the type, since records work only for
    // registered types.
    Engine::RegisterType<SavedLook>("SavedLook");
    PlayerInfos* p = Create();
    EXPECT_EQ(p->LoadObject<SavedLook>("inventoryState"), nullptr);
    // An empty text counts as no record, just like the absent key above.
    PlayerPrefs::SetString("inventoryState", "");
    EXPECT_EQ(p->LoadObject<SavedLook>("inventoryState"), nullptr);

    // 12.5 has an exact binary form, so the float prints without rounding digits and the text can
    // be compared literally.
    SavedLook look{"item-7", 3, Shade::Neon, 12.5f, {"a", "b"}};
    p->SaveObject("item-7", look);
    EXPECT_EQ(SavedString("item-7"),
              R"({"id":"item-7","level":3,"shade":2,"statValue":12.5,"ballIds":["a","b"]})");
    auto back = p->LoadObject<SavedLook>("item-7");
    // Stops the test here on null, before the lines below dereference it.
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->id, "item-7");
    EXPECT_EQ(back->level, 3);
    EXPECT_EQ(back->shade, Shade::Neon);
    EXPECT_EQ(back->ballIds, (std::vector<std::string>{"a", "b"}));

    // A damaged record reads as none, with a line saying so.
    PlayerPrefs::SetString("item-8", "{broken");
    EXPECT_EQ(p->LoadObject<SavedLook>("item-8"), nullptr);
}

}  // namespace
