#pragma once
// Numbers as the launcher's screens show them.
#include <QString>

namespace Launcher::Shared {

/// A number as a person writes it: 120 as "120", 12.5 as "12.5", with no exponent for
/// a whole balance however large.
QString PlainNumber(double value);

}  // namespace Launcher::Shared
