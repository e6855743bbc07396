/*
 * Watches the worms stuck in a fruit and turns their progress into its face, effect and detach
 * event. Update feeds the mean detach percent to the face until all worms are out. A worm's own
 * detach event reaches OnDeTouched, which drops that listener, spawns the effect and passes the
 * push direction on to OnDetouchEvent.
 */
#include "game/actors/GameSceneWormFruit.h"

#include <algorithm>

#include "engine/assets/Scenes.h"
#include "engine/core/Log.h"
#include "game/actors/Fruit.h"
#include "game/actors/FruitFace.h"
#include "game/actors/worm/GameSceneWorm.h"
#include "game/actors/worm/GameSceneWormPart.h"

void GameSceneWormFruit::Awake() {
    const size_t before = _worms.size();
    std::erase_if(_worms, [](const engine::Ref<GameSceneWorm>& worm) { return !worm.Get(); });
    // One error is logged for each entry dropped: 3 entries with 1 missing leave 2, so the loop
    // runs once.
    for (size_t i = _worms.size(); i < before; ++i)
        engine::Log::Error("Worm null in fruit on scene " + engine::Scenes::ActiveScene().Name);
    for (const auto& worm : _worms) Listen(worm.Get());
}

void GameSceneWormFruit::OnDestroy() {
    for (auto& [worm, token] : _listening)
        if (GameSceneWorm* alive = worm.Get()) alive->OnDetachedActionEvent.RemoveListener(token);
    _listening.clear();
}

// A worm already listened to is skipped, as a second listener would announce the same detachment
// twice.
void GameSceneWormFruit::Listen(GameSceneWorm* worm) {
    for (const auto& entry : _listening)
        if (entry.first.Get() == worm) return;
    const int token = worm->OnDetachedActionEvent.AddListener([this](GameSceneWorm* w) { OnDeTouched(w); });
    _listening.emplace_back(worm, token);
}

void GameSceneWormFruit::AddWorm(GameSceneWorm* worm) {
    if (!worm || std::find(_worms.begin(), _worms.end(), worm) != _worms.end()) return;
    _worms.emplace_back(worm);
    Listen(worm);
}

// A worm that no longer exists counts as detached, and an empty list gives true, so Update leaves
// the face alone on a fruit without worms.
bool GameSceneWormFruit::AllDetached() const {
    return std::all_of(_worms.begin(), _worms.end(),
                       [](const engine::Ref<GameSceneWorm>& w) { return !w.Get() || w->IsDetached(); });
}

float GameSceneWormFruit::DetachedPercent() const {
    if (_worms.empty()) return 0;
    float sum = 0;
    for (const auto& worm : _worms)
        if (const GameSceneWorm* w = worm.Get()) sum += w->DetachPercent();
    // Missing worms add nothing but still count in the divisor: one worm at 0.6 and one missing
    // give 0.3.
    return sum / static_cast<float>(_worms.size());
}

void GameSceneWormFruit::Update() {
    if (AllDetached()) return;
    SetDeTouchStatePercent(DetachedPercent(), false);
}

void GameSceneWormFruit::SetDeTouchStatePercent(float percent, bool force) {
    if (::Fruit::Fruit* fruit = _fruit.Get())
        if (FruitFace* face = fruit->FruitFace()) face->SetDeTouchedPercent(percent, force);
}

void GameSceneWormFruit::SpawnParticle(const engine::Vector3& position, const engine::Vector3& direction) {
    if (::Fruit::Fruit* fruit = _fruit.Get()) fruit->SpawnParticle(position, direction);
}

void GameSceneWormFruit::OnDeTouched(GameSceneWorm* worm) {
    for (auto entry = _listening.begin(); entry != _listening.end(); ++entry)
        if (entry->first.Get() == worm) {
            worm->OnDetachedActionEvent.RemoveListener(entry->second);
            _listening.erase(entry);
            // The loop has to end here, because the erase has made its iterator invalid.
            break;
        }
    const auto& parts = worm->Parts();
    if (parts.size() > 1 && parts[parts.size() - 2].Get() && parts.back().Get()) {
        const engine::Vector3 last = parts.back()->GetTransform().Position();
        // The last two parts give the direction in which the worm's end points, and the effect
        // starts 2 units back along it. With parts at x = 3 and x = 4, it appears at x = 2.
        const engine::Vector3 d = (last - parts[parts.size() - 2]->GetTransform().Position()).Normalized();
        SpawnParticle(last - d * 2, worm->PushDirection());
    }
    if (AllDetached())
        if (::Fruit::Fruit* fruit = _fruit.Get())
            if (FruitFace* face = fruit->FruitFace()) face->SetDeTouched(true);
    OnDetouchEvent.Invoke(worm->PushDirection());
}

void GameSceneWormFruit::FallowFruit(engine::Transform* node) { StartRoutine(Fallow(node)); }

// Follows until the node is gone. The node is held as a Ref and looked up again each frame, since
// it may be destroyed between frames; a missing fruit or center only skips the move.
engine::Routine GameSceneWormFruit::Fallow(engine::Ref<engine::Transform> node) {
    while (true) {
        ::Fruit::Fruit* fruit = _fruit.Get();
        engine::Transform* target = node.Get();
        if (!target) co_return;
        if (fruit && fruit->Center()) target->SetPosition(fruit->Center()->Position());
        co_await engine::NextFrame();
    }
}
