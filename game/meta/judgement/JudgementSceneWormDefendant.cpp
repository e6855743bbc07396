/*
 * Dresses the defendant and plays its way off the stand. Awake draws a random index and applies a
 * first look, which SetColor can replace with that of a given colour. Both go through Apply, and
 * the three verdict exits share Exit, which starts the body and face animations together.
 */
#include "game/meta/judgement/JudgementSceneWormDefendant.h"

#include "engine/core/Random.h"
#include "game/actors/worm/WormFace.h"

void JudgementSceneWormDefendant::Awake() {
    _index = _colorsTail.empty() ? 0 : engine::Random::Range(0, static_cast<int>(_colorsTail.size()));
    if (_colorsBody.empty()) return;
    // Bodies and tails are paired by index, so lists of unequal length use entry 0: with 3 bodies
    // and 2 tails, index 1 is ignored and the face's start animation is skipped.
    if (_colorsBody.size() != _colorsTail.size()) {
        Apply(0);
        return;
    }
    Apply(static_cast<size_t>(_index));
    if (Characters::Worm::Worm* character = _worm.Get())
        if (WormFace* face = character->Face()) face->Play("worm_defendant_face_start_animation");
}

void JudgementSceneWormDefendant::Init(std::shared_ptr<Core::Profile::Worm> worm) {
    Worm = worm;
    if (Characters::Worm::Worm* character = _worm.Get()) character->SetData(std::move(worm));
}

void JudgementSceneWormDefendant::SetColor(WormColorType color) {
    for (size_t i = 0; i < _colorsBody.size(); ++i) {
        if (_colorsBody[i].Color != color) continue;
        // The first body of that colour decides. If the tail list is too short for its index,
        // neither part changes.
        if (i < _colorsTail.size()) Apply(i);
        return;
    }
}

void JudgementSceneWormDefendant::Apply(size_t index) {
    if (engine::SpriteResolver* body = _body.Get(); body && index < _colorsBody.size())
        body->SetCategoryAndLabel("body", _colorsBody[index].Str);
    if (engine::SpriteResolver* tail = _tail.Get(); tail && index < _colorsTail.size())
        tail->SetCategoryAndLabel("tail", _colorsTail[index].Str);
}

void JudgementSceneWormDefendant::ResetWorm() {
    if (engine::Animator* animator = _animator.Get()) animator->Rebind();
}

void JudgementSceneWormDefendant::Exit(const char* state, const char* face) {
    if (engine::Animator* animator = _animator.Get()) animator->Play(state);
    if (Characters::Worm::Worm* character = _worm.Get())
        if (WormFace* wormFace = character->Face()) wormFace->Play(face);
}
