#include "game/shell/economy/SkinManager.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/shell/PlayerInfos.h"
#include "game/shell/economy/GearItem.h"
#include "game/shell/economy/Inventory.h"
#include "game/shell/economy/InventoryState.h"
#include "sdk/startup/ZantryMoxel.h"

using Engine::GameObject;
using Engine::Texture;
using Zantry::Moxel::ZantryMoxel;

namespace {

Engine::Ref<SkinManager> instance;

void Show(GameObject* model, const char* part, bool show) {
    if (Engine::Transform* t = model->transform()->Find(part)) t->gameObject()->SetActive(show);
}

Engine::Material* Dress(GameObject* model, const char* part,
                        const std::shared_ptr<Texture>& texture) {
    Engine::Transform* t = model->transform()->Find(part);
    auto* renderer = t ? t->gameObject()->GetComponent<Engine::Renderer>() : nullptr;
    if (!renderer) return nullptr;
    std::shared_ptr<Engine::Material> material = renderer->material();
    if (!material) return nullptr;
    material->SetMainTexture(texture);
    return material.get();
}

}  // namespace

SkinManager* SkinManager::Instance() {
    if (!instance) instance = Engine::FindFirstObjectByType<SkinManager>();
    return instance.Get();
}

Inventory* SkinManager::InventoryService() const {
    return inventory ? inventory.Get() : Engine::FindFirstObjectByType<Inventory>();
}

void SkinManager::Start() {
    if (!instance) instance = this;
    ZantryMoxel::SubscribeOnInitFinishedEvent(
        ZantryMoxel::InitHandler::Bind(this, &SkinManager::OnInitFinished));
}

void SkinManager::OnDestroy() {
    ZantryMoxel::UnSubscribeOnInitFinishedEvent(
        ZantryMoxel::InitHandler::Bind(this, &SkinManager::OnInitFinished));
    if (subscribedToInventory_)
        if (Inventory* inv = InventoryService())
            inv->onItemEquipped.Remove(Engine::Delegate<void(std::shared_ptr<const Item>)>::Bind(
                this, &SkinManager::UpdateGallery));
    if (instance.Get() == this) instance = nullptr;
}

std::shared_ptr<Texture> SkinManager::Skin(int index) const {
    if (index < 0 || index >= static_cast<int>(skins.size())) {
        if (!skins.empty())
            Engine::Debug::LogWarning("SkinManager: no skin " + std::to_string(index));
        return nullptr;
    }
    return skins[static_cast<size_t>(index)];
}

std::shared_ptr<Texture> SkinManager::Hair(int index) const {
    if (index < 0 || index >= static_cast<int>(hairs.size())) {
        if (!hairs.empty())
            Engine::Debug::LogWarning("SkinManager: no hair " + std::to_string(index));
        return nullptr;
    }
    return hairs[static_cast<size_t>(index)];
}

std::shared_ptr<Texture> SkinManager::GearTexture(const std::string& id) const {
    Inventory* inv = InventoryService();
    auto gear = inv && !id.empty() ? inv->GetGearItem(id) : nullptr;
    if (!gear) return nullptr;
    return textureSource ? textureSource(gear->texture) : nullptr;
}

