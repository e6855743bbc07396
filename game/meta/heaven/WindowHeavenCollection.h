#pragma once

#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/windows/WindowBase.h"
#include "game/meta/heaven/WindowHeavenCollectionItem.h"

/// The whole collection: a card per butterfly of the game. A card scrolled near the middle of
/// the view reveals its pending level-up.
class WindowHeavenCollection : public WindowBase {
public:
    /// A card this near the list's parent (the view's centre) reveals its level-up.
    static constexpr float RevealDistance = 5.0f;

    /// Rebuilds the cards.
    void Init();
    const std::vector<engine::Ref<WindowHeavenCollectionItem>>& Items() const { return _list; }
    engine::Transform* Content() const { return _contaner.Get(); }

    template <class V>
    void Fields(V& v) {
        v("_itemPrefab", _itemPrefab);
        v("_contaner", _contaner);
    }

    void Update() override;

private:
    engine::TemplateRef _itemPrefab;
    engine::Ref<engine::Transform> _contaner;
    std::vector<engine::Ref<WindowHeavenCollectionItem>> _list;
    bool _listMade = false;
};
