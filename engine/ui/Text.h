#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutSizes.h"
#include "engine/ui/RichText.h"

namespace engine {

class Font;

/// Where a text sits in its rectangle, and where layout groups place their children.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

/// How the glyphs are drawn: plain, or with an outline around them.
enum class TextLook { Normal, Outline };

/// A UI text: a string (rich-text colour tags allowed), a font by asset path and a pixel size,
/// aligned in its rectangle. It measures itself with the font's real metrics, so layouts and
/// content size fitters get true preferred sizes without drawing.
class Text : public Graphic, public ILayoutElement {
public:
    const std::string& GetText() const { return _text; }
    void SetText(std::string text);
    /// Length in UTF-16 units (what the game counts), tags included.
    int Length() const;

    /// The font's asset path; empty is the default font.
    const std::string& FontPath() const { return _font; }
    void SetFont(std::string path);
    /// The material the drawing layer uses for the glyphs (a language's normal or outline look).
    const std::string& FontMaterial() const { return _fontMaterial; }
    void SetFontMaterial(std::string path) { _fontMaterial = std::move(path); }
    int FontSize() const { return _fontSize; }
    void SetFontSize(int size);
    TextAnchor Alignment() const { return _alignment; }
    void SetAlignment(TextAnchor alignment) { _alignment = alignment; }
    float LineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float spacing);
    bool RichTextEnabled() const { return _richText; }
    void SetRichText(bool rich);
    /// Long lines break at spaces to fit the rectangle's width.
    bool WordWrap() const { return _wordWrap; }
    void SetWordWrap(bool wrap);

    TextLook Look() const { return _look; }
    void SetLook(TextLook look) { _look = look; }
    const Color& OutlineColor() const { return _outlineColor; }
    void SetOutlineColor(const Color& color) { _outlineColor = color; }
    float OutlineWidth() const { return _outlineWidth; }
    void SetOutlineWidth(float width) { _outlineWidth = width; }

    /// How many characters are shown from the start; -1 shows all.
    int MaxVisibleCharacters() const { return _maxVisibleCharacters; }
    void SetMaxVisibleCharacters(int count) { _maxVisibleCharacters = count; }
    /// The shown characters (tags applied), cut to the visible count.
    int VisibleCharacterCount() const;
    std::string VisibleText() const;
    /// The parsed characters with their tag colours.
    const std::vector<RichGlyph>& Glyphs() const;
    /// Rebuilds the glyphs now (the drawing layer rebuilds lazily otherwise).
    void ForceMeshUpdate();

    /// Width of the longest line, unwrapped.
    float PreferredWidth() const;
    /// Height of the lines, wrapped to the rectangle's width when wrapping.
    float PreferredHeight() const;
    int LineCount() const;
    LayoutSizes GetLayoutSizes(int axis) const override;

    /// One laid-out line: glyphs [First, End) of Glyphs(), and its width.
    struct Line {
        int First = 0;
        int End = 0;
        float Width = 0.0f;
    };
    /// The lines as drawn: wrapped to the rectangle's width when wrapping, by the same rules
    /// that measure the text. `out` is replaced.
    void BreakLines(std::vector<Line>& out) const;
    /// The loaded font (the default one when the path is missing).
    Font& GetFont() const;

    template <class V>
    void Fields(V& v) {
        Graphic::Fields(v);
        v("_text", _text);
        v("_font", _font);
        v("_fontMaterial", _fontMaterial);
        v("_fontSize", _fontSize);
        v("_alignment", _alignment);
        v("_lineSpacing", _lineSpacing);
        v("_richText", _richText);
        v("_wordWrap", _wordWrap);
        v("_look", _look);
        v("_outlineColor", _outlineColor);
        v("_outlineWidth", _outlineWidth);
        v("_maxVisibleCharacters", _maxVisibleCharacters);
    }

private:
    struct Measure {
        float Width = 0.0f;
        int Lines = 0;
    };
    Measure MeasureLines(float maxWidth) const;
    template <class OnLine>
    Measure WalkLines(float maxWidth, OnLine onLine) const;
    void Changed();

    std::string _text;
    std::string _font;
    std::string _fontMaterial;
    int _fontSize = 14;
    TextAnchor _alignment = TextAnchor::UpperLeft;
    float _lineSpacing = 1.0f;
    bool _richText = true;
    bool _wordWrap = true;
    TextLook _look = TextLook::Normal;
    Color _outlineColor = Color::Black();
    float _outlineWidth = 1.0f;
    int _maxVisibleCharacters = -1;

    mutable std::shared_ptr<Font> _loadedFont;
    mutable std::string _loadedFontPath;
    mutable std::vector<RichGlyph> _glyphs;
    mutable std::string _parsedText;
    mutable bool _parsedRich = true;
    mutable bool _parsed = false;
};

}  // namespace engine
