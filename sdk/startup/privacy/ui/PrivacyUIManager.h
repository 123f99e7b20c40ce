/*
 * Declares the manager that connects the privacy logic to the canvas. Callers give it canvas,
 * settings and texts through Initialize, then open screens; the private methods move between
 * screens and are reached from button callbacks. It must be owned by a shared_ptr, since those
 * callbacks find it through weak_from_this.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/sys/TaskCompletionSource.h"
#include "sdk/core/IDisposable.h"
#include "sdk/startup/privacy/ui/IPrivacyUIManager.h"
#include "sdk/startup/privacy/ui/PrivacyCanvas.h"
#include "sdk/startup/privacy/ui/PrivacyTexts.h"

namespace Zantry::Moxel::Privacy::UI {

// Builds the privacy screens from the service's texts (empty texts while there are none)
// and opens them in the canvas.
class PrivacyUIManager final : public IPrivacyUIManager,
                               public Core::IDisposable,
                               public std::enable_shared_from_this<PrivacyUIManager> {
public:
    void Initialize(const IPrivacyUIManagerParameters& parameters) override;
    // The task completes when accept is pressed, is cancelled by Dispose or by a second call, and
    // fails at once when there is no canvas.
    Engine::Task<PrivacyConsent> GetPrivacyConsent() override;
    void OpenSettingsScreen(const SettingsScreenRequest& request) override;
    void CloseSettingsScreen() override;
    void OpenCmpSettingsScreen(const SettingsScreenRequest& request) override;
    void CloseCmpSettingsScreen() override;
    void CloseDeleteScreen() override;
    void CloseAccessDataScreen() override;
    void ClosePopupScreen() override;
    // Usable before Initialize: it brings its own canvas and settings, and its texts are fixed.
    void OpenPrivacyNotInitializedPopupScreen(Action close,
                                              std::shared_ptr<const ZantrySettings> settings,
                                              Engine::Ref<PrivacyCanvas> canvas) override;
    void OpenUpdatePrivacySuccessPopupScreen(Action action) override;
    void OpenUpdatePrivacyErrorPopupScreen(Action action) override;
    void OpenSuccessPopupScreen(Action action) override;
    void OpenErrorPopupScreen(const std::string& message, Action action) override;
    void OpenConnexionErrorPopupScreen(Action action) override;
    void OpenEmailErrorPopupScreen(Action action) override;
    void OpenLoadingScreen() override;
    void CloseLoadingScreen() override;

    // Cancels a consent screen still waiting for the player.
    void Dispose() override;

    // Empty before a document was read and after one that could not be parsed.
    const std::optional<PrivacyTexts>& texts() const { return texts_; }
    // The label of the consent platform's button for a device country.
    static std::string CmpButtonText(const std::optional<std::string>& countryCode);

private:
    std::string T(const std::string& key) const;
    Engine::Color MainColor() const;
    PrivacyTexts::Replacements BuildReplacements() const;
    void OpenLearnMore();
    void OpenPartners();
    void OpenDeleteForm(bool fromCmpSettings);
    void OpenAccessForm(bool fromCmpSettings);
    void ReopenSettings(bool fromCmpSettings);
    void OpenPopup(const std::string& title, const std::string& message, const std::string& button,
                   Action action);
    PrivacyCanvas* Canvas() const;

    Engine::Ref<PrivacyCanvas> canvas_;
    // May be null; MainColor then uses the default settings.
    std::shared_ptr<const ZantrySettings> settings_;
    std::optional<PrivacyTexts> texts_;
    std::optional<PrivacyConsent> answer_;
    std::optional<PrivacyScreenParameters> privacyScreenParameters_;
    // The open question, shared with the accept callback of its screen. Null before the first
    // question and after Dispose.
    std::shared_ptr<Engine::TaskCompletionSource<PrivacyConsent>> pending_;
    // The request of the settings screen last opened, read when a form's button is pressed.
    SettingsScreenRequest request_;
    // These four flags record that a screen has had its parameters; once set, it is opened with
    // std::nullopt.
    bool learnMoreBuilt_ = false;
    bool partnersBuilt_ = false;
    bool deleteBuilt_ = false;
    bool accessBuilt_ = false;
    // Which settings screen the open form came from: true for the consent platform's. Rewritten at
    // each opening of a form.
    bool formFromCmpSettings_ = false;
};

}  // namespace Zantry::Moxel::Privacy::UI
