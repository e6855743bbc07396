/*
 * Keeps a viewed flag per item and derives the badge's own flag from them. The heaven and hell
 * lists fill themselves from the building data in Refresh, which runs when their scene loads, and
 * mark an item viewed when its view event arrives. Their changes go through Update, which
 * recalculates the badge and then announces it, so handlers see the final flag.
 */
#include "game/ui/widgets/NotificationBooleanList.h"

#include "game/core/Provided.h"
#include "game/core/events/EventManager.h"
#include "game/core/scenes/ISceneManager.h"
#include "game/profile/ProfilerController.h"
#include "game/profile/data/ProviderManager.h"
#include "game/ui/widgets/BuildingViewEvents.h"

void NotificationBooleanList::Add(std::string_view itemId, bool) {
    // A listed id keeps its viewed state; adding it again does not make it new.
    if (Has(itemId)) return;
    Items[itemId] = false;
    Viewed = false;
    CalculateAll();
}

void NotificationBooleanList::Update(std::string_view itemId, bool viewed) {
    if (const bool* stored = Items.Find(itemId)) {
        // An unchanged value is not announced, so repeated refreshes stay quiet.
        if (*stored == viewed) return;
        Items[itemId] = viewed;
    } else {
        // The id enters as false even when `viewed` is true; a second Update with true is what
        // marks it.
        Add(itemId);
    }
    CalculateAll();
    NotifyChange("Update {0}");
}

bool NotificationBooleanList::IsView(std::string_view itemId) const {
    const bool* stored = Items.Find(itemId);
    return stored && *stored;
}

void NotificationBooleanList::CalculateAll() {
    // Starts from true, so an empty list counts as viewed, and one unseen item is enough to clear
    // it. Nothing is announced here; that is left to the caller.
    Viewed = true;
    for (const auto& [id, viewed] : Items)
        if (!viewed) Viewed = false;
}

namespace {

// Both lists refresh when their scene loads and mark an item viewed when its building is looked at.
template <class Event, class List, void (List::*OnView)(const Event&)>
struct ListSubscription {
    // Returns the scene listener's token, which the caller must keep for Unsubscribe, or zero when
    // there is no scene manager.
    static int Subscribe(List* list) {
        Manager<EventManager>::Instance()->Subscribe(EventHandler<Event>::template Bind<OnView>(list));
        ISceneManager* scenes = Provided<ISceneManager>::IsExist() ? Provided<ISceneManager>::Instance() : nullptr;
        if (!scenes) return 0;
        return scenes->LoadEvent().AddListener(
            [list](const std::string& from, const std::string& to) { list->OnSceneLoad(from, to); });
    }
    // The bus and the scene manager are tested separately, so if one is gone the subscription to
    // the other is still removed.
    static void Unsubscribe(List* list, int sceneListener) {
        if (Manager<EventManager>::IsExist())
            Manager<EventManager>::Instance()->Unsubscribe(EventHandler<Event>::template Bind<OnView>(list));
        if (sceneListener != 0 && Provided<ISceneManager>::IsExist())
            Provided<ISceneManager>::Instance()->LoadEvent().RemoveListener(sceneListener);
    }
};

using HeavenSubscription = ListSubscription<HeavenViewBuildingEvent, NotificationBooleanListHeaven,
                                            &NotificationBooleanListHeaven::OnViewBuilding>;
using HellSubscription =
    ListSubscription<HellViewBuildEvent, NotificationBooleanListHell, &NotificationBooleanListHell::OnViewBuilding>;

}  // namespace

NotificationBooleanListHeaven::~NotificationBooleanListHeaven() {
    // Both subscriptions hold a pointer to this list, so they must end before it does. The flag
    // skips this when OnUnSubscribe has already run.
    if (_subscribed) HeavenSubscription::Unsubscribe(this, _sceneListener);
}

void NotificationBooleanListHeaven::OnSubscribe() {
    _sceneListener = HeavenSubscription::Subscribe(this);
    _subscribed = true;
}

void NotificationBooleanListHeaven::OnUnSubscribe() {
    HeavenSubscription::Unsubscribe(this, _sceneListener);
    // Cleared after use, so a later call does not remove the same listener twice.
    _sceneListener = 0;
    _subscribed = false;
}

void NotificationBooleanListHeaven::OnSceneLoad(const std::string&, const std::string& to) {
    if (to == "Heaven") Refresh();
}

void NotificationBooleanListHeaven::OnViewBuilding(const HeavenViewBuildingEvent& event) {
    // The key must be formed as in Refresh: a building of level 7 is stored under "7".
    if (event.building) Update(std::to_string(event.building->Level()), true);
}

void NotificationBooleanListHeaven::Refresh() {
    const Core::Profile::Player* player = ProfilerController::Current();
    if (!player) return;
    for (const auto& building : Manager<ProviderManager>::Instance()->Data().HeavenData().GetAllBuildings()) {
        // A building above the player's level is not listed yet: at level 5, one of level 6 is
        // skipped.
        if (!building || player->Heaven.Level < building->Level()) continue;
        const std::string id = std::to_string(building->Level());
        // An owned building counts as seen. One not owned is entered only when new, so an item
        // already looked at does not become unseen again.
        if (player->Heaven.GetBuildingByLevel(building->Level())) Update(id, true);
        else if (!Has(id)) Update(id, false);
    }
}

NotificationBooleanListHell::~NotificationBooleanListHell() {
    // Ends the bus and scene callbacks while the list still exists, unless they were ended before.
    if (_subscribed) HellSubscription::Unsubscribe(this, _sceneListener);
}

void NotificationBooleanListHell::OnSubscribe() {
    // The token is kept for the matching Unsubscribe, which needs it to find the scene listener.
    _sceneListener = HellSubscription::Subscribe(this);
    _subscribed = true;
}

void NotificationBooleanListHell::OnUnSubscribe() {
    HellSubscription::Unsubscribe(this, _sceneListener);
    _sceneListener = 0;
    _subscribed = false;
}

void NotificationBooleanListHell::OnSceneLoad(const std::string&, const std::string& to) {
    if (to == "Hell") Refresh();
}

void NotificationBooleanListHell::OnViewBuilding(const HellViewBuildEvent& event) {
    // Marks the viewed item first; the refresh then adds newly opened buildings and updates owned
    // ones.
    if (event.building) Update(event.building->Id(), true);
    Refresh();
}

void NotificationBooleanListHell::Refresh() {
    const Core::Profile::Player* player = ProfilerController::Current();
    if (!player) return;
    for (const auto& building : Manager<ProviderManager>::Instance()->Data().HellData().GetAllBuildings()) {
        if (!building || player->Hell.Level < building->RequireLevel()) continue;
        // Listed as unseen first, so that the update below can store true for an owned building in
        // the same pass.
        if (!Has(building->Id())) Update(building->Id(), false);
        const auto owned = player->Hell.GetBuildingByType(building->BuildingType());
        // Owning a level covers the lower ones of the same type: an owned level 3 marks levels 1,
        // 2 and 3 as viewed.
        if (owned && owned->Static && owned->Static->Level() >= building->Level()) Update(building->Id(), true);
    }
}
