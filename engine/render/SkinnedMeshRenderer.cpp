/*
 * Blends weighted shape offsets into a cached copy of the shared mesh. DrawnMesh decides whether
 * the source, the cached copy or a fresh blend is drawn, and Blend records the source, its version
 * and the weights it used for that check.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include <algorithm>

namespace engine {

Vector3 SkinnedMeshRenderer::BlendShape::Delta(size_t vertex, const Vector3& position) const {
    // With an x scale of 2, a vertex at x 3 gets an offset of 3, which takes it to 6.
    if (Deltas.empty()) return Vector3::Scale(position, ScaleAtFull) - position;
    return vertex < Deltas.size() ? Deltas[vertex] : Vector3::Zero();
}

int SkinnedMeshRenderer::AddBlendShape(BlendShape shape) {
    _shapes.push_back(std::move(shape));
    _weights.resize(_shapes.size(), 0.0f);
    return BlendShapeCount() - 1;
}

int SkinnedMeshRenderer::AddBlendShape(Vector3 scaleAtFull) {
    BlendShape shape;
    shape.ScaleAtFull = scaleAtFull;
    return AddBlendShape(std::move(shape));
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    return index >= 0 && index < static_cast<int>(_weights.size()) ? _weights[static_cast<size_t>(index)] : 0.0f;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (index < 0 || index >= BlendShapeCount()) return;
    // Loaded weights may be fewer than the shapes, so the list is grown before writing.
    _weights.resize(_shapes.size(), 0.0f);
    _weights[static_cast<size_t>(index)] = weight;
}

const Mesh* SkinnedMeshRenderer::DrawnMesh() const {
    const Mesh* source = _mesh.get();
    // No weights at all also counts as all zero, so a mesh without shapes is drawn directly.
    if (!source || std::all_of(_weights.begin(), _weights.end(), [](float w) { return w == 0.0f; })) return source;
    // The version is compared as well as the address, because an edited mesh keeps its address and
    // a new one may reuse it.
    if (source != _blendedFrom || source->Version() != _blendedFromVersion || _weights != _blendedWeights) Blend();
    return &_blended;
}

void SkinnedMeshRenderer::Blend() const {
    const Mesh& source = *_mesh;
    // A change of weights alone skips this copy and rewrites only the vertices.
    if (&source != _blendedFrom || source.Version() != _blendedFromVersion) {
        _blended.Name = source.Name;
        _blended.Clear();
        _blended.SetVertices(source.Vertices());
        _blended.SetNormals(source.Normals());
        _blended.SetTangents(source.Tangents());
        _blended.SetUv(source.Uv());
        _blended.SetUv2(source.Uv2());
        _blended.SetTriangles(source.Triangles());
        _blendedFrom = &source;
        _blendedFromVersion = source.Version();
    }
    const std::vector<Vector3>& base = source.Vertices();
    // Starting from the source positions each time keeps offsets from piling up over successive
    // blends.
    _blendedVertices.assign(base.begin(), base.end());
    for (size_t s = 0; s < _shapes.size(); ++s) {
        // At weight 50 t is 0.5, so an offset of 3 moves the vertex by 1.5.
        const float t = GetBlendShapeWeight(static_cast<int>(s)) / 100.0f;
        if (t == 0.0f) continue;
        for (size_t i = 0; i < base.size(); ++i) _blendedVertices[i] += _shapes[s].Delta(i, base[i]) * t;
    }
    _blended.SetVertices(_blendedVertices);
    _blendedWeights.assign(_weights.begin(), _weights.end());
}

}  // namespace engine
