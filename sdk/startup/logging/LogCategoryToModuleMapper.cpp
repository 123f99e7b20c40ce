/*
 * Answers the category question in two ways: a flat list for applying a whole mask, and a lookup
 * by code for flipping one module. Both take the COMMON names from ZantryMoxelLogger's own list,
 * so a category added there is picked up here. The other modules are written out in both
 * functions, and the two must be kept in step.
 */
#include "sdk/startup/logging/LogCategoryToModuleMapper.h"

#include "sdk/core/diagnostics/ZantryMoxelLogger.h"

namespace Zantry::Moxel::Internal {

std::vector<std::string> LogCategoryToModuleMapper::CommonCategories() {
    std::vector<std::string> names;
    for (const auto& category : Core::ZantryMoxelLogger::GetLogCategories())
        names.push_back(category->Name());
    return names;
}

std::vector<LogCategoryToModuleMapper::CategoryModule>
LogCategoryToModuleMapper::GetAllLogCategoriesWithModules() {
    std::vector<CategoryModule> all = {
        {AdsMain, ZantryMoxelModule::ADS},
        {AnalyticsMain, ZantryMoxelModule::ANALYTICS},
        {AppRaterMain, ZantryMoxelModule::APP_RATER},
        {PrivacyMain, ZantryMoxelModule::PRIVACY},
        {ZantryOrvelMain, ZantryMoxelModule::ZANTRY_ORVEL},
    };
    for (auto& name : CommonCategories())
        all.push_back({std::move(name), ZantryMoxelModule::COMMON});
    return all;
}

std::vector<std::string> LogCategoryToModuleMapper::GetLogCategoriesForModuleCode(
    int32_t moduleCode) {
    switch (static_cast<ZantryMoxelModule>(moduleCode)) {
        case ZantryMoxelModule::ADS:
        case ZantryMoxelModule::CROSS_PROMO:
            return {AdsMain};
        case ZantryMoxelModule::ANALYTICS:
            return {AnalyticsMain};
        case ZantryMoxelModule::APP_RATER:
            return {AppRaterMain};
        case ZantryMoxelModule::PRIVACY:
            return {PrivacyMain};
        case ZantryMoxelModule::ZANTRY_ORVEL:
            return {ZantryOrvelMain};
        case ZantryMoxelModule::COMMON:
            return CommonCategories();
        // The switch compares whole values and not bits, so a combined code such as 3 (ADS and
        // ANALYTICS) lands here.
        default:
            return {};
    }
}

}  // namespace Zantry::Moxel::Internal
