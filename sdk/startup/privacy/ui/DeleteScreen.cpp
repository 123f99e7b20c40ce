/*
 * Fills the deletion form and ties its delete button to the typed e-mail address. The ids are only
 * displayed here; the delete action receives the e-mail alone.
 */
#include "sdk/startup/privacy/ui/DeleteScreen.h"

#include "sdk/startup/privacy/ui/ScreenKit.h"

namespace Zantry::Moxel::Privacy::UI {

void DeleteScreen::Initialize(const DeleteScreenParameters& p) {
    ScreenKit::SetText(title, p.title);
    ScreenKit::SetText(intro, p.intro);
    ScreenKit::SetText(emailTitle, p.emailTitle);
    ScreenKit::SetText(idfaTitle, p.idfaTitle);
    ScreenKit::SetText(idfaValue, p.idfa);
    ScreenKit::SetText(idfvTitle, p.idfvTitle);
    ScreenKit::SetText(idfvValue, p.idfv);
    ScreenKit::SetText(deleteLabel, p.deleteText);
    // Copied into the lambda because p need not outlive this call. A missing field gives the
    // action an empty string.
    Engine::Ref<Engine::UI::InputField> field = emailField;
    auto onDelete = p.onDelete;
    ScreenKit::Wire(deleteButton, [field, onDelete] {
        if (onDelete) onDelete(field ? field->text() : std::string());
    });
    ScreenKit::SetText(closeLabel, p.closeText);
    ScreenKit::Wire(closeButton, p.onClose);
}

}  // namespace Zantry::Moxel::Privacy::UI
