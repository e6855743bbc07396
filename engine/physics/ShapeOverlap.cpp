/*
 * Decides whether two Bullet shapes touch or cross, without building contact points. FindOverlaps
 * splits each side into parts, drops part pairs whose boxes miss and gives the rest to
 * PartsOverlap, which chooses a convex against convex or a convex against mesh test. ConvexOverlap
 * has direct formulas for boxes and spheres and falls back on GJK; a mesh is walked through
 * TriangleProbe, which feeds each nearby triangle back into ConvexOverlap. Nothing is kept between
 * calls.
 */
#include "engine/physics/ShapeOverlap.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <cmath>

namespace engine::physics_detail {

namespace {

// Beyond means the pair was not tested at all, so it must not be read as Apart.
enum class Answer { Apart, Overlap, Beyond };

// Boxes, spheres and their pairs are exact, as Bullet's own algorithms for them are; the rest
// are the shapes Bullet's convex algorithm sees: their cores rounded by their margins.

bool BoxesOverlap(const btVector3& ha, const btTransform& ta, const btVector3& hb, const btTransform& tb) {
    // Separating axes: the 3 faces of each box and the 9 edge crossings (Gottschalk).
    const btMatrix3x3 r = ta.getBasis().transposeTimes(tb.getBasis());
    // With t and r, box b is expressed in the frame of box a, so a can be treated as axis-aligned
    // and centred on the origin in the tests below.
    const btVector3 t = ta.invXform(tb.getOrigin());
    // When two edges are nearly parallel their cross product nearly vanishes and both sides of the
    // edge test come close to zero. This small addition keeps rounding from reporting a gap there.
    constexpr btScalar parallel = 1e-6f;
    btScalar abs[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) abs[i][j] = std::fabs(r[i][j]) + parallel;
    // Face axes of a: the boxes are apart when the centres lie further from each other than both
    // extents reach. With ha[0] = 1, an unturned b with hb[0] = 1 and t[0] = 2.5, the reach is
    // about 2, so they are apart.
    for (int i = 0; i < 3; ++i)
        if (std::fabs(t[i]) > ha[i] + hb[0] * abs[i][0] + hb[1] * abs[i][1] + hb[2] * abs[i][2]) return false;
    for (int j = 0; j < 3; ++j) {
        // Column j of r is b's axis j seen from a, so d is the centre offset along that axis.
        const btScalar d = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
        if (std::fabs(d) > ha[0] * abs[0][j] + ha[1] * abs[1][j] + ha[2] * abs[2][j] + hb[j]) return false;
    }
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            // The axis is a's edge i crossed with b's edge j. Extents along those two edges drop
            // out, which leaves two terms for each box. The axis is not normalised, but both sides
            // of the comparison scale alike.
            const btScalar ra = ha[i1] * abs[i2][j] + ha[i2] * abs[i1][j];
            const btScalar rb = hb[j1] * abs[i][j2] + hb[j2] * abs[i][j1];
            if (std::fabs(t[i2] * r[i1][j] - t[i1] * r[i2][j]) > ra + rb) return false;
        }
    }
    return true;
}

bool SphereBoxOverlap(btScalar radius, const btVector3& center, const btVector3& half, const btTransform& box) {
    const btVector3 local = box.invXform(center);
    btVector3 nearest = local;
    // Clamping gives the box's nearest point to the centre. With half 1, a local x of 1.5 and
    // radius 0.5, the gap is 0.5 and counts as touching. A centre inside the box clamps to itself,
    // giving distance zero.
    for (int i = 0; i < 3; ++i) nearest[i] = std::fmax(-half[i], std::fmin(local[i], half[i]));
    return (local - nearest).length2() <= radius * radius;
}

bool GjkOverlap(const btConvexShape& a, const btTransform& ta, const btConvexShape& b, const btTransform& tb) {
    // GJK between the shapes' cores: crossing cores overlap without asking how deep; cores
    // apart overlap when the margins round them into each other.
    btGjkEpaSolver2::sResults result;
    // Distance works on the shapes without their margins and returns false when it finds no gap
    // between them, so false means overlap here.
    if (!btGjkEpaSolver2::Distance(&a, ta, &b, tb, tb.getOrigin() - ta.getOrigin(), result)) return true;
    return result.distance <= a.getMargin() + b.getMargin();
}

