/*
 * Puts the given butterfly's card into the window, or closes when there is none.
 */
#include "game/meta/heaven/WindowHeavenCollectionShow.h"

#include "game/meta/heaven/CollectionCards.h"

void WindowHeavenCollectionShow::Init(const std::shared_ptr<Core::Profile::Butterfly>& butterfly) {
    if (!butterfly) {
        Close();
        return;
    }
    PutCard(butterfly);
}
