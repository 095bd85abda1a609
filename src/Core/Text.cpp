/*
 * Supplies the one empty string that Str returns for absent texts.
 */
#include "Core/Text.h"

namespace Core {

const std::string& Text::Empty() {
    static const std::string empty;
    return empty;
}

}  // namespace Core
