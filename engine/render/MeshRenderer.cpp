/*
 * Submits the mesh held by the object's MeshFilter for drawing. Collect asks the virtual DrawnMesh
 * and ModelMatrix, so an override changes what is drawn and what Outline surrounds.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/DrawCollector.h"
#include "engine/render/MeshFilter.h"

namespace engine {

Mesh& MeshFilter::GetMesh() {
    if (!_owned) {
        // The copy keeps edits away from other holders of the shared mesh; with none set, editing
        // starts from an empty one.
        _mesh = _mesh ? std::make_shared<Mesh>(*_mesh) : std::make_shared<Mesh>();
        _owned = true;
    }
    return *_mesh;
}

const Mesh* MeshRenderer::DrawnMesh() const {
    const MeshFilter* filter = GetComponent<MeshFilter>();
    return filter ? filter->SharedMesh().get() : nullptr;
}

Matrix4x4 MeshRenderer::ModelMatrix() const { return GetTransform().LocalToWorldMatrix(); }

void MeshRenderer::Collect(DrawCollector& collector) {
    const Mesh* mesh = DrawnMesh();
    if (!mesh || mesh->Triangles().empty()) return;
    const Matrix4x4 model = ModelMatrix();
    // An empty material list still yields one item. Each item draws the whole mesh.
    const size_t count = std::max<size_t>(SharedMaterials().size(), 1);
    for (size_t i = 0; i < count; ++i) {
        DrawItem& item = collector.Add(*this, MaterialFor(i));
        item.mesh = mesh;
        item.Model = model;
        item.Centre = model.MultiplyPoint3x4(mesh->GetBounds().center);
    }
}

}  // namespace engine
