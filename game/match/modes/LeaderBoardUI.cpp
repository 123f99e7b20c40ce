/*
 * Shows a ranking in a fixed set of row objects that are refilled, not created. Show picks a tab
 * from the player's rank; SwitchTab refills the rows through UpdateRow, scrolls to the player's
 * row and starts the punch. The two share playerRowUI: UpdateRow sets it when it meets the player,
 * and SwitchTab clears it before a refill. Running tweens and the focus coroutine are kept so that
 * the next tab change can stop them.
 */
#include "game/match/modes/LeaderBoardUI.h"

#include <cstdlib>

#include "engine/core/Engine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "game/match/modes/AvatarLetters.h"
#include "game/match/modes/LeaderBoard.h"
#include "game/shell/PlayerInfos.h"
#include "game/shell/menu/ScrollViewFocusFunctions.h"

namespace {

constexpr int kFemaleHairOffset = 6;

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool value) {
    if (object) object->SetActive(value);
}

void SetText(const Engine::Ref<Engine::UI::Label>& label, const std::string& text) {
    if (label) label->text = text;
}

// An index outside the group hides all its children.
void ShowOnly(Engine::Transform* group, int index) {
    if (!group) return;
    for (int i = 0; i < group->childCount(); ++i)
        group->GetChild(i)->gameObject()->SetActive(i == index);
}

}  // namespace

void LeaderBoardUI::Start() {
    if (!leaderBoard) leaderBoard = Engine::FindFirstObjectByType<LeaderBoard>();
    // currentTabIndex stays -1 after this first fill, so the first SwitchTab still does its full
    // work.
    SpawnRows();
}

void LeaderBoardUI::Show(bool show) {
    SetActive(leaderBoardPanel, show);
    if (!show || !leaderBoard) return;
    const int rank = leaderBoard->PlayerRank();
    // Rank 100 opens tab 1 and hides the tab 0 object; rank 101 opens tab 0 and shows it.
    const bool inTop = rank <= LeaderBoard::kTopRows;
    if (!tabs.empty()) SetActive(tabs[0], !inTop);
    SwitchTab(inTop ? 1 : 0);
}

void LeaderBoardUI::SpawnRows() {
    if (!leaderBoard) return;
    const auto& rows = leaderBoard->PlayerLocalRanking();
    for (size_t i = 0; i < rowObjects.size() && i < rows.size(); ++i)
        UpdateRow(rows[i], rowObjects[i].Get());
}

void LeaderBoardUI::SwitchTab(int tabIndex) {
    // Hiding the panel does not reset currentTabIndex, so reopening on the same tab lands here: it
    // scrolls back to the player without a refill or a punch.
    if (tabIndex == currentTabIndex) {
        if (playerRowUI && scrollRect)
            ScrollViewFocusFunctions::FocusOnItem(
                scrollRect.Get(), Engine::UI::RectTransform::Of(playerRowUI->gameObject()));
        return;
    }
    currentTabIndex = tabIndex;
    for (size_t i = 0; i < tabs.size(); ++i) {
        if (!tabs[i]) continue;
        Engine::Transform* tab = tabs[i]->transform();
        const bool active = static_cast<int>(i) == tabIndex;
        if (Engine::Transform* look = tab->Find("Active")) look->gameObject()->SetActive(active);
        if (Engine::Transform* look = tab->Find("Inactive")) look->gameObject()->SetActive(!active);
    }
    if (!leaderBoard) return;
    const auto& rows =
        tabIndex == 0 ? leaderBoard->PlayerLocalRanking() : leaderBoard->LeaderboardTopRanking();
    // UpdateRow never clears this, so a row left from the other tab would be taken for the
    // player's when the player is not in the new list.
    playerRowUI = nullptr;
    for (size_t i = 0; i < rowObjects.size() && i < rows.size(); ++i)
        UpdateRow(rows[i], rowObjects[i].Get());

    for (const auto& tween : tweeners)
        if (tween) tween->Kill();
    tweeners.clear();
    // Stopped before Focus starts another and overwrites the handle, or two coroutines would move
    // the same scroll view.
    if (focusCoroutine_) StopCoroutine(focusCoroutine_);
    focusCoroutine_ = nullptr;

    if (playerRowUI) {
        Focus(playerRowUI.Get());
        // The punch goes to the row object at the player's place in the local ranking.
        const auto& local = leaderBoard->PlayerLocalRanking();
        for (size_t i = 0; i < local.size() && i < rowObjects.size(); ++i)
            if (local[i].isPlayer) {
                AnimateRankingRows(rowObjects[i].Get());
                break;
            }
    } else if (!rowObjects.empty()) {
        Focus(rowObjects[0].Get());
    }
}

