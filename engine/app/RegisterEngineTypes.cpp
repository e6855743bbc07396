/*
 * Fills the engine's registries at start-up: frame systems first, then component types under the
 * names they are looked up by, then two function hooks. The hooks connect layers at run time: mesh
 * colliders get their geometry from render meshes through CollisionMeshOf, and collider pointer
 * events get their rays from the main camera. A static flag makes the whole sequence run once. A
 * new engine component needs its header included here and a line in its group.
 */
#include "engine/app/RegisterEngineTypes.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/app/FrameSystems.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/PointerColliderSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/ConfigurableJoint.h"
#include "engine/physics/FixedJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/physics/SpringJoint.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteResolver.h"
#include "engine/render/TrailRenderer.h"
#include "engine/serial/ComponentTypes.h"
#include "engine/services/SceneAdPlacement.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ColliderRaycaster.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

namespace {
/// A render mesh as collision geometry, made once per name.
std::shared_ptr<const CollisionMesh> CollisionMeshOf(std::string_view name) {
    // The cache lives until the program ends, so geometry handed out once stays in memory. The
    // transparent std::less<> lets find take the string_view directly; a std::string is built only
    // when an entry is added.
    static std::map<std::string, std::shared_ptr<const CollisionMesh>, std::less<>> made;
    if (auto found = made.find(name); found != made.end()) return found->second;
    const std::shared_ptr<Mesh> mesh = Mesh::Primitive(name);
    // A name without a mesh is not cached, so asking for it again repeats the lookup, and the
    // caller has to handle null.
    if (!mesh) return nullptr;
    auto geometry = std::make_shared<CollisionMesh>();
    geometry->vertices = mesh->Vertices();
    // Collision triangles use int indices where the render mesh has unsigned ones, so they are
    // converted one at a time. The order is kept, and with it the corners and winding of each
    // triangle.
    for (std::uint32_t index : mesh->Triangles()) geometry->triangles.push_back(static_cast<int>(index));
    geometry->uv = mesh->Uv();
    geometry->uv2 = mesh->Uv2();
    // The map and the caller share one object. It is filled completely before it is stored, and
    // later users receive it as const, so colliders naming the same mesh can use it together.
    made.emplace(std::string(name), geometry);
    return geometry;
}
}  // namespace

void RegisterEngineTypes() {
    static bool registered = false;
    if (registered) return;
    // Set before the work begins, so a call made from within the registration would return at once
    // instead of starting over.
    registered = true;

    // The order of frame systems within a phase is settled in there; the order of the component
    // lines below is a grouping by subject.
    RegisterFrameSystems();
    using Types = ComponentTypes;

    // physics
    Types::Register<Rigidbody>("Rigidbody");
    // The string is written separately from the C++ type, so renaming a class leaves its
    // registered name alone. Changing the string changes the name that lookups must use.
    Types::Register<BoxCollider>("BoxCollider");
    Types::Register<SphereCollider>("SphereCollider");
    Types::Register<CapsuleCollider>("CapsuleCollider");
    Types::Register<MeshCollider>("MeshCollider");
    // Passes a plain function pointer, which reaches CollisionMeshOf although it is local to this
    // file. It has to be in place before a mesh collider asks for geometry by name.
    MeshCollider::SetMeshSource(&CollisionMeshOf);
    Types::Register<HingeJoint>("HingeJoint");
    Types::Register<FixedJoint>("FixedJoint");
    Types::Register<SpringJoint>("SpringJoint");
    Types::Register<CharacterJoint>("CharacterJoint");
    Types::Register<ConfigurableJoint>("ConfigurableJoint");

    // render
    Types::Register<Camera>("Camera");
    Types::Register<Light>("Light");
    Types::Register<MeshFilter>("MeshFilter");
    Types::Register<MeshRenderer>("MeshRenderer");
    Types::Register<SkinnedMeshRenderer>("SkinnedMeshRenderer");
    Types::Register<SpriteRenderer>("SpriteRenderer");
    Types::Register<SpriteLibrary>("SpriteLibrary");
    Types::Register<SpriteResolver>("SpriteResolver");
    Types::Register<LineRenderer>("LineRenderer");
    Types::Register<TrailRenderer>("TrailRenderer");
    Types::Register<SortingGroup>("SortingGroup");
    Types::Register<Outline>("Outline");
    // Each Op ties an operation name to a member function on the registration just made. Renaming
    // the method breaks the build here, while the string can stay as it is.
    Types::Register<ParticleSystem>("ParticleSystem")
        .Op("Play", &ParticleSystem::Play)
        .Op("Stop", &ParticleSystem::Stop);

    // ui
    Types::Register<RectTransform>("RectTransform");
    Types::Register<Canvas>("Canvas");
    Types::Register<ColliderRaycaster>("ColliderRaycaster");
    Types::Register<CanvasGroup>("CanvasGroup");
    // An operation takes the method itself, so calling SetFillAmount by name runs the same code as
    // a direct call.
    Types::Register<Image>("Image")
        .Op("SetNativeSize", &Image::SetNativeSize)
        .Op("SetFillAmount", &Image::SetFillAmount);
    Types::Register<RawImage>("RawImage");
    Types::Register<Text>("Text").Op("SetText", &Text::SetText);
    Types::Register<Mask>("Mask");
    Types::Register<Button>("Button").Op("Press", &Button::Press);
    Types::Register<Toggle>("Toggle").Op("SetIsOn", &Toggle::SetIsOn);
    Types::Register<ToggleGroup>("ToggleGroup");
    Types::Register<Dropdown>("Dropdown").Op("SetValue", &Dropdown::SetValue);
    Types::Register<InputField>("InputField").Op("SetText", &InputField::SetText);
    Types::Register<ScrollRect>("ScrollRect");
    // This type and the vertical one share the header HorizontalOrVerticalLayoutGroup.h but are
    // registered as two separate components; the common part gets no name of its own here.
    Types::Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    Types::Register<VerticalLayoutGroup>("VerticalLayoutGroup");
    Types::Register<GridLayoutGroup>("GridLayoutGroup");
    Types::Register<LayoutElement>("LayoutElement");
    Types::Register<ContentSizeFitter>("ContentSizeFitter");

    // anim
    Types::Register<Animator>("Animator").Op("Rebind", &Animator::Rebind);

    // audio
    Types::Register<AudioSource>("AudioSource")
        .Op("Play", &AudioSource::Play)
        .Op("Stop", &AudioSource::Stop)
        .Op("Pause", &AudioSource::Pause);

    // outside services
    Types::Register<SceneAdPlacement>("SceneAdPlacement");

    // Input sits below the cameras: pointer events on colliders cast through the main camera.
    PointerColliderSystem::SetPointerRay(&Camera::MainScreenPointToRay);
}

}  // namespace engine
