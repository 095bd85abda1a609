#pragma once
// tools/sandbox starts several X servers and tells CTest about them as the
// resource "displays". A test that draws is given one of them for itself, so
// tests can run side by side without their windows covering one another or taking
// one another's clicks. Outside CTest the display of the environment is used.
#include <cstdlib>
#include <string>
#include <string_view>

namespace Testing {

inline void UseAllottedDisplay() {
    const char* allotted = std::getenv("CTEST_RESOURCE_GROUP_0_DISPLAYS");  // "id:42,slots:1"
    if (allotted == nullptr) return;
    std::string_view text(allotted);
    if (!text.starts_with("id:")) return;
    text.remove_prefix(3);
    const std::string display = ":" + std::string(text.substr(0, text.find(',')));
    setenv("DISPLAY", display.c_str(), 1);
}

}  // namespace Testing
