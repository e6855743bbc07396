#include "game/meta/heaven/RegisterHeavenTypes.h"

#include "engine/serial/ComponentTypes.h"
#include "game/meta/heaven/HeavenButterflySpriteImage.h"
#include "game/meta/heaven/HeavenButterflySpriteRender.h"
#include "game/meta/heaven/WindowHeavenCircleLevelUp.h"
#include "game/meta/heaven/WindowHeavenLevelUp.h"

void RegisterHeavenTypes() {
    using Types = engine::ComponentTypes;
    Types::Register<HeavenButterflySpriteRender>("HeavenButterflySpriteRender")
        .Op("Catch", &HeavenButterflySpriteRender::Catch)
        .Op("Release", &HeavenButterflySpriteRender::Release)
        .Op("FlyStart", &HeavenButterflySpriteRender::FlyStart);
    Types::Register<HeavenButterflySpriteImage>("HeavenButterflySpriteImage");
    Types::Register<WindowHeavenLevelUp>("WindowHeavenLevelUp")
        .Op("Close", &WindowHeavenLevelUp::Close)
        .Op("OnClickHeaven", &WindowHeavenLevelUp::OnClickHeaven)
        .Op("LatePlay", &WindowHeavenLevelUp::LatePlay)
        .Op("DelayToClose", &WindowHeavenLevelUp::DelayToClose);
    Types::Register<WindowHeavenCircleLevelUp>("WindowHeavenCircleLevelUp")
        .Op("Close", &WindowHeavenCircleLevelUp::Close)
        .Op("OnClickHeaven", &WindowHeavenCircleLevelUp::OnClickHeaven)
        .Op("LatePlay", &WindowHeavenCircleLevelUp::LatePlay);
}
