#include "Platform/Media/Av.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstdarg>
#include <mutex>
#include <thread>

#include "Core/Log.h"
#include "Core/Strings.h"
#include "Platform/Media/MediaError.h"
#include "Platform/Media/Preload.h"

namespace Platform::Media {

namespace detail {

namespace {

struct Loaded {
    AvFunctions functions;
    std::string missing;  // why the table is empty; empty once it is filled
};

std::once_flag loadOnce;
AvFiles files = DefaultAvFiles();

// Never destroyed: decoder threads may still log, and a load may still run, while the program exits.
Loaded& State() {
    static Loaded& loaded = *new Loaded;
    return loaded;
}

// FFmpeg's own messages are details under our one line of what failed.
void ForwardLibraryLog(void* context, int level, const char* format, va_list arguments) {
    if (level > AV_LOG_WARNING) return;
    char line[1024];
    int prefix = 1;
    State().functions.av_log_format_line2(context, level, format, arguments, line, sizeof line, &prefix);
    std::string_view text(line);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
    if (!text.empty()) Core::Log::Debug(text);
}

/// Fills the table from the libraries named by `names`, or says what is missing. The libraries
/// stay loaded for the rest of the process once every function is found.
std::string Load(const AvFiles& names, AvFunctions& functions) {
    std::array<void*, kAvLibraries> handles{};
    auto fail = [&](std::string reason) {
        for (void* handle : handles) {
            if (handle) dlclose(handle);
        }
        functions = {};
        return "cannot load the media libraries: " + reason;
    };
    for (size_t i = 0; i < handles.size(); ++i) {
        handles[i] = dlopen(names[i].c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handles[i]) return fail(dlerror());
    }
    std::string absent;  // the first function not found
#define QUILLO_AV_RESOLVE(library, name)                                                  \
    functions.name = reinterpret_cast<decltype(&::name)>(dlsym(handles[library], #name)); \
    if (!functions.name && absent.empty()) absent = names[library] + " has no " #name;
    QUILLO_AV_FUNCTIONS(QUILLO_AV_RESOLVE)
#undef QUILLO_AV_RESOLVE
    if (!absent.empty()) return fail(absent);
    return {};
}

}  // namespace

AvFiles DefaultAvFiles() {
    return {
        "libavutil.so." AV_STRINGIFY(LIBAVUTIL_VERSION_MAJOR),
        "libswresample.so." AV_STRINGIFY(LIBSWRESAMPLE_VERSION_MAJOR),
        "libswscale.so." AV_STRINGIFY(LIBSWSCALE_VERSION_MAJOR),
        "libavcodec.so." AV_STRINGIFY(LIBAVCODEC_VERSION_MAJOR),
        "libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR),
    };
}

void UseAvFiles(AvFiles names) { files = std::move(names); }

const AvFunctions& Av(std::string_view clip) {
    Loaded& loaded = State();
    std::call_once(loadOnce, [&] {
        loaded.missing = Load(files, loaded.functions);
        if (loaded.missing.empty()) {
            loaded.functions.av_log_set_callback(&ForwardLibraryLog);
        } else {
            Core::Log::Error("No sound or video can play: " + loaded.missing);
        }
    });
    if (!loaded.missing.empty()) {
        throw MediaError(clip.empty() ? loaded.missing : std::string(clip) + ": " + loaded.missing);
    }
    return loaded.functions;
}

}  // namespace detail

bool NamesMedia(std::string_view fileName) {
    static constexpr std::string_view kExtensions[] = {".mp3", ".ogg", ".oga", ".opus", ".wav", ".aac", ".flac",
                                                       ".m4a", ".mp4", ".m4v", ".mov",  ".mkv", ".webm"};
    const size_t dot = fileName.rfind('.');
    if (dot == std::string_view::npos) return false;
    const std::string extension = Core::Lower(fileName.substr(dot));
    return std::find(std::begin(kExtensions), std::end(kExtensions), extension) != std::end(kExtensions);
}

void PreloadLibraries() {
    // Joined when the program ends, so the exit never runs under a half-done load.
    static std::once_flag started;
    static std::jthread loader;
    std::call_once(started, [] {
        loader = std::jthread([] {
            try {
                detail::Av();
            } catch (const MediaError&) {
                // Logged by the load; each clip says so again when it is wanted.
            }
        });
    });
}

}  // namespace Platform::Media
