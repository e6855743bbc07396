#pragma once

#include <memory>
#include <vector>

#include "game/core/DataAsset.h"
#include "game/core/localization/LocalizationLanguage.h"

/// The supported languages, read by the localisation manager.
class LocalizationData : public DataAsset {
public:
    using DataAsset::DataAsset;

    /// The language assets, one per language, in list order.
    std::vector<std::shared_ptr<LocalizationLanguage>> Values;

    /// Drops missing assets and a second asset of a language already listed (logged).
    void OnLoaded();

    template <class V>
    void Fields(V& v) {
        v("Values", Values);
    }
};
