/*
 * Simulates the AppLovin MAX SDK inside the engine: it records calls, plays ad loads from a
 * script, and draws full-screen ads and a banner strip. MaxSdk calls change one shared State and
 * hand delayed work to Plugin, a component whose coroutines later raise the MaxSdkCallbacks
 * events. A full-screen ad goes from Load to the ready map, then through Show and OpenCard to
 * RunCard, and ends in CloseCard. State has no lock, so calls belong on the main thread. Reset
 * starts a new generation, which makes older delayed work drop out.
 */
#include "vendor/applovin-max/MaxSdk.h"

#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <sstream>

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

namespace Vendor::AppLovinMax {

namespace {

using Engine::Color;
using Engine::Vector2;
using Engine::UI::RectTransform;

constexpr const char* kRootName = "AppLovinMaxStandIn";

enum class Kind { Interstitial, Rewarded };

struct State {
    MaxSdkStandIn::Script script;
    std::vector<std::string> calls;
    bool initialized = false;
    // The ad waiting to be shown on each full-screen unit.
    std::map<std::string, AdInfo> ready;
    // These three sets are independent: a banner can be loaded but hidden, or visible before its
    // first load has arrived. bannersRefreshing names the units that the refresh loop may reload.
    std::set<std::string> bannersVisible;
    std::set<std::string> bannersLoaded;
    std::set<std::string> bannersRefreshing;
    // Names the current run between two Resets. Delayed work keeps the number it started with and
    // gives up when the two differ.
    int generation = 0;
    int adCounter = 0;
};

State& S() {
    static State state;
    return state;
}

void Record(const std::string& call) {
    S().calls.push_back(call);
}

std::string Flag(bool value) {
    return value ? "true" : "false";
}

AdInfo NewAd(const std::string& unit, const char* format, const MaxSdkStandIn::LoadOutcome& o) {
    AdInfo ad;
    ad.AdUnitIdentifier = unit;
    ad.AdFormat = format;
    ad.NetworkName = o.networkName;
    ad.NetworkPlacement = "placement-" + unit;
    // The counter is raised before use, so the first ad after a Reset is creative-1 and a later ad
    // on the same unit has another identifier.
    ad.CreativeIdentifier = "creative-" + std::to_string(++S().adCounter);
    ad.Revenue = o.revenue;
    ad.WaterfallInfo.Name = "Default Waterfall";
    ad.WaterfallInfo.TestName = "Control";
    return ad;
}

// Scripted outcomes are used up one per load, oldest first; a unit whose queue is empty or missing
// gets the default. With two outcomes queued, the third load is the first to use defaultLoad.
MaxSdkStandIn::LoadOutcome NextOutcome(const std::string& unit) {
    auto& queue = S().script.loads[unit];
    if (queue.empty()) return S().script.defaultLoad;
    MaxSdkStandIn::LoadOutcome outcome = queue.front();
    queue.pop_front();
    return outcome;
}

// The plug-in's side on the main thread: it raises the SDK's events a frame or more after
// the call that caused them, and draws the full-screen card and the banner strip.
class Plugin final : public Engine::Component {
public:
    static Plugin& Get();
    static Plugin* Current();

    // Runs the action on a later frame, after `seconds` of real time at least.
    void Later(float seconds, std::function<void()> action) {
        StartCoroutine(After(S().generation, seconds, std::move(action)));
    }

    void Awake() override;
    void OnDestroy() override;

    void OpenCard(Kind kind, const std::string& unit, AdInfo ad);
    void CloseCard();
    std::string CardOnScreen() const;
    void SetBannerStrip(bool visible);

private:
    // The arguments are taken by value because the coroutine outlives its caller. It waits a frame
    // even for 0 seconds, so an event is not raised inside the call that caused it, and it counts
    // real time because an open card sets the time scale to 0.
    static Engine::Routine After(int generation, float seconds, std::function<void()> action) {
        co_await Engine::NextFrame();
        if (seconds > 0) co_await Engine::WaitForSecondsRealtime(seconds);
        if (generation == S().generation) action();
    }
    Engine::Routine RunCard(int cardId);
    void BuildViews();

