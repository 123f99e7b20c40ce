/*
 * Runs the manager against a real canvas built from templates, pressing its buttons through
 * pointer events and reading the labels, so manager and screens are checked together. The fixture
 * registers two analytics partners and one advertising partner, which the texts and link lists are
 * compared with. Tests call Init for a texts document, or leave it out to see the behaviour
 * without one. They cover marker replacement, moving between screens, forms, popups and the
 * canvas's event system.
 */
#include "sdk/startup/privacy/ui/PrivacyUIManager.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/android/AndroidSettings.h"
#include "engine/core/Exceptions.h"
#include "engine/core/Templates.h"
#include "engine/ui/PointerEventData.h"
#include "sdk/startup/privacy/testing/PrivacyTestWorld.h"
#include "sdk/startup/privacy/ui/PrivacyCanvasTemplates.h"
#include "sdk/startup/privacy/ui/PrivacyLinkElement.h"

namespace Zantry::Moxel::Privacy::UI {
namespace {

// An ASSERT in a helper leaves only the helper: the test is marked as failed but goes on after the
// call.
void Click(Engine::UI::Button* button) {
    ASSERT_NE(button, nullptr);
    Engine::UI::PointerEventData data;
    button->OnPointerClick(data);
}

// Checkboxes react to the press itself, so this sends a pointer-down where Click sends a click.
void Tick(SimpleCheckbox* checkbox) {
    ASSERT_NE(checkbox, nullptr);
    Engine::UI::PointerEventData data;
    checkbox->OnPointerDown(data);
}

// The live link elements below a list.
std::vector<std::string> Links(Engine::UI::RectTransform* list) {
    std::vector<std::string> urls;
    // Inactive children and those without a link element are passed over, so the result holds only
    // what is shown, in child order.
    for (Engine::Transform* child : list->transform()->children())
        if (child->gameObject()->activeSelf())
            if (auto* e = child->gameObject()->GetComponent<PrivacyLinkElement>())
                urls.push_back(e->url());
    return urls;
}

// A partner with a fixed name and address. Its type is Analytics, so the fixture's two links land
// in the analytics list.
class Link final : public IPrivacyLink {
public:
    Link(std::string name, std::string url) : name_(std::move(name)), url_(std::move(url)) {}
    std::string GetSdkName() const override { return name_; }
    std::string GetPrivacyPolicyUrl() const override { return url_; }
    PrivacySDKType GetSdkType() const override { return PrivacySDKType::Analytics; }

private:
    std::string name_, url_;
};

class PrivacyUIManagerTest : public ::testing::Test {
protected:
    PrivacyUIManagerTest() {
        canvas = Engine::Templates::Instantiate(PrivacyCanvasTemplates::kCanvas)
                     ->GetComponent<PrivacyCanvas>();
        PrivacyUtils::RegisterPrivacyLink(
            [] { return std::make_shared<Link>("Stats", "https://stats.example/p"); });
        PrivacyUtils::RegisterPrivacyLink(
            [] { return std::make_shared<Link>("Crashes", "https://crash.example/p"); });
        // Advertising partners are added directly as name and address, without a link object.
        PrivacyUtils::AddAdsPrivacyInfos({{"AdNet", "https://adnet.example/p"}});
    }
    // Goes through dump() so that the manager parses a document, as it does in use.
    void Init(const nlohmann::json& texts) { ui->Initialize({canvas, settings, texts.dump()}); }
    template <class S>
    static S* Open(S* screen) {
        // Null for a screen that is not open, so one call both checks the state and gives access
        // to the parts.
        return PrivacyCanvas::IsOpen(screen) ? screen : nullptr;
    }

