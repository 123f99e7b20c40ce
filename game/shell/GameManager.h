#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace Zantry::Moxel {
struct ZantryMoxelInitCallbackResult;
}
class Ball;
class ShotCamera;
class CreationScreen;
class DifficultySettings;
class EffectManager;
class GameUIManager;
class IInputTrail;
class LeagueManager;
class LoadingScreen;
class MenuScreen;
class Multiplayer;
class Player;
class PlayerInfos;
class RoundManager;
class Score;
class SkinManager;
class TutorialGame;
class TutoSkills;
class MenuTutorialSteps;

// The game's scene hub: the one object through which the game's components reach the
// scene's managers and screens, the game side of start-up, and the place where the single
// scene (build index 0) is reloaded. Lives for one scene load.
class GameManager : public Engine::Component {
public:
    // The cached instance, else the first one found in the scene.
    static GameManager* Instance();

    Engine::Ref<PlayerInfos> playerInfos;
    Engine::Ref<ShotCamera> cameraMovement;  // the round's rig: CameraMovement::Main()
    Engine::Ref<RoundManager> roundManager;
    // The match side: the local player's state holder, the HUD's score panel, the roster,
    // the opponents' difficulty, the match effects and the finger trail.
    Engine::Ref<Player> player;
    Engine::Ref<Score> score;
    Engine::Ref<Multiplayer> multiplayer;
    Engine::Ref<DifficultySettings> difficultySettings;
    Engine::Ref<EffectManager> effectManager;
    Engine::Ref<IInputTrail> inputTrail;
    Engine::Ref<SkinManager> skinManager;       // the appearance service
    Engine::Ref<TutorialGame> tutorialManager;  // the round's
    // The menu tutorials, read by the menu screens, the popups and the duel.
    Engine::Ref<TutoSkills> tutoSkills;
    Engine::Ref<MenuTutorialSteps> tutoUpgrade;  // the gear tutorial
    Engine::Ref<GameUIManager> uiManager;
    Engine::Ref<LoadingScreen> loadingScreen;
    // The home and the league selection (the modes' screens).
    Engine::Ref<MenuScreen> mainMenuUI;
    Engine::Ref<MenuScreen> leagueSelectUI;
    Engine::Ref<LeagueManager> leagueManager;       // the league list
    Engine::Ref<CreationScreen> characterCreation;  // the economy's
    // The camera that renders the menu character; off while a league match runs.
    Engine::Ref<Engine::GameObject> SkinCamera;
    // The camera that the lane maps' mirroring floors render through.
    Engine::Ref<Engine::GameObject> ReflectionCamera;
    // The scene's own UI event-system object.
    Engine::Ref<Engine::GameObject> eventSystem;

    // Process-wide: the replay consent was checked once, and the replay library was
    // configured with consent that has not been withdrawn since.
    static inline bool ostrimConsentChecked = false;
    static inline bool ostrimEnabled = false;

    // Build settings (resource "GameBuildSettings").
    static std::string OstrimApiKey();
    static std::string OstrimVendorId();

    // What the replay consent and user id are read from beyond the SDK's facade: the
    // consent platform's GDPR record and the analytics user id. Unset, there is no record
    // (the analytics consent decides) and the user id is empty.
    struct ReplaySources {
        // The vendor grants of a GDPR record that carries its consents: vendor id ->
        // granted (none for an empty entry); none for a record without a grant map.
        using VendorGrants = std::map<std::string, std::optional<bool>>;
        struct GdprConsents {
            std::optional<VendorGrants> vendorGrants;
        };
        // None when the platform holds no current consents, no GDPR record or one
        // without consents.
        std::function<std::optional<GdprConsents>()> gdprConsents;
        std::function<std::string()> analyticsUserId;
    };
    static ReplaySources& replaySources();

    // Frame settings, the start loading panel, and the fillers of the remote-setting
    // records, which come before every other init-finished subscription of the scene.
    void Awake() override;
    // Event-system clean-up and the init-finished subscription (runs at once after a
    // scene reload).
    void Start() override;
    void OnDestroy() override;

    // Cancels every delayed call, then reloads the scene.
    void LoadNextLevel();
    // Reloads the scene; delayed calls are left to the reload.
    void RestartLevel();
    // Cancels every delayed call, plays the first half of the wipe and reloads 0.5 s later.
    void LoadMenuSequence();
    void LoadTutorial();
    // The menu's play button: the duel may take the press, else the league selection opens.
    void PressPlayButton();
    // The duel's take-over of the play button, registered by the duel (it sits above the
    // hub): true when it took the press.
    static std::function<bool()>& playButtonTakeOver();
    // The start of a league match at load, registered by the round (it sits above the hub)
    // when a round manager wakes: false when the scene has none to start.
    static std::function<bool()>& leagueMatchStart();
    void OpenDiscord();
    // The match hands over the local player's ball when it sets up the player: the finger
    // trail follows it (the scene's trail when none is set).
    void SetPlayerInstances(Ball* ball);
    void PauseGame();
    void ResumeGame();

    static bool HasOstrimConsent();
    // The privacy screen closed: a withdrawn consent disables the replay library for the
    // rest of the process.
    static void OnOstrimPrivacyClosed();

private:
    void OnInitFinished(const Zantry::Moxel::ZantryMoxelInitCallbackResult& result);
    PlayerInfos* Infos() const;
    static void LoadScene();
    static void ConfigureReplayOnce();
};
