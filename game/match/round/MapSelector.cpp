/*
 * Draws one map pack at random, with fewer plays giving better odds, and presents the result as a
 * vertical reel of cards. Start prepares the table of league borders, which the card previews read
 * later. SetActive makes the draw, slides the screen in and, when it is handed packs, builds the
 * cards around the index just drawn. Select then only animates: it spins the reel and hands back
 * the stored index, so SetActive has to run first. The mark in nextValueForClickSound links the
 * spin to its clicks and vibration.
 */
#include "game/match/round/MapSelector.h"

#include <algorithm>
#include <deque>

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "game/match/round/LeagueManager.h"
#include "game/shell/AudioManager.h"
#include "game/shell/Localizer.h"
#include "game/shell/PlayerInfos.h"
#include "game/shell/VibrationManager.h"

using Engine::GameObject;
using Engine::Tweening::Ease;
using Engine::Tweening::Tweens;

namespace {

// Accepts null and returns null for an index past the last child, so calls can be nested as in
// Child(Child(x, 1), 0) with one test at the end. The lower bound is not tested: index must be 0
// or more.
GameObject* Child(GameObject* go, int index) {
    if (!go || index >= go->transform()->childCount()) return nullptr;
    return go->transform()->GetChild(index)->gameObject();
}
void SetSprite(GameObject* go, const std::string& sprite) {
    if (!go) return;
    if (auto* image = go->GetComponent<Engine::UI::Image>()) image->sprite = sprite;
}

}  // namespace

void MapSelector::Start() {
    if (!localizer) localizer = Localizer::Instance();
    // Without a league manager mapPackBorders stays empty, and SetMapPreview then gives every card
    // an empty border name.
    if (!leagueManager) return;
    for (const auto& league : leagueManager->Leagues())
        for (const auto& pack : league->mapPacks)
            // A pack listed by two leagues keeps its first league's border.
            if (pack) mapPackBorders.emplace(pack->nameLocalizationKey, league->mapBorder);
}

int MapSelector::DrawWeight(int playedCount) {
    // The clamp keeps the weight between 1 and 10, so no pack ever drops out of the draw: 20 plays
    // count as 9 and give 10 - 9 = 1.
    return 10 - std::clamp(playedCount, 0, 9);
}

int MapSelector::SelectRandomMap(const std::vector<std::shared_ptr<const MapPack>>& packs) {
    if (packs.empty()) {
        Engine::Debug::LogWarning("MapSelector: no map pack to choose from");
        return -1;
    }
    PlayerInfos* infos = PlayerInfos::Instance();
    std::vector<int> draws;
    for (int i = 0; i < static_cast<int>(packs.size()); ++i) {
        const int played = infos ? infos->GetMapPlayedCount(packs[i]->nameLocalizationKey) : 0;
        // Each pack's index is entered as many times as its weight, so one even pick from the list
        // is a weighted pick. Packs played 0, 9 and 20 times give ten 0s, one 1 and one 2: pack 0
        // has 10 chances in 12.
        draws.insert(draws.end(), DrawWeight(played), i);
    }
    // The upper bound is exclusive, and draws cannot be empty here because every weight is at
    // least 1.
    int result = draws[Engine::Random::Range(0, static_cast<int>(draws.size()))];
    const int previous = infos ? infos->previousMapPlayedIndex : 0;
    // A repeat moves on to the next index and wraps at the end: with three packs and a previous
    // index of 2, a drawn 2 becomes 0. A single pack may repeat, since there is no other to move
    // to.
    if (result == previous && packs.size() > 1)
        result = (previous + 1) % static_cast<int>(packs.size());
    if (infos) {
        // The old index has been read by now, so it can be overwritten. Every call with a
        // non-empty list counts as a play, so drawing again just to look would shift the later
        // odds.
        infos->SetPreviousMapPlayedIndex(result);
        infos->IncrementMapPlayedCount(packs[result]->nameLocalizationKey);
    }
    return result;
}

void MapSelector::SetActive(bool isActive,
                            const std::optional<std::vector<std::shared_ptr<const MapPack>>>& packs,
                            float duration) {
    if (isActive) {
        // The index refers to the list used for this draw. That is why mapPacks is replaced by the
        // same list before BuildReel looks the chosen pack up in it.
        selectedMapPackIndex = SelectRandomMap(packs ? *packs : mapPacks);
        if (mapSelectorUI) {
            Engine::Transform* t = mapSelectorUI->transform();
            Tweens::Kill(t);
            const Engine::Vector3 p = t->position();
            // Starts the screen beyond the right edge and brings it to the middle: at a width of
            // 1080, x runs from 2160 to 540. It is placed before it is activated, so it does not
            // show at its old position first.
            t->SetPosition({2.0f * static_cast<float>(Engine::Screen::width()), p.y, p.z});
            mapSelectorUI->SetActive(true);
            Tweens::MoveX(t, static_cast<float>(Engine::Screen::width() / 2), duration)
                ->SetEase(Ease::OutCubic);
        }
        if (packs) {
            mapPacks = *packs;
            BuildReel();
        }
    }
    if (mapSelectorUI) mapSelectorUI->SetActive(isActive);
}

