/*
 * Poses a skeleton off its data and saves pictures of it by grabbing a window that holds one
 * drawing item. The item keeps pointing at a single local skeleton, so each picture follows the
 * same path: change the pose, update the world transforms, then refit and refresh the item and
 * grab. The setup pose comes first, then the middle of up to three animations.
 */
#include "Render.h"

#include <QGuiApplication>
#include <QPainter>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>

#include "Platform/Skeleton/AnimationState.h"
#include "Platform/Skeleton/Draw/SkeletonItem.h"
#include "Platform/Skeleton/Skeleton.h"

using namespace Platform::Skeleton;

namespace {

std::vector<QImage> PaintPages(const Atlas& atlas) {
    std::vector<QImage> pages;
    for (const auto& page : atlas.Pages()) {
        QImage image(page.width, page.height, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        pages.push_back(image);
    }
    int n = 0;
    for (const auto& region : atlas.Regions()) {
        // The painter ends with each pass, so a page never has two active painters.
        QPainter painter(&pages[region.page]);
        // Hue steps of 47 keep neighbours apart: 0, 47, 94, and 16 for the ninth region.
        // Saturation stays within 160 to 249.
        QColor color = QColor::fromHsv((n * 47) % 360, 160 + (n * 13) % 90, 230);
        ++n;
        painter.fillRect(region.x, region.y, region.PackedWidth(), region.PackedHeight(), color);
        painter.setPen(color.darker(160));
        // A one-pixel outline covers one pixel more than the size given, hence the -1 to stay
        // inside the region.
        painter.drawRect(region.x, region.y, region.PackedWidth() - 1, region.PackedHeight() - 1);
    }
    return pages;
}

}  // namespace

void RenderPoses(const std::shared_ptr<const SkeletonData>& data, const std::string& name,
                 const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    Skeleton skeleton(data);
    // Skins with several skins to choose from show the first that is not the default.
    for (const auto& skin : data->skins) {
        if (skin.get() != data->defaultSkin) {
            // This pointer shares ownership of the whole data while pointing at the skin inside
            // it. The slots are reset afterwards so that their attachments are looked up in the
            // new skin.
            skeleton.SetSkin(std::shared_ptr<const Skin>(data, skin.get()));
            skeleton.SetSlotsToSetupPose();
            break;
        }
    }
    skeleton.UpdateWorldTransform();
    const int height = 480, margin = 20;
    // A stated height of 880 gives scale 0.5, and a width of 600 then a window 340 wide. The floor
    // of 1 avoids dividing by zero.
    float scale = (height - 2 * margin) / std::max(data->height, 1.0f);
    int width = static_cast<int>(data->width * scale) + 2 * margin;

    QQuickWindow window;
    window.resize(width, height);
    window.setColor(QColor(40, 40, 48));
    auto* item = new Platform::Skeleton::Draw::SkeletonItem(window.contentItem());
    item->setTransformOrigin(QQuickItem::TopLeft);
    item->setScale(scale);
    item->setPosition(QPointF(margin - data->x * scale, margin + (data->y + data->height) * scale));
    item->SetSkeleton(&skeleton);
    item->SetPages(PaintPages(*data->atlas));
    window.show();

    std::vector<float> scratch;
    auto shoot = [&](const std::string& label) {
        // Each shot frames its own pose, since animations may travel or stretch past the setup bounds.
        auto box = skeleton.Bounds(scratch);
        // The tighter side decides: in a 340 wide window, a box 1200 wide and 880 high gets
        // min(0.5, 0.25) = 0.25.
        float s = std::min((height - 2 * margin) / std::max(box.height, 1.0f),
                           (width - 2 * margin) / std::max(box.width, 1.0f));
        item->setScale(s);
        item->setPosition(QPointF(margin - box.x * s, margin + (box.y + box.height) * s));
        item->Refresh();
        QImage shot = window.grabWindow();
        std::string file = name + "-" + label + ".png";
        // Slashes in the label or animation name would otherwise be read as folders: "hero/v1" and
        // "walk" give "hero_v1-walk.png".
        std::replace(file.begin(), file.end(), '/', '_');
        shot.save(QString::fromStdString((folder / file).string()));
    };
    shoot("setup");
    AnimationState state(data);
    int count = 0;
    for (const auto& animation : data->animations) {
        if (count++ >= 3) break;
        state.SetAnimation(0, animation, false);
        state.Current(0)->trackTime = animation.duration / 2;
        state.Apply(skeleton);
        skeleton.UpdateWorldTransform();
        shoot(animation.name);
    }
    // The item holds a plain pointer to the local skeleton, so it is detached before both go away.
    item->SetSkeleton(nullptr);
}