int SkinManager::IndexOf(const std::vector<std::shared_ptr<Texture>>& list,
                         const std::shared_ptr<Texture>& texture) const {
    auto it = std::find(list.begin(), list.end(), texture);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

SkinPlayer* SkinManager::Player() {
    return skinPlayers.empty() ? nullptr : &skinPlayers.front();
}

void SkinManager::OnInitFinished(const Zantry::Moxel::ZantryMoxelInitCallbackResult&) {
    PlayerInfos* infos = PlayerInfos::Instance();
    isMale = infos ? infos->isMale : true;
    const int skinIndex = infos ? infos->skinIndex : 0;
    const int hairIndex = infos ? infos->hairIndex : 0;

    SkinPlayer player;
    player.id = 0;
    player.isMale = isMale;
    player.bodyTexture = Skin(isMale ? skinIndex : skinIndex + HalfSkins());
    player.hairTexture = Hair(hairIndex);
    if (Inventory* inv = InventoryService()) {
        const InventoryState& worn = inv->inventoryState;
        player.shirtTexture = GearTexture(worn.equippedShirtId);
        player.shoesTexture = GearTexture(worn.equippedShoesId);
        player.glovesTexture = GearTexture(worn.equippedGlovesId);
        subscribedToInventory_ =
            inv->onItemEquipped.AddOnce(Engine::Delegate<void(std::shared_ptr<const Item>)>::Bind(
                this, &SkinManager::UpdateGallery));
    }
    skinPlayers.clear();
    skinPlayers.push_back(player);
    Redress();

    Inventory* inv = InventoryService();
    for (int id = 1; id <= kOpponents; ++id) {
        SkinPlayer look;
        look.id = id;
        if (!skins.empty())
            look.bodyTexture = skins[static_cast<size_t>(
                Engine::Random::Range(0, static_cast<int>(skins.size())))];
        if (!hairs.empty())
            look.hairTexture = hairs[static_cast<size_t>(
                Engine::Random::Range(0, static_cast<int>(hairs.size())))];
        if (inv && textureSource) {
            auto gear = [&](GearType type) -> std::shared_ptr<Texture> {
                auto item = inv->GetRandomGearItem(Rarity::Common, type);
                return item ? textureSource(item->texture) : nullptr;
            };
            look.shirtTexture = gear(GearType::Shirt);
            look.shoesTexture = gear(GearType::Shoes);
            look.glovesTexture = gear(GearType::Gloves);
        }
        look.isMale = Engine::Random::Range(0, 2) == 0;
        skinPlayers.push_back(look);
    }
}

void SkinManager::Redress() {
    const SkinPlayer* player = skinPlayers.empty() ? nullptr : &skinPlayers.front();
    if (!player) return;
    if (galleryModelPlayer) SetSkin(galleryModelPlayer.Get(), *player);
    if (menuModelPlayer) SetSkin(menuModelPlayer.Get(), *player);
}

void SkinManager::SetSkin(GameObject* model, const SkinPlayer& look) {
    if (!model) return;
    Dress(model, BowlerParts::kBody, look.bodyTexture);
    const char* hair = look.isMale ? BowlerParts::kMaleHair : BowlerParts::kFemaleHair;
    if (Engine::Material* material = Dress(model, hair, look.hairTexture))
        material->SetFloat("_Smoothness", 1);
    Show(model, BowlerParts::kMaleHair, look.isMale);
    Show(model, BowlerParts::kFemaleHair, !look.isMale);
    Dress(model, BowlerParts::kShirt, look.shirtTexture);
    Dress(model, BowlerParts::kBodySuit, look.shirtTexture);
    Dress(model, BowlerParts::kShoes, look.shoesTexture);
    Dress(model, BowlerParts::kHands, look.bodyTexture);
    const bool gloved = look.glovesTexture != nullptr;
    if (gloved) {
        Dress(model, BowlerParts::kGloves, look.glovesTexture);
        Dress(model, BowlerParts::kFingerTips, look.bodyTexture);
    }
    Show(model, BowlerParts::kGloves, gloved);
    Show(model, BowlerParts::kFingerTips, gloved);
    Show(model, BowlerParts::kHands, !gloved);
}

void SkinManager::UpdateGallery(std::shared_ptr<const Item> item) {
    auto gear = std::dynamic_pointer_cast<const GearItem>(item);
    if (!gear) return;  // balls are not worn
    std::shared_ptr<Texture> texture = textureSource ? textureSource(gear->texture) : nullptr;
    SkinPlayer* player = Player();
    for (GameObject* model : {galleryModelPlayer.Get(), menuModelPlayer.Get()}) {
        if (!model) continue;
        switch (gear->gearType) {
            case GearType::Shoes:
                Dress(model, BowlerParts::kShoes, texture);
                break;
            case GearType::Shirt:
                Dress(model, BowlerParts::kShirt, texture);
                break;
            case GearType::Gloves:
                Dress(model, BowlerParts::kGloves, texture);
                Show(model, BowlerParts::kGloves, true);
                Show(model, BowlerParts::kFingerTips, true);
                Show(model, BowlerParts::kHands, false);
                break;
        }
    }
    if (!player) return;
    switch (gear->gearType) {
        case GearType::Shoes:
            player->shoesTexture = texture;
            break;
        case GearType::Shirt:
            player->shirtTexture = texture;
            break;
        case GearType::Gloves:
            player->glovesTexture = texture;
            break;
    }
}

SkinPlayer SkinManager::GetSkinInfo(int playerId) const {
    for (const SkinPlayer& look : skinPlayers)
        if (look.id == playerId) return look;
    SkinPlayer empty;
    empty.id = playerId;
    return empty;
}

bool SkinManager::TryGetAvatarIndexes(int playerId, int& faceIndex, int& hairIndex,
                                      bool& isMalePlayer) const {
    faceIndex = 0;
    hairIndex = 0;
    isMalePlayer = true;
    auto it = std::find_if(skinPlayers.begin(), skinPlayers.end(),
                           [playerId](const SkinPlayer& s) { return s.id == playerId; });
    if (it == skinPlayers.end() || skins.empty()) return false;
    const int body = std::max(0, IndexOf(skins, it->bodyTexture));
    const int half = HalfSkins();
    faceIndex = half > 0 ? body % half : body;
    hairIndex = std::max(0, IndexOf(hairs, it->hairTexture));
    isMalePlayer = it->isMale;
    return true;
}

SkinManager::Indexes SkinManager::GetSkinPlayerIndexes() const {
    Indexes out;
    if (skinPlayers.empty()) return out;
    const SkinPlayer& player = skinPlayers.front();
    out.hairIndex = std::max(0, IndexOf(hairs, player.hairTexture));
    const int body = std::max(0, IndexOf(skins, player.bodyTexture));
    out.skinColorIndex = player.isMale ? body : body - HalfSkins();
    out.bodyType = player.isMale ? 0 : 1;
    return out;
}

void SkinManager::SetHair(int hairIndex) {
    SkinPlayer* player = Player();
    if (!player) return;
    player->hairTexture = Hair(hairIndex);
    if (PlayerInfos* infos = PlayerInfos::Instance()) infos->SetHairIndex(hairIndex);
    Redress();
}

void SkinManager::SetSkinColor(int skinIndex) {
    SkinPlayer* player = Player();
    if (!player) return;
    player->bodyTexture = Skin(player->isMale ? skinIndex : skinIndex + HalfSkins());
    if (PlayerInfos* infos = PlayerInfos::Instance()) infos->SetSkinIndex(skinIndex);
    Redress();
}

void SkinManager::SetBodyType(int bodyType) {
    SkinPlayer* player = Player();
    if (!player) return;
    int index = std::max(0, IndexOf(skins, player->bodyTexture));
    Engine::Debug::Log("indexSkinColor: " + std::to_string(index) +
                       " Skin Count: " + std::to_string(skins.size()) +
                       ", isMale: " + (player->isMale ? "True" : "False") + ", bodyType " +
                       std::to_string(bodyType));
    const bool toMale = bodyType == 0;
    if (player->isMale && !toMale) index += HalfSkins();
    if (!player->isMale && toMale) index -= HalfSkins();
    player->isMale = toMale;
    isMale = toMale;
    player->bodyTexture = Skin(index);
    if (PlayerInfos* infos = PlayerInfos::Instance()) infos->SetIsMale(toMale);
    Redress();
}
