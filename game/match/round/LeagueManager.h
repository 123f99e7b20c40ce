#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/match/round/LeagueItem.h"
#include "game/match/round/MapPack.h"

namespace Zantry::Moxel {
struct ZantryMoxelInitCallbackResult;
}
class PlayerInfos;

// The league ladder: which league the player's trophies reach (the selected one, whose
// matches the play button starts), the next locked league, the map packs a league has
// unlocked, and the expected power levels from remote configuration. The selection is
// derived from the trophies at every scene load; nothing of it is saved. Main thread only.
class LeagueManager : public Engine::Component {
public:
    // The built-in expected power levels, used when the remote list does not fit the ladder.
    static constexpr int kDefaultPowerLevelCount = 13;
    static constexpr int kDefaultPowerLevel = 2;

    // The ladder, authored in the scene; sorted by rank in place before any selection.
    std::vector<std::shared_ptr<LeagueItem>> leagues;
    // The player state; the scene's when not set.
    Engine::Ref<PlayerInfos> playerInfos;

    // Selects the highest league reached and registers the power-level handler with the SDK
    // facade (it runs at once when the SDK has already started, as after every reload).
    void Awake() override;

    // Null only for an empty ladder (a content error, logged).
    LeagueItem* SelectedLeague() const { return selectedLeague_.get(); }
    const std::shared_ptr<LeagueItem>& SelectedLeaguePtr() const { return selectedLeague_; }
    // The league after the selected one in the ladder; null at the top.
    LeagueItem* NextLeague() const;
    const std::vector<std::shared_ptr<LeagueItem>>& Leagues() const { return leagues; }

    void SelectHighestAvailableLeague();
    // The first league whose required trophies are above the player's; null when every
    // league is reached.
    LeagueItem* GetNextLockedLeague();
    // Selects the first league of that rank; an unknown rank keeps the selection.
    void SelectLeague(int rank);
    // The packs of the leagues at ladder positions 0 to leagueIndex, league by league, each
    // league's in authored order (a pack listed twice comes twice).
    std::vector<std::shared_ptr<const MapPack>> GetUnlockedMappacks(int leagueIndex) const;

    // Sets every league's power level from the remote list when its length matches the
    // ladder, else from the built-in table; leagues beyond the table keep their own value.
    void ApplyPowerLevels();

private:
    void SortLeagues();
    int Trophies() const;
    void OnInitFinished(const Zantry::Moxel::ZantryMoxelInitCallbackResult& result);

    std::shared_ptr<LeagueItem> selectedLeague_;
};
