/*
 * Sets the picture of the league's remaining tries once at the start, then rewrites the countdown
 * text on each second's event.
 */
#include "game/minigames/SnakeGameAttempts.h"

#include <algorithm>

#include "game/core/events/ClockEvents.h"
#include "game/core/localization/LocalizationManager.h"
#include "game/core/time/TimeHelper.h"
#include "game/minigames/MinigameGates.h"
#include "game/profile/MiniGameSnake.h"

int SnakeGameAttempts::Attempts() const {
    Core::Profile::MiniGameSnake* league = MinigameGates::League();
    return league ? league->GetCount() : 0;
}

void SnakeGameAttempts::Start() {
    // An empty list must be skipped: last would be -1, and std::clamp requires its lower bound not
    // to exceed the upper.
    if (engine::Image* view = _attemptsView.Get(); view && !_attemptsSprites.empty()) {
        const int last = static_cast<int>(_attemptsSprites.size()) - 1;
        // With 4 sprites, 6 tries show sprite 3, the last one.
        view->SetSprite(_attemptsSprites[static_cast<size_t>(std::clamp(Attempts(), 0, last))]);
    }
    _subscriber = std::make_unique<EventsSubscriber<SnakeGameAttempts>>(this);
    _subscriber->Subscribe(EventHandler<SecondsTickEvent>::Bind<&SnakeGameAttempts::OnSecondsTick>(this));
}

void SnakeGameAttempts::OnSecondsTick(const SecondsTickEvent&) {
    Core::Profile::MiniGameSnake* league = MinigameGates::League();
    engine::Text* text = _attemptsTimerTextView.Get();
    if (!league || !text) return;
    // A single try left is enough to blank the text; the countdown appears only at zero.
    if (league->IsTryFull() || league->TryCount > 0) {
        text->SetText("");
        return;
    }
    LocalizationManager* localization = Manager<LocalizationManager>::Instance();
    // Without localization the title is empty and the time still appears.
    const std::string title = localization ? localization->GetLocale(*text, "window_rating_title_retrive", false) : "";
    text->SetText(title + " " + TimeHelper::FormatTimeLeftNumber(league->TimeLeftForTry(), true, false));
}

void SnakeGameAttempts::OnDestroy() {
    if (_subscriber) _subscriber->Destroy();
}
