/*
 * Drives the privacy screens: it fills a parameter struct with texts, colour and callbacks, hands
 * it to the canvas, and reacts when a button calls back. Initialize supplies canvas, settings and
 * texts; only the not-initialised popup brings its own canvas and settings. The consent screen
 * answers through a task, while the settings screens leave their request in request_ for the
 * access and delete forms. Sub-screens and forms get parameters on their first opening and
 * std::nullopt afterwards. Callbacks into the manager hold it weakly and do nothing once it is
 * gone.
 */
#include "sdk/startup/privacy/ui/PrivacyUIManager.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/core/Application.h"
#include "engine/core/Exceptions.h"
#include "sdk/core/utils/PlatformUtils.h"
#include "sdk/startup/privacy/PrivacyEventsManager.h"
#include "sdk/startup/privacy/PrivacyLogger.h"
#include "sdk/startup/privacy/PrivacyUtils.h"

namespace Zantry::Moxel::Privacy::UI {

namespace {
constexpr const char* kTag = "PRIVACY_UI_MANAGER";
// Only platforms with a tracking-permission prompt explain a limited tracking first.
constexpr bool kHasTrackingPrompt = Core::Utils::PlatformUtils::ENGINE_IOS;

// Writes the colour as six upper-case hex digits, without alpha. A channel of 0.51 gives 130,
// whose halves 8 and 2 become "82". The clamp keeps v within 0 to 255, so both indexes stay inside
// the digit table.
std::string HexRgb(Engine::Color c) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (float channel : {c.r, c.g, c.b}) {
        const int v = static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
        out += hex[v >> 4];
        out += hex[v & 15];
    }
    return out;
}

// Joins the names with ", " and gives an empty string for an empty list.
std::string Names(const std::vector<PrivacyInfo>& infos) {
    std::string joined;
    for (const auto& info : infos) {
        if (!joined.empty()) joined += ", ";
        joined += info.Name;
    }
    return joined;
}
}  // namespace

// Canvas and settings are stored before the parse because BuildReplacements reads the colour from
// settings_. A FormatException from the parse goes on to the caller, with the new canvas and
// settings already in place.
void PrivacyUIManager::Initialize(const IPrivacyUIManagerParameters& parameters) {
    canvas_ = parameters.canvas;
    settings_ = parameters.settings;
    // A document that cannot be read leaves no texts behind, not the previous ones.
    texts_.reset();
    if (parameters.texts) texts_ = PrivacyTexts::Parse(*parameters.texts, BuildReplacements());
}

// The values are taken when Initialize runs, so an SDK registered later is missing from the texts'
// lists. "<br>" stands last and therefore also turns breaks inside the inserted values into new
// lines.
PrivacyTexts::Replacements PrivacyUIManager::BuildReplacements() const {
    return {
        {"@COLOR", "#" + HexRgb(MainColor())},
        {"@GAME_NAME", Engine::Application::productName()},
        {"@ANALYTICS_SDK_LIST", "\n" + Names(PrivacyUtils::GetAnalyticsPrivacyInfos())},
        {"@ADS_SDK_LIST", "\n" + Names(PrivacyUtils::GetAdsPrivacyInfos())},
        {"@STUDIO_NAME", PrivacyUtils::STUDIO_NAME},
        {"<br>", "\n"},
    };
}

// Gives an empty string both when no document was read and when the key is missing, so the screens
// can be built either way.
std::string PrivacyUIManager::T(const std::string& key) const {
    return texts_ ? texts_->Get(key) : std::string();
}

// Falls back to the colour of a default ZantrySettings while no settings were given, as the
// not-initialised popup may need.
Engine::Color PrivacyUIManager::MainColor() const {
    return settings_ ? settings_->GdprPrimaryColor : ZantrySettings().GdprPrimaryColor;
}

// Used where a screen is to be opened, so a missing canvas is logged. The close methods read
// canvas_ directly, because having nothing to close is no error.
PrivacyCanvas* PrivacyUIManager::Canvas() const {
    PrivacyCanvas* canvas = canvas_.Get();
    if (!canvas) PrivacyLogger::Main().ErrorTag(kTag, "No privacy canvas: the screen cannot open");
    return canvas;
}

// ---- consent screen --------------------------------------------------------------------------

