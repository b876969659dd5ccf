#pragma once

#include <QObject>
#include <QString>

class QWidget;

// Says a short text through the user's screen reader at once, wherever the keyboard focus is,
// as news from one widget; it shows nothing and adds nothing to what the screen reader can
// walk through. How it reaches the screen reader depends on what Qt offers (announcer_*.cpp).
class Announcer : public QObject
{
    Q_OBJECT

  public:
    explicit Announcer(QWidget *speaker);
    Q_DISABLE_COPY_MOVE(Announcer)

    void Announce(const QString &text);
    QString Text() const { return said; }

  private:
    QString said;
};
