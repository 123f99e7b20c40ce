/*
 * Simulates the Google Mobile Ads SDK inside the engine. API calls are logged as text, and their
 * delayed results run as coroutines on the Plugin component, which also draws the ads. Most
 * callbacks go through RunOnSdkThread, and game code can get back to the frame update with
 * MobileAdsEventExecutor. A full-screen ad goes from NewAd through ShowCard, OpenCard and RunCard
 * to CloseCard; preloaders and banners schedule their own next loads. All of it reads one State,
 * whose script sets delays and failures and whose generation lets Reset drop work scheduled
 * earlier.
 */
#include "vendor/google-mobile-ads/MobileAds.h"

#include <cmath>
#include <deque>
#include <sstream>
#include <thread>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/render/Render.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "vendor/google-mobile-ads/Ads.h"
#include "vendor/google-mobile-ads/Mediation.h"
#include "vendor/google-mobile-ads/StandIn.h"

namespace Vendor::GoogleMobileAds {

namespace {

using Engine::Color;
using Engine::Vector2;
using Engine::UI::RectTransform;

constexpr const char* kRootName = "GoogleMobileAdsStandIn";

// Holds ads of both types as base pointers; kind decides which type a fill creates, and DequeueAd
// casts back without a check.
struct PreloadSlot {
    AdKind kind = AdKind::Interstitial;
    PreloadConfiguration configuration;
    std::deque<std::shared_ptr<FullScreenAd>> buffer;
    std::function<void(const std::string&, const ResponseInfo&)> onPreloaded;
    std::function<void(const std::string&, const AdError&)> onFailed;
    std::function<void(const std::string&)> onExhausted;
    // True while one fill is scheduled, so repeated Refill calls don't start parallel fills.
    bool filling = false;
};

struct State {
    std::mutex mutex;
    GoogleMobileAdsStandIn::Script script;
    std::vector<std::string> calls;
    std::map<std::string, PreloadSlot> preloads;
    std::string lastRefreshConfiguration;
    bool bannerVisible = false;
    // Raised by Reset. Delayed work remembers the value it started with and gives up when it
    // differs.
    int generation = 0;
    // Shared by full-screen ads and banner loads, so response ids are unique between two resets.
    int adCounter = 0;
};

State& S() {
    static auto* state = new State;
    return *state;
}

// Separate from the State mutex, so queueing an action doesn't compete with logging calls.
std::mutex& QueueMutex() {
    static auto* mutex = new std::mutex;
    return *mutex;
}
std::vector<std::function<void()>>& Queue() {
    static auto* queue = new std::vector<std::function<void()>>;
    return *queue;
}

void Record(const std::string& call) {
    std::lock_guard<std::mutex> lock(S().mutex);
    S().calls.push_back(call);
}

std::string Flag(bool value) {
    return value ? "true" : "false";
}

// The network's consent call, recorded; it throws when the script names its network.
void Network(const std::string& network, const std::string& call) {
    // Logged before the check, so a call that throws is still in the list. The script must hold
    // the same network name as the one passed here, spaces included.
    Record(network + "." + call);
    if (S().script.throwingNetwork == network)
        throw std::runtime_error(network + " mediation adapter is not in this build");
}

// The first response after a reset is "response-1"; for the ad unit "unit-a" its adapter instance
// is "instance-unit-a".
ResponseInfo NewResponse(const std::string& adUnitId) {
    const int n = ++S().adCounter;
    ResponseInfo info;
    info.ResponseId = "response-" + std::to_string(n);
    info.ResponseExtras = std::map<std::string, std::string>{
        {"mediation_ab_test_name", "Control"}, {"mediation_group_name", "Default Group"}};
    info.LoadedAdapterResponseInfo =
        AdapterResponseInfo{"StandInNetwork", "instance-" + adUnitId, "Stand-in instance"};
    return info;
}

// Counts down per ad created, not per attempt to show: with unshowableAds at 2 the next two ads
// can't be shown and the third can. Zero or less makes every new ad showable.
bool TakeShowable() {
    if (S().script.unshowableAds <= 0) return true;
    --S().script.unshowableAds;
    return false;
}

template <class Ad>
std::shared_ptr<Ad> NewAd(const std::string& adUnitId) {
    return std::make_shared<Ad>(Ad::kKind, adUnitId, NewResponse(adUnitId), TakeShowable());
}

// Anchors are fractions of the parent. With no extra size and no offset the area is exactly the
// span between them, so {0,0} to {1,1} covers the parent.
RectTransform* Area(const std::string& name, Engine::Transform* parent, Vector2 min, Vector2 max) {
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->SetAnchors(min, max);
    rt->SetSizeDelta({0, 0});
    rt->SetAnchoredPosition({0, 0});
    return rt;
}

Engine::UI::Label* Text(const std::string& name, Engine::Transform* parent, Vector2 min,
                        Vector2 max, const std::string& text, float size) {
    RectTransform* rt = Area(name, parent, min, max);
    auto* label = rt->gameObject()->AddComponent<Engine::UI::Label>();
    label->text = text;
    label->fontSize = size;
    label->color = Color(0.1f, 0.1f, 0.12f, 1);
    // Keeps the text from catching a click meant for the button beneath it.
    label->raycastTarget = false;
    return label;
}

// The plug-in's main-thread side: drains the executor queue in the frame update, runs
// delayed SDK work and draws the full-screen card and the banner strip.
class Plugin final : public Engine::Component {
public:
    // Creates the plug-in on first use. Current() only looks for it, which suits callers such as
    // Hide and Reset that have nothing to do when none exists.
    static Plugin& Get() {
        if (Plugin* live = Current()) return *live;
        Engine::GameObject* object = Engine::GameObject::Create(kRootName);
        Engine::Object::DontDestroyOnLoad(object);
        return *object->AddComponent<Plugin>();
    }
    static Plugin* Current() { return Live().Get(); }

