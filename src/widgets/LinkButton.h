#pragma once

#include <QAbstractButton>

// A flat button that shows its text as a link and is as large as its text.
class CLinkButton : public QAbstractButton {
    Q_OBJECT

public:
    explicit CLinkButton(QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
