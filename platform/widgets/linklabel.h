#pragma once

#include <QColor>
#include <QDeadlineTimer>
#include <QLabel>
#include <QUrl>
#include <functional>

// A label that stands for a web address and reports a click on it: a left-button press and
// release both inside the label. One gesture is reported once: the second press of a double
// click is no new click, and a click and assistive technology's press of the link made within
// a double click's time of each other, as a screen reader makes them together, are one. With
// alignBottom set it keeps to its parent's bottom edge at its own height and the parent's full
// width, as the parent is resized. Its text colour is kept readable on the window's background,
// whatever the desktop's theme.
class LinkLabel : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(QUrl address READ address WRITE setAddress)
    Q_PROPERTY(bool alignBottom READ alignBottom WRITE setAlignBottom)

  public:
    explicit LinkLabel(QWidget *parent = nullptr);
    Q_DISABLE_COPY_MOVE(LinkLabel)

    QUrl address() const { return target; }
    void setAddress(const QUrl &address) { target = address; }
    bool alignBottom() const { return bottomAligned; }
    void setAlignBottom(bool on);

    // When a press of the link by assistive technology acts: `turn` is given what the press
    // does, and calls it now or in its turn, as the window has its clicks. At once by default.
    using Turn = std::function<void(QObject &owner, const std::function<void()> &press)>;
    void SetPressTurn(Turn turn) { pressTurn = std::move(turn); }
    // When the click or press being handled was made, in milliseconds on a steady clock: one
    // gesture is judged by when its parts were made, not by when they are handled. Now, by
    // default.
    using Clock = std::function<qint64()>;
    void SetClock(Clock clock) { madeAt = std::move(clock); }

    // Assistive technology's press of the link, which waits its turn as a click does.
    void Press();

  signals:
    void clicked();

  protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

  private:
    enum class Way { Click, Press };
    void Follow(Way way);
    void FollowBottomEdge();
    void KeepReadable();

    QUrl target;
    bool bottomAligned = false;
    bool pressed = false;
    Turn pressTurn = [](QObject &, const std::function<void()> &press) { press(); };
    Clock madeAt = [] { return QDeadlineTimer::current().deadline(); };
    QColor formColour; // its own, before a theme made it another to keep it readable
    Way lastWay = Way::Click;
    qint64 lastMadeAt = 0; // when it was last followed, either way; 0 before
};
