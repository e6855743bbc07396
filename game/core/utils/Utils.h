#pragma once

#include <chrono>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "engine/serial/Serial.h"

namespace engine {
class Camera;
class Canvas;
}  // namespace engine

/// Shared helpers of every subsystem. Holds no state.
class Utils {
public:
    enum class MoveType : int { OnlyX = 0, OnlyY = 1, Free = 2 };
    enum class RotateType : int { OnlyX = 0, OnlyY = 1, Free = 2 };
    enum class MoveDirection : int { Left = 0, Right = 1, Down = 2, Top = 3 };
    /// When a mover advances: in each physics step, after each frame's updates, in each frame.
    enum class UpdateType : int { FixedUpdate = 0, LateUpdate = 1, Update = 2 };

    enum class Formatting { None, Indented };

    // JSON text. Polymorphic record pointers carry a "$type" naming a registered record type;
    // a name read back resolves only against that closed registry.

    template <class T>
    static std::string ToJson(const T& obj, Formatting formatting = Formatting::None) {
        const engine::Json json = engine::ToJson(obj);
        return formatting == Formatting::Indented ? json.dump(2, ' ', false, engine::Json::error_handler_t::replace)
                                                  : engine::DumpCompact(json);
    }
    /// Throws std::runtime_error naming what was wrong (bad JSON, a wrong shape, an unknown
    /// "$type"); logs nothing, so callers decide how a failure reads.
    template <class T>
    static T FromJson(std::string_view str) {
        std::string error;
        engine::Json json;
        if (!engine::ParseJson(str, "json", json, error)) throw std::runtime_error(error);
        engine::ReadContext ctx;
        ctx.Source = "json";
        ctx.Quiet = true;
        T value{};
        if constexpr (engine::SerialRecord<T>) engine::ReadFields(json, value, ctx);
        else engine::ReadValue(json, value, ctx);
        if (ctx.Errors > 0) throw std::runtime_error(ctx.FirstError);
        return value;
    }
    /// A deep copy through compact JSON.
    template <class T>
    static T Copy(const T& a) {
        return FromJson<T>(ToJson(a));
    }

    static std::string Base64Encode(std::string_view plainText);
    /// Throws std::invalid_argument on text that is not standard Base64.
    static std::string Base64Decode(std::string_view base64EncodedData);

    /// The nearest multiple of 0.5, ties of the doubled value going to even. n is not read.
    static double RoundToHalf(double val, int n = 0);

    // The static settings' debug switches call these; they have no effect.
    static bool HasSybmols(std::string_view) { return false; }
    static void AddSybmols(std::string_view) {}
    static void RemoveSymbol(std::string_view) {}

    // Random choice, drawn from the engine's generator.

