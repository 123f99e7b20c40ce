#include <gtest/gtest.h>

#include "sdk/core/diagnostics/LogContext.h"

namespace Zantry::Moxel::Core::Diagnostics {
namespace {

TEST(LogCategorySwitchTest, ASwitchSetByNameReachesLiveAndLaterCategories) {
    EXPECT_TRUE(LogContext::IsCategoryEnabled("SwitchTestLogger.Main")) << "on until switched";
    LogContext::SetCategoryEnabled("SwitchTestLogger.Main", false);
    EXPECT_FALSE(LogContext::IsCategoryEnabled("SwitchTestLogger.Main"));

    // The module's holder arrives after the setting.
    LogContext context("SwitchTestLogger");
    auto main = context.GetOrCreateCategory("Main")->Reference();
    auto other = context.GetOrCreateCategory("Other")->Reference();
    EXPECT_FALSE(main->Enabled());
    EXPECT_TRUE(other->Enabled());

    // A second holder of the same name (one per module that writes to it) follows too.
    LogContext twin("SwitchTestLogger");
    auto twinMain = twin.GetOrCreateCategory("Main")->Reference();
    LogContext::SetCategoryEnabled("SwitchTestLogger.Main", true);
    EXPECT_TRUE(main->Enabled());
    EXPECT_TRUE(twinMain->Enabled());
    EXPECT_TRUE(LogContext::IsCategoryEnabled("SwitchTestLogger.Main"));
}

}  // namespace
}  // namespace Zantry::Moxel::Core::Diagnostics