void MapSelector::BuildReel() {
    const int packCount = static_cast<int>(mapPacks.size());
    if (packCount == 0) return;
    std::deque<int> recent;
    for (int i = 0; i < numberOfMapPacks; ++i) {
        int index = Engine::Random::Range(0, packCount);
        // At most three values can be blocked, the two latest and the chosen one, so a fourth pack
        // guarantees that the redraw loop ends. With three packs or fewer the cards are left to
        // chance.
        if (packCount > 3) {
            auto blocked = [&](int candidate) {
                return std::find(recent.begin(), recent.end(), candidate) != recent.end() ||
                       (i > 17 && candidate == selectedMapPackIndex);
            };
            while (blocked(index)) index = Engine::Random::Range(0, packCount);
        }
        // For card 22 this remembers the random index, not the chosen pack that the card will
        // show.
        recent.push_back(index);
        if (recent.size() > 2) recent.pop_front();

        GameObject* card =
            mapPackUIPrefab.IsSet() ? Engine::Instantiate(mapPackUIPrefab, content) : nullptr;
        if (!card) continue;
        if (i == kChosenCard && selectedMapPackIndex >= 0 && selectedMapPackIndex < packCount) {
            const MapPack& chosen = *mapPacks[selectedMapPackIndex];
            // The chosen card gets the icon on its own image as well as on child 0, which
            // SetMapPreview fills.
            SetSprite(card, chosen.icon);
            SetMapPreview(card, chosen);
        } else {
            SetMapPreview(card, *mapPacks[index]);
        }
    }
}

void MapSelector::SetMapPreview(GameObject* mapPreview, const MapPack& mapPack) {
    if (!mapPreview) return;
    // The child positions are a contract with the card prefab: 0 is the icon, 1 holds the name
    // label as its first child, 2 is the badge, 3 is switched off and 4 is the border.
    SetSprite(Child(mapPreview, 0), mapPack.icon);
    auto border = mapPackBorders.find(mapPack.nameLocalizationKey);
    SetSprite(Child(mapPreview, 4),
              border != mapPackBorders.end() ? border->second : std::string());
    if (GameObject* name = Child(Child(mapPreview, 1), 0))
        if (auto* label = name->GetComponent<Engine::UI::Label>())
            label->text =
                localizer ? localizer->GetLocalizedString(mapPack.nameLocalizationKey) : "";
    if (GameObject* extra = Child(mapPreview, 3)) extra->SetActive(false);
    if (GameObject* badge = Child(mapPreview, 2)) {
        PlayerInfos* infos = PlayerInfos::Instance();
        // The badge is hidden only when the pack's key has been triggered; without a PlayerInfos
        // it shows.
        badge->SetActive(!(infos && infos->HasTriggered(mapPack.nameLocalizationKey)));
    }
}

void MapSelector::SetReelPosition(float value) {
    if (scrollRect) {
        scrollRect->SetVerticalNormalizedPosition(value);
        // Reads the position back so that the click test in Select works on what the scroll view
        // really holds. Without a view the value itself is kept, and the clicks still run.
        reelPosition_ = scrollRect->verticalNormalizedPosition();
    } else {
        reelPosition_ = value;
    }
}

int MapSelector::Select(float duration) {
    mapSelectorEaseCurve = CubicBezierCurve(0.01f, 0.75f, 0.45f, 1.0f);
    static constexpr float kStops[] = {0.187f, 0.195f, 0.2f, 0.215f};
    // Three stops lie below kSettlePosition and one above, so the final settle may go either way:
    // from 0.187 it runs back by 0.0202, from 0.215 it runs on by 0.0078.
    const float stop = kStops[Engine::Random::Range(0, 4)];
    // The distance the reel travels between clicks. With 30 cards it is 1 / 25.8, about 0.0388, so
    // the first mark stands near 0.961.
    const float a = 1.0f / (static_cast<float>(numberOfMapPacks) - 4.2f);
    nextValueForClickSound = 1.0f - a;
    soundDelay = a;

    // The callbacks run after Select has returned, so each one checks that the selector still
    // exists before using it.
    Engine::Ref<MapSelector> self(this);
    Tweens::Value(
        1.0f, stop, duration,
        [self](float value) {
            if (!self) return;
            self->SetReelPosition(value);
            // At most one click per update: if the reel jumps over several marks at once, the mark
            // drops by one step only and later updates work off the rest.
            if (self->reelPosition_ < self->nextValueForClickSound) {
                if (VibrationManager* vibration = VibrationManager::Instance())
                    vibration->LightVibration();
                if (AudioManager* audio = AudioManager::Instance()) audio->PlaySelectorClicSound();
                self->nextValueForClickSound -= self->soundDelay;
            }
        },
        this)
        ->SetEase(Ease::OutCirc)
        .OnComplete([self, stop] {
            if (!self) return;
            // The settle has its own callback without the mark test, so this last small move makes
            // no click.
            Tweens::Value(
                stop, kSettlePosition, 0.3f,
                [self](float value) {
                    if (self) self->SetReelPosition(value);
                },
                self.Get())
                ->SetEase(Ease::OutCubic);
        });
    return selectedMapPackIndex;
}
