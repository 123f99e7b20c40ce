/*
 * Checks LinkAt directly with local points, without sending a click, so no address is opened. The
 * expected positions come from measuring the three parts of the text with the same function that
 * LinkAt uses, so they do not depend on a particular font's widths.
 */
#include "sdk/startup/dependencies/HyperLinkOpener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Render.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace Zantry::Moxel::Build {
namespace {

using Engine::Render;
using Engine::UI::Label;

// Aims at the middle of each part of the line under three horizontal alignments: only the middle
// part may give the link.
TEST(HyperLinkOpener, FindsTheLinkUnderTheClickAndNothingElsewhere) {
    Engine::Testing::TestWorld world;
    Engine::GameObject* root = Engine::GameObject::Create("Canvas");
    root->AddComponent<Engine::UI::Canvas>();
    auto* rt = Engine::UI::RectTransform::Create("Terms", root->transform());
    rt->SetSizeDelta({1000, 100});
    auto* label = rt->gameObject()->AddComponent<Label>();
    label->fontSize = 40;
    label->text = R"(Read <link="https://terms.invalid/">the terms</link> here)";

    const float read = Render::MeasureText("Read ", 40);
    const float terms = Render::MeasureText("the terms", 40);
    const float here = Render::MeasureText(" here", 40);
    struct Case {
        Label::Alignment align;
        float start;  // where the line starts, from the rectangle's left (-500)
    };
    // The rectangle is 1000 wide and spans -500 to 500, so a right-aligned line starts at 500
    // minus its full width and a centred one at minus half of it.
    for (const Case& c :
         std::vector<Case>{{Label::Alignment::MiddleLeft, -500},
                           {Label::Alignment::MiddleCenter, -(read + terms + here) / 2},
                           {Label::Alignment::MiddleRight, 500 - (read + terms + here)}}) {
        label->alignment = c.align;
        const float inLink = c.start + read + terms / 2;
        EXPECT_EQ(HyperLinkOpener::LinkAt(*label, {inLink, 0}), "https://terms.invalid/");
        EXPECT_EQ(HyperLinkOpener::LinkAt(*label, {c.start + read / 2, 0}), std::nullopt);
        EXPECT_EQ(HyperLinkOpener::LinkAt(*label, {c.start + read + terms + here / 2, 0}),
                  std::nullopt);
        // 45 is still inside the rectangle, whose top is at 50, but above the 40-high line, which
        // ends at 20.
        EXPECT_EQ(HyperLinkOpener::LinkAt(*label, {inLink, 45}), std::nullopt) << "above the line";
    }
    label->text = "no links at all";
    EXPECT_EQ(HyperLinkOpener::LinkAt(*label, {0, 0}), std::nullopt);
}

}  // namespace
}  // namespace Zantry::Moxel::Build
