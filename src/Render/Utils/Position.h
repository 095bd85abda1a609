#pragma once
// Web-style design coordinates (origin top left, y down) to stage coordinates
// (origin at a given centre, y up).
#include <utility>

namespace Render::Utils {

struct Position {
    static std::pair<float, float> WebConvertToStage(float x, float y, float centerX, float centerY) {
        return {x - centerX, centerY - y};
    }
};

}  // namespace Render::Utils
