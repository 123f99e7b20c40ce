/*
 * Hands the engine's load stages two captureless callbacks, one that registers the four
 * remote-setting record types and one that runs Init of the same four classes. Both name the
 * classes in the same order. A new record class needs a line in each, since nothing else here ties
 * the registration of a type to its filler.
 */
#include "game/shell/ShellHooks.h"

#include "engine/core/LoadStages.h"
#include "game/shell/LeagueRemoteConfig.h"
#include "game/shell/MonetizationRemoteConfig.h"
#include "game/shell/PlayerConfig.h"
#include "game/shell/RemoteConfig.h"

void RegisterGameShellHooks() {
    Engine::LoadStages::Register(Engine::LoadStage::SubsystemRegistration, "GameShell.RecordTypes",
                                 [] {
                                     MonetizationRemoteConfig::RegisterType();
                                     RemoteConfig::RegisterType();
                                     LeagueRemoteConfig::RegisterType();
                                     PlayerConfig::RegisterType();
                                 });
    // The hub subscribes the same fillers again at its creation; a handler is kept once,
    // so the order stays Monetization, Remote, League, Player.
    Engine::LoadStages::Register(Engine::LoadStage::BeforeFirstScene, "GameShell.RecordFillers",
                                 [] {
                                     MonetizationRemoteConfig::Init();
                                     RemoteConfig::Init();
                                     LeagueRemoteConfig::Init();
                                     PlayerConfig::Init();
                                 });
}
