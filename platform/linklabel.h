#pragma once

#include <QLabel>
#include <QUrl>

// A label that stands for a web address and reports a click on it: a left-button press and
// release both inside the label.
class LinkLabel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(QUrl address READ address WRITE setAddress)

  public:
    explicit LinkLabel(QWidget *parent = nullptr);
    Q_DISABLE_COPY_MOVE(LinkLabel)

    QUrl address() const { return target; }
    void setAddress(const QUrl &address) { target = address; }

  signals:
    void clicked();

  protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

  private:
    QUrl target;
    bool pressed = false;
};
