#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/core/Transform.h"

namespace engine {

int SkinnedMeshRenderer::AddBlendShape(Vector3 scaleAtFull) {
    _shapeScales.push_back(scaleAtFull);
    _weights.resize(_shapeScales.size(), 0.0f);
    return BlendShapeCount() - 1;
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    return index >= 0 && index < static_cast<int>(_weights.size()) ? _weights[static_cast<size_t>(index)] : 0.0f;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (index < 0 || index >= BlendShapeCount()) return;
    _weights.resize(_shapeScales.size(), 0.0f);
    _weights[static_cast<size_t>(index)] = weight;
}

Vector3 SkinnedMeshRenderer::BlendScale() const {
    Vector3 scale = Vector3::One();
    for (int i = 0; i < BlendShapeCount(); ++i) {
        const float t = GetBlendShapeWeight(i) / 100.0f;
        scale = Vector3::Scale(scale, Vector3::LerpUnclamped(Vector3::One(), _shapeScales[static_cast<size_t>(i)], t));
    }
    return scale;
}

Matrix4x4 SkinnedMeshRenderer::ModelMatrix() const {
    return GetTransform().LocalToWorldMatrix() * Matrix4x4::Scale(BlendScale());
}

}  // namespace engine
