/*
 * Keeps one coloured strip behind the banner at the bottom of the screen. Show creates it on
 * demand through Initialize, whose new object registers itself as the instance in Awake; the other
 * static calls act on that instance and do nothing without one. Banner heights arrive through
 * UpdateHeight and, like the default height, end in ApplyHeight, which adds the bottom safe-area
 * inset. Instance, setting, creation function and events live in one static State, so they outlast
 * any single object.
 */
#include "sdk/ads/banner/BannerBackground.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "sdk/ads/AdsWrapper.h"
#include "sdk/core/utils/ScreenSizeUtils.h"
#include "sdk/startup/ZantryMoxelBehaviour.h"
#include "sdk/startup/settings/ZantrySettings.h"

namespace Zantry::Moxel::Internal::Ads {

namespace {
struct State {
    Engine::Ref<BannerBackground> instance;
    bool enableAutomaticBannerHeightAdjustment = false;
    std::function<Engine::GameObject*()> instantiate;
    Engine::Event<> onShown;
    Engine::Event<> onHidden;
};
State& S() {
    static State state;
    return state;
}
}  // namespace

BannerBackground* BannerBackground::Instance() {
    return S().instance.Get();
}

Engine::Event<>& BannerBackground::OnShown() {
    return S().onShown;
}

Engine::Event<>& BannerBackground::OnHidden() {
    return S().onHidden;
}

int BannerBackground::DefaultHeight() {
    return Engine::Application::platform() == Engine::RuntimePlatform::IPhonePlayer
               ? IOS_BANNER_HEIGHT
               : ANDROID_BANNER_HEIGHT;
}

void BannerBackground::Initialize() {
    Engine::GameObject* object = nullptr;
    // A function given through SetInstantiate takes precedence over the prefab of the ads wrapper.
    if (S().instantiate) {
        object = S().instantiate();
    } else if (auto* wrapper = ZantryMoxelBehaviour::Ads()) {
        object = wrapper->InstantiateBannerBackgroundPrefab();
    }
    const auto settings = ZantrySettings::Get();
    // Until Initialize has run this is false, so UpdateHeight changes nothing; without settings,
    // adjustment is on.
    S().enableAutomaticBannerHeightAdjustment =
        settings ? settings->EnableAutomaticBannerHeightAdjustment : true;
    // Read only after creation, because Awake sets it. If an older strip is live, the new object
    // destroys itself and the older one gets the default height.
    BannerBackground* live = Instance();
    if (!object || !live) return;
    live->ApplyHeight(DefaultHeight());
}

void BannerBackground::Show(Engine::Color color) {
    if (!Instance()) Initialize();
    BannerBackground* live = Instance();
    // Creation can fail, for example with no wrapper present; then no event is raised, so OnShown
    // means a strip really is active.
    if (!live) return;
    if (live->background) live->background->color = color;
    live->gameObject()->SetActive(true);
    S().onShown.Invoke();
}

void BannerBackground::Hide() {
    BannerBackground* live = Instance();
    if (!live) return;
    live->gameObject()->SetActive(false);
    S().onHidden.Invoke();
}

void BannerBackground::UpdateHeight(float height, float density) {
    // A banner without a height leaves the strip at its last size instead of collapsing it.
    if (height <= 0 || !S().enableAutomaticBannerHeightAdjustment) return;
    BannerBackground* live = Instance();
    if (!live) return;
    const Engine::Vector2 ratio = Core::Utils::ScreenSizeUtils::GetResolutionNativeToEngineRatio();
    // Density turns dp into native pixels and the ratio turns those into engine pixels, with the
    // fraction cut off: 50 dp at density 2.5 and ratio 0.5 is 62.5, so 62.
    live->ApplyHeight(static_cast<int>(ratio.y * height * density));
}

void BannerBackground::Awake() {
    // The first strip wins. A later one must return before touching the shared instance, or
    // callers would be left with an object about to vanish.
    if (BannerBackground* live = Instance(); live && live != this) {
        Engine::Object::Destroy(gameObject());
        return;
    }
    S().instance = this;
    // Banners stay up across scene changes, so the strip must survive them too.
    Engine::Object::DontDestroyOnLoad(gameObject());
    if (_bannerHeight == 0) _bannerHeight = DefaultHeight();
    if (background) _backgroundRect = background->rectTransform();
}

void BannerBackground::OnDestroy() {
    // A duplicate destroyed by Awake also gets here, and it must not clear the strip that is still
    // live.
    if (Instance() == this) S().instance.Reset();
}

void BannerBackground::ApplyHeight(int height) {
    const auto inset = static_cast<int>(Engine::Screen::safeArea().y);
    // With an inset of 34 and a height of 62 the strip is 96 high. It starts at the screen's
    // bottom edge, so it also fills the area below the banner.
    _bannerHeight = inset + height;
    if (_backgroundRect)
        _backgroundRect->SetInsetAndSizeFromParentEdge(Engine::UI::RectTransform::Edge::Bottom, 0,
                                                       static_cast<float>(_bannerHeight));
}

void BannerBackground::RegisterTemplate() {
    Engine::Templates::Register(TemplateName, [] {
        auto* root = Engine::GameObject::Create(TemplateName);
        auto* canvas = root->AddComponent<Engine::UI::Canvas>();
        // Pixels, so the strip's height is the banner's in screen pixels.
        canvas->scaleMode = Engine::UI::Canvas::ScaleMode::ConstantPixelSize;
        canvas->constantScaleFactor = 1;
        canvas->sortingOrder = 900;
        auto* strip = Engine::UI::RectTransform::Create("Background", root->transform());
        // Anchored from the left to the right bottom corner, so a width delta of 0 means full
        // width, and the bottom pivot makes it grow upwards.
        strip->SetAnchors({0, 0}, {1, 0});
        strip->SetPivot({0.5f, 0});
        strip->SetSizeDelta({0, static_cast<float>(DefaultHeight())});
        strip->SetAnchoredPosition({0, 0});
        auto* image = strip->gameObject()->AddComponent<Engine::UI::Image>();
        // The strip is only a backdrop, so touches pass through it to whatever lies beneath.
        image->raycastTarget = false;
        auto* component = root->AddComponent<BannerBackground>();
        component->background = image;
        return root;
    });
}

void BannerBackground::Internal::SetInstantiate(std::function<Engine::GameObject*()> instantiate) {
    // An empty function restores creation through the wrapper.
    S().instantiate = std::move(instantiate);
}

void BannerBackground::Internal::Reset() {
    State& s = S();
    // Only the reference is dropped; the object isn't destroyed here. The next strip to wake then
    // becomes the instance.
    s.instance.Reset();
    s.enableAutomaticBannerHeightAdjustment = false;
    s.instantiate = nullptr;
    s.onShown.Clear();
    s.onHidden.Clear();
}

}  // namespace Zantry::Moxel::Internal::Ads
