#pragma once

namespace Engine {
class Transform;
}
class SkillTreeUI;
class TabBar;

namespace Content::Menu {

// The skill-tree tab under `menu`: the content's skills by tier, one slot per level with
// its art in the skill's colour and the lines drawn to it, the skill points, and the
// upgrade panel. Its buy-more-skill-points button opens the shop tab of `tabs`.
void BuildSkillTree(SkillTreeUI* screen, TabBar* tabs, Engine::Transform* menu);

}  // namespace Content::Menu
