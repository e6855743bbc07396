#pragma once

#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteResolver.h"
#include "game/actors/worm/Worm.h"
#include "game/profile/data/WormColorContainers.h"

/// The worm on the stand: its body and tail in its colour, and its three ways off the stand.
class JudgementSceneWormDefendant : public engine::Behaviour {
public:
    std::shared_ptr<Core::Profile::Worm> Worm;

    void Init(std::shared_ptr<Core::Profile::Worm> worm);
    void ToHeaven() { Exit("Heaven", "worm_defendant_face_heaven_animation"); }
    void ToHell() { Exit("Hell", "worm_defendant_face_hell_animation"); }
    void ToCheat() { Exit("Cheat", "worm_defendant_face_fraud_animation"); }
    /// Dresses the body and tail in that colour; a colour the lists lack changes nothing.
    void SetColor(WormColorType color);
    void ResetWorm();

    int Index() const { return _index; }
    engine::SpriteResolver* BodySprite() const { return _body.Get(); }
    engine::SpriteResolver* TailSprite() const { return _tail.Get(); }
    Characters::Worm::Worm* Character() const { return _worm.Get(); }

    template <class V>
    void Fields(V& v) {
        v("_worm", _worm);
        v("_animator", _animator);
        v("_colorsTail", _colorsTail);
        v("_colorsBody", _colorsBody);
        v("_body", _body);
        v("_tail", _tail);
    }

protected:
    void Awake() override;

private:
    void Exit(const char* state, const char* face);
    void Apply(size_t index);

    engine::Ref<Characters::Worm::Worm> _worm;
    engine::Ref<engine::Animator> _animator;
    std::vector<StringWormColorContainer> _colorsTail;
    std::vector<StringWormColorContainer> _colorsBody;
    engine::Ref<engine::SpriteResolver> _body;
    engine::Ref<engine::SpriteResolver> _tail;
    int _index = 0;
};