Engine::Task<PrivacyConsent> PrivacyUIManager::GetPrivacyConsent() {
    // Only one question is open at a time: a second call cancels the first task, so its waiter is
    // not left hanging.
    if (pending_) pending_->TrySetCanceled();
    pending_ = std::make_shared<Engine::TaskCompletionSource<PrivacyConsent>>();
    answer_.reset();
    // The parameters are also kept in privacyScreenParameters_, so a shared pointer in their
    // callbacks would make the manager own itself and never be freed. The manager must itself be
    // held by a shared_ptr, or this pointer is empty and the callbacks do nothing.
    std::weak_ptr<PrivacyUIManager> weak = weak_from_this();

    PrivacyScreenParameters p;
    p.mainColor = MainColor();
    p.title = T("title");
    p.intro = T("intro_thanks");
    p.outro = T("outro_thanks");
    // Shared by the advertising and analytics lines, whose links both lead to the partners screen.
    auto partners = [weak] {
        if (auto s = weak.lock()) s->OpenPartners();
    };
    p.advertising = {T("consent_advertising"), partners, false, true};
    p.analytics = {T("consent_analytics"), partners, false, true};
    // Copied into the callback, so the link does not need the manager to find its address.
    const std::string policy = T("privacy_policy_url");
    p.age = {T("pgpd_sixteen"), [policy] { Engine::Application::OpenURL(policy); }, false, true};
    p.acceptText = T("play");
    p.learnMoreText = T("more");
    p.onLearnMore = [weak] {
        if (auto s = weak.lock()) s->OpenLearnMore();
    };
    // Ties the button to the task of this call. Reading pending_ at press time could reach a later
    // call's task, or null after Dispose.
    auto pending = pending_;
    p.onAccept = [weak, pending](const PrivacyConsent& consent) {
        // The screen closes before the result is set, so code that continues on the task finds it
        // closed already. The result is set even if the manager is gone by then.
        if (auto s = weak.lock()) {
            s->answer_ = consent;
            if (PrivacyCanvas* canvas = s->canvas_.Get()) canvas->ClosePrivacyScreen();
        }
        pending->TrySetResult(consent);
    };
    p.showSeparators = true;
    privacyScreenParameters_ = p;
    if (PrivacyCanvas* canvas = Canvas())
        canvas->OpenPrivacyScreen(p);
    else
        // Nobody can answer a screen that cannot open: the asker goes on without consent.
        pending_->TrySetException(std::make_exception_ptr(
            Engine::InvalidOperationException("No privacy canvas to ask for consent on")));
    // Without a canvas this task has already failed when the caller gets it.
    return pending_->GetTask();
}

// Replaces the consent screen with the explanation. The consent task stays pending meanwhile,
// since only the accept button gives an answer.
void PrivacyUIManager::OpenLearnMore() {
    PrivacyCanvas* canvas = Canvas();
    if (!canvas) return;
    canvas->ClosePrivacyScreen();
    std::optional<LearnMoreScreenParameters> parameters;
    // Built on the first opening only; later ones pass std::nullopt and the screen keeps the
    // contents it has.
    if (!learnMoreBuilt_) {
        std::weak_ptr<PrivacyUIManager> weak = weak_from_this();
        LearnMoreScreenParameters p;
        p.mainColor = MainColor();
        p.header = T("title2");
        p.intro = T("intro2");
        p.game = T("game");
        p.ads = T("ads");
        p.bug = T("bug");
        p.outro = T("outro2");
        p.backText = T("back");
        // The button can outlive the manager or the canvas, so both are looked up again at press
        // time.
        p.onBack = [weak] {
            auto s = weak.lock();
            PrivacyCanvas* c = s ? s->canvas_.Get() : nullptr;
            if (!c) return;
            c->CloseLearnMoreScreen();
            // Passing no parameters keeps the ticks the player has already set; passing them would
            // initialise the consent lines again.
            c->OpenPrivacyScreen(std::nullopt);
            PrivacyEventsManager::SendLearnMoreBack();
        };
        parameters = p;
        learnMoreBuilt_ = true;
    }
    canvas->OpenLearnMoreScreen(parameters);
    // Sent at each opening, not only when the parameters are built.
    PrivacyEventsManager::SendLearnMoreDisplayed();
}

