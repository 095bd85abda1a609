/*
 * Turns the triangle batches that Geometry builds into scene graph nodes. The setters only record
 * state and ask for an update; textures, geometry and nodes are made in updatePaintNode, which Qt
 * runs on the render thread while the GUI thread waits. Textures live in the root node and are
 * rebuilt only after the pages change or the root is new, while vertices are rewritten on each
 * call. Following a player ties its posing signal to Refresh.
 */
#include "Platform/Skeleton/Draw/SkeletonItem.h"

#include <QQuickWindow>
#include <QSGGeometryNode>

#include <memory>

#include "Platform/Skeleton/Draw/SkeletonMaterial.h"

namespace Platform::Skeleton::Draw {
namespace {

// The order and sizes here must match DrawVertex: position at byte 0, texture coordinates at 8,
// colour bytes at 16. Both objects are static because each QSGGeometry keeps a reference to the
// set instead of a copy.
const QSGGeometry::AttributeSet& Attributes() {
    static const QSGGeometry::Attribute attributes[] = {
        QSGGeometry::Attribute::createWithAttributeType(0, 2, QSGGeometry::FloatType, QSGGeometry::PositionAttribute),
        QSGGeometry::Attribute::createWithAttributeType(1, 2, QSGGeometry::FloatType, QSGGeometry::TexCoordAttribute),
        QSGGeometry::Attribute::createWithAttributeType(2, 4, QSGGeometry::UnsignedByteType,
                                                        QSGGeometry::ColorAttribute),
    };
    static const QSGGeometry::AttributeSet set = {3, sizeof(DrawVertex), attributes};
    return set;
}

// The root of the item's nodes; owns the page textures, which the scene graph frees with it.
class RootNode : public QSGNode {
public:
    // Indexed by atlas page; a missing page keeps a null entry so that later pages hold their
    // numbers.
    std::vector<std::unique_ptr<QSGTexture>> textures;
};

}  // namespace

// Without ItemHasContents Qt never calls updatePaintNode.
SkeletonItem::SkeletonItem(QQuickItem* parent) : QQuickItem(parent) { setFlag(ItemHasContents); }

void SkeletonItem::SetSkeleton(const Skeleton* skeleton) {
    // Switching to another skeleton by hand ends following, or the old player's poses would go on
    // requesting frames.
    if (skeleton != skeleton_) posed_.Disconnect();
    skeleton_ = skeleton;
    update();
}

void SkeletonItem::SetPages(std::vector<QImage> pages) {
    pages_ = std::move(pages);
    pagesChanged_ = true;
    update();
}

void SkeletonItem::Refresh() { update(); }

// Connects last, because SetSkeleton drops the connection whenever the skeleton changes.
void SkeletonItem::Follow(Player* player) {
    posed_.Disconnect();
    SetSkeleton(player ? &player->GetSkeleton() : nullptr);
    if (player) posed_ = player->Posed.Connect([this] { Refresh(); });
}

QSGNode* SkeletonItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    auto* root = static_cast<RootNode*>(old);
    if (!root) {
        root = new RootNode;
        // A fresh root holds no textures, so the pages are uploaded again even if SetPages was not
        // called since.
        pagesChanged_ = true;
    }
    if (pagesChanged_) {
        pagesChanged_ = false;
        while (QSGNode* child = root->firstChild()) delete child;
        // The child nodes go first because their materials hold plain pointers to these textures.
        // It also means that a new texture at a reused address cannot pass for the old one in the
        // material check below.
        root->textures.clear();
        const auto* atlas = skeleton_ ? skeleton_->Data().atlas.get() : nullptr;
        for (size_t i = 0; i < pages_.size(); ++i) {
            QImage image = pages_[i];
            if (image.isNull()) {
                root->textures.emplace_back();
                continue;
            }
            bool premultiplied = atlas && i < atlas->Pages().size() && atlas->Pages()[i].premultipliedAlpha;
            if (premultiplied) {
                // Relabels the pixels as premultiplied without changing them; otherwise the
                // texture upload would multiply them by alpha a second time.
                image = image.convertToFormat(QImage::Format_ARGB32);
                image.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
            }
            root->textures.emplace_back(window()->createTextureFromImage(image));
            root->textures.back()->setFiltering(QSGTexture::Linear);
        }
    }
    if (skeleton_) {
        geometry_.Build(*skeleton_);
    } else {
        geometry_ = Geometry();
    }
    // One node per batch, kept from frame to frame while the count holds.
    int needed = 0;
    for (const auto& batch : geometry_.batches) {
        // Must accept the same batches as the filling loop below, which steps one node forward per
        // accepted batch. Clipping can leave a batch with no indices, and such a batch gets no
        // node.
        bool drawable = batch.indexCount > 0 && batch.page >= 0 &&
                        batch.page < static_cast<int>(root->textures.size()) && root->textures[batch.page];
        needed += drawable;
    }
    while (root->childCount() > needed) delete root->lastChild();
    while (root->childCount() < needed) {
        auto* node = new QSGGeometryNode;
        auto* geometry = new QSGGeometry(Attributes(), 0, 0, QSGGeometry::UnsignedIntType);
        geometry->setDrawingMode(QSGGeometry::DrawTriangles);
        node->setGeometry(geometry);
        node->setFlags(QSGNode::OwnsGeometry | QSGNode::OwnsMaterial);
        // A placeholder without texture: the loop below replaces it before drawing, since an
        // accepted batch has a texture.
        node->setMaterial(new SkeletonMaterial(nullptr, BlendMode::Normal));
        root->appendChildNode(node);
    }
    auto* node = static_cast<QSGGeometryNode*>(root->firstChild());
    for (const auto& batch : geometry_.batches) {
        if (batch.indexCount <= 0 || batch.page < 0 || batch.page >= static_cast<int>(root->textures.size()) ||
            !root->textures[batch.page]) {
            continue;
        }
        // The batch's vertices are those its indices reach; they are contiguous.
        uint32_t first = geometry_.indices[batch.firstIndex], last = first;
        for (int i = 0; i < batch.indexCount; ++i) {
            uint32_t index = geometry_.indices[batch.firstIndex + i];
            first = std::min(first, index);
            last = std::max(last, index);
        }
        // Indices are rebased to the node's own vertices: if a batch reaches vertices 8 to 15, it
        // copies 8 of them and index 10 becomes 2.
        int vertexCount = static_cast<int>(last - first + 1);
        QSGGeometry* g = node->geometry();
        g->allocate(vertexCount, batch.indexCount);
        auto* out = static_cast<DrawVertex*>(g->vertexData());
        for (int i = 0; i < vertexCount; ++i) {
            out[i] = geometry_.vertices[first + i];
            // Skeleton y points up and item y points down.
            out[i].y = -out[i].y;
        }
        auto* outIndices = g->indexDataAsUInt();
        for (int i = 0; i < batch.indexCount; ++i) outIndices[i] = geometry_.indices[batch.firstIndex + i] - first;
        auto* material = static_cast<SkeletonMaterial*>(node->material());
        // The material is replaced only when page or blend mode differs; the node owns the old one
        // and deletes it.
        if (material->texture != root->textures[batch.page].get() || material->blend != batch.blend) {
            node->setMaterial(new SkeletonMaterial(root->textures[batch.page].get(), batch.blend));
        }
        // The buffers were written in place, which the renderer cannot notice unless told.
        node->markDirty(QSGNode::DirtyGeometry | QSGNode::DirtyMaterial);
        node = static_cast<QSGGeometryNode*>(node->nextSibling());
    }
    return root;
}

}  // namespace Platform::Skeleton::Draw
