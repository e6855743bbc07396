#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/events/EventsSubscriber.h"

struct SecondsTickEvent;

/// The league's tries left, as a picture, and the time to the daily refill while none is left.
class SnakeGameAttempts : public engine::Behaviour {
public:
    /// The tries left (refilled first at the daily reset); 0 without a profile.
    int Attempts() const;

    template <class V>
    void Fields(V& v) {
        v("_attemptsView", _attemptsView);
        v("_attemptsTimerTextView", _attemptsTimerTextView);
        v("_attemptsSprites", _attemptsSprites);
        v("_goldTicketView", _goldTicketView);
    }

protected:
    /// The picture is set here only, before the first frame.
    void Start() override;
    void OnDestroy() override;

private:
    void OnSecondsTick(const SecondsTickEvent&);

    engine::Ref<engine::Image> _attemptsView;
    engine::Ref<engine::Text> _attemptsTimerTextView;
    std::vector<std::string> _attemptsSprites;
    engine::Ref<engine::Text> _goldTicketView;
    std::unique_ptr<EventsSubscriber<SnakeGameAttempts>> _subscriber;
};
