#pragma once

#include "engine/core/Behaviour.h"

namespace engine {

class Renderer;

/// Draws every renderer below it with its own sorting order, as one layer: the renderers'
/// orders then sort them only among themselves.
class SortingGroup : public Behaviour {
public:
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    /// The nearest enabled group at or above the renderer's object, or null.
    static const SortingGroup* Of(const Renderer& renderer);

    void OnEnable() override { ++_enabled; }
    void OnDisable() override { --_enabled; }

    template <class V>
    void Fields(V& v) {
        v("_sortingOrder", _sortingOrder);
    }

private:
    // Renderers look for a group only while one is enabled.
    inline static int _enabled = 0;
    int _sortingOrder = 0;
};

}  // namespace engine
