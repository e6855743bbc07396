#pragma once

// Pipe networks built the way their templates are: a network object with a container whose
// children are the pieces; a piece is a kinematic body with its ends as children; an end has
// a trigger box, an entry point, a particle object and a contact sensor. A straight piece is
// two units long along its own x axis, its ends at x = -1 ("L") and x = +1 ("R").

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "game/app/GameApp.h"
#include "game/mechanisms/input/AttachPlaceV2.h"
#include "game/mechanisms/input/Interaction.h"
#include "game/mechanisms/pipes/Pipe.h"
#include "game/mechanisms/pipes/PipeLink.h"
#include "game/mechanisms/pipes/PipeSegment.h"
#include "game/mechanisms/pipes/PipeSystem.h"
#include "tests/game/mechanisms/input/InputScene.h"
#include "tests/support/GameEnvironment.h"

namespace PipeTest {

using engine::Vector3;
using InputTest::SetField;

/// An end of a piece to build: its name and its local position.
struct EndLayout {
    std::string name;
    Vector3 at;
};
/// A road between two ends (by index; `to` -1 for a road that ends inside the piece), through
/// extra local points after the first end.
struct RoadLayout {
    int from;
    int to;
    std::vector<Vector3> middle;
};

struct PieceLayout {
    std::string name;
    Vector3 at;
    std::vector<EndLayout> ends{{"L", {-1, 0, 0}}, {"R", {1, 0, 0}}};
    std::vector<RoadLayout> roads{{0, 1, {{0, 0, 0}}}};
    bool source = false;
    bool segment = false;
    float rotateStep = 90;
    float angle = 0;
};

/// Comes first, so that the data folder outlives the world.
struct PipeEnvironment {
    engine::GameEnvironment environment;
};

class PipeScene : private PipeEnvironment, public InputTest::InputScene {
protected:
    PipeScene() {
        SetUpGameWorld(world);
        root = engine::GameObject::Create("Network");
        root->SetActive(false);
        container = engine::GameObject::Create("Container", &root->GetTransform());
    }

    /// Builds a piece under the container of `network` (the scene's first one by default).
    Pipe* Piece(const PieceLayout& layout, engine::GameObject* parent = nullptr) {
        engine::GameObject* object =
            engine::GameObject::Create(layout.name, &(parent ? parent : container)->GetTransform());
        object->GetTransform().SetLocalPosition(layout.at);
        object->GetTransform().SetLocalEulerAngles({0, 0, layout.angle});
        auto* body = object->AddComponent<engine::Rigidbody>();
        body->SetIsKinematic(true);
        body->SetUseGravity(false);
        Pipe* pipe = layout.segment ? object->AddComponent<PipeSegment>() : object->AddComponent<Pipe>();
        std::vector<engine::Ref<PipeLink>> links;
        for (const EndLayout& end : layout.ends) links.emplace_back(End(*pipe, layout.name + end.name, end.at));
        std::vector<Pipe::Road> roads;
        for (const RoadLayout& road : layout.roads) {
            Pipe::Road& made = roads.emplace_back();
            made.From = links[static_cast<size_t>(road.from)];
            if (road.to >= 0) made.To = links[static_cast<size_t>(road.to)];
            made.Points->emplace_back(links[static_cast<size_t>(road.from)]->Point());
            for (size_t i = 0; i < road.middle.size(); ++i) {
                engine::GameObject* point = engine::GameObject::Create(
                    layout.name + "P" + std::to_string(roads.size()) + std::to_string(i), &object->GetTransform());
                point->GetTransform().SetLocalPosition(road.middle[i]);
                made.Points->emplace_back(&point->GetTransform());
            }
            if (road.to >= 0) made.Points->emplace_back(links[static_cast<size_t>(road.to)]->Point());
        }
        SetField(*pipe, "_links", links);
        SetField(*pipe, "_roads", roads);
        SetField(*pipe, "_isSource", layout.source);
        SetField(*pipe, "_isFill", layout.source);
        if (auto* segment = dynamic_cast<PipeSegment*>(pipe)) {
            SetField(*segment, "_rotateStep", layout.rotateStep);
            segment->SetState(Pipe::PipeState::Move);
        }
        return pipe;
    }

    PipeLink* End(Pipe& owner, const std::string& name, Vector3 at) {
        engine::GameObject* object = engine::GameObject::Create(name, &owner.GetTransform());
        object->GetTransform().SetLocalPosition(at);
        auto* trigger = object->AddComponent<engine::BoxCollider>();
        trigger->SetSize({0.4f, 0.4f, 0.4f});
        trigger->SetIsTrigger(true);
        engine::GameObject* point = engine::GameObject::Create(name + "Point", &object->GetTransform());
        engine::GameObject* particle = engine::GameObject::Create(name + "Particle", &object->GetTransform());
        engine::GameObject* sensorObject = engine::GameObject::Create(name + "Sensor", &object->GetTransform());
        auto* volume = sensorObject->AddComponent<engine::SphereCollider>();
        volume->SetRadius(0.6f);
        auto* sensor = sensorObject->AddComponent<Interaction>();
        SetField(*sensor, "_collider", static_cast<engine::Collider*>(volume));
        SetField(*sensor, "Owner", object);
        auto* link = object->AddComponent<PipeLink>();
        SetField(*link, "_owner", &owner);
        SetField(*link, "_point", &point->GetTransform());
        SetField(*link, "_particle", particle);
        SetField(*link, "_interaction", sensor);
        SetField(*link, "_collider", static_cast<engine::Collider*>(trigger));
        return link;
    }

    /// Puts the network on its root, wakes everything and lets the ends connect.
    PipeSystem* Network(engine::GameObject* networkRoot = nullptr, engine::GameObject* networkContainer = nullptr,
                        int frames = 20) {
        engine::GameObject* at = networkRoot ? networkRoot : root;
        auto* system = at->AddComponent<PipeSystem>();
        SetField(*system, "_container", &(networkContainer ? networkContainer : container)->GetTransform());
        at->SetActive(true);
        Frame(frames);
        return system;
    }

    /// A loose box in the level plane that a pipe can carry: its place is the box itself.
    struct Cargo {
        engine::GameObject* object;
        AttachPlaceV2* place;
        engine::Rigidbody* body;
    };
    Cargo MakeBox(const std::string& name, Vector3 at) {
        engine::GameObject* object = Box(name, at, {0.3f, 0.3f, 0.3f});
        engine::Rigidbody* body = LevelBody(object);
        engine::GameObject* child = engine::GameObject::Create(name + "Sensor", &object->GetTransform());
        auto* volume = child->AddComponent<engine::SphereCollider>();
        volume->SetRadius(0.2f);
        auto* sensor = InputTest::AddConfigured<Interaction>(child, [&](Interaction& i) {
            SetField(i, "_collider", static_cast<engine::Collider*>(volume));
            SetField(i, "Owner", object);
        });
        auto* place = InputTest::AddConfigured<AttachPlaceV2>(
            object, [&](AttachPlaceV2& p) { SetField(p, "_interaction", sensor); });
        return {object, place, body};
    }

    static PipeLink* EndOf(const Pipe& pipe, size_t index) { return pipe.Links()[index].Get(); }
    static bool Sucks(const PipeLink& end) {
        const auto* particle = const_cast<PipeLink&>(end).GetGameObject().GetTransform().GetChild(1);
        return particle->GetGameObject().ActiveSelf();
    }

    engine::GameObject* root = nullptr;
    engine::GameObject* container = nullptr;
};

}  // namespace PipeTest
