/*
 * Shows the finished part of a building, under `_root`, once it is built. Init sets that state
 * and, while construction is still going on, subscribes to the completion event; the handler then
 * turns the root on, and the destructor takes the subscription back.
 */
#include "game/meta/hell/HellBuilding.h"

#include <climits>

#include "game/core/events/EventManager.h"
#include "game/profile/Hell.h"
#include "game/profile/ProfileEvents.h"

namespace Scenes::HellScene {

HellBuilding::~HellBuilding() { Unsubscribe(); }

void HellBuilding::Init(std::shared_ptr<Core::Profile::HellBuilding> building) {
    Core = std::move(building);
    HideShow(Core && Core->IsBuild);
    if (!Core || Core->IsBuild) return;
    EventManager* bus = Manager<EventManager>::Instance();
    if (!bus) return;
    const auto handler = EventHandler<HellBuildCompleteEvent>::Bind<&HellBuilding::OnBuildCompleted>(this);
    // Taking the handler off first keeps it single when Init runs again on the same view.
    bus->Unsubscribe(handler);
    bus->Subscribe(handler);
    _subscribed = true;
}

void HellBuilding::Unsubscribe() {
    if (!_subscribed || !Manager<EventManager>::IsExist()) return;
    _subscribed = false;
    Manager<EventManager>::Instance()->Unsubscribe(
        EventHandler<HellBuildCompleteEvent>::Bind<&HellBuilding::OnBuildCompleted>(this));
}

void HellBuilding::HideShow(bool shown) {
    if (engine::GameObject* root = _root.Get()) root->SetActive(shown);
}

long long HellBuilding::GetTimeLeft() const { return Core ? Core->TimeLeft() : LLONG_MAX; }

void HellBuilding::OnBuildCompleted(const HellBuildCompleteEvent& e) {
    // Other buildings complete too, so the pointer comparison picks out this one.
    if (e.building && e.building == Core) HideShow(true);
}

void HellBuilding::OnEnable() {
    if (engine::Animator* animator = _animator.Get(); animator && !_defaultAnimationName.empty())
        animator->Play(_defaultAnimationName);
}

}  // namespace Scenes::HellScene
