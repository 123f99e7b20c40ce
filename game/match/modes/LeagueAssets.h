#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/match/round/LeagueItem.h"
#include "game/match/round/MapPack.h"

struct LootBoxItem;

// The authored league ladder and map packs, read from content/resources (Leagues/,
// MapPacks/). Leagues refer to their packs by pack name and to their loot bag by bag id. A
// missing or unreadable file, or an entry that is malformed or refers to nothing, is logged
// as an error and left out; the rest still loads.
class LeagueAssets {
public:
    static constexpr const char* kLeaguesFile = "Leagues/Leagues";
    static constexpr const char* kMapPacksFile = "MapPacks/MapPacks";

    using TextReader = std::function<std::optional<std::string>(const std::string& name)>;
    using LootBoxLookup = std::function<std::shared_ptr<const LootBoxItem>(const std::string& id)>;

    // In authored order.
    std::vector<std::shared_ptr<LeagueItem>> leagues;
    std::vector<std::shared_ptr<const MapPack>> mapPacks;

    // Every problem met while loading, as logged.
    std::vector<std::string> problems;

    // Null when there is no pack of that name.
    std::shared_ptr<const MapPack> FindMapPack(const std::string& name) const;

    static std::shared_ptr<LeagueAssets> Load(const TextReader& read,
                                              const LootBoxLookup& lootBoxes);
    // The content's data (loot bags from the economy's data), read through Engine::Resources
    // on first use and kept for the process.
    static std::shared_ptr<const LeagueAssets> Default();
    // Replaces what Default() returns (null: read the content again on next use).
    static void SetDefault(std::shared_ptr<const LeagueAssets> assets);

private:
    void Problem(const std::string& message);
};
