/*
 * Checks the static helpers in both situations, with no diagnostics service registered and with
 * one in place. The engine log recorded by the environment shows whether a call fell back to its
 * error line.
 */
#include "sdk/core/diagnostics/DiagnosticsServiceUtils.h"

#include <gtest/gtest.h>

#include "sdk/core/testing/SdkCoreTestEnvironment.h"

namespace Zantry::Moxel::Core::Diagnostics {
namespace {

using Testing::SdkCoreTestEnvironment;
using Testing::TestLogSettings;

TEST(DiagnosticsServiceUtilsTest, WithoutAServiceEachCallLogsAnErrorAndAnswersFalse) {
    SdkCoreTestEnvironment env;
    EXPECT_FALSE(DiagnosticsServiceUtils::ShouldDisable3RdPartyLogs());
    EXPECT_FALSE(DiagnosticsServiceUtils::AreRuntimeLogsEnabled());
    DiagnosticsServiceUtils::SetRuntimeDebugLogsEnabled(true);
    // Texts are compared as a whole list, so the order of the three calls matters and an extra
    // line would fail the test.
    EXPECT_EQ(env.engineLog->Texts(),
              (std::vector<std::string>{
                  "ZantryMoxelLogger.Main: Failed check whether 3rdParty logs should be disabled",
                  "ZantryMoxelLogger.Main: Error checking if runtime logs are enabled",
                  "ZantryMoxelLogger.Main: Failed to set runtime debug logs enabled value. Value "
                  "to be set: True"}));
}

TEST(DiagnosticsServiceUtilsTest, WithAServiceCallsReachIt) {
    SdkCoreTestEnvironment env;
    TestLogSettings settings;
    settings.filtering.Enable3rdPartyLogsFiltering = true;
    auto service = env.AddDiagnostics(settings);
    EXPECT_TRUE(DiagnosticsServiceUtils::ShouldDisable3RdPartyLogs());
    EXPECT_TRUE(DiagnosticsServiceUtils::AreRuntimeLogsEnabled());
    // Written through the helper, then read both from the service and through the helper, which
    // shows that both reach the same object.
    DiagnosticsServiceUtils::SetRuntimeDebugLogsEnabled(false);
    EXPECT_FALSE(service->RuntimeDebugLogsEnabled());
    EXPECT_FALSE(DiagnosticsServiceUtils::AreRuntimeLogsEnabled());
    // With a service present, none of the fallback errors may appear.
    EXPECT_TRUE(env.engineLog->Lines().empty());
}

}  // namespace
}  // namespace Zantry::Moxel::Core::Diagnostics
