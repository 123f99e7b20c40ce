/*
 * Checks the e-mail rules, the order and filtering of the policy lists, and the values read from
 * the device and the bindings. The e-mail test needs no set-up, while the other two first create a
 * PrivacyTestWorld. Links are registered through the public calls, so the list test also runs the
 * deferred building.
 */
#include "sdk/startup/privacy/PrivacyUtils.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/android/AndroidSettings.h"
#include "sdk/startup/privacy/testing/PrivacyTestWorld.h"

namespace Zantry::Moxel::Privacy {
namespace {

TEST(PrivacyUtilsTest, EmailCheck) {
    struct Case {
        const char* address;
        bool valid;
    };
    const Case cases[] = {
        {"a.b@x.y", true},
        {"john.o'neil+tag@mail.example.co.uk", true},
        {"x@a-b.c1", true},
        {"a..b@x.y", false},  // two dots in a row
        {"a@xy", false},      // a domain without a dot
        {"a@-x.y", false},    // a label starting with a hyphen
        {"a@x-.y", false},    // ... or ending with one
        {".a@x.y", false},
        {"a.@x.y", false},
        {"a@x.y.", false},
        {"a@b@x.y", false},
        {"", false},
        {"a b@x.y", false},
        {"\xC3\xA9@x.y", false},  // letters outside a-z
    };
    for (const Case& c : cases)
        EXPECT_EQ(PrivacyUtils::IsValidEmail(c.address), c.valid) << c.address;
}

// A link with fixed answers, so a test can choose the name, address and list of an entry.
class Link final : public IPrivacyLink {
public:
    Link(std::string name, std::string url, PrivacySDKType type)
        : name_(std::move(name)), url_(std::move(url)), type_(type) {}
    std::string GetSdkName() const override { return name_; }
    std::string GetPrivacyPolicyUrl() const override { return url_; }
    PrivacySDKType GetSdkType() const override { return type_; }

private:
    std::string name_, url_;
    PrivacySDKType type_;
};

TEST(PrivacyUtilsTest, PolicyListsAnalyticsFirstThenAdNetworks) {
    Testing::PrivacyTestWorld t;
    auto add = [](const char* name, const char* url, PrivacySDKType type) {
        PrivacyUtils::RegisterPrivacyLink([=] { return std::make_shared<Link>(name, url, type); });
    };
    add("Analytics One", "https://one.example/privacy", PrivacySDKType::Analytics);
    add("No Address", "", PrivacySDKType::Analytics);  // left out
    add("Crash Two", "https://two.example/privacy", PrivacySDKType::Analytics);
    // A factory that gives no link has to be skipped without disturbing the entries around it.
    PrivacyUtils::RegisterPrivacyLink([] { return std::shared_ptr<IPrivacyLink>(); });
    // This call asks the four registered factories before it appends. The second entry has no name
    // and is dropped, leaving one ads entry.
    PrivacyUtils::AddAdsPrivacyInfos(
        {{"Ads Net", "https://ads.example/p"}, {"", "https://nameless.example"}});

    // Two of the three analytics links remain, because the one with an empty address is left out.
    EXPECT_EQ(PrivacyUtils::GetAnalyticsPrivacyInfos().size(), 2u);
    EXPECT_EQ(PrivacyUtils::GetPrivacyPolicyList(),
              "https://one.example/privacy,https://two.example/privacy,https://ads.example/p");
}

TEST(PrivacyUtilsTest, DeviceLocaleAndRequestValues) {
    Testing::PrivacyTestWorld t;
    // One device locale feeds both getters: "FR" is its country part and "fr" its language part.
    Engine::Android::AndroidSettings::SetLocale("fr_FR.UTF-8");
    EXPECT_EQ(PrivacyUtils::GetLocale(), std::optional<std::string>("FR"));
    EXPECT_EQ(PrivacyUtils::GetLanguage(), std::optional<std::string>("fr"));
    EXPECT_EQ(PrivacyUtils::GetSdkVersion(), "9.8.7");
    EXPECT_EQ(PrivacyUtils::GetUserStatus(), "old");
    // Swapping the binding between two calls shows that the status is read anew each time and not
    // remembered.
    PrivacyBindings::Get().isFirstAppLaunch = [] { return true; };
    EXPECT_EQ(PrivacyUtils::GetUserStatus(), "new");

    // Without the platform's locale class the locale is none.
    Engine::Android::JavaRuntime::UnregisterClass("java.util.Locale");
    EXPECT_EQ(PrivacyUtils::GetLocale(), std::nullopt);
}

}  // namespace
}  // namespace Zantry::Moxel::Privacy
