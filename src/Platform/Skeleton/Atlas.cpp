/*
 * Turns atlas text into pages and regions in one pass over its lines. A line without a colon is a
 * name and opens a page or a region; a line with one is a field of whatever was opened last. A
 * region is checked and given its texture coordinates only when the next name or the end of the
 * text closes it, since its fields may come in any order. The name index is built last, once the
 * region list has stopped growing.
 */
#include "Platform/Skeleton/Atlas.h"

#include <charconv>

#include "Core/Strings.h"

namespace Platform::Skeleton {
namespace {

// Pixel sizes beyond this are no texture anyone packs; refusing them keeps every product in range.
constexpr int kMaxPixels = 1 << 16;

// Carries the file name and line number for error messages. It only views the file name, so it
// must not outlive that text.
class LineReader {
public:
    LineReader(std::string_view file, int line) : file_(file), line_(line) {}

    [[noreturn]] void Fail(std::string_view what) const {
        throw AtlasError(std::string(file_) + ":" + std::to_string(line_) + ": " + std::string(what));
    }

    // Reads exactly `count` comma-separated integers, each within kMaxPixels of zero. An empty
    // value yields no numbers and so fails the count, while one trailing comma is accepted.
    std::vector<int> Ints(std::string_view value, size_t count) const {
        std::vector<int> out;
        while (!value.empty()) {
            auto comma = value.find(',');
            auto part = Core::Trim(value.substr(0, comma));
            int number = 0;
            auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), number);
            // The end check refuses trailing characters, so "12px" fails instead of reading as 12.
            if (error != std::errc() || end != part.data() + part.size() || number < -kMaxPixels ||
                number > kMaxPixels) {
                Fail("not a number: " + std::string(part));
            }
            out.push_back(number);
            if (comma == std::string_view::npos) break;
            value.remove_prefix(comma + 1);
        }
        if (out.size() != count) Fail("expected " + std::to_string(count) + " numbers");
        return out;
    }

private:
    std::string_view file_;
    int line_;
};

void FinishRegion(AtlasRegion& region, const AtlasPage& page, const LineReader& reader) {
    // No original size was given, so nothing was trimmed and the packed image is the whole image.
    if (region.originalWidth == 0 && region.originalHeight == 0) {
        region.originalWidth = static_cast<float>(region.width);
        region.originalHeight = static_cast<float>(region.height);
    }
    // Uses the size as it lies on the page, after rotation. The limit on each number keeps these
    // sums within int.
    if (region.x < 0 || region.y < 0 || region.width < 0 || region.height < 0 ||
        region.x + region.PackedWidth() > page.width || region.y + region.PackedHeight() > page.height) {
        reader.Fail("region " + region.name + " lies outside its page");
    }
    float w = static_cast<float>(page.width), h = static_cast<float>(page.height);
    // A 30x40 region at 10,20 rotated by 90 on a 100x200 page covers 40x30 pixels: u 0.1, v 0.1,
    // u2 0.5, v2 0.25.
    region.u = region.x / w;
    region.v = region.y / h;
    region.u2 = (region.x + region.PackedWidth()) / w;
    region.v2 = (region.y + region.PackedHeight()) / h;
}

}  // namespace