    Engine::Ref<Engine::GameObject> _interstitialView;
    Engine::Ref<Engine::GameObject> _rewardedView;
    Engine::Ref<Engine::UI::Button> _interstitialClose;
    Engine::Ref<Engine::UI::Button> _rewardedClose;
    Engine::Ref<Engine::UI::Label> _countdown;
    Engine::Ref<Engine::GameObject> _bannerStrip;
    std::optional<Kind> _kind;
    std::string _unit;
    AdInfo _ad;
    bool _rewarded = false;
    // Raised on opening and on closing, so a RunCard still waiting for an earlier card sees a
    // different number and stops.
    int _cardId = 0;
    float _prevTimeScale = 1;
};

Engine::Ref<Plugin>& LivePlugin() {
    static Engine::Ref<Plugin> live;
    return live;
}

// Returns null when there is no live plug-in. Callers such as CardOnScreen and Reset use this, so
// that they do not create the object as a side effect.
Plugin* Plugin::Current() {
    return LivePlugin().Get();
}

// Creates the plug-in on first use. Awake, not this method, enters the component in LivePlugin,
// where the next call finds it.
Plugin& Plugin::Get() {
    if (Plugin* live = Current()) return *live;
    Engine::GameObject* object = Engine::GameObject::Create(kRootName);
    Engine::Object::DontDestroyOnLoad(object);
    return *object->AddComponent<Plugin>();
}

FullscreenCallbacks& EventsOf(Kind kind) {
    return kind == Kind::Interstitial ? MaxSdkCallbacks::Interstitial()
                                      : MaxSdkCallbacks::Rewarded();
}

// The anchors are fractions of the parent. With no size delta and no offset the rectangle fills
// exactly the part between them: min {0.05, 0.55} and max {0.95, 0.7} give 90% of the width and
// 15% of the height.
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
    // A label can lie over a button's image and must not take the touches meant for it.
    label->raycastTarget = false;
    return label;
}

Engine::UI::Button* CloseButton(Engine::Transform* parent) {
    RectTransform* rt = Area("CloseButton", parent, {0.72f, 0.89f}, {0.96f, 0.96f});
    auto* image = rt->gameObject()->AddComponent<Engine::UI::Image>();
    image->color = Color(0.2f, 0.2f, 0.22f, 0.9f);
    auto* button = rt->gameObject()->AddComponent<Engine::UI::Button>();
    button->targetGraphic = image;
    Engine::UI::Label* label = Text("Label", rt->transform(), {0, 0}, {1, 1}, "Close", 40);
    label->color = Color::white();
    return button;
}

// The full-screen view of one format: a backdrop that takes every touch, the ad's card
// and its close button.
Engine::GameObject* FullscreenView(Engine::Transform* parent, const std::string& name,
                                   const std::string& title, Engine::UI::Button*& close) {
    RectTransform* slot = Area(name, parent, {0, 0}, {1, 1});
    RectTransform* view = Area("View", slot->transform(), {0, 0}, {1, 1});
    view->gameObject()->AddComponent<Engine::UI::Image>()->color = Color(0.95f, 0.95f, 0.9f, 1);
    Text("Title", view->transform(), {0.05f, 0.55f}, {0.95f, 0.7f}, title, 64);
    Text("Hint", view->transform(), {0.05f, 0.45f}, {0.95f, 0.55f}, "Mediated ad (stand-in)", 36);
    close = CloseButton(view->transform());
    // Views start hidden, and OpenCard switches them on. The inner view is what is returned, so
    // the slot around it stays active.
    view->gameObject()->SetActive(false);
    return view->gameObject();
}

void Plugin::Awake() {
    LivePlugin() = this;
    auto* canvas = gameObject()->AddComponent<Engine::UI::Canvas>();
    // Above the game, its banner background and the fake mediation's placeholders.
    canvas->sortingOrder = 31000;
    BuildViews();
}

void Plugin::OnDestroy() {
    // An open card holds the time scale at 0, so destroying the plug-in without this would leave
    // the game frozen.
    if (_kind) Engine::Time::SetTimeScale(_prevTimeScale);
    if (LivePlugin().Get() == this) LivePlugin().Reset();
}

void Plugin::BuildViews() {
    Engine::Transform* root = transform();
    // FullscreenView hands back its button through this variable, which serves both views in turn;
    // the first button must be stored before the second call overwrites it.
    Engine::UI::Button* close = nullptr;
    _interstitialView = FullscreenView(root, "Interstitial", "Interstitial ad", close);
    _interstitialClose = close;
    close->onClick.AddListener(Engine::Delegate<void()>::Keyed(this, [this] { CloseCard(); }));
    _rewardedView = FullscreenView(root, "Rewarded", "Rewarded ad", close);
    _rewardedClose = close;
    close->onClick.AddListener(Engine::Delegate<void()>::Keyed(this, [this] { CloseCard(); }));
    _countdown =
        Text("Countdown", _rewardedView->transform(), {0.05f, 0.89f}, {0.65f, 0.96f}, "", 40);

    RectTransform* strip = Area("Banner", root, {0, 0}, {1, 0});
    strip->SetPivot({0.5f, 0});
    // The anchors give the strip the full width and no height, so the size delta is its whole
    // height: 50 dp at density 2 makes 100. It is worked out here once, so the script has to be
    // set before the plug-in is created to have an effect.
    strip->SetSizeDelta({0, S().script.bannerHeightDp * S().script.screenDensity});
    strip->gameObject()->AddComponent<Engine::UI::Image>()->color = Color(0.3f, 0.32f, 0.4f, 1);
    Text("Label", strip->transform(), {0, 0}, {1, 1}, "Banner ad (stand-in)", 36)->color =
        Color::white();
    _bannerStrip = strip->gameObject();
    _bannerStrip->SetActive(false);
}

void Plugin::SetBannerStrip(bool visible) {
    if (_bannerStrip) _bannerStrip->SetActive(visible);
}

std::string Plugin::CardOnScreen() const {
    if (!_kind) return {};
    return *_kind == Kind::Interstitial ? "interstitial" : "rewarded";
}

// Takes over the ad that Show has removed from the ready map. Show makes sure that no card is
// open; a second one would save the time scale 0 as the value to restore.
void Plugin::OpenCard(Kind kind, const std::string& unit, AdInfo ad) {
    _kind = kind;
    _unit = unit;
    _ad = std::move(ad);
    _rewarded = false;
    const int cardId = ++_cardId;
    // The ad's activity covers the game: the game loses the focus and stands still.
    _prevTimeScale = Engine::Time::timeScale();
    Engine::Time::SetTimeScale(0);
    Engine::Player::SetFocus(false);
    Engine::GameObject* view =
        kind == Kind::Interstitial ? _interstitialView.Get() : _rewardedView.Get();
    Engine::UI::Button* close =
        kind == Kind::Interstitial ? _interstitialClose.Get() : _rewardedClose.Get();
    if (view) view->SetActive(true);
    // The button stays hidden until RunCard has let the reward countdown or the close delay run
    // out.
    if (close) close->gameObject()->SetActive(false);
    StartCoroutine(RunCard(cardId));
}

Engine::Routine Plugin::RunCard(int cardId) {
    // Copied before the first wait, because CloseCard empties _kind and another OpenCard
    // overwrites _unit.
    const Kind kind = *_kind;
    const std::string unit = _unit;
    const int generation = S().generation;
    co_await Engine::NextFrame();
    // A card closed within its first frame is not reported as displayed and brings no revenue.
    if (cardId != _cardId || generation != S().generation) co_return;
    {
        const AdInfo ad = _ad;
        EventsOf(kind).OnAdDisplayedEvent.Invoke(unit, ad);
        EventsOf(kind).OnAdRevenuePaidEvent.Invoke(unit, ad);
    }
    Engine::UI::Button* close = nullptr;
    if (kind == Kind::Rewarded) {
        // The steps add up to the scripted time, with the fraction taken first: 2.5 seconds round
        // up to 3 steps of 0.5, 1 and 1. The waits use real time because the game's time stands
        // still. At 0 seconds the loop is skipped and the reward comes at once.
        for (int left = static_cast<int>(std::ceil(S().script.rewardCountdownSeconds)); left > 0;
             --left) {
            if (_countdown) _countdown->text = "Reward in " + std::to_string(left) + " s";
            co_await Engine::WaitForSecondsRealtime(
                std::min(1.0f, S().script.rewardCountdownSeconds - static_cast<float>(left - 1)));
            if (cardId != _cardId || generation != S().generation) co_return;
        }
        if (_countdown) _countdown->text = "Reward earned";
        _rewarded = true;
        const AdInfo ad = _ad;
        MaxSdkCallbacks::Rewarded().OnAdReceivedRewardEvent.Invoke(unit, Reward{"coins", 1}, ad);
        close = _rewardedClose.Get();
    } else {
        co_await Engine::WaitForSecondsRealtime(S().script.closeButtonDelaySeconds);
        if (cardId != _cardId || generation != S().generation) co_return;
        close = _interstitialClose.Get();
    }
    if (close) close->gameObject()->SetActive(true);
    const float autoClose = S().script.headlessAutoCloseDelaySeconds;
    // In a window the player closes the card by hand. Without one nobody can press the button, so
    // the card closes by itself unless the delay is negative.
    if (Engine::Render::isWindowed() || autoClose < 0) co_return;
    co_await Engine::WaitForSecondsRealtime(autoClose);
    if (cardId == _cardId && generation == S().generation && _kind) CloseCard();
}

// Serves the close buttons, the automatic close and the tests, and does nothing without an open
// card. _kind is emptied and the card number raised first, so a second call returns at once and
// RunCard stops at its next check.
void Plugin::CloseCard() {
    if (!_kind) return;
    const Kind kind = *_kind;
    _kind.reset();
    ++_cardId;
    if (_interstitialView) _interstitialView->SetActive(false);
    if (_rewardedView) _rewardedView->SetActive(false);
    // Time and focus come back even when the script holds back the hidden event.
    Engine::Time::SetTimeScale(_prevTimeScale);
    Engine::Player::SetFocus(true);
    if (!S().script.reportHidden) return;
    const std::string unit = _unit;
    const AdInfo ad = _ad;
    // Raised a frame later from copies, since another card may have replaced _unit and _ad by
    // then.
    Later(0, [kind, unit, ad] { EventsOf(kind).OnAdHiddenEvent.Invoke(unit, ad); });
}

void Load(Kind kind, const std::string& unit) {
    // Drawn at the time of the call, so outcomes follow the order of the loads even if their
    // delays differ.
    const MaxSdkStandIn::LoadOutcome outcome = NextOutcome(unit);
    const char* format = kind == Kind::Interstitial ? "INTER" : "REWARDED";
    Plugin::Get().Later(S().script.loadDelaySeconds, [kind, unit, outcome, format] {
        if (outcome.fill) {
            AdInfo ad = NewAd(unit, format, outcome);
            // Stored before the event, so a subscriber that shows the ad straight from the loaded
            // callback finds it ready.
            S().ready[unit] = ad;
            EventsOf(kind).OnAdLoadedEvent.Invoke(unit, ad);
        } else {
            // A failed load also drops an ad that was still waiting on this unit.
            S().ready.erase(unit);
            EventsOf(kind).OnAdLoadFailedEvent.Invoke(unit, outcome.error);
        }
    });
}

void Show(Kind kind, const std::string& unit) {
    auto it = S().ready.find(unit);
    Plugin& plugin = Plugin::Get();
    // Refuses when the unit has no ad or a card is already open. In the second case a waiting ad
    // is kept and can be shown later without a new load.
    if (it == S().ready.end() || !plugin.CardOnScreen().empty()) {
        const ErrorInfo error{-23,
                              "Attempting to show ad when another fullscreen ad is showing or "
                              "no ad is ready",
                              0, ""};
        plugin.Later(0, [kind, unit, error] {
            EventsOf(kind).OnAdDisplayFailedEvent.Invoke(unit, error, AdInfo{unit});
        });
        return;
    }
    AdInfo ad = it->second;
    // An ad can be shown once; the unit is not ready again until another load is filled.
    S().ready.erase(it);
    plugin.OpenCard(kind, unit, std::move(ad));
}

std::string Joined(const std::vector<std::string>& ids) {
    std::string out;
    for (const auto& id : ids) out += (out.empty() ? "" : ",") + id;
    return out;
}

void LoadBanner(const std::string& unit) {
    const MaxSdkStandIn::LoadOutcome outcome = NextOutcome(unit);
    Plugin::Get().Later(S().script.loadDelaySeconds, [unit, outcome] {
        if (!outcome.fill) {
            MaxSdkCallbacks::Banner().OnAdLoadFailedEvent.Invoke(unit, outcome.error);
            return;
        }
        S().bannersLoaded.insert(unit);
        const AdInfo ad = NewAd(unit, "BANNER", outcome);
        MaxSdkCallbacks::Banner().OnAdLoadedEvent.Invoke(unit, ad);
        // A loaded banner on screen is a displayed one: the revenue event reports it.
        if (S().bannersVisible.count(unit))
            MaxSdkCallbacks::Banner().OnAdRevenuePaidEvent.Invoke(unit, ad);
    });
}

Engine::Routine RefreshBanners(int generation) {
    while (generation == S().generation) {
        co_await Engine::WaitForSecondsRealtime(S().script.bannerRefreshSeconds);
        if (generation != S().generation) co_return;
        // LoadBanner only queues its work, so the set does not change while it is walked. Hidden
        // units are passed over and use up no scripted outcome.
        for (const std::string& unit : S().bannersRefreshing)
            if (S().bannersVisible.count(unit)) LoadBanner(unit);
    }
}

}  // namespace

