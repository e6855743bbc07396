#include "game/actors/worm/Worm.h"

#include "game/actors/SkinOverlay.inl"
#include "game/core/Paths.h"
#include "game/profile/Worm.h"

namespace Characters::Worm {

void Worm::Awake() {
    for (WormPart& part : _parts) part.Init();
    // A skin chosen before the character woke stands: a parent's component wakes first and may
    // have dressed it already (the snakes of the arena).
    if (_skinId.empty()) _skinId = _initializeSkin;
}

void Worm::SetData(std::shared_ptr<Core::Profile::Worm> worm) {
    _worm = std::move(worm);
    _skinId = _worm ? _worm->SkinId : std::string();
    UpdateSkin();
}

void Worm::SetSkin(std::string id) {
    if (id.empty()) return;
    _skinId = std::move(id);
    UpdateSkin();
}

void Worm::EnableSkin(bool enable) {
    if (engine::Transform* container = _skinContainer.Get()) container->GetGameObject().SetActive(enable);
}

void Worm::UpdateSkin() {
    if (_skinId.empty()) return;
    _skin = ApplySkinTemplate<WormSkin>(*this, _skinContainer.Get(), Paths::ResourcesPrefabsWormsSkins + _skinId);
}

}  // namespace Characters::Worm
