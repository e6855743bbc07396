#pragma once

#include <memory>
#include <vector>

#include "engine/core/math/Vector3.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

/// A mesh with blend shapes, reduced to what the game uses: each shape is a scale the mesh
/// reaches at weight 100, and the weights blend those scales.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    const std::shared_ptr<Mesh>& SharedMesh() const { return _mesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { _mesh = std::move(mesh); }

    int BlendShapeCount() const { return static_cast<int>(_shapeScales.size()); }
    /// Adds a shape; returns its index.
    int AddBlendShape(Vector3 scaleAtFull);
    /// 0 to 100; out-of-range indices are ignored (read as 0).
    float GetBlendShapeWeight(int index) const;
    void SetBlendShapeWeight(int index, float weight);
    /// The scale the weights give, applied in the object's own space.
    Vector3 BlendScale() const;

    const Mesh* DrawnMesh() const override { return _mesh.get(); }
    Matrix4x4 ModelMatrix() const override;

    template <class V>
    void Fields(V& v) {
        Renderer::Fields(v);
        v("_mesh", _mesh);
        v("_shapeScales", _shapeScales);
        v("_weights", _weights);
    }

private:
    std::shared_ptr<Mesh> _mesh;
    std::vector<Vector3> _shapeScales;
    std::vector<float> _weights;
};

}  // namespace engine