    // Declared first, so the test world exists before the constructor body builds the canvas and
    // outlives the other members.
    Testing::PrivacyTestWorld t;
    PrivacyCanvas* canvas = nullptr;
    std::shared_ptr<const ZantrySettings> settings = std::make_shared<ZantrySettings>();
    // Must be a shared_ptr: otherwise weak_from_this gives an empty pointer and the buttons
    // leading back to the manager would do nothing.
    std::shared_ptr<PrivacyUIManager> ui = std::make_shared<PrivacyUIManager>();
};

TEST_F(PrivacyUIManagerTest, MarkersInTheTextsAreReplaced) {
    Init({{"a", "@COLOR|@GAME_NAME|@STUDIO_NAME|x<br>y"},
          {"b", "Partners:@ANALYTICS_SDK_LIST / @ADS_SDK_LIST"},
          {"number", 5}});
    ASSERT_TRUE(ui->texts());
    // One text with four markers shows that each replacement works on the result of the one
    // before. The colour is the default settings' primary colour.
    EXPECT_EQ(ui->texts()->Get("a"), "#4182E4|Bowling|Zantry|x\ny");
    // Each list begins with its own new line, and the two analytics names are joined by a comma.
    EXPECT_EQ(ui->texts()->Get("b"), "Partners:\nStats, Crashes / \nAdNet");
    EXPECT_FALSE(ui->texts()->Has("number"));
    EXPECT_EQ(ui->texts()->Get("missing"), "");
}

TEST_F(PrivacyUIManagerTest, AnUnreadableDocumentIsReportedAndLeavesNoTexts) {
    // Good texts are loaded first, so the check below can tell cleared texts from texts that were
    // never there.
    Init({{"title", "Old"}});
    try {
        // Valid JSON, but an array: this reaches the check for an object, not a syntax error.
        ui->Initialize({canvas, settings, std::string("[1, 2]")});
        FAIL() << "no error raised";
    } catch (const Engine::FormatException& e) {
        EXPECT_STREQ(e.what(), "Couldn't parse text to json.");
    }
    EXPECT_FALSE(ui->texts());
    EXPECT_EQ(t.LogCount("[PRIVACY_UI_MANAGER] Couldn't parse string '[1, 2]' to JSON"), 1u);
}

TEST_F(PrivacyUIManagerTest, LearnMoreAndPartnersReturnToTheConsentScreenAsItWas) {
    Init({{"title2", "Why"}, {"more", "Learn more"}, {"partners", "Our partners"}});
    auto answer = ui->GetPrivacyConsent();
    PrivacyScreen* consent = Open(canvas->privacyScreen());
    ASSERT_NE(consent, nullptr);
    EXPECT_EQ(consent->learnMoreLabel->text, "Learn more");
    // Ticked before leaving the screen, so that the return can show the tick was kept.
    Tick(consent->advertisingLine->checkbox.Get());

    Click(consent->learnMoreButton.Get());
    EXPECT_FALSE(Open(canvas->privacyScreen()));
    LearnMoreScreen* learnMore = Open(canvas->learnMoreScreen());
    ASSERT_NE(learnMore, nullptr);
    EXPECT_EQ(learnMore->header->text, "Why");
    ASSERT_EQ(t.EventsNamed("screen_view").size(), 1u);
    EXPECT_EQ(t.EventsNamed("screen_view")[0].context,
              (EventContextProperties{{"screen_name", std::string("learn_more_popup")}}));
    Click(learnMore->backButton.Get());
    EXPECT_FALSE(Open(canvas->learnMoreScreen()));
    ASSERT_NE(Open(canvas->privacyScreen()), nullptr);
    // Returning passes no parameters, so the line was not initialised again.
    EXPECT_TRUE(consent->advertisingLine->isChecked());
    ASSERT_EQ(t.EventsNamed("button_click").size(), 1u);

    // The analytics line's link leads to the same partners screen as the advertising line's.
    Click(consent->analyticsLine->linkButton.Get());
    PartnersScreen* partners = Open(canvas->partnersScreen());
    ASSERT_NE(partners, nullptr);
    EXPECT_EQ(partners->header->text, "Our partners");
    EXPECT_EQ(Links(partners->adsList.Get()), std::vector<std::string>{"https://adnet.example/p"});
    // The links appear in the order in which the fixture registered them.
    EXPECT_EQ(Links(partners->analyticsList.Get()),
              (std::vector<std::string>{"https://stats.example/p", "https://crash.example/p"}));
    Click(partners->backButton.Get());
    ASSERT_NE(Open(canvas->privacyScreen()), nullptr);

    // Visiting the other screens must not answer the question.
    EXPECT_FALSE(answer.IsCompleted());
    // Accept takes no input until the age line is ticked.
    Tick(consent->ageLine->checkbox.Get());
    Click(consent->acceptButton.Get());
    ASSERT_TRUE(answer.IsCompleted());
    // Advertising was ticked, analytics was not: pressing that line's link did not tick its box.
    EXPECT_EQ(answer.Result(), (PrivacyConsent{true, false}));
    EXPECT_FALSE(Open(canvas->privacyScreen()));
}

TEST_F(PrivacyUIManagerTest, TheAccessFormsHiddenButtonsOpenTheDebuggerInOrderOnly) {
    Init({{"access_data", "Access"}, {"idfa", "Advertising id"}});
    int debugger = 0;
    std::vector<std::string> sent;
    SettingsScreenRequest request;
    request.advertisingId = "ad-1";
    request.vendorId = "vendor-1";
    // The handlers capture locals by reference, which works because all presses happen inside this
    // test.
    request.onOpenDebugger = [&] { ++debugger; };
    request.onAccessData = [&](const std::string& email) { sent.push_back(email); };
    ui->OpenSettingsScreen(request);
    SettingsScreen* settingsScreen = Open(canvas->settingsScreen());
    ASSERT_NE(settingsScreen, nullptr);

    // Opens the form through the settings button, as a player would, so the return path is set
    // each time.
    auto openForm = [&] {
        Click(settingsScreen->accessDataButton.Get());
        return Open(canvas->accessDataScreen());
    };
    AccessDataScreen* form = openForm();
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(Open(canvas->settingsScreen()));
    EXPECT_EQ(form->title->text, "Access");
    // The ids come from the request given to the settings screen, not from the form's caller.
    EXPECT_EQ(form->idfaValue->text, "ad-1");
    EXPECT_EQ(form->idfvValue->text, "vendor-1");
    form->emailField->SetText("me@x.example");
    Click(form->sendButton.Get());
    EXPECT_EQ(sent, std::vector<std::string>{"me@x.example"});

    auto press = [&](int i) { Click(form->hiddenButtons[i].Get()); };
    // All three buttons are pressed but in the order 0, 2, 1, so the debugger must stay shut.
    press(0);
    press(2);
    press(1);
    EXPECT_EQ(debugger, 0);
    // Closing the form brings the settings back; opening it starts the sequence again.
    Click(form->closeButton.Get());
    ASSERT_NE(Open(canvas->settingsScreen()), nullptr);
    form = openForm();
    press(0);
    press(1);
    press(2);
    EXPECT_EQ(debugger, 1);
    // Opening the debugger closes the form.
    EXPECT_FALSE(Open(canvas->accessDataScreen()));
    // The debugger path does not bring the settings back, so they are opened again to reach the
    // form's button.
    ui->OpenSettingsScreen(request);
    form = openForm();
    press(0);
    press(1);
    press(2);
    EXPECT_EQ(debugger, 2);
}

TEST_F(PrivacyUIManagerTest, ThePlatformButtonSpeaksTheDevicesCountry) {
    struct Case {
        std::optional<std::string> country;
        const char* label;
    };
    // The seven translated countries, then the cases that fall back to English: an unlisted
    // country, a lower-case code and no country.
    const Case cases[] = {
        {"FR", "Modifier mon consentement"},  {"DE", "meine Zustimmung ändern"},
        {"IT", "modificare il mio consenso"}, {"ES", "modificar mi consentimiento"},
        {"PL", "zmodyfikować moją zgodę"},    {"NL", "mijn toestemming wijzigen"},
        {"SE", "ändra mitt samtycke"},        {"US", "Modify my consent"},
        {"fr", "Modify my consent"},          {std::nullopt, "Modify my consent"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PrivacyUIManager::CmpButtonText(c.country), c.label)
            << c.country.value_or("none");

    Init({{"data_sharing", "Data"}});
    // The country part of the locale, FR, picks the French label.
    Engine::Android::AndroidSettings::SetLocale("fr_FR");
    int opened = 0;
    SettingsScreenRequest request;
    request.onOpenCmpSettings = [&] { ++opened; };
    ui->OpenCmpSettingsScreen(request);
    CmpSettingsScreen* screen = Open(canvas->cmpSettingsScreen());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->cmpLabel->text, "Modifier mon consentement");
    // The request does not limit tracking, so the subtitle is empty and its object is hidden.
    EXPECT_FALSE(screen->subtitle->gameObject()->activeSelf());
    Click(screen->cmpButton.Get());
    EXPECT_EQ(opened, 1);
    // A form opened from here comes back here.
    Click(screen->deleteDataButton.Get());
    ASSERT_NE(Open(canvas->deleteScreen()), nullptr);
    Click(canvas->deleteScreen()->closeButton.Get());
    EXPECT_NE(Open(canvas->cmpSettingsScreen()), nullptr);
    // The form remembers which of the two settings screens it came from, so the ordinary one must
    // stay closed.
    EXPECT_FALSE(Open(canvas->settingsScreen()));
}

TEST_F(PrivacyUIManagerTest, PopupsWithoutADocument) {
    // Never initialised: the not-initialised popup still has its fixed texts.
    int closed = 0;
    // Canvas and settings arrive with this call and are kept, which is why the email popup below
    // can open as well.
    ui->OpenPrivacyNotInitializedPopupScreen([&] { ++closed; }, settings, canvas);
    PopupScreen* popup = Open(canvas->popupScreen());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->title->text, "Error");
    EXPECT_EQ(popup->buttonLabel->text, "Close");
    Click(popup->button.Get());
    EXPECT_EQ(closed, 1);

