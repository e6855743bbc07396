/*
 * Keeps the tally of mites on a fruit and the spots painted on its mesh. In play, AddMite and
 * RemoveMite update the tally and pass the result to the fruit's face. For painting, Edit or Clear
 * first fills the candidate points from the collider's mesh, and Select and CleanSelected then add
 * or erase the spots near the last hit point.
 */
#include "game/actors/GameSceneMiteFruit.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/actors/FruitFace.h"
#include "game/actors/Mite.h"

engine::MeshCollider* GameSceneMiteFruit::Collider() const {
    const Fruit::Fruit* fruit = _fruit.Get();
    return fruit ? fruit->Collider() : nullptr;
}

void GameSceneMiteFruit::EnableCollider() {
    if (engine::MeshCollider* collider = Collider()) collider->SetEnabled(true);
}

void GameSceneMiteFruit::Start() {
    if (engine::MeshCollider* collider = Collider()) collider->SetEnabled(false);
    if (Fruit::Fruit* fruit = _fruit.Get()) fruit->EnableSkin(false);
}

void GameSceneMiteFruit::AddMite(Mite* mite) {
    _mites.emplace_back(mite);
    _miteCount += 1;
    // The total is raised first, so the divisor is at least 1. It counts mites ever added and
    // doesn't fall on removal: 4 added and 1 removed gives 0.25.
    if (Fruit::Fruit* fruit = _fruit.Get(); fruit && fruit->FruitFace())
        fruit->FruitFace()->SetDeTouchedPercent(static_cast<float>(_mitesRemovedCount) / static_cast<float>(_miteCount),
                                                false);
}

void GameSceneMiteFruit::RemoveMite(Mite* mite) {
    _mitesRemovedCount += 1;
    // References to mites that no longer exist go too, or they would keep the list from emptying
    // and the final face from being played.
    std::erase_if(_mites, [mite](const engine::Ref<Mite>& held) { return !held || held.Get() == mite; });
    if (!_mites.empty()) return;
    if (Fruit::Fruit* fruit = _fruit.Get(); fruit && fruit->FruitFace()) fruit->FruitFace()->SetDeTouched(true);
}

void GameSceneMiteFruit::Edit(bool on) {
    IsEdit = on;
    if (engine::MeshCollider* collider = Collider()) collider->SetEnabled(on);
    if (on) GetPoints();
}

void GameSceneMiteFruit::GetPoints() {
    _hightLightPoints.clear();
    const engine::MeshCollider* collider = Collider();
    if (!collider || !collider->SharedMesh()) return;
    const engine::Transform& from = collider->GetTransform();
    // Vertices pass from the collider's space through world space into this node's, so the stored
    // points stay on the fruit when it is moved or scaled.
    for (const engine::Vector3& vertex : collider->SharedMesh()->vertices)
        _hightLightPoints.push_back(GetTransform().InverseTransformPoint(from.TransformPoint(vertex)));
}

// The radius is in world units, so the point is converted before it is measured.
bool GameSceneMiteFruit::UnderBrush(const engine::Vector3& local) const {
    return engine::Vector3::Distance(GetTransform().TransformPoint(local), _hitPoint) < BrashRadius;
}

void GameSceneMiteFruit::Select() {
    for (const engine::Vector3& candidate : _hightLightPoints) {
        if (!UnderBrush(candidate)) continue;
        const engine::Vector3 world = GetTransform().TransformPoint(candidate);
        // The first test, a local distance under 0.00001, catches the same vertex even when
        // MinStep is 0. The second keeps world spacing. Spots added earlier in this loop are
        // checked as well.
        const bool taken = std::any_of(_positions.begin(), _positions.end(), [&](const MitePosition& spot) {
            return (spot.LocalPosition - candidate).SqrMagnitude() < 1e-10f ||
                   engine::Vector3::Distance(spot.World(), world) < MinStep;
        });
        if (!taken) _positions.push_back({engine::Ref<engine::Transform>(&GetTransform()), candidate});
    }
}

void GameSceneMiteFruit::CleanSelected() {
    for (const engine::Vector3& candidate : _hightLightPoints) {
        if (!UnderBrush(candidate)) continue;
        auto same = std::find_if(_positions.begin(), _positions.end(), [&](const MitePosition& spot) {
            return (spot.LocalPosition - candidate).SqrMagnitude() < 1e-10f;
        });
        if (same != _positions.end()) _positions.erase(same);
    }
}

void GameSceneMiteFruit::Clear() {
    _positions.clear();
    GetPoints();
}

void GameSceneMiteFruit::ValidateInEditor() {
    if (IsEdit) {
        GetPoints();
        return;
    }
    if (engine::MeshCollider* collider = Collider()) collider->SetEnabled(false);
    else engine::Log::Info(GetGameObject().Name() + " has no collider or fruit! ");
}