// Works like OpenLearnMore, with the same return to an unchanged consent screen, but sends no
// events.
void PrivacyUIManager::OpenPartners() {
    PrivacyCanvas* canvas = Canvas();
    if (!canvas) return;
    canvas->ClosePrivacyScreen();
    std::optional<PartnersScreenParameters> parameters;
    if (!partnersBuilt_) {
        std::weak_ptr<PrivacyUIManager> weak = weak_from_this();
        PartnersScreenParameters p;
        p.mainColor = MainColor();
        p.header = T("partners");
        p.intro = T("intro_partners");
        p.advertisingHeader = T("advertising");
        p.adsLinks = PrivacyUtils::GetAdsPrivacyInfos();
        p.analyticsHeader = T("analytics");
        p.analyticsLinks = PrivacyUtils::GetAnalyticsPrivacyInfos();
        p.backText = T("back");
        p.onBack = [weak] {
            auto s = weak.lock();
            PrivacyCanvas* c = s ? s->canvas_.Get() : nullptr;
            if (!c) return;
            c->CloseParternsScreen();
            c->OpenPrivacyScreen(std::nullopt);
        };
        parameters = p;
        partnersBuilt_ = true;
    }
    canvas->OpenPartnersScreen(parameters);
}

// ---- settings --------------------------------------------------------------------------------

void PrivacyUIManager::OpenSettingsScreen(const SettingsScreenRequest& request) {
    PrivacyCanvas* canvas = Canvas();
    if (!canvas) return;
    // Kept because the forms opened from this screen take their ids and handlers from it after
    // this method has returned.
    request_ = request;
    std::weak_ptr<PrivacyUIManager> weak = weak_from_this();
    SettingsScreenParameters p;
    p.mainColor = MainColor();
    p.title = T("data_sharing");
    // With a tracking prompt on the platform and tracking limited, the subtitle comes first, then
    // an empty line, then the usual intro. On Android the intro stands alone whatever the request
    // says.
    p.intro = kHasTrackingPrompt && request.trackingLimited
                  ? T("data_sharing_subtitle") + "\n\n" + T("intro3")
                  : T("intro3");
    p.adsConsent = request.adsConsent;
    p.analyticsConsent = request.analyticsConsent;
    p.advertisingHeader = T("advertising");
    p.adsLinks = PrivacyUtils::GetAdsPrivacyInfos();
    p.analyticsHeader = T("analytics");
    p.analyticsLinks = PrivacyUtils::GetAnalyticsPrivacyInfos();
    const std::string policy = T("privacy_policy_url");
    p.privacyPolicyText = T("privacy_policy");
    p.onPrivacyPolicy = [policy] { Engine::Application::OpenURL(policy); };
    p.accessDataText = T("access_data");
    p.onAccessData = [weak] {
        // False marks this screen, not the consent platform's one, as the place the form returns
        // to.
        if (auto s = weak.lock()) s->OpenAccessForm(false);
    };
    p.deleteDataText = T("delete_data");
    p.onDeleteData = [weak] {
        if (auto s = weak.lock()) s->OpenDeleteForm(false);
    };
    p.saveText = T("confirm");
    // Saving and closing go straight to the caller's handlers; the manager neither stores the new
    // choice nor closes the screen here.
    p.onSave = request.onSave;
    p.closeText = T("close");
    p.onClose = request.onClose;
    canvas->OpenSettingsScreen(p);
}

void PrivacyUIManager::CloseSettingsScreen() {
    if (PrivacyCanvas* canvas = canvas_.Get()) canvas->CloseSettingsScreen();
}

// The comparison is exact and case-sensitive: "SE" gives the Swedish label, while "se", "US" and
// no country at all give the English one.
std::string PrivacyUIManager::CmpButtonText(const std::optional<std::string>& countryCode) {
    static const std::pair<const char*, const char*> kLabels[] = {
        {"FR", "Modifier mon consentement"},  {"DE", "meine Zustimmung ändern"},
        {"IT", "modificare il mio consenso"}, {"ES", "modificar mi consentimiento"},
        {"PL", "zmodyfikować moją zgodę"},    {"NL", "mijn toestemming wijzigen"},
        {"SE", "ändra mitt samtycke"},
    };
    if (countryCode)
        for (const auto& [country, label] : kLabels)
            if (*countryCode == country) return label;
    return "Modify my consent";
}

