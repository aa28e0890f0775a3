#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <utility>

#include "engine/render/Renderer.h"

namespace engine::render {

// What a renderer keeps for each of its textures, under ids it hands out and never reuses.
template <typename Entry>
class TextureTable {
public:
    TextureId Add(Entry entry) {
        const auto id = static_cast<TextureId>(++lastId_);
        entries_.emplace(id, std::move(entry));
        return id;
    }

    const Entry* Find(TextureId id) const {
        const auto found = entries_.find(id);
        return found == entries_.end() ? nullptr : &found->second;
    }

    std::optional<Entry> Remove(TextureId id) {
        const auto found = entries_.find(id);
        if (found == entries_.end()) {
            return std::nullopt;
        }
        Entry entry = std::move(found->second);
        entries_.erase(found);
        return entry;
    }

private:
    std::unordered_map<TextureId, Entry> entries_;
    std::uint32_t lastId_ = 0;
};

}  // namespace engine::render
