/*
 * Lets the user pick A/B test cohorts, segments or a sandbox, and describes the resulting
 * selection in a header. The widgets' callbacks write to the one draft held by DebugZOManager; the
 * header subscribes to that manager's changes and redraws from Shown(). A page builds its widgets
 * once, in Start or, when the admin lists arrive later, in the first OnScreenShow after they
 * loaded. Later shows only bring the buttons in line with the selection. The A/B and segment pages
 * ask for a draft on every show, while the sandbox page waits for a pick.
 */
#include "sdk/debugger/pages/ZantryOrvelPickerScreens.h"

#include <algorithm>
#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "sdk/debugger/framework/Debugger.h"
#include "sdk/debugger/pages/DebugZOManager.h"
#include "sdk/startup/remoteconfig/gate/ZantryOrvelManager.h"

namespace Zantry::Moxel::Debugger {

namespace {

namespace ZO = Internal::ZantryOrvel;
using ZO::DebugZOConfiguration;
using ZO::DebugZOManager;

std::string Lower(std::string text) {
    // The unsigned char parameter matters: a plain char above 127 can be negative, and passing
    // that to tolower is undefined.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The draft when it differs from the current selection, else the current one.
DebugZOConfiguration Shown() {
    // Returned by value, so a caller keeps a snapshot that later edits of the draft don't change.
    // The dereference relies on IsDraftDebugConfiguration being true only while a draft exists.
    return DebugZOManager::IsDraftDebugConfiguration() ? *DebugZOManager::DraftDebugConfiguration()
                                                       : DebugZOManager::CurrentDebugConfiguration();
}

// Records count as the same when their ids match, whatever their names or cohorts, so a stored
// record with little more than an id still matches the loaded one.
template <class R>
bool Holds(const std::vector<R>& records, const std::string& id) {
    return std::any_of(records.begin(), records.end(), [&](const R& r) { return r.Id == id; });
}

void SetActive(Widget* widget, bool active) {
    if (widget && widget->gameObject()) widget->gameObject()->SetActive(active);
}

}  // namespace

// --- A/B tests ----------------------------------------------------------------------------

bool ZantryOrvelAbTestsDebugScreen::Matches(const std::string& testName,
                                            const std::vector<std::string>& cohortNames,
                                            const std::string& query) {
    if (query.empty()) return true;
    const std::string q = Lower(query);
    // The query matches anywhere inside a name. For a test "Shop Price" with cohorts "Control" and
    // "High", the query "HIGH" becomes "high", misses the test name and matches the second cohort.
    if (Lower(testName).find(q) != std::string::npos) return true;
    return std::any_of(cohortNames.begin(), cohortNames.end(),
                       [&](const std::string& n) { return Lower(n).find(q) != std::string::npos; });
}

void ZantryOrvelAbTestsDebugScreen::Start() {
    if (DebugZOManager::IsLoaded()) Build();
}

void ZantryOrvelAbTestsDebugScreen::Build() {
    if (_built) return;
    // Set before any widget is made, so a second call from Start or OnScreenShow can't add the
    // rows twice.
    _built = true;
    auto* search = InputField("Search", "Search AB Tests...", nullptr);
    if (search) {
        search->_valueChangedCallback = [this](const std::string& text) {
            _searchQuery = text;
            Filter(text);
        };
    }
    // Filter is called directly, so the rows come back whether or not SetText raises the field's
    // own change callback.
    Button("Clear search", [this, search] {
        if (search && search->_inputField) search->_inputField->SetText("");
        _searchQuery.clear();
        Filter("");
    });
    Button("None", [this] {
        DebugZOManager::ResetDebugDraftConfiguration();
        ResetRadioGroups(false);
    });
    const DebugZOConfiguration shown = Shown();
    // Selected tests come first, then the loaded ones not already listed. With B selected and A,
    // B, C loaded, the order is B, A, C.
    std::vector<ZO::Admin::ZoAbTest> ordered = shown.SelectedAbTests;
    for (const auto& test : DebugZOManager::GetDebugAbTests())
        if (!Holds(ordered, test.Id)) ordered.push_back(test);
    for (const auto& listed : ordered) {
        // The loaded record carries the cohorts; a stored one may only have its id.
        ZO::Admin::ZoAbTest test = listed;
        for (const auto& loaded : DebugZOManager::GetDebugAbTests())
            if (loaded.Id == listed.Id) test = loaded;
        // The label and its cohort buttons are kept together under the test's id so that Filter
        // can show or hide the whole test at once.
        auto& widgets = _widgetsByAbTest[test.Id];
        widgets.push_back(Label(test.Name));
        CreateRadioGroup();
        for (const auto& cohort : test.Cohorts) {
            // The test and cohort are captured by value because the callback outlives both loop
            // variables.
            auto* radio = RadioButton(cohort.Name, [this, test, cohort](bool on) {
                if (on) {
                    DebugZOManager::AddCohort(test, cohort);
                    return;
                }
                // The draft is read only after RemoveCohort reported a removal. When that was the
                // last thing selected, the draft is reset instead of staying as an empty
                // simulation.
                if (DebugZOManager::RemoveCohort(test, cohort) &&
                    DebugZOManager::DraftDebugConfiguration()->HasNoneSelected()) {
                    DebugZOManager::ResetDebugDraftConfiguration();
                    ResetRadioGroups(false);
                }
            });
            if (!radio) continue;
            radio->SetIsOn(Holds(shown.SelectedCohorts, cohort.Id), false);
            // Keyed by cohort id alone, so ids must be unique across tests; a repeated id would
            // replace the earlier button here and OnScreenShow would no longer update it.
            _radioButtons[cohort.Id] = radio;
            _cohortTest[cohort.Id] = test.Id;
            widgets.push_back(radio);
        }
        CloseRadioGroup();
    }
    Filter(_searchQuery);
}

void ZantryOrvelAbTestsDebugScreen::Filter(const std::string& query) {
    // While the lists aren't loaded the loop runs over an empty vector, so a search then changes
    // nothing.
    for (const auto& test : DebugZOManager::IsLoaded() ? DebugZOManager::GetDebugAbTests()
                                                      : std::vector<ZO::Admin::ZoAbTest>{}) {
        std::vector<std::string> names;
        for (const auto& c : test.Cohorts) names.push_back(c.Name);
        const bool visible = Matches(test.Name, names, query);
        for (const auto& w : _widgetsByAbTest[test.Id]) SetActive(w.Get(), visible);
    }
}

void ZantryOrvelAbTestsDebugScreen::OnScreenShow() {
    // Has to come before the draft is read below, where it is dereferenced without a null check.
    DebugZOManager::NewDebugDraftConfiguration();
    if (!_built && DebugZOManager::IsLoaded()) Build();
    const auto draft = DebugZOManager::DraftDebugConfiguration();
    for (const auto& [id, radio] : _radioButtons)
        if (radio) radio->SetIsOn(Holds(draft->SelectedCohorts, id), false);
}

// --- Segments -----------------------------------------------------------------------------

void ZantryOrvelSegmentsDebugScreen::Start() {
    if (DebugZOManager::IsLoaded()) Build();
}

// Called after a segment was removed. A draft that still has another segment or an A/B cohort is
// left as it is.
void ZantryOrvelSegmentsDebugScreen::ResetWhenEmpty() {
    auto draft = DebugZOManager::DraftDebugConfiguration();
    if (draft && draft->HasNoneSelected()) DebugZOManager::ResetDebugDraftConfiguration();
}

void ZantryOrvelSegmentsDebugScreen::Build() {
    if (_built) return;
    _built = true;
    Button("None", [this] {
        // This handler takes nothing out of the draft itself; the removal code is in the checkbox
        // callbacks. ResetWhenEmpty runs afterwards, once all boxes are off.
        for (const auto& [id, box] : _checkboxButtons)
            if (box) box->SetIsOn(false, true);
        ResetWhenEmpty();
    });
    const DebugZOConfiguration shown = Shown();
    for (const auto& segment : DebugZOManager::GetDebugSegments()) {
        auto* box = CheckboxButton(segment.Name, [this, segment](bool on) {
            if (on) {
                DebugZOManager::AddDebugSegment(segment);
            } else if (DebugZOManager::RemoveDebugSegment(segment)) {
                ResetWhenEmpty();
            }
        });
        if (!box) continue;
        box->SetIsOn(Holds(shown.SelectedSegments, segment.Id), false);
        _checkboxButtons[segment.Id] = box;
    }
}

void ZantryOrvelSegmentsDebugScreen::OnScreenShow() {
    DebugZOManager::NewDebugDraftConfiguration();
    if (!_built && DebugZOManager::IsLoaded()) Build();
    // The boxes follow the draft, not Shown(), since the draft is what their callbacks edit.
    const auto draft = DebugZOManager::DraftDebugConfiguration();
    for (const auto& [id, box] : _checkboxButtons)
        if (box) box->SetIsOn(Holds(draft->SelectedSegments, id), true);
}

// --- Sandboxes ----------------------------------------------------------------------------

void ZantryOrvelSandboxDebugScreen::Start() {
    if (DebugZOManager::IsLoaded()) Build();
}

void ZantryOrvelSandboxDebugScreen::Build() {
    if (_built) return;
    _built = true;
    Button("None", [this] {
        DebugZOManager::ClearSandboxes();
        ResetRadioGroups(false);
    });
    CreateRadioGroup();
    for (const auto& sandbox : DebugZOManager::GetDebugSandboxes()) {
        auto* radio = RadioButton(sandbox.Name, [sandbox](bool on) {
            // Switching off is ignored because a configuration has a single SelectedSandbox;
            // clearing it is the job of the None button.
            if (!on) return;
            // OnScreenShow creates no draft on this page, so the first pick may have to.
            if (!DebugZOManager::DraftDebugConfiguration()) DebugZOManager::NewDebugDraftConfiguration();
            DebugZOManager::SelectDebugSandbox(sandbox);
        });
        if (radio) _radios[sandbox.Id] = radio;
    }
    CloseRadioGroup();
    // Marks the selected sandbox once the buttons exist. OnScreenShow may itself have called
    // Build, but _built is already true by now, so the two don't call each other endlessly.
    OnScreenShow();
}

void ZantryOrvelSandboxDebugScreen::OnScreenShow() {
    if (!_built && DebugZOManager::IsLoaded()) Build();
    const DebugZOConfiguration shown = Shown();
    // Without a selected sandbox, or with one that is not in the loaded list, the buttons stay as
    // they are.
    if (!shown.SelectedSandbox) return;
    auto it = _radios.find(shown.SelectedSandbox->Id);
    // The IsOn check keeps a button that is already on from being switched on again, as happens
    // when Build was entered from OnScreenShow.
    if (it != _radios.end() && it->second && !it->second->IsOn()) it->second->SetIsOn(true, true);
}

// --- Header -------------------------------------------------------------------------------

std::string ZantryOrvelConfigurationHeader::IdLine(const std::string& configurationId) {
    return configurationId.empty() ? "No Zantry Config Id" : "Zantry Conf Id: " + configurationId;
}

// The cases are tried in order and the first match wins; a configuration that fits none gives an
// empty text. IsSandbox must imply a SelectedSandbox, since its name is read unchecked. A
// simulation with two tests and one segment reads "A/B tests (2): ..." and, on the next line,
// "Segments (1): ...".
std::string ZantryOrvelConfigurationHeader::Description(const DebugZOConfiguration& c) {
    if (c.IsDefaultConfiguration()) return "Normal configuration\n(No debug configuration is being applied)";
    if (c.IsSandbox()) return "Sandbox:\n" + c.SelectedSandbox->Name;
    if (c.IsSimulation()) {
        if (c.HasNoneSelected()) return "Simulation\n(No segments or A/B tests selected)";
        std::string text;
        if (!c.SelectedAbTests.empty())
            text += "A/B tests (" + std::to_string(c.SelectedAbTests.size()) +
                    "): " + c.SelectedAbTestsAndCohortsToString();
        if (!c.SelectedSegments.empty())
            text += "\nSegments (" + std::to_string(c.SelectedSegments.size()) +
                    "): " + c.SelectedSegmentsToString();
        return text;
    }
    return "";
}

void ZantryOrvelConfigurationHeader::Start() {
    if (detailsButton) {
        detailsButton->onClick.AddListener([this] {
            if (detailsScreen) Debugger::Toggle(detailsScreen.Get());
        });
    }
    if (resetButton)
        resetButton->onClick.AddListener([] { DebugZOManager::ResetDebugDraftConfiguration(); });
    // The callback holds this component's pointer, so OnDestroy must remove it. The direct
    // UpdateHeader call fills the header at once, without waiting for a first change.
    _subscription = DebugZOManager::AddOnDebugConfigurationChange(
        [this](const std::shared_ptr<DebugZOConfiguration>&) { UpdateHeader(); });
    UpdateHeader();
}

void ZantryOrvelConfigurationHeader::OnDestroy() {
    // Zero stands for no subscription, which covers a component destroyed before its Start ran.
    if (_subscription) DebugZOManager::RemoveOnDebugConfigurationChange(_subscription);
    _subscription = 0;
}

void ZantryOrvelConfigurationHeader::UpdateHeader() {
    const bool draft = DebugZOManager::IsDraftDebugConfiguration();
    const DebugZOConfiguration shown = Shown();
    // The id comes from ZantryOrvelManager, not from the shown selection, so it doesn't depend on
    // the draft.
    if (configId) configId->text = IdLine(ZO::ZantryOrvelManager::GetConfigurationId().value_or(""));
    if (configTitle) configTitle->text = draft ? "Draft configuration" : "Current configuration";
    if (background) background->color = draft ? draftConfigurationColor : appliedConfigurationColor;
    if (warningRoot) warningRoot->SetActive(draft && shown.IsValid());
    if (currentConfigurationButtonsRoot)
        currentConfigurationButtonsRoot->SetActive(!draft && !hasHiddenButton);
    if (resetButton) {
        // Offered only when no differing draft exists and the current selection has something to
        // reset: a current sandbox shows the button, a normal configuration or an empty simulation
        // hides it.
        const bool resettable = !draft && !shown.IsDefaultConfiguration() &&
                                !(shown.IsSimulation() && shown.HasNoneSelected());
        resetButton->gameObject()->SetActive(resettable);
    }
    if (configurationDescriptionText) configurationDescriptionText->text = Description(shown);
}

}  // namespace Zantry::Moxel::Debugger
