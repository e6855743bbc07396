/*
 * Lays festive worms over those the home screen reports, pairing the two lists by index, hiding
 * the original bodies and switching off the festive worms left over.
 */
#include "game/meta/newyear/NewYearEventHome.h"

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "game/core/utils/Utils.h"
#include "game/meta/newyear/NewYearEventHook.h"
#include "game/meta/newyear/NewYearHome.h"

engine::Routine NewYearEventHome::Dress() {
    co_await engine::NextFrame();
    if (RemoveWhenNewYearEventOver(*this)) co_return;
    // A screen that does not offer INewYearHomeScreen yields an empty list, and then the last loop
    // hides every festive worm.
    const auto* screen = dynamic_cast<const INewYearHomeScreen*>(_homeScreen.Get());
    const std::vector<INewYearHomeScreen::FruitWorm> worms =
        screen ? screen->FruitWorms() : std::vector<INewYearHomeScreen::FruitWorm>{};
    // Stops at the shorter list: with 3 home worms and 5 festive ones, indices 0 to 2 are placed
    // and the loop below turns 3 and 4 off.
    for (size_t i = 0; i < worms.size() && i < _worm.size(); ++i) {
        engine::GameObject* festive = _worm[i].Get();
        if (festive && worms[i].Worm)
            festive->GetTransform().SetPositionAndRotation(worms[i].Worm->Position(), worms[i].Worm->Rotation());
        if (worms[i].Body) worms[i].Body->SetActive(false);
        if (i < _spriteResolver.size() && !_worms.empty())
            if (engine::SpriteResolver* resolver = _spriteResolver[i].Get())
                resolver->SetCategoryAndLabel(BodyCategory, Utils::RandomElement(_worms));
    }
    for (size_t i = 0; i < _worm.size(); ++i)
        if (engine::GameObject* festive = _worm[i].Get()) festive->SetActive(i < worms.size());
}

void NewYearEventHome::Update() {
    if (engine::Input::GetKeyUp(engine::KeyCode::A)) StartRoutine(Dress());
}
