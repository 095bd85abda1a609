#pragma once
// FFmpeg's libraries are loaded when media is first used. A caller that knows media may
// come soon (a game is starting) has them loaded ahead, off its own thread.

namespace Platform::Media {

/// Starts loading the media libraries on a thread of their own and returns at once; does
/// nothing once they are loaded or loading. A clip wanted meanwhile waits for the load.
void PreloadLibraries();

}  // namespace Platform::Media
