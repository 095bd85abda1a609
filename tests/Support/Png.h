#pragma once
// Pictures made at test time: a PNG of one flat colour, as a package entry, a
// Base64 text or a served file would hold it. Needs Qt Gui.
#include <QBuffer>
#include <QColor>
#include <QImage>

#include <string>

namespace Testing {

/// A PNG of `width` by `height` pixels of `color`.
inline std::string Png(QColor color, int width = 4, int height = 2) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

}  // namespace Testing
