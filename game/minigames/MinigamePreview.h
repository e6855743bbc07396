#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/events/EventsSubscriber.h"
#include "game/profile/TimerType.h"
#include "game/ui/widgets/FillBarSections.h"
#include "game/ui/widgets/NotificationDot.h"

namespace Core::Profile {
class Timer;
}
struct SecondsTickEvent;

/// A mini-game's tile in the mini-games window: the lock with the stage that opens it, else the
/// attempt bar with the time to the next attempt, and a dot while attempts are left.
class MinigamePreview : public engine::Behaviour {
public:
    /// Writes the lock's text.
    void Refresh();
    void OnTick();

protected:
    /// What a tile reads of its attempts.
    struct Attempts {
        int Count = 0;
        int Max = 0;
        bool Full = false;
        long long TimeLeft = 0;
    };

    template <class V>
    void BaseFields(V& v) {
        v("_dot", _dot);
        v("_lock", _lock);
        v("_titleLock", _titleLock);
        v("_bar", _bar);
    }

    /// The GlobalConstrains threshold of the tile's mini-game.
    virtual int Threshold() const = 0;
    /// The attempts now; false when there is nothing to read.
    virtual bool Read(Attempts& out) = 0;
    /// The dot's look for those attempts: the number left, the maximum when full.
    virtual void ShowDot(NotificationDot& dot, const Attempts& attempts);
    /// The countdown: minutes and seconds, or with the hours.
    virtual bool CountsHours() const { return false; }

    void Start() override;
    void OnDestroy() override;

    engine::Ref<NotificationDot> _dot;
    engine::Ref<engine::GameObject> _lock;
    engine::Ref<engine::Text> _titleLock;
    engine::Ref<FillBarSections> _bar;

private:
    void OnSecondsTick(const SecondsTickEvent&) { OnTick(); }

    std::unique_ptr<EventsSubscriber<MinigamePreview>> _subscriber;
};

/// A tile on one of the profile's capacity timers, taken before the first frame.
class MinigamePreviewTimer : public MinigamePreview {
protected:
    explicit MinigamePreviewTimer(TimerType type) : _type(type) {}
    bool Read(Attempts& out) override;
    void Start() override;

    std::shared_ptr<Core::Profile::Timer> _timer;

private:
    TimerType _type;
};

/// The snake arena's tile: a dot without a number while attempts are stored.
class MinigamePreviewSnake : public MinigamePreviewTimer {
public:
    MinigamePreviewSnake() : MinigamePreviewTimer(TimerType::LevelSnake) {}

    template <class V>
    void Fields(V& v) {
        BaseFields(v);
    }

protected:
    int Threshold() const override;
    void ShowDot(NotificationDot& dot, const Attempts& attempts) override;
};

/// The daily mite hunt's tile: the dot counts the attempts.
class MinigamePreviewMites : public MinigamePreviewTimer {
public:
    MinigamePreviewMites() : MinigamePreviewTimer(TimerType::LevelDailyMiteHunt) {}

    template <class V>
    void Fields(V& v) {
        BaseFields(v);
    }

protected:
    int Threshold() const override;
};

/// The snake league's tile, on the league's daily tries, with the icon of the player's league.
class MinigamePreviewSnakeRating : public MinigamePreview {
public:
    template <class V>
    void Fields(V& v) {
        BaseFields(v);
        v("_icon", _icon);
    }

protected:
    int Threshold() const override;
    bool Read(Attempts& out) override;
    bool CountsHours() const override { return true; }
    void OnEnable() override;

private:
    engine::Ref<engine::Image> _icon;
};
