/*
 * Connects a batch's texture and blend mode to Qt's renderer. The material supplies a type and an
 * ordering by which the renderer groups nodes, and creates the shader object that fills uniforms,
 * binds the page and sets the blend factors.
 */
#include "Platform/Skeleton/Draw/SkeletonMaterial.h"

#include <cstring>

namespace Platform::Skeleton::Draw {
namespace {

class Shader : public QSGMaterialShader {
public:
    Shader() {
        setShaderFileName(VertexStage, QStringLiteral(":/skeleton/shaders/skeleton.vert.qsb"));
        setShaderFileName(FragmentStage, QStringLiteral(":/skeleton/shaders/skeleton.frag.qsb"));
        // Qt calls updateGraphicsPipelineState only when this flag is set.
        setFlag(UpdatesGraphicsPipelineState);
    }

    bool updateUniformData(RenderState& state, QSGMaterial*, QSGMaterial*) override {
        QByteArray* buffer = state.uniformData();
        // Uniform block layout: the 4x4 float matrix fills bytes 0 to 63 and the opacity follows
        // at 64. The shaders' block must keep these offsets.
        if (state.isMatrixDirty()) {
            const QMatrix4x4 matrix = state.combinedMatrix();
            std::memcpy(buffer->data(), matrix.constData(), 64);
        }
        if (state.isOpacityDirty()) {
            float opacity = state.opacity();
            std::memcpy(buffer->data() + 64, &opacity, 4);
        }
        return true;
    }

    void updateSampledImage(RenderState& state, int binding, QSGTexture** texture, QSGMaterial* material,
                            QSGMaterial*) override {
        if (binding != 1) return;
        auto* m = static_cast<SkeletonMaterial*>(material);
        // Queues any pending upload of the page, which must happen before the texture is sampled.
        m->texture->commitTextureOperations(state.rhi(), state.resourceUpdateBatch());
        *texture = m->texture;
    }

    bool updateGraphicsPipelineState(RenderState&, GraphicsPipelineState* ps, QSGMaterial* material,
                                     QSGMaterial*) override {
        // Colours are premultiplied; additive slots have alpha 0, so the normal factors add them.
        ps->blendEnable = true;
        // With source 0.4, alpha 1 and destination 0.5, Multiply gives 0.4*0.5 + 0.5*0 = 0.2 and
        // Screen gives 0.4 + 0.5*0.6 = 0.7. Additive, with its alpha of 0, gives 0.4 + 0.5 = 0.9.
        switch (static_cast<SkeletonMaterial*>(material)->blend) {
            case BlendMode::Normal:
            case BlendMode::Additive:
                ps->srcColor = GraphicsPipelineState::One;
                ps->dstColor = GraphicsPipelineState::OneMinusSrcAlpha;
                break;
            case BlendMode::Multiply:
                ps->srcColor = GraphicsPipelineState::DstColor;
                ps->dstColor = GraphicsPipelineState::OneMinusSrcAlpha;
                break;
            case BlendMode::Screen:
                ps->srcColor = GraphicsPipelineState::One;
                ps->dstColor = GraphicsPipelineState::OneMinusSrcColor;
                break;
        }
        return true;
    }
};

// Only the addresses matter, as identities. There is one per BlendMode value, indexed by the enum,
// so a new mode needs a larger array.
QSGMaterialType kTypes[4];

}  // namespace

SkeletonMaterial::SkeletonMaterial(QSGTexture* texture_, BlendMode blend_) : texture(texture_), blend(blend_) {
    // Puts the node in the renderer's blended pass, which keeps stacking order.
    setFlag(Blending);
}

QSGMaterialType* SkeletonMaterial::type() const { return &kTypes[static_cast<int>(blend)]; }

QSGMaterialShader* SkeletonMaterial::createShader(QSGRendererInterface::RenderMode) const { return new Shader; }

// Zero tells the renderer that two nodes can share state; the pointer order is arbitrary but
// consistent.
int SkeletonMaterial::compare(const QSGMaterial* other) const {
    auto* o = static_cast<const SkeletonMaterial*>(other);
    if (blend != o->blend) return static_cast<int>(blend) - static_cast<int>(o->blend);
    return texture == o->texture ? 0 : (texture < o->texture ? -1 : 1);
}

}  // namespace Platform::Skeleton::Draw