std::string AdInfo::ToString() const {
    std::ostringstream out;
    out << "[MediatedNetworkInfo adUnitId: " << AdUnitIdentifier << ", adFormat: " << AdFormat
        << ", networkName: " << NetworkName << ", networkPlacement: " << NetworkPlacement
        << ", creativeId: " << CreativeIdentifier << ", placement: " << Placement
        << ", revenue: " << Revenue << ", waterfallInfo: " << WaterfallInfo.Name << "]";
    return out.str();
}

std::string ErrorInfo::ToString() const {
    return "[ErrorInfo code: " + std::to_string(Code) + ", message: " + Message +
           ", mediatedNetworkErrorCode: " + std::to_string(MediatedNetworkErrorCode) +
           ", mediatedNetworkErrorMessage: " + MediatedNetworkErrorMessage + "]";
}

std::string Reward::ToString() const {
    return "Reward: " + std::to_string(Amount) + " " + Label;
}

// The callback holders live for the whole process, as the SDK's own do: adapters held by
// other statics unsubscribe from them while those statics are destroyed at exit.
Engine::Event<const SdkConfiguration&>& MaxSdkCallbacks::OnSdkInitializedEvent() {
    static auto* event = new Engine::Event<const SdkConfiguration&>();
    return *event;
}

FullscreenCallbacks& MaxSdkCallbacks::Interstitial() {
    static auto* callbacks = new FullscreenCallbacks();
    return *callbacks;
}

