/*
 * Runs the appearance screen. Show switches the screen's objects against the menu root and, when
 * opening, refreshes the rows and moves the camera. A press on a choice button writes to the skin
 * manager, then rebinds all three rows so that the marks follow what the manager holds. Awake adds
 * a default confirm handler without clearing earlier ones, so SetConfirmAction has to come after
 * Awake to be the only handler.
 */
#include "game/shell/economy/CharacterCreation.h"

#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "game/shell/AudioManager.h"
#include "game/shell/GameManager.h"
#include "game/shell/GameUIManager.h"
#include "game/shell/ShotCamera.h"
#include "game/shell/economy/SkinManager.h"
#include "game/shell/menu/MobileKeyboard.h"

namespace {

constexpr float kCameraMove = 0.5f;

void PlayClick() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayMenuClicButtonSound();
}

// Binds button `i` of a row to `choose(i)` and marks the chosen one by its child `mark`.
void BindRow(const std::vector<Engine::Ref<Engine::GameObject>>& row, int chosen, int mark,
             const std::function<void(int)>& choose) {
    for (size_t i = 0; i < row.size(); ++i) {
        Engine::GameObject* object = row[i].Get();
        if (!object) continue;
        const int index = static_cast<int>(i);
        if (auto* button = object->GetComponent<Engine::UI::Button>()) {
            // Rows are bound again after every choice; without this removal, handlers would pile
            // up and one press would run `choose` several times.
            button->onClick.RemoveAllListeners();
            button->onClick.AddListener([choose, index] {
                PlayClick();
                choose(index);
            });
        }
        Engine::Transform* t = object->transform();
        // A button with too few children simply stays unmarked, and a `chosen` outside the row
        // leaves every mark off.
        if (mark < t->childCount()) t->GetChild(mark)->gameObject()->SetActive(index == chosen);
    }
}

}  // namespace

SkinManager* CharacterCreation::Skins() const {
    return skinManager ? skinManager.Get() : SkinManager::Instance();
}

ShotCamera* CharacterCreation::Camera() const {
    // The screen's own camera wins over the hub's; with neither the result is null, which callers
    // test for.
    if (cameraMovement) return cameraMovement.Get();
    GameManager* hub = GameManager::Instance();
    return hub && hub->cameraMovement ? hub->cameraMovement.Get() : nullptr;
}

void CharacterCreation::Awake() {
    if (!uiManager) uiManager = GetComponent<GameUIManager>();
    Engine::Ref<CharacterCreation> self = this;
    if (changeNameButton)
        changeNameButton->onClick.AddListener([self] {
            PlayClick();
            if (!self) return;
            MobileKeyboard* keyboard = self->mobileKeyboard
                                           ? self->mobileKeyboard.Get()
                                           : Engine::FindFirstObjectByType<MobileKeyboard>();
            if (keyboard) keyboard->ShowKeyboard();
        });
    if (confirmButton)
        confirmButton->onClick.AddListener([self] {
            PlayClick();
            if (!self) return;
            if (ShotCamera* camera = self->Camera())
                camera->MoveToTarget(TargetPreset::MainMenu, kCameraMove);
            self->Show(false);
        });
}

void CharacterCreation::Show(bool show) {
    Engine::Debug::Log(std::string("CharacterCreation: Show ") + (show ? "True" : "False"));
    if (sceneBackground) sceneBackground->SetActive(show);
    if (characterCreationUI) characterCreationUI->SetActive(show);
    if (uiManager) uiManager->SetMenuActive(!show, false);
    // Hiding ends here: the camera's way back to the menu belongs to the confirm handlers.
    if (!show) return;
    UpdateAppearancePopin();
    if (ShotCamera* camera = Camera())
        camera->MoveToTarget(TargetPreset::CharacterCreation, kCameraMove, true);
}

void CharacterCreation::SetConfirmAction(std::function<void()> action) {
    // Without a confirm button the action is dropped and will not run.
    if (!confirmButton) return;
    // This also removes the default handler from Awake, and with it the Show(false) call, so
    // closing the screen is left to `action`.
    confirmButton->onClick.RemoveAllListeners();
    Engine::Ref<CharacterCreation> self = this;
    confirmButton->onClick.AddListener([self, action = std::move(action)] {
        PlayClick();
        if (self)
            if (ShotCamera* camera = self->Camera())
                camera->MoveToTarget(TargetPreset::MainMenu, 0);
        // The action runs last, so a shot it asks for comes after the main menu one.
        if (action) action();
    });
}

void CharacterCreation::UpdateAppearancePopin() {
    SkinManager* skins = Skins();
    if (!skins) return;
    const SkinManager::Indexes chosen = skins->GetSkinPlayerIndexes();
    Engine::Ref<CharacterCreation> self = this;
    Engine::Ref<SkinManager> skinRef = skins;
    auto refresh = [self] {
        if (self) self->UpdateAppearancePopin();
    };
    // The setter comes before the refresh because the refresh reads the indexes back from the
    // manager to place the mark.
    BindRow(hairColorButtons, chosen.hairIndex, 0, [skinRef, refresh](int i) {
        if (skinRef) skinRef->SetHair(i);
        refresh();
    });
    BindRow(skinColorButtons, chosen.skinColorIndex, 0, [skinRef, refresh](int i) {
        if (skinRef) skinRef->SetSkinColor(i);
        refresh();
    });
    BindRow(bodyTypeButtons, chosen.bodyType, 1, [skinRef, refresh](int i) {
        if (skinRef) skinRef->SetBodyType(i);
        refresh();
    });
}
