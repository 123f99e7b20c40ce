#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

// Nicknames of the simulated players: a seeded draw over the opponent table and the fixed
// top-leaderboard list. Static members only; called from the main thread.
class PlayerName {
public:
    // Views of constant strings that live as long as the process: entries are never copied.
    using NameList = std::vector<std::string_view>;

    PlayerName() = delete;

    // Reseeds the game's shared Engine::Random with randomSeed (-1: the low 32 bits of the local
    // tick count), also when randomCount < 1, then draws randomCount entries with replacement,
    // one range draw each. Builds the table on the first call.
    static NameList GetMultiplayerNames(int32_t randomCount, int32_t randomSeed);
    // The 200 top-leaderboard handles in their fixed order. Touches neither the generator nor
    // the table.
    static NameList GetTopLeaderboardNames();

    // Seams for tests.
    struct Testing {
        // Replaces the local clock behind seed -1; an empty function restores it.
        static void SetLocalTicksSource(std::function<int64_t()> source);
        // How often the table has been built in this process.
        static int TableBuilds();
        // The built table; empty before the first draw.
        static std::span<const std::string_view> Table();
        // Forgets the built table so that the next draw builds it again.
        static void DiscardTable();
    };

private:
    static void BuildTable();

    static std::unique_ptr<const std::string_view[]> _multiplayerNames;
};
