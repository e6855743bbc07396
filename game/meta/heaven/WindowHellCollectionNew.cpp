/*
 * Shows the card of one butterfly; the first OK flies it off and closes the window a second later,
 * with `_busy` swallowing further clicks until Init runs again.
 */
#include "game/meta/heaven/WindowHellCollectionNew.h"

#include "game/core/storage/PrefsHelper.h"
#include "game/meta/heaven/CollectionCards.h"

void WindowHellCollectionNew::Init(const std::shared_ptr<Core::Profile::Butterfly>& butterfly) {
    _busy = false;
    if (!butterfly) {
        Close();
        return;
    }
    PutCard(butterfly);
    PrefsHelper::Save(PrefsType::ButterflyFunnyFirstShowed, true);
}

void WindowHellCollectionNew::OnClickOk() {
    if (_busy) return;
    _busy = true;
    FlyOffCard();
    Invoke(_lateInvokeMethod, 1.0f, [this] { LateInvoke(); });
}
