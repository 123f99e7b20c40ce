/*
 * Checks how the crash-report module is chosen: with no candidates the plain base class serves,
 * with two the first wins and an error is logged. Both tests set the candidates before calling
 * GetCrashReport, since the module is created there and then kept.
 */
#include "sdk/startup/ZantryMoxelCore.h"

#include <gtest/gtest.h>

#include "sdk/startup/testing/StartupTestSupport.h"

namespace Zantry::Moxel {
namespace {

using Testing::FakeCrashReport;

class ModuleFinderTest : public ::testing::Test {
protected:
    Testing::StartupProcess process;
    Testing::SharedTrace trace = std::make_shared<Testing::Trace>();
};

TEST_F(ModuleFinderTest, WithoutAnImplementationTheInertBaseServesAndWarnsWhenAsked) {
    ZantryMoxelCore::Internal::SetCrashReportCandidates({});
    CrashReport::CrashReportCore& module = ZantryMoxelCore::GetCrashReport(false);
    EXPECT_EQ(typeid(module), typeid(CrashReport::CrashReportCore));
    EXPECT_TRUE(process.log().Lines().empty());
    // The same address shows that the second call reuses the module; its warning comes from the
    // remembered flag, not from a new search.
    EXPECT_EQ(&ZantryMoxelCore::GetCrashReport(true), &module);
    EXPECT_EQ(process.LogCount("[ZantryMoxelCore] CrashReportCore module is not "
                               "available/implemented."),
              1u);
}

TEST_F(ModuleFinderTest, WithSeveralImplementationsTheFirstIsTakenWithAnError) {
    ZantryMoxelCore::Internal::SetCrashReportCandidates(
        {[this] { return std::make_unique<FakeCrashReport>(trace); },
         [] { return std::make_unique<CrashReport::CrashReportCore>(); }});
    // Warnings are requested here, so the zero count below shows that a real implementation does
    // not set off the base-module message.
    ZantryMoxelCore::GetCrashReport(true).Log("first");
    EXPECT_EQ(*trace, Testing::Trace{"CrashReport.Log(first)"});
    EXPECT_EQ(process.LogCount("[ZantryMoxelCore] More than one child class has been found for "
                               "CrashReportCore"),
              1u);
    EXPECT_EQ(process.LogCount("not available"), 0u);
}

}  // namespace
}  // namespace Zantry::Moxel
