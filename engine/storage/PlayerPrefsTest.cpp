#include "engine/storage/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <thread>
#include <vector>

#include "engine/core/PlayerLoop.h"
#include "engine/storage/PrefsStore.h"
#include "engine/testing/TestWorld.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

// What another process would read from the world's database right now.
int OnDisk(const Testing::TestWorld& world, const char* key) {
    PrefsStore reader(world.dataPath());
    return reader.GetInt(key, -1);
}

TEST(PlayerPrefs, LivesInThePersistentDataFolderOfTheWorld) {
    Testing::TestWorld world;
    PlayerPrefs::SetInt("SavedCoins", 250);
    EXPECT_EQ(PlayerPrefs::GetInt("SavedCoins"), 250);
    EXPECT_EQ(fs::path(PlayerPrefs::databasePath()).parent_path(), fs::path(world.dataPath()));
    EXPECT_EQ(OnDisk(world, "SavedCoins"), -1);  // not saved yet
    EXPECT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(OnDisk(world, "SavedCoins"), 250);

    PlayerPrefs::Close();  // the next call reads the file again
    EXPECT_EQ(PlayerPrefs::GetInt("SavedCoins"), 250);
}

TEST(PlayerPrefs, EachWorldStartsWithItsOwnStore) {
    {
        Testing::TestWorld first;
        PlayerPrefs::SetString("SavedPlayerName", "Ann");
        PlayerPrefs::SetFloat("ZantryMoxel_HighScore", 12.5f);
    }
    Testing::TestWorld second;
    EXPECT_FALSE(PlayerPrefs::HasKey("SavedPlayerName"));
    EXPECT_EQ(PlayerPrefs::GetString("SavedPlayerName", "You #1234"), "You #1234");
    EXPECT_EQ(PlayerPrefs::GetFloat("ZantryMoxel_HighScore", -1.0f), -1.0f);
}

TEST(PlayerPrefs, SavesWhenTheApplicationPausesAndWhenItQuits) {
    Testing::TestWorld world;
    PlayerPrefs::SetInt("pause", 1);
    Player::SetPause(true);
    EXPECT_EQ(OnDisk(world, "pause"), 1);
    Player::SetPause(false);

    PlayerPrefs::SetInt("quit", 2);
    world.Step(3);  // the relay object survives frames
    Player::Shutdown();
    EXPECT_EQ(OnDisk(world, "quit"), 2);
    EXPECT_EQ(PlayerPrefs::databasePath(), "");  // closed with the world
}

TEST(PlayerPrefs, WorkerThreadsReadAndWriteBesideTheMainThread) {
    Testing::TestWorld world;
    std::vector<std::thread> workers;
    for (int t = 0; t < 4; ++t)
        workers.emplace_back([t] {
            const std::string key = "ZANTRY_ANALYTICS_SESSION_COUNT_" + std::to_string(t);
            for (int i = 0; i < 200; ++i) PlayerPrefs::SetInt(key, PlayerPrefs::GetInt(key) + 1);
        });
    for (int i = 0; i < 20; ++i) PlayerPrefs::Save();
    for (auto& w : workers) w.join();
    ASSERT_TRUE(PlayerPrefs::Save());
    for (int t = 0; t < 4; ++t)
        EXPECT_EQ(OnDisk(world, ("ZANTRY_ANALYTICS_SESSION_COUNT_" + std::to_string(t)).c_str()),
                  200);
}

TEST(PlayerPrefs, DeleteKeyAndDeleteAll) {
    Testing::TestWorld world;
    PlayerPrefs::SetInt("SavedTournamentStage0Rank", 3);
    PlayerPrefs::SetInt("SavedTournamentStage1Rank", 4);
    PlayerPrefs::DeleteKey("SavedTournamentStage0Rank");
    EXPECT_FALSE(PlayerPrefs::HasKey("SavedTournamentStage0Rank"));
    EXPECT_TRUE(PlayerPrefs::HasKey("SavedTournamentStage1Rank"));
    PlayerPrefs::Save();
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("SavedTournamentStage1Rank"));
    PlayerPrefs::Save();
    EXPECT_EQ(OnDisk(world, "SavedTournamentStage1Rank"), -1);
}

}  // namespace
}  // namespace Engine
