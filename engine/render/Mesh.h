#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math/Bounds.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/core/math/Vector4.h"
#include "engine/render/ResourceVersion.h"
#include "engine/serial/Serial.h"

namespace engine {

enum class PrimitiveType { Sphere, Capsule, Cylinder, Cube, Plane, Quad };

/// Triangles with per-vertex attributes. Setting attributes of the same size again reuses the
/// storage, so a mesh rebuilt every frame allocates nothing.
class Mesh {
public:
    std::string Name;

    const std::vector<Vector3>& Vertices() const { return _vertices; }
    const std::vector<Vector3>& Normals() const { return _normals; }
    const std::vector<Vector4>& Tangents() const { return _tangents; }
    const std::vector<Vector2>& Uv() const { return _uv0; }
    const std::vector<Vector2>& Uv2() const { return _uv1; }
    const std::vector<std::uint32_t>& Triangles() const { return _triangles; }
    int VertexCount() const { return static_cast<int>(_vertices.size()); }

    void SetVertices(const std::vector<Vector3>& vertices) {
        Assign(_vertices, vertices);
        RecalculateBounds();
    }
    void SetNormals(const std::vector<Vector3>& normals) { Assign(_normals, normals); }
    void SetTangents(const std::vector<Vector4>& tangents) { Assign(_tangents, tangents); }
    void SetUv(const std::vector<Vector2>& uv) { Assign(_uv0, uv); }
    void SetUv2(const std::vector<Vector2>& uv) { Assign(_uv1, uv); }
    /// Indices into the vertices, three a triangle; bad indices are refused (logged).
    void SetTriangles(const std::vector<std::uint32_t>& triangles);
    /// Drops every attribute and triangle, keeping the storage.
    void Clear();

    /// Recomputes the bounds from the vertices (setting vertices does it too).
    void RecalculateBounds();
    /// Smooth normals from the triangles' faces.
    void RecalculateNormals();
    const Bounds& GetBounds() const { return _bounds; }

    /// Counts changes, so that a back end knows when to upload again.
    std::uint32_t Version() const { return _version; }

    /// Shared, unit-sized primitives (cube of side 1, sphere of diameter 1, ...); never modify them.
    static std::shared_ptr<Mesh> Primitive(PrimitiveType type);
    /// "Cube", "Sphere", "Cylinder", "Capsule", "Plane", "Quad"; null otherwise.
    static std::shared_ptr<Mesh> Primitive(std::string_view name);

private:
    template <class T>
    void Assign(std::vector<T>& target, const std::vector<T>& source) {
        target.assign(source.begin(), source.end());
        _version = NextResourceVersion();
    }

    std::vector<Vector3> _vertices;
    std::vector<Vector3> _normals;
    std::vector<Vector4> _tangents;
    std::vector<Vector2> _uv0;
    std::vector<Vector2> _uv1;
    std::vector<std::uint32_t> _triangles;
    Bounds _bounds;
    std::uint32_t _version = NextResourceVersion();
};

/// A mesh field names a primitive ("Cube"); null is none.
template <>
struct FieldCodec<std::shared_ptr<Mesh>> {
    static constexpr std::string_view Expected = "a primitive name";
    static bool Read(const Json& in, std::shared_ptr<Mesh>& value, ReadContext& ctx);
    static void Write(Json& out, const std::shared_ptr<Mesh>& value, WriteContext&);
};

}  // namespace engine
