#pragma once

#include "engine/assets/Template.h"
#include "engine/core/math/Vector3.h"
#include "game/core/DataAsset.h"

/// The crossbow chain's link templates and its longest length.
class ChainSettings : public DataAsset {
public:
    using DataAsset::DataAsset;
    const engine::TemplateRef& LeadingChainLink() const { return _leadingChainLink; }
    const engine::TemplateRef& CommonChainLink() const { return _commonChainLink; }
    /// The most links a chain may hold, the leading link included.
    int ChainLength() const { return _chainLength; }
    engine::Vector3 SpawnOffset() const { return _spawnOffset; }

    template <class V>
    void Fields(V& v) {
        v("_leadingChainLink", _leadingChainLink);
        v("_commonChainLink", _commonChainLink);
        v("_chainLength", _chainLength);
        v("_spawnOffset", _spawnOffset);
    }

    engine::TemplateRef _leadingChainLink;
    engine::TemplateRef _commonChainLink;
    int _chainLength = 2;
    engine::Vector3 _spawnOffset;
};
