#pragma once

#include <memory>
#include <vector>

#include "engine/core/FrameSystem.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderBackend.h"

namespace engine {

class Camera;
class Renderer;

/// Draws the frame: collects every enabled renderer's and every draw source's draws once, sorts
/// them per view into draw lists (the cameras', then an overlay view for the overlay draws), and
/// hands the frame to the back end. The storage is kept from frame to frame,
/// so a steady scene builds its lists without touching the heap.
class RenderSystem final : public FrameSystem {
public:
    RenderSystem();
    ~RenderSystem() override;

    void Run(FramePhase, float) override { Draw(); }
    void Draw();

    /// The null back end until the app opens a window.
    void SetBackend(std::unique_ptr<RenderBackend> backend);
    RenderBackend& Backend() { return *_backend; }

    /// Views drawn when no camera is enabled; when empty, an orthographic view 10 units high at
    /// the origin stands in.
    std::vector<RenderView>& FallbackViews() { return _fallbackViews; }

    /// The view a camera gives.
    static RenderView ViewOf(const Camera& camera);
    /// Builds the frame's draw lists without drawing (Draw does this first).
    void BuildFrame();
    const DrawFrame& Frame() const { return _frame; }
    int RendererCount() const { return static_cast<int>(_renderers.size()); }

    // Renderers join and leave as they are enabled and disabled.
    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);

private:
    void GatherViews();
    void SortView(ViewDrawList& list);
    ViewDrawList& NextList();

    std::unique_ptr<RenderBackend> _backend;
    std::vector<Renderer*> _renderers;
    std::vector<RenderView> _fallbackViews;
    std::vector<Camera*> _cameras;
    std::vector<RenderView> _views;
    DrawFrame _frame;
};

}  // namespace engine
