#pragma once

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

/// A fruit's face, chosen from how far its worms are out (or how many of its mites are gone).
class FruitFace : public engine::Behaviour {
public:
    struct FaceDistancePercent {
        float Percent = 0;
        std::string Animation;
        /// The state that must be playing for this entry to count; empty for none.
        std::string NeedPrevAnimation;

        template <class V>
        void Fields(V& v) {
            v("Percent", Percent);
            v("Animation", Animation);
            v("NeedPrevAnimation", NeedPrevAnimation);
        }
    };

    std::vector<FaceDistancePercent> Faces;

    /// Chooses the face for the percent; nothing while the last change is fresh unless forced.
    void SetDeTouchedPercent(float percent, bool force);
    /// Plays a random entry of percent exactly 1, when there is one.
    void SetDeTouched(bool detached);
    void Play(const std::string& state);
    const std::string& Playing() const { return _playing; }
    float FadeTime() const { return _fadeTime; }
    engine::Animator* GetAnimator() const { return _animator.Get(); }

    template <class V>
    void Fields(V& v) {
        v("_animator", _animator);
        v("Faces", Faces);
        v("_fadeTime", _fadeTime);
    }

protected:
    void Awake() override;
    void Start() override;

public:
    void Update() override;

private:
    /// Entries of one Percent: where they start in `_order`, how many, and whether one of them
    /// is the face playing.
    struct FaceGroup {
        size_t First = 0;
        size_t Size = 0;
        bool HasPlaying = false;
    };

    void PlayState(const std::string& state);
    void GroupFaces();

    engine::Ref<engine::Animator> _animator;
    float _fadeTime = 0;
    std::string _playing;
    std::vector<const FaceDistancePercent*> _same;
    // Kept between choices, so that choosing allocates nothing once they have grown.
    std::vector<size_t> _order;
    std::vector<size_t> _groupOf;
    std::vector<FaceGroup> _groups;
};
