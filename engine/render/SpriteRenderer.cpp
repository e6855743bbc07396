/*
 * Turns a sprite into one quad draw item per Collect call, with the matrix, texture and tint set
 * on the item the collector hands back.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"
#include "engine/render/DrawCollector.h"
#include "engine/render/Mesh.h"

namespace engine {

void SpriteRenderer::Collect(DrawCollector& collector) {
    if (!_sprite) return;
    const Material* material = SharedMaterial() ? SharedMaterial() : &Material::DefaultSprite();
    DrawItem& item = collector.Add(*this, material);
    const Vector2 size = _sprite->Size();
    const Vector2 pivot = _sprite->Pivot;
    // The unit quad is centred; move it so the pivot sits at the object's origin.
    const Vector3 offset((0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y, 0);
    // A flip negates the scale, which mirrors the picture inside the same rectangle; the offset
    // keeps its sign.
    const Vector3 scale(size.x * (FlipX ? -1.0f : 1.0f), size.y * (FlipY ? -1.0f : 1.0f), 1);
    item.mesh = Mesh::Primitive(PrimitiveType::Quad).get();
    item.Model = GetTransform().LocalToWorldMatrix() * Matrix4x4::TRS(offset, Quaternion::Identity(), scale);
    item.Centre = item.Model.GetPosition();
    item.texture = _sprite->texture ? _sprite->texture.get() : item.texture;
    item.UvRect = _sprite->UvRect();
    item.Tint = item.Tint * color;
}

}  // namespace engine
