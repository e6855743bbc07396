// The in-level display at the screen sizes players have: every part of it on the screen whole,
// and none over the fruits and worms the level is about.

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/DeviceFacts.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/actors/Fruit.h"
#include "game/actors/GameSceneMiteFruit.h"
#include "game/actors/worm/GameSceneWorm.h"
#include "game/level/display/GameSceneUi.h"
#include "tests/support/Fixtures.h"
#include "tests/support/LevelHarness.h"
#include "tests/support/ScreenRect.h"

namespace {

using engine::ScreenRect;
using Size = engine::ScreenSize;

class LevelDisplayLayoutTest : public engine::LevelHarness, public ::testing::WithParamInterface<Size> {
protected:
    ~LevelDisplayLayoutTest() override { engine::DeviceFacts::SetScreenSize(540, 960); }

    /// Where the level's worms and the faces of its fruits (mite fruits too) lie on the screen:
    /// a fruit's edge may pass under the display, its middle half, with the eyes and the holes, not.
    static std::vector<ScreenRect> PlayRects() {
        std::vector<ScreenRect> rects;
        const engine::Camera* camera = engine::Camera::Main();
        if (!camera) return rects;
        std::vector<std::pair<const engine::GameObject*, float>> actors;
        for (const Fruit::Fruit* fruit : engine::FindObjectsOfType<Fruit::Fruit>())
            actors.emplace_back(&fruit->GetGameObject(), 0.5f);
        for (const GameSceneMiteFruit* fruit : engine::FindObjectsOfType<GameSceneMiteFruit>())
            actors.emplace_back(&fruit->GetGameObject(), 0.5f);
        for (const GameSceneWorm* worm : engine::FindObjectsOfType<GameSceneWorm>())
            actors.emplace_back(&worm->GetGameObject(), 1.0f);
        for (const auto& [actor, part] : actors) {
            std::vector<engine::MeshFilter*> meshes;
            actor->GetComponentsInChildren(meshes);
            // A worm is all its meshes; a fruit is its body, the largest (its stem and leaf may
            // reach under the display).
            std::vector<ScreenRect> own;
            for (const engine::MeshFilter* filter : meshes) {
                if (!filter->SharedMesh() || filter->SharedMesh()->VertexCount() == 0) continue;
                const engine::Bounds bounds = filter->SharedMesh()->GetBounds();
                const engine::Matrix4x4 toWorld = filter->GetTransform().LocalToWorldMatrix();
                ScreenRect rect;
                for (int corner = 0; corner < 8; ++corner) {
                    const engine::Vector3 local(corner & 1 ? bounds.Max().x : bounds.Min().x,
                                                corner & 2 ? bounds.Max().y : bounds.Min().y,
                                                corner & 4 ? bounds.Max().z : bounds.Min().z);
                    const engine::Vector3 screen = camera->WorldToScreenPoint(toWorld.MultiplyPoint3x4(local));
                    rect.Take(screen.x, screen.y);
                }
                own.push_back(rect.Middle(part));
            }
            if (part < 1.0f && !own.empty())
                own = {*std::max_element(own.begin(), own.end(), [](const ScreenRect& a, const ScreenRect& b) {
                    return (a.MaxX - a.MinX) * (a.MaxY - a.MinY) < (b.MaxX - b.MinX) * (b.MaxY - b.MinY);
                })};
            rects.insert(rects.end(), own.begin(), own.end());
        }
        return rects;
    }

    /// Every image of the display that shows, by name, save those laid over the whole screen.
    static std::vector<std::pair<std::string, ScreenRect>> DisplayRects(const GameSceneUi& display, Size screen) {
        std::vector<std::pair<std::string, ScreenRect>> rects;
        std::vector<engine::Image*> images;
        display.GetGameObject().GetComponentsInChildren(images);
        for (const engine::Image* image : images) {
            if (!image->Enabled() || image->GetColor().a <= 0.01f) continue;
            const auto* rect = dynamic_cast<const engine::RectTransform*>(&image->GetTransform());
            if (!rect) continue;
            const ScreenRect on = ScreenRect::Of(*rect);
            if (on.MaxX - on.MinX >= screen.Width - 1 && on.MaxY - on.MinY >= screen.Height - 1) continue;
            rects.emplace_back(image->GetGameObject().Name(), on);
        }
        return rects;
    }
};

TEST_P(LevelDisplayLayoutTest, TheDisplayStaysWholeOnScreenAndOffTheFruitsAndWorms) {
    const Size screen = GetParam();
    engine::DeviceFacts::SetScreenSize(screen.Width, screen.Height);
    for (const std::string& scene : ScenesWithSolutions()) {
        SCOPED_TRACE(scene);
        // Each level from a first launch: what one level leaves in the profile or the preferences
        // would send the next one elsewhere.
        engine::PreferenceStore::DeleteAll();
        engine::PreferenceStore::Save();
        for (const auto& file : std::filesystem::directory_iterator(DataFolderPath()))
            if (file.path().filename().string().starts_with("profile")) std::filesystem::remove(file.path());
        bool checked = false;
        EachFrame = [&](long long frame) {
            GameSceneUi* display = engine::FindObjectOfType<GameSceneUi>();
            if (!display) return;
            // The skip button slides in as it would once a video is ready; the no-ads button is in.
            if (frame == 2) display->ShowSkipButton();
            if (frame != 200 || checked) return;
            checked = true;
            const std::vector<ScreenRect> play = PlayRects();
            EXPECT_FALSE(play.empty());
            for (const auto& [name, rect] : DisplayRects(*display, screen)) {
                EXPECT_TRUE(screen.Whole().Contains(rect))
                    << name << " " << rect.Text() << " is cut by the screen edge";
                for (const ScreenRect& actor : play)
                    EXPECT_FALSE(rect.Overlaps(actor)) << name << " " << rect.Text() << " covers " << actor.Text();
            }
        };
        Play(scene, FixturesDir() / "levels" / "idle.input.jsonl", 201);
        EXPECT_TRUE(checked);
        EXPECT_EQ(engine::DeviceFacts::ScreenWidth(), screen.Width);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, LevelDisplayLayoutTest,
                         ::testing::Values(Size{540, 960}, Size{360, 640}, Size{540, 1170}, Size{1280, 720}),
                         Size::Name);

}  // namespace
