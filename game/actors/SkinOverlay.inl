#pragma once

#include <string>

#include "engine/assets/Assets.h"
#include "engine/assets/Template.h"
#include "game/actors/SkinOverlay.h"
#include "game/core/utils/Utils.h"

template <class Skin, class Owner>
Skin* ApplySkinTemplate(Owner& owner, engine::Transform* container, const std::string& path) {
    if (container) Utils::ClearChildObjects(*container);
    for (auto& part : owner.Parts()) part.Reset();
    if (!container || path.empty() || !engine::Assets::Exists(path)) return nullptr;
    engine::GameObject* made = engine::Instantiate(path, container);
    Skin* skin = made ? made->GetComponent<Skin>() : nullptr;
    if (skin) skin->Init(owner);
    return skin;
}
