/*
 * Start binds the outline on the container's object, and Show then switches its width between the
 * configured value and zero.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Color.h"
#include "engine/render/Outline.h"

/// An outline round a model, hidden until shown.
class ObjectOutliner : public engine::Behaviour {
public:
    void Start() override;
    void Show(bool show);
    // Null until Start has run with a container set.
    engine::Outline* GetOutline() const { return _outline.Get(); }

    template <class V>
    void Fields(V& v) {
        v("_container", _container);
        v("_width", _width);
        v("_color", _color);
    }

private:
    // Without a container, Start binds no outline and Show does nothing.
    engine::Ref<engine::Transform> _container;
    float _width = 2;
    engine::Color _color = engine::Color::White();
    engine::Ref<engine::Outline> _outline;
};

