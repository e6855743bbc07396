#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

/// One step of the reward chest toast: claimed or not.
class WindowChestRewardNotificationItem : public engine::Behaviour {
public:
    void Init(int count, bool got);

    template <class V>
    void Fields(V& v) {
        v("_title", _title);
        v("_got", _got);
        v("_noGot", _noGot);
    }

private:
    engine::Ref<engine::Text> _title;
    engine::Ref<engine::GameObject> _got;
    engine::Ref<engine::GameObject> _noGot;
};
