/*
 * Plays the consent platform inside the process. A load or a player's choice queues a function
 * with a due time in pending_, and a hidden runner component calls Tick each frame to run what is
 * due and so reach the listener. loading_ and shown_ allow one load or screen at a time. The
 * player's choice lives in PlayerPrefs, so it outlasts this instance and Reset. Initialize has to
 * come before a load, or the load ends in an error.
 */
#include "vendor/consent/ConsentPlatform.h"

#include <sstream>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/storage/Guid.h"
#include "engine/storage/PlayerPrefs.h"
#include "vendor/consent/ConsentMessageScreen.h"

namespace Vendor::Consent {

namespace {
// Whether this key exists matters as much as its value: a missing key means that the player has
// not chosen, while 0 is a stored rejection.
constexpr const char* kChoiceKey = "ConsentPlatform.Gdpr.Choice";  // 1 accepted, 0 rejected
constexpr const char* kUuidKey = "ConsentPlatform.Gdpr.Uuid";
// Each listed vendor gets a grant entry for each of these purposes, with the same value as its
// overall grant.
constexpr const char* kPurposes[] = {"1", "2", "3", "4", "7", "9", "10"};

// Drives the platform's delayed answers from the frame loop.
class ConsentPlatformRunner : public Engine::Component {
public:
    void Update() override { ConsentPlatform::Instance().Tick(); }
};

// A function-local static is built on first use, so it does not depend on the order in which other
// globals are initialised.
Engine::Ref<ConsentPlatformRunner>& Runner() {
    static Engine::Ref<ConsentPlatformRunner> runner;
    return runner;
}
Engine::Ref<ConsentMessageScreen>& Screen() {
    static Engine::Ref<ConsentMessageScreen> screen;
    return screen;
}

// Real time rather than scaled game time, so pausing the game does not hold back an answer or the
// time-out.
double Now() {
    return Engine::Time::realtimeSinceStartupAsDouble();
}

const char* CampaignName(CampaignType type) {
    return type == CampaignType::Gdpr ? "gdpr" : "usnat";
}
}  // namespace

ConsentPlatform& ConsentPlatform::Instance() {
    static ConsentPlatform instance;
    return instance;
}

// The call goes into calls_ whether or not logging is on, since ConsentPlatformStandIn reads it
// there.
void ConsentPlatform::Record(const std::string& call, const std::string& detail) {
    calls_.push_back({call, detail});
    if (debugLogging_) Engine::Debug::Log("[ConsentPlatform] " + call + " " + detail);
}

// Stores the settings and records them as one line. Calling it again overwrites them but leaves
// the listener, pending answers and the stored choice alone.
void ConsentPlatform::Initialize(int32_t accountId, int32_t propertyId,
                                 const std::string& propertyName, MessageLanguage language,
                                 std::vector<Campaign> campaigns, CampaignsEnv env,
                                 int64_t messageTimeoutInSeconds) {
    accountId_ = accountId;
    propertyId_ = propertyId;
    propertyName_ = propertyName;
    language_ = language;
    campaigns_ = std::move(campaigns);
    env_ = env;
    messageTimeoutInSeconds_ = messageTimeoutInSeconds;
    initialized_ = true;

    std::ostringstream detail;
    detail << "accountId=" << accountId << " propertyId=" << propertyId
           << " propertyName=" << propertyName << " language=" << MessageLanguageName(language)
           << " env=" << (env == CampaignsEnv::Stage ? "Stage" : "Public")
           << " timeout=" << messageTimeoutInSeconds << " campaigns=";
    // Commas separate both campaigns and parameters. A Gdpr campaign with a=1 and b=2 followed by
    // a bare Usnat one gives "gdpr(a=1,b=2),usnat()".
    for (size_t i = 0; i < campaigns_.size(); ++i) {
        if (i) detail << ",";
        detail << CampaignName(campaigns_[i].type) << "(";
        for (size_t t = 0; t < campaigns_[i].targetingParams.size(); ++t) {
            if (t) detail << ",";
            detail << campaigns_[i].targetingParams[t].key << "="
                   << campaigns_[i].targetingParams[t].value;
        }
        detail << ")";
    }
    Record("Initialize", detail.str());
}

void ConsentPlatform::LoadMessage() {
    Record("LoadMessage", "");
    Load(Kind::Message);
}

// The campaign, id and tab go into the record alone; the screen that opens is the same for each of
// them.
void ConsentPlatform::LoadPrivacyManager(CampaignType campaign, const std::string& privacyManagerId,
                                         PrivacyManagerTab tab) {
    Record("LoadPrivacyManager", std::string(CampaignName(campaign)) + " pmId=" + privacyManagerId +
                                     " tab=" + std::to_string(static_cast<int>(tab)));
    Load(Kind::PrivacyManager);
}

// Removes the uuid along with the choice, so the next choice creates a new one. A screen already
// up stays up.
void ConsentPlatform::ClearAllData() {
    Record("ClearAllData", "");
    Engine::PlayerPrefs::DeleteKey(kChoiceKey);
    Engine::PlayerPrefs::DeleteKey(kUuidKey);
    Engine::PlayerPrefs::Save();
}

void ConsentPlatform::SetDebugLogging(bool enabled) {
    // Set before Record, so switching logging on is itself logged, while switching it off is
    // merely recorded.
    debugLogging_ = enabled;
    Record("SetDebugLogging", enabled ? "true" : "false");
}

// Holds the listener weakly: the caller must keep it alive, and answers that come due after it is
// gone are dropped.
void ConsentPlatform::RegisterListener(std::weak_ptr<IConsentListener> listener) {
    listener_ = std::move(listener);
}

// Tests for the key itself, because BuildConsents returns a record even when no choice is stored.
std::optional<UserConsents> ConsentPlatform::GetLocalConsents() const {
    if (!Engine::PlayerPrefs::HasKey(kChoiceKey)) return std::nullopt;
    return BuildConsents();
}

// The returned shared pointer keeps the listener alive while the caller is using it, even if a
// callback drops the last other reference.
std::shared_ptr<IConsentListener> ConsentPlatform::Listener() const {
    return listener_.lock();
}

// Queues run for the first Tick at or after the delay. A delay of 0 still waits for a Tick, so no
// answer arrives inside the call that caused it.
void ConsentPlatform::Later(double delaySeconds, std::function<void()> run) {
    EnsureRunner();
    pending_.push_back({Now() + delaySeconds, std::move(run)});
}

// Makes the hidden object that drives Tick, once, and keeps it across scene loads so that pending
// answers survive a scene change.
void ConsentPlatform::EnsureRunner() {
    if (Runner()) return;
    Engine::GameObject* object = Engine::GameObject::Create("ConsentPlatform");
    object->hideFlags = Engine::HideFlags::HideAndDontSave;
    Engine::World::DontDestroyOnLoad(object);
    Runner() = object->AddComponent<ConsentPlatformRunner>();
}

// Moves the due entries out of pending_ before running them. A callback may call Later, which
// grows pending_ and would invalidate the iterators; what it adds waits for a later Tick. Entries
// due together run in the order they were queued, not by due time.
void ConsentPlatform::Tick() {
    const double now = Now();
    std::vector<Pending> due;
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (it->due <= now) {
            due.push_back(std::move(*it));
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& p : due) p.run();
}

void ConsentPlatform::DeliverError(const std::string& message) {
    // Cleared before the callback, so a listener may start a new load from within OnConsentError.
    loading_ = false;
    if (auto l = Listener()) l->OnConsentError(ConsentError(message));
}

// Decides how a load ends: refused, unanswered, timed out or answered after the latency. Latency
// and unresponsiveness are read here, at the start, but the failure and the stored choice are read
// when the answer comes due.
void ConsentPlatform::Load(Kind kind) {
    if (!initialized_) {
        Later(0, [this] { DeliverError("The platform was used before Initialize."); });
        return;
    }
    if (loading_ || shown_) {
        // Does not use DeliverError, because that would clear loading_ and so release the load
        // still under way.
        Later(0, [this] {
            if (auto l = Listener())
                l->OnConsentError(ConsentError("A message is already loading."));
        });
        return;
    }
    loading_ = true;
    // loading_ stays set, so further loads are refused meanwhile.
    if (unresponsive_) return;  // the answer never comes
    const double timeout = static_cast<double>(messageTimeoutInSeconds_);
    // With a latency of 5 and a time-out of 2, the error comes after 2 seconds. A latency equal to
    // the time-out still gets a normal answer.
    if (latencySeconds_ > timeout) {
        Later(timeout, [this] {
            DeliverError("The message could not be loaded within " +
                         std::to_string(messageTimeoutInSeconds_) + " s.");
        });
        return;
    }
    Later(latencySeconds_, [this, kind] {
        if (failure_) {
            DeliverError(*failure_);
            return;
        }
        loading_ = false;
        // The privacy manager opens regardless of a stored choice; the message needs that choice
        // to be missing.
        const bool due = kind == Kind::PrivacyManager || !Engine::PlayerPrefs::HasKey(kChoiceKey);
        if (!due) {
            const UserConsents consents = BuildConsents();
            if (auto l = Listener()) l->OnConsentReady(consents);
            return;
        }
        // The screen exists before OnConsentUIReady runs, so the listener can rely on it being up.
        ShowScreen(kind);
        if (auto l = Listener()) l->OnConsentUIReady();
    });
}

void ConsentPlatform::ShowScreen(Kind kind) {
    shown_ = kind;
    Screen() = ConsentMessageScreen::Create(kind == Kind::PrivacyManager);
}

// Clears shown_ first, so the platform counts as closed at once, whenever the engine removes the
// object. Does no harm when no screen is up.
void ConsentPlatform::CloseScreen() {
    shown_.reset();
    if (ConsentMessageScreen* screen = Screen().Get())
        Engine::Object::Destroy(screen->gameObject());
    Screen() = nullptr;
}

// Stores the choice and closes the screen at once, then tells the listener on a later Tick. Close
// stores nothing and is reported as Dismiss.
void ConsentPlatform::OnPlayerChoice(Choice choice) {
    // A second press after the screen has closed ends here, so a choice is reported once.
    if (!shown_) return;
    ActionType action = ActionType::Dismiss;
    if (choice != Choice::Close) {
        const bool accepted = choice == Choice::AcceptAll;
        Engine::PlayerPrefs::SetInt(kChoiceKey, accepted ? 1 : 0);
        // The uuid is made with the first choice and kept when the player changes their mind
        // later.
        if (!Engine::PlayerPrefs::HasKey(kUuidKey))
            Engine::PlayerPrefs::SetString(kUuidKey, Engine::Guid::NewGuid().ToString());
        Engine::PlayerPrefs::Save();
        action = accepted ? ActionType::AcceptAll : ActionType::RejectAll;
    }
    CloseScreen();
    // One queued function makes the three callbacks, which fixes their order: action, UI finished,
    // consents ready. The consents are built at that moment from what is then stored.
    Later(0, [this, action] {
        auto l = Listener();
        if (!l) return;
        l->OnConsentAction({CampaignType::Gdpr, action});
        l->OnConsentUIFinished();
        l->OnConsentReady(BuildConsents());
    });
}

// Turns the stored choice into the record the listener gets. With no choice stored, the GDPR part
// is present but its status keeps its defaults and no vendor is listed.
UserConsents ConsentPlatform::BuildConsents() const {
    UserConsents consents;
    if (withoutGdpr_) return consents;
    GdprConsentRecord gdpr;
    gdpr.uuid = Engine::PlayerPrefs::GetString(kUuidKey);
    gdpr.applies = true;
    // The consent string and the grants are filled in within this branch too, so leaving out the
    // status leaves them out as well.
    if (!withoutStatus_) {
        ConsentRecordStatus status;
        if (Engine::PlayerPrefs::HasKey(kChoiceKey)) {
            const bool accepted = Engine::PlayerPrefs::GetInt(kChoiceKey) == 1;
            status.consentedAll = accepted;
            status.rejectedAny = !accepted;
            gdpr.consentString = accepted ? "CP-all" : "CP-none";
            // Grants are all or nothing: after a rejection each vendor is still listed, with false
            // for itself and for each purpose.
            for (const auto& vendor : vendors_) {
                VendorGrant grant;
                grant.granted = accepted;
                for (const char* purpose : kPurposes) grant.purposeGrants[purpose] = accepted;
                gdpr.grants[vendor] = grant;
            }
        }
        gdpr.status = status;
    }
    consents.gdpr = gdpr;
    return consents;
}

// Destroys the engine objects first, while they can still be reached, then assigns a fresh
// instance over this one, which drops the listener, the queue and the scripting.
void ConsentPlatform::Reset() {
    CloseScreen();
    if (ConsentPlatformRunner* runner = Runner().Get())
        Engine::Object::Destroy(runner->gameObject());
    Runner() = nullptr;
    *this = ConsentPlatform();
}

}  // namespace Vendor::Consent
