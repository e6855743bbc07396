/*
 * Builds a scene in which hooks and places can be dragged, clicked and joined, with the click and
 * drag drivers present from the constructor on. The builders work from the inside out: body,
 * handlers and sensor come first, because the attacher or place is given them before it wakes.
 * Listeners come last and share one log, so its order across objects is the order in which the
 * events were raised.
 */
#pragma once

// Hooks and places built the way their templates are: a hook is a dynamic body in the level
// plane with a drag handler, a click handler, an attacher and a sensor child; a place is a
// kinematic body with a sensor child. Every callback is written to `log` as "who what".

#include <string>
#include <vector>

#include "game/mechanisms/input/AttachPlaceV2.h"
#include "game/mechanisms/input/AttacherV2.h"
#include "game/mechanisms/input/ClickHandlerV2.h"
#include "game/mechanisms/input/DragHandlerV2.h"
#include "game/mechanisms/input/Interaction.h"
#include "game/mechanisms/input/ObjectsClicker.h"
#include "game/mechanisms/input/ObjectsDragger.h"
#include "tests/game/mechanisms/input/InputScene.h"

namespace InputTest {

class AttachScene : public InputScene {
protected:
    // Plain pointers to the parts of one hook. They own nothing and must not be used after the
    // object is destroyed.
    struct Hook {
        engine::GameObject* object;
        AttacherV2* attacher;
        DragHandlerV2* drag;
        engine::Rigidbody* body;
    };

    AttachScene() {
        engine::GameObject* drivers = engine::GameObject::Create("Drivers");
        drivers->AddComponent<ObjectsClicker>();
        drivers->AddComponent<ObjectsDragger>();
    }

    // The sensor is a child, so it moves with its owner, and `Owner` tells which object it stands
    // for. Two sensors of radius 0.3 meet when their centres are less than 0.6 apart: a place 0.5
    // from a hook is in reach, one 2 away is not.
    Interaction* SensorChild(engine::GameObject* owner, float radius) {
        engine::GameObject* child = engine::GameObject::Create(owner->Name() + "Sensor", &owner->GetTransform());
        auto* volume = child->AddComponent<engine::SphereCollider>();
        volume->SetRadius(radius);
        return AddConfigured<Interaction>(child, [&](Interaction& i) {
            SetField(i, "_collider", static_cast<engine::Collider*>(volume));
            SetField(i, "Owner", owner);
        });
    }

    /// `configure` sets the attacher's fields before it wakes.
    template <class Configure>
    Hook MakeHook(const std::string& name, engine::Vector3 at, Configure configure) {
        engine::GameObject* object = Box(name, at, {0.2f, 0.2f, 0.2f});
        // The body comes before the rest, since the drag handler and the attacher are both given
        // it.
        engine::Rigidbody* body = LevelBody(object);
        auto* drag = AddConfigured<DragHandlerV2>(object, [&](DragHandlerV2& h) { SetField(h, "_rigid", body); });
        auto* click = object->AddComponent<ClickHandlerV2>();
        Interaction* sensor = SensorChild(object, 0.3f);
        auto* attacher = AddConfigured<AttacherV2>(object, [&](AttacherV2& a) {
            SetField(a, "_drag", drag);
            SetField(a, "_click", click);
            SetField(a, "_interaction", sensor);
            SetField(a, "_rigid", body);
            // The hook is held by its own body, so a joint draws the hook's origin to the place.
            SetField(a, "_attachPoint", body);
            // Runs after the wiring above, so a test may also replace one of those values.
            configure(a);
        });
        // The listeners are added once the attacher exists; what it raised while waking would not
        // be in the log.
        Listen(name, *attacher);
        return {object, attacher, drag, body};
    }
    Hook MakeHook(const std::string& name, engine::Vector3 at) {
        return MakeHook(name, at, [](AttacherV2&) {});
    }

    AttachPlaceV2* MakePlace(const std::string& name, engine::Vector3 at, AttachType kind = AttachType::All) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->GetTransform().SetPosition(at);
        // A kinematic body is not moved by its joints, so the hook comes to the place and the
        // place stays put.
        object->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        Interaction* sensor = SensorChild(object, 0.3f);
        auto* place = AddConfigured<AttachPlaceV2>(object, [&](AttachPlaceV2& p) {
            SetField(p, "_attachType", kind);
            SetField(p, "_interaction", sensor);
        });
        // The name is captured by copy because the listener outlives this call.
        place->OnAttachEvent.AddListener([this, name] { log.push_back(name + " attach"); });
        place->OnDeAttachEvent.AddListener([this, name] { log.push_back(name + " deattach"); });
        return place;
    }

    void Listen(const std::string& name, AttacherV2& attacher) {
        attacher.OnAttachEvent.AddListener([this, name] { log.push_back(name + " attach"); });
        attacher.OnDeAttachEvent.AddListener([this, name] { log.push_back(name + " deattach"); });
        attacher.OnDragStartEvent.AddListener([this, name] { log.push_back(name + " dragStart"); });
        attacher.OnDragEndEvent.AddListener([this, name] { log.push_back(name + " dragEnd"); });
    }

    // Counts the joints found on the attach point's object rather than the entries of
    // `AttachList`, so a test can check the one against the other.
    static int JointCount(const AttachPlaceV2& place) {
        std::vector<engine::CharacterJoint*> joints;
        place.AttachPoint()->GetGameObject().GetComponents(joints);
        return static_cast<int>(joints.size());
    }

};

}  // namespace InputTest
