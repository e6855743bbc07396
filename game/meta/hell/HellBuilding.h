#pragma once

#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Vector3.h"

namespace Core::Profile {
class HellBuilding;
}
struct HellBuildCompleteEvent;

namespace Scenes::HellScene {

/// The view of one owned hell building, at the root of its template. Under construction it
/// shows only what stands outside `_root`; its own completion shows the rest.
class HellBuilding : public engine::Behaviour {
public:
    /// The owned building shown; none until Init.
    std::shared_ptr<Core::Profile::HellBuilding> Core;

    ~HellBuilding() override;

    void Init(std::shared_ptr<Core::Profile::HellBuilding> building);
    void HideShow(bool shown);
    /// Seconds until the gold is ready (negative when overdue); the largest value while unbuilt.
    long long GetTimeLeft() const;
    void OnBuildCompleted(const HellBuildCompleteEvent& e);

    /// Where the place overlay's construction marker stands from the overlay, on the canvas.
    const engine::Vector3& LesaOffset() const { return _lesaOffset; }
    /// The camera target of the building card and the pointer target of the tutorial.
    engine::Transform* Center() const { return _center.Get(); }
    engine::Transform* Bubble() const { return _bubble.Get(); }
    engine::GameObject* Root() const { return _root.Get(); }

    template <class V>
    void Fields(V& v) {
        v("_lesaOffset", _lesaOffset);
        v("_animator", _animator);
        v("_center", _center);
        v("_bubble", _bubble);
        v("_root", _root);
        v("_defaultAnimationName", _defaultAnimationName);
    }

    void OnEnable() override;

private:
    void Unsubscribe();

    engine::Vector3 _lesaOffset;
    engine::Ref<engine::Animator> _animator;
    engine::Ref<engine::Transform> _center;
    engine::Ref<engine::Transform> _bubble;
    engine::Ref<engine::GameObject> _root;
    std::string _defaultAnimationName;
    bool _subscribed = false;
};

}  // namespace Scenes::HellScene
