// Another program's text for the end-to-end tests, offered as UTF-8 and as plain text, that
// answers requests for it late or never: a window that starts a drag of the text when pressed,
// or, with --clipboard, the clipboard's owner. Says on standard output each time it is asked,
// with the time (ms since the epoch), and when a drag it started has been dropped.
//   slowsource [--clipboard] TEXT DELAY_MS     (a negative delay: never answers)

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QDrag>
#include <QMimeData>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdio>

namespace {

QMimeData *Text(const QString &text)
{
    auto *data = new QMimeData;
    data->setData("text/plain;charset=utf-8", text.toUtf8());
    data->setText(text);
    return data;
}

// Sees each request for the data before Qt answers it: delays it, or keeps it from Qt.
class Answerer : public QAbstractNativeEventFilter
{
  public:
    explicit Answerer(int delayMs) : delayMs(delayMs) {}
    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (type != "xcb_generic_event_t" ||
            (static_cast<xcb_generic_event_t *>(message)->response_type & 0x7f) !=
                XCB_SELECTION_REQUEST)
            return false;
        std::printf("asked %lld\n", QDateTime::currentMSecsSinceEpoch());
        std::fflush(stdout);
        if (delayMs < 0)
            return true;
        QThread::msleep(delayMs);
        return false;
    }

  private:
    int delayMs;
};

class DragSource : public QWidget
{
  public:
    explicit DragSource(const QString &text) : text(text)
    {
        setWindowTitle("Drag source");
        setGeometry(0, 0, 150, 100);
        // Pressed on, it would otherwise take the keyboard from the program under test.
        setWindowFlag(Qt::WindowDoesNotAcceptFocus);
    }

  protected:
    void mousePressEvent(QMouseEvent *) override
    {
        auto *drag = new QDrag(this);
        drag->setMimeData(Text(text));
        drag->exec(Qt::CopyAction);
        // Qt ends the drag once it has told the target of the drop, not once the target took it.
        std::printf("dropped\n");
        std::fflush(stdout);
    }

  private:
    QString text;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QStringList arguments = QApplication::arguments().mid(1);
    const bool clipboard = arguments.removeAll("--clipboard") > 0;
    if (arguments.size() != 2)
        return 2;
    Answerer answerer(arguments[1].toInt());
    application.installNativeEventFilter(&answerer);
    DragSource source(arguments[0]);
    if (clipboard)
        QApplication::clipboard()->setMimeData(Text(arguments[0]));
    else
        source.show();
    // Once the event loop runs, the window is shown or the clipboard owned.
    QTimer::singleShot(0, [] {
        std::printf("ready\n");
        std::fflush(stdout);
    });
    return application.exec();
}
