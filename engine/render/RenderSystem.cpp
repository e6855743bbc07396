/*
 * Builds one frame's draw data and passes it to the back end. Draw items are collected once into a
 * shared list, and each view then holds only indices into that list with a distance, filtered by
 * layer and camera and sorted on its own. Views come from the active cameras, else the fallback
 * views, else a default one, and overlay items go into an extra view at the end. Renderers are
 * held as raw pointers, so each must leave the list before it dies.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/InsertionSort.h"
#include "engine/core/Transform.h"
#include "engine/platform/DeviceFacts.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawCollector.h"
#include "engine/render/DrawSource.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenCapture.h"

namespace engine {

RenderView RenderView::Orthographic(Vector2 centre, float halfHeight, float aspect) {
    RenderView view;
    // Standing at z -10 gives world z 0 a view depth of 10, well inside the 0.3 to 1000 range.
    view.Position = {centre.x, centre.y, -10};
    view.View = Matrix4x4::Translate(-view.Position);
    const float halfWidth = halfHeight * aspect;
    view.Projection = Matrix4x4::Ortho(-halfWidth, halfWidth, -halfHeight, halfHeight, 0.3f, 1000);
    return view;
}

RenderSystem::RenderSystem() : _backend(std::make_unique<NullRenderBackend>()) { _renderers.reserve(256); }

RenderSystem::~RenderSystem() {
    // A renderer may outlive the system; index -1 tells its destructor that there is no list left
    // to leave.
    for (Renderer* renderer : _renderers) renderer->_systemIndex = -1;
}

void RenderSystem::SetBackend(std::unique_ptr<RenderBackend> backend) {
    // The back end is never null, so Draw and GatherViews use it unchecked.
    _backend = backend ? std::move(backend) : std::make_unique<NullRenderBackend>();
}

void RenderSystem::Add(Renderer& renderer) {
    // The stored index doubles as the membership flag, so adding twice does not draw twice.
    if (renderer._systemIndex >= 0) return;
    renderer._systemIndex = static_cast<int>(_renderers.size());
    _renderers.push_back(&renderer);
}

void RenderSystem::Remove(Renderer& renderer) {
    const int index = renderer._systemIndex;
    if (index < 0) return;
    // Swap-remove; the list's order matters only for ties, which the sort settles by item index.
    _renderers[static_cast<size_t>(index)] = _renderers.back();
    // When the removed renderer is itself the last, this writes its own index back, so the reset
    // to -1 has to come after.
    _renderers[static_cast<size_t>(index)]->_systemIndex = index;
    _renderers.pop_back();
    renderer._systemIndex = -1;
}

void RenderSystem::Draw() {
    BuildFrame();
    _backend->Render(_frame);
    // Has to follow Render, since it reads back the pixels of the frame just drawn.
    ScreenCapture::SavePending(*_backend);
}

RenderView RenderSystem::ViewOf(const Camera& camera) {
    RenderView view;
    view.View = camera.WorldToCameraMatrix();
    view.Projection = camera.ProjectionMatrix();
    view.Position = camera.GetTransform().Position();
    view.Depth = camera.Depth();
    view.CullingMask = static_cast<std::uint32_t>(camera.CullingMask());
    const CameraClearFlags clear = camera.ClearFlags();
    // Skybox clears the colour just as SolidColor does; the remaining modes keep the colour
    // already there.
    view.ClearColorBuffer = clear == CameraClearFlags::SolidColor || clear == CameraClearFlags::Skybox;
    view.ClearDepthBuffer = clear != CameraClearFlags::Nothing;
    view.ClearColor = camera.BackgroundColor();
    view.Viewport = camera.GetRect();
    view.Target = camera.TargetTexture();
    view.camera = &camera;
    return view;
}

void RenderSystem::GatherViews() {
    _views.clear();
    Camera::GetAllCameras(_cameras);
    for (const Camera* camera : _cameras)
        if (camera->IsActiveAndEnabled()) _views.push_back(ViewOf(*camera));
    // Fallback views count only when no camera is active; they are never mixed with camera views.
    if (_views.empty()) _views.insert(_views.end(), _fallbackViews.begin(), _fallbackViews.end());
    if (_views.empty()) {
        // A 540x960 back end gives 0.5625, so the default view is 5.625 units wide and 10 high.
        // The floor of 1 avoids dividing by a zero height.
        const float aspect =
            static_cast<float>(_backend->Width()) / static_cast<float>(std::max(_backend->Height(), 1));
        _views.push_back(RenderView::Orthographic({0, 0}, 5, aspect));
    }
    InsertionSort(_views.begin(), _views.end(),
                  [](const RenderView& a, const RenderView& b) { return a.Depth < b.Depth; });
}

ViewDrawList& RenderSystem::NextList() {
    // Views only grows, and ViewCount says how many entries belong to this frame; later ones are
    // left from earlier frames. Growing can move the lists, so finish with one reference before
    // asking for the next.
    if (_frame.Views.size() <= _frame.ViewCount) _frame.Views.resize(_frame.ViewCount + 1);
    ViewDrawList& list = _frame.Views[_frame.ViewCount++];
    list.Opaque.clear();
    list.Transparent.clear();
    return list;
}

void RenderSystem::BuildFrame() {
    // Counted up before collecting, so the number stamped into each renderer's DrawnItems is this
    // frame's.
    ++_frame.FrameIndex;
    _frame.Items.clear();
    _frame.Vertices.clear();
    _frame.ViewCount = 0;
    const std::vector<Light*>& lights = Light::Enabled();
    // Only the first enabled light counts; with none the scene is drawn at full intensity.
    _frame.LightIntensity = lights.empty() ? 1.0f : lights.front()->Intensity();
    DrawCollector collector(_frame);
    // Collect must not enable or disable renderers, because Add and Remove change the vector being
    // walked.
    for (Renderer* renderer : _renderers) {
        const auto first = static_cast<std::uint32_t>(_frame.Items.size());
        renderer->Collect(collector);
        // With 7 items before Collect and 10 after, this records First 7 and Count 3. A renderer
        // not collected this frame keeps an older frame number.
        renderer->_drawn = {first, static_cast<std::uint32_t>(_frame.Items.size()) - first, _frame.FrameIndex};
    }
    const Vector2 screen(static_cast<float>(DeviceFacts::ScreenWidth()),
                         static_cast<float>(DeviceFacts::ScreenHeight()));
    for (DrawSource* source : DrawSource::All()) source->Collect(collector, screen);

    GatherViews();
    // GatherViews leaves at least one view, so the loop below meets the overlay items even in a
    // scene without cameras.
    bool anyOverlay = false;
    for (const RenderView& view : _views) {
        ViewDrawList& list = NextList();
        list.View = view;
        for (std::uint32_t i = 0; i < _frame.Items.size(); ++i) {
            const DrawItem& item = _frame.Items[i];
            anyOverlay |= item.Overlay;
            // Layer 5 is tested against mask bit 32. Overlay items are skipped here because they
            // get their own view below.
            if (item.Overlay || !(view.CullingMask & (1u << item.Layer))) continue;
            // An item with no camera set shows in every view; one with a camera shows only in that
            // camera's view.
            if (item.camera && item.camera != view.camera) continue;
            if (item.mesh == nullptr && item.VertexCount == 0) continue;
            // Depth along the view's z axis, not the straight-line distance to the camera.
            const float distance = view.View.MultiplyPoint3x4(item.Centre).z;
            (item.Blended ? list.Transparent : list.Opaque).push_back({i, distance});
        }
        SortView(list);
    }
    if (!anyOverlay) return;
    // Overlay draws (screen-space UI): screen pixels from the lower left, over every camera.
    ViewDrawList& overlay = NextList();
    overlay.View = RenderView();
    // The floor of 1 keeps the projection from having zero width or height when the screen size is
    // unknown.
    overlay.View.Projection = Matrix4x4::Ortho(0, std::max(screen.x, 1.0f), 0, std::max(screen.y, 1.0f), -1000, 1000);
    // Clearing colour here would wipe what the cameras have drawn.
    overlay.View.ClearColorBuffer = false;
    overlay.View.Depth = std::numeric_limits<float>::max();
    // Every overlay entry gets distance 0, so entries equal in queue and orders keep the order
    // they were collected in.
    for (std::uint32_t i = 0; i < _frame.Items.size(); ++i)
        if (_frame.Items[i].Overlay && (_frame.Items[i].mesh || _frame.Items[i].VertexCount > 0))
            overlay.Transparent.push_back({i, 0});
    SortView(overlay);
}

// Queue, SortingOrder and SubOrder outrank distance: in the transparent list an item of order 1 at
// distance 9 still draws after one of order 0 at distance 2.
void RenderSystem::SortView(ViewDrawList& list) {
    const auto& items = _frame.Items;
    auto order = [&](const ViewDrawList::Entry& a, const ViewDrawList::Entry& b, bool backToFront) {
        const DrawItem& x = items[a.Item];
        const DrawItem& y = items[b.Item];
        if (x.Queue != y.Queue) return x.Queue < y.Queue;
        if (x.SortingOrder != y.SortingOrder) return x.SortingOrder < y.SortingOrder;
        if (x.SubOrder != y.SubOrder) return x.SubOrder < y.SubOrder;
        // Transparent items run farthest first, so each blends over what lies behind it; opaque
        // ones run nearest first.
        if (a.Distance != b.Distance) return backToFront ? a.Distance > b.Distance : a.Distance < b.Distance;
        // std::sort is not stable; the item index settles full ties so that equal items do not
        // swap places between frames.
        return a.Item < b.Item;
    };
    std::sort(list.Opaque.begin(), list.Opaque.end(), [&](auto& a, auto& b) { return order(a, b, false); });
    std::sort(list.Transparent.begin(), list.Transparent.end(), [&](auto& a, auto& b) { return order(a, b, true); });
}

}  // namespace engine
