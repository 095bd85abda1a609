/*
 * Turns a double into display text, through an integer for whole values below 1e15, else with at
 * most ten significant digits.
 */
#include "Launcher/Shared/Numbers.h"

#include <cmath>

namespace Launcher::Shared {

QString PlainNumber(double value) {
    if (std::isfinite(value) && value == std::floor(value) && std::abs(value) < 1e15) {
        return QString::number(static_cast<qint64>(value));
    }
    return QString::number(value, 'g', 10);
}

}  // namespace Launcher::Shared