FullscreenCallbacks& MaxSdkCallbacks::Rewarded() {
    static auto* callbacks = new FullscreenCallbacks();
    return *callbacks;
}

BannerCallbacks& MaxSdkCallbacks::Banner() {
    static auto* callbacks = new BannerCallbacks();
    return *callbacks;
}

std::string MaxSdk::Version() {
    return "8.1.0";
}

void MaxSdk::SetVerboseLogging(bool enabled) {
    Record("SetVerboseLogging(" + Flag(enabled) + ")");
}

void MaxSdk::SetExtraParameter(const std::string& key, const std::string& value) {
    Record("SetExtraParameter(" + key + "," + value + ")");
}

void MaxSdk::SetHasUserConsent(bool hasUserConsent) {
    Record("SetHasUserConsent(" + Flag(hasUserConsent) + ")");
}

void MaxSdk::SetDoNotSell(bool doNotSell) {
    Record("SetDoNotSell(" + Flag(doNotSell) + ")");
}

void MaxSdk::InitializeSdk(const std::vector<std::string>& adUnitIds) {
    Record("InitializeSdk(" + Joined(adUnitIds) + ")");
    // Without an answer the refresh loop is not started either.
    if (!S().script.answerInitialization) return;
    Plugin::Get().Later(S().script.initializationDelaySeconds, [] {
        S().initialized = S().script.reportInitialized;
        SdkConfiguration configuration;
        configuration.IsSuccessfullyInitialized = S().initialized;
        configuration.CountryCode = S().script.countryCode;
        MaxSdkCallbacks::OnSdkInitializedEvent().Invoke(configuration);
    });
    Plugin::Get().StartCoroutine(RefreshBanners(S().generation));
}

