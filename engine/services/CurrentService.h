#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace engine::services {

// A platform service the app's composition root creates, one of each kind at a time, and the
// rest of the program reaches through T::Current() (null when none exists). Derive as
// `class Screen : public CurrentService<Screen>`.
template <class T>
class CurrentService {
public:
    CurrentService(const CurrentService&) = delete;
    CurrentService& operator=(const CurrentService&) = delete;

    static T* Current() { return static_cast<T*>(current_); }

protected:
    // `kind` names the service in the error raised when a second one is made.
    explicit CurrentService(std::string_view kind) {
        if (current_ != nullptr) {
            throw std::logic_error("only one " + std::string(kind) + " may exist at a time");
        }
        current_ = this;
    }
    ~CurrentService() { current_ = nullptr; }

private:
    // Kept as the base: the derived object is not built yet when it registers.
    static inline CurrentService* current_ = nullptr;
};

}  // namespace engine::services
