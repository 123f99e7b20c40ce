#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "sdk/core/IDisposable.h"
#include "sdk/startup/privacy/ConsentInsightsParams.h"
#include "sdk/startup/privacy/DataRequestParameters.h"
#include "sdk/startup/privacy/IConsentManagementProvider.h"
#include "sdk/startup/privacy/NeedConsent.h"
#include "sdk/startup/privacy/PrivacyConsent.h"
#include "sdk/startup/privacy/PrivacyCore.h"
#include "sdk/startup/privacy/PrivacyEnvironment.h"
#include "sdk/startup/privacy/PrivacyUpdate.h"

namespace Zantry::Moxel::Privacy {

// The consent gate. Loads the cached consent, asks the privacy service whether consent is
// needed, has the consent platform (inside the GDPR area, when one is registered) or the
// SDK's own consent screen ask the player, reports the consent, and hands the result to
// the host as a GdprConsent. Work that must wait (no internet, a game in progress) waits on
// the chain points the host raises. Lives in the locator under IPrivacyCore as a shared
// pointer; everything runs on the main thread.
class PrivacyManager final : public PrivacyCore,
                             public Core::IDisposable,
                             public std::enable_shared_from_this<PrivacyManager> {
public:
    static constexpr const char* kIsOverSixteenKey = "Zantry.Moxel.Privacy.IsOverSixteen";
    static constexpr const char* kAdsConsentKey = "Zantry.Moxel.Privacy.AdsConsent";
    static constexpr const char* kAnalyticsConsentKey = "Zantry.Moxel.Privacy.AnalyticsConsent";
    static constexpr const char* kPrivacyVersionKey = "Zantry.Moxel.Privacy.PrivacyVersion";
    static constexpr const char* kNeedSendConsentKey = "Zantry.Moxel.Privacy.NeedSendConsent";
    static constexpr const char* kLastConsentDateKey = "Zantry.Moxel.Privacy.LastConsentDate";
    static constexpr const char* kAdTrackingEnabledKey = "Zantry.Moxel.Privacy.AdTrackingEnabled";
    static constexpr const char* kListKey = "Zantry.Moxel.Privacy.List";
    static constexpr const char* kUserRequestedToBeForgottenKey =
        "Zantry.Moxel.Privacy.UserRequestedToBeForgotten";

    static constexpr int CONSENT_VALIDITY_PERIOD_IN_DAY = 182;
    // The longest wait for each identifier read before its failure values are used.
    static constexpr double kIdentifierTimeoutSeconds = 10;

    Engine::Task<void> Instantiate(std::shared_ptr<const ZantrySettings> settings) override;
    void Initialize(const PrivacyManagerParameters& parameters) override;
    void AddAdsPrivacyPolicyUrls(const std::vector<PrivacyInfo>& privacyInfos) override;
    std::string GetAdvertisingId(bool zeroWhenTrackingDisabled) const override;
    bool UserRequestedToBeForgotten() const override;
    void OpenPrivacySettings(std::function<void()> onClosed) override;
    void ShowPrivacyAuthorization() override;
    std::string GetCmpName() const override;
    std::string GetCmpConfiguration() const override;
    void ClearCMPCache() override;
    int32_t GetEnvironment() const override;
    void CacheEnvironment(int32_t environment) override;

    // Ends the waits in progress (the consent screen's answer) and drops pending work.
    void Dispose() override;

    // A synchronisation reached the service or the player answered.
    bool IsInitialized() const { return isInitialized_; }
    // GDPR applies and a consent platform was taken from the locator.
    bool IsCmpActive() const { return gdprApplicable_ && provider_ != nullptr; }
    const std::optional<GdprConsent>& CurrentConsent() const { return consent_; }

private:
    void TrySynchronizeWithServer();
    Engine::Task<void> SynchronizeWithServer();
    void OnSynchronizeWithServerEnd(bool success);
    void TryUpdateConsent();
    Engine::Task<void> UpdateConsent();
    Engine::Task<PrivacyConsent> AskConsent();
    bool NeedUpdateLocalConsent() const;
    void TrySendConsent();
    Engine::Task<void> SendConsent();

    Engine::Task<void> UpdatePrivacyConsent(PrivacyUpdate change, bool cmpScreen);
    Engine::Task<bool> UpdateUserConsent(PrivacyUpdate change);
    void UpdateCachedConsent(const PrivacyUpdate& change);
    Engine::Task<void> OpenCmpPrivacySettings();
    Engine::Task<void> DeleteData(std::string email);
    Engine::Task<void> RequestAccessToData(std::string email);
    void CloseSettings(bool cmpScreen);
    void InvokeSettingsClosed();

    void InitializeScreens(std::optional<std::string> texts);
    void CacheConsent(const PrivacyConsent& consent);
    GdprConsent RecordFromAnswer(bool ads, bool analytics) const;
    GdprConsent FailureRecord() const;
    ConsentInsightsParams Insights(bool ads, bool analytics) const;
    DataRequestParameters DataRequest(const std::string& email, const std::string& vendorId) const;
    std::shared_ptr<IConsentManagementProvider> Provider() const;
    std::shared_ptr<IPrivacyAPI> Api();
    std::shared_ptr<UI::IPrivacyUIManager> Ui();
    Engine::Delegate<void()> SyncHandler();
    Engine::Delegate<void()> SendHandler();
    Engine::Delegate<void()> UpdateHandler();
    // Lets an asynchronous step run on; its failure is logged.
    static void Forget(const Engine::Task<void>& task, const char* what);

    PrivacyManagerParameters params_;
    std::shared_ptr<const ZantrySettings> settings_;
    bool isInitialized_ = false;
    bool sentCmpRegistered_ = false;
    bool alreadyAppliedGdpr_ = false;
    bool updating_ = false;
    std::optional<NeedConsent> serverConsent_;
    std::function<void()> onSettingsClosed_;
    std::shared_ptr<IConsentManagementProvider> provider_;
    Engine::Event<> onInternetAvailable_;
    Engine::Event<> onGameStarted_;
    Engine::Event<> onGameFinished_;
    // Identities of the pending steps on the chain points.
    char syncKey_ = 0;
    char sendKey_ = 0;
    char updateKey_ = 0;
    char forwarderKey_ = 0;
};

}  // namespace Zantry::Moxel::Privacy
