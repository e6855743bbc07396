/*
 * Tests a field that refers to a data asset by path. Reading JSON stores the path, Get loads the
 * asset through Assets, and writing gives the path back rather than the asset's content. The
 * fixture mounts one sound asset in memory, so no file on disk is needed.
 */
#include "engine/assets/AssetRef.h"

#include <gtest/gtest.h>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

struct SoundData {
    // Differs from the mounted 0.25, so a test can tell a loaded value from the default.
    float Volume = 1.0f;
    template <class V>
    void Fields(V& v) {
        v("Volume", Volume);
    }
};

struct Settings {
    AssetRef<SoundData> _soundData;
    AssetRef<SoundData> _musicData;
    template <class V>
    void Fields(V& v) {
        v("_soundData", _soundData);
        v("_musicData", _musicData);
    }
};

class AssetRefTest : public testing::Test {
protected:
    void SetUp() override { Assets::Mount("Test/AssetRef/Sound", R"({"Volume": 0.25})"); }
    void TearDown() override { Assets::ClearMounts(); }
};

TEST_F(AssetRefTest, IsWrittenAsItsPathAndLoadsTheSharedAssetOnUse) {
    Settings settings;
    ASSERT_TRUE(FromJsonText(R"({"_soundData":"Test/AssetRef/Sound","_musicData":null})", settings, "settings.json"));
    EXPECT_EQ(settings._soundData.Path(), "Test/AssetRef/Sound");
    EXPECT_FALSE(settings._musicData.IsSet());
    EXPECT_EQ(settings._musicData.Get(), nullptr);

    const auto& sound = settings._soundData.Get();
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->Volume, 0.25f);
    // The same pointer, not merely equal content: a reference shares the instance that a direct
    // load returns.
    EXPECT_EQ(sound, Assets::Load<SoundData>("Test/AssetRef/Sound"));

    // The sound has been loaded by now, yet the text is the same as the one read; an unset
    // reference is written as null.
    EXPECT_EQ(ToJsonText(settings), R"({"_soundData":"Test/AssetRef/Sound","_musicData":null})");
}

TEST_F(AssetRefTest, MissingAssetIsReportedOnceNotOnEveryUse) {
    const AssetRef<SoundData> missing("Test/AssetRef/Missing");
    LogCapture capture;
    EXPECT_EQ(missing.Get(), nullptr);
    // The second use of the same reference gives null again but adds no second error.
    EXPECT_EQ(missing.Get(), nullptr);
    EXPECT_EQ(capture.Count(LogLevel::Error, "no data asset 'Test/AssetRef/Missing'"), 1);
}

TEST_F(AssetRefTest, NonTextIsTheWrongType) {
    Settings settings;
    LogCapture capture;
    EXPECT_FALSE(FromJsonText(R"({"_soundData":3})", settings, "settings.json"));
    EXPECT_EQ(capture.Count("field '_soundData' expects an asset path"), 1);
    EXPECT_FALSE(settings._soundData.IsSet());
}

}  // namespace
}  // namespace engine
