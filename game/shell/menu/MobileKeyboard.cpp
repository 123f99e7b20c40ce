/*
 * Opens the on-screen keyboard, polls it every frame and, once it reports Done, stores the entry
 * through PlayerInfos and shows it in both labels. ShowKeyboard clears `submitted` to await a new
 * entry, and Update sets it so that each entry is handled once.
 */
#include "game/shell/menu/MobileKeyboard.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Engine.h"
#include "engine/ui/Label.h"
#include "engine/ui/TouchScreenKeyboard.h"
#include "game/shell/PlayerInfos.h"

using Engine::UI::TouchScreenKeyboard;

namespace {
// True for an empty string too, as all_of holds on an empty range. The unsigned char parameter
// matters: isspace is undefined for negative values.
bool Blank(const std::string& s) {
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c); });
}
}  // namespace

void MobileKeyboard::Start() {
    if (PlayerInfos* infos = PlayerInfos::Instance()) ShowName(infos->playerName);
}

void MobileKeyboard::ShowName(const std::string& name) {
    if (inputField) inputField->text = name;
    if (characterCreationInputField) characterCreationInputField->text = name;
}

void MobileKeyboard::ShowKeyboard() {
    Engine::Debug::Log("Show keyboard");
    // Opening again would replace the entry the player is typing.
    if (TouchScreenKeyboard::visible()) return;
    submitted = false;
    keyboard = TouchScreenKeyboard::Open("", Engine::UI::TouchScreenKeyboardType::Default, false,
                                         false, false, false, "", kCharacterLimit);
}

void MobileKeyboard::HideKeyboard() {
    Engine::Debug::Log("Hide keyboard");
    // A keyboard that has already finished is kept, so Update can still read its result.
    if (!keyboard || !keyboard->active()) return;
    TouchScreenKeyboard::hideInput = false;
    keyboard->SetActive(false);
    keyboard.reset();
}

void MobileKeyboard::Reset() {
    text.clear();
    keyboard.reset();
}

void MobileKeyboard::Update() {
    if (!keyboard || submitted || keyboard->status() != TouchScreenKeyboard::Status::Done) return;
    // Set before the blank test, so that a blank entry is also handled, and warned about, only
    // once.
    submitted = true;
    Engine::Debug::Log("Submitted");
    const std::string entry = keyboard->text();
    if (Blank(entry)) {
        // A name nobody can read would show in the lobby and the standings.
        Engine::Debug::LogWarning("MobileKeyboard: an empty name was entered; the name stays");
        return;
    }
    if (PlayerInfos* infos = PlayerInfos::Instance()) infos->SetPlayerName(entry);
    ShowName(entry);
}
