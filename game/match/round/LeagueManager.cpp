/*
 * Turns the player's trophies into a position in a rank-sorted ladder and answers queries about
 * that ladder. Waking selects first and then subscribes to the SDK start-up, whose handler writes
 * power levels into the leagues by position. The selection shares its league object with the
 * ladder, so a level written later shows through it too. Trophies are read afresh at each
 * selection or lock query; a change in them does not move the selection by itself.
 */
#include "game/match/round/LeagueManager.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/Debug.h"
#include "game/shell/LeagueRemoteConfig.h"
#include "game/shell/PlayerInfos.h"
#include "sdk/startup/ZantryMoxel.h"

using Zantry::Moxel::ZantryMoxel;

void LeagueManager::Awake() {
    if (!playerInfos) playerInfos = PlayerInfos::Instance();
    SelectHighestAvailableLeague();
    // Comes after the selection: the handler may run at once and assigns levels by position, so
    // the ladder must already be sorted.
    ZantryMoxel::SubscribeOnInitFinishedEvent(
        ZantryMoxel::InitHandler::Bind(this, &LeagueManager::OnInitFinished));
}

int LeagueManager::Trophies() const {
    if (playerInfos) return playerInfos->trophies;
    if (PlayerInfos* infos = PlayerInfos::Instance()) return infos->trophies;
    return 0;
}

void LeagueManager::SortLeagues() {
    // Stable, so leagues of equal rank keep their order however often the ladder is sorted again.
    std::stable_sort(leagues.begin(), leagues.end(),
                     [](const auto& a, const auto& b) { return a->rank < b->rank; });
}

void LeagueManager::SelectHighestAvailableLeague() {
    SortLeagues();
    if (leagues.empty()) {
        Engine::Debug::LogError("LeagueManager: the ladder holds no league");
        selectedLeague_ = nullptr;
        return;
    }
    const int trophies = Trophies();
    // Position 0 stands when no requirement is met. The loop keeps the last match: with
    // requirements 10, 100, 200 and 300, 250 trophies end at position 2.
    size_t position = 0;
    for (size_t i = 0; i < leagues.size(); ++i)
        if (leagues[i]->requiredTrophies <= trophies) position = i;
    selectedLeague_ = leagues[position];
}

LeagueItem* LeagueManager::NextLeague() const {
    if (!selectedLeague_) return nullptr;
    // Rank serves as an index here, which fits only while ranks run 0, 1, 2 and on without gaps.
    const int next = selectedLeague_->rank + 1;
    if (next < 0 || next >= static_cast<int>(leagues.size())) return nullptr;
    return leagues[next].get();
}

LeagueItem* LeagueManager::GetNextLockedLeague() {
    SortLeagues();
    const int trophies = Trophies();
    for (const auto& league : leagues)
        if (league->requiredTrophies > trophies) return league.get();
    return nullptr;
}

void LeagueManager::SelectLeague(int rank) {
    for (const auto& league : leagues)
        if (league->rank == rank) {
            selectedLeague_ = league;
            return;
        }
}

std::vector<std::shared_ptr<const MapPack>> LeagueManager::GetUnlockedMappacks(
    int leagueIndex) const {
    std::vector<std::shared_ptr<const MapPack>> packs;
    // The cast precedes the subtraction, so an empty ladder gives -1 and the loop does not run.
    const int last = std::min(leagueIndex, static_cast<int>(leagues.size()) - 1);
    for (int i = 0; i <= last; ++i)
        packs.insert(packs.end(), leagues[i]->mapPacks.begin(), leagues[i]->mapPacks.end());
    return packs;
}

void LeagueManager::ApplyPowerLevels() {
    static const std::array<int, kDefaultPowerLevelCount> kBuiltIn = [] {
        std::array<int, kDefaultPowerLevelCount> table{};
        table.fill(kDefaultPowerLevel);
        return table;
    }();
    const LeagueRemoteConfig fallback;
    const LeagueRemoteConfig& remote =
        LeagueRemoteConfig::config ? *LeagueRemoteConfig::config : fallback;
    const auto& remoteLevels = remote.leagueExpectedPowerLevels;

    const int* levels = kBuiltIn.data();
    size_t count = kBuiltIn.size();
    // A list of another length is ignored as a whole, since its entries could not be matched to
    // leagues by position.
    if (remoteLevels.size() == leagues.size()) {
        levels = remoteLevels.data();
        count = remoteLevels.size();
    }
    // A ladder longer than the table keeps the authored values of the leagues past its end.
    for (size_t i = 0; i < leagues.size() && i < count; ++i) leagues[i]->powerLevel = levels[i];
    if (leagues.size() > count)
        Engine::Debug::LogWarning("LeagueManager: no expected power level for " +
                                  std::to_string(leagues.size() - count) +
                                  " league(s) past the table; their authored values stay");
}

void LeagueManager::OnInitFinished(const Zantry::Moxel::ZantryMoxelInitCallbackResult&) {
    ApplyPowerLevels();
}
