#pragma once

#include <map>
#include <typeindex>

#include "engine/core/Component.h"
#include "engine/core/Lifetime.h"

namespace engine {

// The registered single instance of each manager kind. An entry reads as empty once its
// instance has been destroyed.
class InstanceRegistry {
public:
    template <class T>
    T* Find() const {
        const auto it = entries_.find(typeid(T));
        return it == entries_.end() ? nullptr : dynamic_cast<T*>(it->second.Get());
    }

    template <class T>
    void Register(T* instance) {
        entries_[typeid(T)] = Weak<Component>(instance);
    }

private:
    std::map<std::type_index, Weak<Component>> entries_;
};

}  // namespace engine
