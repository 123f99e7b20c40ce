#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "game/match/round/CubicBezierCurve.h"
#include "game/match/round/MapPack.h"

namespace Engine::UI {
class ScrollView;
}
class LeagueManager;
class Localizer;

// The map-pack pick of a match: a weighted draw in which less-played packs are likelier and
// the previous match's pack never comes twice in a row, shown afterwards as a slot-machine
// reel that scrolls through pack cards and stops on the chosen one (the reel is only
// presentation). Sits on the round manager's object. Main thread only.
class MapSelector : public Engine::Component {
public:
    // The card on which the reel stops; the authored card count must be above it.
    static constexpr int kChosenCard = 22;
    static constexpr float kSettlePosition = 0.2072f;

    Engine::Ref<LeagueManager> leagueManager;
    Engine::Ref<Engine::GameObject> mapSelectorUI;   // the reel screen's root
    Engine::Ref<Engine::UI::ScrollView> scrollRect;  // the reel (vertical position only)
    Engine::Template mapPackUIPrefab;                // one pack card
    Engine::Ref<Engine::Transform> content;          // parent of the cards
    int numberOfMapPacks = 10;                       // cards on the reel
    float nextValueForClickSound = 0;
    float soundDelay = 0.2f;
    CubicBezierCurve mapSelectorEaseCurve;
    std::vector<std::shared_ptr<const MapPack>> mapPacks;
    int selectedMapPackIndex = 0;
    // Pack key to the border sprite of the league that brings it.
    std::map<std::string, std::string> mapPackBorders;
    Engine::Ref<Localizer> localizer;

    void Start() override;

    // Showing draws the pack, slides the reel screen in over `duration` and, with packs
    // given, builds the reel's cards. Hiding deactivates the screen.
    void SetActive(bool isActive,
                   const std::optional<std::vector<std::shared_ptr<const MapPack>>>& packs,
                   float duration);
    // Spins the reel for `duration` seconds and returns the chosen pack's index at once.
    int Select(float duration);
    // The weighted draw over `packs`: an index into it (-1 for an empty list). Saves the
    // result as the previous index and counts a play of the chosen pack.
    int SelectRandomMap(const std::vector<std::shared_ptr<const MapPack>>& packs);
    void SetMapPreview(Engine::GameObject* mapPreview, const MapPack& mapPack);

    // A pack's share in the draw: 10 for a pack never played, down to 1 from 9 plays on.
    static int DrawWeight(int playedCount);
    // The reel's vertical position as last read back (1 top, 0 bottom).
    float ReelPosition() const { return reelPosition_; }

private:
    void BuildReel();
    void SetReelPosition(float value);

    float reelPosition_ = 1;
};
