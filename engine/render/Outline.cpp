#include "engine/render/Outline.h"

#include "engine/core/GameObject.h"
#include "engine/render/DrawCollector.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace engine {
namespace {

const Material& OutlineMaterial() {
    static const Material material("Outline");
    return material;
}
}  // namespace

void Outline::Collect(DrawCollector& collector) {
    const MeshRenderer* body = GetComponent<MeshRenderer>();
    const Mesh* mesh = body && body->IsActiveAndEnabled() ? body->DrawnMesh() : nullptr;
    if (Width <= 0 || !mesh || mesh->Triangles().empty()) return;
    // The mesh grown by the width on every side, drawn just before the opaque meshes without
    // writing depth, so the body covers all but the rim.
    const Bounds bounds = mesh->GetBounds();
    const Matrix4x4 model = body->ModelMatrix();
    const Vector3 worldSize = Vector3::Scale(bounds.Size(), model.LossyScale());
    auto grow = [&](float size) { return size > 1e-5f ? 1 + 2 * Width / size : 1.0f; };
    const Vector3 scale(grow(worldSize.x), grow(worldSize.y), grow(worldSize.z));
    DrawItem& item = collector.Add(*this, SharedMaterial() ? SharedMaterial() : &OutlineMaterial());
    item.mesh = mesh;
    item.Model =
        model * Matrix4x4::Translate(bounds.center) * Matrix4x4::Scale(scale) * Matrix4x4::Translate(-bounds.center);
    item.Centre = model.MultiplyPoint3x4(bounds.center);
    item.Tint = OutlineColor;
    item.texture = nullptr;
    item.Queue = 1999;
    item.WritesDepth = false;
}

}  // namespace engine