bool MaxSdk::IsInitialized() {
    return S().initialized;
}

void MaxSdk::SetUserId(const std::string& userId) {
    Record("SetUserId(" + userId + ")");
}

void MaxSdk::ShowMediationDebugger() {
    Record("ShowMediationDebugger()");
}

void MaxSdk::SetMuted(bool muted) {
    Record("SetMuted(" + Flag(muted) + ")");
}

void MaxSdk::LoadInterstitial(const std::string& adUnitId) {
    Record("LoadInterstitial(" + adUnitId + ")");
    Load(Kind::Interstitial, adUnitId);
}

bool MaxSdk::IsInterstitialReady(const std::string& adUnitId) {
    // Both formats share the ready map, so this looks at the unit alone, not at the format it was
    // loaded for.
    return S().ready.count(adUnitId) > 0;
}

void MaxSdk::ShowInterstitial(const std::string& adUnitId,
                              const std::optional<std::string>& placement,
                              const std::string& customData) {
    Record("ShowInterstitial(" + adUnitId + "," + placement.value_or("") + "," + customData + ")");
    Show(Kind::Interstitial, adUnitId);
}

void MaxSdk::SetInterstitialExtraParameter(const std::string& adUnitId, const std::string& key,
                                           const std::string& value) {
    Record("SetInterstitialExtraParameter(" + adUnitId + "," + key + "," + value + ")");
}

