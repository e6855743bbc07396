/*
 * Each hook makes the shared removal check before it touches its scene, and goes on only when the
 * check returns false.
 */
#include "game/meta/newyear/NewYearEventSceneHooks.h"

#include "game/meta/newyear/NewYearEventHook.h"

void NewYearEventDecor::Start() { RemoveWhenNewYearEventOver(*this); }

void NewYearEventJudgement::Start() { RemoveWhenNewYearEventOver(*this); }

void NewYearEventCircleDecor::Start() {
    if (RemoveWhenNewYearEventOver(*this)) return;
    if (engine::Transform* circle = _circle1.Get()) GetTransform().SetParent(circle);
}

engine::Routine NewYearEventSnake::Dress() {
    // Both the check and the dressing wait for the next frame, so this object is still there
    // during its own first frame even when the event is over.
    co_await engine::NextFrame();
    if (RemoveWhenNewYearEventOver(*this)) co_return;
    engine::Transform* particle = _particle.Get();
    if (engine::Transform* camera = _camera.Get(); particle && camera) particle->SetParent(camera);
    if (engine::SpriteRenderer* render = _render.Get()) render->SetSprite(_texture);
}

void WindowMinigamesNewYearEvent::Start() {
    if (RemoveWhenNewYearEventOver(*this)) return;
    // Sprites and images are paired by position up to the shorter list: with three sprites and
    // five images, the last two images keep their pictures.
    for (size_t i = 0; i < _exchangeSource.size() && i < _exchangeSprites.size(); ++i)
        if (engine::Image* image = _exchangeSource[i].Get()) image->SetSprite(_exchangeSprites[i]);
}
