#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/shell/economy/SkinPlayer.h"

namespace Engine {
class Texture;
}
namespace Zantry::Moxel {
struct ZantryMoxelInitCallbackResult;
}
class Inventory;
struct Item;

// The looks of the nine players of a league match: the player's own (entry 0, from the
// saved appearance and the worn gear) and eight random ones for the simulated opponents.
// Dresses the player's two menu models and changes the player's hair, skin colour and
// body type, saving each change at once. Main thread only.
class SkinManager : public Engine::Component {
public:
    static constexpr int kOpponents = 8;

    Engine::Ref<Inventory> inventory;  // the scene's when unset
    // Body textures: the male half first, then the female half in the same skin colours.
    std::vector<std::shared_ptr<Engine::Texture>> skins;
    std::vector<std::shared_ptr<Engine::Texture>> hairs;
    Engine::Ref<Engine::GameObject> galleryModelPlayer;
    Engine::Ref<Engine::GameObject> menuModelPlayer;
    // Gear textures by the catalogue's texture name.
    std::function<std::shared_ptr<Engine::Texture>(const std::string& name)> textureSource;

    std::vector<SkinPlayer> skinPlayers;
    bool isMale = true;

    static SkinManager* Instance();

    void Start() override;
    void OnDestroy() override;

    // The first record with that id; an empty one (no textures, not male) when none has it.
    SkinPlayer GetSkinInfo(int playerId) const;
    // The duel's and the leaderboard's avatar: false (outputs 0, 0, true) when no record has
    // the id or there are no skins.
    bool TryGetAvatarIndexes(int playerId, int& faceIndex, int& hairIndex,
                             bool& isMalePlayer) const;
    struct Indexes {
        int hairIndex = 0;
        int skinColorIndex = 0;
        int bodyType = 0;  // 0 male, 1 female
    };
    Indexes GetSkinPlayerIndexes() const;
    void SetHair(int hairIndex);
    void SetSkinColor(int skinIndex);
    void SetBodyType(int bodyType);

    // Dresses a model with a record (both menu models take the player's).
    static void SetSkin(Engine::GameObject* model, const SkinPlayer& look);

private:
    void OnInitFinished(const Zantry::Moxel::ZantryMoxelInitCallbackResult& result);
    void UpdateGallery(std::shared_ptr<const Item> item);
    void Redress();
    int HalfSkins() const { return static_cast<int>(skins.size()) / 2; }
    int IndexOf(const std::vector<std::shared_ptr<Engine::Texture>>& list,
                const std::shared_ptr<Engine::Texture>& texture) const;
    std::shared_ptr<Engine::Texture> Skin(int index) const;
    std::shared_ptr<Engine::Texture> Hair(int index) const;
    std::shared_ptr<Engine::Texture> GearTexture(const std::string& id) const;
    Inventory* InventoryService() const;
    SkinPlayer* Player();

    bool subscribedToInventory_ = false;
};
