#pragma once

#include <array>
#include <string_view>

#include "engine/core/Ref.h"
#include "game/core/Controller.h"

/// The holder of the four long-lived controllers, each on an object of its own. A controller
/// is made through the component registry by its type name, so each joins the start-up once
/// its type is in the registry; a slot whose type is not registered stays empty.
class Controllers {
public:
    /// Creates, in this order, the profile, shop, local push and notification controllers.
    Controllers();

    Controller* ProfilerController() const { return _slots[0].Get(); }
    Controller* ShopController() const { return _slots[1].Get(); }
    Controller* LocalPushController() const { return _slots[2].Get(); }
    Controller* NotificationController() const { return _slots[3].Get(); }

    /// OnInitialize of each, in creation order; a failure stops the rest and reaches the caller.
    void Initialize();
    void LateInitialize();

    struct Slot {
        std::string_view ObjectName;
        std::string_view TypeName;
    };
    static constexpr std::array<Slot, 4> Slots = {{
        {"ProfileController", "ProfilerController"},
        {"ShopController", "ShopController"},
        {"LocalPushController", "LocalPushNotificationsController"},
        {"NotificationController", "NotificationController"},
    }};

private:
    std::array<engine::Ref<Controller>, 4> _slots;
};