    /// The list must not be empty.
    template <class T>
    static const T& RandomElement(const std::vector<T>& array) {
        return array[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(array.size())))];
    }
    /// `val` for an absent or empty list, without drawing a number.
    template <class T>
    static T DefaultRandomElement(const std::vector<T>* array, T val) {
        return array && !array->empty() ? RandomElement(*array) : val;
    }
    /// Fisher–Yates with a fresh generator seeded from the clock, not the engine's generator.
    template <class T>
    static void ShuffleList(std::vector<T>& list) {
        if (list.size() < 2) return;
        std::mt19937 generator(static_cast<unsigned>(std::random_device{}()) ^
                               static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()));
        for (size_t n = list.size(); n > 1;) {
            const size_t k = std::uniform_int_distribution<size_t>(0, n - 1)(generator);
            --n;
            std::swap(list[k], list[n]);
        }
    }
    /// The same elements in the same order (shared, not copied, for pointers).
    template <class T>
    static std::vector<T> ToArraySaveReferences(const std::vector<T>& list) {
        return list;
    }

    // Scene objects.

    /// obj and every descendant, inactive ones included.
    static void SetLayerToAll(engine::GameObject& obj, int layer);
    /// Destroys each child's object at the end of the frame, except those in `exception`.
    static void ClearChildObjects(engine::Transform& transform,
                                  const std::vector<engine::Transform*>* exception = nullptr);
    static void ClearChildObjectsImmidiately(engine::Transform& transform);
    static void ClearChildObjectsNow(engine::Transform& transform) { ClearChildObjectsImmidiately(transform); }
    /// A copy of the object at the scene root.
    static engine::GameObject* SpawnPrefabOfInstance(const engine::GameObject& ob);
    /// The names (without folder and extension) of every file below `path`; empty when missing.
    static std::vector<std::string> GetAllFilesInInnerDictionary(const std::filesystem::path& path);

    // Ray casts; a layer is a bit mask of physics layers. A missing camera is a miss.

    /// The object of every collider on the segment from `place` to `pos`, nearest first.
    static std::vector<engine::GameObject*> RayCastAllFrom(const engine::Vector3& place, const engine::Vector3& pos,
                                                           int layer);
    /// The same into `found` (cleared first), so a caller that casts every frame allocates nothing.
    static void RayCastAllFrom(const engine::Vector3& place, const engine::Vector3& pos, int layer,
                               std::vector<engine::GameObject*>& found);
    /// Along the camera's ray through the screen point, over 1000 units.
    static std::vector<engine::GameObject*> RayCastAllFromCamera(const engine::Camera* camera,
                                                                 const engine::Vector3& pos, int layer);
    /// The nearest hit of the camera's ray through the screen point, over 1000 units; null on a miss.
    static engine::GameObject* RayCastFromCamera(const engine::Camera* camera, const engine::Vector3& pos, int layer);
    static engine::GameObject* RayCastFromCamera(const engine::Camera* camera, const engine::Vector3& pos);
    /// On a miss `hitPoint` is an empty record.
    static engine::GameObject* RayCastFromCamera(const engine::Camera* camera, const engine::Vector3& pos,
                                                 engine::RaycastHit& hitPoint);
    /// On a miss `returnPos` is the zero vector.
    static bool RayCastFromCamera(const engine::Camera* camera, const engine::Vector3& pos, engine::Vector3& returnPos,
                                  int layer);

    // Canvas conversions.

    /// The world position, on the canvas's own plane, of the screen point as the canvas sees it.
    static engine::Vector3 ScreenToUISpace(const engine::Canvas& parentCanvas, const engine::Vector3& screenPos);
    /// The world point as the scene's main camera shows it, placed on the canvas; without a
    /// main camera, the canvas's own origin.
    static engine::Vector3 WorldToUISpace(const engine::Canvas& parentCanvas, const engine::Vector3& worldPos);
    /// A canvas without a camera takes the UI camera (the object tagged "UiCamera"), else the
    /// main camera.
    static void RefreshCanvasCamera(engine::Canvas& canvas);

    // Rotations toward a point in the x/y plane: the up axis turns toward it.

    /// The look angle of pos seen from `from`, in degrees: atan2 of the offset, minus 90.
    static float LookAngle(const engine::Vector3& from, const engine::Vector3& pos);
    static engine::Quaternion RotateZ(const engine::Vector3& from, const engine::Vector3& pos);
    /// (0, 0, θ) with θ in [0, 360).
    static engine::Vector3 RotateZVec(const engine::Vector3& from, const engine::Vector3& pos);
    static engine::Quaternion RotateZReturn(const engine::Transform& t, const engine::Vector3& pos);
    static void RotateZ(engine::Transform& t, const engine::Vector3& pos);
    /// The up axis points away from pos.
    static void RotateReverseZ(engine::Transform& t, const engine::Vector3& pos);
    /// Part of the way (percent clamped to [0, 1]) from the current rotation.
    static void RotateZ(engine::Transform& t, const engine::Vector3& pos, float percent);
    static void RotateReverseZ(engine::Transform& t, const engine::Vector3& pos, float percent);
    static engine::Quaternion RotateZReturn(const engine::Transform& t, const engine::Vector3& pos, float percent);
    /// Turns by at most `dist` degrees toward the look rotation.
    static void RotateZSmooth(engine::Transform& t, const engine::Vector3& pos, float dist);
    /// As RotateZSmooth, about the y axis.
    static void RotateYSmooth(engine::Transform& t, const engine::Vector3& pos, float dist);
    /// As RotateYSmooth, written as the local rotation.
    static void RotateYSmoothLocal(engine::Transform& t, const engine::Vector3& pos, float dist);
    /// From q toward r by at most `dist` degrees (r itself when they nearly agree).
    static engine::Quaternion TurnTowards(const engine::Quaternion& q, const engine::Quaternion& r, float dist);
};
