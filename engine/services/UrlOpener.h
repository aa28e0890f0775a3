#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/services/CurrentService.h"

namespace engine::services {

// Opens web addresses in the device's browser. Only http and https addresses ever leave the
// app: an address from content could otherwise start any handler the system has (a dialler, a
// file, another app), and the links sit behind an adult check precisely to keep children from
// leaving it unawares. One exists at a time, reachable through Current().
class UrlOpener : public CurrentService<UrlOpener> {
public:
    // Hands an address to the platform; true when the platform took it.
    using Launcher = std::function<bool(const std::string& url)>;

    explicit UrlOpener(Launcher launcher);

    // False, with a log line, for an address that is not a web address or that the platform
    // would not open.
    bool Open(std::string_view url) const;

private:
    Launcher launcher_;
};

// An http or https address (the scheme in any case) with something after "://", and no space
// or control character anywhere.
bool IsWebAddress(std::string_view url);

// The system browser, through SDL.
bool OpenInSystemBrowser(const std::string& url);

}  // namespace engine::services
