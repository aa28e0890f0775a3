#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/core/Lifetime.h"

namespace engine {

using SubscriptionId = std::uint64_t;

// A multicast notice without result. Handlers may subscribe or unsubscribe anyone while the
// event is being raised: a handler removed during a raise is not called later in that raise,
// and one added during a raise is first called on the next one.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    SubscriptionId Subscribe(Handler handler) { return Add(std::move(handler), std::nullopt, {}); }

    // Disconnects itself when `lifetime` ends.
    SubscriptionId Subscribe(const Lifetime& lifetime, Handler handler) {
        return Add(std::move(handler), lifetime.Token(), {});
    }

    // A member handler, identified by (listener, method) for Unsubscribe. When the listener is
    // a Lifetime the subscription also disconnects itself when the listener ends.
    template <class Listener>
    void Subscribe(Listener* listener, void (Listener::*method)(Args...)) {
        std::optional<std::weak_ptr<const void>> lifetime;
        if constexpr (std::is_base_of_v<Lifetime, Listener>) {
            lifetime = listener->Token();
        }
        Add([listener, method](Args... args) { (listener->*method)(args...); }, std::move(lifetime),
            KeyOf(listener, method));
    }

    void Unsubscribe(SubscriptionId id) {
        RemoveLast([id](const Slot& slot) { return slot.id == id; });
    }

    template <class Listener>
    void Unsubscribe(Listener* listener, void (Listener::*method)(Args...)) {
        const MemberKey key = KeyOf(listener, method);
        RemoveLast([&key](const Slot& slot) { return slot.key && *slot.key == key; });
    }

    void Raise(Args... args) {
        // Holding the state keeps the slot list alive even if a handler ends the event's owner.
        const std::shared_ptr<State> state = state_;
        const std::size_t count = state->slots.size();
        ++state->raising;
        for (std::size_t i = 0; i < count; ++i) {
            const std::shared_ptr<Slot> slot = state->slots[i];
            if (slot->IsLive()) {
                slot->handler(args...);
            }
        }
        if (--state->raising == 0) {
            state->Compact();
        }
    }

    bool HasListeners() const {
        return std::any_of(state_->slots.begin(), state_->slots.end(),
                           [](const std::shared_ptr<Slot>& slot) { return slot->IsLive(); });
    }

private:
    using MemberKey = std::array<unsigned char, sizeof(void*) + 2 * sizeof(void*)>;

    struct Slot {
        SubscriptionId id = 0;
        Handler handler;
        std::weak_ptr<const void> lifetime;
        bool bound = false;
        std::optional<MemberKey> key;
        bool removed = false;

        bool IsLive() const { return !removed && !(bound && lifetime.expired()); }
    };

    struct State {
        std::vector<std::shared_ptr<Slot>> slots;
        SubscriptionId nextId = 1;
        int raising = 0;

        void Compact() {
            std::erase_if(slots, [](const std::shared_ptr<Slot>& slot) { return !slot->IsLive(); });
        }
    };

    template <class Listener, class Method>
    static MemberKey KeyOf(Listener* listener, Method method) {
        static_assert(sizeof(Method) <= 2 * sizeof(void*), "unexpected member pointer size");
        MemberKey key{};
        const void* object = listener;
        std::memcpy(key.data(), &object, sizeof(object));
        std::memcpy(key.data() + sizeof(object), &method, sizeof(method));
        return key;
    }

    SubscriptionId Add(Handler handler, std::optional<std::weak_ptr<const void>> lifetime,
                       std::optional<MemberKey> key) {
        auto slot = std::make_shared<Slot>();
        slot->id = state_->nextId++;
        slot->handler = std::move(handler);
        slot->bound = lifetime.has_value();
        if (lifetime) {
            slot->lifetime = std::move(*lifetime);
        }
        slot->key = key;
        if (state_->raising == 0) {
            state_->Compact();
        }
        state_->slots.push_back(slot);
        return slot->id;
    }

    // Like removing a delegate: the most recent matching subscription goes.
    template <class Match>
    void RemoveLast(Match match) {
        auto& slots = state_->slots;
        for (auto it = slots.rbegin(); it != slots.rend(); ++it) {
            if ((*it)->IsLive() && match(**it)) {
                (*it)->removed = true;
                break;
            }
        }
        if (state_->raising == 0) {
            state_->Compact();
        }
    }

    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace engine
