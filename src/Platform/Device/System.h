#pragma once
// What the device says of itself.
#include <string>

namespace Platform::Device {

/// The name of the device's operating system as the system gives it, such as
/// "Debian GNU/Linux 12 (bookworm)" or "Windows 11"; "Android" on an Android phone.
/// Reports and tracking values carry it.
std::string PlatformName();

}  // namespace Platform::Device
