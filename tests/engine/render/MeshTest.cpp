/*
 * Checks the geometry that meshes hold, with no world or renderer involved. The built-in
 * primitives must be whole, of a known size and wound the right way round. A hand-made triangle
 * then shows that vertices can be replaced in place, and that an index list which does not fit is
 * refused. Results are read back through the mesh's own accessors.
 */
#include "engine/render/Mesh.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

TEST(MeshTest, PrimitivesAreWholeAndUnitSized) {
    struct Case {
        const char* name;
        Vector3 size;
    } cases[] = {{"Cube", {1, 1, 1}},    {"Sphere", {1, 1, 1}},  {"Cylinder", {1, 2, 1}},
                 {"Capsule", {1, 2, 1}}, {"Plane", {10, 0, 10}}, {"Quad", {1, 1, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto mesh = Mesh::Primitive(c.name);
        // Stops the test on a null mesh, since the lines below dereference it.
        ASSERT_TRUE(mesh);
        EXPECT_EQ(mesh->Name, c.name);
        EXPECT_EQ(mesh->Triangles().size() % 3, 0u);
        EXPECT_GT(mesh->Triangles().size(), 0u);
        // An index equal to the vertex count is already one past the end, hence strictly less
        // than.
        for (auto index : mesh->Triangles()) ASSERT_LT(index, static_cast<unsigned>(mesh->VertexCount()));
        EXPECT_EQ(mesh->Normals().size(), mesh->Vertices().size());
        EXPECT_EQ(mesh->Uv().size(), mesh->Vertices().size());
        EXPECT_EQ(mesh->Tangents().size(), mesh->Vertices().size());
        const Vector3 size = mesh->GetBounds().Size();
        EXPECT_NEAR(size.x, c.size.x, 1e-3f);
        EXPECT_NEAR(size.y, c.size.y, 1e-3f);
        EXPECT_NEAR(size.z, c.size.z, 1e-3f);
        // Centred on the origin, so the cube spans -0.5 to 0.5 on each axis.
        EXPECT_NEAR(mesh->GetBounds().center.Magnitude(), 0, 1e-4f);
        for (const Vector3& n : mesh->Normals()) ASSERT_NEAR(n.Magnitude(), 1, 1e-3f);
    }
    EXPECT_EQ(Mesh::Primitive("Cube"), Mesh::Primitive(PrimitiveType::Cube));
    EXPECT_FALSE(Mesh::Primitive("Teapot"));
}

TEST(MeshTest, FrontFacesWindClockwiseSeenFromOutside) {
    // Left-handed: a face whose normal points at the viewer winds clockwise, so Cross(b-a, c-a)
    // points along the normal.
    for (const char* name : {"Cube", "Sphere", "Quad"}) {
        SCOPED_TRACE(name);
        auto mesh = Mesh::Primitive(name);
        const auto& v = mesh->Vertices();
        const auto& t = mesh->Triangles();
        for (size_t i = 0; i < t.size(); i += 3) {
            const Vector3 face = Vector3::Cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
            // A triangle with two corners in one place has a zero cross product, which points
            // nowhere and would fail the strict comparison below.
            if (face.SqrMagnitude() < 1e-10f) continue;  // the sphere's poles
            ASSERT_GT(Vector3::Dot(face, mesh->Normals()[t[i]]), 0) << "triangle " << i / 3;
        }
    }
}

TEST(MeshTest, RebuildingAtTheSameSizeReusesStorage) {
    Mesh mesh;
    std::vector<Vector3> vertices{{0, 0, 0}, {0, 1, 0}, {1, 1, 0}};
    mesh.SetVertices(vertices);
    mesh.SetTriangles({0, 1, 2});
    const Vector3* storage = mesh.Vertices().data();
    const auto version = mesh.Version();
    // The count stays at three, so indices 0, 1, 2 remain valid; only the largest x grows, from 1
    // to 3.
    vertices[2] = {3, 2, 0};
    mesh.SetVertices(vertices);
    EXPECT_EQ(mesh.Vertices().data(), storage);
    EXPECT_GT(mesh.Version(), version);
    EXPECT_FLOAT_EQ(mesh.GetBounds().Max().x, 3);
    // Cross((0, 1, 0), (3, 2, 0)) is (0, 0, -3), which normalises to z = -1.
    mesh.RecalculateNormals();
    EXPECT_NEAR(mesh.Normals()[0].z, -1, 1e-5f);  // faces the camera at negative z
}

TEST(MeshTest, RefusesTrianglesThatDoNotFit) {
    Mesh mesh;
    mesh.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}});
    LogCapture log;
    // Index 3 is one past the last of three vertices, and the next call's two indices are no whole
    // triangle. Each call logs one error and stores nothing.
    mesh.SetTriangles({0, 1, 3});
    mesh.SetTriangles({0, 1});
    EXPECT_TRUE(mesh.Triangles().empty());
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

}  // namespace
}  // namespace engine
