#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/UiDrawList.h"

namespace Engine::UI {

enum class TouchScreenKeyboardType {
    Default,
    ASCIICapable,
    NumbersAndPunctuation,
    URL,
    NumberPad,
    PhonePad,
    NamePhonePad,
    EmailAddress,
    Social,
    Search,
    DecimalPad,
};

// The on-screen keyboard. One is open at a time; opening another takes the focus from the
// first. On this platform the desktop keyboard feeds it (typed text, Backspace, Enter
// confirms a single-line entry or starts a new line, Escape cancels), read once a frame by
// the UI hooks; what a phone shows above its keys, the input line, is drawn over the screen.
class TouchScreenKeyboard : public std::enable_shared_from_this<TouchScreenKeyboard> {
public:
    enum class Status { Visible, Done, Canceled, LostFocus };

    static std::shared_ptr<TouchScreenKeyboard> Open(
        const std::string& text, TouchScreenKeyboardType type = TouchScreenKeyboardType::Default,
        bool autocorrection = true, bool multiline = false, bool secure = false, bool alert = false,
        const std::string& textPlaceholder = "", int characterLimit = 0);

    // True while a keyboard is open and showing.
    static bool visible();
    static bool isSupported() { return true; }
    // The open keyboard, or null.
    static std::shared_ptr<TouchScreenKeyboard> current();
    // Hides the text line above the keyboard (input fields draw their own text instead).
    static bool hideInput;

    const std::string& text() const { return text_; }
    void SetText(const std::string& value);
    Status status() const { return status_; }
    bool active() const { return status_ == Status::Visible; }
    // Off closes the keyboard; a keyboard still showing then reports LostFocus.
    void SetActive(bool value);
    int characterLimit() const { return characterLimit_; }
    // Counted in characters (code points); 0 means no limit. Cuts the text to fit.
    void SetCharacterLimit(int limit);

    TouchScreenKeyboardType type() const { return type_; }
    bool autocorrection() const { return autocorrection_; }
    bool multiline() const { return multiline_; }
    bool secure() const { return secure_; }
    bool alert() const { return alert_; }
    const std::string& placeholder() const { return placeholder_; }

    // The input line of the open keyboard along the bottom of `screen` (pixels), on top of
    // everything: a bar, the text (its tail when it is too long; dots when secure) or the
    // placeholder when empty, and a caret after the text. Nothing while no keyboard shows
    // or while hideInput is set.
    static void AppendInputLine(UiDrawList& out, Rect screen);

    // Per-frame work and test reset.
    static void Update();
    static void Reset();

    TouchScreenKeyboard() = default;

private:
    void Type(const std::string& utf8);
    void Close(Status status);

    std::string text_;
    Status status_ = Status::Visible;
    int characterLimit_ = 0;
    TouchScreenKeyboardType type_ = TouchScreenKeyboardType::Default;
    bool autocorrection_ = true;
    bool multiline_ = false;
    bool secure_ = false;
    bool alert_ = false;
    std::string placeholder_;
};

}  // namespace Engine::UI
