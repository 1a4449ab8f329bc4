#include "social/SharePicture.h"

#include <QBuffer>

namespace SharePicture {

int heightFor(int width) {
    const qint64 hundredths = qint64(width) * 133;
    qint64 height = hundredths / 100;
    const qint64 rest = hundredths % 100;
    if (rest > 50 || (rest == 50 && height % 2 == 1))
        ++height;
    return int(height);
}

QRect rectIn(QSize window) {
    if (window.isEmpty())
        return {};
    int width = window.width();
    if (heightFor(width) > window.height()) {
        // heightFor grows by 1 or 2 per pixel of width, so a first guess from
        // the ratio is at most a step or two away.
        width = int(qint64(window.height()) * 100 / 133) + 1;
        while (width > 0 && heightFor(width) > window.height())
            --width;
    }
    const int height = heightFor(width);
    return {0, window.height() - height, width, height};
}

QByteArray png(const QImage& frame) {
    const QRect rect = rectIn(frame.size());
    if (rect.isEmpty())
        return {};
    const QImage picture = frame.copy(rect).convertToFormat(QImage::Format_RGB888);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "PNG"))
        return {};
    return bytes;
}

} // namespace SharePicture
