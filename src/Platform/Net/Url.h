#pragma once
// Small URL facts that decide what is safe to send where.
#include <string_view>

namespace Platform::Net {

/// True for "localhost" (and names under it), 127.0.0.0/8 and ::1, also IPv4 written as IPv6.
bool IsLoopbackHost(std::string_view host);

/// True when the URL parses and its host is on loopback. Plain HTTP is acceptable only there.
bool IsLoopbackUrl(std::string_view url);

}  // namespace Platform::Net