// The variant for consent kept by a consent platform: it shows no consent boxes or partner lists,
// but a button that runs onOpenCmpSettings. It fills request_ too, so the forms work the same from
// here.
void PrivacyUIManager::OpenCmpSettingsScreen(const SettingsScreenRequest& request) {
    PrivacyCanvas* canvas = Canvas();
    if (!canvas) return;
    request_ = request;
    std::weak_ptr<PrivacyUIManager> weak = weak_from_this();
    CmpSettingsScreenParameters p;
    p.mainColor = MainColor();
    p.title = T("data_sharing");
    p.subtitle = kHasTrackingPrompt && request.trackingLimited ? T("data_sharing_subtitle") : "";
    const std::string policy = T("privacy_policy_url");
    p.privacyPolicyText = T("privacy_policy");
    p.onPrivacyPolicy = [policy] { Engine::Application::OpenURL(policy); };
    p.accessDataText = T("access_data");
    p.onAccessData = [weak] {
        // True sends the form back to this screen when it closes.
        if (auto s = weak.lock()) s->OpenAccessForm(true);
    };
    p.deleteDataText = T("delete_data");
    p.onDeleteData = [weak] {
        if (auto s = weak.lock()) s->OpenDeleteForm(true);
    };
    // The label follows the device's country and does not come from the texts document.
    p.cmpText = CmpButtonText(PrivacyUtils::GetLocale());
    p.onCmp = request.onOpenCmpSettings;
    p.closeText = T("close");
    p.onClose = request.onClose;
    canvas->OpenCmpSettingsScreen(p);
}

void PrivacyUIManager::CloseCmpSettingsScreen() {
    if (PrivacyCanvas* canvas = canvas_.Get()) canvas->CloseCmpSettingsScreen();
}

// Passing no parameters shows the screen as it was left. This relies on it having been opened with
// parameters before, which holds because the forms are reached from its buttons.
void PrivacyUIManager::ReopenSettings(bool fromCmpSettings) {
    PrivacyCanvas* canvas = canvas_.Get();
    if (!canvas) return;
    if (fromCmpSettings)
        canvas->OpenCmpSettingsScreen(std::nullopt);
    else
        canvas->OpenSettingsScreen(std::nullopt);
}

// ---- forms -----------------------------------------------------------------------------------

void PrivacyUIManager::OpenDeleteForm(bool fromCmpSettings) {
    PrivacyCanvas* canvas = Canvas();
    if (!canvas) return;
    // Set at every opening, outside the block that runs once, because the close callback is built
    // only once. If the form is first opened from the settings screen and later from the consent
    // platform's, the same callback then reads true and returns to the latter.
    formFromCmpSettings_ = fromCmpSettings;
    std::optional<DeleteScreenParameters> parameters;
    if (!deleteBuilt_) {
        std::weak_ptr<PrivacyUIManager> weak = weak_from_this();
        DeleteScreenParameters p;
        p.mainColor = MainColor();
        p.title = T("delete_data");
        p.intro = T("intro_delete");
        p.emailTitle = T("email");
        p.idfaTitle = T("idfa");
        p.idfa = request_.advertisingId;
        p.idfvTitle = T("idfv");
        p.idfv = request_.vendorId;
        p.deleteText = T("delete_data");
        // The handler is looked up in request_ at press time, so the request of the latest
        // settings screen is used. The check matters because calling an empty std::function
        // throws.
        p.onDelete = [weak](const std::string& email) {
            auto s = weak.lock();
            if (s && s->request_.onDeleteData) s->request_.onDeleteData(email);
        };
        p.closeText = T("close");
        // The form closes first, then the settings screen it came from is shown again.
        p.onClose = [weak] {
            auto s = weak.lock();
            if (!s) return;
            s->CloseDeleteScreen();
            s->ReopenSettings(s->formFromCmpSettings_);
        };
        parameters = p;
        deleteBuilt_ = true;
    }
    // The form opens before the settings screen closes, so the canvas has an open screen
    // throughout the change.
    canvas->OpenDeleteScreen(parameters);
    if (fromCmpSettings)
        canvas->CloseCmpSettingsScreen();
    else
        canvas->CloseSettingsScreen();
}

// Follows the same steps as OpenDeleteForm, including the single build and the return to the
// screen it came from, and adds a way into the debugger.
void PrivacyUIManager::OpenAccessForm(bool fromCmpSettings) {
    PrivacyCanvas* canvas = Canvas();
    if (!canvas) return;
    formFromCmpSettings_ = fromCmpSettings;
    std::optional<AccessDataScreenParameters> parameters;
    if (!accessBuilt_) {
        std::weak_ptr<PrivacyUIManager> weak = weak_from_this();
        AccessDataScreenParameters p;
        p.mainColor = MainColor();
        p.title = T("access_data");
        p.intro = T("intro4");
        p.idfaTitle = T("idfa");
        p.idfa = request_.advertisingId;
        p.emailTitle = T("email");
        p.idfvTitle = T("idfv");
        p.idfv = request_.vendorId;
        p.sendText = T("send");
        // As in the delete form, the handler is read when the button is pressed and may be absent.
        p.onSend = [weak](const std::string& email) {
            auto s = weak.lock();
            if (s && s->request_.onAccessData) s->request_.onAccessData(email);
        };
        p.closeText = T("close");
        p.onClose = [weak] {
            auto s = weak.lock();
            if (!s) return;
            s->CloseAccessDataScreen();
            s->ReopenSettings(s->formFromCmpSettings_);
        };
        // Unlike closing, this does not bring the settings back: the debugger takes over, and the
        // caller has to open the settings again.
        p.onOpenDebugger = [weak] {
            auto s = weak.lock();
            if (!s) return;
            s->CloseAccessDataScreen();
            if (s->request_.onOpenDebugger) s->request_.onOpenDebugger();
        };
        parameters = p;
        accessBuilt_ = true;
    }
    canvas->OpenAccessDataScreen(parameters);
    if (fromCmpSettings)
        canvas->CloseCmpSettingsScreen();
    else
        canvas->CloseSettingsScreen();
}

