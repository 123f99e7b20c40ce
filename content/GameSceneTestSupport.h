#pragma once

// What the tests on the game's own scene share: a 1080 x 1920 screen, the input, UI and
// physics hooks, the shell's load-time hooks, the "Game" scene registered, and an SDK whose
// start-up services are held (the test finishes its init). Included by *Test.cpp files only.

#include <memory>
#include <string>

#include "content/GameScene.h"
#include "engine/core/Engine.h"
#include "engine/input/InputHooks.h"
#include "engine/input/InputSystem.h"
#include "engine/localization/LocalizationSettings.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiHooks.h"
#include "game/shell/ShellHooks.h"
#include "game/shell/ShellTestSupport.h"
#include "sdk/startup/ZantryMoxelBehaviour.h"
#include "sdk/startup/testing/HeldStartUpServices.h"

namespace SceneTesting {

class GameSceneFixture : public ShellTesting::ShellTest {
protected:
    GameSceneFixture() {
        Engine::Screen::SetSize(1080, 1920);
        Engine::RegisterInputHooks();
        Engine::RegisterUiHooks();
        Engine::RegisterPhysicsHooks();
        Engine::Localization::LocalizationSettings::Reset();
        Engine::LoadStages::Clear();
        RegisterGameShellHooks();
        Content::RegisterGameScene();
        Zantry::Moxel::ZantryMoxelBehaviour::Internal::SetServices(
            std::make_shared<Zantry::Moxel::Testing::HeldStartUpServices>());
    }
    ~GameSceneFixture() override {
        Engine::Input::InputSystem::Reset();
        Engine::LoadStages::Clear();
        Engine::Localization::LocalizationSettings::Reset();
    }
    // The load-time stages, then the first scene at once.
    void LoadGameScene() {
        Engine::LoadStages::RunBeforeFirstScene();
        Engine::SceneManager::LoadSceneNow(Content::kGameScene);
    }
    bool Active(const char* path) {
        Engine::GameObject* go = Engine::GameObject::Find(path);
        return go && go->activeInHierarchy();
    }
    // A tap on a button as the event system delivers it, when nothing drawn over it takes
    // the tap first.
    void Press(const std::string& path) {
        Engine::GameObject* go = Engine::GameObject::Find(path);
        ASSERT_TRUE(go && go->activeInHierarchy()) << path;
        auto* button = go->GetComponent<Engine::UI::Button>();
        ASSERT_TRUE(button && button->IsInteractable()) << path;
        const Engine::Vector2 centre =
            go->GetComponent<Engine::UI::RectTransform>()->ScreenRect().center();
        const Engine::GameObject* hit = Engine::UI::EventSystem::RaycastTopmost(centre);
        bool onIt = false;
        std::string under;
        for (const Engine::Transform* t = hit ? hit->transform() : nullptr; t; t = t->parent()) {
            onIt = onIt || t->gameObject() == go;
            under = t->gameObject()->name + "/" + under;
        }
        ASSERT_TRUE(onIt) << path << " is under " << under;
        button->onClick.Invoke();
    }
    std::string Text(const std::string& path) {
        Engine::GameObject* go = Engine::GameObject::Find(path);
        auto* label = go ? go->GetComponent<Engine::UI::Label>() : nullptr;
        return label ? label->text : "<no label at " + path + ">";
    }
};

}  // namespace SceneTesting
