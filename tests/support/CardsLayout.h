#pragma once

// Checks of a window's cards (shop cells, offer cards) as laid out on the screen: each card whole
// on the screen and in its panel, none over another, its texts inside it and long enough.

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/ScreenRect.h"

namespace engine {

inline const RectTransform& RectOf(const Component& component) {
    return static_cast<const RectTransform&>(component.GetTransform());
}

/// The part of `component` a player can see: what the masks above it leave of `rect`.
inline ScreenRect VisiblePart(const Component& component, ScreenRect rect) {
    for (const Transform* up = component.GetTransform().Parent(); up; up = up->Parent()) {
        const Mask* mask = up->GetGameObject().GetComponent<Mask>();
        if (!mask || !mask->Enabled()) continue;
        const ScreenRect clip = ScreenRect::Of(static_cast<const RectTransform&>(*up));
        rect = {std::max(rect.MinX, clip.MinX), std::max(rect.MinY, clip.MinY), std::min(rect.MaxX, clip.MaxX),
                std::min(rect.MaxY, clip.MaxY)};
    }
    return rect;
}

/// Every text the card shows lies inside it, and its lines fit its own rectangle.
inline void ExpectTextsFit(const Component& card, const ScreenRect& cardRect) {
    std::vector<Text*> texts;
    card.GetGameObject().GetComponentsInChildren(texts);
    for (const Text* text : texts) {
        if (!text->Enabled() || text->VisibleText().empty()) continue;
        const std::string name = text->GetGameObject().Name() + " \"" + text->VisibleText() + "\"";
        const ScreenRect rect = ScreenRect::Of(RectOf(*text));
        EXPECT_TRUE(cardRect.Contains(rect)) << name << " " << rect.Text() << " leaves its card " << cardRect.Text();
        const Vector2 size = RectOf(*text).Size();
        if (!text->WordWrap()) {
            EXPECT_LE(text->PreferredWidth(), size.x + 0.5f) << name << " is wider than its " << size.x;
        }
        EXPECT_LE(text->PreferredHeight(), size.y + 0.5f)
            << name << " in " << text->LineCount() << " lines is taller than its " << size.y;
    }
}

/// Checks the shown cards of type Card under `root` against the screen and their `panel`;
/// returns how many a player can see.
template <class Card>
int ExpectCardsLaidOut(const GameObject& root, const ScreenRect& screen, const ScreenRect& panel) {
    std::vector<Card*> cards;
    root.GetComponentsInChildren(cards);
    std::vector<ScreenRect> placed;
    for (const Card* card : cards) {
        const std::string name = card->GetGameObject().Name();
        const ScreenRect rect = ScreenRect::Of(RectOf(*card));
        const ScreenRect seen = VisiblePart(*card, rect);
        // A list may hide cards below its bottom edge; never a side of one.
        EXPECT_TRUE(seen.MinX <= rect.MinX + 1 && seen.MaxX >= rect.MaxX - 1)
            << name << " " << rect.Text() << " is cut at a side by its list " << seen.Text();
        if (seen.Width() <= 0 || seen.Height() <= 0) continue;
        EXPECT_TRUE(screen.Contains(seen)) << name << " " << seen.Text() << " is cut by the screen edge";
        EXPECT_TRUE(panel.Contains(seen)) << name << " " << seen.Text() << " leaves its panel " << panel.Text();
        for (const ScreenRect& other : placed)
            EXPECT_FALSE(rect.Overlaps(other)) << name << " " << rect.Text() << " lies over " << other.Text();
        placed.push_back(rect);
        ExpectTextsFit(*card, rect);
    }
    return static_cast<int>(placed.size());
}

}  // namespace engine
