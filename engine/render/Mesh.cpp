/*
 * Checks and stores mesh data, derives bounds and normals, and builds the six primitives. The
 * setters, Clear and RecalculateNormals each take a new version number, which is how a change
 * shows. Vertices must be set before triangles, because indices are checked against the vertices
 * present. A primitive is gathered in a Builder, whose Finish passes it through the same setters;
 * the first request for one builds all six, and later requests share them.
 */
#include "engine/render/Mesh.h"

#include <array>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/math/Mathf.h"

namespace engine {

void Mesh::SetTriangles(const std::vector<std::uint32_t>& triangles) {
    if (triangles.size() % 3 != 0) {
        Log::Error("Mesh '" + Name + "': triangle indices must come in threes");
        return;
    }
    // The whole list is checked before anything is assigned, so a refused list leaves the old
    // triangles and version in place. With 4 vertices, index 3 passes and index 4 is refused.
    for (std::uint32_t index : triangles)
        if (index >= _vertices.size()) {
            Log::Error("Mesh '" + Name + "': triangle index " + std::to_string(index) + " is out of range");
            return;
        }
    Assign(_triangles, triangles);
}

void Mesh::Clear() {
    _vertices.clear();
    _normals.clear();
    _tangents.clear();
    _uv0.clear();
    _uv1.clear();
    _triangles.clear();
    _bounds = {};
    _version = NextResourceVersion();
}

void Mesh::RecalculateBounds() {
    // Without vertices there is no first one to start the minimum and maximum from.
    if (_vertices.empty()) {
        _bounds = {};
        return;
    }
    Vector3 low = _vertices[0], high = _vertices[0];
    for (const Vector3& v : _vertices) {
        low = Vector3::Min(low, v);
        high = Vector3::Max(high, v);
    }
    // Passes the middle and the full size: corners (-1, 0, 0) and (3, 2, 0) give centre (1, 1, 0)
    // and size (4, 2, 0).
    _bounds = Bounds((low + high) * 0.5f, high - low);
}

void Mesh::RecalculateNormals() {
    // The faces are summed into these entries, so they have to start at zero, one for each vertex.
    _normals.assign(_vertices.size(), Vector3::Zero());
    for (size_t i = 0; i + 2 < _triangles.size(); i += 3) {
        const Vector3 a = _vertices[_triangles[i]], b = _vertices[_triangles[i + 1]], c = _vertices[_triangles[i + 2]];
        // The cross product is as long as twice the triangle's area, so it is left unnormalised:
        // right-angled sides of 2 and 3 weigh 6, sides of 1 and 1 weigh 1.
        const Vector3 face = Vector3::Cross(b - a, c - a);  // area-weighted
        // Smoothing happens only where triangles share an index. Vertices repeated at the same
        // position, as at the cube's corners, keep a hard edge.
        for (int k = 0; k < 3; ++k) _normals[_triangles[i + k]] = _normals[_triangles[i + k]] + face;
    }
    for (Vector3& n : _normals) n = n.Normalized();
    _version = NextResourceVersion();
}

namespace {

// Gathers geometry before it becomes a mesh. The position, normal and texture arrays run in
// parallel, so vertices go in through Add, which returns the index that triangles use.
struct Builder {
    std::vector<Vector3> vertices, normals;
    std::vector<Vector2> uv;
    std::vector<std::uint32_t> triangles;

