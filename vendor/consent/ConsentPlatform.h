#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "vendor/consent/Campaign.h"
#include "vendor/consent/IConsentListener.h"
#include "vendor/consent/MessageLanguage.h"
#include "vendor/consent/PrivacyManagerTab.h"
#include "vendor/consent/UserConsents.h"

namespace Vendor::Consent {

class ConsentPlatformStandIn;

// Stand-in for the consent-management platform's SDK: one process-wide instance, used on
// the main thread while the engine is playing. A message is due while the player has not
// chosen yet (the choice is kept in the key-value store); it shows as a simple screen with
// "Accept all" and "Reject all". Every answer reaches the registered listener at a later
// frame, as the real platform answers asynchronously.
class ConsentPlatform {
public:
    static ConsentPlatform& Instance();

    void Initialize(int32_t accountId, int32_t propertyId, const std::string& propertyName,
                    MessageLanguage language, std::vector<Campaign> campaigns, CampaignsEnv env,
                    int64_t messageTimeoutInSeconds);
    bool IsInitialized() const { return initialized_; }

    // Shows the consent message when one is due, else reports the stored consents.
    void LoadMessage();
    // Shows the privacy manager, whatever was chosen before.
    void LoadPrivacyManager(CampaignType campaign, const std::string& privacyManagerId,
                            PrivacyManagerTab tab);
    // Forgets the stored choice: the next message is due again.
    void ClearAllData();
    void SetDebugLogging(bool enabled);
    bool DebugLogging() const { return debugLogging_; }

    // The one listener; a later registration replaces it. Dropped once it expires.
    void RegisterListener(std::weak_ptr<IConsentListener> listener);

    // The stored consents; none before the player chose.
    std::optional<UserConsents> GetLocalConsents() const;

    // The runner calls this once a frame.
    void Tick();
    // The message screen calls this with the player's choice.
    enum class Choice { AcceptAll, RejectAll, Close };
    void OnPlayerChoice(Choice choice);

private:
    friend class ConsentPlatformStandIn;
    enum class Kind { Message, PrivacyManager };
    struct Pending {
        double due = 0;
        std::function<void()> run;
    };

    ConsentPlatform() = default;
    void Record(const std::string& call, const std::string& detail);
    void Load(Kind kind);
    void Later(double delaySeconds, std::function<void()> run);
    void EnsureRunner();
    void ShowScreen(Kind kind);
    void CloseScreen();
    UserConsents BuildConsents() const;
    std::shared_ptr<IConsentListener> Listener() const;
    void DeliverError(const std::string& message);
    void Reset();

    bool initialized_ = false;
    int32_t accountId_ = 0;
    int32_t propertyId_ = 0;
    std::string propertyName_;
    MessageLanguage language_ = MessageLanguage::English;
    std::vector<Campaign> campaigns_;
    CampaignsEnv env_ = CampaignsEnv::Public;
    int64_t messageTimeoutInSeconds_ = 30;
    bool debugLogging_ = true;
    bool loading_ = false;
    std::optional<Kind> shown_;
    std::weak_ptr<IConsentListener> listener_;
    std::vector<Pending> pending_;

    // Scripting (ConsentPlatformStandIn).
    double latencySeconds_ = 0;
    std::optional<std::string> failure_;
    bool unresponsive_ = false;
    bool withoutGdpr_ = false;
    bool withoutStatus_ = false;
    std::vector<std::string> vendors_{"analytics-partner", "ads-partner"};
    struct Call {
        std::string call;
        std::string detail;
    };
    std::vector<Call> calls_;
};

}  // namespace Vendor::Consent
