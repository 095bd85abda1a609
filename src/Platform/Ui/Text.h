#pragma once
// A text control: one text, laid out in the control's rectangle and drawn through
// the scene graph as a texture rasterised at the scale it is shown at.
// Settings take effect at once for the metrics (lineCount, preferredWidth,
// preferredHeight are right on the next line after setting the text); drawing
// follows at the next frame. Markup is off unless `richText` is set, so text from
// a server never becomes markup by accident.
#include <QColor>
#include <QImage>

#include "Platform/Ui/Control.h"
#include "Platform/Ui/TextLayout.h"

namespace Platform::Ui {

class Text : public Control {
    Q_OBJECT
    Q_PROPERTY(QString text READ GetText WRITE SetText NOTIFY textChanged)
    Q_PROPERTY(bool richText READ RichText WRITE SetRichText NOTIFY styleChanged)
    Q_PROPERTY(QString font READ FontName WRITE SetFontName NOTIFY styleChanged)
    Q_PROPERTY(qreal fontSize READ FontSize WRITE SetFontSize NOTIFY styleChanged)
    Q_PROPERTY(int fontStyle READ FontStyleValue WRITE SetFontStyleValue NOTIFY styleChanged)
    Q_PROPERTY(int alignment READ AlignmentValue WRITE SetAlignmentValue NOTIFY styleChanged)
    Q_PROPERTY(qreal lineSpacing READ LineSpacing WRITE SetLineSpacing NOTIFY styleChanged)
    Q_PROPERTY(bool wrap READ Wrap WRITE SetWrap NOTIFY styleChanged)
    Q_PROPERTY(QColor color READ Color WRITE SetColor NOTIFY styleChanged)
    Q_PROPERTY(QColor outlineColor READ OutlineColor WRITE SetOutlineColor NOTIFY styleChanged)
    Q_PROPERTY(qreal outlineDistance READ OutlineDistance WRITE SetOutlineDistance NOTIFY styleChanged)
    Q_PROPERTY(int visibleCharacters READ VisibleCharacters WRITE SetVisibleCharacters NOTIFY visibleCharactersChanged)
    Q_PROPERTY(int lineCount READ LineCount NOTIFY layoutChanged)
    Q_PROPERTY(int characterCount READ CharacterCount NOTIFY layoutChanged)
    Q_PROPERTY(qreal preferredWidth READ PreferredWidth NOTIFY layoutChanged)
    Q_PROPERTY(qreal preferredHeight READ PreferredHeight NOTIFY layoutChanged)

public:
    explicit Text(QQuickItem* parent = nullptr);

    QString GetText() const { return settings_.text; }
    void SetText(const QString& text);
    bool RichText() const { return settings_.richText; }
    void SetRichText(bool rich);
    /// One of the built-in font names (Fonts.h); an unknown name shows the default font.
    QString FontName() const { return QString::fromStdString(settings_.fontName); }
    void SetFontName(const QString& name);
    qreal FontSize() const { return settings_.fontSize; }
    void SetFontSize(qreal pixels);
    FontStyle Style() const { return settings_.fontStyle; }
    void SetStyle(FontStyle style);
    TextAnchor Alignment() const { return settings_.anchor; }
    void SetAlignment(TextAnchor anchor);
    qreal LineSpacing() const { return settings_.lineSpacing; }
    void SetLineSpacing(qreal spacing);
    bool Wrap() const { return settings_.wrap; }
    void SetWrap(bool wrap);
    QColor Color() const { return settings_.color; }
    void SetColor(const QColor& color);
    QColor OutlineColor() const { return outline_.color; }
    void SetOutlineColor(const QColor& color);
    /// 0 switches the outline off; a negative distance is ignored.
    qreal OutlineDistance() const { return outline_.distance; }
    void SetOutlineDistance(qreal distance);
    void SetOutline(const QColor& color, qreal distance);

    /// The text is about to be typed out towards `whole`, one start of it after another. While
    /// the text set is a start of `whole` (and no markup), it is drawn from one layout of
    /// `whole`, cut after the text set, rather than laid out again at each character; so a
    /// word being typed already stands where it will end. The metrics stay those of the text
    /// set. An empty `whole`, and setting an empty text, the whole or one that is no start of
    /// it, end this.
    void SetTypingTarget(const QString& whole);

    /// How many characters are drawn, counted in whole characters; -1 draws all.
    int VisibleCharacters() const { return visibleCharacters_; }
    void SetVisibleCharacters(int count);

    int LineCount();
    int CharacterCount();
    qreal PreferredWidth();
    qreal PreferredHeight();
    /// The text as shown, markup removed.
    QString ShownText();
    /// The layout itself, for callers that need line rectangles or glyphs.
    TextLayout& Layout();

signals:
    void textChanged();
    void styleChanged();
    void layoutChanged();
    void visibleCharactersChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    void updatePolish() override;
    QSGNode* updatePaintNode(QSGNode* old, UpdatePaintNodeData* data) override;

private:
    int FontStyleValue() const { return int(settings_.fontStyle); }
    void SetFontStyleValue(int value) { SetStyle(FontStyle(std::clamp(value, 0, 3))); }
    int AlignmentValue() const { return int(settings_.anchor); }
    void SetAlignmentValue(int value) { SetAlignment(TextAnchor(std::clamp(value, 0, 8))); }
    void Changed(bool layout);
    /// True while the text is drawn from the layout of the typing target.
    bool Typing() const;
    void UpdateTyped();
    void WatchWindow(QQuickWindow* window);
    qreal RasterScale() const;

    TextSettings settings_;
    TextOutline outline_;
    int visibleCharacters_ = -1;
    TextLayout layout_;
    QString typingTarget_;
    TextLayout typed_;  // of the typing target, while there is one
    QImage raster_;
    QRectF rasterRect_;
    qreal rasterScale_ = 0;
    bool imageChanged_ = false;
    qreal wantedScale_ = 0;  // the scale asked for at the last raster, before any size cap
    QMetaObject::Connection windowWidth_;
    QMetaObject::Connection windowHeight_;
    QMetaObject::Connection windowFrame_;
};

}  // namespace Platform::Ui