    std::uint32_t Add(Vector3 position, Vector3 normal, Vector2 texture) {
        vertices.push_back(position);
        normals.push_back(normal);
        uv.push_back(texture);
        return static_cast<std::uint32_t>(vertices.size() - 1);
    }
    // Clockwise as seen from the side the normal points to (left-handed, front faces clockwise).
    void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        triangles.insert(triangles.end(), {a, b, c, a, c, d});
    }
    std::shared_ptr<Mesh> Finish(std::string name) {
        auto mesh = std::make_shared<Mesh>();
        mesh->Name = std::move(name);
        // Vertices go in before the triangles; on an empty mesh SetTriangles would refuse every
        // index.
        mesh->SetVertices(vertices);
        mesh->SetNormals(normals);
        mesh->SetUv(uv);
        // The unwrap serves as the second set too, what paint-on-the-surface effects read from
        // ray hits.
        mesh->SetUv2(uv);
        mesh->SetTriangles(triangles);
        std::vector<Vector4> tangents;
        // Up crossed with a nearly vertical normal is almost zero and gives no steady direction,
        // so such normals take Right.
        for (const Vector3& n : normals) {
            // Any unit vector across the normal serves the simple shaders here.
            const Vector3 across = std::fabs(n.y) < 0.99f ? Vector3::Cross(Vector3::Up(), n) : Vector3::Right();
            tangents.emplace_back(across.Normalized(), -1.0f);
        }
        mesh->SetTangents(tangents);
        return mesh;
    }
    // A surface of revolution around y: rings of (radius, height, v) from bottom to top.
    void Revolve(const std::vector<std::array<float, 4>>& rings, int segments) {
        // Each ring: radius, y, v, and the normal's y part (the rest points outward).
        const std::uint32_t first = static_cast<std::uint32_t>(vertices.size());
        // Each ring gets segments + 1 vertices. The last repeats the first one's position with u =
        // 1 instead of 0, so the texture ends at the seam rather than running backwards across the
        // last segment.
        for (const auto& [radius, y, v, ny] : rings)
            for (int s = 0; s <= segments; ++s) {
                const float angle = 2 * Mathf::PI * s / segments;
                // Starts at negative z and turns towards positive x, which makes the quads below
                // clockwise from outside.
                const float x = std::sin(angle), z = -std::cos(angle);
                // Completes the normal to unit length: ny = 0.6 leaves 0.8 outward. The clamp
                // keeps rounding in ny from putting a negative number under the root.
                const float outward = std::sqrt(std::max(0.0f, 1 - ny * ny));
                Add({x * radius, y, z * radius}, Vector3(x * outward, ny, z * outward).Normalized(),
                    {static_cast<float>(s) / segments, v});
            }
        const std::uint32_t stride = static_cast<std::uint32_t>(segments + 1);
        for (std::uint32_t r = 0; r + 1 < rings.size(); ++r)
            for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
                // Lower left corner of the cell. With 24 segments the stride is 25, so ring 1,
                // segment 2 gives 27, and the quad is 27, 52, 53, 28 when first is 0.
                const std::uint32_t a = first + r * stride + s;
                Quad(a, a + stride, a + stride + 1, a + 1);
            }
    }
    void Disc(float y, float radius, float ny, int segments) {
        // The disc adds a rim of its own instead of using the wall's, since its normals point
        // along y and the edge must stay sharp.
        const std::uint32_t centre = Add({0, y, 0}, {0, ny, 0}, {0.5f, 0.5f});
        const std::uint32_t first = static_cast<std::uint32_t>(vertices.size());
        for (int s = 0; s <= segments; ++s) {
            const float angle = 2 * Mathf::PI * s / segments;
            Add({std::sin(angle) * radius, y, -std::cos(angle) * radius}, {0, ny, 0},
                {0.5f + std::sin(angle) * 0.5f, 0.5f - std::cos(angle) * 0.5f});
        }
        for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s) {
            if (ny > 0) triangles.insert(triangles.end(), {centre, first + s, first + s + 1});
            else triangles.insert(triangles.end(), {centre, first + s + 1, first + s});
        }
    }
};

std::shared_ptr<Mesh> MakeCube() {
    Builder b;
    const Vector3 normals[6] = {{0, 0, -1}, {0, 0, 1}, {-1, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, -1, 0}};
    // Four new vertices a face, 24 in all, so that each face keeps its flat normal.
    for (const Vector3& n : normals) {
        // Two axes across the face, chosen so the winding is clockwise seen from outside.
        const Vector3 up = std::fabs(n.y) > 0.5f ? Vector3(0, 0, n.y) : Vector3::Up();
        // For the face at negative z, up is (0, 1, 0) and right becomes (1, 0, 0), so the first
        // corner is (-0.5, -0.5, -0.5), the lower left seen from outside.
        const Vector3 right = Vector3::Cross(n, up);
        const std::uint32_t first = b.Add((n - right - up) * 0.5f, n, {0, 0});
        b.Add((n - right + up) * 0.5f, n, {0, 1});
        b.Add((n + right + up) * 0.5f, n, {1, 1});
        b.Add((n + right - up) * 0.5f, n, {1, 0});
        b.Quad(first, first + 1, first + 2, first + 3);
    }
    return b.Finish("Cube");
}