// Box extents are taken with their margin because the exact tests round nothing. SphereBoxOverlap
// wants the sphere first, so the mirrored case swaps the arguments. Triangles from TriangleProbe
// end in the GJK branch.
bool ConvexOverlap(const btConvexShape& a, const btTransform& ta, const btConvexShape& b, const btTransform& tb) {
    const int typeA = a.getShapeType(), typeB = b.getShapeType();
    if (typeA == BOX_SHAPE_PROXYTYPE && typeB == BOX_SHAPE_PROXYTYPE)
        return BoxesOverlap(static_cast<const btBoxShape&>(a).getHalfExtentsWithMargin(), ta,
                            static_cast<const btBoxShape&>(b).getHalfExtentsWithMargin(), tb);
    if (typeA == SPHERE_SHAPE_PROXYTYPE && typeB == SPHERE_SHAPE_PROXYTYPE) {
        const btScalar reach =
            static_cast<const btSphereShape&>(a).getRadius() + static_cast<const btSphereShape&>(b).getRadius();
        return (ta.getOrigin() - tb.getOrigin()).length2() <= reach * reach;
    }
    if (typeA == SPHERE_SHAPE_PROXYTYPE && typeB == BOX_SHAPE_PROXYTYPE)
        return SphereBoxOverlap(static_cast<const btSphereShape&>(a).getRadius(), ta.getOrigin(),
                                static_cast<const btBoxShape&>(b).getHalfExtentsWithMargin(), tb);
    if (typeA == BOX_SHAPE_PROXYTYPE && typeB == SPHERE_SHAPE_PROXYTYPE)
        return SphereBoxOverlap(static_cast<const btSphereShape&>(b).getRadius(), tb.getOrigin(),
                                static_cast<const btBoxShape&>(a).getHalfExtentsWithMargin(), ta);
    return GjkOverlap(a, ta, b, tb);
}

/// Tests the triangles near a convex shape, in the mesh's own space, until one touches it.
class TriangleProbe final : public btTriangleCallback {
public:
    TriangleProbe(const btConvexShape& convex, const btTransform& convexInMesh, btScalar margin)
        : _convex(convex), _pose(convexInMesh), _margin(margin) {
        // The search box is grown by the mesh margin because each triangle is thickened by it: a
        // triangle just outside the convex shape's own box can still touch.
        convex.getAabb(convexInMesh, _lo, _hi);
        const btVector3 grow(margin, margin, margin);
        _lo -= grow;
        _hi += grow;
    }

    const btVector3& Lo() const { return _lo; }
    const btVector3& Hi() const { return _hi; }
    bool Found() const { return _found; }

    void processTriangle(btVector3* corners, int, int) override {
        // The callback has no way to stop the mesh's walk, so after a hit the remaining triangles
        // are just passed over.
        if (_found) return;
        // The tree's boxes are quantised: most triangles it hands over miss the shape's box.
        btVector3 lo = corners[0], hi = corners[0];
        for (int i = 1; i < 3; ++i) {
            lo.setMin(corners[i]);
            hi.setMax(corners[i]);
        }
        if (!TestAabbAgainstAabb2(lo, hi, _lo, _hi)) return;
        btTriangleShape triangle(corners[0], corners[1], corners[2]);
        triangle.setMargin(_margin);
        // The corners are already in mesh space, as is _pose, hence the identity transform for the
        // triangle.
        _found = ConvexOverlap(_convex, _pose, triangle, btTransform::getIdentity());
    }

private:
    const btConvexShape& _convex;
    btTransform _pose;
    btScalar _margin;
    btVector3 _lo, _hi;
    bool _found = false;
};

bool ConvexMeshOverlap(const btConvexShape& convex, const btTransform& tc, const btConcaveShape& mesh,
                       const btTransform& tm) {
    // Moving the one convex shape into mesh space spares transforming every triangle into the
    // world.
    TriangleProbe probe(convex, tm.inverseTimes(tc), mesh.getMargin());
    mesh.processAllTriangles(&probe, probe.Lo(), probe.Hi());
    return probe.Found();
}

