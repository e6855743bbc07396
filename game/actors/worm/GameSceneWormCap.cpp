/*
 * Keeps a cap on one end of the drawn body. Init subscribes Up to the body renderer's
 * OnUpdateEvent, so the cap moves when that renderer commits coordinates, and OnDestroy ends the
 * subscription.
 */
#include "game/actors/worm/GameSceneWormCap.h"

#include "game/actors/worm/GameSceneWorm.h"
#include "game/core/utils/Utils.h"

void GameSceneWormCap::Init(GameSceneWorm* worm) {
    _worm = worm;
    GameSceneWormRender* render = _lineRender.Get();
    // A second Init with the same renderer rebinds the worm but adds no second listener.
    if (!render || _listened.Get() == render) return;
    _listened = render;
    _listener = render->OnUpdateEvent.AddListener([this] { Up(); });
}

void GameSceneWormCap::OnDestroy() {
    // The listener captures this, so it must be gone before the cap is.
    if (GameSceneWormRender* render = _listened.Get()) render->OnUpdateEvent.RemoveListener(_listener);
}

void GameSceneWormCap::SetMaterial(const std::shared_ptr<engine::Material>& material) {
    engine::Renderer* render = Render();
    if (!render || !material) return;
    if (engine::Material* own = render->GetMaterial()) *own = *material;
}

void GameSceneWormCap::SetSize(float width) { GetTransform().SetLocalScale({width, width, width}); }

void GameSceneWormCap::Up() {
    const GameSceneWormRender* render = _lineRender.Get();
    if (!render) return;
    const auto& cords = render->CurrentCords();
    const size_t m = cords.size();
    if (m <= 1) return;
    // With five coordinates the head sits on 0 and turns toward 1, while the tail sits on 4 and
    // turns toward 3.
    const size_t end = AtStart() ? 0 : m - 1;
    const size_t toward = AtStart() ? 1 : m - 2;
    engine::Transform& transform = GetTransform();
    transform.SetPosition(cords[end]);
    Utils::RotateZ(transform, cords[toward]);
}
