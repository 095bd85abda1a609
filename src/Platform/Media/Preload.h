#pragma once
// FFmpeg's libraries are loaded when media is first used. A caller that knows media may
// come soon (a game is starting) has them loaded ahead, off its own thread.
#include <string_view>

namespace Platform::Media {

/// Whether a file of this name is of a kind that sound and video clips come in (by its extension).
bool NamesMedia(std::string_view fileName);

/// Starts loading the media libraries on a thread of their own and returns at once; does
/// nothing once they are loaded or loading. A clip wanted meanwhile waits for the load.
void PreloadLibraries();

}  // namespace Platform::Media
