/*
 * Switches the skill-tree root on or off; an unset root makes the call a no-op.
 */
#include "game/shell/menu/SkillTreeUI.h"

void SkillTreeUI::Show(bool value) {
    if (skillTreeUI) skillTreeUI->SetActive(value);
}
