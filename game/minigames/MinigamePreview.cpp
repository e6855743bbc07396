/*
 * Draws a mini-game tile from two questions its subclasses answer: which stage opens it, and how
 * many attempts there are. Start() settles the lock once and draws the first state; after that
 * each second's event leads to OnTick(), which reads the attempts again and updates the bar and
 * the dot. Timer tiles keep the timer they took at the start, while the rating tile asks for the
 * league on each read.
 */
#include "game/minigames/MinigamePreview.h"

#include <string>

#include "game/core/GlobalConstrains.h"
#include "game/core/events/ClockEvents.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/core/localization/TextFormat.h"
#include "game/core/time/TimeHelper.h"
#include "game/minigames/MinigameGates.h"
#include "game/profile/MiniGameSnake.h"
#include "game/profile/TimerCounter.h"
#include "game/ui/widgets/FillBarSections.h"
#include "game/ui/widgets/NotificationDot.h"

namespace {
// The filled part of the bar: 3 of 4 gives 0.75. A maximum of 0 or less gives 0 instead of a
// division by zero.
float Share(int count, int max) { return max > 0 ? static_cast<float>(count) / static_cast<float>(max) : 0.0f; }
}  // namespace

void MinigamePreview::Start() {
    _subscriber = std::make_unique<EventsSubscriber<MinigamePreview>>(this);
    _subscriber->Subscribe(EventHandler<SecondsTickEvent>::Bind<&MinigamePreview::OnSecondsTick>(this));
    Attempts attempts;
    const bool known = Read(attempts);
    // The bar gets its maximum only here, so an unreadable tile is left without Init().
    if (FillBarSections* bar = _bar.Get(); bar && known)
        bar->Init(attempts.Max, Share(attempts.Count, attempts.Max), "");
    NotificationDot* dot = _dot.Get();
    if (!MinigameGates::IsOpen(Threshold())) {
        if (engine::GameObject* lock = _lock.Get()) lock->SetActive(true);
        Refresh();
        // OnTick() returns before the dot while the tile is locked, so the dot has to be hidden
        // here.
        if (dot) dot->GetGameObject().SetActive(false);
    } else {
        if (engine::GameObject* lock = _lock.Get()) lock->SetActive(false);
        if (dot) dot->GetGameObject().SetActive(known && attempts.Count > 0);
    }
    // Draws at once instead of waiting up to a second for the first event.
    OnTick();
}

void MinigamePreview::Refresh() {
    engine::Text* title = _titleLock.Get();
    LocalizationManager* localization = Manager<LocalizationManager>::Instance();
    if (!title || !localization) return;
    // The stage shown is the threshold plus 2: the thresholds count the last completed stage
    // from 0, the player counts stages from 1 and sees the next one to finish.
    title->SetText(FormatText(localization->GetLocale(*title, "window_home_level_up_lock", false),
                              {std::to_string(Threshold() + 2)}));
}

void MinigamePreview::OnTick() {
    FillBarSections* bar = _bar.Get();
    // The lock object's active state doubles as the locked flag; a tile without a lock object
    // counts as open.
    if (const engine::GameObject* lock = _lock.Get(); lock && lock->ActiveSelf()) {
        if (bar) bar->Show(0);
        return;
    }
    Attempts attempts;
    // With nothing to read, the bar and the dot keep their last look.
    if (!Read(attempts)) return;
    if (bar) {
        bar->Show(1);
        // A full store has no next attempt to wait for, so the countdown is cleared.
        if (attempts.Full) {
            bar->SetTitle("");
            bar->Fill(1);
        } else {
            bar->Fill(Share(attempts.Count, attempts.Max));
            bar->SetTitle(TimeHelper::FormatTimeLeftNumber(attempts.TimeLeft, CountsHours(), false));
        }
    }
    if (NotificationDot* dot = _dot.Get()) ShowDot(*dot, attempts);
}

void MinigamePreview::ShowDot(NotificationDot& dot, const Attempts& attempts) {
    if (attempts.Full) dot.Show(true, attempts.Max);
    else dot.Show(attempts.Count > 0, attempts.Count);
}

void MinigamePreview::OnDestroy() {
    if (_subscriber) _subscriber->Destroy();
}

void MinigamePreviewTimer::Start() {
    // Must come before the base Start(), which already calls Read(): with _timer still null the
    // bar would never be initialised.
    _timer = MinigameGates::Timer(_type);
    MinigamePreview::Start();
}

bool MinigamePreviewTimer::Read(Attempts& out) {
    if (!_timer) return false;
    out.Full = _timer->IsFull();
    out.Count = _timer->CurrentCapacity;
    out.Max = _timer->MaxCapacity;
    out.TimeLeft = _timer->TimeLeft();
    return true;
}

int MinigamePreviewSnake::Threshold() const { return GlobalConstrains::MiniGameSnakeOpen; }

// Passes no number, unlike the base version, and needs no case for a full store.
void MinigamePreviewSnake::ShowDot(NotificationDot& dot, const Attempts& attempts) { dot.Show(attempts.Count > 0); }

int MinigamePreviewMites::Threshold() const { return GlobalConstrains::MiniGameMiteHuntOpen; }

int MinigamePreviewSnakeRating::Threshold() const { return GlobalConstrains::MiniGameRatingSnakeOpen; }

bool MinigamePreviewSnakeRating::Read(Attempts& out) {
    Core::Profile::MiniGameSnake* league = MinigameGates::League();
    if (!league) return false;
    out.Full = league->IsTryFull();
    out.Count = league->GetCount();
    out.Max = league->MaxTryCount;
    out.TimeLeft = league->TimeLeftForTry();
    return true;
}

// Runs on each enabling, so a league changed in the meantime shows its new icon when the tile
// comes back.
void MinigamePreviewSnakeRating::OnEnable() {
    const Core::Profile::MiniGameSnake* league = MinigameGates::League();
    if (engine::Image* icon = _icon.Get(); icon && league)
        icon->SetSprite(league->Static().GetLeagueIcon(league->League));
}
