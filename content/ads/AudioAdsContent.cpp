/*
 * Builds the objects the audio ad needs in two places: a template that the ad network instantiates
 * by name, and a marker inside the game's own UI. The template holds the plug-in on its root and,
 * on a canvas below it, a badge that the plug-in gets as its logo and the placement component gets
 * as the rectangle to place. Registration stores the builder function, so it has to run before the
 * template is asked for. The marker is built separately and shares nothing with the template but
 * the side length.
 */
#include "content/ads/AudioAdsContent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "sdk/ads/audio/AudioAdPositionBehaviour.h"
#include "sdk/ads/audio/AudioMobAdsNetwork.h"
#include "sdk/ads/audio/AudioMobCanvas.h"
#include "vendor/audiomob/AudioMobPlugin.h"

namespace Content::Ads {

namespace {
using Engine::Color;
using Engine::GameObject;
using Engine::UI::RectTransform;

constexpr int kSortingOrder = 900;
// Used for both the badge and the marker, so the marker covers the same area in its canvas as the
// badge does in its own.
constexpr float kLogoSide = 180;

// The plug-in, a canvas of its own over the game, and the ad: a round badge with the
// network's mark, placed by the network at the game's marker.
GameObject* BuildAudioMobPrefab() {
    GameObject* root = GameObject::Create(Zantry::Moxel::Internal::Ads::AudioMobAdsNetwork::PREFAB_NAME);
    auto* plugin = root->AddComponent<Vendor::AudioMob::AudioMobPlugin>();

    RectTransform* canvasRect = RectTransform::Create("AudioMobCanvas", root->transform());
    canvasRect->gameObject()->AddComponent<Engine::UI::Canvas>()->sortingOrder = kSortingOrder;
    RectTransform* ad = RectTransform::Create("AudioAd", canvasRect->transform());
    // Both anchors sit on one corner, so the size delta below is the badge's full size and its
    // position counts from that corner.
    ad->SetAnchors({0, 0}, {0, 0});
    ad->SetSizeDelta({kLogoSide, kLogoSide});
    auto* badge = ad->gameObject()->AddComponent<Engine::UI::Image>();
    badge->color = Color(0.1f, 0.1f, 0.12f, 0.85f);
    // The badge and its label take no touches, so a swipe that crosses them still reaches whatever
    // lies below.
    badge->raycastTarget = false;
    RectTransform* mark = RectTransform::Create("Logo", ad->transform());
    // Anchors at opposite corners with a zero size delta stretch the label's rectangle over the
    // whole badge, whatever its side.
    mark->SetAnchors({0, 0}, {1, 1});
    mark->SetSizeDelta({0, 0});
    auto* label = mark->gameObject()->AddComponent<Engine::UI::Label>();
    label->text = "AD";
    label->fontSize = 48;
    label->color = Color::white();
    label->raycastTarget = false;
    plugin->logo = ad->gameObject();

    auto* placement = canvasRect->gameObject()->AddComponent<Zantry::Moxel::Internal::Ads::AudioMobCanvas>();
    placement->ad = ad;
    placement->canvas = canvasRect;
    return root;
}
}  // namespace

void RegisterAudioAdsContent() {
    Engine::Templates::Register(Zantry::Moxel::Internal::Ads::AudioMobAdsNetwork::PREFAB_NAME,
                                BuildAudioMobPrefab);
}

void BuildAudioAdPosition(Engine::Transform* parent) {
    RectTransform* marker = RectTransform::Create("AudioAdPosition", parent);
    // Lower right, clear of the score panel and the throw area.
    marker->SetAnchors({0.85f, 0.18f}, {0.85f, 0.18f});
    marker->SetSizeDelta({kLogoSide, kLogoSide});
    auto* aid = marker->gameObject()->AddComponent<Engine::UI::Image>();
    // A translucent magenta square that makes the marker's area visible.
    aid->color = Color(1, 0, 1, 0.4f);
    aid->raycastTarget = false;
    RectTransform* caption = RectTransform::Create("Caption", marker->transform());
    caption->gameObject()->AddComponent<Engine::UI::Label>()->text = "Audio ad";
    marker->gameObject()->AddComponent<Zantry::Moxel::Internal::Ads::AudioAdPositionBehaviour>();
}

}  // namespace Content::Ads