void PrivacyUIManager::CloseDeleteScreen() {
    if (PrivacyCanvas* canvas = canvas_.Get()) canvas->CloseDeleteScreen();
}

void PrivacyUIManager::CloseAccessDataScreen() {
    if (PrivacyCanvas* canvas = canvas_.Get()) canvas->CloseAccessDataScreen();
}

// ---- popups ----------------------------------------------------------------------------------

void PrivacyUIManager::OpenPopup(const std::string& title, const std::string& message,
                                 const std::string& button, Action action) {
    // Common path of the popups below: only title, message, button text and action differ. The
    // title and button taken from the texts come out empty while there is no document.
    PrivacyCanvas* canvas = Canvas();
    if (!canvas) return;
    PopupScreenParameters p;
    p.mainColor = MainColor();
    p.title = title;
    p.message = message;
    p.buttonText = button;
    // The action may be empty, as for a popup that only informs.
    p.onButton = std::move(action);
    canvas->OpenPopupScreen(p);
}

void PrivacyUIManager::ClosePopupScreen() {
    if (PrivacyCanvas* canvas = canvas_.Get()) canvas->ClosePopupScreen();
}

void PrivacyUIManager::OpenPrivacyNotInitializedPopupScreen(
    Action close, std::shared_ptr<const ZantrySettings> settings,
    Engine::Ref<PrivacyCanvas> canvas) {
    // Fixed English texts: there may be no texts document yet.
    if (canvas) canvas_ = canvas;
    // Canvas and settings are taken over only when given, so a null argument leaves the earlier
    // ones in use. They stay for later popups too, and must be set before OpenPopup, which reads
    // both.
    if (settings) settings_ = settings;
    OpenPopup("Error",
              "Sorry, you must have an internet connection to access and change your privacy "
              "settings.",
              "Close", std::move(close));
}

// The message is fixed English; only the title and the button follow the texts document.
void PrivacyUIManager::OpenUpdatePrivacySuccessPopupScreen(Action action) {
    OpenPopup(T("success_title"),
              "Your request has been registered, please restart the app to apply the changes.",
              T("close"), std::move(action));
}

void PrivacyUIManager::OpenUpdatePrivacyErrorPopupScreen(Action action) {
    OpenPopup(T("error_title"), T("error"), T("close"), std::move(action));
}

void PrivacyUIManager::OpenSuccessPopupScreen(Action action) {
    OpenPopup(T("success_title"), T("success"), T("close"), std::move(action));
}

// The message comes from the caller and is shown as given, without marker replacement.
void PrivacyUIManager::OpenErrorPopupScreen(const std::string& message, Action action) {
    OpenPopup(T("error_title"), message, T("close"), std::move(action));
}

void PrivacyUIManager::OpenConnexionErrorPopupScreen(Action action) {
    OpenPopup(T("error_title"), T("error"), T("close"), std::move(action));
}

// The message is fixed, so it can be read even when the title and button have no texts.
void PrivacyUIManager::OpenEmailErrorPopupScreen(Action action) {
    OpenPopup(T("error_title"), "Invalid email address.", T("close"), std::move(action));
}

void PrivacyUIManager::OpenLoadingScreen() {
    if (PrivacyCanvas* canvas = Canvas()) canvas->OpenLoadingScreen();
}

void PrivacyUIManager::CloseLoadingScreen() {
    if (PrivacyCanvas* canvas = canvas_.Get()) canvas->CloseLoadingScreen();
}

// Ends the wait without touching the canvas. The reset makes a second call do nothing.
void PrivacyUIManager::Dispose() {
    if (pending_) pending_->TrySetCanceled();
    pending_.reset();
}

}  // namespace Zantry::Moxel::Privacy::UI