    // The others leave title and button empty.
    ui->OpenEmailErrorPopupScreen(nullptr);
    // The same popup object is filled again, so these empty labels also show that nothing is left
    // of the earlier texts.
    EXPECT_EQ(popup->title->text, "");
    EXPECT_EQ(popup->message->text, "Invalid email address.");
    EXPECT_EQ(popup->buttonLabel->text, "");
    // The tint comes from the settings taken over by the first popup.
    EXPECT_EQ(popup->buttonImage->color, settings->GdprPrimaryColor);
    ui->ClosePopupScreen();
    EXPECT_FALSE(Open(canvas->popupScreen()));
}

TEST_F(PrivacyUIManagerTest, TheSettingsScreenListsThePartnersAndTintsSave) {
    Init({{"advertising", "Personalised ads"}, {"confirm", "Save"}});
    PrivacyUpdate saved;
    SettingsScreenRequest request;
    // The two consents start out different, so swapped boxes would be noticed.
    request.adsConsent = false;
    request.analyticsConsent = true;
    request.onSave = [&](const PrivacyUpdate& u) { saved = u; };
    ui->OpenSettingsScreen(request);
    SettingsScreen* screen = Open(canvas->settingsScreen());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->advertisingHeader->text, "Personalised ads");
    EXPECT_EQ(screen->saveImage->color, settings->GdprPrimaryColor);
    EXPECT_EQ(Links(screen->adsList.Get()), std::vector<std::string>{"https://adnet.example/p"});
    EXPECT_EQ(Links(screen->analyticsList.Get()).size(), 2u);
    EXPECT_FALSE(screen->adsCheckbox->isChecked());
    // Each press flips its box: advertising goes from false to true and analytics from true to
    // false, which is what the save handler must receive.
    Tick(screen->adsCheckbox.Get());
    Tick(screen->analyticsCheckbox.Get());
    Click(screen->saveButton.Get());
    EXPECT_EQ(saved, (PrivacyUpdate{true, false}));
}

