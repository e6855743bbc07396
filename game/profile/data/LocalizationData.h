#pragma once

#include <string>
#include <vector>

#include "game/profile/data/DataAsset.h"

/// The supported languages, read by the localisation manager.
class LocalizationData : public DataAsset {
public:
    using DataAsset::DataAsset;

    /// Asset paths of the language assets, one per language, in list order.
    std::vector<std::string> Values;

    template <class V>
    void Fields(V& v) {
        v("Values", Values);
    }
};
