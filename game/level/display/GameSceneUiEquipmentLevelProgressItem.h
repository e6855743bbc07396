#pragma once

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

/// One level's picture in the level progress panel, lit or dark.
class GameSceneUiEquipmentLevelProgressItem : public engine::Behaviour {
public:
    /// Without fade the dark picture is drawn opaque white, as a bonus level's always is.
    void Init(const std::string& picture, bool withFade);
    void SetState(bool on);

    template <class V>
    void Fields(V& v) {
        v("_pictureOn", _pictureOn);
        v("_pictureOff", _pictureOff);
    }

private:
    engine::Ref<engine::Image> _pictureOn;
    engine::Ref<engine::Image> _pictureOff;
};