Atlas Atlas::Parse(std::string_view text, std::string_view file) {
    Atlas atlas;
    AtlasRegion* region = nullptr;
    bool afterBlank = true;
    int lineNumber = 0;
    // Clears `region` as well, because the next push_back may move the regions and leave the
    // pointer dangling. An error found here carries the line that closed the region, not one of
    // its own.
    auto finish = [&](const LineReader& reader) {
        if (region) FinishRegion(*region, atlas.pages_[region->page], reader);
        region = nullptr;
    };
    while (!text.empty()) {
        auto end = text.find('\n');
        auto line = Core::Trim(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++lineNumber;
        LineReader reader(file, lineNumber);
        if (line.empty()) {
            afterBlank = true;
            continue;
        }
        auto colon = line.find(':');
        if (colon == std::string_view::npos) {
            finish(reader);
            // The first name after a blank line is a page and the names that follow it are
            // regions, so a blank line between two regions would start a new page.
            if (afterBlank || atlas.pages_.empty()) {
                atlas.pages_.push_back({std::string(line)});
            } else {
                // FinishRegion divides by the page size, so it must be known before the first
                // region; later size lines belong to regions.
                if (atlas.pages_.back().width <= 0 || atlas.pages_.back().height <= 0) {
                    reader.Fail("page " + atlas.pages_.back().name + " has no size");
                }
                atlas.regions_.push_back({std::string(line), static_cast<int>(atlas.pages_.size()) - 1});
                region = &atlas.regions_.back();
            }
            afterBlank = false;
            continue;
        }
        afterBlank = false;
        if (atlas.pages_.empty()) reader.Fail("a field before any page");
        auto key = Core::Trim(line.substr(0, colon));
        auto value = Core::Trim(line.substr(colon + 1));
        if (!region) {
            auto& page = atlas.pages_.back();
            if (key == "size") {
                auto size = reader.Ints(value, 2);
                page.width = size[0];
                page.height = size[1];
                if (page.width <= 0 || page.height <= 0) reader.Fail("page size must be positive");
            } else if (key == "pma") {
                page.premultipliedAlpha = value == "true";
            }
            continue;  // format, filter, repeat and scale change nothing we draw
        }
        if (key == "xy") {
            auto xy = reader.Ints(value, 2);
            region->x = xy[0];
            region->y = xy[1];
        } else if (key == "size") {
            auto size = reader.Ints(value, 2);
            region->width = size[0];
            region->height = size[1];
        } else if (key == "bounds") {
            // Does the work of "xy" and "size" in one field, as "offsets" does for "offset" and
            // "orig".
            auto bounds = reader.Ints(value, 4);
            region->x = bounds[0];
            region->y = bounds[1];
            region->width = bounds[2];
            region->height = bounds[3];
        } else if (key == "offset") {
            auto offset = reader.Ints(value, 2);
            region->offsetX = static_cast<float>(offset[0]);
            region->offsetY = static_cast<float>(offset[1]);
        } else if (key == "orig") {
            auto size = reader.Ints(value, 2);
            region->originalWidth = static_cast<float>(size[0]);
            region->originalHeight = static_cast<float>(size[1]);
        } else if (key == "offsets") {
            auto offsets = reader.Ints(value, 4);
            region->offsetX = static_cast<float>(offsets[0]);
            region->offsetY = static_cast<float>(offsets[1]);
            region->originalWidth = static_cast<float>(offsets[2]);
            region->originalHeight = static_cast<float>(offsets[3]);
        } else if (key == "rotate") {
            if (value == "true") {
                region->degrees = 90;
            } else if (value == "false") {
                region->degrees = 0;
            } else {
                // The angle may also be a number, but PackedWidth and PackedHeight handle only 0
                // and 90.
                region->degrees = reader.Ints(value, 1)[0];
                if (region->degrees != 0 && region->degrees != 90) reader.Fail("unsupported rotation");
            }
        } else if (key == "index") {
            region->index = reader.Ints(value, 1)[0];
        }
    }
    finish(LineReader(file, lineNumber));
    if (atlas.pages_.empty()) throw AtlasError(std::string(file) + ": no pages");
    // try_emplace keeps the first region of a repeated name. Indices rather than pointers stay
    // valid when the atlas is copied.
    for (size_t i = 0; i < atlas.regions_.size(); ++i) atlas.byName_.try_emplace(atlas.regions_[i].name, int(i));
    return atlas;
}

// The pointer leads into regions_, so it is good only as long as this atlas is.
const AtlasRegion* Atlas::Find(std::string_view name) const {
    const auto found = byName_.find(name);
    return found == byName_.end() ? nullptr : &regions_[static_cast<size_t>(found->second)];
}

}  // namespace Platform::Skeleton
