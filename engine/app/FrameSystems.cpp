#include "engine/app/FrameSystems.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/FrameSystemTypes.h"
#include "engine/input/InputSystem.h"
#include "engine/input/PointerColliderSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderSystem.h"
#include "engine/services/ServiceScheduler.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/CanvasUpdateSystem.h"
#include "engine/ui/EventSystem.h"

namespace engine {

void RegisterFrameSystems() {
    using Phase = FramePhase;
    // Devices first, then what the pointer touches: the canvases, then the colliders, whose
    // handlers may ask the event system what lies under the touch this frame.
    FrameSystemTypes::Register<InputSystem>({Phase::Input});
    FrameSystemTypes::Register<EventSystem>({Phase::Input});
    FrameSystemTypes::Register<PointerColliderSystem>({Phase::Input});
    FrameSystemTypes::Register<ServiceScheduler>({Phase::ServiceAnswers});
    FrameSystemTypes::Register<TweenSystem>({Phase::PhysicsStepTweens, Phase::Tweens});
    FrameSystemTypes::Register<PhysicsWorld>({Phase::Simulation, Phase::Contacts});
    FrameSystemTypes::Register<CanvasUpdateSystem>({Phase::Layout});
    FrameSystemTypes::Register<AudioSystem>({Phase::Audio});
    FrameSystemTypes::Register<RenderSystem>({Phase::Draw});
}

}  // namespace engine
