#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/Tween.h"

namespace Engine::UI {
class Image;
class Label;
class RectTransform;
}  // namespace Engine::UI
class BallItem;
class Inventory;
struct ItemSummary;

// The small in-game notice of the ball the local player throws next, on the UI root's
// object: it slides in from the right at each reset of the local ball, stays 1.5 s and
// slides out, or leaves at once on the throw. Main thread only.
class EquippedBallNotif : public Engine::Component {
public:
    static constexpr float kSlideDuration = 0.5f;
    static constexpr float kStay = 1.5f;

    // The equipment; the scene's when not set.
    Engine::Ref<Inventory> inventory;
    // The notice; its width is the slide. Under its first child's first child, children 0
    // to 3 are the rarity badges of Common, Rare, Mythic and Tournament.
    Engine::Ref<Engine::UI::RectTransform> equippedBallNotif;
    Engine::Ref<Engine::UI::Image> ballPreviewImage;
    Engine::Ref<Engine::UI::Label> ballLevelText;
    Engine::Ref<Engine::UI::Label> impactLevelText;

    // Whether the notice is up, and the ball it last showed.
    bool isShown = false;
    std::shared_ptr<const BallItem> ballItem;

    virtual void ShowNotif(std::shared_ptr<const BallItem> item);
    virtual void HideNotif();
    void RefreshUI(const ItemSummary& ballItemSummary);

    const Engine::Tweening::TweenPtr& slideTween() const { return slideTween_; }

private:
    Inventory* Equipment() const;
    void KillSlide();

    Engine::Tweening::TweenPtr slideTween_;
};
