#pragma once

#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/windows/WindowBase.h"
#include "game/meta/heaven/WindowHeavenCollectionItem.h"

/// The whole collection: a card per butterfly of the game. A card scrolled onto the middle of
/// the view (the line across the list through the centre of the list's parent) reveals its
/// pending level-up.
class WindowHeavenCollection : public WindowBase {
public:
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
    /// Whether the middle line of the view crosses the card.
    bool IsAtMiddle(const WindowHeavenCollectionItem& card) const;

private:
    engine::TemplateRef _itemPrefab;
    engine::Ref<engine::Transform> _contaner;
    std::vector<engine::Ref<WindowHeavenCollectionItem>> _list;
    bool _listMade = false;
};
