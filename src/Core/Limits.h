#pragma once
// How much a game package may ask of one frame and of memory. Packages are other
// people's input; past one of these bounds the engine refuses the request with one
// error line, or leaves the rest for later frames, so no frame's work grows without
// end and the window keeps answering.
// Every value lies far beyond what a real story needs: a game that meets one is broken.
#include <cstddef>

namespace Core::Limits {

/// Watches that set one another off within one call chain (a watch writing what it watches).
inline constexpr int kWatchDepth = 64;
/// Watch lists one scene starts within one frame. A watch that writes its own path twice
/// doubles at each level, so the depth alone does not bound the work.
inline constexpr int kWatchRunsPerFrame = 1000;

/// Components placed inside one another; each level costs a few kilobytes of stack.
inline constexpr int kComponentDepth = 64;

/// Stage objects one scene builds, its components' children included. A scene is built
/// within one frame, and a text object costs some 70 kB and its share of the frame.
inline constexpr size_t kStageObjectsPerScene = 2000;

/// Saves written within one frame; each writes the system file. Later ones wait for the next frame.
inline constexpr int kSavesPerFrame = 4;

/// Bytes of decoded pictures alive at one time: some hundred pictures the size of a 1920 x 1080
/// screen. A picture that would pass it is not shown.
inline constexpr size_t kDecodedPictureBytes = size_t(1) << 30;

/// Bytes of one text that a template expands to or that is written to the game database:
/// some five hundred pages of prose.
inline constexpr size_t kTextBytes = size_t(1) << 20;

/// UTF-16 code units of one text laid out on stage (some ten pages); the rest is not shown.
inline constexpr size_t kShownTextChars = 20'000;
/// Code units of the longest word laid out at word boundaries; a text with a longer one
/// wraps anywhere, since the line breaker's work grows with the square of a word that
/// does not fit its line.
inline constexpr size_t kShownWordChars = 200;

}  // namespace Core::Limits
