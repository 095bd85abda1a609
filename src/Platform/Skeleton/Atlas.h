#pragma once
// A texture atlas: pages (one texture each) and the named regions packed into them.
// Read from the text form in either of its two layouts; the textures themselves
// are loaded by whoever draws, by page name.
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Skeleton {

struct AtlasError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct AtlasPage {
    std::string name;  // the texture's file name, relative to the atlas
    int width = 0, height = 0;
    bool premultipliedAlpha = false;
};

/// One packed image. `x`, `y` are its top-left corner in the page; `width`, `height`
/// its size before any rotation, so a region rotated by 90 degrees covers height x width
/// pixels of the page. Offsets and original size undo the packer's trimming; offsetY
/// counts from the bottom of the original image.
struct AtlasRegion {
    std::string name;
    int page = 0;
    int index = -1;
    int x = 0, y = 0, width = 0, height = 0;
    int degrees = 0;
    float offsetX = 0, offsetY = 0, originalWidth = 0, originalHeight = 0;
    float u = 0, v = 0, u2 = 0, v2 = 0;

    int PackedWidth() const { return degrees == 90 ? height : width; }
    int PackedHeight() const { return degrees == 90 ? width : height; }
};

class Atlas {
public:
    /// Parses atlas text; `file` names it in errors. Fails with AtlasError on a
    /// malformed line, a region before any page, or a page without a size.
    static Atlas Parse(std::string_view text, std::string_view file);

    const std::vector<AtlasPage>& Pages() const { return pages_; }
    const std::vector<AtlasRegion>& Regions() const { return regions_; }
    /// The first region of that name, or null.
    const AtlasRegion* Find(std::string_view name) const;

private:
    std::vector<AtlasPage> pages_;
    std::vector<AtlasRegion> regions_;
    /// Region index by name, the first of each name; skeletons look up a region per attachment and frame.
    std::map<std::string, int, std::less<>> byName_;
};

}  // namespace Platform::Skeleton
