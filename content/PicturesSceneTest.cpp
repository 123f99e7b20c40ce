// The pictures of the built game scene: the screens' icons, portraits, art and the tutorial's
// hand each have a picture the sprite source draws, and the colour swatches show the colours
// they choose.
#include <gtest/gtest.h>

#include <cmath>

// GCC 12 warns inside <regex> itself under -O1 with the sanitizers (a false positive).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <regex>
#pragma GCC diagnostic pop
#include <set>
#include <string>
#include <vector>

#include "content/GameSceneTestSupport.h"
#include "engine/render/Texture2D.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "game/shell/economy/CharacterCreation.h"
#include "game/shell/economy/menu/InventoryUI.h"

namespace {

using Engine::GameObject;
using Engine::UI::Image;

// Builds the path by walking up the parents and putting each name in front: Finger under
// TutorialHand under GameCanvas gives "GameCanvas/TutorialHand/Finger". There is no leading slash,
// so a pattern that starts with "/" cannot match a root object by its own name.
std::string PathOf(const GameObject* go) {
    std::string path = go->name;
    for (const Engine::Transform* t = go->transform()->parent(); t; t = t->parent())
        path = t->gameObject()->name + "/" + path;
    return path;
}

// The path is kept beside the image so that a failure can name the object. The pointer is not
// owned and is of use only while the scene's image exists.
struct Found {
    std::string path;
    Image* image;
};

// The images, shown or not, whose path from the root matches `pattern`.
std::vector<Found> ImagesAt(const std::string& pattern) {
    const std::regex re(pattern);
    std::vector<Found> found;
    for (Image* image : Engine::FindObjectsByType<Image>(true)) {
        const std::string path = PathOf(image->gameObject());
        // The search may match anywhere in the path, so patterns leave out the upper levels. A
        // closing $ ties the match to the object itself: "/PinSurvivalEnd$" finds the panel but
        // not the rewards under it.
        if (std::regex_search(path, re)) found.push_back({path, image});
    }
    return found;
}

class PicturesSceneTest : public SceneTesting::GameSceneFixture {};

TEST_F(PicturesSceneTest, EveryPictureOfTheScreensIsDrawnAndPrizesAndStagesEachHaveTheirOwn) {
    // Set before the load, so the scene starts with a saved level already in place.
    Engine::PlayerPrefs::SetInt("SavedLevelId", 3);
    LoadGameScene();
    world.Step(3);
    FinishSdkInit();
    world.Advance(3);

    const struct {
        const char* what;
        const char* pattern;  // the images' paths
        // The exact number of matches. It catches a renamed or missing object, since the checks on
        // each image would pass unnoticed if the pattern found nothing. Alternatives multiply:
        // four stages with Lost and Won make 8, and with NotPlayed as well 12.
        size_t count;
        bool ownPictures;  // no two share a picture
    } pictures[] = {
        {"the standings' portraits", "/RoundResult/Rows/PlayerWrap[0-9]+/Avatar/Head$", 9, false},
        {"the bag of ONE MORE BAG", "/BonusButton/BagImage$", 1, false},
        {"the tournament's padlock", "/Tournament/LockedWrap/Lock$", 1, false},
        {"the tournament's rank arrows", "/RankDeltaWrap/(Up|Down)$", 2, true},
        {"the tournament's stages", "/Tournament/Stages/Stage[1-4]/NotPlayed/Art$", 4, true},
        {"the stages' lost and won looks", "/Stages/Stage[1-4]/(Lost|Won)/Art$", 8, false},
        {"the tournament's reward stages", "/StageWrap[1-4]/(NotPlayed|Lost|Won)/Art$", 12, false},
        {"the tutorial's hand", "/TutorialHand/Finger$", 1, false},
        {"the 100-pin prizes", "/OneHundredPinEnd/.*RewardWrap/Reward[1-4]/Icon$", 4, true},
        {"the pin-survival prizes", "/PinSurvivalEnd/Reward[1-8]/Icon$", 8, false},
    };
    for (const auto& p : pictures) {
        SCOPED_TRACE(p.what);
        const std::vector<Found> found = ImagesAt(p.pattern);
        EXPECT_EQ(found.size(), p.count);
        std::set<std::string> sprites;
        for (const Found& f : found) {
            EXPECT_GT(f.image->color.a, 0.5f) << f.path << " is see-through";
            EXPECT_FALSE(f.image->sprite.empty()) << f.path << " is a plain box";
            // A sprite name alone is not enough: the load must also give a texture for it.
            EXPECT_NE(Engine::Texture2D::Load(f.image->sprite), nullptr)
                << f.path << ": nothing draws \"" << f.image->sprite << "\"";
            sprites.insert(f.image->sprite);
        }
        if (p.ownPictures) {
            // The set keeps each sprite name once, so four images using three different sprites
            // give 3 against 4 and fail.
            EXPECT_EQ(sprites.size(), found.size()) << "a picture is shared";
        }
    }

    // Each side mode's prizes are tiles apart from their end screen's panel, earned or not.
    const struct {
        const char* panel;
        const char* tiles;
        size_t count;
    } ends[] = {{"/OneHundredPinEnd$", "/OneHundredPinEnd/RewardWrap/Reward[1-4]$", 4},
                {"/PinSurvivalEnd$", "/PinSurvivalEnd/Reward[1-8]$", 8}};
    for (const auto& end : ends) {
        SCOPED_TRACE(end.panel);
        const std::vector<Found> panel = ImagesAt(end.panel);
        // Exactly one panel must match, because panel[0] is read right after and its colour is the
        // reference for all the tiles.
        ASSERT_EQ(panel.size(), 1u);
        const Engine::Color back = panel[0].image->color;
        const std::vector<Found> tiles = ImagesAt(end.tiles);
        EXPECT_EQ(tiles.size(), end.count);
        for (const Found& tile : tiles) {
            const Engine::Color c = tile.image->color;
            EXPECT_GT(c.a, 0.5f) << tile.path << " is see-through";
            // The distance is the sum of the red, green and blue differences, with alpha left out.
            // A tile 0.05 away in each channel scores 0.15 and fails; one 0.2 away in each scores
            // 0.6 and passes.
            EXPECT_GT(std::abs(c.r - back.r) + std::abs(c.g - back.g) + std::abs(c.b - back.b),
                      0.3f)
                << tile.path << " has its panel's colour";
        }
    }

    // Appearance offers the hair and skin colours character creation does, one per swatch.
    auto* creation = Engine::FindFirstObjectByType<CharacterCreation>(true);
    // As for character creation above, true includes inactive objects: this test opens neither
    // screen.
    auto* inventory = Engine::FindFirstObjectByType<InventoryUI>(true);
    ASSERT_TRUE(creation && inventory);
    // A missing object or image gives transparent black instead of a null access. Two of them in
    // one list count as equal colours and fail the pairwise check below.
    const auto colourOf = [](GameObject* go) {
        auto* image = go ? go->GetComponent<Image>() : nullptr;
        return image ? image->color : Engine::Color(0, 0, 0, 0);
    };
    // Both sizes must agree before the loops below, which take their bound from the appearance
    // list and use the same index in the creation list.
    ASSERT_EQ(inventory->hairColorButtons.size(), creation->hairColorButtons.size());
    ASSERT_EQ(inventory->skinColorButtons.size(), creation->skinColorButtons.size());
    // Appearance's then creation's hair, then the same for skin.
    std::vector<GameObject*> lists[4];
    // The inventory's entries are components and creation's are objects already, so both are
    // brought down to GameObject pointers for one shared comparison.
    for (const auto& b : inventory->hairColorButtons) lists[0].push_back(b->gameObject());
    for (const auto& b : creation->hairColorButtons) lists[1].push_back(b.Get());
    for (const auto& b : inventory->skinColorButtons) lists[2].push_back(b->gameObject());
    for (const auto& b : creation->skinColorButtons) lists[3].push_back(b.Get());
    const char* kinds[] = {"hair", "skin"};
    for (int s = 0; s < 2; ++s) {
        SCOPED_TRACE(kinds[s]);
        // With s = 0 this pairs lists 0 and 1 (hair), with s = 1 lists 2 and 3 (skin), so the
        // order in which the lists are filled matters.
        const auto& appearance = lists[2 * s];
        const auto& created = lists[2 * s + 1];
        for (size_t i = 0; i < appearance.size(); ++i) {
            EXPECT_EQ(colourOf(appearance[i]), colourOf(created[i])) << i;
            // Starting at i + 1 compares each pair once and no swatch with itself: four swatches
            // make six comparisons.
            for (size_t j = i + 1; j < appearance.size(); ++j)
                EXPECT_NE(colourOf(appearance[i]), colourOf(appearance[j])) << i << " and " << j;
        }
    }
}

}  // namespace
