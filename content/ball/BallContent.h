#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Engine {
class Camera;
class GameObject;
class Transform;
}  // namespace Engine
class DifficultySettings;
class InputManager;
class InputTrail;
class LeagueManager;

namespace Content::Ball {

// The participant template the roster instantiates (the match content's playerPrefab).
constexpr const char* kParticipantTemplate = "Participant";
// The difficulty data, read through Engine::Resources.
constexpr const char* kDifficultyFile = "Difficulty/DifficultySettings";

// Registers the participant template. Call it once at start-up, before the game scene is
// built; calling it again re-registers the same builder.
void RegisterBallContent();

// The participant: a root "Participant" with the ball's object "Ball" (Ball, its rigid body,
// the impact and rolling sound sources, tag "Ball"; its colliders under "Colliders", one per
// ball type, only "Colliders/Ball" active) and an "Effects" holder. The ball's object is then
// handed to DecorateParticipant.
Engine::GameObject* BuildParticipant();

// Where the bowler (Character) and the ball's looks (BallVisuals) are added to the ball's
// object of a new participant. Does nothing until a decorator is set (the visuals content).
void DecorateParticipant(Engine::GameObject* ballObject);
void SetParticipantDecorator(std::function<void(Engine::GameObject*)> decorator);

struct InputObjects {
    InputManager* inputManager = nullptr;
    InputTrail* inputTrail = nullptr;
};
// The scene's touch reader ("InputManager") and the finger trail ("InputTrail", with its
// trail renderer) looking through `camera`, below `parent`. Build it inside the scene build.
InputObjects BuildInput(Engine::Camera* camera, Engine::Transform* parent = nullptr);

// Adds the difficulty settings to `host`, filled from the difficulty data; a missing or
// unreadable file is logged and leaves the settings empty.
DifficultySettings* AddDifficultySettings(Engine::GameObject* host, LeagueManager* leagueManager);
// Fills `settings` from the text of a difficulty file. Returns the problem found, if any;
// the fields the text does hold are taken even then.
std::optional<std::string> ReadDifficultySettings(const std::string& text,
                                                  DifficultySettings& settings);

}  // namespace Content::Ball
