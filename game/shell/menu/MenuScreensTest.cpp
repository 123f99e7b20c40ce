/*
 * Runs the settings toggles and the name keyboard in a stepped test world, with PlayerInfos as the
 * store that both write to. The fixtures build their components in the constructor, and a world
 * step then lets Start and Update run, so saved values have to be in place before the first step.
 * The keyboard tests feed text and keys through InputFeed and read the outcome from the stored
 * name and the label.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/InputFeed.h"
#include "engine/input/InputHooks.h"
#include "engine/input/InputSystem.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/TouchScreenKeyboard.h"
#include "engine/ui/UiHooks.h"
#include "game/shell/PlayerInfos.h"
#include "game/shell/ShellTestSupport.h"
#include "game/shell/menu/MobileKeyboard.h"
#include "game/shell/menu/SettingsUI.h"

namespace {

using Engine::GameObject;
using Engine::Input::InputFeed;
using Engine::Input::Key;
using Engine::UI::TouchScreenKeyboard;

class SettingsTest : public ShellTesting::ShellTest {
protected:
    // No step runs here: Start reads the saved settings at the first step, and the test prepares
    // those settings before it.
    SettingsTest() {
        infos = GameObject::Create("PlayerInfos")->AddComponent<PlayerInfos>();
        settings = GameObject::Create("Settings")->AddComponent<SettingsUI>();
        // "Sound" appears twice on purpose: toggles 0 and 2 must flip together while toggle 1
        // stays as it is.
        for (const char* name : {"Sound", "Vibrations", "Sound"}) {
            ::ToggleButton toggle;
            toggle.name = name;
            toggle.valueOn = GameObject::Create("On");
            toggle.valueOff = GameObject::Create("Off");
            settings->settingsButtons.push_back(toggle);
        }
    }
    PlayerInfos* infos = nullptr;
    SettingsUI* settings = nullptr;
};

TEST_F(SettingsTest, TogglesStartFromTheSavedSettingAndFlipEveryToggleOfTheirName) {
    // A deleted key stands for a setting that was never saved, while the 0 written next is a saved
    // "off".
    Engine::PlayerPrefs::DeleteKey("SettingSound");
    Engine::PlayerPrefs::SetInt("SettingVibrations", 0);
    world.Step();
    EXPECT_TRUE(settings->settingsButtons[0].value) << "never saved: on";
    EXPECT_TRUE(settings->settingsButtons[0].valueOn->activeSelf());
    EXPECT_FALSE(settings->settingsButtons[1].value);
    EXPECT_TRUE(settings->settingsButtons[1].valueOff->activeSelf());

    int updates = 0;
    infos->onUpdateSettings += [&] { ++updates; };
    settings->ToggleButton("Sound");
    EXPECT_FALSE(settings->settingsButtons[0].value);
    EXPECT_FALSE(settings->settingsButtons[2].value);
    EXPECT_TRUE(settings->settingsButtons[2].valueOff->activeSelf());
    EXPECT_TRUE(settings->settingsButtons[1].valueOff->activeSelf()) << "another setting";
    EXPECT_EQ(updates, 2) << "saved once per toggle of that name";
    EXPECT_FALSE(infos->IsSoundEnabled());
}

class NameKeyboardTest : public ShellTesting::ShellTest {
protected:
    NameKeyboardTest() {
        Engine::Screen::SetSize(1080, 1920);
        Engine::RegisterInputHooks();
        Engine::RegisterUiHooks();
        TouchScreenKeyboard::Reset();
        infos = GameObject::Create("PlayerInfos")->AddComponent<PlayerInfos>();
        // Stored before the step below, so that the keyboard's Start finds this name and copies it
        // into the label.
        infos->SetPlayerName("Previous");
        keyboard = GameObject::Create("Keyboard")->AddComponent<MobileKeyboard>();
        label = GameObject::Create("Name")->AddComponent<Engine::UI::Label>();
        keyboard->characterCreationInputField = label;
        world.Step();
    }
    // The open keyboard and the input state are static and outlive the fixture, so both are
    // cleared for the next test.
    ~NameKeyboardTest() override {
        TouchScreenKeyboard::Reset();
        Engine::Input::InputSystem::Reset();
    }
    void Type(const std::string& text) {
        InputFeed::Text(text);
        world.Step();
    }
    // Down and up fall in separate steps. The two steps after the release give
    // MobileKeyboard::Update frames in which to see the keyboard's new status.
    void Press(Key key) {
        InputFeed::KeyDown(key);
        world.Step();
        InputFeed::KeyUp(key);
        world.Step(2);
    }
    PlayerInfos* infos = nullptr;
    MobileKeyboard* keyboard = nullptr;
    Engine::UI::Label* label = nullptr;
};

TEST_F(NameKeyboardTest, AConfirmedEntryIsTakenOnceAndBecomesTheName) {
    EXPECT_EQ(label->text, "Previous");
    keyboard->ShowKeyboard();
    auto first = keyboard->keyboard;
    keyboard->ShowKeyboard();  // one is open already
    EXPECT_EQ(keyboard->keyboard, first);
    EXPECT_EQ(first->characterLimit(), MobileKeyboard::kCharacterLimit);
    Type("Strike Queen of the Lanes");
    Press(Key::Enter);
    // The typed text has 25 characters; the limit of 15 cuts it after "Strike Queen of" (6 + 1 + 5
    // + 1 + 2).
    EXPECT_EQ(infos->playerName, "Strike Queen of");
    EXPECT_EQ(label->text, "Strike Queen of");
    // The finished keyboard is still held and still Done. If Update took its text again, this name
    // would be overwritten.
    infos->SetPlayerName("Changed elsewhere");
    world.Step(3);  // still done: not taken again
    EXPECT_EQ(infos->playerName, "Changed elsewhere");

    // ShowKeyboard clears `submitted`, without which Update would ignore the second entry.
    keyboard->ShowKeyboard();  // a new entry
    Type("Ace");
    Press(Key::Enter);
    EXPECT_EQ(infos->playerName, "Ace");
}

TEST_F(NameKeyboardTest, BlankEntriesCancelAndLostFocusKeepTheName) {
    keyboard->ShowKeyboard();
    // Spaces alone are confirmed like a real name, so it is the blank test in Update that keeps
    // the old one.
    Type("   ");
    Press(Key::Enter);
    EXPECT_EQ(infos->playerName, "Previous");
    EXPECT_EQ(label->text, "Previous");

    keyboard->ShowKeyboard();
    Type("Nope");
    // "Nope" would be a valid name: it is dropped because Escape does not end the entry as Done.
    Press(Key::Escape);
    EXPECT_EQ(infos->playerName, "Previous");

    keyboard->ShowKeyboard();
    Type("Gone");
    // Hiding drops the keyboard pointer, so the steps that follow find no entry to take.
    keyboard->HideKeyboard();
    world.Step(2);
    EXPECT_EQ(infos->playerName, "Previous");
    EXPECT_FALSE(TouchScreenKeyboard::visible());
}

}  // namespace
