#pragma once

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace Engine::UI {
class Button;
class Image;
class Label;
}  // namespace Engine::UI
class Shop;
struct ShopItem;

// The one popin of the shop flows: a purchase's confirmation, and the notices that gems or
// skill points are short. One content shows at a time; a content swapped into an open
// popin replaces the other in place, without a second opening. It changes nothing itself:
// the confirmation only runs the action it was handed. Main thread.
class ShopPopinUI : public Engine::Component {
public:
    static constexpr float kAnimDuration = 0.15f;
    static constexpr float kBackgroundOpacity = 0.9f;

    Engine::Ref<Engine::GameObject> popinWrap;
    Engine::Ref<Engine::UI::Image> popinBG;
    // Child 0's child 0 the offer card, child 2 the description, child 3 the confirm button
    // (its child 1's child 0 the price label).
    Engine::Ref<Engine::GameObject> popinConfirmPurchaseContent;
    Engine::Ref<Engine::GameObject> popinGemsContent;
    Engine::Ref<Engine::GameObject> popinSkillPointContent;
    Engine::Ref<Engine::UI::Label> popinTitle;
    Engine::Ref<Engine::UI::Button> popinCloseButton;
    Engine::Ref<Shop> shop;  // the scene's when unset

    void Start() override;
    void OnDestroy() override;

    void ShowPopin(bool value, float animDuration);
    void Hide() { ShowPopin(false, kAnimDuration); }
    // The shop's insufficient-currency answer: only offers priced in gems open a notice.
    void NotEnoughCurrencyPopin(std::shared_ptr<const ShopItem> shopItem);
    void ShowGemsPopin(bool show);
    void ShowSkillPointsPopin(bool show);
    // A null offer opens the confirmation as it was last filled.
    void ShowConfirmPurchasePopin(bool show, std::shared_ptr<const ShopItem> shopItem,
                                  std::function<void()> onConfirm);

    bool IsOpen() const { return open_; }

private:
    void ShowContent(const Engine::Ref<Engine::GameObject>& content, bool show);
    void FillConfirmation(const ShopItem& shopItem);

    bool open_ = false;
    Engine::Ref<Shop> subscribedTo_;
};
