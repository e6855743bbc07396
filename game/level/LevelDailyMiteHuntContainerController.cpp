/*
 * Spawns a row of containers along a line, moves it every frame and feeds mites into it.
 * OnInitializeLevel builds _containersLive in row order and notes where the far end began; Update
 * relies on that order, taking the back of the list as the end to wrap and the front as the place
 * to wrap to. Mites come in through GetMite, which announces the take to listeners, or through
 * PutMiteToCloseContainer, which picks a container by x.
 */
#include "game/level/LevelDailyMiteHuntContainerController.h"

#include <limits>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/actors/Mite.h"
#include "game/level/LevelDailyMiteHuntContainer.h"

namespace {
/// How near the end of the row the last container comes round to the front.
constexpr float WrapDistance = 2;
}  // namespace

void LevelDailyMiteHuntContainerController::OnInitializeLevel(LevelMaster*) {
    // An empty list of kinds must stop here, since the spawn loop takes a remainder by its size.
    if (_containers.empty() || !_containerPrefab.IsSet()) return;
    const int count = static_cast<int>(_containers.size()) + _extraContainers;
    for (int k = 0; k < count; ++k) {
        engine::GameObject* made = engine::Instantiate(_containerPrefab.Path, _containerTransform.Get());
        auto* container = made ? made->GetComponent<LevelDailyMiteHuntContainer>() : nullptr;
        // A failed spawn leaves a gap in the row, because positions come from k and not from the
        // live count.
        if (!container) continue;
        // Kinds repeat in order: 2 kinds and 3 extra containers give kinds 0, 1, 0, 1, 0.
        container->Initialize(this, _containers[static_cast<size_t>(k) % _containers.size()]);
        engine::Transform& transform = made->GetTransform();
        transform.SetPosition(transform.Position() + _spawnVector * (_space * static_cast<float>(k)));
        made->SetName(std::to_string(k));
        _containersLive.emplace_back(container);
        // Overwritten on every pass, so it ends as the starting place of the last container made.
        _lastPosition = transform.Position();
    }
}

void LevelDailyMiteHuntContainerController::Update() {
    // Drops containers that are gone; the code below dereferences the rest without a check.
    std::erase_if(_containersLive, [](const auto& container) { return !container; });
    if (_containersLive.empty()) return;
    const engine::Vector3 step = _moveVector * _speed;
    const float frameStep = (_moveVector * (_speed * engine::Time::DeltaTime())).Magnitude();
    for (size_t i = 0; i < _containersLive.size(); ++i) {
        engine::Transform& transform = _containersLive[i]->GetTransform();
        if (i == 0 && engine::Vector3::Distance(transform.Position(), _lastPosition) < frameStep)
            transform.SetPosition(_lastPosition);
        // A fixed step a frame: the levels run at a fixed frame rate.
        transform.SetPosition(transform.Position() + step);
    }
    if (_containersLive.size() < 2) return;
    engine::Transform& last = _containersLive.back()->GetTransform();
    if (engine::Vector3::Distance(last.Position(), _lastPosition) >= WrapDistance) return;
    // One spacing ahead of the front: with the front at x 0, spawn vector -1 and spacing 2, it
    // lands at x 2.
    last.SetPosition(_containersLive.front()->GetTransform().Position() - _spawnVector * _space);
    // Copied before pop_back destroys the element; moving it to the front keeps list order equal
    // to row order.
    engine::Ref<LevelDailyMiteHuntContainer> wrapped = _containersLive.back();
    _containersLive.pop_back();
    _containersLive.insert(_containersLive.begin(), wrapped);
}

bool LevelDailyMiteHuntContainerController::GetMite(Mite* mite, float multiplier, bool ignoreDead) {
    if (!mite || (ignoreDead && mite->IsDead)) return false;
    mite->DestroyMite();
    OnGetMiteEvent.Invoke(mite, multiplier);
    return true;
}

void LevelDailyMiteHuntContainerController::PutMiteToCloseContainer(Mite* mite) {
    if (!mite || _containersLive.empty()) return;
    LevelDailyMiteHuntContainer* chosen = _containersLive.front().Get();
    float best = std::numeric_limits<float>::infinity();
    const float x = mite->GetTransform().Position().x;
    for (const auto& ref : _containersLive) {
        LevelDailyMiteHuntContainer* container = ref.Get();
        if (!container) continue;
        const engine::Vector3 at = container->GetTransform().Position();
        // Borrowing the container's y and z leaves only the gap along x: a mite at x 3 is 2 from a
        // container at 1 and 1 from one at 4.
        const float distance = engine::Vector3::Distance({x, at.y, at.z}, at);
        if (distance < best) {
            best = distance;
            chosen = container;
        }
    }
    if (chosen) chosen->ForcePutMite(mite);
}
