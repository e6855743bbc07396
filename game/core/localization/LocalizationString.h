#pragma once

#include <string>

/// One text of a language: its key (lower-cased once its language is loaded) and the text,
/// which may hold the two characters backslash and n where a line break is wanted.
struct LocalizationString {
    std::string Key;
    std::string Text;

    template <class V>
    void Fields(V& v) {
        v("Key", Key);
        v("Text", Text);
    }
};