void MaxSdk::LoadRewardedAd(const std::string& adUnitId) {
    Record("LoadRewardedAd(" + adUnitId + ")");
    Load(Kind::Rewarded, adUnitId);
}

bool MaxSdk::IsRewardedAdReady(const std::string& adUnitId) {
    return S().ready.count(adUnitId) > 0;
}

void MaxSdk::ShowRewardedAd(const std::string& adUnitId,
                            const std::optional<std::string>& placement,
                            const std::string& customData) {
    Record("ShowRewardedAd(" + adUnitId + "," + placement.value_or("") + "," + customData + ")");
    Show(Kind::Rewarded, adUnitId);
}

void MaxSdk::SetRewardedAdExtraParameter(const std::string& adUnitId, const std::string& key,
                                         const std::string& value) {
    Record("SetRewardedAdExtraParameter(" + adUnitId + "," + key + "," + value + ")");
}

void MaxSdk::CreateBanner(const std::string& adUnitId, const AdViewConfiguration& configuration) {
    Record("CreateBanner(" + adUnitId + "," +
           std::to_string(static_cast<int32_t>(configuration.Position)) + ")");
    // The SDK loads its banners by itself, at creation and at every refresh.
    S().bannersRefreshing.insert(adUnitId);
    LoadBanner(adUnitId);
}

void MaxSdk::SetBannerCustomData(const std::string& adUnitId, const std::string& customData) {
    Record("SetBannerCustomData(" + adUnitId + "," + customData + ")");
}

void MaxSdk::ShowBanner(const std::string& adUnitId) {
    Record("ShowBanner(" + adUnitId + ")");
    const bool wasVisible = S().bannersVisible.count(adUnitId) > 0;
    S().bannersVisible.insert(adUnitId);
    Plugin::Get().SetBannerStrip(true);
    // Reports revenue for a banner that had loaded while hidden. One already visible is not
    // reported again, and one not yet loaded is reported by LoadBanner when it arrives.
    if (wasVisible || !S().bannersLoaded.count(adUnitId)) return;
    Plugin::Get().Later(0, [adUnitId] {
        AdInfo ad = NewAd(adUnitId, "BANNER", S().script.defaultLoad);
        MaxSdkCallbacks::Banner().OnAdRevenuePaidEvent.Invoke(adUnitId, ad);
    });
}

void MaxSdk::HideBanner(const std::string& adUnitId) {
    Record("HideBanner(" + adUnitId + ")");
    S().bannersVisible.erase(adUnitId);
    // The strip is shared by the banners, so it goes only when the last visible unit is hidden.
    if (S().bannersVisible.empty()) Plugin::Get().SetBannerStrip(false);
}

void MaxSdk::DestroyBanner(const std::string& adUnitId) {
    Record("DestroyBanner(" + adUnitId + ")");
    S().bannersVisible.erase(adUnitId);
    S().bannersLoaded.erase(adUnitId);
    S().bannersRefreshing.erase(adUnitId);
    // Current is used so that destroying a banner does not create the plug-in.
    if (Plugin* plugin = Plugin::Current(); plugin && S().bannersVisible.empty())
        plugin->SetBannerStrip(false);
}

