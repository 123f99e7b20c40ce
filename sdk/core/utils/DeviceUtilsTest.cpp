#include "sdk/core/utils/DeviceUtils.h"

#include <gtest/gtest.h>

#include <atomic>

#include "engine/android/AndroidTestScope.h"
#include "engine/android/JavaRuntime.h"
#include "engine/core/Screen.h"
#include "sdk/core/testing/SdkCoreTestEnvironment.h"
#include "sdk/core/utils/FirebaseSdkVersion.h"
#include "sdk/core/utils/TimeUtils.h"

namespace Zantry::Moxel::Core::Utils {
namespace {

using ::Engine::Android::JavaArgs;
using ::Engine::Android::JavaClassDefinition;
using ::Engine::Android::JavaRuntime;
using ::Engine::Android::JavaValue;

class DeviceUtilsTest : public ::testing::Test {
protected:
    DeviceUtilsTest() {
        DeviceUtils::ResetForTests();
        JavaRuntime::RegisterClass(
            JavaClassDefinition(DeviceUtils::BuildClassName)
                .WithStaticField("MANUFACTURER", [] { return JavaValue("Acme"); })
                .WithStaticField("MODEL", [] { return JavaValue("Rocket 3"); }));
        JavaRuntime::RegisterClass(
            JavaClassDefinition(DeviceUtils::VersionClassName).WithStaticField("SDK_INT", [] {
                return JavaValue(34);
            }));
        JavaRuntime::RegisterClass(
            JavaClassDefinition(DeviceUtils::LocaleHelperClassName)
                .WithStaticMethod("getCurrentLocaleString", [this](const JavaArgs& a) {
                    ++localeCalls;
                    a.Expect(0);
                    return JavaValue("fr_FR");
                }));
        JavaRuntime::RegisterClass(JavaClassDefinition(DeviceUtils::InstallStoreClassName)
                                       .WithStaticMethod("get", [this](const JavaArgs& a) {
                                           a.Expect(2);
                                           storeArgs = a.String(0) + "," + a.String(1);
                                           return JavaValue("com.android.vending");
                                       }));
    }
    ~DeviceUtilsTest() override {
        DeviceUtils::ResetForTests();
        ::Engine::Screen::SetSize(1080, 1920);
    }

