/*
 * Looks up opponent difficulty records and turns the power gap between player and league into a
 * pin mass. One component is cached in a file-level reference, set by Awake or by the first
 * Instance call and cleared when that component is destroyed. The mass also depends on PlayerInfos
 * and the league manager, and falls back to 1 without them.
 */
#include "game/match/ball/DifficultySettings.h"

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "game/match/round/LeagueManager.h"
#include "game/shell/PlayerInfos.h"

namespace {
Engine::Ref<DifficultySettings> instance;
}

DifficultySettings* DifficultySettings::Instance() {
    if (!instance) instance = Engine::FindFirstObjectByType<DifficultySettings>(true);
    return instance.Get();
}

void DifficultySettings::Awake() {
    if (!instance) instance = this;
    if (!leagueManager) leagueManager = Engine::FindFirstObjectByType<LeagueManager>(true);
}

void DifficultySettings::OnDestroy() {
    // Destroying a second component must not clear the reference to the cached one.
    if (instance.Get() == this) instance = nullptr;
}

AiDifficultyLevel DifficultySettings::GetAiDifficultyLevel(int level) const {
    if (aiDifficultyLevels.empty()) {
        // Content error: an opponent still needs something to throw with.
        Engine::Debug::LogError("DifficultySettings: no difficulty level is authored");
        return AiDifficultyLevel{};
    }
    // Levels come from 0 up; a negative one is read as the first.
    const size_t last = aiDifficultyLevels.size() - 1;
    // The sign is tested before the cast, since a negative int would become a huge size_t and
    // select the last record.
    const size_t index = level <= 0 ? 0 : static_cast<size_t>(level);
    return aiDifficultyLevels[index > last ? last : index];
}

int DifficultySettings::GetAiPowerLevel(int delta) const {
    return Engine::Random::Range(-delta, delta);
}

float DifficultySettings::GetScaledPinMass(float powerLevel) const {
    PlayerInfos* infos = PlayerInfos::Instance();
    if (!infos || infos->levelId == 0) return 1;
    LeagueItem* league = leagueManager ? leagueManager->SelectedLeague() : nullptr;
    if (!league) return 1;
    const float d = static_cast<float>(league->powerLevel) - powerLevel;
    // A gap of exactly 0 takes the positive range.
    const Engine::Vector2 range =
        d < 0 ? negativeDifferencePinMassRange : positiveDifferencePinMassRange;
    const float limit = static_cast<float>(MaxPowerDifference);
    // Player 8 against league 5 gives d = -3 and t = 0.3.
    const float t =
        Engine::Mathf::Clamp01(std::fabs(Engine::Mathf::Clamp(d, -limit, limit)) / limit);
    return range.x + t * (range.y - range.x);
}
