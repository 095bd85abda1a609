#pragma once
// The material of one triangle batch: an atlas page times premultiplied vertex
// colours, blended by the slot's blend mode. Does not own its texture.
#include <QSGMaterial>
#include <QSGTexture>

#include "Platform/Skeleton/Data.h"

namespace Platform::Skeleton::Draw {

class SkeletonMaterial : public QSGMaterial {
public:
    SkeletonMaterial(QSGTexture* texture, BlendMode blend);

    QSGMaterialType* type() const override;
    QSGMaterialShader* createShader(QSGRendererInterface::RenderMode) const override;
    int compare(const QSGMaterial* other) const override;

    QSGTexture* texture;
    BlendMode blend;
};

}  // namespace Platform::Skeleton::Draw
