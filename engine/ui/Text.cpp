/*
 * Holds a text with its style and answers how it breaks into lines and how much room it wants.
 * Glyphs parses the markup on demand and keeps the result, and WalkLines lays those glyphs out for
 * both measuring and line breaking, so the two agree. Setters mark the layout for rebuild and
 * leave the caches alone, because Glyphs and GetFont compare their keys on each call.
 */
#include "engine/ui/Text.h"

#include "engine/ui/Font.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Text::Changed() { LayoutRebuilder::MarkLayoutForRebuild(*this); }

void Text::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    Changed();
}

void Text::SetFont(std::string path) {
    _font = std::move(path);
    Changed();
}

void Text::SetFontSize(int size) {
    _fontSize = size;
    Changed();
}

void Text::SetLineSpacing(float spacing) {
    _lineSpacing = spacing;
    Changed();
}

void Text::SetRichText(bool rich) {
    _richText = rich;
    Changed();
}

void Text::SetWordWrap(bool wrap) {
    _wordWrap = wrap;
    Changed();
}

int Text::Length() const { return RichText::Utf16Length(_text); }

const std::vector<RichGlyph>& Text::Glyphs() const {
    // The returned reference points at the cache, so a later call after a change of text or markup
    // flag refills the same vector.
    if (!_parsed || _parsedText != _text || _parsedRich != _richText) {
        // Room for a counter's or a timer's next texts, so that they parse without allocating.
        constexpr size_t Room = 32;
        if (_glyphs.capacity() < Room) {
            _glyphs.reserve(Room);
            _parsedText.reserve(Room);
        }
        RichText::Parse(_text, _richText, _glyphs);
        _parsedText = _text;
        _parsedRich = _richText;
        _parsed = true;
    }
    return _glyphs;
}

void Text::ForceMeshUpdate() {
    _parsed = false;
    Glyphs();
}

// Counts parsed characters, without markup, unlike Length(). A negative limit shows them all.
int Text::VisibleCharacterCount() const {
    const int count = static_cast<int>(Glyphs().size());
    return _maxVisibleCharacters < 0 ? count : Mathf::Min(count, _maxVisibleCharacters);
}

std::string Text::VisibleText() const {
    std::string out;
    const std::vector<RichGlyph>& glyphs = Glyphs();
    const int count = VisibleCharacterCount();
    for (int i = 0; i < count; ++i) RichText::AppendUtf8(out, glyphs[static_cast<size_t>(i)].Code);
    return out;
}

Font& Text::GetFont() const {
    if (!_loadedFont || _loadedFontPath != _font) {
        _loadedFont = Font::Load(_font);
        _loadedFontPath = _font;
    }
    return *_loadedFont;
}

// Calls onLine with the first glyph, the end (exclusive) and the width of each line; a maxWidth of
// 0 turns wrapping off. With glyphs 10 wide, no kerning and maxWidth 50, "aaa bbb" breaks at the
// second b: lines (0, 4, 40) and (4, 7, 30), the space counting towards the first. Empty text
// makes no call.
template <class OnLine>
Text::Measure Text::WalkLines(float maxWidth, OnLine onLine) const {
    Font& font = GetFont();
    const std::vector<RichGlyph>& glyphs = Glyphs();
    Measure measure;
    if (glyphs.empty()) return measure;
    measure.Lines = 1;
    float line = 0.0f;
    float sinceSpace = 0.0f;  // width of the word being laid, after the last space
    bool lineHasSpace = false;
    int lineStart = 0;
    int lastSpace = 0;
    char32_t previous = 0;
    for (int i = 0; i < static_cast<int>(glyphs.size()); ++i) {
        const RichGlyph& glyph = glyphs[static_cast<size_t>(i)];
        if (glyph.Code == '\n') {
            onLine(lineStart, i, line);
            measure.Width = Mathf::Max(measure.Width, line);
            ++measure.Lines;
            line = sinceSpace = 0.0f;
            lineHasSpace = false;
            lineStart = i + 1;
            // No kerning across a line feed.
            previous = 0;
            continue;
        }
        float advance = font.Advance(glyph.Code, _fontSize);
        if (previous) advance += font.Kerning(previous, glyph.Code, _fontSize);
        previous = glyph.Code;
        // Spaces skip the width test, so they may hang past maxWidth; the next other character
        // makes the break.
        if (glyph.Code == ' ') {
            line += advance;
            sinceSpace = 0.0f;
            lineHasSpace = true;
            lastSpace = i;
            continue;
        }
        // The test for line > 0 lets a character wider than maxWidth stand on a line of its own
        // instead of breaking before it.
        if (maxWidth > 0.0f && line + advance > maxWidth && line > 0.0f) {
            // Break at the last space when the line has one, else before this character.
            const float carried = lineHasSpace ? sinceSpace : 0.0f;
            const int end = lineHasSpace ? lastSpace + 1 : i;
            onLine(lineStart, end, line - carried);
            measure.Width = Mathf::Max(measure.Width, line - carried);
            ++measure.Lines;
            // The unfinished word moves down with its width; the old line's space no longer counts
            // as a place to break.
            line = sinceSpace = carried;
            lineHasSpace = false;
            lineStart = end;
        }
        line += advance;
        sinceSpace += advance;
    }
    // The last line has no break to report it. After a trailing line feed it is empty, so "a\n"
    // has two lines.
    onLine(lineStart, static_cast<int>(glyphs.size()), line);
    measure.Width = Mathf::Max(measure.Width, line);
    return measure;
}

Text::Measure Text::MeasureLines(float maxWidth) const {
    return WalkLines(maxWidth, [](int, int, float) {});
}

void Text::BreakLines(std::vector<Line>& out) const {
    out.clear();
    // The same width as in LineCount, so both give the same number of lines for text that is not
    // empty.
    WalkLines(_wordWrap ? Rect().Size().x : 0.0f, [&out](int first, int end, float width) {
        out.push_back({first, end, width});
    });
}

// Unwrapped, so this is the longest line between line feeds, whatever the rectangle's width.
float Text::PreferredWidth() const { return MeasureLines(0.0f).Width; }

int Text::LineCount() const {
    const float width = _wordWrap ? Rect().Size().x : 0.0f;
    return MeasureLines(width).Lines;
}

float Text::PreferredHeight() const {
    return static_cast<float>(LineCount()) * GetFont().LineHeight(_fontSize) * _lineSpacing;
}

// With word wrap the height depends on the rectangle's present width, so the horizontal axis has
// to be laid out before the vertical one is asked for.
LayoutSizes Text::GetLayoutSizes(int axis) const {
    return {0.0f, axis == 0 ? PreferredWidth() : PreferredHeight(), 0.0f};
}

}  // namespace engine
