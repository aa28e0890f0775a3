/*
 * Loads controllers by name on first request and hands out the same shared definition afterwards;
 * the logging overload wraps the one that reports through a string.
 */
#include "engine/anim/ControllerLibrary.h"

#include "engine/anim/ControllerLoader.h"
#include "engine/core/Log.h"

namespace engine::anim {

std::shared_ptr<const ControllerDefinition> ControllerLibrary::Get(std::string_view name,
                                                                   std::string& error) {
    if (const auto found = loaded_.find(name); found != loaded_.end()) {
        return found->second;
    }
    const std::filesystem::path file = folder_ / (std::string(name) + ".json");
    LoadResult loaded = LoadControllerFile(file);
    // A failure is not remembered, so the next request reads the file again. On success `error` is
    // left untouched.
    if (!loaded.definition) {
        error = file.string() + ": " + loaded.error;
        return nullptr;
    }
    loaded_.emplace(std::string(name), loaded.definition);
    return loaded.definition;
}

std::shared_ptr<const ControllerDefinition> ControllerLibrary::Get(std::string_view name) {
    std::string error;
    auto definition = Get(name, error);
    if (!definition) {
        Log(error);
    }
    return definition;
}

}  // namespace engine::anim
