/*
 * Turns two authored JSON files into the shared league and map pack objects the game reads. Each
 * file is parsed into plain records, which are then checked one by one and copied into runtime
 * objects. Packs are built before leagues, because a league names its packs and finds them among
 * those already accepted. Whatever is wrong goes through one reporting path that both stores and
 * logs the message, and loading carries on with the rest. A single process-wide slot holds the
 * default set, filled on first request or replaced from outside.
 */
#include "game/match/modes/LeagueAssets.h"

#include <set>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/Resources.h"
#include "engine/storage/JsonUtility.h"
#include "game/shell/economy/EconomyAssets.h"

namespace {

// The files' JSON forms; unknown members (such as "_doc") are ignored.
struct MapPackJson {
    std::string name;
    std::string nameLocalizationKey;
    std::string icon;
    BallType ballType = BallType::Ball;
    std::vector<std::string> maps;
};
ENGINE_RECORD(MapPackJson, name, nameLocalizationKey, icon, ballType, maps)
struct MapPacksFile {
    std::vector<MapPackJson> mapPacks;
};
ENGINE_RECORD(MapPacksFile, mapPacks)

struct LeagueJson {
    std::string id;
    // Must be unique in the file. The selection screen also uses it as the league's index in the
    // ladder, counted from 0, to find the next league.
    int rank = 0;
    std::string name;
    std::string nameLocalizationKey;
    std::string description;
    std::string icon;
    std::string iconBackground;
    std::string labelBackground;
    std::string bottomLabelBackground;
    std::string menuLabelBackground;
    std::string mapBorder;
    int requiredTrophies = 0;
    int trophiesWon = 0;
    int trophiesLost = 0;
    // A multiplier, not a percentage, like xpReward below: the league card shows (value - 1) x
    // 100, so 1.1 reads as +10%.
    float coinsReward = 0;
    float xpReward = 0;
    std::string lootBox;
    std::vector<std::string> mapPacks;
    int powerLevel = 1;
    float pinDifficultyPercent = 10;
    int aiDifficultyLevel = 0;
};
ENGINE_RECORD(LeagueJson, id, rank, name, nameLocalizationKey, description, icon, iconBackground,
              labelBackground, bottomLabelBackground, menuLabelBackground, mapBorder,
              requiredTrophies, trophiesWon, trophiesLost, coinsReward, xpReward, lootBox, mapPacks,
              powerLevel, pinDifficultyPercent, aiDifficultyLevel)
struct LeaguesFile {
    std::vector<LeagueJson> leagues;
};
ENGINE_RECORD(LeaguesFile, leagues)

template <class T>
std::optional<T> ReadFile(const LeagueAssets::TextReader& read, const std::string& name,
                          const std::function<void(const std::string&)>& problem) {
    // An empty reader ends the same way as a missing file, so callers have one kind of failure to
    // handle.
    std::optional<std::string> text = read ? read(name) : std::nullopt;
    if (!text) {
        problem("the data file \"" + name + "\" is missing");
        return std::nullopt;
    }
    Engine::JsonReadResult result;
    std::optional<T> value = Engine::JsonUtility::FromJson<T>(*text, &result);
    if (!value) {
        problem("the data file \"" + name + "\" is not readable: " + result.ErrorText());
        return std::nullopt;
    }
    // A value can come back together with errors: they are reported and the value is still used.
    if (!result.ok()) problem("\"" + name + "\": " + result.ErrorText());
    return value;
}

// A function-local static is created on the first call, so the slot does not depend on the
// start-up order of other globals. Default and SetDefault both work through this reference.
std::shared_ptr<const LeagueAssets>& DefaultSlot() {
    static std::shared_ptr<const LeagueAssets> assets;
    return assets;
}

}  // namespace

void LeagueAssets::Problem(const std::string& message) {
    problems.push_back(message);
    Engine::Debug::LogError("LeagueAssets: " + message);
}

// Scans in authored order for an exact match. Load also calls it on the half-built list, both to
// spot a repeated pack name and to resolve a league's references.
std::shared_ptr<const MapPack> LeagueAssets::FindMapPack(const std::string& name) const {
    for (const auto& pack : mapPacks)
        if (pack->name == name) return pack;
    return nullptr;
}