std::shared_ptr<Mesh> MakeRound(PrimitiveType type) {
    Builder b;
    constexpr int Segments = 24;
    constexpr int Rings = 16;
    std::vector<std::array<float, 4>> rings;
    if (type == PrimitiveType::Sphere) {
        for (int r = 0; r <= Rings; ++r) {
            // Latitude from -90 to 90 degrees. Its sine serves as the normal's y too, because a
            // sphere's normal points straight away from the centre.
            const float phi = Mathf::PI * r / Rings - Mathf::PI / 2;
            rings.push_back({0.5f * std::cos(phi), 0.5f * std::sin(phi), static_cast<float>(r) / Rings, std::sin(phi)});
        }
        b.Revolve(rings, Segments);
        return b.Finish("Sphere");
    }
    if (type == PrimitiveType::Cylinder) {
        b.Revolve({{0.5f, -1, 0, 0}, {0.5f, 1, 1, 0}}, Segments);
        b.Disc(1, 0.5f, 1, Segments);
        b.Disc(-1, 0.5f, -1, Segments);
        return b.Finish("Cylinder");
    }
    // Capsule: height 2, radius 0.5, hemispheres joined by a straight band.
    for (int half = 0; half < 2; ++half)
        for (int r = 0; r <= Rings / 2; ++r) {
            // Both halves contain the equator: the lower ends at y = -0.5 and the upper starts at
            // y = 0.5, both at radius 0.5. The quads Revolve puts between these two rings are the
            // straight band.
            const float phi = Mathf::PI * (r + half * Rings / 2) / Rings - Mathf::PI / 2;
            const float y = 0.5f * std::sin(phi) + (half ? 0.5f : -0.5f);
            rings.push_back({0.5f * std::cos(phi), y, (y + 1) / 2, std::sin(phi)});
        }
    b.Revolve(rings, Segments);
    return b.Finish("Capsule");
}

std::shared_ptr<Mesh> MakeFlat(PrimitiveType type) {
    Builder b;
    if (type == PrimitiveType::Quad) {
        // Faces the camera at negative z.
        b.Add({-0.5f, -0.5f, 0}, {0, 0, -1}, {0, 0});
        b.Add({-0.5f, 0.5f, 0}, {0, 0, -1}, {0, 1});
        b.Add({0.5f, 0.5f, 0}, {0, 0, -1}, {1, 1});
        b.Add({0.5f, -0.5f, 0}, {0, 0, -1}, {1, 0});
        b.Quad(0, 1, 2, 3);
        return b.Finish("Quad");
    }
    constexpr int Cells = 10;
    // Ten cells need 11 vertices a side, 121 in all, from -5 to 5 on x and z.
    for (int z = 0; z <= Cells; ++z)
        for (int x = 0; x <= Cells; ++x)
            b.Add({x - Cells / 2.0f, 0, z - Cells / 2.0f}, {0, 1, 0},
                  {static_cast<float>(x) / Cells, static_cast<float>(z) / Cells});
    for (std::uint32_t z = 0; z < Cells; ++z)
        for (std::uint32_t x = 0; x < Cells; ++x) {
            // Rows are 11 apart: z = 1, x = 2 gives 13 and the quad 13, 24, 25, 14.
            const std::uint32_t a = z * (Cells + 1) + x;
            b.Quad(a, a + Cells + 1, a + Cells + 2, a + 1);
        }
    return b.Finish("Plane");
}

}  // namespace

std::shared_ptr<Mesh> Mesh::Primitive(PrimitiveType type) {
    // The order must match PrimitiveType, whose value is the index.
    static const std::array<std::shared_ptr<Mesh>, 6> primitives = {
        MakeRound(PrimitiveType::Sphere),   MakeRound(PrimitiveType::Capsule),
        MakeRound(PrimitiveType::Cylinder), MakeCube(),
        MakeFlat(PrimitiveType::Plane),     MakeFlat(PrimitiveType::Quad)};
    return primitives[static_cast<size_t>(type)];
}

std::shared_ptr<Mesh> Mesh::Primitive(std::string_view name) {
    // Also in PrimitiveType order, since the position found is cast to the enum.
    static constexpr std::array<std::string_view, 6> names = {"Sphere", "Capsule", "Cylinder", "Cube", "Plane", "Quad"};
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return Primitive(static_cast<PrimitiveType>(i));
    return nullptr;
}

bool FieldCodec<std::shared_ptr<Mesh>>::Read(const Json& in, std::shared_ptr<Mesh>& value, ReadContext& ctx) {
    if (in.is_null()) {
        value.reset();
        return true;
    }
    if (!in.is_string()) return false;
    auto mesh = Mesh::Primitive(in.get_ref<const std::string&>());
    // An unknown name is reported here and still returns true, leaving the value as it was; false
    // is kept for JSON of the wrong type.
    if (!mesh) ctx.Error("no primitive mesh is called '" + in.get<std::string>() + "'");
    else value = std::move(mesh);
    return true;
}

void FieldCodec<std::shared_ptr<Mesh>>::Write(Json& out, const std::shared_ptr<Mesh>& value, WriteContext&) {
    // Only the name is written, never the geometry.
    if (value) out = value->Name;
    else out = nullptr;
}

}  // namespace engine