void LeaderBoardUI::Focus(LeaderboardRowUI* rowObject) {
    if (!scrollRect || !rowObject) return;
    auto* item = Engine::UI::RectTransform::Of(rowObject->gameObject());
    if (!item) return;
    // The rows were just filled and the panel may have just been shown: place them first.
    Engine::UI::Canvas::UpdateLayout();
    ScrollViewFocusFunctions::FocusOnItem(scrollRect.Get(), item);
    focusCoroutine_ = StartCoroutine(
        ScrollViewFocusFunctions::FocusOnItemCoroutine(scrollRect, item, kFocusSpeed));
}

void LeaderBoardUI::AnimateRankingRows(LeaderboardRowUI* rowObject) {
    if (!rowObject) return;
    auto tween =
        Engine::Tweening::Tweens::PunchScale(rowObject->transform(), {0, 0.4f, 0}, 0.35f, 5, 0.5f);
    tween->SetDelay(0.1f);
    tweeners.push_back(tween);
}

// Toggles are written both ways because a reused row object still carries the state of its last
// entry. A delta of -20 gives the badge, the down arrow and the text "20"; 0 hides the badge and
// both arrows and shows the plain name label instead.
void LeaderBoardUI::UpdateRow(const LeaderboardRow& row, LeaderboardRowUI* rowObject) {
    if (!rowObject) return;
    SetActive(rowObject->highlight, row.isPlayer);
    const bool moved = row.rankDelta != 0;
    SetActive(rowObject->badge, moved);
    SetActive(rowObject->upArrow, row.rankDelta > 0);
    SetActive(rowObject->downArrow, row.rankDelta < 0);
    if (rowObject->badgeNameText) rowObject->badgeNameText->gameObject()->SetActive(moved);
    if (rowObject->nameText) rowObject->nameText->gameObject()->SetActive(!moved);
    SetText(rowObject->badgeText, std::to_string(std::abs(row.rankDelta)));
    SetText(rowObject->badgeNameText, row.name);
    SetText(rowObject->nameText, row.name);
    SetText(rowObject->rankText, std::to_string(row.rank));
    SetText(rowObject->trophiesText, std::to_string(row.trophies) + "pts");
    if (rowObject->divisionIcon && leaderBoard)
        rowObject->divisionIcon->sprite = leaderBoard->GetDivisionIcon(row.rankDivision);
    if (row.isPlayer) playerRowUI = rowObject;
    if (rowObject->avatarRoot) UpdateAvatar(rowObject->avatarRoot.Get(), row.name, row.isPlayer);
}

void LeaderBoardUI::UpdateAvatar(Engine::Transform* avatarRoot, const std::string& name,
                                 bool isLocalPlayer) {
    if (!avatarRoot || avatarRoot->childCount() < 2) return;
    int face = 0;
    int hair = 0;
    bool female = false;
    // Without a PlayerInfos the player falls through to the look made from the name, as other rows
    // do.
    PlayerInfos* infos = isLocalPlayer ? PlayerInfos::Instance() : nullptr;
    if (infos) {
        face = infos->SkinIndex();
        hair = infos->HairIndex();
        female = !infos->IsMale();
    } else {
        const char first = !name.empty() ? name[0] : 'a';
        const char second = name.size() > 1 ? name[1] : 'a';
        // 110 is 'n'. The cast makes bytes from 128 up count as large even where char is signed;
        // upper-case letters and digits fall below it and give male.
        female = name.size() >= 3 && static_cast<unsigned char>(name[2]) >= 110;
        face = GetAvatarIndex(first, 4);
        hair = GetAvatarIndex(second, 5);
    }
    ShowOnly(avatarRoot->GetChild(0), face);
    // "zzn" gives hair 0 and female, so child 6 is shown.
    ShowOnly(avatarRoot->GetChild(1), hair + (female ? kFemaleHairOffset : 0));
}

int LeaderBoardUI::GetAvatarIndex(char letter, int max) {
    return AvatarLetters::GetIndex(letter, max);
}
