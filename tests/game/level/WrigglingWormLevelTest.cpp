// Level_1_2's right worm wriggles and wears a skin of its own: its hook swings through its rest
// place once a half-swing, and the pirate's patch and moustache ride on its face as it goes.

#include <algorithm>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "game/actors/worm/GameSceneWorm.h"
#include "game/actors/worm/GameSceneWormPart.h"
#include "game/actors/worm/GameSceneWormSkinSetter.h"
#include "game/actors/worm/GameSceneWormWave.h"
#include "game/actors/worm/Worm.h"
#include "tests/support/Fixtures.h"
#include "tests/support/LevelHarness.h"

namespace {

class WrigglingWormLevelTest : public engine::LevelHarness {
protected:
    static GameSceneWorm* Wriggler() {
        const auto* wave = engine::FindObjectOfType<GameSceneWormWave>();
        return wave ? wave->GetGameObject().GetComponent<GameSceneWorm>() : nullptr;
    }
    Outcome PlayIdle(long long frames) {
        return Play("Level_1_2", FixturesDir() / "levels" / "idle.input.jsonl", frames);
    }
};

TEST_F(WrigglingWormLevelTest, TheWormWearsItsOwnSkinFromNearlyHalfASecondOnAndItsPiecesFollowTheFace) {
    std::string before, after;
    int followed = 0;
    float headTravel = 0;
    engine::Vector3 headAtSkin{};
    EachFrame = [&](long long frame) {
        GameSceneWorm* worm = Wriggler();
        ASSERT_NE(worm, nullptr);
        Characters::Worm::Worm& character = *worm->Character();
        if (frame == 22) before = character.SkinId();  // 0.37 s
        if (frame == 26) {                             // 0.43 s
            after = character.SkinId();
            headAtSkin = character.GetTransform().Position();
        }
        if (frame < 60 || !character.Skin()) return;
        headTravel = std::max(headTravel, (character.GetTransform().Position() - headAtSkin).Magnitude());
        // Every following piece sits on its face part, its offset added in its own parent's space.
        for (const auto& piece : character.Skin()->Parts()) {
            if (!piece.IsFallowPosition()) continue;
            for (const auto& part : character.Parts()) {
                if (part.Type() != piece.Type() || !part.PartTransform()) continue;
                const engine::Transform& node = piece.Part()->GetTransform();
                const engine::Vector3 expected =
                    node.Parent()->InverseTransformPoint(part.PartTransform()->Position()) + piece.PositionOffset();
                EXPECT_LT((node.LocalPosition() - expected).Magnitude(), 1e-3f) << "frame " << frame;
                ++followed;
            }
        }
    };
    PlayIdle(60 * 4);
    EXPECT_NE(before, "WormSkinPirate");
    EXPECT_EQ(after, "WormSkinPirate");
    EXPECT_GT(followed, 100);
    EXPECT_GT(headTravel, 0.3f) << "the face moved while its pieces followed";
    // The patch stands in for the right eyelid, which is hidden.
    GameSceneWorm* worm = Wriggler();
    ASSERT_NE(worm, nullptr);
    ASSERT_NE(worm->Character()->Skin(), nullptr);
    EXPECT_EQ(worm->Character()->Skin()->GetGameObject().Name().rfind("WormSkinPirate", 0), 0u);
    for (const auto& part : worm->Character()->Parts())
        if (part.Type() == WormSkinBoneType::EyeLidRight) {
            EXPECT_FALSE(part.Render()->Enabled());
        }
}

TEST_F(WrigglingWormLevelTest, TheWriggleReversesEverySecondAndSwingsTheHookThroughItsRestPlace) {
    float low = 1e9f, high = -1e9f;
    long long lastFlip = -1;
    std::vector<long long> gaps;
    float dir = 0;
    EachFrame = [&](long long frame) {
        const auto* wave = engine::FindObjectOfType<GameSceneWormWave>();
        ASSERT_NE(wave, nullptr);
        if (wave->Dir() != dir && wave->Rig()) {
            if (lastFlip >= 0) gaps.push_back(frame - lastFlip);
            lastFlip = frame;
            dir = wave->Dir();
        }
        if (frame < 120) return;
        const float x = Wriggler()->Parts()[0]->GetTransform().Position().x;
        low = std::min(low, x);
        high = std::max(high, x);
    };
    PlayIdle(60 * 6);
    // The drawn direction is reversed at the first push; from then on every `_timer` (1 s).
    ASSERT_GE(gaps.size(), 5u);
    EXPECT_EQ(gaps[0], 1);
    for (size_t i = 1; i < gaps.size(); ++i) EXPECT_NEAR(gaps[i], 60, 1) << "reversal " << i;
    // The outer segment swings either side of where it hangs at rest (x 0.75) by more than the
    // hook's own radius, so a press at the rest place finds the hook only as it swings through.
    EXPECT_LT(low, 0.75f - 0.3f);
    EXPECT_GT(high, 0.75f + 0.3f);
}

}  // namespace
