#pragma once

#include "engine/render/Renderer.h"

namespace engine {

class Mesh;

/// Draws its object's MeshFilter mesh with one material (the last one repeats for the rest).
class MeshRenderer : public Renderer {
public:
    void Collect(DrawCollector& collector) override;

    /// The mesh drawn and its model matrix; shared with the outline.
    virtual const Mesh* DrawnMesh() const;
    virtual Matrix4x4 ModelMatrix() const;
};

}  // namespace engine
