/*
 * Drives the keyboard with fed key and text input, frame by frame, and checks its text, status and
 * draw commands. The tests step the fixture's world, so input reaches the keyboard through the
 * registered hooks and not by direct calls. The first tests cover typing, limits, closing and an
 * input field; the later ones read the draw list, where the keyboard's line follows the canvas
 * commands.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/input/InputFeed.h"
#include "engine/input/InputHooks.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TouchScreenKeyboard.h"
#include "engine/ui/UiHooks.h"

namespace Engine::UI {
namespace {

using Status = TouchScreenKeyboard::Status;
using Input::InputFeed;
using Input::Key;

class KeyboardTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::SetSize(1080, 1920);
        // The UI hooks rely on the input hooks for touches. RegisterUiHooks also resets the
        // keyboard, so one left by an earlier test is gone.
        RegisterInputHooks();
        RegisterUiHooks();
    }
    void TearDown() override { Input::InputSystem::Reset(); }
    // Down and up each get a frame of their own, so the key is released again before the next
    // press.
    void Press(Key key) {
        InputFeed::KeyDown(key);
        world.Step();
        InputFeed::KeyUp(key);
        world.Step();
    }
    Testing::TestWorld world;
};

TEST_F(KeyboardTest, DesktopKeysTypeIntoTheKeyboardUpToItsLimit) {
    auto k = TouchScreenKeyboard::Open("", TouchScreenKeyboardType::Default, false, false, false,
                                       false, "", 15);
    EXPECT_TRUE(TouchScreenKeyboard::visible());
    EXPECT_FALSE(k->autocorrection());
    EXPECT_EQ(k->characterLimit(), 15);
    InputFeed::Text("Bowler");
    world.Step();
    EXPECT_EQ(k->text(), "Bowler");
    Press(Key::Backspace);
    EXPECT_EQ(k->text(), "Bowle");
    // "Bowle" has 5 characters, so 10 more fit: "r_with_a_l". The rest, including the two-byte
    // character at the end, is cut.
    InputFeed::Text("r_with_a_long_name\xC3\xA9");
    world.Step();
    EXPECT_EQ(k->text(), "Bowler_with_a_l") << "cut at 15 characters";
    EXPECT_EQ(k->status(), Status::Visible);
    Press(Key::Enter);
    EXPECT_EQ(k->status(), Status::Done);
    EXPECT_FALSE(TouchScreenKeyboard::visible());
    // Update returns early unless the status is Visible, so this text goes nowhere.
    InputFeed::Text("more");
    world.Step();
    EXPECT_EQ(k->text(), "Bowler_with_a_l") << "a closed keyboard takes no keys";
}

TEST_F(KeyboardTest, EscapeCancelsAndASecondOpenTakesTheFocus) {
    auto first = TouchScreenKeyboard::Open("abc");
    Press(Key::Escape);
    EXPECT_EQ(first->status(), Status::Canceled);

    auto a = TouchScreenKeyboard::Open("");
    // The last argument makes b multiline. Opening it closes a, which was still showing.
    auto b = TouchScreenKeyboard::Open("", TouchScreenKeyboardType::NumberPad, true, true);
    EXPECT_EQ(a->status(), Status::LostFocus);
    EXPECT_EQ(TouchScreenKeyboard::current(), b);
    InputFeed::Text("1");
    world.Step();
    Press(Key::Enter);  // multiline: a new line, not done
    InputFeed::Text("2");
    world.Step();
    EXPECT_EQ(b->text(), "1\n2");
    EXPECT_EQ(b->status(), Status::Visible);
    b->SetActive(false);
    EXPECT_EQ(b->status(), Status::LostFocus);
    EXPECT_FALSE(TouchScreenKeyboard::visible());
}

TEST_F(KeyboardTest, InputFieldEditsThroughTheKeyboard) {
    GameObject::Create("EventSystem")->AddComponent<EventSystem>();
    auto* canvas = GameObject::Create("Canvas")->AddComponent<Canvas>();
    RectTransform* rt = RectTransform::Create("field", canvas->rectTransform()->transform());
    rt->SetSizeDelta({400, 80});
    rt->gameObject()->AddComponent<Image>();
    auto* field = rt->gameObject()->AddComponent<InputField>();
    auto* text =
        RectTransform::Create("text", rt->transform())->gameObject()->AddComponent<Label>();
    auto* hint =
        RectTransform::Create("hint", rt->transform())->gameObject()->AddComponent<Label>();
    hint->text = "Age";
    field->textComponent = text;
    field->placeholder = hint;
    // An integer field is expected to ask for the number pad, drop letters and stop at four
    // characters.
    field->contentType = InputField::ContentType::IntegerNumber;
    field->characterLimit = 4;
    std::vector<std::string> changes, ends;
    field->onValueChanged.AddListener([&](const std::string& v) { changes.push_back(v); });
    field->onEndEdit.AddListener([&](const std::string& v) { ends.push_back(v); });
    world.Step();
    EXPECT_TRUE(hint->enabled());

    // This is the centre of the 1080 by 1920 screen. The test steps until the scripted tap has
    // played out, then once more before looking at the focus.
    Input::ScriptedInput::Tap({540, 960});
    world.StepUntil([] { return Input::ScriptedInput::IsIdle(); });
    world.Step();
    ASSERT_TRUE(field->isFocused());
    ASSERT_NE(TouchScreenKeyboard::current(), nullptr);
    EXPECT_EQ(TouchScreenKeyboard::current()->type(), TouchScreenKeyboardType::NumberPad);
    EXPECT_EQ(TouchScreenKeyboard::current()->placeholder(), "Age");

    // Without its letters this is "12345", and the limit of 4 leaves "1234". A limit applied to
    // the raw text would keep "1a2b" and leave only "12".
    InputFeed::Text("1a2b345");
    world.Step(2);
    EXPECT_EQ(field->text(), "1234");
    EXPECT_EQ(text->text, "1234");
    EXPECT_FALSE(hint->enabled());
    // The whole burst arrives in one frame and must raise one change event, not one per character.
    EXPECT_EQ(changes, std::vector<std::string>{"1234"});
    Press(Key::Enter);
    world.Step();
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, std::vector<std::string>{"1234"});

    // The password type masks what the label shows: two characters, two stars.
    field->contentType = InputField::ContentType::Password;
    field->SetText("pw");
    world.Step();
    EXPECT_EQ(text->text, "**");
}

// This frame's draw list (the keyboard's line comes last).
std::vector<UiDrawCommand> Line() {
    return Canvas::RebuildDrawList();
}

// Gives the first text command, or null. The pointer goes into the list, so the caller must keep
// the list in a variable while using it.
const UiDrawCommand* TextOf(const std::vector<UiDrawCommand>& list) {
    for (const auto& c : list)
        if (c.kind == UiDrawCommand::Kind::Text) return &c;
    return nullptr;
}

TEST_F(KeyboardTest, TheOpenKeyboardDrawsItsLineWithTheTextAndACaretAfterIt) {
    // A canvas below it: the line is drawn after (over) it.
    GameObject* go = GameObject::Create("Canvas");
    go->AddComponent<Canvas>();
    RectTransform* panel = RectTransform::Create("Panel", go->transform());
    panel->SetAnchors({0, 0}, {1, 1});
    panel->gameObject()->AddComponent<Image>();
    world.Step();
    // The panel alone gives one command; those past this count belong to the keyboard.
    const size_t under = Canvas::RebuildDrawList().size();
    ASSERT_EQ(under, 1u);

    auto k = TouchScreenKeyboard::Open("", TouchScreenKeyboardType::Default, false, false, false,
                                       false, "", 15);
    InputFeed::Text("Bowler");
    world.Step();
    const UiDrawList list = Canvas::RebuildDrawList();
    // Guards front() and back() below, which are undefined on an empty slice.
    ASSERT_GT(list.size(), under);
    const std::vector<UiDrawCommand> line(list.begin() + static_cast<long>(under), list.end());
    const UiDrawCommand* text = TextOf(line);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, "Bowler");
    // Along the bottom of the screen, inside it.
    const UiDrawCommand& bar = line.front();
    EXPECT_EQ(bar.kind, UiDrawCommand::Kind::Rect);
    EXPECT_FLOAT_EQ(bar.rect.x, 0);
    EXPECT_FLOAT_EQ(bar.rect.y, 0);
    EXPECT_FLOAT_EQ(bar.rect.width, 1080);
    // The bar is 129.6 high here, above the font's 54.4 and under the bound of 288.
    EXPECT_GT(bar.rect.height, text->fontSize);
    EXPECT_LT(bar.rect.height, 1920 * 0.15f);
    EXPECT_GT(bar.color.a, 0.99f);  // opaque: what is under it does not show through
    // The text reads dark on the light bar, and fits in it.
    EXPECT_LT(text->color.r + text->color.g + text->color.b, 1.0f);
    EXPECT_GE(text->rect.y, bar.rect.y);
    EXPECT_LE(text->rect.yMax(), bar.rect.yMax());
    // The caret stands just after the text's end, on the bar.
    const UiDrawCommand& caret = line.back();
    EXPECT_EQ(caret.kind, UiDrawCommand::Kind::Rect);
    const float end = text->rect.x + Label::MeasureWidth("Bowler", text->fontSize, false);
    // The caret starts half its own width past the text's end, within the tolerance of two widths.
    EXPECT_NEAR(caret.rect.x, end, caret.rect.width * 2);
    EXPECT_GT(caret.rect.y, bar.rect.y);
    EXPECT_LT(caret.rect.yMax(), bar.rect.yMax());

    // Backspace moves the caret back with the text.
    Press(Key::Backspace);
    const std::vector<UiDrawCommand> shorter = Line();
    ASSERT_NE(TextOf(shorter), nullptr);
    EXPECT_EQ(TextOf(shorter)->text, "Bowle");
    EXPECT_LT(shorter.back().rect.x, caret.rect.x);

    // Confirmed: the line goes with the keyboard.
    Press(Key::Enter);
    EXPECT_EQ(k->status(), Status::Done);
    // Back to the panel's one command: a closed keyboard adds nothing.
    EXPECT_EQ(Canvas::RebuildDrawList().size(), under);
}

TEST_F(KeyboardTest, AnEmptyLineShowsThePlaceholderOrOnlyTheCaret) {
    struct Case {
        const char* placeholder;
        bool secure;
        const char* typed;
        const char* shown;  // null: no text command
    } cases[] = {
        {"Your name", false, "", "Your name"},
        {"", false, "", nullptr},
        {"Your name", false, "Al", "Al"},
        {"", true, "abc", "***"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.placeholder) + "|" + c.typed);
        // The returned pointer is dropped; the shared slot keeps the keyboard alive through the
        // case.
        TouchScreenKeyboard::Open("", TouchScreenKeyboardType::Default, false, false, c.secure,
                                  false, c.placeholder, 15);
        if (*c.typed) InputFeed::Text(c.typed);
        world.Step();
        // With no canvas in this test, the whole list is the keyboard's line.
        const std::vector<UiDrawCommand> line = Line();
        ASSERT_FALSE(line.empty());
        const UiDrawCommand* text = TextOf(line);
        if (!c.shown) {
            EXPECT_EQ(text, nullptr);
        } else {
            ASSERT_NE(text, nullptr);
            EXPECT_EQ(text->text, c.shown);
        }
        const UiDrawCommand& caret = line.back();
        EXPECT_EQ(caret.kind, UiDrawCommand::Kind::Rect);
        // Empty: the caret at the line's start, before the placeholder.
        if (!*c.typed) {
            // About 45.4 here, the 43.2 margin plus half a caret, against a bound of 108.
            EXPECT_LT(caret.rect.x, 1080 * 0.1f);
        }
        if (text && *c.typed) {
            // Half a font size is about 27 pixels, so a caret left at the line's start would fail.
            EXPECT_GT(caret.rect.x, text->rect.x + text->fontSize * 0.5f);
        }
        if (text && !*c.typed) {
            // The placeholder's red is 0.55 and an entry's 0.08, so 0.4 tells them apart.
            EXPECT_GT(text->color.r, 0.4f);  // the placeholder is greyed
        }
        // A failed ASSERT skips this, and the next test's SetUp does the reset instead.
        TouchScreenKeyboard::Reset();
    }
}

TEST_F(KeyboardTest, ALongEntryShowsItsEndAndHiddenInputDrawsNothing) {
    // The limit of 0 leaves the entry whole, so the shortening happens in the drawing alone.
    auto k = TouchScreenKeyboard::Open("", TouchScreenKeyboardType::Default, false, false, false,
                                       false, "", 0);
    const std::string entry = "A very long name that will never fit on one phone keyboard line";
    k->SetText(entry);
    world.Step();
    std::vector<UiDrawCommand> line = Line();
    const UiDrawCommand* text = TextOf(line);
    ASSERT_NE(text, nullptr);
    // Must hold before the next line, where a text longer than the entry would make the size
    // subtraction wrap.
    ASSERT_LT(text->text.size(), entry.size());
    EXPECT_EQ(entry.substr(entry.size() - text->text.size()), text->text);
    EXPECT_LE(line.back().rect.xMax(), 1080.0f);
    EXPECT_LE(text->rect.x + Label::MeasureWidth(text->text, text->fontSize, false),
              line.back().rect.x + 1);

    TouchScreenKeyboard::hideInput = true;
    EXPECT_TRUE(Line().empty());
    // Cleared again so that the last check tests the closed keyboard and not the flag.
    TouchScreenKeyboard::hideInput = false;
    k->SetActive(false);
    EXPECT_TRUE(Line().empty());
}

}  // namespace
}  // namespace Engine::UI
