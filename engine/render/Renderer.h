#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"

namespace engine {

class DrawCollector;

/// Base of everything drawn. While enabled and active it is in the render system's list and
/// adds its draws each frame.
class Renderer : public Behaviour {
public:
    ~Renderer() override;

    /// The shared materials, one per sub-mesh; a change shows on every renderer sharing them.
    const std::vector<std::shared_ptr<Material>>& SharedMaterials() const { return _materials; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    Material* SharedMaterial() const { return _materials.empty() ? nullptr : _materials[0].get(); }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    /// This renderer's own copy of its first material, made on first use (then shared no more).
    Material* GetMaterial() { return GetMaterialAt(0); }
    Material* GetMaterialAt(size_t index);

    /// Within a queue, lower orders draw first (2D stacking).
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    void OnEnable() override;
    void OnDisable() override;

    /// Adds this frame's draws.
    virtual void Collect(DrawCollector& collector) = 0;

    /// Where this renderer's draws stand among the frame's items, once the render system has
    /// collected them for the frame numbered `Frame`.
    struct DrawnItems {
        std::uint32_t First = 0;
        std::uint32_t Count = 0;
        std::uint64_t Frame = 0;
    };
    const DrawnItems& Drawn() const { return _drawn; }

    template <class V>
    void Fields(V& v) {
        v("_materials", _materials);
        v("_sortingOrder", _sortingOrder);
    }

protected:
    /// The material to draw at `index`; the last one stands for the rest, and null for none.
    const Material* MaterialFor(size_t index) const;

private:
    friend class RenderSystem;
    std::vector<std::shared_ptr<Material>> _materials;
    std::vector<bool> _owned;  // which materials are this renderer's own copies
    int _sortingOrder = 0;
    int _systemIndex = -1;
    DrawnItems _drawn;
};

}  // namespace engine
