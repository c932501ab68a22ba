#pragma once

#include <QSplitter>

// A splitter whose bar cannot be dragged: the panes keep the sizes the frame gives them.
class CFixedSplitterWnd : public QSplitter {
    Q_OBJECT

public:
    explicit CFixedSplitterWnd(QWidget* parent = nullptr);

signals:
    // After every change of size: the frame's, or a toolbar docked at a side coming or going.
    void Resized(int width);

protected:
    QSplitterHandle* createHandle() override;
    void resizeEvent(QResizeEvent* event) override;
};
