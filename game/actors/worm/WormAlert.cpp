/*
 * Makes a worm hide when one of its segments enters the sensor and lets it out once that segment
 * is far enough away. OnEnter records the segment in _parts and the worm in _sys; while _sys is
 * set, further enters are ignored. Update does the releasing, from the distance or from an emptied
 * list.
 */
#include "game/actors/worm/WormAlert.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/actors/worm/GameSceneWorm.h"
#include "game/actors/worm/GameSceneWormPart.h"
#include "game/mechanisms/input/Interaction.h"

void WormAlert::Awake() {
    if (!_collider.Get()) _collider = GetGameObject().GetComponent<engine::SphereCollider>();
    // Entered one unit closer than it is left.
    if (engine::SphereCollider* collider = _collider.Get()) collider->SetRadius(_alertOffRadius - 1);
    if (Interaction* sensor = _interaction.Get()) {
        _enterToken = sensor->OnCollisionEnterEvent.AddListener([this](Interaction* other) { OnEnter(other); });
        _exitToken = sensor->OnCollisionExitEvent.AddListener([this](Interaction* other) { OnExit(other); });
    }
}

// The listeners capture this, so they must be gone from the sensor before the component is.
void WormAlert::OnDestroy() {
    if (Interaction* sensor = _interaction.Get()) {
        sensor->OnCollisionEnterEvent.RemoveListener(_enterToken);
        sensor->OnCollisionExitEvent.RemoveListener(_exitToken);
    }
}

GameSceneWormPart* WormAlert::PartOf(const Interaction* other) {
    engine::GameObject* owner = other ? other->Owner() : nullptr;
    return owner ? owner->GetComponent<GameSceneWormPart>() : nullptr;
}

void WormAlert::OnEnter(Interaction* other) {
    if (_sys.Get()) return;
    GameSceneWormPart* part = PartOf(other);
    if (!part || !part->Worm()) return;
    if (std::find(_parts.begin(), _parts.end(), part) == _parts.end()) _parts.emplace_back(part);
    _sys = part->Worm();
    _sys->Hide(true);
}

void WormAlert::OnExit(Interaction* other) {
    GameSceneWormPart* part = PartOf(other);
    // The last listed segment stays on exit, because Update still measures its distance. With the
    // default outer radius of 3 the collider has radius 2: a segment at 2.5 keeps the worm hidden,
    // one at 3.1 releases it.
    if (!part || _parts.size() <= 1) return;
    auto found = std::find(_parts.begin(), _parts.end(), part);
    if (found != _parts.end()) _parts.erase(found);
}

void WormAlert::Update() {
    GameSceneWorm* worm = _sys.Get();
    const float now = engine::Time::GameTime();
    if (!worm || _checkTime > now) return;
    _checkTime = now + 0.5f;
    // Destroyed segments go first, as _parts[0] is dereferenced below; if that empties the list,
    // the worm comes out.
    std::erase_if(_parts, [](const engine::Ref<GameSceneWormPart>& part) { return !part.Get(); });
    const bool away = _parts.size() == 1 &&
                      (_parts[0]->GetTransform().Position() - GetTransform().Position()).Magnitude() > _alertOffRadius;
    if (_parts.empty() || away) {
        worm->Hide(false);
        // Clearing _sys is what lets OnEnter accept the next worm.
        _sys = nullptr;
        _parts.clear();
    }
}
