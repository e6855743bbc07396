#pragma once

#include <memory>

#include "engine/assets/Template.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/windows/WindowBase.h"

namespace Core::Profile {
class Butterfly;
}
class WindowHeavenCollectionItem;

/// What the windows that present one butterfly card share: the card template, where the card
/// goes and the flash behind it.
class CollectionCardWindow : public WindowBase {
public:
    engine::Transform* Container() const { return _container.Get(); }

    template <class V>
    void Fields(V& v) {
        v("_collectionPrefab", _collectionPrefab);
        v("_container", _container);
        v("_effect", _effect);
    }

protected:
    /// Clears the container and puts one card of the butterfly in it, the player's record of
    /// that butterfly on it (zoom off).
    WindowHeavenCollectionItem* PutCard(const std::shared_ptr<Core::Profile::Butterfly>& butterfly);
    /// A choir clip; the card's butterfly flies off it and the flash behind it bursts.
    void FlyOffCard();

    engine::TemplateRef _collectionPrefab;
    engine::Ref<engine::Transform> _container;
    engine::Ref<engine::Transform> _effect;
};
