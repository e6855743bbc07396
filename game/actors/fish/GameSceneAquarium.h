/*
 * Holds the pieces of the tank and the numbers they are placed by. ValidateInEditor turns the
 * numbers into positions and scales on the referenced transforms, and passes the resulting width
 * on to the water.
 */
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class Water;

/// A tank of walls around a water, laid out from its size while the level is edited.
class GameSceneAquarium : public engine::Behaviour {
public:
    void ValidateInEditor();

    // Hands the members to a visitor by name. _wallOffset is left out because each layout works it
    // out again from the meshes.
    template <class V>
    void Fields(V& v) {
        v("_leftWall1", _leftWall1);
        v("_leftWall2", _leftWall2);
        v("_leftWall3Scale", _leftWall3Scale);
        v("_rightWall1", _rightWall1);
        v("_rightWall2", _rightWall2);
        v("_rightWall3Scale", _rightWall3Scale);
        v("_bottomWallLeft", _bottomWallLeft);
        v("_bottomWallRight", _bottomWallRight);
        v("_bottomCenter", _bottomCenter);
        v("_water", _water);
        v("_wallMultiplier", _wallMultiplier);
        v("_sizeWaterMultiplier", _sizeWaterMultiplier);
        v("_sizeWaterOffset", _sizeWaterOffset);
        v("_sizeX", _sizeX);
        v("_sizeY", _sizeY);
    }

private:
    engine::Ref<engine::Transform> _leftWall1, _leftWall2, _leftWall3Scale;
    engine::Ref<engine::Transform> _rightWall1, _rightWall2, _rightWall3Scale;
    engine::Ref<engine::Transform> _bottomWallLeft, _bottomWallRight;
    engine::Ref<engine::GameObject> _bottomCenter;
    engine::Ref<Water> _water;
    float _wallOffset = 0;
    float _wallMultiplier = 1;
    // The water's width is _sizeWaterOffset plus this times _sizeX.
    float _sizeWaterMultiplier = 5;
    float _sizeWaterOffset = 5;
    float _sizeX = 5;
    float _sizeY = 1;
};
