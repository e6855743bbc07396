#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace engine {

/// Holds the mesh its object's MeshRenderer draws.
class MeshFilter : public Component {
public:
    const std::shared_ptr<Mesh>& SharedMesh() const { return _mesh; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { _mesh = std::move(mesh); }
    /// This object's own copy of the mesh, made on first use, to be changed freely.
    Mesh& GetMesh();

    template <class V>
    void Fields(V& v) {
        v("_mesh", _mesh);
    }

private:
    std::shared_ptr<Mesh> _mesh;
    bool _owned = false;
};

}  // namespace engine
