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
        RegisterInputHooks();
        RegisterUiHooks();
    }
    void TearDown() override { Input::InputSystem::Reset(); }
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
    InputFeed::Text("r_with_a_long_name\xC3\xA9");
    world.Step();
    EXPECT_EQ(k->text(), "Bowler_with_a_l") << "cut at 15 characters";
    EXPECT_EQ(k->status(), Status::Visible);
    Press(Key::Enter);
    EXPECT_EQ(k->status(), Status::Done);
    EXPECT_FALSE(TouchScreenKeyboard::visible());
    InputFeed::Text("more");
    world.Step();
    EXPECT_EQ(k->text(), "Bowler_with_a_l") << "a closed keyboard takes no keys";
}

TEST_F(KeyboardTest, EscapeCancelsAndASecondOpenTakesTheFocus) {
    auto first = TouchScreenKeyboard::Open("abc");
    Press(Key::Escape);
    EXPECT_EQ(first->status(), Status::Canceled);

    auto a = TouchScreenKeyboard::Open("");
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
    field->contentType = InputField::ContentType::IntegerNumber;
    field->characterLimit = 4;
    std::vector<std::string> changes, ends;
    field->onValueChanged.AddListener([&](const std::string& v) { changes.push_back(v); });
    field->onEndEdit.AddListener([&](const std::string& v) { ends.push_back(v); });
    world.Step();
    EXPECT_TRUE(hint->enabled());

    Input::ScriptedInput::Tap({540, 960});
    world.StepUntil([] { return Input::ScriptedInput::IsIdle(); });
    world.Step();
    ASSERT_TRUE(field->isFocused());
    ASSERT_NE(TouchScreenKeyboard::current(), nullptr);
    EXPECT_EQ(TouchScreenKeyboard::current()->type(), TouchScreenKeyboardType::NumberPad);
    EXPECT_EQ(TouchScreenKeyboard::current()->placeholder(), "Age");

    InputFeed::Text("1a2b345");
    world.Step(2);
    EXPECT_EQ(field->text(), "1234");
    EXPECT_EQ(text->text, "1234");
    EXPECT_FALSE(hint->enabled());
    EXPECT_EQ(changes, std::vector<std::string>{"1234"});
    Press(Key::Enter);
    world.Step();
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ends, std::vector<std::string>{"1234"});

    field->contentType = InputField::ContentType::Password;
    field->SetText("pw");
    world.Step();
    EXPECT_EQ(text->text, "**");
}

}  // namespace
}  // namespace Engine::UI
