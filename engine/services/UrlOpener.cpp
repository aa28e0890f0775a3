/*
 * Checks an address and hands it to a launcher, which may be OpenInSystemBrowser. Open first
 * applies IsWebAddress, so the launcher is not called for an address that fails it; a refusal at
 * either step is logged and returned as false.
 */
#include "engine/services/UrlOpener.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/core/Log.h"

namespace engine::services {
namespace {

constexpr std::string_view kSchemeEnd = "://";

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // Texts of different length are unequal, so "http" does not match "https". The casts are
    // needed because tolower is undefined for negative char values.
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

bool IsSpaceOrControl(char c) {
    const auto byte = static_cast<unsigned char>(c);
    // Being unsigned, bytes from 0x80 up, as in UTF-8 letters, do not fall below the space and
    // pass.
    return byte <= ' ' || byte == 0x7F;
}

}  // namespace

UrlOpener::UrlOpener(Launcher launcher)
    : CurrentService("URL opener"), launcher_(std::move(launcher)) {}

bool UrlOpener::Open(std::string_view url) const {
    if (!IsWebAddress(url)) {
        Log("refused to open \"" + std::string(url) + "\": not an http or https address");
        return false;
    }
    // An empty launcher counts as a failure to open; calling it would throw.
    if (!launcher_ || !launcher_(std::string(url))) {
        Log("could not open \"" + std::string(url) + "\"");
        return false;
    }
    return true;
}

bool IsWebAddress(std::string_view url) {
    const std::size_t schemeEnd = url.find(kSchemeEnd);
    if (schemeEnd == std::string_view::npos || schemeEnd + kSchemeEnd.size() == url.size()) {
        return false;
    }
    const std::string_view scheme = url.substr(0, schemeEnd);
    // The scan covers the whole address, and it also rejects a null character, at which the C
    // string given to SDL would end early.
    return (EqualsIgnoringCase(scheme, "http") || EqualsIgnoringCase(scheme, "https")) &&
           std::ranges::none_of(url, IsSpaceOrControl);
}

bool OpenInSystemBrowser(const std::string& url) {
    // SDL_OpenURL returns 0 on success and a negative number on failure.
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log(std::string("the system browser refused an address: ") + SDL_GetError());
        return false;
    }
    return true;
}

}  // namespace engine::services
