#pragma once

#include "engine/platform/PreferenceStore.h"
#include "game/core/storage/PrefsType.h"
#include "game/core/utils/Utils.h"

/// Typed values in the preference store, each kept as compact JSON text under its key's name.
/// Every change is written to disk at once. Main thread only.
class PrefsHelper {
public:
    template <class T>
    static void Save(PrefsType type, const T& val) {
        engine::PreferenceStore::SetString(ToString(type), Utils::ToJson(val));
        engine::PreferenceStore::Save();
    }
    /// T's default when the key is missing, empty or does not read as T.
    template <class T>
    static T Load(PrefsType type) {
        return LoadDefault<T>(type, T{});
    }
    /// `def` when the key is missing, empty or does not read as T (silently).
    template <class T>
    static T LoadDefault(PrefsType type, T def) {
        const std::string text = engine::PreferenceStore::GetString(ToString(type));
        if (text.empty()) return def;
        try {
            return Utils::FromJson<T>(text);
        } catch (const std::exception&) {
            return def;
        }
    }
    static bool IsExist(PrefsType type) { return engine::PreferenceStore::HasKey(ToString(type)); }
    /// Writes the store only when the key was there.
    static void Remove(PrefsType type) {
        if (!IsExist(type)) return;
        engine::PreferenceStore::DeleteKey(ToString(type));
        engine::PreferenceStore::Save();
    }
    static void Clear() {
        engine::PreferenceStore::DeleteAll();
        engine::PreferenceStore::Save();
    }
};
