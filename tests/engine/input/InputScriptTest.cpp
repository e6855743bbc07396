/*
 * Follows input scripts from JSON lines to live input: text is parsed into events stamped with a
 * frame, bad lines are logged with their number and skipped, and a loaded script is played while
 * the world runs. The parse tests work on strings and read the complaints back through a
 * LogCapture made before the call. The file tests go through Load, whose result is empty on
 * failure.
 */
#include "engine/input/InputScript.h"

#include <fstream>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "tests/support/TempFolder.h"

namespace engine {
namespace {

TEST(InputScriptTest, ReadsEventsAndReportsMalformedLinesByNumber) {
    LogCapture log;
    const InputScript script = InputScript::Parse(
        "{\"frame\": 3, \"type\": \"up\", \"x\": 10, \"y\": 20}\n"
        "{\"frame\": 2, \"type\": \"down\", \"x\": 10, \"y\": 20}\n"
        "\n"
        "not json\n"
        "{\"frame\": 4, \"type\": \"key_down\", \"key\": \"Space\"}\n"
        "{\"frame\": 4, \"type\": \"key_down\", \"key\": \"Hyper\"}\n"
        "{\"frame\": 0, \"type\": \"move\", \"x\": 1, \"y\": 1}\n"
        "{\"frame\": 5, \"type\": \"jump\"}\n"
        "{\"frame\": 5, \"type\": \"move\", \"x\": 1}\n",
        "demo.jsonl");
    ASSERT_EQ(script.Entries().size(), 3u);
    // The frame 2 line was written second but comes first, so entries are ordered by frame and not
    // by position in the text.
    EXPECT_EQ(script.Entries()[0].frame, 2);
    EXPECT_EQ(script.Entries()[0].event.type, InputEvent::Type::PointerDown);
    EXPECT_EQ(script.Entries()[1].event.type, InputEvent::Type::PointerUp);
    EXPECT_EQ(script.Entries()[2].event.key, KeyCode::Space);
    for (int line : {4, 6, 7, 8, 9}) EXPECT_TRUE(log.Contains("demo.jsonl line " + std::to_string(line))) << line;
    EXPECT_EQ(log.Count(LogLevel::Error), 5);
}

TEST(InputScriptTest, AppSwitchLinesCarryTheirFlag) {
    LogCapture log;
    const InputScript script = InputScript::Parse(
        "{\"frame\": 1, \"type\": \"pause\", \"paused\": true}\n"
        "{\"frame\": 1, \"type\": \"focus\", \"focused\": false}\n"
        "{\"frame\": 2, \"type\": \"pause\"}\n"
        "{\"frame\": 2, \"type\": \"focus\", \"focused\": 1}\n",
        "switch.jsonl");
    ASSERT_EQ(script.Entries().size(), 2u);
    EXPECT_EQ(script.Entries()[0].event.type, InputEvent::Type::Pause);
    EXPECT_TRUE(script.Entries()[0].event.on);
    EXPECT_EQ(script.Entries()[1].event.type, InputEvent::Type::Focus);
    EXPECT_FALSE(script.Entries()[1].event.on);
    // A missing flag and the number 1 get the same complaint, so 1 is not taken for true.
    EXPECT_TRUE(log.Contains("switch.jsonl line 3 expects \"paused\" to be true or false"));
    EXPECT_TRUE(log.Contains("switch.jsonl line 4 expects \"focused\" to be true or false"));
}

TEST(InputScriptTest, APlayedScriptDrivesInputAtItsFrames) {
    TempFolder folder;
    const auto file = folder.Path() / "taps.jsonl";
    // The temporary stream closes at the end of this statement, so the file is complete before
    // Load opens it.
    std::ofstream(file) << "{\"frame\": 2, \"type\": \"down\", \"x\": 50, \"y\": 60}\n"
                           "{\"frame\": 4, \"type\": \"up\", \"x\": 50, \"y\": 60}\n";
    std::optional<InputScript> script = InputScript::Load(file);
    ASSERT_TRUE(script);
    World world;
    InputSystem::Current().Play(*script);
    std::vector<long long> downs, ups;
    // Counting starts at 1 to match the script: an entry for frame 2 shows up in the second
    // RunFrame after Play.
    for (int frame = 1; frame <= 5; ++frame) {
        world.RunFrame(0.01f);
        if (Input::GetMouseButtonDown(0)) downs.push_back(frame);
        if (Input::GetMouseButtonUp(0)) ups.push_back(frame);
    }
    EXPECT_EQ(downs, std::vector<long long>{2});
    EXPECT_EQ(ups, std::vector<long long>{4});
    EXPECT_FALSE(InputSystem::Current().IsPlayingScript());
}

TEST(InputScriptTest, AButtonIsCheckedWholeNotAsItsLowBits) {
    LogCapture log;
    const InputScript script = InputScript::Parse(
        "{\"frame\": 1, \"type\": \"down\", \"x\": 1, \"y\": 1, \"button\": 2}\n"
        "{\"frame\": 1, \"type\": \"down\", \"x\": 1, \"y\": 1, \"button\": 4294967296}\n"
        "{\"frame\": 1, \"type\": \"down\", \"x\": 1, \"y\": 1, \"button\": 18446744073709551615}\n"
        "{\"frame\": 1, \"type\": \"down\", \"x\": 1, \"y\": 1, \"button\": -4294967296}\n",
        "buttons.jsonl");
    // 4294967296 is 2^32, whose low 32 bits are zero, so narrowing it before the range check would
    // let it through as button 0. Its negative behaves the same way, and 2^64 - 1 would narrow to
    // -1.
    ASSERT_EQ(script.Entries().size(), 1u);
    EXPECT_EQ(script.Entries()[0].event.button, 2);
    for (int line : {2, 3, 4})
        EXPECT_TRUE(log.Contains("buttons.jsonl line " + std::to_string(line) + " expects \"button\" to be 0, 1 or 2"))
            << line;
}

TEST(InputScriptTest, AFileLargerThanTheLimitIsAnError) {
    TempFolder folder;
    const auto file = folder.Path() / "huge.jsonl";
    std::ofstream(file) << "{}";
    // Growing a tiny file to one byte past the limit spares the test from writing the content
    // itself.
    std::filesystem::resize_file(file, InputScript::MaxFileBytes + 1);
    LogCapture log;
    EXPECT_FALSE(InputScript::Load(file));
    EXPECT_TRUE(log.Contains("is larger than 16 MiB"));
}

TEST(InputScriptTest, AMissingFileIsAnError) {
    LogCapture log;
    EXPECT_FALSE(InputScript::Load("/nonexistent/input.jsonl"));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

}  // namespace
}  // namespace engine
