#include "InstructionsPicture.h"

#include <QFileInfo>
#include <QIcon>
#include <QImageReader>
#include <QPainter>

#include <algorithm>

namespace {

// Far beyond any instruction picture; a file claiming more is not decoded at all.
constexpr qint64 kMaxPixels = 8192 * 8192;

} // namespace

SPicturePlacement PlacePicture(const QSize& area, const QSize& picture) {
    const int w = std::min(area.width(), picture.width());
    const int h = std::min(area.height(), picture.height());
    const QPoint destination(std::max(area.width() / 2 - w / 2, 1),
                             std::max(area.height() / 2 - h / 2, 1));
    QPoint source(0, 0);
    if (picture.width() > w)
        source = QPoint(picture.width() / 2 - w / 2, picture.height() / 2 - h / 2);
    return {QRect(source, QSize(w, h)), destination};
}

CInstructionsPicture::CInstructionsPicture(QWidget* parent) : QWidget(parent) {}

bool CInstructionsPicture::Load(const QString& path) {
    m_image = QImage();
    // Regular files only: reading a named pipe put in its place would wait for ever.
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return false;
    // On a HiDPI screen, name@2x.png beside name.png when it is there; the reader takes the
    // image's pixel ratio from that name.
    QImageReader reader(qt_findAtNxFile(path, devicePixelRatioF()));
    const QSize size = reader.size();
    if (size.isValid() && qint64(size.width()) * size.height() > kMaxPixels)
        return false;
    QImage image;
    if (!reader.read(&image))
        return false;
    // Copied as it is: transparency in the file is not applied.
    m_image = image.convertToFormat(QImage::Format_RGB32);
    update();
    return true;
}

void CInstructionsPicture::paintEvent(QPaintEvent*) {
    if (m_image.isNull())
        return;
    QPainter painter(this);
    painter.setPen(Qt::black);
    painter.setBrush(QColor(128, 128, 128));
    painter.drawRect(0, 0, width() - 1, height() - 1);
    // Placed in the widget's units; the source block is taken in the image's own pixels.
    const SPicturePlacement place = PlacePicture(size(), m_image.deviceIndependentSize().toSize());
    const qreal ratio = m_image.devicePixelRatio();
    const QRectF source(QPointF(place.source.topLeft()) * ratio,
                        QSizeF(place.source.size()) * ratio);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(place.destination, place.source.size()), m_image, source);
}
