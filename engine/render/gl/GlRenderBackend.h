#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/math/Rect.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/Texture2D.h"

namespace engine {

/// Draws the frame with OpenGL 3.3 core into the current context (the window's). Meshes and
/// textures are uploaded on first use and again when their version changes; per-frame
/// geometry goes through one streamed buffer. A texture's GPU copy is freed at the first frame
/// after the texture itself.
class GlRenderBackend final : public RenderBackend, private Texture2D::FreeListener {
public:
    /// Null (and `error`) when the context lacks what the shaders need.
    static std::unique_ptr<GlRenderBackend> Create(std::string& error);
    ~GlRenderBackend() override;

    /// The drawable's size and the part of it the game fills (the letterboxed area), in pixels.
    void SetOutput(int drawableWidth, int drawableHeight, Rect area);

    void Render(const DrawFrame& frame) override;
    int Width() const override { return static_cast<int>(_area.width); }
    int Height() const override { return static_cast<int>(_area.height); }
    /// The game's area of the frame just drawn (before the window swaps).
    bool ReadPixels(std::vector<Color32>& pixels, int& width, int& height) override;
    /// What a camera drew into `target` last, bottom row first; false if nothing was.
    bool ReadPixels(const RenderTexture& target, std::vector<Color32>& pixels);
    /// How many textures have a GPU copy.
    int TextureCount() const { return static_cast<int>(_textures.size()); }

private:
    GlRenderBackend() = default;
    struct GpuMesh {
        std::uint32_t Vao = 0, Vertices = 0, Indices = 0;
        std::uint32_t Version = 0;
        int IndexCount = 0;
    };
    struct GpuTexture {
        std::uint32_t Name = 0;
        std::uint32_t Version = 0;
    };
    struct GpuTarget {
        std::uint32_t Framebuffer = 0, Color = 0, Depth = 0;
        std::uint32_t Version = 0;
    };
    /// Binds the target's framebuffer (made or resized as needed); returns its drawn area.
    Rect BindTarget(RenderTexture& target);
    const GpuMesh& Upload(const Mesh& mesh);
    std::uint32_t Upload(const Texture2D* texture);
    /// The item's render texture as its camera drew it, else its texture.
    std::uint32_t TextureOf(const DrawItem& item);
    void DrawView(const DrawFrame& frame, const ViewDrawList& list);
    void DrawItemNow(const DrawItem& item, const Matrix4x4& viewProjection, const Rect& area);
    /// Masks mark the stencil; stencil-tested items draw where the marks pass their test.
    void SetStencil(const DrawItem& item);
    void OnTextureFreed(const Texture2D* texture) override;
    /// Deletes the GPU copies of the textures freed since the last frame.
    void FreeTextures();

    std::uint32_t _program = 0;
    int _mvp = -1, _model = -1, _tint = -1, _uvRect = -1, _lit = -1, _light = -1, _texture = -1;
    std::uint32_t _dynamicVao = 0, _dynamicBuffer = 0;
    size_t _dynamicCapacity = 0;
    std::unordered_map<const Mesh*, GpuMesh> _meshes;
    std::unordered_map<const Texture2D*, GpuTexture> _textures;
    std::unordered_map<const RenderTexture*, GpuTarget> _targets;
    std::vector<float> _staging;
    // Filled wherever a texture is freed; emptied on the GL thread before a frame draws.
    std::mutex _freedLock;
    std::vector<const Texture2D*> _freed;
    int _drawableWidth = 1, _drawableHeight = 1;
    Rect _area{0, 0, 1, 1};
};

}  // namespace engine
