#pragma once

namespace Content {

// "Game": the game's single scene (it must be the first scene registered, build index 0).
constexpr const char* kGameScene = "Game";

// Registers the "Game" scene builder.
void RegisterGameScene();
// Builds the scene's objects into the current scene (the registered builder).
void BuildGameScene();

}  // namespace Content
