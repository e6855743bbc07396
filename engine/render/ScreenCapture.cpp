/*
 * Holds one requested screenshot name until a frame has been drawn, then reads that frame back and
 * writes it as a PNG.
 */
#include "engine/render/ScreenCapture.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/render/PngFile.h"
#include "engine/render/RenderBackend.h"

namespace engine {
namespace {
// There is a single slot: a second request before the next frame replaces the first.
std::string pending;
}  // namespace

bool ScreenCapture::CaptureScreenshot(std::string_view fileName) {
    if (!DataFolder::FileFor(fileName)) return false;
    pending = std::string(fileName);
    return true;
}

const std::string& ScreenCapture::Pending() { return pending; }

void ScreenCapture::SavePending(RenderBackend& backend) {
    if (pending.empty()) return;
    const std::string name = std::move(pending);
    // A moved-from string has no guaranteed content, so it is emptied explicitly. Doing so before
    // the steps that can fail keeps a failed capture from repeating every frame.
    pending.clear();
    const auto file = DataFolder::FileFor(name);
    if (!file) return;
    std::vector<Color32> pixels;
    int width = 0, height = 0;
    if (!backend.ReadPixels(pixels, width, height)) {
        Log::Warning("Screenshot " + name + " not saved: this run draws no pixels");
        return;
    }
    if (PngFile::Write(*file, pixels, width, height)) Log::Info("Screenshot saved to " + file->string());
}

}  // namespace engine
