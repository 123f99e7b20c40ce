/*
 * Checks how UpdateRow and UpdateAvatar turn row data into label texts and active or inactive
 * objects, on small hand-built hierarchies. UpdateAvatar finds its pieces by child index, so
 * Avatar builds the groups in that order and Shown reads back which child is on. The tests create
 * no LeaderBoard, so tab changes, scrolling and division icons stay out of play.
 */
#include "game/match/modes/LeaderBoardUI.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/Label.h"
#include "game/match/modes/AvatarLetters.h"
#include "game/shell/PlayerInfos.h"
#include "game/shell/ShellTestSupport.h"

namespace {

using Engine::GameObject;

class LeaderBoardUITest : public ShellTesting::ShellTest {
protected:
    // An avatar root with six faces and twelve hair styles.
    Engine::Transform* Avatar() {
        auto* root = GameObject::Create("Avatar")->transform();
        auto* faces = GameObject::Create("Faces")->transform();
        auto* hairs = GameObject::Create("Hairs")->transform();
        // Faces must be parented first: UpdateAvatar takes child 0 as the faces and child 1 as the
        // hair.
        faces->SetParent(root);
        hairs->SetParent(root);
        for (int i = 0; i < 6; ++i) GameObject::Create("F")->transform()->SetParent(faces);
        for (int i = 0; i < 12; ++i) GameObject::Create("H")->transform()->SetParent(hairs);
        return root;
    }
    static int Shown(Engine::Transform* group) {
        // -1 means that no child is shown; a second active child fails the check but does not stop
        // the loop.
        int shown = -1;
        for (int i = 0; i < group->childCount(); ++i)
            if (group->GetChild(i)->gameObject()->activeSelf()) {
                EXPECT_EQ(shown, -1) << "one child only";
                shown = i;
            }
        return shown;
    }
};

// A letter counts from 'a' = 0. Up to max it stands as it is; above that the remainder by max is
// taken: 'f' is 5, which stays 5 for max 5 and becomes 1 for max 4. 'Z' and '1' come before 'a'
// and give 0.
TEST_F(LeaderBoardUITest, LettersPickAvatarPiecesWrappedAndClamped) {
    struct Case {
        char letter;
        int max;
        int index;
    } cases[] = {{'a', 4, 0}, {'d', 4, 3}, {'e', 4, 4}, {'f', 4, 1}, {'z', 4, 1},
                 {'Z', 5, 0}, {'g', 5, 1}, {'f', 5, 5}, {'1', 4, 0}, {'~', 5, 4}};
    for (const Case& c : cases) {
        EXPECT_EQ(AvatarLetters::GetIndex(c.letter, c.max), c.index) << c.letter << " " << c.max;
        EXPECT_EQ(LeaderBoardUI::GetAvatarIndex(c.letter, c.max), c.index);
    }
}

TEST_F(LeaderBoardUITest, TheNameSetsFaceHairAndBodyTypeAndThePlayerUsesTheirOwn) {
    auto* ui = GameObject::Create("UI")->AddComponent<LeaderBoardUI>();
    Engine::Transform* avatar = Avatar();
    struct Case {
        std::string name;
        int face, hair;
    } cases[] = {
        {"bob", 1, 4},      // 'o' is 14: wrapped to 4; a third letter below 'n': male
        {"ca", 2, 0},       // two letters: male
        {"", 0, 0},         // the defaults "a" and "a"
        {"zzm", 1, 0},      // 'm' is below 'n': male
        {"zzn", 1, 0 + 6},  // from 'n' on: female, the second set of hair
    };
    for (const Case& c : cases) {
        ui->UpdateAvatar(avatar, c.name, false);
        EXPECT_EQ(Shown(avatar->GetChild(0)), c.face) << c.name;
        EXPECT_EQ(Shown(avatar->GetChild(1)), c.hair) << c.name;
    }
    Engine::World::BuildScope build;
    auto* infos = GameObject::Create("PlayerInfos")->AddComponent<PlayerInfos>();
    infos->skinIndex = 3;
    infos->hairIndex = 2;
    infos->isMale = false;
    // By its letters "zzz" would give face 1 and hair 0 + 6 = 6, so 3 and 2 + 6 = 8 show that the
    // name was not used.
    ui->UpdateAvatar(avatar, "zzz", true);
    EXPECT_EQ(Shown(avatar->GetChild(0)), 3);
    EXPECT_EQ(Shown(avatar->GetChild(1)), 8);
}

TEST_F(LeaderBoardUITest, ARowShowsTheBadgeOnlyWhenItsRankChanged) {
    auto* ui = GameObject::Create("UI")->AddComponent<LeaderBoardUI>();
    // divisionIcon and avatarRoot stay unset, and UpdateRow skips them.
    auto* row = GameObject::Create("Row")->AddComponent<LeaderboardRowUI>();
    auto label = [](const char* name) {
        return GameObject::Create(name)->AddComponent<Engine::UI::Label>();
    };
    row->highlight = GameObject::Create("Highlight");
    row->badge = GameObject::Create("Badge");
    row->upArrow = GameObject::Create("Up");
    row->downArrow = GameObject::Create("Down");
    row->rankText = label("Rank");
    row->nameText = label("Name");
    row->badgeNameText = label("BadgeName");
    row->badgeText = label("Number");
    row->trophiesText = label("Trophies");

    // From rank 10 to 7 is 3 places up. UpdateRow reads the delta alone, not the previous rank.
    LeaderboardRow moved{"Ann", 3012, 7, 10, 3, false, Division::Diamond};
    ui->UpdateRow(moved, row);
    EXPECT_TRUE(row->badge->activeSelf());
    EXPECT_TRUE(row->upArrow->activeSelf());
    EXPECT_FALSE(row->downArrow->activeSelf());
    EXPECT_EQ(row->badgeText->text, "3");
    EXPECT_EQ(row->badgeNameText->text, "Ann");
    EXPECT_FALSE(row->nameText->gameObject()->activeSelf());
    EXPECT_EQ(row->trophiesText->text, "3012pts");
    EXPECT_EQ(row->rankText->text, "7");
    EXPECT_FALSE(row->highlight->activeSelf());
    EXPECT_FALSE(ui->playerRowUI);

    // The same row object is filled again, so the arrow and the highlight must flip from the state
    // the first fill left.
    LeaderboardRow fell{"Ben", 10, 900, 880, -20, true, Division::Sapphire};
    ui->UpdateRow(fell, row);
    EXPECT_TRUE(row->downArrow->activeSelf());
    EXPECT_EQ(row->badgeText->text, "20");
    EXPECT_TRUE(row->highlight->activeSelf());
    EXPECT_EQ(ui->playerRowUI.Get(), row);

    LeaderboardRow still{"Cy", 10, 900, 900, 0, false, Division::Sapphire};
    // This entry is not the player, yet playerRowUI keeps pointing at the row, since UpdateRow
    // only sets the reference; clearing it is left to SwitchTab.
    ui->UpdateRow(still, row);
    EXPECT_FALSE(row->badge->activeSelf());
    EXPECT_TRUE(row->nameText->gameObject()->activeSelf());
    EXPECT_EQ(row->nameText->text, "Cy");
}

}  // namespace
