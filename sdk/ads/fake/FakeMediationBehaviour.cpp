/*
 * Builds the placeholder views in code and plays the ad SDK on them. BuildTemplate makes the
 * canvas with its three ads, CreateInstance instantiates it unless one is live, and Awake connects
 * the views' buttons to the events in _callbacks. Load calls raise their event at once.
 * Full-screen shows go through BeginFullscreen and their closes through EndFullscreen, which share
 * _fullscreenShowing and _prevTimeScale, so each pair must stay matched. The banner runs in a
 * coroutine that stops by a shared cancellation flag.
 */
#include "sdk/ads/fake/FakeMediationBehaviour.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/render/Render.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "sdk/ads/AdsLogger.h"
#include "sdk/ads/fake/FakeBannerAd.h"
#include "sdk/ads/fake/FakeInterstitialAd.h"
#include "sdk/ads/fake/FakeRewardedVideoAd.h"

namespace Zantry::Moxel::Internal::Ads::FakeMediation {

namespace {
using Engine::Color;
using Engine::Transform;
using Engine::Vector2;
using Engine::UI::Button;
using Engine::UI::Image;
using Engine::UI::Label;
using Engine::UI::RectTransform;

// The one live instance, set in Awake and cleared in OnDestroy. Inside a function it is created on
// first use, independent of static initialization order across files.
Engine::Ref<FakeMediationBehaviour>& Live() {
    static Engine::Ref<FakeMediationBehaviour> live;
    return live;
}

const Color kBackdrop(0.07f, 0.08f, 0.11f, 0.97f);
const Color kCard(0.95f, 0.95f, 0.97f, 1);
const Color kText(0.13f, 0.13f, 0.16f, 1);
const Color kButton(0.25f, 0.5f, 0.9f, 1);
const Color kBanner(0.22f, 0.24f, 0.3f, 1);

// Stretches between two anchor points given as fractions of the parent. Zero size delta and
// position leave no offset, so {0.08, 0.22} to {0.92, 0.8} covers 84% of the width and 58% of the
// height.
RectTransform* Area(const std::string& name, Transform* parent, Vector2 min, Vector2 max) {
    RectTransform* rt = RectTransform::Create(name, parent);
    rt->SetAnchors(min, max);
    rt->SetSizeDelta({0, 0});
    rt->SetAnchoredPosition({0, 0});
    return rt;
}

Label* Text(const std::string& name, Transform* parent, Vector2 min, Vector2 max,
            const std::string& text, float size, Color color) {
    RectTransform* rt = Area(name, parent, min, max);
    auto* label = rt->gameObject()->AddComponent<Label>();
    label->text = text;
    label->fontSize = size;
    label->color = color;
    // Touches must pass through to the button under the text.
    label->raycastTarget = false;
    return label;
}

Button* MakeButton(const std::string& name, Transform* parent, Vector2 min, Vector2 max,
                   const std::string& caption, Color color) {
    RectTransform* rt = Area(name, parent, min, max);
    auto* image = rt->gameObject()->AddComponent<Image>();
    image->color = color;
    auto* button = rt->gameObject()->AddComponent<Button>();
    button->targetGraphic = image;
    Text("Label", rt->transform(), {0, 0}, {1, 1}, caption, 44, Color::white());
    return button;
}

// A full-screen view that takes every touch, with a card that counts as the ad.
RectTransform* FullscreenView(Transform* parent, const std::string& title, Button*& card) {
    RectTransform* view = Area("View", parent, {0, 0}, {1, 1});
    view->gameObject()->AddComponent<Image>()->color = kBackdrop;
    RectTransform* cardRect = Area("Card", view->transform(), {0.08f, 0.22f}, {0.92f, 0.8f});
    auto* cardImage = cardRect->gameObject()->AddComponent<Image>();
    cardImage->color = kCard;
    // The whole card is one button, handed back through the reference so that the caller can make
    // it the ad's viewButton.
    card = cardRect->gameObject()->AddComponent<Button>();
    card->targetGraphic = cardImage;
    Text("Title", cardRect->transform(), {0.05f, 0.6f}, {0.95f, 0.85f}, title, 64, kText);
    Text("Hint", cardRect->transform(), {0.05f, 0.45f}, {0.95f, 0.6f}, "Fake mediation placeholder",
         36, kText);
    return view;
}

Engine::GameObject* BuildTemplate() {
    auto* root = Engine::GameObject::Create(FakeMediationBehaviour::TemplateName);
    auto* canvas = root->AddComponent<Engine::UI::Canvas>();
    // One canvas unit is one screen pixel, which matches NativeHeight, a value in pixels.
    canvas->scaleMode = Engine::UI::Canvas::ScaleMode::ConstantPixelSize;
    canvas->constantScaleFactor = 1;
    // Above the game's canvases and the banner background.
    canvas->sortingOrder = 30000;
    Transform* parent = root->transform();

    // Banner: a strip at the bottom.
    RectTransform* bannerSlot = Area("Banner", parent, {0, 0}, {1, 1});
    auto* banner = bannerSlot->gameObject()->AddComponent<FakeBannerAd>();
    // Both vertical anchors lie at 0, so the size delta below is the full height, and the pivot at
    // the bottom edge makes the strip grow upward: 160 pixels on a 1920-pixel screen.
    RectTransform* bannerView = Area("View", bannerSlot->transform(), {0, 0}, {1, 0});
    bannerView->SetPivot({0.5f, 0});
    bannerView->SetSizeDelta({0, FakeBannerAd::NativeHeight()});
    auto* bannerImage = bannerView->gameObject()->AddComponent<Image>();
    bannerImage->color = kBanner;
    auto* bannerButton = bannerView->gameObject()->AddComponent<Button>();
    bannerButton->targetGraphic = bannerImage;
    Text("Label", bannerView->transform(), {0, 0}, {1, 1}, "Test banner", 40, Color::white());
    banner->rootView = bannerView->gameObject();
    banner->viewButton = bannerButton;
    // Only the view is switched off. The slot with the FakeBannerAd component stays active, so the
    // component does not go inactive with its view.
    bannerView->gameObject()->SetActive(false);

    // Interstitial: a card and its close button.
    RectTransform* interstitialSlot = Area("Interstitial", parent, {0, 0}, {1, 1});
    auto* interstitial = interstitialSlot->gameObject()->AddComponent<FakeInterstitialAd>();
    Button* interstitialCard = nullptr;
    RectTransform* interstitialView =
        FullscreenView(interstitialSlot->transform(), "Test interstitial", interstitialCard);
    interstitial->rootView = interstitialView->gameObject();
    interstitial->viewButton = interstitialCard;
    // Lies above the card, whose top is at 0.8 of the height, so a press on it does not land on
    // the ad.
    interstitial->closeButton = MakeButton("CloseButton", interstitialView->transform(),
                                           {0.7f, 0.88f}, {0.95f, 0.95f}, "Close", kButton);
    interstitialView->gameObject()->SetActive(false);

    // Rewarded video: a card with its countdown, a skip button and the reward button.
    RectTransform* rewardedSlot = Area("Rewarded", parent, {0, 0}, {1, 1});
    auto* rewarded = rewardedSlot->gameObject()->AddComponent<FakeRewardedVideoAd>();
    Button* rewardedCard = nullptr;
    RectTransform* rewardedView =
        FullscreenView(rewardedSlot->transform(), "Test rewarded video", rewardedCard);
    rewarded->rootView = rewardedView->gameObject();
    rewarded->viewButton = rewardedCard;
    rewarded->countdownLabel = Text("Countdown", rewardedView->transform(), {0.1f, 0.82f},
                                    {0.65f, 0.9f}, "", 44, Color::white());
    rewarded->closeWithoutRewardButton =
        MakeButton("CloseWithoutRewardButton", rewardedView->transform(), {0.7f, 0.88f},
                   {0.95f, 0.95f}, "Skip", kButton);
    rewarded->closeWithRewardButton =
        MakeButton("CloseWithRewardButton", rewardedView->transform(), {0.2f, 0.08f}, {0.8f, 0.16f},
                   "Claim reward", kButton);
    rewardedView->gameObject()->SetActive(false);

    auto* behaviour = root->AddComponent<FakeMediationBehaviour>();
    behaviour->bannerAd = banner;
    behaviour->interstitialAd = interstitial;
    behaviour->rewardedAd = rewarded;
    return root;
}
}  // namespace

FakeMediationBehaviour::FakeMediationBehaviour()
    : _callbacks(std::make_unique<FakeMediationCallbacks>()) {}

FakeMediationBehaviour::~FakeMediationBehaviour() = default;

void FakeMediationBehaviour::RegisterTemplate() {
    Engine::Templates::Register(TemplateName, &BuildTemplate);
}

FakeMediationBehaviour* FakeMediationBehaviour::Current() {
    return Live().Get();
}

FakeMediationBehaviour* FakeMediationBehaviour::CreateInstance() {
    // A later ads start reuses the placeholders: two sets would stack on the screen.
    if (FakeMediationBehaviour* live = Current()) return live;
    if (!Engine::Templates::Has(TemplateName)) {
        AdsLogger::Main().ErrorTag(TAG, "The FakeMediationBehaviour template is not registered.");
        return nullptr;
    }
    Engine::GameObject* object = Engine::Templates::Instantiate(TemplateName);
    return object ? object->GetComponent<FakeMediationBehaviour>() : nullptr;
}

void FakeMediationBehaviour::Awake() {
    Live() = this;
    Engine::Object::DontDestroyOnLoad(gameObject());
    // The close delay is set only without a window; the interstitial's default of -1 otherwise
    // keeps it open until a press.
    const bool headless = !Engine::Render::isWindowed();
    if (interstitialAd) {
        interstitialAd->onClick = [this] { _callbacks->OnInterstitialAdClickedEvent.Invoke(); };
        interstitialAd->onClose = [this] {
            // Time comes back and the full-screen slot is free before the event goes out, so a
            // handler may show the next ad right away. In the other order that show would be
            // refused.
            EndFullscreen();
            _callbacks->OnInterstitialAdHiddenEvent.Invoke();
        };
        if (headless) interstitialAd->autoCloseDelay = headlessAutoCloseDelay;
    }
    if (rewardedAd) {
        rewardedAd->onClick = [this] { _callbacks->OnRewardedAdClickedEvent.Invoke(); };
        rewardedAd->onCloseWithReward = [this] {
            EndFullscreen();
            _callbacks->OnRewardedAdHiddenEvent.Invoke(true);
        };
        rewardedAd->onCloseWithoutReward = [this] {
            EndFullscreen();
            _callbacks->OnRewardedAdHiddenEvent.Invoke(false);
        };
        if (headless) rewardedAd->autoCloseDelay = headlessAutoCloseDelay;
    }
    if (bannerAd) bannerAd->onClick = [this] { _callbacks->OnBannerAdClickedEvent.Invoke(); };
}

// A behaviour destroyed with an ad open must still give the game its time back, or it would stay
// at scale 0.
void FakeMediationBehaviour::OnDestroy() {
    CancelBannerLoop();
    EndFullscreen();
    if (Live().Get() == this) Live().Reset();
}

// The listeners run inside this call, so the load has been reported when it returns.
void FakeMediationBehaviour::LoadBanner() {
    _callbacks->OnBannerAdLoadedEvent.Invoke();
}

void FakeMediationBehaviour::LoadInterstitial() {
    _callbacks->OnInterstitialAdLoadedEvent.Invoke();
}

void FakeMediationBehaviour::LoadRewarded() {
    _callbacks->OnRewardedAdLoadedEvent.Invoke();
}

// Refuses a second ad before touching the saved scale. Saving again would store 0 and leave the
// game frozen after the close: with 1.5 at the first show, the saved value must remain 1.5.
bool FakeMediationBehaviour::BeginFullscreen() {
    if (_fullscreenShowing) {
        AdsLogger::Main().WarnTag(TAG, "A fake full-screen ad is already on screen.");
        return false;
    }
    _fullscreenShowing = true;
    _prevTimeScale = Engine::Time::timeScale();
    Engine::Time::SetTimeScale(0);
    return true;
}

void FakeMediationBehaviour::EndFullscreen() {
    // Makes a repeated close harmless; without it a late call would overwrite a scale that the
    // game has set since.
    if (!_fullscreenShowing) return;
    _fullscreenShowing = false;
    Engine::Time::SetTimeScale(_prevTimeScale);
}

bool FakeMediationBehaviour::ShowInterstitial() {
    // The view is tested first, since a claimed full-screen slot with no ad to close it would stay
    // claimed and time would stay stopped.
    if (!interstitialAd || !BeginFullscreen()) return false;
    interstitialAd->StartAd();
    _callbacks->OnInterstitialAdRevenuePaidEvent.Invoke();
    return true;
}

bool FakeMediationBehaviour::ShowRewarded() {
    if (!rewardedAd || !BeginFullscreen()) return false;
    rewardedAd->StartAd();
    _callbacks->OnRewardedAdRevenuePaidEvent.Invoke();
    return true;
}

void FakeMediationBehaviour::ShowBanner() {
    // A restart gets a new flag. The old loop keeps its own, already true, and cannot be revived
    // by the new one.
    CancelBannerLoop();
    _refreshBannerCancellationToken = std::make_shared<bool>(false);
    StartCoroutine(BannerLoop(_refreshBannerCancellationToken));
}

void FakeMediationBehaviour::HideBanner() {
    if (bannerAd) bannerAd->StopAd();
    CancelBannerLoop();
}

void FakeMediationBehaviour::CancelBannerLoop() {
    // The flag is set before the pointer is dropped, because the sleeping loop sees only the
    // shared value.
    if (_refreshBannerCancellationToken) *_refreshBannerCancellationToken = true;
    _refreshBannerCancellationToken.reset();
}

bool FakeMediationBehaviour::IsBannerLoopRunning() const {
    return _refreshBannerCancellationToken && !*_refreshBannerCancellationToken;
}

// Takes the flag by value, so the coroutine holds its own reference after the member is reset or
// replaced.
Engine::Routine FakeMediationBehaviour::BannerLoop(std::shared_ptr<bool> cancelled) {
    // A cancelled loop ends at its next look at the token, also right after a wait, so a
    // hidden banner never comes back from an old loop.
    while (!*cancelled) {
        // Each round hides the strip for 0.5 s and shows it for 15 s: displays come at 0.5, 16.0
        // and 31.5 s.
        if (bannerAd) bannerAd->StopAd();
        co_await Engine::WaitForSecondsRealtime(BannerHiddenSeconds);
        if (*cancelled) co_return;
        if (bannerAd) bannerAd->StartAd();
        // Goes out while the loop counts as running, so the adapter's ShowAd, if called in
        // response, does not start another.
        _callbacks->OnBannerAdLoadedEvent.Invoke();
        _callbacks->OnBannerAdRevenuePaidEvent.Invoke();
        co_await Engine::WaitForSecondsRealtime(BannerRefreshSeconds);
    }
}

}  // namespace Zantry::Moxel::Internal::Ads::FakeMediation
