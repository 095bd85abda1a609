/*
 * Draws text into an image on the main thread and shows it as a textured node. Setters store into
 * settings_, hand them to the layout and call polish, so several changes before a frame cost one
 * drawing. updatePolish paints raster_ at the scale the text has on screen, and updatePaintNode
 * then turns it into a texture on the scene graph's side. A second layout, typed_, holds the whole
 * line while it is typed out.
 */
#include "Platform/Ui/Text.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>

#include <cmath>

namespace Platform::Ui {

namespace {
// Bounds on the drawn image, so a very long text costs a softer picture rather than
// an unbounded allocation.
constexpr qreal kMaxRasterSide = 8192;
// At four bytes a pixel this limits one image to about 64 MiB.
constexpr qreal kMaxRasterPixels = 4096.0 * 4096.0;
}  // namespace

Text::Text(QQuickItem* parent) : Control(parent, true) {
    setFlag(ItemHasContents);
    layout_.SetSettings(settings_);
    layout_.SetBox(size());
    // Made with a parent already on a window, the scene change came before this
    // class's override could see it.
    WatchWindow(window());
}

void Text::SetText(const QString& text) {
    if (text == settings_.text) return;
    settings_.text = text;
    // Typing ends with the whole text, or with one that is no start of it (an empty text
    // starts anything, and a view taken again for other text starts empty).
    if (text.isEmpty() || text == typingTarget_ || !typingTarget_.startsWith(text)) typingTarget_.clear();
    // Comes after the target is settled, since it rebuilds typed_ from it. With the target
    // "Hello", the text "Hel" keeps the target, while "Hello" and "Hex" clear it.
    Changed(true);
    emit textChanged();
}

// Changing the text to an empty one clears the target, so empty the old text first and set the
// target afterwards.
void Text::SetTypingTarget(const QString& whole) {
    if (whole == typingTarget_) return;
    typingTarget_ = whole;
    UpdateTyped();
    polish();
}

bool Text::Typing() const {
    return !typingTarget_.isEmpty() && !settings_.richText && typingTarget_.startsWith(settings_.text);
}

// Uses the same style and box as layout_, so typed_ differs from it only in holding the whole
// text. Must run after each change to the settings or the size.
void Text::UpdateTyped() {
    if (typingTarget_.isEmpty()) return;
    TextSettings whole = settings_;
    whole.text = typingTarget_;
    typed_.SetSettings(whole);
    typed_.SetBox(size());
}

void Text::SetRichText(bool rich) {
    if (rich == settings_.richText) return;
    settings_.richText = rich;
    Changed(true);
}

void Text::SetFontName(const QString& name) {
    std::string value = name.toStdString();
    if (value == settings_.fontName) return;
    settings_.fontName = std::move(value);
    Changed(true);
}

void Text::SetFontSize(qreal pixels) {
    if (pixels == settings_.fontSize) return;
    settings_.fontSize = pixels;
    Changed(true);
}

void Text::SetStyle(FontStyle style) {
    if (style == settings_.fontStyle) return;
    settings_.fontStyle = style;
    Changed(true);
}

void Text::SetAlignment(TextAnchor anchor) {
    if (anchor == settings_.anchor) return;
    settings_.anchor = anchor;
    Changed(true);
}

void Text::SetLineSpacing(qreal spacing) {
    if (spacing == settings_.lineSpacing) return;
    settings_.lineSpacing = spacing;
    Changed(true);
}

void Text::SetWrap(bool wrap) {
    if (wrap == settings_.wrap) return;
    settings_.wrap = wrap;
    Changed(true);
}

void Text::SetColor(const QColor& color) {
    if (color == settings_.color) return;
    settings_.color = color;
    Changed(false);
}

void Text::SetOutlineColor(const QColor& color) { SetOutline(color, outline_.distance); }
void Text::SetOutlineDistance(qreal distance) { SetOutline(outline_.color, distance); }

void Text::SetOutline(const QColor& color, qreal distance) {
    // A negative distance keeps the current one, so a caller can change the colour alone.
    if (distance < 0) distance = outline_.distance;
    const TextOutline outline{color, distance};
    if (outline == outline_) return;
    outline_ = outline;
    Changed(false);
}

void Text::SetVisibleCharacters(int count) {
    // All negative counts are stored as -1, so going from -1 to -5 redraws nothing and emits
    // nothing.
    if (count < 0) count = -1;
    if (count == visibleCharacters_) return;
    visibleCharacters_ = count;
    polish();
    emit visibleCharactersChanged();
}

// These answers come from layout_, so during typing they describe the text so far, not the whole
// line being drawn from.
int Text::LineCount() { return layout_.LineCount(); }
int Text::CharacterCount() { return layout_.CharacterCount(); }
qreal Text::PreferredWidth() { return layout_.PreferredWidth(); }
qreal Text::PreferredHeight() { return layout_.PreferredHeight(); }
QString Text::ShownText() { return layout_.ShownText(); }
TextLayout& Text::Layout() { return layout_; }

// Updates the layouts before emitting, so a handler that asks for the preferred size gets the new
// one. `layout` is false for changes of colour or outline, which emit styleChanged alone.
void Text::Changed(bool layout) {
    layout_.SetSettings(settings_);
    UpdateTyped();
    polish();
    if (layout) emit layoutChanged();
    emit styleChanged();
}

void Text::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    Control::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() == oldGeometry.size()) return;
    layout_.SetBox(newGeometry.size());
    UpdateTyped();
    polish();
    emit layoutChanged();
}

