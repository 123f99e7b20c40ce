/*
 * Exercises SkinManager through what it leaves behind: the textures and visible parts of the menu
 * and gallery models, the look records behind GetSkinInfo and the indexes saved in PlayerInfos.
 * The fixture wires an inventory, ten body textures, five hair textures and two figures; a test
 * sets the saved choices it needs, calls Build and only then reads results. Textures are compared
 * by pointer, so a match proves that the very entry expected was picked. The last test drives the
 * same manager through the CharacterCreation screen and records the camera moves it asks for.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "game/match/round/CameraMovement.h"
#include "game/shell/economy/CharacterCreation.h"
#include "game/shell/economy/EconomyTestSupport.h"
#include "game/shell/economy/Inventory.h"
#include "game/shell/economy/SkinManager.h"

namespace {

using Engine::GameObject;
using Engine::Texture;

// Each call makes a separate object, which is what lets the tests tell one list entry from another
// by pointer alone.
std::shared_ptr<Texture> MakeTexture() {
    return std::make_shared<Engine::Texture2D>(2, 2);
}

// A figure with the dressable parts a character model has, the female hair under the head.
GameObject* Model(const std::string& name) {
    GameObject* model = GameObject::Create(name);
    // Every part gets a material of its own, so a texture put on one part can't show up on
    // another. The returned transform lets the next part be nested under it.
    auto part = [](const std::string& partName, Engine::Transform* parent) {
        GameObject* go = GameObject::Create(partName);
        go->transform()->SetParent(parent, false);
        go->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(
            std::make_shared<Engine::Material>("Standard"));
        return go->transform();
    };
    for (const char* p :
         {BowlerParts::kBody, BowlerParts::kMaleHair, BowlerParts::kShirt, BowlerParts::kBodySuit,
          BowlerParts::kShoes, BowlerParts::kHands, BowlerParts::kGloves, BowlerParts::kFingerTips})
        part(p, model->transform());
    Engine::Transform* at = model->transform();
    const std::string path = BowlerParts::kFemaleHair;
    size_t from = 0;
    // Walks the slash path and creates one nested object per segment: mixamorig:Hips under the
    // model, mixamorig:Spine under that, and so on. `at` is the deepest object made so far.
    for (size_t slash = path.find('/'); slash != std::string::npos;
         from = slash + 1, slash = path.find('/', from))
        at = part(path.substr(from, slash - from), at);
    // What follows the last slash, hair_female_1, is still to be made when the loop ends.
    part(path.substr(from), at);
    return model;
}

class SkinManagerTest : public EconomyTesting::EconomyTest {
protected:
    SkinManagerTest() {
        // Each gear item is given a texture name built from its id, with a texture under that
        // name: gloves1 becomes tex_gloves1. The expectations look textures up by the same names.
        for (auto& g : gear) {
            g->texture = "tex_" + g->id;
            textures[g->texture] = MakeTexture();
        }
        infos = CreatePlayerInfos();
        inventory = CreateInventory();
        skins = GameObject::Create("Skins")->AddComponent<SkinManager>();
        skins->inventory = inventory;
        // Ten bodies make two halves: entries 0 to 4 are the male bodies, 5 to 9 the female ones.
        // The numbers 5 to 9 in the tests rest on this count.
        for (int i = 0; i < 10; ++i) skins->skins.push_back(MakeTexture());
        for (int i = 0; i < 5; ++i) skins->hairs.push_back(MakeTexture());
        // A name that isn't in the map yields a null texture, since operator[] adds an empty entry
        // for it.
        skins->textureSource = [this](const std::string& name) { return textures[name]; };
        skins->menuModelPlayer = Model("Menu");
        skins->galleryModelPlayer = Model("Gallery");
    }
    // Kept out of the constructor so that a test can set gender, skin and hair first. The step
    // comes before the end of the SDK start-up, so the components exist when that is announced.
    void Build() {
        world.Step();
        FinishSdkInit();
    }
    // `part` may be a child name or a slash path such as kFemaleHair. It must exist on the model,
    // as nothing here checks for null.
    static std::shared_ptr<Texture> Worn(GameObject* model, const char* part) {
        return model->transform()
            ->Find(part)
            ->gameObject()
            ->GetComponent<Engine::Renderer>()
            ->material()
            ->mainTexture();
    }
    // Reads the part's own flag, so a hidden parent makes no difference to the answer.
    static bool Shown(GameObject* model, const char* part) {
        return model->transform()->Find(part)->gameObject()->activeSelf();
    }
    // Position of the player's body texture (participant 0) in the skins list, or -1 if it is none
    // of them.
    int BodyIndex() const {
        const auto& list = skins->skins;
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i] == skins->GetSkinInfo(0).bodyTexture) return static_cast<int>(i);
        return -1;
    }

    std::map<std::string, std::shared_ptr<Texture>> textures;
    PlayerInfos* infos = nullptr;
    Inventory* inventory = nullptr;
    SkinManager* skins = nullptr;
};

// Skin index 2 for a female player means entry 5 + 2 = 7 of the list, while GetSkinPlayerIndexes
// still reports colour 2 and body type 1.
TEST_F(SkinManagerTest, AFemalePlayerWearsTheSecondHalfOfTheSkins) {
    infos->SetIsMale(false);
    infos->SetSkinIndex(2);
    infos->SetHairIndex(3);
    Build();
    EXPECT_EQ(BodyIndex(), 7);
    const SkinManager::Indexes indexes = skins->GetSkinPlayerIndexes();
    EXPECT_EQ(indexes.hairIndex, 3);
    EXPECT_EQ(indexes.skinColorIndex, 2);
    EXPECT_EQ(indexes.bodyType, 1);
    for (GameObject* model : {skins->menuModelPlayer.Get(), skins->galleryModelPlayer.Get()}) {
        EXPECT_EQ(Worn(model, BowlerParts::kBody), skins->skins[7]);
        EXPECT_EQ(Worn(model, BowlerParts::kFemaleHair), skins->hairs[3]);
        EXPECT_FALSE(Shown(model, BowlerParts::kMaleHair));
        EXPECT_TRUE(Shown(model, BowlerParts::kFemaleHair));
        EXPECT_EQ(Worn(model, BowlerParts::kShirt),
                  textures["tex_" + std::string(Inventory::kStartingShirtId)]);
        EXPECT_FALSE(Shown(model, BowlerParts::kGloves)) << "no gloves on a first launch";
        EXPECT_TRUE(Shown(model, BowlerParts::kHands));
    }
}

// With five bodies per half, colour 1 is entry 1 for a male and 6 for a female. A colour chosen
// later stays when the type changes back: 3 is entry 8, then entry 3.
TEST_F(SkinManagerTest, BodyTypeSwitchesHalvesAndTheSameTypeOnlySavesTheGender) {
    infos->SetSkinIndex(1);
    Build();
    EXPECT_EQ(BodyIndex(), 1);
    skins->SetBodyType(0);  // already male
    EXPECT_EQ(BodyIndex(), 1);
    // The default of -1 tells a value that was never saved from a saved 0 or 1.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("SavedIsMale", -1), 1);
    skins->SetBodyType(1);
    EXPECT_EQ(BodyIndex(), 6);
    EXPECT_FALSE(infos->isMale);
    EXPECT_TRUE(Shown(skins->menuModelPlayer.Get(), BowlerParts::kFemaleHair));
    // The colour lands in the current half, 5 + 3 = 8, but the saved skinIndex stays 3, without
    // the offset of the half.
    skins->SetSkinColor(3);
    EXPECT_EQ(BodyIndex(), 8);
    EXPECT_EQ(infos->skinIndex, 3);
    skins->SetBodyType(0);
    EXPECT_EQ(BodyIndex(), 3);
    skins->SetHair(4);
    EXPECT_EQ(skins->GetSkinInfo(0).hairTexture, skins->hairs[4]);
    EXPECT_EQ(infos->hairIndex, 4);
    EXPECT_EQ(Worn(skins->galleryModelPlayer.Get(), BowlerParts::kMaleHair), skins->hairs[4]);
}

// Nine records are expected: the player under id 0 and opponents under ids 1 to 8.
TEST_F(SkinManagerTest, EightOpponentsDrawnFromAllSkinsAndTheCommonGear) {
    Build();
    // Later skin services of the scene build at once (the SDK is up): a few of them give
    // enough draws to see gender and body drawn apart.
    bool femaleWithMaleBody = false, maleWithFemaleBody = false;
    SkinManager* service = skins;
    for (int scene = 0; scene < 8; ++scene) {
        if (scene > 0) {
            service = GameObject::Create("Skins")->AddComponent<SkinManager>();
            service->inventory = inventory;
            service->skins = skins->skins;
            service->hairs = skins->hairs;
            service->textureSource = skins->textureSource;
            world.Step();
        }
        ASSERT_EQ(service->skinPlayers.size(), 9u);
        for (int id = 1; id <= 8; ++id) {
            const SkinPlayer look = service->GetSkinInfo(id);
            EXPECT_EQ(look.id, id);
            EXPECT_NE(look.hairTexture, nullptr);
            EXPECT_NE(look.shirtTexture, nullptr);
            EXPECT_NE(look.shoesTexture, nullptr);
            EXPECT_NE(look.glovesTexture, nullptr) << "the catalogue has Common gloves";
            // Finds the drawn body's place in the list: below 5 it is from the male half, from 5
            // up the female half.
            int body = 0;
            while (service->skins[static_cast<size_t>(body)] != look.bodyTexture) ++body;
            femaleWithMaleBody = femaleWithMaleBody || (!look.isMale && body < 5);
            maleWithFemaleBody = maleWithFemaleBody || (look.isMale && body >= 5);
        }
    }
    // Both mixed pairs must turn up among the 64 opponents, which shows that the body doesn't
    // follow from the gender.
    EXPECT_TRUE(femaleWithMaleBody);
    EXPECT_TRUE(maleWithFemaleBody);

    // An id without a record gives an empty look: null textures and isMale false.
    const SkinPlayer none = skins->GetSkinInfo(42);
    EXPECT_EQ(none.bodyTexture, nullptr);
    EXPECT_EQ(none.shirtTexture, nullptr);
    EXPECT_FALSE(none.isMale);
}

TEST_F(SkinManagerTest, TheFirstGlovesShowOnBothModelsAndInThePlayersRecord) {
    Build();
    EXPECT_EQ(skins->GetSkinInfo(0).glovesTexture, nullptr);
    // No world step follows, so both models and the player's record must be up to date when
    // EquipGearItem returns.
    inventory->EquipGearItem(inventory->GetGearItem("gloves1"));
    for (GameObject* model : {skins->menuModelPlayer.Get(), skins->galleryModelPlayer.Get()}) {
        EXPECT_TRUE(Shown(model, BowlerParts::kGloves));
        EXPECT_TRUE(Shown(model, BowlerParts::kFingerTips));
        EXPECT_FALSE(Shown(model, BowlerParts::kHands));
        EXPECT_EQ(Worn(model, BowlerParts::kGloves), textures["tex_gloves1"]);
    }
    EXPECT_EQ(skins->GetSkinInfo(0).glovesTexture, textures["tex_gloves1"]);
    inventory->EquipGearItem(inventory->GetGearItem("shirt2"));
    EXPECT_EQ(skins->GetSkinInfo(0).shirtTexture, textures["tex_shirt2"]);
    EXPECT_EQ(Worn(skins->menuModelPlayer.Get(), BowlerParts::kShirt), textures["tex_shirt2"]);
}

TEST_F(SkinManagerTest, AvatarIndexesFoldTheBodyIntoOneHalf) {
    Build();
    // The starting values differ from the expected 0, 0 and true, which proves that the call
    // writes its outputs even when it returns false.
    int face = -1, hair = -1;
    bool male = false;
    EXPECT_FALSE(skins->TryGetAvatarIndexes(42, face, hair, male));
    EXPECT_EQ(face, 0);
    EXPECT_EQ(hair, 0);
    EXPECT_TRUE(male);
    // Body type 1 with colour 4 is entry 9; folding by the half size of five gives 9 - 5 = 4.
    skins->SetBodyType(1);
    skins->SetSkinColor(4);
    skins->SetHair(2);
    ASSERT_TRUE(skins->TryGetAvatarIndexes(0, face, hair, male));
    EXPECT_EQ(face, 4) << "entry 9 of ten, folded";
    EXPECT_EQ(hair, 2);
    EXPECT_FALSE(male);
    // An empty skins list leaves no body to index, so the call fails even for the player.
    skins->skins.clear();
    EXPECT_FALSE(skins->TryGetAvatarIndexes(0, face, hair, male));
}

using ShellTesting::CameraRecorder;

TEST_F(SkinManagerTest, CharacterCreationMarksTheChoicesAndItsConfirmActionCanBeReplaced) {
    auto* camera = GameObject::Create("Camera")->AddComponent<CameraRecorder>();
    GameObject* screen = GameObject::Create("CreationUI");
    // Two children are needed because the mark is child 0 on hair and skin buttons but child 1 on
    // body type buttons.
    auto button = [](const std::string& name) {
        GameObject* go = GameObject::Create(name);
        go->AddComponent<Engine::UI::Button>();
        for (const char* child : {"Mark0", "Mark1"})
            GameObject::Create(child)->transform()->SetParent(go->transform(), false);
        return go;
    };
    CharacterCreation* creation = nullptr;
    {
        Engine::World::BuildScope scope;  // designer values before Awake
        creation = screen->AddComponent<CharacterCreation>();
        creation->skinManager = skins;
        creation->cameraMovement = camera;
        creation->characterCreationUI = screen;
        creation->confirmButton = GameObject::Create("Confirm")->AddComponent<Engine::UI::Button>();
        for (int i = 0; i < 5; ++i) creation->hairColorButtons.push_back(button("Hair"));
        for (int i = 0; i < 5; ++i) creation->skinColorButtons.push_back(button("Skin"));
        for (int i = 0; i < 2; ++i) creation->bodyTypeButtons.push_back(button("Body"));
    }
    // Set before Build and Show, so the second hair button must come up marked.
    infos->SetHairIndex(1);
    Build();
    creation->Show(true);
    ASSERT_FALSE(camera->moves.empty());
    EXPECT_EQ(camera->moves.back().preset, TargetPreset::CharacterCreation);
    EXPECT_FLOAT_EQ(camera->moves.back().duration, 0.5f);
    const auto marked = [](const Engine::Ref<GameObject>& b, int child) {
        return b->transform()->GetChild(child)->gameObject()->activeSelf();
    };
    EXPECT_TRUE(marked(creation->hairColorButtons[1], 0));
    EXPECT_FALSE(marked(creation->hairColorButtons[0], 0));
    EXPECT_TRUE(marked(creation->bodyTypeButtons[0], 1));

    // The two clicks build on each other: female first, then colour 3, which gives entry 5 + 3 =
    // 8.
    creation->bodyTypeButtons[1]->GetComponent<Engine::UI::Button>()->onClick.Invoke();
    EXPECT_FALSE(infos->isMale);
    EXPECT_TRUE(marked(creation->bodyTypeButtons[1], 1));
    EXPECT_FALSE(marked(creation->bodyTypeButtons[0], 1));
    creation->skinColorButtons[3]->GetComponent<Engine::UI::Button>()->onClick.Invoke();
    EXPECT_EQ(BodyIndex(), 8);
    EXPECT_TRUE(marked(creation->skinColorButtons[3], 0));

    // The default confirmation travels back to the menu and closes the screen.
    creation->confirmButton->onClick.Invoke();
    EXPECT_EQ(camera->moves.back().preset, TargetPreset::MainMenu);
    EXPECT_FLOAT_EQ(camera->moves.back().duration, 0.5f);
    EXPECT_FALSE(screen->activeSelf());

    int confirmed = 0;
    // Both confirmations head for MainMenu, so the duration tells the moves apart: 0.5 for the
    // default action, 0 once an action has been set.
    creation->SetConfirmAction([&] { ++confirmed; });
    creation->confirmButton->onClick.Invoke();
    EXPECT_EQ(confirmed, 1);
    EXPECT_EQ(camera->moves.back().preset, TargetPreset::MainMenu);
    EXPECT_FLOAT_EQ(camera->moves.back().duration, 0) << "at once before the hub's action";
}

}  // namespace