/// Two shapes neither of which is compound.
Answer PartsOverlap(const btCollisionShape& a, const btTransform& ta, const btCollisionShape& b,
                    const btTransform& tb) {
    // Bullet counts the empty shape among its concave ones, so it has to be caught before the
    // choice below.
    if (a.getShapeType() == EMPTY_SHAPE_PROXYTYPE || b.getShapeType() == EMPTY_SHAPE_PROXYTYPE) return Answer::Apart;
    bool overlap = false;
    if (a.isConvex() && b.isConvex())
        overlap = ConvexOverlap(static_cast<const btConvexShape&>(a), ta, static_cast<const btConvexShape&>(b), tb);
    else if (a.isConvex() && b.isConcave())
        overlap =
            ConvexMeshOverlap(static_cast<const btConvexShape&>(a), ta, static_cast<const btConcaveShape&>(b), tb);
    else if (a.isConcave() && b.isConvex())
        overlap =
            ConvexMeshOverlap(static_cast<const btConvexShape&>(b), tb, static_cast<const btConcaveShape&>(a), ta);
    else return Answer::Beyond;
    return overlap ? Answer::Overlap : Answer::Apart;
}

bool AabbsMeet(const btCollisionShape& a, const btTransform& ta, const btCollisionShape& b, const btTransform& tb) {
    btVector3 loA, hiA, loB, hiB;
    a.getAabb(ta, loA, hiA);
    b.getAabb(tb, loB, hiB);
    return TestAabbAgainstAabb2(loA, hiA, loB, hiB);
}

// A plain shape counts as one part, itself, so FindOverlaps runs the same loops for both kinds. A
// compound without children has zero parts and reports nothing.
int PartCount(const btCollisionShape& shape) {
    return shape.isCompound() ? static_cast<const btCompoundShape&>(shape).getNumChildShapes() : 1;
}

// The result refers into the given shape and lives only as long as it does; the part's world pose
// goes to partPose. For a plain shape the index is ignored.
const btCollisionShape& Part(const btCollisionShape& shape, const btTransform& pose, int i, btTransform& partPose) {
    if (!shape.isCompound()) {
        partPose = pose;
        return shape;
    }
    const auto& compound = static_cast<const btCompoundShape&>(shape);
    partPose = pose * compound.getChildTransform(i);
    return *compound.getChildShape(i);
}

// Only one level of nesting is unfolded by Part, so a compound holding another compound is
// refused.
bool Beyond(const btCollisionShape& shape) {
    if (!shape.isCompound()) return false;
    const auto& compound = static_cast<const btCompoundShape&>(shape);
    for (int i = 0; i < compound.getNumChildShapes(); ++i)
        if (compound.getChildShape(i)->isCompound()) return true;
    return false;
}

// One concave child on each side is enough to refuse the whole pair, even if those two children
// are far apart.
bool HasConcavePart(const btCollisionShape& shape) {
    if (!shape.isCompound()) return shape.isConcave();
    const auto& compound = static_cast<const btCompoundShape&>(shape);
    for (int i = 0; i < compound.getNumChildShapes(); ++i)
        if (compound.getChildShape(i)->isConcave()) return true;
    return false;
}

}  // namespace

bool FindOverlaps(const btCollisionShape& a, const btTransform& poseA, const btCollisionShape& b,
                  const btTransform& poseB, OverlapSink& sink) {
    const bool compoundA = a.isCompound(), compoundB = b.isCompound();
    const int countA = PartCount(a), countB = PartCount(b);
    // Asked first, so the sink hears nothing of a pair left to the narrow phase.
    if (Beyond(a) || Beyond(b) || (HasConcavePart(a) && HasConcavePart(b))) return false;
    for (int i = 0; i < countA; ++i) {
        btTransform ta;
        const btCollisionShape& partA = Part(a, poseA, i, ta);
        for (int j = 0; j < countB; ++j) {
            btTransform tb;
            const btCollisionShape& partB = Part(b, poseB, j, tb);
            // Each part of a compound has its own box, so distant parts are dropped before the
            // costlier tests. Two plain shapes go straight to the test.
            if ((compoundA || compoundB) && !AabbsMeet(partA, ta, partB, tb)) continue;
            const Answer answer = PartsOverlap(partA, ta, partB, tb);
            if (answer == Answer::Beyond) return false;
            // Child 2 of a compound touching a plain shape is told as (2, -1). The loop goes on
            // after a hit, since each touching pair of parts is wanted.
            if (answer == Answer::Overlap) sink.Found(compoundA ? i : -1, compoundB ? j : -1);
        }
    }
    return true;
}

}  // namespace engine::physics_detail
