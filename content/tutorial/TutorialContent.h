#pragma once

namespace Engine {
class Transform;
}
class GameUIManager;
class Multiplayer;
class TutorialManager;

namespace Content::Tutorial {

// The lesson's lane map and its map pack (content/resources/MapPacks).
constexpr const char* kTutorialMap = "Map_Tutorial";
constexpr const char* kTutorialMapPack = "MapPack_Tutorial";
// The hand, under the UI root.
constexpr const char* kHandObject = "TutorialHand";

// Registers the lesson's map template.
void RegisterTutorialContent();

// Builds the lesson into the scene being built: the tutorial's object at the scene origin
// (where the lesson's lane stands) with one step object per step, each holding its gates
// (objects named "Gate..."), the hand under `uiRoot` just below the loading wipe, and the
// tutorial's designer values. `ui` and `uiRoot` may be null (no message, no hand).
TutorialManager* BuildTutorial(GameUIManager* ui, Engine::Transform* uiRoot,
                               Multiplayer* multiplayer);

}  // namespace Content::Tutorial
