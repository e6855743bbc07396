#pragma once

#include "engine/core/Behaviour.h"
#include "game/mechanisms/ropes/Path.h"

/// Holds a rope's point path in the scene, and whether the editor's point tool adds or
/// removes points.
class PathCreator : public engine::Behaviour {
public:
    enum class EditType { Add = 0, Remove = 1 };

    /// A new two-point path centred on this object's x and y.
    void CreatePath();
    EditType Edit() const { return _editType; }

    Path path;

    template <class V>
    void Fields(V& v) {
        v("path", path);
        v("_editType", _editType);
    }

private:
    EditType _editType = EditType::Add;
};
