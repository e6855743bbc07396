#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/serial/Serial.h"
#include "game/core/utils/Utils.h"

/// Documents kept by key. Values go in and out through their serialised fields.
class IStorageService {
public:
    virtual ~IStorageService() = default;

    template <class T>
    void Save(const std::string& key, const T& data) {
        SaveJson(key, engine::ToJson(data));
    }
    /// The stored value, or nothing when the key was never saved or cannot be read.
    template <class T>
    std::optional<T> Load(const std::string& key) {
        std::optional<T> result;
        LoadText(key, [&result](std::string_view text) { result = Utils::FromJson<T>(text); });
        return result;
    }
    /// The stored value, or T's default. Not every store supports it (std::logic_error).
    template <class T>
    T LoadDefault(const std::string& key) {
        RequireLoadDefault();
        return IsDataExists(key) ? Load<T>(key).value_or(T{}) : T{};
    }
    /// The same with the key in its object form: an enumeration by its member's name, a number
    /// by its digits.
    template <class T, class TB>
    requires(!std::is_convertible_v<const TB&, std::string>) T LoadDefault(const TB& key) {
        return LoadDefault<T>(KeyText(key));
    }
    virtual void Remove(const std::string& key) = 0;
    virtual void Clear() = 0;
    virtual bool IsDataExists(const std::string& key) const = 0;

protected:
    /// Throws std::runtime_error when the document cannot be written.
    virtual void SaveJson(const std::string& key, const engine::Json& data) = 0;
    /// Hands the stored text to `read`, which throws when it cannot read it.
    virtual void LoadText(const std::string& key, const std::function<void(std::string_view)>& read) = 0;
    virtual void RequireLoadDefault() const {}

private:
    template <class TB>
    static std::string KeyText(const TB& key) {
        if constexpr (std::is_enum_v<TB>) return std::string(ToString(key));
        else return std::to_string(key);
    }
};
