/*
 * Walks through a list of unseen butterflies, showing the front one as a card. Next sends the card
 * off and, after a delay, marks its butterfly seen, removes it and starts again with the rest;
 * Skip marks all the remaining ones at once. Both ways end by showing the heaven window's build
 * button and closing.
 */
#include "game/meta/heaven/WindowHeavenCollectionNew.h"

#include <algorithm>

#include "game/core/windows/WindowManager.h"
#include "game/meta/heaven/CollectionCards.h"
#include "game/meta/heaven/WindowHeaven.h"
#include "game/profile/Heaven.h"

namespace {

constexpr float NextDelay = 1.0f;

void ShowHeavenBuildButton() {
    if (!Manager<WindowManager>::IsExist()) return;
    if (WindowHeaven* heaven = Manager<WindowManager>::Instance()->Get<WindowHeaven>()) heaven->ShowBuildButton();
}

}  // namespace

void WindowHeavenCollectionNew::Init(std::vector<std::shared_ptr<Core::Profile::Butterfly>> list) {
    if (list.empty()) {
        Close();
        return;
    }
    _busy = false;
    _current = list.front();
    _collection = std::move(list);
    PutCard(_current);
}

void WindowHeavenCollectionNew::OnClickNext() {
    if (_busy) return;
    // Blocks Next and Skip during the one-second delay; Init clears it when another card follows.
    _busy = true;
    FlyOffCard();
    Invoke(_lateInvokeMethod, NextDelay, [this] { LateInvoke(); });
}

void WindowHeavenCollectionNew::LateInvoke() {
    if (_collection && !_collection->empty()) {
        if (_current) _current->SetSeen();
        // Removes every entry equal to the current one, so a butterfly listed twice is shown once.
        // With A and B listed, A goes and Init runs again with B alone.
        std::erase(*_collection, _current);
    }
    if (_collection && !_collection->empty()) {
        Init(*_collection);
        return;
    }
    ShowHeavenBuildButton();
    Close();
}

void WindowHeavenCollectionNew::OnClickSkip() {
    if (_busy) return;
    // Loops over a copy, so the loop holds even if marking a butterfly changes the list.
    if (_collection)
        for (const auto& butterfly : std::vector(*_collection)) butterfly->SetSeen();
    _collection.reset();
    ShowHeavenBuildButton();
    Close();
}
