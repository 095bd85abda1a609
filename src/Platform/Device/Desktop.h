#pragma once
// What the program asks of the desktop: the clipboard and the system browser.
#include <string>
#include <string_view>

namespace Platform::Device {

/// The clipboard's text; empty when it holds none or there is no GUI.
std::string ClipboardText();
void SetClipboardText(std::string_view text);

/// Opens an http, https or mailto address in the user's browser or mail program. The address
/// is handed over as data, never through a shell. Other schemes, and addresses that do not
/// parse strictly, are refused: false, and a warning that names the scheme only (an address
/// may carry a token).
bool OpenInBrowser(std::string_view url);

}  // namespace Platform::Device