    Testing::SdkCoreTestEnvironment env;
    ::Engine::Android::AndroidTestScope android;
    std::atomic<int> localeCalls{0};
    std::string storeArgs;
};

TEST_F(DeviceUtilsTest, AndroidFactsComeThroughTheBridgeAndAreCached) {
    EXPECT_EQ(DeviceUtils::OperatingSystemVersion(), "Android API 34");
    EXPECT_EQ(DeviceUtils::Manufacturer(), "Acme");
    EXPECT_EQ(DeviceUtils::Model(), "Rocket 3");
    EXPECT_EQ(DeviceUtils::GetLocale(), "fr_FR");
    EXPECT_EQ(DeviceUtils::GetLocale(), "fr_FR");
    EXPECT_EQ(localeCalls.load(), 1);
    EXPECT_EQ(DeviceUtils::GetAndroidInstallStore(), "com.android.vending");
    EXPECT_EQ(storeArgs, "not_found,no_source");
}

TEST_F(DeviceUtilsTest, AFailingCallGivesTheDefaultAndIsAskedAgain) {
    JavaRuntime::FailCalls(DeviceUtils::LocaleHelperClassName);
    JavaRuntime::FailCalls(DeviceUtils::BuildClassName, "MODEL");
    EXPECT_EQ(DeviceUtils::GetLocale(), std::nullopt);
    EXPECT_EQ(DeviceUtils::Model(), "");
    JavaRuntime::ClearFailures();
    EXPECT_EQ(DeviceUtils::GetLocale(), "fr_FR");
    EXPECT_EQ(DeviceUtils::Model(), "Rocket 3");

    // An integer that failed reads as 0, and that is a fact like any other.
    DeviceUtils::ResetForTests();
    JavaRuntime::UnregisterClass(DeviceUtils::VersionClassName);
    EXPECT_EQ(DeviceUtils::OperatingSystemVersion(), "Android API 0");
}

TEST_F(DeviceUtilsTest, ACallFromAnotherThreadAttachesFirst) {
    JavaRuntime::ResetCounters();
    std::thread([] { (void)DeviceUtils::Manufacturer(); }).join();
    EXPECT_EQ(JavaRuntime::UnattachedCallCount(), 0);
}

TEST_F(DeviceUtilsTest, ConnectivityLabels) {
    EXPECT_EQ(DeviceUtils::GetConnectivity(), "Unknown");
    EXPECT_EQ(env.engineLog->Count("ZantryMoxelLogger.Main: [DeviceUtils] Connectivity not yet "
                                   "initialised — GetConnectivity() called before "
                                   "ZantryMoxelBehaviour.Start()."),
              1u);
    const std::pair<int, const char*> cases[] = {
        {0, "Offline"}, {1, "Network"}, {2, "Wifi"}, {5, "Unknown"}, {-1, "Unknown"}};
    for (const auto& [reachability, label] : cases) {
        DeviceUtils::UpdateConnectivity(reachability);
        EXPECT_EQ(DeviceUtils::GetConnectivity(), label) << reachability;
    }
}

TEST_F(DeviceUtilsTest, ScreenFacts) {
    ::Engine::Screen::SetSize(1080, 2400);
    EXPECT_EQ(DeviceUtils::GetResolution(), "2400x1080");
    DeviceUtils::ResetForTests();
    ::Engine::Screen::SetSize(2400, 1080);
    EXPECT_EQ(DeviceUtils::GetResolution(), "2400x1080");

    ::Engine::Screen::SetSize(1080, 2400);
    ::Engine::Screen::SetSafeArea(::Engine::Rect(0, 0, 1080, 2400));
    EXPECT_FALSE(DeviceUtils::HasNotch());
    EXPECT_FALSE(DeviceUtils::HasBottomSafeArea());
    ::Engine::Screen::SetSafeArea(::Engine::Rect(0, 0, 1080, 2300));
    EXPECT_TRUE(DeviceUtils::HasNotch());
    EXPECT_TRUE(DeviceUtils::HasBottomSafeArea()) << "a gap at the top, despite the name";
    ::Engine::Screen::SetSafeArea(::Engine::Rect(0, 100, 1080, 2300));
    EXPECT_TRUE(DeviceUtils::HasNotch());
    EXPECT_FALSE(DeviceUtils::HasBottomSafeArea());
}

TEST(TimeUtilsTest, UnixTimeStamps) {
    EXPECT_EQ(TimeUtils::TimeStampToDateTime(-1), std::nullopt);
    const auto epochPlusDay = TimeUtils::TimeStampToDateTime(86400);
    ASSERT_TRUE(epochPlusDay);
    EXPECT_EQ(epochPlusDay->Year(), 1970);
    EXPECT_EQ(epochPlusDay->Day(), 2);
    EXPECT_EQ(TimeUtils::GetDaysFromSeconds(86399), 0);
    EXPECT_EQ(TimeUtils::GetDaysFromSeconds(181 * 86400), 181);
    EXPECT_EQ(TimeUtils::GetDaysFromSeconds(-86401), -1) << "toward zero";
    EXPECT_GT(TimeUtils::NowAsTimeStamp(), 1700000000);
}

TEST(FirebaseSdkVersionTest, EmptyWithoutTheSdkAndItsVersionWithIt) {
    FirebaseSdkVersion::ResetForTests();
    EXPECT_EQ(FirebaseSdkVersion::GetEngineVersion(), "");
    FirebaseSdkVersion::ResetForTests();
    FirebaseSdkVersion::RegisterVersionType(FirebaseSdkVersion::VersionTypeName,
                                            [] { return std::optional<std::string>("12.1.0"); });
    EXPECT_EQ(FirebaseSdkVersion::GetEngineVersion(), "12.1.0");
    FirebaseSdkVersion::ResetForTests();
}

}  // namespace
}  // namespace Zantry::Moxel::Core::Utils
