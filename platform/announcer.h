#pragma once

#include <QTimer>
#include <QWidget>

// Says a short text through the user's screen reader, wherever the keyboard focus is. Screen
// readers speak changes only at the focus, but they do speak a notification as it appears: so
// this is one, shown anew with each text. It shows nothing and takes no room: one transparent
// pixel in its parent's corner.
class Announcer : public QWidget
{
    Q_OBJECT

  public:
    explicit Announcer(QWidget *parent);
    Q_DISABLE_COPY_MOVE(Announcer)

    void Announce(const QString &text);
    QString Text() const { return said; }

  private:
    QString said;
    // Hidden again once spoken, so that nothing reads the text out later as news.
    QTimer quiet;
};
