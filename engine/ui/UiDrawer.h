#pragma once

#include <vector>

#include "engine/core/math/Matrix4x4.h"
#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector3.h"
#include "engine/render/DrawList.h"
#include "engine/render/DrawSource.h"
#include "engine/ui/Text.h"

namespace engine {

class Camera;
class Canvas;
class DrawCollector;
class Graphic;
class Image;
class RawImage;
class Transform;
class Renderer;

/// Turns the canvases' graphics into draws: root canvases by sorting order, each tree in
/// hierarchy order, so later siblings cover earlier ones; a nested canvas that overrides its
/// sorting order draws its tree at that order. Screen-space canvases become overlay draws in
/// screen pixels, or, with a camera, draws of that camera on its plane at the canvas's
/// distance; world-space ones are drawn by the cameras like any blended renderer. Renderers
/// inside a screen-space canvas (3D objects on a card) are drawn with it, where it is drawn and
/// clipped by its masks; their sorting order (or their sorting group's) places them among the
/// canvases. The canvas update system owns the one drawer of a world.
class UiDrawer final : public DrawSource {
public:
    /// `screen` is the screen size in pixels the canvases are fitted to.
    void Collect(DrawCollector& collector, Vector2 screen) override;

private:
    /// How one root canvas is drawn.
    struct Pass {
        bool Overlay = false;
        const Camera* camera = nullptr;
        /// Canvas world space to where the draws go.
        Matrix4x4 ToWorld = Matrix4x4::Identity();
        /// Where a camera canvas's draws sort: all at its plane, in hierarchy order.
        Vector3 Centre;
        /// The pixels the view covers, which clip rectangles are measured against.
        Rect View;
        float ReferencePixelsPerUnit = 100;
        /// Screen pixels a world unit covers where a scene canvas stands (1 for the others).
        float ScreenPixelsPerUnit = 1;
    };
    struct Clip {
        bool Active = false;
        Rect Area;  // screen pixels
    };
    void Walk(DrawCollector& collector, Transform& node, const Pass& pass, int order, Clip clip);
    void DrawGraphic(DrawCollector& collector, const Graphic& graphic, const Pass& pass, int order, const Clip& clip);
    DrawItem& Begin(DrawCollector& collector, const Graphic& graphic, const Pass& pass, int order, const Clip& clip);
    /// Moves the draws the renderer made this frame to where the canvas is drawn.
    static void Host(DrawCollector& collector, const Renderer& renderer, const Pass& pass, const Clip& clip);
    static void ClipItem(DrawItem& item, const Pass& pass, const Clip& clip);
    void DrawImage(DrawCollector& collector, const Image& image, const Pass& pass, DrawItem& item,
                   const Vector3 (&corners)[4], Color tint);
    void DrawText(DrawCollector& collector, const Text& text, const Pass& pass, int order, const Clip& clip,
                  Color tint);

    /// Whether a graphic below `node` draws by a stencil test (a hidden mask must then mark it).
    static bool ReadsStencil(const Transform& node);

    std::vector<Canvas*> _roots;
    // The graphic being drawn is a mask's shape, and whether that shape is hidden.
    bool _maskShape = false;
    bool _maskHidden = false;
    std::vector<Text::Line> _lines;
};

}  // namespace engine
