#pragma once

#include "game/ui/widgets/Notification.h"

struct HellLevelUpEvent;

/// A badge with a flag of its own; the heaven badge.
class NotificationBoolean : public Notification {
public:
    bool Value = false;

    void ChangeValue(bool value);

    template <class V>
    void Fields(V& v) {
        v("Value", Value);
        Notification::Fields(v);
    }
};

/// Shown again whenever the daily mite hunt has an attempt.
class NotificationBooleanDaily : public NotificationBoolean {
public:
    void OnCheck() override;
};

/// The hell badge: follows the hell building list, and is shown again on a level-up or when a
/// building has gold ready.
class NotificationBooleanHell : public NotificationBoolean {
public:
    ~NotificationBooleanHell() override;
    bool IsCanSetView() const override;
    void OnInitialize() override;
    void OnCheck() override;
    void OnSubscribe() override;
    void OnUnSubscribe() override;

private:
    void OnChangeHellBuildings();
    void OnHellLevelUp(const HellLevelUpEvent&) { Reset(); }

    Notification* _hellBuilding = nullptr;
    bool _subscribed = false;
};

class NotificationBooleanShop : public NotificationBoolean {};