void Text::itemChange(ItemChange change, const ItemChangeData& data) {
    Control::itemChange(change, data);
    if (change == ItemSceneChange) WatchWindow(data.window);
}

void Text::WatchWindow(QQuickWindow* window) {
    // Drops the old window's connections first, so a text moved between windows is not redrawn by
    // the one it left.
    disconnect(windowWidth_);
    disconnect(windowHeight_);
    disconnect(windowFrame_);
    if (!window) return;
    // A window resize usually rescales the stage; draw again at the new scale.
    windowWidth_ = connect(window, &QWindow::widthChanged, this, [this] { polish(); });
    windowHeight_ = connect(window, &QWindow::heightChanged, this, [this] { polish(); });
    // So does a scaled parent (a zoom effect): once a frame, when the scale shown
    // has moved well away from the one drawn, draw again so the text stays sharp.
    windowFrame_ = connect(window, &QQuickWindow::afterAnimating, this, [this] {
        // Compares with the scale wanted, not the one reached after the size limits; otherwise a
        // very large text would look out of date on every frame. Drawn at 1, it is kept at 1.2 and
        // redrawn at 1.3.
        if (raster_.isNull() || wantedScale_ <= 0) return;
        const qreal ratio = RasterScale() / wantedScale_;
        if (ratio > 1.25 || ratio < 0.8) polish();
    });
    polish();
}

qreal Text::RasterScale() const {
    bool ok = false;
    const QTransform toScene = itemTransform(nullptr, &ok);
    qreal scale = 1;
    // The lengths of the transformed axes give the scale whatever the rotation, and the larger one
    // wins: a text stretched 2 by 1 and turned a quarter gives 2, or 3 at a pixel ratio of 1.5.
    if (ok) scale = std::max(std::hypot(toScene.m11(), toScene.m12()), std::hypot(toScene.m21(), toScene.m22()));
    if (window()) scale *= window()->effectiveDevicePixelRatio();
    return std::clamp(scale, 0.1, 8.0);
}

void Text::updatePolish() {
    // While a line is typed out, each character only moves the cut in one layout of the whole.
    const bool typing = Typing();
    TextLayout& drawn = typing ? typed_ : layout_;
    const QRectF bounds = settings_.text.isEmpty() ? QRectF() : drawn.InkBounds(outline_);
    imageChanged_ = true;
    if (bounds.isEmpty() || visibleCharacters_ == 0) {
        raster_ = QImage();
        rasterRect_ = {};
        update();
        return;
    }
    qreal scale = RasterScale();
    wantedScale_ = scale;
    // The side limit applies first, then the area limit on the scale already reduced. Bounds of
    // 10000 by 100 at scale 2 drop to 0.8192 by the side; 3000 by 3000 at 2 pass it but drop to
    // about 1.365 by the area, giving 4096 by 4096.
    const qreal side = std::max(bounds.width(), bounds.height()) * scale;
    if (side > kMaxRasterSide) scale *= kMaxRasterSide / side;
    const qreal pixels = bounds.width() * bounds.height() * scale * scale;
    if (pixels > kMaxRasterPixels) scale *= std::sqrt(kMaxRasterPixels / pixels);
    const QSize size(std::max(1, int(std::ceil(bounds.width() * scale))),
                     std::max(1, int(std::ceil(bounds.height() * scale))));
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        // The block ends the painter before the image is moved away.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.scale(scale, scale);
        // Applied to points before the scale above: with ink starting at x = -3 and scale 2, x =
        // -3 lands on pixel 0 and x = 7 on pixel 20.
        painter.translate(-bounds.topLeft());
        // The last argument cuts typed_ at the characters typed so far, 3 for "Hel" out of
        // "Hello"; -1 goes with layout_, which holds just the current text.
        drawn.Paint(painter, visibleCharacters_, outline_, typing ? settings_.text.size() : -1);
    }
    raster_ = std::move(image);
    rasterRect_ = bounds;
    rasterScale_ = scale;
    update();
}

QSGNode* Text::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
    // The main thread waits while this runs, so raster_ can be read without a lock.
    if (raster_.isNull()) {
        delete old;
        return nullptr;
    }
    auto* node = static_cast<QSGImageNode*>(old);
    if (imageChanged_ || !node) {
        delete node;
        node = window()->createImageNode();
        node->setTexture(window()->createTextureFromImage(raster_));
        // The node deletes its texture with itself, so replacing the node above also frees the
        // previous picture.
        node->setOwnsTexture(true);
        node->setFiltering(QSGTexture::Linear);
        imageChanged_ = false;
    }
    node->setRect(rasterRect_);
    return node;
}

}  // namespace Platform::Ui