void MaxSdk::StartBannerAutoRefresh(const std::string& adUnitId) {
    Record("StartBannerAutoRefresh(" + adUnitId + ")");
    S().bannersRefreshing.insert(adUnitId);
}

void MaxSdk::StopBannerAutoRefresh(const std::string& adUnitId) {
    Record("StopBannerAutoRefresh(" + adUnitId + ")");
    S().bannersRefreshing.erase(adUnitId);
}

void MaxSdk::SetBannerBackgroundColor(const std::string& adUnitId, Engine::Color color) {
    std::ostringstream out;
    out << "SetBannerBackgroundColor(" << adUnitId << "," << color.r << "," << color.g << ","
        << color.b << "," << color.a << ")";
    Record(out.str());
}

float MaxSdk::GetAdaptiveBannerHeight(float) {
    return S().script.bannerHeightDp;
}

float MaxSdk::GetScreenDensity() {
    return S().script.screenDensity;
}

void MaxSdk::TrackEvent(const std::string& name) {
    Record("TrackEvent(" + name + ")");
}

void MaxSdk::TrackEvent(const std::string& name,
                        const std::map<std::string, std::string>& parameters) {
    // The pairs come in key order, since std::map sorts them: level with b=2 and a=1 is recorded
    // as TrackEvent(level(a=1,b=2)).
    std::string pairs;
    for (const auto& [k, v] : parameters) pairs += (pairs.empty() ? "" : ",") + k + "=" + v;
    Record("TrackEvent(" + name + "(" + pairs + "))");
}

// Raises the event inside the call, unlike InitializeSdk, which answers at least a frame later.
void MaxSdkStandIn::SetInitialized(bool initialized, bool raise) {
    S().initialized = initialized;
    if (!raise) return;
    SdkConfiguration configuration;
    configuration.IsSuccessfullyInitialized = initialized;
    configuration.CountryCode = S().script.countryCode;
    MaxSdkCallbacks::OnSdkInitializedEvent().Invoke(configuration);
}

// Picks out the recorded TrackEvent calls and strips the prefix and the closing bracket:
// TrackEvent(start) has 17 characters, and 17 - 11 - 1 = 5 leaves start.
std::vector<std::string> MaxSdkStandIn::TrackedEvents() {
    static const std::string prefix = "TrackEvent(";
    std::vector<std::string> events;
    for (const auto& call : S().calls)
        if (call.rfind(prefix, 0) == 0)
            events.push_back(call.substr(prefix.size(), call.size() - prefix.size() - 1));
    return events;
}

MaxSdkStandIn::Script& MaxSdkStandIn::script() {
    return S().script;
}

const std::vector<std::string>& MaxSdkStandIn::Calls() {
    return S().calls;
}

void MaxSdkStandIn::ClearCalls() {
    S().calls.clear();
}

std::string MaxSdkStandIn::CardOnScreen() {
    Plugin* plugin = Plugin::Current();
    return plugin ? plugin->CardOnScreen() : std::string();
}

void MaxSdkStandIn::CloseCard() {
    if (Plugin* plugin = Plugin::Current()) plugin->CloseCard();
}

bool MaxSdkStandIn::IsBannerVisible(const std::string& adUnitId) {
    return S().bannersVisible.count(adUnitId) > 0;
}

void MaxSdkStandIn::Reset() {
    if (Plugin* plugin = Plugin::Current()) {
        plugin->StopAllCoroutines();
        // Closing the card gives back time scale and focus. The hidden event it may queue carries
        // the old generation and is dropped once the number changes below.
        plugin->CloseCard();
        plugin->SetBannerStrip(false);
    }
    State& s = S();
    // A fresh State starts at 0, which could match work left from an early run, so the number is
    // carried over: 3 becomes 4, not 0.
    const int generation = s.generation + 1;
    s = State{};
    s.generation = generation;
    MaxSdkCallbacks::OnSdkInitializedEvent().Clear();
    MaxSdkCallbacks::Interstitial() = FullscreenCallbacks{};
    MaxSdkCallbacks::Rewarded() = FullscreenCallbacks{};
    MaxSdkCallbacks::Banner() = BannerCallbacks{};
}

}  // namespace Vendor::AppLovinMax
