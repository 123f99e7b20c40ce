/*
 * Runs the versus screen from search to exit. Show slides the panels in and hands over to
 * ShuffleLoop, which keeps changing the rival's name and portrait until RevealRival or Dismiss
 * stops it. _sequence holds the one sequence in charge at a time, so Show, RevealRival and Dismiss
 * kill it before going on. The panel positions saved in Awake are the base for both slides.
 */
#include "game/match/modes/PvpVersusView.h"

#include "engine/core/Screen.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/match/modes/PvpPlayerCardView.h"

using Engine::Tweening::Ease;
using Engine::Tweening::Tweens;

void PvpVersusView::Awake() {
    // Read before Show moves the panels; later positions may be off the screen or halfway.
    if (_rivalPanel) _rivalPanelHome = _rivalPanel->anchoredPosition();
    if (_localPanel) _localPanelHome = _localPanel->anchoredPosition();
}

void PvpVersusView::OnDestroy() {
    StopSequence();
}

bool PvpVersusView::IsShown() const {
    return gameObject()->activeSelf();
}

float PvpVersusView::ViewHeight() const {
    auto* rect = gameObject()->GetComponent<Engine::UI::RectTransform>();
    const float h = rect ? rect->size().y : 0;
    // Without a RectTransform, or with one of no height, the screen's height serves as the slide
    // distance.
    return h > 0 ? h : static_cast<float>(Engine::Screen::height());
}

void PvpVersusView::StopSequence() {
    if (_sequence) _sequence->Kill();
    _sequence.reset();
}

void PvpVersusView::ShowShuffleEntry(int i) {
    PvpPlayerCardView* card = _rivalCard.Get();
    if (!card) return;
    const int names = static_cast<int>(_shuffleNames.size());
    // Names and portraits wrap on their own lengths: with three names and two portraits, entry 4
    // shows name 1 and portrait 0.
    card->SetName(names == 0 ? "..." : _shuffleNames[i % names]);
    const int avatars = static_cast<int>(_shuffleAvatars.size());
    // With no portraits the card keeps the one it has.
    if (avatars > 0) {
        const PvpAvatar& avatar = _shuffleAvatars[i % avatars];
        card->SetAvatar(avatar.Face, avatar.Hair);
    }
}

void PvpVersusView::Show(const std::string& localName, const PvpAvatar& localAvatar,
                         const std::vector<PvpAvatar>& avatars,
                         const std::vector<std::string>& names, const std::string& searchingLabel) {
    StopSequence();
    gameObject()->SetActive(true);
    if (_canvasGroup) _canvasGroup->SetAlpha(1);
    _shuffleAvatars = avatars;
    _shuffleNames = names;

    if (PvpPlayerCardView* local = _localCard.Get()) {
        local->SetName(localName);
        local->SetAvatar(localAvatar.Face, localAvatar.Hair);
    }
    if (PvpPlayerCardView* rival = _rivalCard.Get()) {
        // A punch cut off by StopSequence may have left the root off its normal size.
        if (rival->_avatarRoot)
            rival->_avatarRoot->transform()->SetLocalScale(Engine::Vector3::one());
        ShowShuffleEntry(0);
    }
    if (_statusText) _statusText->text = searchingLabel;

    const float height = ViewHeight();
    // With a height of 1920 the rival starts 1920 above its home and the local player 1920 below,
    // so they come in from opposite sides.
    if (_rivalPanel) _rivalPanel->SetAnchoredPosition(_rivalPanelHome + Engine::Vector2{0, height});
    if (_localPanel) _localPanel->SetAnchoredPosition(_localPanelHome - Engine::Vector2{0, height});
    if (_versusIcon) _versusIcon->transform()->SetLocalScale({0, 0, 0});

    auto sequence = Tweens::NewSequence();
    sequence->SetTarget(this);
    if (_rivalPanel)
        sequence->Join(Tweens::AnchorPos(_rivalPanel.Get(), _rivalPanelHome, _slideDuration)
                           ->SetEase(Ease::OutCubic)
                           .shared_from_this());
    // Joined, so both panels slide together; the icon is appended and waits for them.
    if (_localPanel)
        sequence->Join(Tweens::AnchorPos(_localPanel.Get(), _localPanelHome, _slideDuration)
                           ->SetEase(Ease::OutCubic)
                           .shared_from_this());
    if (_versusIcon)
        sequence->Append(Tweens::Scale(_versusIcon->transform(), 1.0f, 0.3f)
                             ->SetEase(Ease::OutBack)
                             .shared_from_this());
    PvpPlayerCardView* local = _localCard.Get();
    if (local && local->_avatarRoot)
        sequence->Join(Tweens::PunchScale(local->_avatarRoot->transform(), {0.2f, 0.2f, 0.2f},
                                          0.35f, 6, 0.5f));
    Engine::Ref<PvpVersusView> self(this);
    // Entry 0 was shown before the slide, entry 1 comes here, and the loop takes over from 2.
    sequence->AppendCallback([self] {
        if (self) self->ShowShuffleEntry(1);
    });
    sequence->AppendInterval(_shuffleStep);
    sequence->OnComplete([self] {
        if (self) self->ShuffleLoop(2);
    });
    _sequence = sequence;
}

