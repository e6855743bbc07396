/*
 * Gives the New Year windows their shared title and entrance. A localised title is cut into UTF-8
 * characters, each wrapped in its own colour tag, and a window's root is shrunk and then tweened
 * back to full size.
 */
#include "game/meta/newyear/NewYearWindowLook.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/core/localization/LocalizationManager.h"

std::string AddNewYearColor(std::string_view text, const engine::Color& colour) {
    return "<color=#" + colour.ToHtmlRGBA() + ">" + std::string(text) + "</color>";
}

std::string NewYearColoredTitle(std::string_view title, const std::vector<engine::Color>& colours) {
    if (colours.empty()) return std::string(title);
    std::string out;
    size_t k = 0;
    for (size_t at = 0; at < title.size();) {
        // One character: a lead byte and its UTF-8 continuation bytes.
        size_t end = at + 1;
        while (end < title.size() && (static_cast<unsigned char>(title[end]) & 0xC0) == 0x80) ++end;
        // The counter k moves once a character, not once a byte: with two colours, a title of
        // three characters takes colours 0, 1 and 0, even if one of them is several bytes long.
        out += AddNewYearColor(title.substr(at, end - at), colours[k++ % colours.size()]);
        at = end;
    }
    return out;
}

void SetNewYearTitle(engine::Text* text, std::string_view key, const std::vector<engine::Color>& colours) {
    if (!text) return;
    if (LocalizationManager* localization = Manager<LocalizationManager>::Instance())
        text->SetText(NewYearColoredTitle(localization->GetLocale(*text, key, true), colours));
}

void PlayNewYearPopIn(engine::TweenHandle& running, engine::Transform* root, const engine::Vector3& originalSize) {
    // An entrance still running would go on writing the scale and fight with the new one, so it
    // ends before the scale is reset.
    running.Kill();
    if (!root) return;
    // Works from the size the caller saved at creation; the current scale could be that of an
    // unfinished entrance.
    root->SetLocalScale(originalSize * 0.7f);
    running = engine::Tweens::Scale(*root, originalSize, 1.0f)
                  .SetEase(engine::Ease::OutElastic)
                  .SetUpdate(engine::UpdateType::RealTime);
}
