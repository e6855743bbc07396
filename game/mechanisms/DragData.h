/*
 * Holds three pairs of damping values, each with a linear and an angular part, behind read-only
 * getters; Fields hands the same members to a visitor by name.
 */
#pragma once

/// A gear's damping at rest and while dragged, and of a gear that is not draggable.
struct DragData {
    float DragableStaticMomentDrag() const { return _dragableStaticMomentDrag; }
    float DragableStaticMomentAngularDrag() const { return _dragableStaticMomentAngularDrag; }
    float DragableDynamicMomentDrag() const { return _dragableDynamicMomentDrag; }
    float DragableDynamicMomentAngularDrag() const { return _dragableDynamicMomentAngularDrag; }
    float StaticDrag() const { return _staticDrag; }
    float StaticAngularDrag() const { return _staticAngularDrag; }

    // The pair for a draggable gear that is not being dragged.
    float _dragableStaticMomentDrag = 0;
    float _dragableStaticMomentAngularDrag = 0;
    // The pair for a draggable gear while it is being dragged.
    float _dragableDynamicMomentDrag = 0;
    float _dragableDynamicMomentAngularDrag = 0;
    // The pair for a gear that cannot be dragged at all. Like the others it starts at zero, which
    // means no damping until a value is set.
    float _staticDrag = 0;
    float _staticAngularDrag = 0;

    template <class V>
    void Fields(V& v) {
        v("_dragableStaticMomentDrag", _dragableStaticMomentDrag);
        v("_dragableStaticMomentAngularDrag", _dragableStaticMomentAngularDrag);
        v("_dragableDynamicMomentDrag", _dragableDynamicMomentDrag);
        v("_dragableDynamicMomentAngularDrag", _dragableDynamicMomentAngularDrag);
        v("_staticDrag", _staticDrag);
        v("_staticAngularDrag", _staticAngularDrag);
    }
};
