#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/events/EventsSubscriber.h"
#include "game/ui/widgets/NotificationDot.h"

namespace Core::Profile {
class Timer;
}
struct SecondsTickEvent;

/// The home tile of the snake arena's attempts: the attempts left on its dot, the refill bar
/// and the time to the next attempt; locked until the stage after the second is completed.
class HomeSnake : public engine::Behaviour {
public:
    /// The tile's own gate: the last completed stage number must be above it.
    static constexpr int OpenAfterStage = 1;
    /// The stage number the lock text names.
    static constexpr int LockTitleStage = 3;

    void OnTick();

    template <class V>
    void Fields(V& v) {
        v("_dot", _dot);
        v("_title", _title);
        v("_bar", _bar);
        v("_lock", _lock);
        v("_titleLock", _titleLock);
    }

    void Start() override;
    void OnDestroy() override;

private:
    void OnSecondsTick(const SecondsTickEvent&) { OnTick(); }

    engine::Ref<NotificationDot> _dot;
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::Image> _bar;
    engine::Ref<engine::GameObject> _lock;
    engine::Ref<engine::Text> _titleLock;
    std::shared_ptr<Core::Profile::Timer> _timer;
    std::unique_ptr<EventsSubscriber<HomeSnake>> _subscriber;
};