TEST_F(PrivacyUIManagerTest, TheLoadingSpinnerTurnsWithTheFrames) {
    Init(nlohmann::json::object());
    ui->OpenLoadingScreen();
    LoadingScreen* loading = Open(canvas->loadingScreen());
    ASSERT_NE(loading, nullptr);
    ASSERT_TRUE(loading->spinner);
    t.world().Step(15);  // a quarter of a second at -360 degrees a second
    const float z = loading->spinner->transform()->localEulerAngles().z;
    // The angle may be reported as -90 or as 270. Adding 360 and taking the remainder gives 270
    // for both: 270 from 270, and 630 less 360.
    EXPECT_NEAR(std::fmod(z + 360.0f, 360.0f), 270.0f, 1.0f);
    ui->CloseLoadingScreen();
    EXPECT_FALSE(Open(canvas->loadingScreen()));
}

TEST_F(PrivacyUIManagerTest, TheCanvasUsesItsOwnEventSystemWhenTheSceneHasNone) {
    Init(nlohmann::json::object());
    ASSERT_TRUE(canvas->eventSystem);
    // The canvas's own event system stays off while no screen is open.
    EXPECT_FALSE(canvas->eventSystem->activeSelf());
    auto answer = ui->GetPrivacyConsent();
    EXPECT_TRUE(canvas->eventSystem->activeSelf());
    // Closing the screen directly gives no answer, so the task is still waiting until Dispose
    // cancels it.
    canvas->ClosePrivacyScreen();
    EXPECT_FALSE(canvas->eventSystem->activeSelf());
    ui->Dispose();
    EXPECT_TRUE(answer.IsCanceled());
}

}  // namespace
}  // namespace Zantry::Moxel::Privacy::UI
