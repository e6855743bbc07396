#pragma once

#include <memory>
#include <vector>

#include "game/core/localization/LocalizationLanguage.h"

/// The supported languages of the static data as the localisation manager reads them.
class ILanguageAssets {
public:
    virtual ~ILanguageAssets() = default;
    /// One asset per language, in list order; the list lives as long as the static data.
    virtual const std::vector<std::shared_ptr<LocalizationLanguage>>& Languages() = 0;
};
