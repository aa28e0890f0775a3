#pragma once

#include <string>
#include <string_view>

namespace engine {
class GameObject;
class SceneManager;
}  // namespace engine

namespace tovik {

// Paths through the loaded scenes' trees that tell siblings of one name apart, as scripts and
// the state dump write them: "Balloons/Balloon[1]" is the second child called "Balloon", and a
// name without "[i]" is the first of its name, so a path of plain names is found as ever.

// Null when nothing is at `path`.
engine::GameObject* FindByPath(const engine::SceneManager& scenes, std::string_view path);
// The path that FindByPath takes back to `object`: "[i]" only on names that siblings share.
std::string UniquePath(const engine::GameObject& object, const engine::SceneManager& scenes);

}  // namespace tovik
