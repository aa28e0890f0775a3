#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/services/CurrentService.h"

namespace engine::services {

inline constexpr std::string_view kRecordAudioPermission = "android.permission.RECORD_AUDIO";

// The runtime permissions the user grants the app, checked and requested by name. An answer may
// come frames after the request; until then, and after a refusal, the permission is missing.
// One exists at a time, reachable through Current().
class Permissions : public CurrentService<Permissions> {
public:
    virtual ~Permissions();

    bool HasUserAuthorizedPermission(std::string_view permission) const;
    void RequestUserPermission(std::string_view permission);
    // How often `permission` was requested.
    int Requests(std::string_view permission) const;

    // Each answer the platform gives, granted or refused, as it is given: a refusal leaves the
    // permission missing just as no answer yet does, so only this tells the two apart.
    Event<const std::string&, bool> OnAnswered;

    // Main thread, once per frame.
    virtual void AdvanceFrame() {}

protected:
    Permissions();

    // Asks the platform; it answers through Answer, now or later.
    virtual void Ask(const std::string& permission) = 0;
    void Answer(const std::string& permission, bool granted);

private:
    std::set<std::string, std::less<>> granted_;
    std::map<std::string, int, std::less<>> requests_;
};

// The desktop: nobody is asked. The microphone counts as granted when a capture device opens,
// and refused when none does; every other permission is refused.
class DevicePermissions final : public Permissions {
public:
    // Opens and closes a capture device; true when one opened.
    using CaptureProbe = std::function<bool()>;

    explicit DevicePermissions(CaptureProbe canCapture);

protected:
    void Ask(const std::string& permission) override;

private:
    CaptureProbe canCapture_;
};

// Without a user: each request is answered as the test scripted, at once or frames later, or
// never. Every permission is granted at once until scripted otherwise.
class ScriptedPermissions final : public Permissions {
public:
    // How later requests of `permission` are answered: granted or refused, `framesLate` frames
    // after the request; never, with no answer.
    void Script(std::string_view permission, std::optional<bool> granted, int framesLate = 0);
    // Granted or withdrawn now, without a request (a user changing the setting).
    void Set(std::string_view permission, bool granted) {
        Answer(std::string(permission), granted);
    }

    void AdvanceFrame() override;

protected:
    void Ask(const std::string& permission) override;

private:
    struct Scripted {
        std::optional<bool> granted;
        int framesLate = 0;
    };
    struct Due {
        std::string permission;
        bool granted;
        int framesLeft;
    };

    std::map<std::string, Scripted, std::less<>> scripts_;
    std::vector<Due> due_;
};

}  // namespace engine::services
