#pragma once

#include <string>

#include "game/core/DataAsset.h"

class AudioData : public DataAsset {
public:
    using DataAsset::DataAsset;

    /// The sound that clickable widgets play when pressed.
    const std::string& DefaultClickSound() const { return _defaultClickSound; }

    template <class V>
    void Fields(V& v) {
        v("_defaultClickSound", _defaultClickSound);
    }

private:
    std::string _defaultClickSound;
};
