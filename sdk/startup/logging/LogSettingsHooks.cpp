/*
 * Hands the engine a function pointer to run at the AfterFirstScene stage; registering reads no
 * setting and switches no category by itself.
 */
#include "sdk/startup/logging/LogSettingsHooks.h"

#include "engine/core/LoadStages.h"
#include "sdk/startup/logging/LoggerSettingsManager.h"

namespace Zantry::Moxel::Internal {

void RegisterLogSettingsHooks() {
    ::Engine::LoadStages::Register(::Engine::LoadStage::AfterFirstScene,
                                   "ZantryMoxel.LogSettings.InitializeLogCategories",
                                   &LoggerSettingsManager::InitializeLogCategoriesOnLoad);
}

}  // namespace Zantry::Moxel::Internal
