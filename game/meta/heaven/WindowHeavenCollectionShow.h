#pragma once

#include <memory>

#include "game/meta/heaven/CollectionCards.h"

namespace Core::Profile {
class Butterfly;
}

/// One card enlarged; a butterfly not owned closes it at once.
class WindowHeavenCollectionShow : public CollectionCardWindow {
public:
    void Init(const std::shared_ptr<Core::Profile::Butterfly>& butterfly);
};