    // Runs the action on a later frame, after `seconds` of real time at least.
    void Later(float seconds, std::function<void()> action) {
        // The generation is read now, when the work is scheduled, so a Reset during the wait is
        // noticed.
        StartCoroutine(After(S().generation, seconds, std::move(action)));
    }

    void Awake() override {
        Live() = this;
        auto* canvas = gameObject()->AddComponent<Engine::UI::Canvas>();
        canvas->sortingOrder = 31000;
        BuildViews();
    }
    void OnDestroy() override {
        // Without this the game would stay at time scale 0 if the plug-in were destroyed under an
        // open card.
        if (_ad) Engine::Time::SetTimeScale(_prevTimeScale);
        // Clears the reference only if it still points here, so a newer plug-in isn't forgotten.
        if (Live().Get() == this) Live().Reset();
    }
    void Update() override { MobileAdsEventExecutor::RunPending(); }

    void OpenCard(std::shared_ptr<FullScreenAd> ad, std::function<void(const Reward&)> onReward);
    void CloseCard();
    // Uses the open card's callback, or else the one CloseCard kept. Both are cleared afterwards,
    // so one card pays out at most once, and with neither set nothing happens.
    void GrantReward() {
        // The SDK may grant the reward of a closed card a moment later.
        if (auto onReward = _onReward ? _onReward : _lastReward)
            GoogleMobileAdsStandIn::RunOnSdkThread([onReward] { onReward(Reward{"coins", 1}); });
        _onReward = nullptr;
        _lastReward = nullptr;
    }
    // An empty string means that no card is open; ShowCard relies on this to refuse a second one.
    std::string CardOnScreen() const {
        if (!_ad) return {};
        return _ad->Kind() == AdKind::Interstitial ? "interstitial" : "rewarded";
    }
    void SetBannerStrip(bool visible) {
        if (_bannerStrip) _bannerStrip->SetActive(visible);
    }

private:
    static Engine::Ref<Plugin>& Live() {
        static auto* live = new Engine::Ref<Plugin>;
        return *live;
    }
    // The parameters are taken by value because they must live in the coroutine across its waits.
    // Even a delay of 0 or less waits one frame, so the action never runs inside the call that
    // scheduled it.
    static Engine::Routine After(int generation, float seconds, std::function<void()> action) {
        co_await Engine::NextFrame();
        if (seconds > 0) co_await Engine::WaitForSecondsRealtime(seconds);
        if (generation == S().generation) action();
    }
    Engine::Routine RunCard(int cardId);
    Engine::GameObject* FullscreenView(const std::string& name, const std::string& title,
                                       Engine::Ref<Engine::UI::Button>& close);
    void BuildViews();