// Never returns null: if both files fail, the lists are empty and problems says why.
std::shared_ptr<LeagueAssets> LeagueAssets::Load(const TextReader& read,
                                                 const LootBoxLookup& lootBoxes) {
    auto a = std::make_shared<LeagueAssets>();
    auto problem = [&a](const std::string& m) { a->Problem(m); };

    if (auto file = ReadFile<MapPacksFile>(read, kMapPacksFile, problem)) {
        std::set<std::string> keys;
        for (const MapPackJson& j : file->mapPacks) {
            const std::string where = std::string(kMapPacksFile) + ": the pack \"" + j.name + "\"";
            if (j.name.empty() || j.nameLocalizationKey.empty()) {
                problem(std::string(kMapPacksFile) + ": a pack without a name or key was left out");
                continue;
            }
            // Tested before the key is claimed, so an entry dropped for its repeated name does not
            // use up a key that a later pack may need.
            if (a->FindMapPack(j.name)) {
                problem(where + " is listed twice; the second was left out");
                continue;
            }
            // The key marks the pack as seen and counts its plays: two packs must not share it.
            if (!keys.insert(j.nameLocalizationKey).second) {
                problem(where + " shares its key \"" + j.nameLocalizationKey +
                        "\" with another pack; left out");
                continue;
            }
            if (j.maps.empty()) {
                problem(where + " has no maps; left out");
                continue;
            }
            auto pack = std::make_shared<MapPack>();
            pack->name = j.name;
            pack->nameLocalizationKey = j.nameLocalizationKey;
            pack->icon = j.icon;
            pack->ballType = j.ballType;
            for (const std::string& map : j.maps) pack->maps.push_back(Engine::Template{map});
            a->mapPacks.push_back(pack);
        }
    }

    if (auto file = ReadFile<LeaguesFile>(read, kLeaguesFile, problem)) {
        std::set<std::string> packOwners;
        std::set<int> ranks;
        for (const LeagueJson& j : file->leagues) {
            const std::string where = std::string(kLeaguesFile) + ": the league \"" + j.name + "\"";
            // The insert fails when the rank is already held, so of two leagues with rank 2 the
            // first in the file stays.
            if (!ranks.insert(j.rank).second) {
                problem(where + " repeats the rank " + std::to_string(j.rank) + "; left out");
                continue;
            }
            auto league = std::make_shared<LeagueItem>();
            league->id = j.id;
            league->rank = j.rank;
            league->name = j.name;
            league->nameLocalizationKey = j.nameLocalizationKey;
            league->description = j.description;
            league->icon = j.icon;
            league->iconBackground = j.iconBackground;
            league->labelBackground = j.labelBackground;
            league->bottomLabelBackground = j.bottomLabelBackground;
            league->menuLabelBackground = j.menuLabelBackground;
            league->mapBorder = j.mapBorder;
            league->requiredTrophies = j.requiredTrophies;
            league->trophiesWon = j.trophiesWon;
            league->trophiesLost = j.trophiesLost;
            league->coinsReward = j.coinsReward;
            league->xpReward = j.xpReward;
            league->powerLevel = j.powerLevel;
            league->pinDifficultyPercent = j.pinDifficultyPercent;
            league->aiDifficultyLevel = j.aiDifficultyLevel;
            // A league whose bag is not found is reported but kept, with a null lootBox, so code
            // that reads lootBox has to allow for null.
            league->lootBox = lootBoxes ? lootBoxes(j.lootBox) : nullptr;
            if (!league->lootBox)
                problem(where + " refers to the loot bag \"" + j.lootBox +
                        "\", which does not exist");
            for (const std::string& name : j.mapPacks) {
                // A pack dropped by the checks above is not in the list either: a league naming it
                // gets the same message and loads without that pack.
                auto pack = a->FindMapPack(name);
                if (!pack) {
                    problem(where + " refers to the pack \"" + name + "\", which does not exist");
                    continue;
                }
                // The reel frames each pack with its league's border: one owner per pack.
                if (!packOwners.insert(name).second)
                    problem(where + " lists the pack \"" + name + "\" that another league lists");
                // Also reached for a pack that another league lists: that case is only reported,
                // and both leagues then share the one pack object.
                league->mapPacks.push_back(pack);
            }
            a->leagues.push_back(league);
        }
    }
    return a;
}

std::shared_ptr<const LeagueAssets> LeagueAssets::Default() {
    auto& slot = DefaultSlot();
    // Load returns an object even when the files are missing, so a failed read fills the slot too
    // and is not repeated on later calls.
    if (!slot) {
        // Without economy data the lookup answers null, and the leagues load with no loot bag and
        // a logged problem apiece.
        auto economy = EconomyAssets::Default();
        slot = Load([](const std::string& name) { return Engine::Resources::LoadText(name); },
                    [economy](const std::string& id) -> std::shared_ptr<const LootBoxItem> {
                        return economy ? economy->FindLootBox(id) : nullptr;
                    });
    }
    return slot;
}

// Only the slot changes: a caller still holding the earlier set keeps it alive through its own
// shared pointer.
void LeagueAssets::SetDefault(std::shared_ptr<const LeagueAssets> assets) {
    DefaultSlot() = std::move(assets);
}
