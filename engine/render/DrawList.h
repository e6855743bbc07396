#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math/Color.h"
#include "engine/core/math/Matrix4x4.h"
#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/render/CompareFunction.h"

namespace engine {

class Mesh;
class Material;
class Texture2D;
class RenderTexture;
class Component;
class Camera;

/// What one camera sees from where: the matrices and how its target is cleared.
struct RenderView {
    Matrix4x4 View = Matrix4x4::Identity();        // world to camera
    Matrix4x4 Projection = Matrix4x4::Identity();  // camera to clip, GL's [-1, 1] depth
    Vector3 Position;
    /// Lower depths draw first; a later view draws over an earlier one.
    float Depth = 0;
    /// Bit per layer; a renderer on a layer outside it is not drawn.
    std::uint32_t CullingMask = 0xFFFFFFFFu;
    bool ClearColorBuffer = true;
    bool ClearDepthBuffer = true;
    Color ClearColor{0.19f, 0.30f, 0.47f, 1};
    /// The part of the target drawn into, in normalised coordinates.
    Rect Viewport{0, 0, 1, 1};
    /// Null: the window.
    RenderTexture* Target = nullptr;
    /// The camera it is seen through; null for the overlay and stand-in views.
    const Camera* camera = nullptr;

    /// An orthographic view at (centre.x, centre.y, -10) looking along +z, `halfHeight` units up.
    static RenderView Orthographic(Vector2 centre, float halfHeight, float aspect);
};

/// A vertex of geometry built each frame (sprites' neighbours: lines, trails, particles, glyphs),
/// already in world space.
struct DynamicVertex {
    Vector3 Position;
    Vector2 Uv;
    Color Tint;
};

/// One draw: a mesh with a model matrix, or a range of the frame's dynamic vertices (triangles).
struct DrawItem {
    /// The renderer that added it.
    const Component* Owner = nullptr;
    const Mesh* mesh = nullptr;
    std::uint32_t FirstVertex = 0;
    std::uint32_t VertexCount = 0;
    Matrix4x4 Model = Matrix4x4::Identity();
    const Material* material = nullptr;
    /// The texture drawn (a sprite's own, or the material's); null draws white.
    const Texture2D* texture = nullptr;
    /// Drawn in place of `texture`: what a camera drew into this target (a raw image's portrait).
    const RenderTexture* renderTexture = nullptr;
    Color Tint = Color::White();
    /// Texture coordinates are mapped into this part of the texture.
    Rect UvRect{0, 0, 1, 1};
    int Queue = 2000;
    int SortingOrder = 0;
    /// Orders draws of one sorting order: a renderer's own order inside its sorting group.
    int SubOrder = 0;
    int Layer = 0;
    /// Centre of the drawn thing in world space, for sorting by distance.
    Vector3 Centre;
    bool Blended = false;
    bool WritesDepth = true;
    /// Screen-space UI, drawn by the overlay view after every camera (and by no camera).
    bool Overlay = false;
    /// Drawn only by this camera's view (a canvas drawn through its camera); null: every view.
    const Camera* camera = nullptr;
    /// Drawn only inside `Clip`, in the view's normalised coordinates (UI masks).
    bool Clipped = false;
    Rect Clip{0, 0, 1, 1};
    /// A UI mask's shape: marks its pixels in the stencil (with colour only when `WritesColor`).
    bool WritesStencil = false;
    bool WritesColor = true;
    /// Drawn only where the stencil, compared with a mask's mark, passes this test.
    CompareFunction StencilComp = CompareFunction::Always;
};

/// A view's draws, as indices into the frame's items: opaque first (queue, sorting order, then
/// front to back), then blended (queue, sorting order, then back to front).
struct ViewDrawList {
    struct Entry {
        std::uint32_t Item;
        float Distance;
    };
    RenderView View;
    std::vector<Entry> Opaque;
    std::vector<Entry> Transparent;
};

/// Everything one frame draws; rebuilt each frame into the same storage.
struct DrawFrame {
    std::vector<DrawItem> Items;
    std::vector<DynamicVertex> Vertices;
    /// In the order they are drawn (by depth).
    std::vector<ViewDrawList> Views;
    std::size_t ViewCount = 0;
    std::uint64_t FrameIndex = 0;
    /// The scene light's intensity, which scales the lit shading (1 without a light).
    float LightIntensity = 1;
};

}  // namespace engine
