#include "engine/backend/sdl/QuietAlsa.h"

#include <dlfcn.h>

namespace engine::sdl {
namespace {

using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int error,
                                  const char* format, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler);

void IgnoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void SilenceAlsaLibraryMessages() {
    // The library SDL loads by the same name, so the handler holds for SDL's calls. It stays
    // loaded for the whole run: SDL may unload and load it again.
    static void* const library = ::dlopen("libasound.so.2", RTLD_LAZY | RTLD_GLOBAL);
    if (library == nullptr) {
        return;
    }
    const auto setHandler =
        reinterpret_cast<SetAlsaErrorHandler>(::dlsym(library, "snd_lib_error_set_handler"));
    if (setHandler != nullptr) {
        setHandler(&IgnoreAlsaMessage);
    }
}

}  // namespace engine::sdl
