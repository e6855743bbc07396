#pragma once

#include <memory>

#include "engine/assets/Template.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Vector3.h"
#include "engine/ui/RectTransform.h"
#include "game/core/events/EventsSubscriber.h"
#include "game/core/windows/WindowBase.h"

struct HeavenCreateBuildEvent;

/// The pop-up list of the buildings of one build place: buy, get free by a video, or equip.
class WindowHeavenShop : public WindowBase {
public:
    /// Lists the place's buildings at that canvas position (only its height is kept); a place
    /// without buildings closes the shop.
    void Init(int place, const engine::Vector3& uiPosition);
    /// The same at the canvas point of a scene position.
    void InitWorldPos(int place, const engine::Vector3& worldPosition);
    /// That child of the list (the close button is child 0), or none.
    engine::RectTransform* GetItem(int i) const;
    int Place() const { return _place; }
    engine::Transform* Container() const { return _container.Get(); }

    template <class V>
    void Fields(V& v) {
        v("_itemPrefab", _itemPrefab);
        v("_container", _container);
        v("_root", _root);
        v("_closeButton", _closeButton);
    }

    void Start() override;
    void OnDestroy() override;

private:
    void Subscribe();
    void OnCreateBuild(const HeavenCreateBuildEvent&) { Init(_place, _lastPos); }

    engine::TemplateRef _itemPrefab;
    engine::Ref<engine::Transform> _container;
    engine::Ref<engine::Transform> _root;
    engine::Ref<engine::Transform> _closeButton;
    std::unique_ptr<EventsSubscriber<WindowHeavenShop>> _subscriber;
    int _place = 0;
    engine::Vector3 _lastPos;
};
