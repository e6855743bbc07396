#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math/Vector3.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace engine {

/// A mesh with blend shapes, reduced to what the game uses (no bones): each shape moves the
/// mesh's vertices by its own offsets at weight 100, and the drawn mesh is the shared one with
/// the weighted offsets of every shape added.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    struct BlendShape {
        std::string Name;
        /// One offset per vertex of the shared mesh at weight 100; when empty, each vertex's
        /// offset takes it to its position scaled by ScaleAtFull about the mesh's origin.
        std::vector<Vector3> Deltas;
        Vector3 ScaleAtFull = Vector3::One();

        /// The offset of a vertex at weight 100.
        Vector3 Delta(size_t vertex, const Vector3& position) const;

        template <class V>
        void Fields(V& v) {
            v("_name", Name);
            v("_deltas", Deltas);
            v("_scaleAtFull", ScaleAtFull);
        }
    };

    const std::shared_ptr<Mesh>& SharedMesh() const { return _mesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { _mesh = std::move(mesh); }

    int BlendShapeCount() const { return static_cast<int>(_shapes.size()); }
    /// Adds a shape; returns its index.
    int AddBlendShape(BlendShape shape);
    /// Adds the shape of the mesh scaled per axis; returns its index.
    int AddBlendShape(Vector3 scaleAtFull);
    /// 0 to 100; out-of-range indices are ignored (read as 0).
    float GetBlendShapeWeight(int index) const;
    void SetBlendShapeWeight(int index, float weight);

    /// The shared mesh while every weight is 0, else the blended copy, rebuilt (into the same
    /// storage) only when a weight or the shared mesh changed.
    const Mesh* DrawnMesh() const override;

    template <class V>
    void Fields(V& v) {
        Renderer::Fields(v);
        v("_mesh", _mesh);
        v("_shapes", _shapes);
        v("_weights", _weights);
    }

private:
    void Blend() const;

    std::shared_ptr<Mesh> _mesh;
    std::vector<BlendShape> _shapes;
    std::vector<float> _weights;

    mutable Mesh _blended;
    mutable std::vector<Vector3> _blendedVertices;
    mutable std::vector<float> _blendedWeights;
    mutable const Mesh* _blendedFrom = nullptr;
    mutable std::uint32_t _blendedFromVersion = 0;
};

}  // namespace engine
