#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/input/IPointerColliderHandler.h"

namespace engine {

class GameObject;

/// A billboard of the in-scene advertising service, placed in a scene with a collider. Its
/// creative (a child drawn as a labelled quad) shows only while the service runs with a camera;
/// each stretch of the service's impression time on that camera's screen is one impression. A
/// click reaches the service only while its click interaction is on.
class SceneAdPlacement : public Behaviour, public IPointerColliderHandler {
public:
    const std::string& PlacementId() const { return _placementId; }
    bool ClickInteraction() const { return _clickInteraction; }
    void SetClickInteraction(bool on) { _clickInteraction = on; }
    /// Real seconds on screen since the last impression.
    double SecondsOnScreen() const { return _secondsOnScreen; }
    /// Whether the service's camera sees its centre now.
    bool IsOnScreen() const;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnMouseUpAsButton() override;

    template <class V>
    void Fields(V& v) {
        v("_placementId", _placementId);
        v("_creative", _creative);
    }

private:
    std::string _placementId;
    Ref<GameObject> _creative;
    bool _clickInteraction = true;
    double _secondsOnScreen = 0;
};

}  // namespace engine
