#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/startup/privacy/IPrivacyLink.h"
#include "sdk/startup/settings/PrivacyInfo.h"

namespace Zantry::Moxel::Privacy {

// The values the privacy requests carry, the e-mail check, and the privacy-policy lists of
// the outside SDKs. Main thread.
class PrivacyUtils {
public:
    static constexpr const char* POPUP_VERSION = "2.2";
    static constexpr const char* OS_TYPE = "android";
    static constexpr const char* STUDIO_NAME = "Zantry";

    // "new" on the application's first launch, else "old".
    static std::string GetUserStatus();
    static std::string GetAppVersion();
    static std::string GetSdkVersion();
    // The country and the language of the device's default locale; none when the call fails.
    static std::optional<std::string> GetLocale();
    static std::optional<std::string> GetLanguage();

    // local@domain: runs of letters, digits and !#$%&'*+/=?^_`{|}~- joined by single dots;
    // two or more domain labels of letters, digits and inner hyphens.
    static bool IsValidEmail(std::string_view address);

    // An outside SDK's privacy-policy link, made and asked at the first use of the lists.
    using PrivacyLinkFactory = std::function<std::shared_ptr<IPrivacyLink>()>;
    static void RegisterPrivacyLink(PrivacyLinkFactory factory);

    static const std::vector<PrivacyInfo>& GetAnalyticsPrivacyInfos();
    static const std::vector<PrivacyInfo>& GetAdsPrivacyInfos();
    // Appends the ad networks' entries (those with a name and an address).
    static void AddAdsPrivacyInfos(const std::vector<PrivacyInfo>& infos);
    // The analytics addresses, then the ad networks' addresses.
    static std::vector<std::string> GetPrivacyPolicyUrls();
    // Those addresses joined with ",", as stored with a consent.
    static std::string GetPrivacyPolicyList();

    // Forgets the registered links and the lists (tests).
    static void Reset();
};

}  // namespace Zantry::Moxel::Privacy
