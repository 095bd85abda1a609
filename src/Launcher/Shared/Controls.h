#pragma once
// The controls' readers and setters, as the screens call them.
#include "Platform/Ui/Controls.h"

namespace Launcher::Shared {

using Platform::Ui::SetBusyOf;
using Platform::Ui::SetEnabledOf;
using Platform::Ui::SetTextOf;
using Platform::Ui::StdTextOf;
using Platform::Ui::TextOf;

}  // namespace Launcher::Shared
