#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Behaviour.h"
#include "engine/core/CallbackList.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Vector3.h"
#include "engine/render/Material.h"
#include "game/actors/worm/GameSceneWormSettings.h"
#include "game/mechanisms/pipes/IPipeTrain.h"
#include "game/profile/WormColorType.h"

namespace Core::Profile {
class Worm;
}
namespace Characters::Worm {
class Worm;
}
class GameSceneWormPart;
class GameSceneWormHead;
class GameSceneWormTail;
class GameSceneWormLineRender;

/// The worm of a puzzle level: a chain of segments hanging out of a hole in its fruit. Every
/// half unit that the chain is stretched beyond a small dead zone brings a new segment out of
/// the hole; a worm at full length that is stretched again detaches, is pushed outward and
/// tells the level. While longer than its start it pulls itself back toward the hole.
/// Segment 0 is the outer end (the head); the last segment is held at the hole.
class GameSceneWorm : public engine::Behaviour, public IPipeTrain {
public:
    static constexpr float _distancePerSegment = 0.5f;
    static constexpr float _stopDist = 0.1f;

    // Events.
    engine::CallbackList<GameSceneWorm*> OnDetachedActionEvent;
    engine::CallbackList<> OnDetachedEvent;
    engine::CallbackList<> OnDragEvent;
    engine::CallbackList<GameSceneWormPart*> OnCreateSegment;

    // Read by the level, the fruit, the renderers and the face.
    const std::vector<engine::Ref<GameSceneWormPart>>& Parts() const { return _parts; }
    bool IsDetached() const { return _isDetached; }
    bool IsDrag() const { return _isDrag; }
    bool IsEnd() const { return _isEnd; }
    bool IsHiding() const { return _isHiding; }
    bool IsLockControl() const { return _isLockControl; }
    float CurrentLength() const { return _currentLength; }
    float CurrentStaticLengthPart() const { return _currentStaticLengthPart; }
    float CurrentStaticLengthTotal() const { return _currentStaticLengthTotal; }
    float StartLength() const { return _startLength; }
    float MaxLength() const { return _maxLength; }
    int StartSegments() const { return _startSegments; }
    GameSceneWormHead* Head() const { return _head.Get(); }
    GameSceneWormTail* Tail() const { return _tail.Get(); }
    Characters::Worm::Worm* Character() const { return _worm.Get(); }
    float Width() const { return _width; }
    WormColorType Color() const { return _typeColor; }
    const std::shared_ptr<Core::Profile::Worm>& Worm() const { return _profileWorm; }
    engine::Vector3 GetStartPos() const { return _startPos; }
    engine::Vector3 MovePlace() const { return _movePlace; }
    /// From the tail cap toward the head cap; zero when they meet.
    engine::Vector3 PushDirection() const;
    /// How far out between start and full length; never below 0.01 / (full - start).
    float DetachPercent() const;

    // Operations.
    /// Binds the profile worm: its colour and skin dress this worm.
    void SetWorm(std::shared_ptr<Core::Profile::Worm> worm);
    void SetSkin(std::string skinId);
    void SetMaterial(const std::shared_ptr<engine::Material>& material);
    /// Hiding moves the hole up into the fruit, so the worm pulls itself in; un-hiding moves it
    /// back and shows the tongue.
    void Hide(bool hide);
    /// A pipe has caught the worm: it comes out to full length at the hole and holds still.
    void GetOutAllStatic() override;
    int PipeTrainPartCount() const override { return static_cast<int>(_parts.size()); }
    IPipeTrainPart* PipeTrainPart(int index) const override;
    /// Detached inside the pipe and kinematic.
    void OnPipeTrainHeld() override;
    /// Detachment inside a pipe: as a pull's, with the segments fully locked.
    void DeTouchStatic();
    void SetKinematic(bool kinematic);
    void HightLight(bool on);
    /// The worm stops pulling itself back.
    void GetOut() { _power = 0; }
    void Recreate();
    void SetFreeze(bool freeze);
    void EnableGravity(bool gravity);
    void MakeStatic();
    void ChangeColor();
    void SetColor(WormColorType color) { _typeColor = color; }