    Engine::Ref<Engine::GameObject> _interstitialView;
    Engine::Ref<Engine::GameObject> _rewardedView;
    Engine::Ref<Engine::UI::Button> _interstitialClose;
    Engine::Ref<Engine::UI::Button> _rewardedClose;
    Engine::Ref<Engine::UI::Label> _countdown;
    Engine::Ref<Engine::GameObject> _bannerStrip;
    std::shared_ptr<FullScreenAd> _ad;
    std::function<void(const Reward&)> _onReward;
    // Callback of a card that was closed before its reward was granted, kept for a late
    // GrantReward.
    std::function<void(const Reward&)> _lastReward;
    // Raised on opening and on closing: the first card runs as 1, closing makes it 2, the next
    // card runs as 3. A RunCard left from an earlier card sees the difference and stops.
    int _cardId = 0;
    float _prevTimeScale = 1;
};

// Builds one hidden full-screen view and hands its close button back through the reference. The
// outer slot stays active; only the inner view, which is returned, is switched on and off.
Engine::GameObject* Plugin::FullscreenView(const std::string& name, const std::string& title,
                                           Engine::Ref<Engine::UI::Button>& close) {
    RectTransform* slot = Area(name, transform(), {0, 0}, {1, 1});
    RectTransform* view = Area("View", slot->transform(), {0, 0}, {1, 1});
    view->gameObject()->AddComponent<Engine::UI::Image>()->color = Color(0.92f, 0.95f, 0.98f, 1);
    Text("Title", view->transform(), {0.05f, 0.55f}, {0.95f, 0.7f}, title, 64);
    Text("Hint", view->transform(), {0.05f, 0.45f}, {0.95f, 0.55f}, "Google Mobile Ads (stand-in)",
         36);
    RectTransform* rt = Area("CloseButton", view->transform(), {0.72f, 0.89f}, {0.96f, 0.96f});
    auto* image = rt->gameObject()->AddComponent<Engine::UI::Image>();
    image->color = Color(0.2f, 0.2f, 0.22f, 0.9f);
    auto* button = rt->gameObject()->AddComponent<Engine::UI::Button>();
    button->targetGraphic = image;
    Text("Label", rt->transform(), {0, 0}, {1, 1}, "Close", 40)->color = Color::white();
    button->onClick.AddListener(Engine::Delegate<void()>::Keyed(this, [this] { CloseCard(); }));
    close = button;
    view->gameObject()->SetActive(false);
    return view->gameObject();
}

void Plugin::BuildViews() {
    _interstitialView = FullscreenView("Interstitial", "Interstitial ad", _interstitialClose);
    _rewardedView = FullscreenView("Rewarded", "Rewarded ad", _rewardedClose);
    // A child of the rewarded view, so it appears and disappears with it.
    _countdown =
        Text("Countdown", _rewardedView->transform(), {0.05f, 0.89f}, {0.65f, 0.96f}, "", 40);
    // Anchored to the full width of the bottom edge with the pivot at its foot, so the height
    // extends upwards. The strip's height is read from the script once, here, and its place
    // doesn't depend on a banner's AdPosition.
    RectTransform* strip = Area("Banner", transform(), {0, 0}, {1, 0});
    strip->SetPivot({0.5f, 0});
    strip->SetSizeDelta({0, S().script.bannerHeightPixels});
    strip->gameObject()->AddComponent<Engine::UI::Image>()->color = Color(0.25f, 0.4f, 0.3f, 1);
    Text("Label", strip->transform(), {0, 0}, {1, 1}, "Banner ad (stand-in)", 36)->color =
        Color::white();
    _bannerStrip = strip->gameObject();
    _bannerStrip->SetActive(false);
}

// The caller must have made sure that no card is open. Otherwise the time scale saved below would
// be the 0 of the first card, and closing would leave the game standing still.
void Plugin::OpenCard(std::shared_ptr<FullScreenAd> ad,
                      std::function<void(const Reward&)> onReward) {
    _ad = std::move(ad);
    _onReward = std::move(onReward);
    const int cardId = ++_cardId;
    // The ad's activity covers the game: the game loses the focus and stands still.
    _prevTimeScale = Engine::Time::timeScale();
    Engine::Time::SetTimeScale(0);
    Engine::Player::SetFocus(false);
    const bool interstitial = _ad->Kind() == AdKind::Interstitial;
    if (auto* view = (interstitial ? _interstitialView : _rewardedView).Get())
        view->SetActive(true);
    // An earlier card may have left the button visible; RunCard shows it again when this card may
    // be closed.
    if (auto* close = (interstitial ? _interstitialClose : _rewardedClose).Get())
        close->gameObject()->SetActive(false);
    StartCoroutine(RunCard(cardId));
}

Engine::Routine Plugin::RunCard(int cardId) {
    const int generation = S().generation;
    // A reference of its own, because CloseCard empties _ad while this coroutine may be waiting.
    std::shared_ptr<FullScreenAd> ad = _ad;
    co_await Engine::NextFrame();
    if (cardId != _cardId || generation != S().generation) co_return;
    const AdValue value{S().script.paidMicros, AdValue::Precise, "USD"};
    GoogleMobileAdsStandIn::RunOnSdkThread([ad, value] { ad->OnAdPaid.Invoke(value); });
    Engine::UI::Button* close = nullptr;
    if (ad->Kind() == AdKind::Rewarded) {
        // The first step takes the fraction and the others a full second. For 2.5 s the count
        // starts at 3 and waits 0.5, 1 and 1 s. With 0 s the loop is skipped and the reward is
        // granted at once.
        for (int left = static_cast<int>(std::ceil(S().script.rewardCountdownSeconds)); left > 0;
             --left) {
            if (_countdown) _countdown->text = "Reward in " + std::to_string(left) + " s";
            co_await Engine::WaitForSecondsRealtime(
                std::min(1.0f, S().script.rewardCountdownSeconds - static_cast<float>(left - 1)));
            if (cardId != _cardId || generation != S().generation) co_return;
        }
        if (_countdown) _countdown->text = "Reward earned";
        // Granted while the card is still open. It clears the callback, so closing the card leaves
        // nothing for a later grant.
        GrantReward();
        close = _rewardedClose.Get();
    } else {
        co_await Engine::WaitForSecondsRealtime(S().script.closeButtonDelaySeconds);
        if (cardId != _cardId || generation != S().generation) co_return;
        close = _interstitialClose.Get();
    }
    if (close) close->gameObject()->SetActive(true);
    const float autoClose = S().script.headlessAutoCloseDelaySeconds;
    // With a window the player presses the button. Without one, a negative delay keeps the card
    // open until CloseCard is called from outside.
    if (Engine::Render::isWindowed() || autoClose < 0) co_return;
    co_await Engine::WaitForSecondsRealtime(autoClose);
    if (cardId == _cardId && generation == S().generation && _ad) CloseCard();
}

// Does nothing when no card is open, so the button, the automatic close and Reset may all call it.
void Plugin::CloseCard() {
    if (!_ad) return;
    // Taken out first, so CardOnScreen() already reports no card when the focus returns below. The
    // local pointer keeps the ad alive for the closed event.
    std::shared_ptr<FullScreenAd> ad = std::move(_ad);
    _ad.reset();
    // Null if the reward was already granted; otherwise a GrantReward after closing can still pay
    // it.
    _lastReward = std::move(_onReward);
    _onReward = nullptr;
    // Stops the RunCard of this card at its next check.
    ++_cardId;
    if (_interstitialView) _interstitialView->SetActive(false);
    if (_rewardedView) _rewardedView->SetActive(false);
    Engine::Time::SetTimeScale(_prevTimeScale);
    Engine::Player::SetFocus(true);
    // The closed event comes on a later frame, after time and focus are restored, and is dropped
    // if the ad was destroyed by then.
    Later(0, [ad] {
        if (!ad->IsDestroyed())
            GoogleMobileAdsStandIn::RunOnSdkThread([ad] { ad->OnAdFullScreenContentClosed.Invoke(); });
    });
}

// Joins the pairs as "a=1,b=2"; a request without extras gives an empty string.
std::string ExtrasText(const AdRequest& request) {
    std::string out;
    for (const auto& [key, value] : request.Extras)
        out += (out.empty() ? "" : ",") + key + "=" + value;
    return out;
}

// One more ad for the preload id, after the delay, while its buffer is short.
void Refill(const std::string& preloadId);

// Runs when the delay of a Refill is over. The id is looked up again because the slot may have
// been destroyed during the wait.
template <class Ad>
void FillOnce(const std::string& preloadId) {
    auto it = S().preloads.find(preloadId);
    if (it == S().preloads.end()) return;
    PreloadSlot& p = it->second;
    // Cleared before the Refill calls below, which would otherwise return without scheduling
    // anything.
    p.filling = false;
    if (S().script.preloadFails) {
        // Copied out because the callback may destroy the slot. Nothing touches p after it has
        // run, and Refill does its own lookup.
        auto onFailed = p.onFailed;
        const AdError error(3, "No fill.");
        GoogleMobileAdsStandIn::RunOnSdkThread([onFailed, preloadId, error] {
            if (onFailed) onFailed(preloadId, error);
        });
        // Tries again after the same delay, so failures keep being reported until the script or
        // the slot changes.
        Refill(preloadId);
        return;
    }
    // A new Preload may have lowered the size during the wait.
    if (p.buffer.size() >= p.configuration.BufferSize) return;
    auto ad = NewAd<Ad>(p.configuration.AdUnitId);
    p.buffer.push_back(ad);
    auto onPreloaded = p.onPreloaded;
    const ResponseInfo response = ad->GetResponseInfo();
    GoogleMobileAdsStandIn::RunOnSdkThread([onPreloaded, preloadId, response] {
        if (onPreloaded) onPreloaded(preloadId, response);
    });
    // Ads are added one at a time: with a size of 2 and a delay of 1 s they arrive after about 1
    // and 2 s.
    Refill(preloadId);
}

void Refill(const std::string& preloadId) {
    auto it = S().preloads.find(preloadId);
    if (it == S().preloads.end() || it->second.filling) return;
    PreloadSlot& p = it->second;
    // While preloads are scripted to fail, a full buffer doesn't end the cycle, so the failure
    // callback is reached in that case too.
    if (!S().script.preloadFails && p.buffer.size() >= p.configuration.BufferSize) return;
    // A negative delay means that the buffer is never filled.
    if (S().script.preloadDelaySeconds < 0) return;
    p.filling = true;
    const bool interstitial = p.kind == AdKind::Interstitial;
    // Captures the id and kind, not the slot, which may be gone when the work runs.
    Plugin::Get().Later(S().script.preloadDelaySeconds, [preloadId, interstitial] {
        if (interstitial)
            FillOnce<InterstitialAd>(preloadId);
        else
            FillOnce<RewardedAd>(preloadId);
    });
}

// Success or failure is decided when the delay is over, from the script as it is then. The
// callback is invoked without a null check, so it must be set. A negative delay acts like 0 here
// and doesn't suppress the answer.
template <class Ad>
void DirectLoad(const std::string& adUnitId, const AdRequest& request,
                std::function<void(std::shared_ptr<Ad>, std::optional<LoadAdError>)> onLoaded) {
    Record(std::string(Ad::kKind == AdKind::Interstitial ? "InterstitialAd" : "RewardedAd") +
           ".Load(" + adUnitId + "," + ExtrasText(request) + ")");
    Plugin::Get().Later(S().script.loadDelaySeconds, [adUnitId, onLoaded] {
        std::shared_ptr<Ad> ad;
        std::optional<LoadAdError> error;
        if (S().script.loadFails)
            error = LoadAdError(3, "No fill.");
        else
            ad = NewAd<Ad>(adUnitId);
        GoogleMobileAdsStandIn::RunOnSdkThread([onLoaded, ad, error] { onLoaded(ad, error); });
    });
}

std::string KindName(AdKind kind) {
    return kind == AdKind::Interstitial ? "InterstitialAdPreloader" : "RewardedAdPreloader";
}

}  // namespace

// A broken cause goes first and throws its own text, even if a real cause is set as well. Having
// no cause also throws, so callers can't use this to ask whether there is one.
const AdError& AdError::GetCause() const {
    if (_brokenCause) throw std::logic_error(*_brokenCause);
    if (!_cause) throw MissingObjectError("Object reference not set to an instance of an object");
    return *_cause;
}

// Nested causes are written recursively: "Code: 3, Message: No fill., Cause: {Code: 1, Message:
// x}". A broken cause is not consulted, so printing such an error doesn't throw it.
std::string AdError::ToString() const {
    std::ostringstream out;
    out << "Code: " << _code << ", Message: " << _message;
    if (_cause) out << ", Cause: {" << _cause->ToString() << "}";
    return out.str();
}

// Returns the error itself so that calls can be chained. Copies of the error share the cause.
AdError& AdError::WithCause(AdError cause) {
    _cause = std::make_shared<AdError>(std::move(cause));
    return *this;
}

AdError& AdError::WithBrokenCause(std::string failure) {
    _brokenCause = std::move(failure);
    return *this;
}

// Logged as, for example, "MobileAds.SetRequestConfiguration(True,Unspecified)", the
// child-directed tag first.
void MobileAds::SetRequestConfiguration(const RequestConfiguration& c) {
    auto tag = [](RequestConfiguration::Tag t) {
        return t == RequestConfiguration::Tag::True
                   ? "True"
                   : (t == RequestConfiguration::Tag::False ? "False" : "Unspecified");
    };
    Record(std::string("MobileAds.SetRequestConfiguration(") +
           tag(c.TagForChildDirectedTreatment) + "," + tag(c.TagForUnderAgeOfConsent) + ")");
}

void MobileAds::DisableSDKCrashReporting() {
    Record("MobileAds.DisableSDKCrashReporting");
}

void MobileAds::SetiOSAppPauseOnBackground(bool pause) {
    Record("MobileAds.SetiOSAppPauseOnBackground(" + Flag(pause) + ")");
}

void MobileAds::Initialize(std::function<void(const InitializationStatus&)> onComplete) {
    Record("MobileAds.Initialize");
    // A negative delay simulates an SDK that never reports back: the callback isn't called.
    if (S().script.initializationDelaySeconds < 0) return;
    Plugin::Get().Later(S().script.initializationDelaySeconds, [onComplete] {
        // Read when the delay ends, so the script can still be changed after the call.
        const InitializationStatus status = S().script.initializationStatus;
        GoogleMobileAdsStandIn::RunOnSdkThread([onComplete, status] {
            if (onComplete) onComplete(status);
        });
    });
}

// Unlike most callbacks here, this one runs in the plug-in's coroutine, not through
// RunOnSdkThread. Null means that the inspector closed without an error; otherwise the pointer is
// valid only during the callback. The scripted error is read at the time of the call.
void MobileAds::OpenAdInspector(std::function<void(const AdError*)> onClosed) {
    Record("MobileAds.OpenAdInspector");
    const std::string failure = S().script.adInspectorError;
    Plugin::Get().Later(0, [onClosed, failure] {
        if (!onClosed) return;
        if (failure.empty()) {
            onClosed(nullptr);
        } else {
            const AdError error(0, failure);
            onClosed(&error);
        }
    });
}

void MobileAds::SetApplicationMuted(bool muted) {
    Record("MobileAds.SetApplicationMuted(" + Flag(muted) + ")");
}

// Can be called from any thread. The action waits for the next RunPending, which the plug-in calls
// in its Update.
void MobileAdsEventExecutor::ExecuteInUpdate(std::function<void()> action) {
    std::lock_guard<std::mutex> lock(QueueMutex());
    Queue().push_back(std::move(action));
}

void MobileAdsEventExecutor::RunPending() {
    std::vector<std::function<void()>> actions;
    {
        std::lock_guard<std::mutex> lock(QueueMutex());
        // Taking the whole list lets the actions run without the lock. An action may therefore
        // queue another one, which runs on the next call and not in this loop.
        actions.swap(Queue());
    }
    for (auto& action : actions) action();
}

size_t MobileAdsEventExecutor::PendingCount() {
    std::lock_guard<std::mutex> lock(QueueMutex());
    return Queue().size();
}

FullScreenAd::FullScreenAd(AdKind kind, std::string adUnitId, ResponseInfo response, bool canShow)
    : _kind(kind), _adUnitId(std::move(adUnitId)), _response(std::move(response)),
      _canShow(canShow) {}

bool FullScreenAd::CanShowAd() const {
    return _canShow && !_destroyed;
}

// Doesn't close a card that shows this ad. CloseCard still restores the game later, but sends no
// closed event.
void FullScreenAd::Destroy() {
    Record(std::string(_kind == AdKind::Interstitial ? "InterstitialAd" : "RewardedAd") +
           ".Destroy(" + _response.ResponseId + ")");
    _destroyed = true;
}

void FullScreenAd::ShowCard(std::function<void(const Reward&)> onReward) {
    // Logged before the checks, so a refused attempt also appears in the calls.
    Record(std::string(_kind == AdKind::Interstitial ? "InterstitialAd" : "RewardedAd") +
           ".Show(" + _response.ResponseId + ")");
    Plugin& plugin = Plugin::Get();
    // The card keeps the ad alive until it closes.
    std::shared_ptr<FullScreenAd> self = shared_from_this();
    // Refuses a destroyed or unshowable ad and a second card at the same time. The failure event
    // comes on a later frame, so no handler runs inside Show; a destroyed ad gets no event.
    if (!CanShowAd() || !plugin.CardOnScreen().empty()) {
        plugin.Later(0, [self] {
            if (self->IsDestroyed()) return;
            const AdError error(1, "The ad can not be shown now.");
            GoogleMobileAdsStandIn::RunOnSdkThread(
                [self, error] { self->OnAdFullScreenContentFailed.Invoke(error); });
        });
        return;
    }
    plugin.OpenCard(std::move(self), std::move(onReward));
}

void InterstitialAd::Load(const std::string& adUnitId, const AdRequest& request,
                          LoadCallback onLoaded) {
    DirectLoad<InterstitialAd>(adUnitId, request, std::move(onLoaded));
}

void InterstitialAd::Show() {
    ShowCard(nullptr);
}

void RewardedAd::Load(const std::string& adUnitId, const AdRequest& request,
                      LoadCallback onLoaded) {
    DirectLoad<RewardedAd>(adUnitId, request, std::move(onLoaded));
}

void RewardedAd::Show(std::function<void(const Reward&)> onUserEarnedReward) {
    ShowCard(std::move(onUserEarnedReward));
}

template <class Ad>
void AdPreloader<Ad>::Preload(
    const std::string& preloadId, const PreloadConfiguration& configuration,
    std::function<void(const std::string&, const ResponseInfo&)> onAdPreloaded,
    std::function<void(const std::string&, const AdError&)> onAdFailedToPreload,
    std::function<void(const std::string&)> onAdsExhausted) {
    // With id "main", unit "unit-a", size 2 and no extras the text ends in "(main,unit-a,2,)".
    Record(KindName(Ad::kKind) + ".Preload(" + preloadId + "," + configuration.AdUnitId + "," +
           std::to_string(configuration.BufferSize) + "," + ExtrasText(configuration.Request) +
           ")");
    // Creates the slot, or reuses it together with the ads already in its buffer.
    PreloadSlot& p = S().preloads[preloadId];
    p.kind = Ad::kKind;
    p.configuration = configuration;
    p.onPreloaded = std::move(onAdPreloaded);
    p.onFailed = std::move(onAdFailedToPreload);
    p.onExhausted = std::move(onAdsExhausted);
    Refill(preloadId);
}

template <class Ad>
bool AdPreloader<Ad>::IsAdAvailable(const std::string& preloadId) {
    // Looks up with find, as the other queries do, because operator[] would create a slot for an
    // unknown id.
    auto it = S().preloads.find(preloadId);
    return it != S().preloads.end() && !it->second.buffer.empty();
}

template <class Ad>
std::optional<ResponseInfo> AdPreloader<Ad>::PeekAdResponseInfo(const std::string& preloadId) {
    auto it = S().preloads.find(preloadId);
    if (it == S().preloads.end() || it->second.buffer.empty()) return std::nullopt;
    return it->second.buffer.front()->GetResponseInfo();
}

template <class Ad>
int AdPreloader<Ad>::GetNumAdsAvailable(const std::string& preloadId) {
    auto it = S().preloads.find(preloadId);
    return it == S().preloads.end() ? 0 : static_cast<int>(it->second.buffer.size());
}

template <class Ad>
std::shared_ptr<Ad> AdPreloader<Ad>::DequeueAd(const std::string& preloadId) {
    Record(KindName(Ad::kKind) + ".DequeueAd(" + preloadId + ")");
    auto it = S().preloads.find(preloadId);
    if (it == S().preloads.end() || it->second.buffer.empty()) return nullptr;
    auto ad = std::static_pointer_cast<Ad>(it->second.buffer.front());
    it->second.buffer.pop_front();
    // Reported when the last ad is taken, not when a later call finds nothing: with two ads
    // buffered, on the second dequeue. The callback has finished before this method returns the
    // ad.
    if (it->second.buffer.empty()) {
        auto onExhausted = it->second.onExhausted;
        GoogleMobileAdsStandIn::RunOnSdkThread([onExhausted, preloadId] {
            if (onExhausted) onExhausted(preloadId);
        });
    }
    // Looks the slot up anew, since the callback above may have destroyed it.
    Refill(preloadId);
    return ad;
}

// Drops the buffered ads and callbacks. A fill that is still waiting finds no slot and ends there.
template <class Ad>
void AdPreloader<Ad>::Destroy(const std::string& preloadId) {
    Record(KindName(Ad::kKind) + ".Destroy(" + preloadId + ")");
    S().preloads.erase(preloadId);
}

// The template bodies live in this file, so the two supported ad types must be instantiated here
// for other files to link.
template class AdPreloader<InterstitialAd>;
template class AdPreloader<RewardedAd>;

AdSize AdSize::GetCurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(int width) {
    return AdSize{width, 0};
}

// Shared between the view and its delayed loads. The view pointer is plain, so it may be used only
// after destroyed has been checked.
struct BannerView::Live {
    BannerView* view = nullptr;
    std::string adUnitId;
    std::optional<BannerRefreshConfiguration> refresh;
    std::optional<ResponseInfo> response;
    bool visible = false;
    // Limits each loaded banner to one impression; the next load clears it.
    bool impressed = false;
    bool destroyed = false;
    // Number of the latest load. An older one that wakes up later sees a higher number and gives
    // up.
    int loadNumber = 0;
};

namespace {
// Called both after a load and on Show, because either can come first. Whichever completes the
// pair of visible and loaded sends the impression and its paid event; hiding and showing the same
// banner again sends nothing.
void RecordImpression(const std::shared_ptr<BannerView::Live>& live) {
    if (live->destroyed || !live->visible || !live->response || live->impressed) return;
    live->impressed = true;
    const AdValue value{S().script.paidMicros, AdValue::Precise, "USD"};
    BannerView* view = live->view;
    GoogleMobileAdsStandIn::RunOnSdkThread([view, value] {
        view->OnAdImpressionRecorded.Invoke();
        view->OnAdPaid.Invoke(value);
    });
}

// A new LoadAd also replaces a scheduled rotation: if load 1 is waiting when load 2 starts, load 1
// finds 2 in loadNumber and returns, so only one chain goes on.
void LoadBanner(const std::shared_ptr<BannerView::Live>& live, float delay) {
    const int number = ++live->loadNumber;
    Plugin::Get().Later(delay, [live, number] {
        if (live->destroyed || number != live->loadNumber) return;
        live->response = NewResponse(live->adUnitId);
        // Must be cleared before RecordImpression below, or a rotated banner would never count as
        // seen.
        live->impressed = false;
        BannerView* view = live->view;
        // The loaded event is delivered in full before an impression of the same banner.
        GoogleMobileAdsStandIn::RunOnSdkThread([view] { view->OnBannerAdLoaded.Invoke(); });
        RecordImpression(live);
        // The add-on rotates to a new banner by itself.
        if (live->refresh) LoadBanner(live, static_cast<float>(live->refresh->DefaultRefreshRateInSeconds));
    });
}
}  // namespace

BannerView::BannerView(std::string adUnitId, AdSize size, AdPosition position)
    : BannerView(std::move(adUnitId), size, position, std::nullopt) {}

BannerView::BannerView(std::string adUnitId, AdSize size, AdPosition position,
                       std::optional<BannerRefreshConfiguration> refresh)
    : _live(std::make_shared<Live>()) {
    _live->view = this;
    _live->adUnitId = std::move(adUnitId);
    _live->refresh = std::move(refresh);
    // The prefix tells the two kinds of view apart in the log. Position and size serve only this
    // text; only the width is written.
    Record(std::string(_live->refresh ? "BannerRefreshView(" : "BannerView(") + _live->adUnitId +
           "," + std::to_string(size.Width) + "," +
           (position == AdPosition::Bottom ? "Bottom" : "Top") + ")");
}

// Makes pending loads return before they reach the view pointer.
BannerView::~BannerView() {
    _live->destroyed = true;
}

void BannerView::LoadAd(const AdRequest& request) {
    Record("BannerView.LoadAd(" + ExtrasText(request) + ")");
    LoadBanner(_live, S().script.bannerLoadDelaySeconds);
}

void BannerView::Show() {
    Record("BannerView.Show");
    _live->visible = true;
    // There is one flag and one strip for all banner views, so the latest Show or Hide decides.
    S().bannerVisible = true;
    Plugin::Get().SetBannerStrip(true);
    RecordImpression(_live);
}

void BannerView::Hide() {
    Record("BannerView.Hide");
    _live->visible = false;
    S().bannerVisible = false;
    if (Plugin* plugin = Plugin::Current()) plugin->SetBannerStrip(false);
}

// Goes through Hide, so the log shows "BannerView.Destroy" followed by "BannerView.Hide".
void BannerView::Destroy() {
    Record("BannerView.Destroy");
    _live->destroyed = true;
    Hide();
}

std::optional<ResponseInfo> BannerView::GetResponseInfo() const {
    return _live->response;
}

float BannerView::GetHeightInPixels() const {
    return S().script.bannerHeightPixels;
}

std::atomic<bool> BannerRefreshView::IsDebugLoggingEnabled{true};

BannerRefreshView::BannerRefreshView(std::string adUnitId, AdSize size, AdPosition position,
                                     BannerRefreshConfiguration configuration)
    : BannerView(std::move(adUnitId), size, position, configuration) {
    // The defaults give "buffer=2 default=30", and a rate of 60 for SourceA adds " SourceA=60".
    // The text is overwritten by each new view, so only the latest can be read.
    std::string text = "buffer=" + std::to_string(configuration.BufferSize) +
                       " default=" + std::to_string(configuration.DefaultRefreshRateInSeconds);
    for (const auto& [source, rate] : configuration.AdSourceRefreshRatesInSeconds)
        text += " " + source + "=" + std::to_string(rate);
    S().lastRefreshConfiguration = text;
}

namespace Mediation {
void EngineAds::SetConsentMetaData(const std::string& key, bool value) {
    Network("Engine Ads", "SetConsentMetaData(" + key + "," + Flag(value) + ")");
}
void LiftoffMonetize::SetGDPRStatus(bool consent, const std::string& version) {
    Network("Liftoff Monetize", "SetGDPRStatus(" + Flag(consent) + "," + version + ")");
}
void LiftoffMonetize::SetCCPAStatus(bool consent) {
    Network("Liftoff Monetize", "SetCCPAStatus(" + Flag(consent) + ")");
}
void AppLovin::SetHasUserConsent(bool consent) {
    Network("AppLovin", "SetHasUserConsent(" + Flag(consent) + ")");
}
void AppLovin::SetDoNotSell(bool doNotSell) {
    Network("AppLovin", "SetDoNotSell(" + Flag(doNotSell) + ")");
}
void IronSource::SetConsent(bool consent) {
    Network("IronSource", "SetConsent(" + Flag(consent) + ")");
}
void IronSource::SetMetaData(const std::string& key, const std::string& value) {
    Network("IronSource", "SetMetaData(" + key + "," + value + ")");
}
void Mintegral::SetConsentStatus(bool consent) {
    Network("Mintegral", "SetConsentStatus(" + Flag(consent) + ")");
}
void Mintegral::SetDoNotTrackStatus(bool doNotTrack) {
    Network("Mintegral", "SetDoNotTrackStatus(" + Flag(doNotTrack) + ")");
}
void Moloco::SetDoNotSell(bool doNotSell) {
    Network("Moloco", "SetDoNotSell(" + Flag(doNotSell) + ")");
}
void Pangle::SetPAConsent(int consent) {
    Network("Pangle", "SetPAConsent(" + std::to_string(consent) + ")");
}
void DTExchange::SetGDPRConsent(bool consent) {
    Network("DT Exchange", "SetGDPRConsent(" + Flag(consent) + ")");
}
void DTExchange::SetCCPAString(const std::string& usPrivacy) {
    Network("DT Exchange", "SetCCPAString(" + usPrivacy + ")");
}
void DTExchange::ClearCCPAString() {
    Network("DT Exchange", "ClearCCPAString");
}
void InMobi::UpdateGDPRConsent(const std::map<std::string, std::string>& consent) {
    std::string text;
    // Pairs are joined by commas in key order, so the same consent always gives the same text.
    for (const auto& [key, value] : consent) text += (text.empty() ? "" : ",") + key + "=" + value;
    Network("InMobi", "UpdateGDPRConsent(" + text + ")");
}
}  // namespace Mediation

// A live reference: changes count from the next time a value is read, which for several settings
// is the end of a delay and not the call that started it.
GoogleMobileAdsStandIn::Script& GoogleMobileAdsStandIn::script() {
    return S().script;
}

std::vector<std::string> GoogleMobileAdsStandIn::Calls() {
    std::lock_guard<std::mutex> lock(S().mutex);
    return S().calls;
}

void GoogleMobileAdsStandIn::ClearCalls() {
    std::lock_guard<std::mutex> lock(S().mutex);
    S().calls.clear();
}

std::string GoogleMobileAdsStandIn::CardOnScreen() {
    Plugin* plugin = Plugin::Current();
    return plugin ? plugin->CardOnScreen() : std::string();
}

void GoogleMobileAdsStandIn::GrantReward() {
    if (Plugin* plugin = Plugin::Current()) plugin->GrantReward();
}

void GoogleMobileAdsStandIn::CloseCard() {
    if (Plugin* plugin = Plugin::Current()) plugin->CloseCard();
}

bool GoogleMobileAdsStandIn::IsBannerVisible() {
    return S().bannerVisible;
}

std::string GoogleMobileAdsStandIn::LastRefreshConfiguration() {
    return S().lastRefreshConfiguration;
}

// The action runs on a real second thread, but has finished when this returns. Don't call it while
// holding the State mutex, as a handler that makes a logged call would wait for that mutex
// forever. An exception that leaves the action ends the process.
void GoogleMobileAdsStandIn::RunOnSdkThread(const std::function<void()>& action) {
    std::thread sdkThread(action);
    sdkThread.join();
}

void GoogleMobileAdsStandIn::Reset() {
    if (Plugin* plugin = Plugin::Current()) {
        // Closing the card restores time scale and focus, but schedules a closed event. The second
        // stop removes that one, so no event of the old run reaches the next.
        plugin->StopAllCoroutines();
        plugin->CloseCard();
        plugin->StopAllCoroutines();
        plugin->SetBannerStrip(false);
    }
    {
        // Drops actions that were queued but not yet run, so they can't act on the state after the
        // reset.
        std::lock_guard<std::mutex> lock(QueueMutex());
        Queue().clear();
    }
    State& s = S();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.script = Script{};
    s.calls.clear();
    s.preloads.clear();
    s.lastRefreshConfiguration.clear();
    s.bannerVisible = false;
    s.adCounter = 0;
    // Also invalidates delayed work that was scheduled before the reset: After compares its own
    // number with this one before it acts.
    ++s.generation;
    BannerRefreshView::IsDebugLoggingEnabled = true;
}

}  // namespace Vendor::GoogleMobileAds
