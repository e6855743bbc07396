#pragma once

#include <memory>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/core/events/EventsSubscriber.h"
#include "game/core/windows/WindowBase.h"
#include "game/ui/windows/WindowShopItem.h"

namespace Core::Profile {
class Offer;
}
struct ShopBuyShopPackEvent;

/// The design the three shop-offer windows share: the first level of a stage opens one of them
/// with the offers available at that moment; it shows the first offer of its own kind in a shop
/// cell, counts that showing, and closes once that pack is bought (at once with nothing to show).
class WindowShopOffer : public WindowBase {
public:
    void OnDestroy() override;
    /// Every offer available now; the window shows the first of its own kind.
    void Initialize(const std::vector<std::shared_ptr<Core::Profile::Offer>>& newOffers);
    /// The cell's callback: buys through the shop controller.
    void OnClickBuy(const std::shared_ptr<ShopPack>& pack);

    /// The pack of the cell on show; null before Initialize found one.
    virtual std::shared_ptr<ShopPack> KeptPack() const = 0;

    template <class V>
    void Fields(V& v) {
        v("_container", _container);
        v("_cellTemplate", _cellTemplate);
    }

protected:
    /// Whether a pack is of this window's kind.
    virtual bool TakesPack(const ShopPack& pack) const = 0;
    /// Makes the cell for `pack` (with MakeCell) and keeps it.
    virtual void ShowPack(const std::shared_ptr<ShopPack>& pack) = 0;
    /// Before the offers are looked at.
    virtual void BeforeChoosing() {}

    /// A cell from the window's template under the list, given the pack and the buy callback.
    template <class Cell>
    Cell* MakeCell(const std::shared_ptr<ShopPack>& pack) {
        engine::RectTransform* container = _container.Get();
        if (!container || !_cellTemplate.IsSet()) return nullptr;
        engine::GameObject* made = engine::Instantiate(_cellTemplate.Path, container);
        Cell* cell = made ? made->GetComponent<Cell>() : nullptr;
        if (cell)
            cell->Init(pack, [self = engine::Ref<WindowShopOffer>(this)](const std::shared_ptr<ShopPack>& bought) {
                if (WindowShopOffer* window = self.Get()) window->OnClickBuy(bought);
            });
        return cell;
    }

private:
    void OnBuyShopPack(const ShopBuyShopPackEvent& e);

    engine::Ref<engine::RectTransform> _container;
    engine::TemplateRef _cellTemplate;
    std::unique_ptr<EventsSubscriber<WindowShopOffer>> _subscriber;
};