    /// The chain's length: segment to segment, the last two each to the hole.
    float GetLength() const;
    /// The stretch beyond the rest length past the 0.3 dead zone; sets `IsEnd`.
    float CheckDist();

    template <class V>
    void Fields(V& v) {
        v("_settings", _settings);
        v("_worm", _worm);
        v("_preSpawn", _preSpawn);
        v("partsContainer", _partsContainer);
        v("partTemplate", _partTemplate);
        v("_head", _head);
        v("_tail", _tail);
        v("_outlineLineRender", _outlineLineRender);
        v("_width", _width);
        v("_typeColor", _typeColor);
        v("_startLength", _startLength);
        v("_maxLength", _maxLength);
        v("_dragStart", _dragStart);
        v("_hideSegments", _hideSegments);
        v("_power", _power);
        v("_detouchPower", _detouchPower);
        v("_canDetach", _canDetach);
        v("UseSlowOnEnd", UseSlowOnEnd);
        v("_slowPowerMax", _slowPowerMax);
        v("_slowPower", _slowPower);
        v("_slowTime", _slowTime);
        v("_partsSlow", _partsSlow);
        v("Parts", _parts);
    }

    bool UseSlowOnEnd = false;

protected:
    void Start() override;

public:
    void FixedUpdate() override;

private:
    void Build();
    void SpawnPart();
    void DestroyPart();
    void CheckMove();
    void ApplyDragRules();
    void Move();
    void KeepUp();
    void DeTouch();
    /// The detachment both paths share; runs once.
    void Detach(bool makeStatic);
    /// Every segment except the last z-locked (a lone segment too).
    void ApplyConstraints();
    void SetAllDrag(float drag);
    engine::Vector3 PositionOf(size_t index) const;
    bool IsGameRunning() const;
    /// Logs a guard's message the first time only.
    void LogOnce(bool& logged, const std::string& message) const;

    std::shared_ptr<GameSceneWormSettings> _settings;
    engine::Ref<Characters::Worm::Worm> _worm;
    bool _preSpawn = false;
    engine::Ref<engine::Transform> _partsContainer;
    engine::TemplateRef _partTemplate;
    engine::Ref<GameSceneWormHead> _head;
    engine::Ref<GameSceneWormTail> _tail;
    engine::Ref<GameSceneWormLineRender> _outlineLineRender;
    float _width = 0.6f;
    WormColorType _typeColor = WormColorType::Purple;
    float _startLength = 1;
    float _maxLength = 5;
    float _dragStart = 5;
    int _hideSegments = 2;
    float _power = 300;
    float _detouchPower = 10000;
    bool _canDetach = true;
    float _slowPowerMax = 30;
    float _slowPower = 0;
    float _slowTime = 0;
    int _partsSlow = 3;

    std::vector<engine::Ref<GameSceneWormPart>> _parts;
    float _currentStaticLengthPart = 0;
    float _currentStaticLengthTotal = 0;
    float _currentLength = 0;
    bool _isEnd = false;
    bool _isDetached = false;
    bool _isLockControl = false;
    bool _isDrag = false;
    bool _isHiding = false;
    std::shared_ptr<Core::Profile::Worm> _profileWorm;
    engine::Vector3 _startPos;
    engine::Ref<GameSceneWormPart> _pointStart;
    engine::Ref<GameSceneWormPart> _pointEnd;
    engine::Vector3 _movePlace;
    int _startSegments = 0;
    std::vector<engine::Ref<GameSceneWormPart>> _catchParts;
    bool _isStartDrag = false;
    bool _slow = false;
    bool _slowCoolDown = false;
    float _slowTimeCurrent = 0;
    mutable bool _loggedShort = false;
    mutable bool _loggedLengths = false;
    mutable bool _loggedColor = false;
};

/// Raised on the bus when the worm comes out of its fruit.
struct LevelWormDetachedEvent {
    engine::Ref<GameSceneWorm> Worm;
};
