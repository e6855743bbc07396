/*
 * Keeps one currency's balance text in step with the wallet's change events and passes the changes
 * it shows to the panel for a pop-up. Init sets the type and subscribes; OnDestroy undoes the
 * subscription.
 */
#include "game/ui/widgets/CurrencyBar.h"

#include <string>

#include "game/core/events/EventManager.h"
#include "game/profile/ProfileEvents.h"
#include "game/profile/ProfilerController.h"
#include "game/profile/data/ProviderManager.h"
#include "game/ui/widgets/CurrencyPanel.h"

namespace {
long long Balance(WalletCurrencyType type) {
    const Core::Profile::Player* player = ProfilerController::Current();
    return player ? player->Wallet.Get(type) : 0;
}
}  // namespace

void CurrencyBar::Init(WalletCurrencyType type, CurrencyPanel* panel) {
    _type = type;
    _currencyPanel = panel;
    if (_title) _title->SetText(std::to_string(Balance(type)));
    // The flag lets Init run again, even for another type, without subscribing twice.
    if (EventManager* events = Manager<EventManager>::Instance(); events && !_subscribed) {
        events->Subscribe(EventHandler<CurrencyChangeEvent>::Bind<&CurrencyBar::OnCurrencyChange>(this));
        _subscribed = true;
    }
    if (_icon)
        if (const std::string* sprite = Manager<ProviderManager>::Instance()->Data().CommonData().GetCurrencyIcon(type))
            _icon->SetSprite(*sprite);
}

void CurrencyBar::OnDestroy() {
    // At shutdown the event manager may go first, so its existence is tested before unsubscribing.
    if (_subscribed && Manager<EventManager>::IsExist())
        Manager<EventManager>::Instance()->Unsubscribe(
            EventHandler<CurrencyChangeEvent>::Bind<&CurrencyBar::OnCurrencyChange>(this));
    _subscribed = false;
}

void CurrencyBar::OnCurrencyChange(const CurrencyChangeEvent& e) {
    if (e.Type != _type || e.CurrencyChange == 0) return;
    // The wallet reports the requested amount in both directions: the balances tell a gain.
    const bool gain = e.CurrencyBecome > e.CurrencyWas;
    // The title is skipped too: at 100, a gain of 50 still reads 100, and a later spend of 30 then
    // shows 120.
    if (gain && _showOnlyMinus) return;
    if (_title) _title->SetText(std::to_string(Balance(_type)));
    // The panel gets a signed change: going from 100 to 70 with a reported 30, it receives -30.
    if (CurrencyPanel* panel = _currencyPanel.Get())
        panel->OnGetCurrency(this, e.Type, e.CurrencyWas, e.CurrencyBecome,
                             gain ? e.CurrencyChange : -e.CurrencyChange);
}