// One step: show the entry, wait _shuffleStep, then start a new sequence for next + 1. The chain
// has no end of its own and breaks when the sequence in _sequence is killed before completing.
void PvpVersusView::ShuffleLoop(int next) {
    auto sequence = Tweens::NewSequence();
    sequence->SetTarget(this);
    Engine::Ref<PvpVersusView> self(this);
    sequence->AppendCallback([self, next] {
        if (!self) return;
        self->ShowShuffleEntry(next);
        if (PvpPlayerCardView* rival = self->_rivalCard.Get()) {
            // Finishes the previous punch, so steps do not build on a scale left midway.
            Tweens::Complete(rival->transform());
            Tweens::PunchScale(rival->transform(), {0.04f, 0.08f, 0}, self->_shuffleStep, 2, 0.5f);
        }
    });
    sequence->AppendInterval(_shuffleStep);
    sequence->OnComplete([self, next] {
        if (self) self->ShuffleLoop(next + 1);
    });
    _sequence = sequence;
}

void PvpVersusView::RevealRival(const std::string& name, const PvpAvatar& avatar,
                                const std::string& foundLabel) {
    // Stops the shuffle first, or its next step would write over the revealed rival.
    StopSequence();
    PvpPlayerCardView* rival = _rivalCard.Get();
    if (rival) {
        rival->SetName(name);
        rival->SetAvatar(avatar.Face, avatar.Hair);
        Tweens::Complete(rival->transform());
        Tweens::PunchScale(rival->transform(), {0.12f, 0.12f, 0.12f}, 0.3f, 6, 0.6f);
        if (rival->_avatarRoot)
            Tweens::PunchScale(rival->_avatarRoot->transform(), {0.25f, 0.25f, 0.25f}, 0.4f, 6,
                               0.5f);
    }
    if (_statusText) {
        _statusText->text = foundLabel;
        Tweens::PunchScale(_statusText->transform(), {0.15f, 0.15f, 0.15f}, 0.3f, 6, 0.6f);
    }
}

void PvpVersusView::Dismiss(std::function<void()> onDone) {
    StopSequence();
    const float height = ViewHeight();
    auto sequence = Tweens::NewSequence();
    sequence->SetTarget(this);
    if (_versusIcon)
        sequence->Append(Tweens::Scale(_versusIcon->transform(), 0.0f, 0.2f)
                             ->SetEase(Ease::InBack)
                             .shared_from_this());
    if (_rivalPanel)
        sequence->Append(Tweens::AnchorPos(_rivalPanel.Get(),
                                           _rivalPanelHome + Engine::Vector2{0, height},
                                           _slideDuration)
                             ->SetEase(Ease::InCubic)
                             .shared_from_this());
    if (_localPanel) {
        auto tween = Tweens::AnchorPos(
            _localPanel.Get(), _localPanelHome - Engine::Vector2{0, height}, _slideDuration);
        tween->SetEase(Ease::InCubic);
        // Joins the rival's slide when there is one; alone it is appended, so it still waits for
        // the icon to shrink.
        if (_rivalPanel)
            sequence->Join(tween);
        else
            sequence->Append(tween);
    }
    // Joined to the last appended part, so with panels present the fade runs along with their
    // exit.
    if (_canvasGroup) sequence->Join(Tweens::Fade(_canvasGroup.Get(), 0, _slideDuration));
    Engine::Ref<PvpVersusView> self(this);
    sequence->OnComplete([self, onDone] {
        // Hides the view before onDone, which runs even when the view is gone.
        if (self) self->gameObject()->SetActive(false);
        if (onDone) onDone();
    });
    _sequence = sequence;
}
