#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/CallbackList.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/ui/widgets/TweenerData.h"
#include "game/ui/widgets/TweenerTypes.h"

/// Plays a tween preset on an element at its first frame, or when activated.
class TweenerUi : public engine::Behaviour {
public:
    /// Plays the preset whatever the activation type.
    void Activate();

    template <class V>
    void Fields(V& v) {
        v("_type", _type);
        v("_data", _data);
        v("_transform", _transform);
        v("_event", _event);
    }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    TweenerActivateType _type = TweenerActivateType::Start;
    std::shared_ptr<TweenerData> _data;
    engine::Ref<engine::Transform> _transform;
    engine::CallbackList<> _event;
};
