#pragma once

#include <memory>

namespace engine {

// Something whose end others can observe without owning it: objects, components, listeners.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    // Expires when this lifetime ends.
    std::weak_ptr<const void> Token() const { return token_; }

protected:
    ~Lifetime() = default;
    void EndLifetime() { token_.reset(); }

private:
    std::shared_ptr<const char> token_ = std::make_shared<const char>();
};

// A non-owning reference that reads as null once its target's lifetime has ended.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T* target) : target_(target) {  // NOLINT(google-explicit-constructor): reads like T*
        if (target != nullptr) {
            token_ = target->Token();
        }
    }

    T* Get() const { return token_.expired() ? nullptr : target_; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool Is(const T* other) const { return Get() == other; }

private:
    T* target_ = nullptr;
    std::weak_ptr<const void> token_;
};

}  // namespace engine
