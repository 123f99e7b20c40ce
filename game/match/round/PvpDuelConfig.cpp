/*
 * Keeps the duel's settings in one process-wide record. Init subscribes OnInitFinished, which
 * fills the record, and each getter goes through GetConfig again, so a value may differ between a
 * call before the fetch and one after it.
 */
#include "game/match/round/PvpDuelConfig.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/storage/RegisterType.h"
#include "sdk/startup/ZantryMoxel.h"

using Zantry::Moxel::ZantryMoxel;

std::shared_ptr<PvpDuelConfig> PvpDuelConfig::_config;
bool PvpDuelConfig::_isSubscribed = false;

void PvpDuelConfig::RegisterType() {
    Engine::RegisterType<PvpDuelConfig>("PvpDuelConfig");
}

void PvpDuelConfig::Init() {
    RegisterType();
    if (_isSubscribed) return;
    _isSubscribed = true;
    ZantryMoxel::SubscribeOnInitFinishedEvent(&PvpDuelConfig::OnInitFinished);
}

void PvpDuelConfig::OnInitFinished(const Zantry::Moxel::ZantryMoxelInitCallbackResult&) {
    _config = std::make_shared<PvpDuelConfig>(ZantryMoxel::GetItemOrDefault<PvpDuelConfig>());
    Engine::Debug::Log(std::string("PvpDuelConfig: filled (duel ") +
                       (_config->enabled ? "on" : "off") + ")");
}

std::shared_ptr<const PvpDuelConfig> PvpDuelConfig::GetConfig() {
    if (_config) return _config;
    // Allocated once and not deleted, so the defaults stay readable even while other statics are
    // destroyed at exit.
    static const auto* defaults =
        new std::shared_ptr<const PvpDuelConfig>(std::make_shared<const PvpDuelConfig>());
    return *defaults;
}

int PvpDuelConfig::GetCountdownFrom() {
    // A remote -2 is read as 0 here, while the record itself keeps -2.
    return std::max(0, GetConfig()->countdownFrom);
}
