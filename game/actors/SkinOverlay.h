#pragma once

// The skin overlay shared by worm and fruit characters: a skin template's pieces attach to the
// character's body parts of the same bone kind, may hide or recolour them and follow them.

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"
#include "engine/render/SpriteRenderer.h"

/// A sprite of a character's body, tagged with its bone kind.
template <class BoneType>
struct SkinBodyPart {
    engine::Ref<engine::SpriteRenderer> _partRender;
    engine::Ref<engine::Transform> _partTransform;
    BoneType _boneType{};
    engine::Color _defColor = engine::Color::White();

    engine::SpriteRenderer* Render() const { return _partRender.Get(); }
    engine::Transform* PartTransform() const { return _partTransform.Get(); }
    BoneType Type() const { return _boneType; }
    engine::Color DefColor() const { return _defColor; }

    /// Remembers the sprite's colour; white without a sprite.
    void Init() { _defColor = Render() ? Render()->color : engine::Color::White(); }
    /// Shows the sprite again in its remembered colour.
    void Reset() {
        if (engine::SpriteRenderer* render = Render()) {
            render->SetEnabled(true);
            render->color = _defColor;
        }
    }

    template <class V>
    void Fields(V& v) {
        v("_partRender", _partRender);
        v("_partTransform", _partTransform);
        v("_boneType", _boneType);
        v("_defColor", _defColor);
    }
};

/// One piece of a skin template and what it does to the body parts of its bone kind.
template <class BoneType>
struct SkinOverlayPart {
    engine::Ref<engine::SpriteRenderer> _part;
    BoneType _boneType{};
    bool _isDisableSource = false;
    bool _isFallowPosition = false;
    engine::Vector3 _positionOffset;
    bool _isFallowRotation = false;
    engine::Vector3 _rotationOffset;
    bool _isChangeColor = false;
    engine::Color _color = engine::Color::White();

    engine::SpriteRenderer* Part() const { return _part.Get(); }
    BoneType Type() const { return _boneType; }
    bool IsDisableSource() const { return _isDisableSource; }
    bool IsFallowPosition() const { return _isFallowPosition; }
    const engine::Vector3& PositionOffset() const { return _positionOffset; }
    bool IsFallowRotation() const { return _isFallowRotation; }
    const engine::Vector3& RotationOffset() const { return _rotationOffset; }
    bool IsChangeColor() const { return _isChangeColor; }
    engine::Color Color() const { return _color; }

    template <class V>
    void Fields(V& v) {
        v("_part", _part);
        v("_boneType", _boneType);
        v("_isDisableSource", _isDisableSource);
        v("_isFallowPosition", _isFallowPosition);
        v("_positionOffset", _positionOffset);
        v("_isFallowRotation", _isFallowRotation);
        v("_rotationOffset", _rotationOffset);
        v("_isChangeColor", _isChangeColor);
        v("_color", _color);
    }
};

/// The component on a skin template. `Owner` is the character it dresses, whose `Parts()`
/// lists its body parts.
template <class Owner, class BoneType>
class SkinOverlay : public engine::Behaviour {
public:
    using Piece = SkinOverlayPart<BoneType>;
    using BodyPart = SkinBodyPart<BoneType>;

    const std::vector<Piece>& Parts() const { return _parts; }

    /// Applies every piece to every body part of its bone kind.
    void Init(Owner& owner) {
        _owner = &owner;
        _fallowPositions.clear();
        _fallowRotations.clear();
        for (size_t p = 0; p < _parts.size(); ++p) {
            const Piece& piece = _parts[p];
            for (BodyPart& body : owner.Parts()) {
                if (body.Type() != piece.Type()) continue;
                if (engine::SpriteRenderer* render = body.Render()) render->SetEnabled(!piece.IsDisableSource());
                if (body.PartTransform()) {
                    if (piece.IsFallowPosition()) _fallowPositions.emplace_back(p, body._partTransform);
                    if (piece.IsFallowRotation()) _fallowRotations.emplace_back(p, body._partTransform);
                }
                if (piece.IsChangeColor())
                    if (engine::SpriteRenderer* render = body.Render()) render->color = piece.Color();
            }
        }
    }

    void Update() override {
        for (const auto& [index, body] : _fallowPositions) {
            engine::SpriteRenderer* piece = _parts[index].Part();
            engine::Transform* target = body.Get();
            if (!piece || !target) continue;
            engine::Transform& node = piece->GetTransform();
            node.SetPosition(target->Position());
            node.SetLocalPosition(node.LocalPosition() + _parts[index].PositionOffset());
        }
        for (const auto& [index, body] : _fallowRotations) {
            engine::SpriteRenderer* piece = _parts[index].Part();
            engine::Transform* target = body.Get();
            if (!piece || !target) continue;
            engine::Transform& node = piece->GetTransform();
            node.SetRotation(target->Rotation());
            node.SetLocalEulerAngles(node.LocalEulerAngles() + _parts[index].RotationOffset());
        }
    }

    template <class V>
    void Fields(V& v) {
        v("_parts", _parts);
    }

protected:
    std::vector<Piece> _parts;
    engine::Ref<Owner> _owner;
    /// Pairs (piece index, body part node).
    std::vector<std::pair<size_t, engine::Ref<engine::Transform>>> _fallowPositions;
    std::vector<std::pair<size_t, engine::Ref<engine::Transform>>> _fallowRotations;
};

/// Dresses `owner` in the skin template at `path`: the container's old overlay goes, the body
/// parts are reset, and the template (when it exists) is instantiated under the container and
/// applied. Returns the new overlay, or null.
template <class Skin, class Owner>
Skin* ApplySkinTemplate(Owner& owner, engine::Transform* container, const std::string& path);
