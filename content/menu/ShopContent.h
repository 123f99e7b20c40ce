#pragma once

namespace Engine {
class Transform;
}
class ShopPopinUI;
class ShopUI;

namespace Content::Menu {

// The shop tab under `menu`: a vertical scroll view of the free offers, the skill point, the
// six coin packs and the three bags, with the child orders the screen reads; and its
// hidden special-offer popup.
void BuildShop(ShopUI* shop, Engine::Transform* menu);

// The shop popin under `root`, over the menu: the dimming background, the popin with its
// title, close button and its three contents.
void BuildShopPopin(ShopPopinUI* popin, Engine::Transform* root);

}  // namespace Content::Menu
