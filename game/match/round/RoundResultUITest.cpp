/*
 * Checks the standings screen, the waiting counter and the extra-life notice against a full match
 * scene. Each test feeds a list from Standings, or a direct call, to the component under test and
 * reads the result back from the scene's own objects: labels, sprites, active flags, scales and
 * sibling order. Rows are addressed by rank, not by player id. Timed tests advance the simulated
 * world between checks, so their expectations depend on the order of those steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/match/round/RoundTestSupport.h"
#include "game/shell/economy/SkinManager.h"
#include "game/shell/economy/SkinPlayer.h"

namespace {

using namespace RoundTesting;
using PlayerList = RoundManager::PlayerList;

class RoundResultUITest : public RoundTest {
protected:
    void SetUp() override {
        scene.Build(3);
        world.Step();
        results = scene.results;
    }
    // Nine participants, best first; the local player (id 0) at `localRow`.
    static PlayerList Standings(int localRow) {
        PlayerList list;
        // The other eight take ids 1 to 8 in rank order around the local player. With localRow 6,
        // rows 0 to 5 hold ids 1 to 6, row 6 holds 0, and rows 7 and 8 hold 7 and 8.
        int next = 1;
        for (int row = 0; row < 9; ++row) {
            auto p = std::make_shared<OnlinePlayer>();
            p->id = row == localRow ? 0 : next++;
            p->isLocalPlayer = p->id == 0;
            p->playerName = "P" + std::to_string(p->id);
            p->score = 90 - 10 * row;
            list.push_back(p);
        }
        return list;
    }
    GameObject* Row(int i) const { return results->playerWraps[i].Get(); }
    Engine::UI::Label* Total(int i) const {
        return Row(i)
            ->transform()
            ->Find("ScoreTxt")
            ->gameObject()
            ->GetComponent<Engine::UI::Label>();
    }
    std::string Background(int i) const {
        return Row(i)->GetComponent<Engine::UI::Image>()->sprite;
    }
    std::string Text(GameObject* go, const char* path) const {
        return go->transform()->Find(path)->gameObject()->GetComponent<Engine::UI::Label>()->text;
    }
    RoundResultUI* results = nullptr;
};

TEST_F(RoundResultUITest, AfterPhaseOneEveryRowShowsAndTheLastThreeAreRed) {
    // Six qualify, so the local player in row 6 is the first one below the cut.
    results->UpdateRoundResult(Standings(6), 6);
    const Engine::Color red{1, 0.3019608f, 0.3019608f, 1};
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(Row(i)->activeSelf());
        EXPECT_EQ(Text(Row(i), "PositionWrap/PositionTxt"), std::to_string(i + 1));
        EXPECT_EQ(Total(i)->text, std::to_string(90 - 10 * i));
        // The local player's row is marked by its background and keeps white text. Red is expected
        // only on rows 7 and 8, the other two below the cut.
        if (i == 6) {
            EXPECT_EQ(Background(i), "Eliminated");
            EXPECT_EQ(Total(i)->color, Engine::Color::white());
        } else {
            EXPECT_EQ(Background(i), "Normal");
            EXPECT_EQ(Total(i)->color, i >= 6 ? red : Engine::Color::white());
        }
    }
    EXPECT_EQ(Text(Row(6), "NameTxt"), "P0");
    // The line stands between row 6 and row 7.
    EXPECT_TRUE(results->cutLine->activeSelf());
    // The scene builds the line after all nine rows, at index 9. Moved to index 6, it pushes the
    // seventh row to 7.
    EXPECT_EQ(results->cutLine->transform()->GetSiblingIndex(), 6);
    EXPECT_EQ(Row(6)->transform()->GetSiblingIndex(), 7);
}

TEST_F(RoundResultUITest, AfterPhaseTwoTheEarlierEliminationsAreHidden) {
    // With three qualifying, six rows stay: three above the cut and three below. Row 1 is the
    // local player's and lies above it.
    results->UpdateRoundResult(Standings(1), 3);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(Row(i)->activeSelf(), i < 6) << i;
    EXPECT_EQ(Background(1), "Qualified");
    EXPECT_EQ(Total(1)->color, Engine::Color::white());
    EXPECT_EQ(results->cutLine->transform()->GetSiblingIndex(), 3);
}

TEST_F(RoundResultUITest, EachPortraitIsTheHeadOfTheParticipantInItsRow) {
    auto avatar = [&](int i) {
        return Row(i)->transform()->Find("Avatar")->gameObject()->GetComponent<Engine::UI::Image>();
    };
    // A marker value no look uses, so an unwanted write to a portrait would show.
    for (int i = 0; i < 9; ++i) avatar(i)->sprite = "Authored";
    // No appearance service: the authored pictures stay.
    results->UpdateRoundResult(Standings(6), 6);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(avatar(i)->sprite, "Authored") << i;

    // The scene's appearance service, with a head for each participant.
    auto* skins = GameObject::Create("SkinManager")->AddComponent<SkinManager>();
    world.Step();
    skins->skinPlayers.clear();
    // Looks are stored in reverse, id 8 at index 0, so a lookup by list position instead of by id
    // would give the wrong head for every id but 4.
    for (int id = 8; id >= 0; --id) {
        SkinPlayer look;
        look.id = id;
        look.headSprite = "Head" + std::to_string(id);
        skins->skinPlayers.push_back(look);
    }
    const PlayerList afterPhaseOne = Standings(6);
    results->UpdateRoundResult(afterPhaseOne, 6);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(avatar(i)->sprite, "Head" + std::to_string(afterPhaseOne[i]->id)) << i;
    EXPECT_EQ(avatar(6)->sprite, "Head0") << "the local player's own look";

    // After phase 2 the rows of earlier eliminations are hidden and keep what they had.
    const PlayerList afterPhaseTwo = Standings(2);
    results->UpdateRoundResult(afterPhaseTwo, 3);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(avatar(i)->sprite, "Head" + std::to_string(afterPhaseTwo[i]->id)) << i;
    // In this list row 6 belongs to id 6, so "Head0" proves the hidden row was not refreshed.
    EXPECT_EQ(avatar(6)->sprite, "Head0");
}

TEST_F(RoundResultUITest, TheStandingsPopRowByRowWithACountdownRoundedHalfToEven) {
    // The ties tell half-to-even from plain rounding: 4.5 goes down to 4, 3.5 goes up to 4 and 0.5
    // goes down to 0.
    const std::pair<float, int> rounding[] = {{5, 5},    {4.5f, 4},  {3.5f, 4}, {2.6f, 3},
                                              {0.5f, 0}, {1.49f, 1}, {0, 0}};
    for (const auto& [value, seconds] : rounding)
        EXPECT_EQ(RoundResultUI::CountdownSeconds(value), seconds) << value;

    results->UpdateRoundResult(Standings(0), 6);
    // Switched on beforehand so that Show(true) can be seen to hide it.
    results->waitingForPlayersObject->SetActive(true);
    results->Show(true);
    EXPECT_TRUE(results->resultObject->activeSelf());
    EXPECT_FALSE(results->waitingForPlayersObject->activeSelf());
    EXPECT_EQ(results->timerText->text, "Next round in 5");
    world.Advance(0.45f);  // row 4 pops at 0.4 s, row 5 at 0.5 s
    EXPECT_GT(Row(4)->transform()->localScale().x, 1.0f);
    EXPECT_EQ(Row(8)->transform()->localScale().x, 1.0f);
    std::vector<std::string> shown;
    for (int i = 0; i < 60 * 5; ++i) {
        // Only changes of the text are kept, so the last entry is the final countdown value,
        // however many frames it stayed up.
        world.Step();
        if (shown.empty() || shown.back() != results->timerText->text)
            shown.push_back(results->timerText->text);
    }
    EXPECT_EQ(shown.back(), "Next round in 0");
    EXPECT_EQ(Row(8)->transform()->localScale().x, 1.0f);
    results->Show(false);
    EXPECT_FALSE(results->resultObject->activeSelf());
}

TEST_F(RoundResultUITest, TheWaitingCounterShowsTheCountAndATip) {
    results->PlayerFinishedPhase(4, 9, true);
    EXPECT_TRUE(results->waitingForPlayersObject->activeSelf());
    EXPECT_EQ(Text(results->waitingForPlayersObject.Get(), "CountTxt"), "4/9");
    ASSERT_TRUE(results->tipsObject->activeSelf());
    const std::string tip = Text(results->tipsObject.Get(), "Pro Tip Wrapper/Tip (content)");
    // rfind with position 0 matches only at the start, so this checks the prefix and leaves the
    // wording of the tip open.
    EXPECT_EQ(tip.rfind("Pro tip:", 0), 0u) << tip;
}

TEST_F(RoundResultUITest, TheExtraLifeNoticeGrowsHoldsAndShrinksAway) {
    GameObject* notice = GameObject::Create("ExtraLife");
    notice->SetActive(false);
    scene.notif->extraLifeNotification = notice;
    scene.notif->ShowExtraLifeNotification();
    EXPECT_TRUE(notice->activeSelf());
    // The notice is active at once but starts from zero scale, so nothing is visible until the
    // growth begins.
    EXPECT_EQ(notice->transform()->localScale().x, 0);
    world.Advance(1.0f);
    EXPECT_FLOAT_EQ(notice->transform()->localScale().x, 1);
    world.Advance(1.4f);  // 0.4 s into the shrink (which first swings out past 1)
    EXPECT_LT(notice->transform()->localScale().x, 1.0f);
    EXPECT_TRUE(notice->activeSelf());
    // 2.6 s after the start the shrink, begun at 2.0 s, is over. The object is hidden with its
    // scale back at 1.
    world.Advance(0.2f);
    EXPECT_FALSE(notice->activeSelf());
    EXPECT_EQ(notice->transform()->localScale().x, 1);
}

}  // namespace
