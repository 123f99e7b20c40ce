/*
 * Supplies the values sent with privacy requests, checks e-mail addresses and gathers the
 * privacy-policy links of outside SDKs. Links are registered as factories and cost nothing until a
 * list is read or extended; Build then asks the new ones and sorts their answers into the
 * analytics or the ads list. Both lists and the factories live in one process-wide Lists object
 * without a lock, so calls have to stay on one thread.
 */
#include "sdk/startup/privacy/PrivacyUtils.h"

#include <cctype>
#include <exception>

#include "engine/android/AndroidJavaClass.h"
#include "engine/android/AndroidJavaObject.h"
#include "engine/core/Application.h"
#include "sdk/startup/privacy/PrivacyBindings.h"
#include "sdk/startup/privacy/PrivacyLogger.h"

namespace Zantry::Moxel::Privacy {

namespace {
struct Lists {
    std::vector<PrivacyUtils::PrivacyLinkFactory> factories;
    // Factories below this index are not called again, even if they threw or gave no usable link.
    size_t asked = 0;  // factories made and asked so far
    std::vector<PrivacyInfo> analytics;
    std::vector<PrivacyInfo> ads;
};
Lists& L() {
    static Lists lists;
    return lists;
}

void Build() {
    Lists& l = L();
    // Resumes where the last call stopped, so a link registered after a first read still gets in,
    // and none is entered twice.
    for (; l.asked < l.factories.size(); ++l.asked) {
        const auto& factory = l.factories[l.asked];
        try {
            auto link = factory ? factory() : nullptr;
            if (!link) continue;
            PrivacyInfo info{link->GetSdkName(), link->GetPrivacyPolicyUrl()};
            if (info.Name.empty() || info.PrivacyPolicyUrl.empty()) continue;
            (link->GetSdkType() == PrivacySDKType::Ads ? l.ads : l.analytics).push_back(info);
        } catch (const std::exception& e) {
            // A throwing link loses only its own entry; the loop still advances past it.
            PrivacyLogger::Main().ErrorTag("PrivacyUtils",
                                           std::string("A privacy link failed: ") + e.what());
        }
    }
}

// Calls the named getter on Java's default Locale. A locale without a country yields an empty
// string, which differs from the nullopt of a failed call.
std::optional<std::string> LocalePart(const char* method) {
    try {
        Engine::Android::AndroidJavaObject locale =
            Engine::Android::AndroidJavaClass("java.util.Locale")
                .CallStatic<Engine::Android::AndroidJavaObject>("getDefault");
        return locale.Call<std::string>(method);
    } catch (const std::exception& e) {
        PrivacyLogger::Main().WarnTag("PrivacyUtils",
                                      std::string("Cannot read the device's locale: ") + e.what());
        return std::nullopt;
    }
}

bool IsLocalChar(char c) {
    // The cast matters because isalnum is undefined for negative char values; the 0x80 limit
    // rejects UTF-8 bytes whatever the C locale says.
    if (std::isalnum(static_cast<unsigned char>(c)) && static_cast<unsigned char>(c) < 0x80)
        return true;
    return std::string_view("!#$%&'*+/=?^_`{|}~-").find(c) != std::string_view::npos;
}

bool IsAlnum(char c) {
    return static_cast<unsigned char>(c) < 0x80 && std::isalnum(static_cast<unsigned char>(c));
}

// Splits at every dot; each piece must pass `valid`.
template <class Valid>
bool DotRuns(std::string_view text, size_t minimumRuns, Valid valid) {
    // "a..b" gives the runs "a", "" and "b", and stops at the empty one if `valid` refuses it.
    // Empty text still counts as one empty run.
    size_t runs = 0;
    size_t start = 0;
    while (true) {
        const size_t dot = text.find('.', start);
        const std::string_view run = text.substr(
            start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
        if (!valid(run)) return false;
        ++runs;
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    return runs >= minimumRuns;
}
}  // namespace

std::string PrivacyUtils::GetUserStatus() {
    return PrivacyBindings::IsFirstAppLaunch() ? "new" : "old";
}

std::string PrivacyUtils::GetAppVersion() {
    return Engine::Application::version();
}

std::string PrivacyUtils::GetSdkVersion() {
    return PrivacyBindings::SdkVersion();
}

std::optional<std::string> PrivacyUtils::GetLocale() {
    return LocalePart("getCountry");
}

std::optional<std::string> PrivacyUtils::GetLanguage() {
    return LocalePart("getLanguage");
}

bool PrivacyUtils::IsValidEmail(std::string_view address) {
    // Splits at the first @; a second one ends up in the domain, where no label may contain it.
    const size_t at = address.find('@');
    if (at == std::string_view::npos) return false;
    const std::string_view local = address.substr(0, at);
    const std::string_view domain = address.substr(at + 1);
    const bool localOk = DotRuns(local, 1, [](std::string_view run) {
        if (run.empty()) return false;
        for (char c : run)
            if (!IsLocalChar(c)) return false;
        return true;
    });
    if (!localOk) return false;
    return DotRuns(domain, 2, [](std::string_view label) {
        // The empty test has to come first, since front() and back() need at least one character.
        if (label.empty() || !IsAlnum(label.front()) || !IsAlnum(label.back())) return false;
        for (char c : label)
            if (!IsAlnum(c) && c != '-') return false;
        return true;
    });
}

void PrivacyUtils::RegisterPrivacyLink(PrivacyLinkFactory factory) {
    L().factories.push_back(std::move(factory));
}

const std::vector<PrivacyInfo>& PrivacyUtils::GetAnalyticsPrivacyInfos() {
    Build();
    return L().analytics;
}

const std::vector<PrivacyInfo>& PrivacyUtils::GetAdsPrivacyInfos() {
    Build();
    return L().ads;
}

void PrivacyUtils::AddAdsPrivacyInfos(const std::vector<PrivacyInfo>& infos) {
    // Asks the registered links first, so their ads entries come before the ones given here.
    Build();
    for (const auto& info : infos)
        if (!info.Name.empty() && !info.PrivacyPolicyUrl.empty()) L().ads.push_back(info);
}

std::vector<std::string> PrivacyUtils::GetPrivacyPolicyUrls() {
    std::vector<std::string> urls;
    for (const auto& info : GetAnalyticsPrivacyInfos()) urls.push_back(info.PrivacyPolicyUrl);
    for (const auto& info : GetAdsPrivacyInfos()) urls.push_back(info.PrivacyPolicyUrl);
    return urls;
}

std::string PrivacyUtils::GetPrivacyPolicyList() {
    std::string joined;
    for (const auto& url : GetPrivacyPolicyUrls()) {
        if (!joined.empty()) joined += ",";
        joined += url;
    }
    return joined;
}

void PrivacyUtils::Reset() {
    // Clears `asked` together with the factories; a leftover count would make Build skip newly
    // registered links.
    L() = Lists();
}

}  // namespace Zantry::Moxel::Privacy
