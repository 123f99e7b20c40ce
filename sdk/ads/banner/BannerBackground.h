#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Image;
class RectTransform;
}  // namespace Engine::UI

namespace Zantry::Moxel::Internal::Ads {

// A solid strip at the bottom of the screen behind the banner, sized to the banner and the
// bottom safe area. One lives at a time, from the first Show to the end of the process; it
// is made from the banner-background template of AdsPrefabsSettings. Without a template
// the banner simply has no strip. Main thread.
class BannerBackground final : public Engine::Component {
public:
    static constexpr int IOS_BANNER_HEIGHT = 150;
    static constexpr int ANDROID_BANNER_HEIGHT = 168;
    static constexpr const char* TemplateName = "BannerBackground";

    // Set on the template: the strip.
    Engine::Ref<Engine::UI::Image> background;

    static void Show(Engine::Color color);
    static void Hide();
    // A measured banner (height in density-independent units, density to pixels).
    static void UpdateHeight(float height, float density);
    static Engine::Event<>& OnShown();
    static Engine::Event<>& OnHidden();
    static BannerBackground* Instance();

    // The template the wrapper instantiates: a pixel-sized canvas with the strip.
    static void RegisterTemplate();

    // Strip height in screen pixels, the bottom safe-area inset included.
    int BannerHeight() const { return _bannerHeight; }

    void Awake() override;
    void OnDestroy() override;

    struct Internal {
        // How Show makes the instance (tests); empty: through the SDK host's ads wrapper.
        static void SetInstantiate(std::function<Engine::GameObject*()> instantiate);
        static void Reset();
    };

private:
    static void Initialize();
    static int DefaultHeight();
    void ApplyHeight(int height);

    int _bannerHeight = 0;
    Engine::Ref<Engine::UI::RectTransform> _backgroundRect;
};

}  // namespace Zantry::Moxel::Internal::Ads
