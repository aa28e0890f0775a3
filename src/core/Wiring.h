#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

namespace tovik {

// A component that holds references to other objects of its scene, which its scene builder
// sets in one call. A built scene's tests ask every such component what is still missing, so a
// reference forgotten in a builder fails a test instead of a child's game.
class Wired {
public:
    virtual ~Wired() = default;
    // The names of the required references that are not set.
    virtual std::vector<std::string_view> MissingReferences() const = 0;

protected:
    struct Reference {
        std::string_view name;
        const void* target;
    };
    static std::vector<std::string_view> Unset(std::initializer_list<Reference> references);
    // After a builder's one call: in debug builds, a missing reference stops the app at once
    // with its name, where the builder that forgot it is still on the stack.
    void CheckWired(std::string_view component) const;
};

}  // namespace tovik
