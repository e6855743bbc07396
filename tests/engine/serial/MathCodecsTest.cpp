/*
 * Checks how vectors, colours, rectangles and similar maths values are written to and read from
 * JSON. One record, Pose, holds a field for each form under test, and its Fields method serves
 * both directions. The round trip fixes the exact text and then reads it back. The bad inputs
 * start from a record with known values and require that a faulty array changes nothing in its
 * field and logs one error that names the field.
 */
#include "engine/serial/MathCodecs.h"

#include <gtest/gtest.h>
#include <string>

#include "engine/core/Log.h"
#include "engine/serial/Serial.h"
#include "tests/support/CaseName.h"

namespace engine {
namespace {

struct Pose {
    Vector2 Offset;
    Vector3 Position;
    Vector4 Tangent;
    Vector2Int Cell;
    Vector3Int Block;
    Quaternion Rotation;
    Color Tint;
    Color32 Bytes;
    Rect Area;
    Bounds Box;

    // The same visitor method is used for writing and reading, so names and order here decide the
    // text that the round trip expects. Renaming or moving a line changes that text.
    template <class V>
    void Fields(V& v) {
        v("Offset", Offset);
        v("Position", Position);
        v("Tangent", Tangent);
        v("Cell", Cell);
        v("Block", Block);
        v("Rotation", Rotation);
        v("Tint", Tint);
        v("Bytes", Bytes);
        v("Area", Area);
        v("Box", Box);
    }
};

TEST(MathCodecs, EveryMathsTypeRoundTripsInItsArrayForm) {
    Pose pose;
    pose.Offset = {0.5f, -1};
    pose.Position = {1, 2, 3};
    pose.Tangent = {1, 0, 0, -1};
    pose.Cell = {-4, 5};
    pose.Block = {1, 2, 3};
    pose.Rotation = {0, 0.70710677f, 0, 0.70710677f};
    // 0.1f must be written as 0.1. Widened to double first, it would appear as
    // 0.10000000149011612.
    pose.Tint = {1, 0.5f, 0.25f, 0.1f};
    pose.Bytes = {255, 128, 0, 1};
    pose.Area = {0, 0, 540, 960};
    pose.Box.center = {0, 1, 0};
    pose.Box.extents = {0.5f, 0.5f, 2};

    const std::string text = ToJsonText(pose);
    // Float members keep a decimal point even for whole numbers, while Cell, Block and Bytes are
    // plain integers. Box is the one value written as an object with named parts.
    EXPECT_EQ(text, R"({"Offset":[0.5,-1.0],"Position":[1.0,2.0,3.0],"Tangent":[1.0,0.0,0.0,-1.0],)"
                    R"("Cell":[-4,5],"Block":[1,2,3],"Rotation":[0.0,0.70710677,0.0,0.70710677],)"
                    R"("Tint":[1.0,0.5,0.25,0.1],"Bytes":[255,128,0,1],)"
                    R"("Area":[0.0,0.0,540.0,960.0],)"
                    R"("Box":{"center":[0.0,1.0,0.0],"extents":[0.5,0.5,2.0]}})");
    Pose read;
    ASSERT_TRUE(FromJsonText(text, read, "pose.json"));
    // Writing the copy again compares all fields at once: a field lost in reading would show its
    // default here.
    EXPECT_EQ(ToJsonText(read), text);
    EXPECT_EQ(read.Rotation.y, pose.Rotation.y);
    EXPECT_EQ(read.Box, pose.Box);
}

struct BadMaths {
    const char* Name;
    const char* Text;
    const char* Expected;
};

class MathCodecsBadInput : public testing::TestWithParam<BadMaths> {};

TEST_P(MathCodecsBadInput, KeepsTheWholeValueAndLogsOneError) {
    Pose read;
    // Values that differ from the inputs reveal a partial write: after [1,2] the position must
    // still be 7, 8, 9 and not 1, 2, 9.
    read.Position = {7, 8, 9};
    read.Cell = {1, 1};
    read.Bytes = {1, 2, 3, 4};
    LogCapture capture;
    EXPECT_FALSE(FromJsonText(GetParam().Text, read, "pose.json"));
    EXPECT_EQ(read.Position, (Vector3{7, 8, 9}));
    EXPECT_EQ(read.Cell, (Vector2Int{1, 1}));
    EXPECT_EQ(read.Bytes, (Color32{1, 2, 3, 4}));
    // Counts lines of all levels, so an extra warning would fail the test too.
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Count(LogLevel::Error, GetParam().Expected), 1) << capture.Lines().front().Text;
}

// Paths in the messages go down to the faulty part: indices count from 0, so Bytes[2] is the third
// number, 300, which is above the byte maximum of 255. A wrong element count is instead reported
// for the array as a whole, as with Box.center.
INSTANTIATE_TEST_SUITE_P(
    Cases, MathCodecsBadInput,
    testing::Values(BadMaths{"TooFew", R"({"Position":[1,2]})", "field 'Position' expects [x, y, z]"},
                    BadMaths{"TooMany", R"({"Position":[1,2,3,4]})", "field 'Position' expects [x, y, z]"},
                    BadMaths{"TextInside", R"({"Position":[1,"2",3]})", "field 'Position' expects [x, y, z]"},
                    BadMaths{"ObjectForList", R"({"Position":{"x":1}})", "field 'Position' expects [x, y, z]"},
                    BadMaths{"FractionForInteger", R"({"Cell":[1.5,2]})", "field 'Cell' expects [x, y] of integers"},
                    BadMaths{"ByteOutOfRange", R"({"Bytes":[1,2,300,4]})",
                             "field 'Bytes[2]' value 300 is out of range"},
                    BadMaths{"NestedTooFew", R"({"Box":{"center":[1]}})", "field 'Box.center' expects [x, y, z]"}),
    CaseName());

}  // namespace
}  // namespace engine
