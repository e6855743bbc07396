#pragma once

#include <unordered_map>

#include "game/core/storage/IStorageService.h"

/// The storage interface over an in-memory dictionary; lost when the run ends.
class RuntimeStorageService : public IStorageService {
public:
    void Remove(const std::string& key) override { _data.erase(key); }
    void Clear() override { _data.clear(); }
    bool IsDataExists(const std::string& key) const override { return _data.contains(key); }

protected:
    void SaveJson(const std::string& key, const engine::Json& data) override { _data[key] = data; }
    void LoadText(const std::string& key, const std::function<void(std::string_view)>& read) override {
        auto found = _data.find(key);
        if (found == _data.end()) return;
        try {
            read(engine::DumpCompact(found->second));
        } catch (const std::exception&) {
            // A value saved as one type and read as another reads as the default.
        }
    }

private:
    std::unordered_map<std::string, engine::Json> _data;
};
