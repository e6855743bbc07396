#pragma once

#include <string>
#include <string_view>

#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"

/// The view template `folder` + `name` of a static record; when it is missing, logs `missing`
/// + `id` as an error and gives `fallback`, so the caller always has a template.
inline engine::TemplateRef ViewTemplate(std::string_view folder, const std::string& name, std::string_view missing,
                                        const std::string& id, std::string_view fallback) {
    std::string path = std::string(folder) + name;
    if (engine::Assets::Exists(path)) return {std::move(path)};
    engine::Log::Error(std::string(missing) + id);
    return {std::string(folder) + std::string(fallback)};
}
