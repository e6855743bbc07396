#pragma once

#include <string>
#include <vector>

#include "game/core/DataAsset.h"

class WormData : public DataAsset {
public:
    using DataAsset::DataAsset;

    /// Ids of the worm skins, each the name of a template in the worm-skins folder.
    const std::vector<std::string>& Skins() const { return _skins; }

    template <class V>
    void Fields(V& v) {
        v("_skins", _skins);
    }

private:
    std::vector<std::string> _skins;
};
