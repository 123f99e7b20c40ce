#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sdk/startup/logging/ZantryMoxelModule.h"

namespace Zantry::Moxel::Internal {

// Which log categories belong to which SDK module. Categories are named in full
// ("AdsLogger.Main"), so a module's categories are switched whether or not its holder has
// been made, or even built into this program, yet.
class LogCategoryToModuleMapper {
public:
    struct CategoryModule {
        std::string category;
        ZantryMoxelModule module;
        bool operator==(const CategoryModule&) const = default;
    };

    static constexpr const char* AdsMain = "AdsLogger.Main";
    static constexpr const char* AnalyticsMain = "AnalyticsLogger.Main";
    static constexpr const char* AppRaterMain = "AppRaterLogger.Main";
    static constexpr const char* PrivacyMain = "PrivacyLogger.Main";
    static constexpr const char* ZantryOrvelMain = "ZantryOrvelLogger.Main";

    // One module's categories, then every ZantryMoxelLogger category with COMMON.
    static std::vector<CategoryModule> GetAllLogCategoriesWithModules();
    // ADS and CROSS_PROMO share the ads category; any code that is not a module with
    // categories gives none.
    static std::vector<std::string> GetLogCategoriesForModuleCode(int32_t moduleCode);

private:
    static std::vector<std::string> CommonCategories();
};

}  // namespace Zantry::Moxel::Internal
