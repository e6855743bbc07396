/*
 * Checks the JSON parser and the compact writer on literal texts. The good cases parse a text and
 * compare the written form or a value inside it. The bad cases run through one parameterised test
 * that captures the log and wants a false result, a null value and a single error giving source,
 * line and column. Nesting depth is tested on both sides of its limit, since very deep input must
 * end in an error.
 */
#include "engine/serial/Json.h"

#include <gtest/gtest.h>
#include <string>

#include "engine/core/Log.h"
#include "tests/support/CaseName.h"

namespace engine {
namespace {

std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST(Json, ParsesAndKeepsMemberOrder) {
    Json json;
    ASSERT_TRUE(ParseJson(R"({"b": 1, "a": [true, null], "c": "x"})", "test", json));
    EXPECT_EQ(DumpCompact(json), R"({"b":1,"a":[true,null],"c":"x"})");
}

struct BadText {
    const char* Name;
    std::string Text;
    const char* Expected;
};

class JsonBadText : public testing::TestWithParam<BadText> {};

TEST_P(JsonBadText, LogsOneErrorNamingSourceAndPosition) {
    LogCapture capture;
    // Starts as 5 so that the null check below proves a failed parse overwrites what the caller
    // had.
    Json json = 5;
    EXPECT_FALSE(ParseJson(GetParam().Text, "Worm/Data/Stages.json", json));
    EXPECT_TRUE(json.is_null());
    ASSERT_EQ(capture.Count(LogLevel::Error), 1);
    EXPECT_EQ(capture.Count(LogLevel::Error, GetParam().Expected), 1) << capture.Lines().front().Text;
    EXPECT_EQ(capture.Count("Worm/Data/Stages.json: bad JSON"), 1);
}

// Positions count from 1. In Garbage the n of nope, at column 8, could still begin null, so the
// error falls on the o at column 9. In DeepObjects the second brace is already bad grammar, yet
// column 257 is expected: the depth limit of 256 is reported first.
INSTANTIATE_TEST_SUITE_P(Cases, JsonBadText,
                         testing::Values(BadText{"Garbage", "{\"a\": 1,\n  \"b\": nope}", "line 2, column 9"},
                                         BadText{"Empty", "", "line 1, column 1"},
                                         BadText{"Truncated", "[1, 2", "line 1"},
                                         BadText{"TrailingText", "{} {}", "line 1, column 4"},
                                         BadText{"DeepArrays", Nested(100000), "nested deeper than 256 levels"},
                                         BadText{"DeepObjects", std::string(300, '{'), "line 1, column 257"}),
                         CaseName());

TEST(Json, DepthLimitCountsOnlyRealBrackets) {
    Json json;
    EXPECT_TRUE(ParseJson(Nested(MaxJsonDepth), "test", json));
    // Brackets and escaped quotes inside strings are text, not nesting.
    const std::string text = "[\"" + std::string(1000, '[') + "\\\"[[\"]";
    ASSERT_TRUE(ParseJson(text, "test", json));
    // 1000 brackets, one unescaped quote and two more brackets make 1003 characters.
    EXPECT_EQ(json[0].get<std::string>().size(), 1003u);
}

TEST(Json, DumpCompactReplacesInvalidUtf8InsteadOfThrowing) {
    // The literal is split because a b straight after \xff would be read as another hex digit. The
    // bad byte must come out as U+FFFD, which is EF BF BD in UTF-8.
    const Json json = std::string(
        "a\xff"
        "b");
    EXPECT_EQ(DumpCompact(json),
              "\"a\xEF\xBF\xBD"
              "b\"");
}

}  // namespace
}  // namespace engine
