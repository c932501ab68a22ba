#pragma once

#include <QSplitter>

// A splitter whose bar cannot be dragged: the panes keep the sizes the frame gives them.
class CFixedSplitterWnd : public QSplitter {
    Q_OBJECT

public:
    explicit CFixedSplitterWnd(QWidget* parent = nullptr);

protected:
    QSplitterHandle* createHandle() override;
};
