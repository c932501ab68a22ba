#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QWidget>

// Where a picture goes in the picture area: the block of the picture that is copied and the
// point it is copied to. A smaller picture is centred; a larger one is cut to the area and shows
// its middle (its top when only taller).
struct SPicturePlacement {
    QRect source;
    QPoint destination;
};

SPicturePlacement PlacePicture(const QSize& area, const QSize& picture);

// The picture of an instruction page, drawn unscaled on a grey field inside a black frame.
// Without a picture it draws nothing at all.
class CInstructionsPicture : public QWidget {
    Q_OBJECT

public:
    explicit CInstructionsPicture(QWidget* parent = nullptr);

    // A missing, unreadable or absurdly large file, or anything but a regular file, leaves the
    // picture empty.
    bool Load(const QString& path);

    const QImage& Image() const { return m_image; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_image;
};
