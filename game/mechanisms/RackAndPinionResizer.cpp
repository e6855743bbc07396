/*
 * Start takes the first shared material of the rack's renderer and puts it on the bottom, middle
 * and top pieces and on each direct child of the tooth container, passing over references and
 * renderers that are missing.
 */
#include "game/mechanisms/RackAndPinionResizer.h"

#include "engine/render/MeshRenderer.h"

namespace {

void Dress(engine::MeshRenderer* renderer, const std::shared_ptr<engine::Material>& material) {
    if (renderer) renderer->SetSharedMaterial(material);
}

}  // namespace

void RackAndPinionResizer::Start() {
    RackAndPinion* rack = _main.Get();
    engine::MeshRenderer* render = rack ? rack->Render() : nullptr;
    if (!render || render->SharedMaterials().empty()) return;
    const std::shared_ptr<engine::Material>& material = render->SharedMaterials().front();
    // A material that was already applied is not applied again; a null first material also ends
    // here at first, since _lastSetMaterial starts null.
    if (_lastSetMaterial == material) return;
    if (engine::GameObject* bottom = _bottom.Get()) Dress(bottom->GetComponent<engine::MeshRenderer>(), material);
    if (engine::GameObject* middle = _middle.Get())
        Dress(middle->GetComponentInChildren<engine::MeshRenderer>(), material);
    if (engine::GameObject* top = _top.Get()) Dress(top->GetComponent<engine::MeshRenderer>(), material);
    if (engine::Transform* teeth = _toothContainer.Get())
        for (int i = 0; i < teeth->ChildCount(); ++i)
            Dress(teeth->GetChild(i)->GetGameObject().GetComponent<engine::MeshRenderer>(), material);
    _lastSetMaterial = material;
}
