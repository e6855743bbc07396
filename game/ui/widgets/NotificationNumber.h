#pragma once

#include "game/ui/widgets/Notification.h"

/// A badge with a count, shown by the number dot.
class NotificationNumber : public Notification {
public:
    int Value = 0;

    void ChangeValue(int value);
    void ChangeValue(long value) { ChangeValue(static_cast<int>(value)); }

    template <class V>
    void Fields(V& v) {
        v("Value", Value);
        Notification::Fields(v);
    }
};
