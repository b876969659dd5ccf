#include "memo.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QTest>

#include <sys/resource.h>

namespace {

// Another program's data, as the toolkit hands it over: every question about its formats, and
// every request for a format it offers, goes to its owner, which may take the toolkit's whole
// timeout to answer. A format it does not offer is refused without asking.
class OwnersData : public QMimeData
{
  public:
    explicit OwnersData(const QStringList &offered) : offered(offered) {}
    QStringList formats() const override
    {
        ++formatAsks;
        return offered;
    }
    bool hasFormat(const QString &format) const override { return formats().contains(format); }
    mutable int formatAsks = 0;
    mutable int dataAsks = 0;

  protected:
    QVariant retrieveData(const QString &format, QMetaType type) const override
    {
        if (!offered.contains(format))
            return {};
        ++dataAsks;
        const QByteArray text = format.contains("utf-8") ? "utf-8 text" : "plain text";
        if (type.id() == QMetaType::QString)
            return QString::fromUtf8(text);
        return text;
    }

  private:
    QStringList offered;
};

void Drop(Memo &memo, const QMimeData &data)
{
    const QPointF at(memo.viewport()->rect().center());
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(memo.viewport(), &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(memo.viewport(), &drop);
}

// The window the memo is in, which gets whatever key the memo leaves.
class Behind : public QWidget
{
  public:
    QList<int> keys;

  protected:
    void keyPressEvent(QKeyEvent *event) override { keys << event->key(); }
};

// A key pressed and let go: as the window system delivers it ("from the window system"), as
// the program hands a held key on to the window after a run ("handed on"), or sent straight
// to the memo. "Menu key" is the window system's request for a context menu, which Qt's X11
// client sends for that key and the offscreen platform does not: it is sent to the window, as
// the program hands a held one on.
void Press(const QString &how, Memo &memo, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QWindow *window = memo.window()->windowHandle();
    if (how == "from the window system")
        return QTest::keyClick(window, key, modifiers);
    if (how == "Menu key") {
        QContextMenuEvent request(QContextMenuEvent::Keyboard, {}, {}, modifiers);
        QCoreApplication::sendEvent(window, &request);
        return;
    }
    QObject *receiver = how == "handed on" ? static_cast<QObject *>(window) : &memo;
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QCoreApplication::sendEvent(receiver, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QCoreApplication::sendEvent(receiver, &release);
}

// The menu open now, with what shows of it, closed.
struct Shown
{
    bool open = false;
    QWidget *parent = nullptr;
    QPoint at;
    QStringList items;
};

Shown CloseMenu()
{
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    if (!menu)
        return {};
    Shown shown{true, menu->parentWidget(), menu->pos(), {}};
    for (const QAction *action : menu->actions())
        shown.items << action->text();
    menu->close();
    return shown;
}

} // namespace

// What the memo takes from a paste or a drop, and how often it asks the data's owner for it.
class TestMemo : public QObject
{
    Q_OBJECT

  private slots:
    void takesTextAskingOnce_data();
    void takesTextAskingOnce();
    void keyboardMenu_data();
    void keyboardMenu();
    void pasteTooLargeIsRefused_data();
    void pasteTooLargeIsRefused();
    void copyGivesTextAlone_data();
    void copyGivesTextAlone();
    void longPasteGoesInPieces_data();
    void longPasteGoesInPieces();
};

void TestMemo::takesTextAskingOnce_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QStringList>("offered");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("dataAsks");
    const QString utf8 = "text/plain;charset=utf-8";
    const QString plain = "text/plain";
    for (const char *how : {"paste", "drop"}) {
        QTest::addRow("%s of UTF-8 and plain text", how)
            << how << QStringList{utf8, plain} << "utf-8 text" << 1;
        QTest::addRow("%s of UTF-8 text", how) << how << QStringList{utf8} << "utf-8 text" << 1;
        QTest::addRow("%s of plain text", how) << how << QStringList{plain} << "plain text" << 1;
        QTest::addRow("%s of a picture", how) << how << QStringList{"image/png"} << "" << 0;
        QTest::addRow("%s of nothing", how) << how << QStringList{} << "" << 0;
    }
}

// However the text comes, the owner is asked once what it offers and once for the text: an
// owner that never answers costs one timeout, not one for each question.
void TestMemo::takesTextAskingOnce()
{
    QFETCH(QString, how);
    QFETCH(QStringList, offered);
    QFETCH(QString, expected);
    QFETCH(int, dataAsks);

    Memo memo;
    memo.resize(200, 100);
    memo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&memo));
    auto *data = new OwnersData(offered);
    if (how == "paste") {
        QGuiApplication::clipboard()->setMimeData(data); // the clipboard owns it
        memo.paste();
    } else {
        Drop(memo, *data);
    }

    QCOMPARE(memo.toPlainText(), expected);
    QCOMPARE(data->formatAsks, 1);
    QCOMPARE(data->dataAsks, dataAsks);
    if (how == "drop")
        delete data;
}

void TestMemo::keyboardMenu_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("opens");
    for (const char *how : {"from the window system", "handed on", "sent to the memo"}) {
        QTest::addRow("Shift+F10 %s", how)
            << how << Qt::Key_F10 << Qt::KeyboardModifiers(Qt::ShiftModifier) << true;
        QTest::addRow("F10 %s", how) << how << Qt::Key_F10 << Qt::KeyboardModifiers() << false;
        QTest::addRow("Shift %s", how) << how << Qt::Key_Shift << Qt::KeyboardModifiers() << false;
        QTest::addRow("Ctrl+Shift+F10 %s", how)
            << how << Qt::Key_F10 << (Qt::ShiftModifier | Qt::ControlModifier) << false;
    }
    QTest::addRow("Menu key") << "Menu key" << Qt::Key_Menu << Qt::KeyboardModifiers() << true;
}

// Shift+F10 opens the memo's context menu as the Menu key does, at the cursor, however the key
// reaches the memo, and goes no further: it types nothing and reaches nothing behind the memo.
void TestMemo::keyboardMenu()
{
    QFETCH(QString, how);
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, opens);

    Behind behind;
    Memo memo(&behind);
    memo.setPlainText("first line\nsecond line");
    memo.moveCursor(QTextCursor::End);
    memo.resize(200, 100);
    behind.resize(300, 200);
    behind.show();
    QVERIFY(QTest::qWaitForWindowActive(&behind));
    memo.setFocus();

    Press(how, memo, key, modifiers);
    const Shown shown = CloseMenu();
    QCOMPARE(shown.open, opens);
    QCOMPARE(memo.toPlainText(), "first line\nsecond line");
    if (!opens)
        return;
    QVERIFY2(!behind.keys.contains(key), "the key went on behind the memo");
    Press("Menu key", memo, Qt::Key_Menu, {});
    const Shown byMenuKey = CloseMenu();
    QVERIFY(byMenuKey.open);
    QCOMPARE(shown.parent, memo.viewport());
    QCOMPARE(shown.at, byMenuKey.at);
    QCOMPARE(shown.items, byMenuKey.items);
}

namespace {

// The address space the process takes now, in bytes.
rlim_t AddressSpace()
{
    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmSize:"))
            return rlim_t(line.mid(7).trimmed().split(' ').first().toULongLong()) * 1024;
    }
    return 0;
}

// A limit on the address space, as `ulimit -v` sets it, for as long as it lives.
class MemoryLimit
{
  public:
    explicit MemoryLimit(rlim_t headroom)
    {
        getrlimit(RLIMIT_AS, &before);
        rlimit limited = before;
        limited.rlim_cur = AddressSpace() + headroom;
        setrlimit(RLIMIT_AS, &limited);
    }
    ~MemoryLimit() { setrlimit(RLIMIT_AS, &before); }
    MemoryLimit(const MemoryLimit &) = delete;
    MemoryLimit &operator=(const MemoryLimit &) = delete;

  private:
    rlimit before{};
};

} // namespace

void TestMemo::pasteTooLargeIsRefused_data()
{
    QTest::addColumn<qsizetype>("characters");
    QTest::addColumn<bool>("taken");
    QTest::newRow("a text that fits: taken") << qsizetype(1000) << true;
    QTest::newRow("a text too large for the memory there is: refused, the memo unchanged")
        << qsizetype(40) * 1024 * 1024 << false;
}

// Under a memory limit, as a desktop's or a user's own ulimit sets it.
void TestMemo::pasteTooLargeIsRefused()
{
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("the address sanitizer reserves more address space than any limit leaves");
#endif
    QFETCH(qsizetype, characters);
    QFETCH(bool, taken);
    Memo memo;
    memo.setPlainText("typed before");
    memo.moveCursor(QTextCursor::End);
    auto *data = new QMimeData;
    data->setText(QString(characters, 'x'));
    QGuiApplication::clipboard()->setMimeData(data);
    constexpr rlim_t Headroom = rlim_t(150) * 1024 * 1024;
    {
        const MemoryLimit limit(Headroom);
        memo.paste();
    }
    QCOMPARE(memo.toPlainText().size(), qsizetype(12) + (taken ? characters : 0));
    QVERIFY(memo.toPlainText().startsWith("typed before"));
}

void TestMemo::copyGivesTextAlone_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to"); // -1: to the end
    const QString lines = "first line\nsecond\tline\n\nlast";
    QTest::newRow("lines, all of them") << lines << 0 << -1;
    QTest::newRow("lines, from within one to within another") << lines << 6 << 17;
    QTest::newRow("lines, within one") << lines << 2 << 5;
    QTest::newRow("a no-break space, a line separator") << QString("a\u00a0b\u2028c\nd") << 0 << -1;
    QTest::newRow("a long text, most of it")
        << QString("0123456789\n").repeated(20000) << 5 << 200000;
}

// Another program gets the text as a plain edit gives it, and nothing else: Qt's editors
// offer HTML, OpenDocument and Markdown besides, made from the whole selection when asked.
void TestMemo::copyGivesTextAlone()
{
    QFETCH(QString, text);
    QFETCH(int, from);
    QFETCH(int, to);
    const auto select = [&](QPlainTextEdit &edit) {
        edit.setPlainText(text);
        QTextCursor cursor = edit.textCursor();
        cursor.setPosition(from);
        if (to < 0)
            cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        else
            cursor.setPosition(to, QTextCursor::KeepAnchor);
        edit.setTextCursor(cursor);
        edit.copy();
    };
    QPlainTextEdit plain;
    select(plain);
    const QString plainCopy = QGuiApplication::clipboard()->text();
    Memo memo;
    select(memo);
    const QMimeData *copied = QGuiApplication::clipboard()->mimeData();
    QCOMPARE(copied->formats(), QStringList{"text/plain"});
    QCOMPARE(copied->text(), plainCopy);
    memo.selectAll(); // the text as Qt's own copy gives it, and no more
    memo.copy();
    memo.setTextCursor(QTextCursor(memo.document())); // the same range again: the same text
    select(memo);
    QCOMPARE(QGuiApplication::clipboard()->text(), plainCopy);
}

void TestMemo::longPasteGoesInPieces_data()
{
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("format");
    QTest::addColumn<bool>("inPieces");
    QTest::addColumn<int>("closeAfterPieces"); // 0: not closed
    const QString line = QString("x").repeated(99) + "\n";
    const QString plain = "text/plain";
    const QString utf8 = "text/plain;charset=utf-8";
    QTest::newRow("a short text: at once") << line.repeated(10) << plain << false << 0;
    QTest::newRow("a long text in lines: in pieces")
        << line.repeated(10000) + "end" << plain << true << 0;
    QTest::newRow("a long text as UTF-8, letters of two to four bytes: in pieces")
        << (QString("é€😀 ").repeated(20) + "\n").repeated(5000) + "end" << utf8 << true << 0;
    QTest::newRow("a long text, the window closed meanwhile: the rest left out")
        << line.repeated(10000) << plain << true << 1;
}

// Inserted in pieces with the window served between them, the text arrives whole, at the
// cursor, replacing the selection, and goes in one undo step.
void TestMemo::longPasteGoesInPieces()
{
    QFETCH(QString, pasted);
    QFETCH(QString, format);
    QFETCH(bool, inPieces);
    QFETCH(int, closeAfterPieces);
    Memo memo;
    memo.resize(200, 100);
    memo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&memo));
    int holds = 0;
    int pauses = 0;
    bool atLineStarts = true; // a line laid out again for each piece would take minutes
    memo.SetLongInsertion(
        [&](QObject &, const std::function<void()> &call) {
            ++holds;
            call();
        },
        [&](int) {
            const QTextCursor at = memo.textCursor();
            const bool last = at.position() == 7 + pasted.size();
            atLineStarts = atLineStarts && (at.atBlockStart() || last);
            if (++pauses == closeAfterPieces)
                memo.close();
        });
    memo.setPlainText("before [selected] after");
    QTextCursor cursor = memo.textCursor();
    cursor.setPosition(7);
    cursor.setPosition(17, QTextCursor::KeepAnchor);
    memo.setTextCursor(cursor);
    auto *data = new QMimeData;
    data->setData(format, pasted.toUtf8());
    QGuiApplication::clipboard()->setMimeData(data);
    memo.paste();
    QCOMPARE(holds, int(inPieces));
    QCOMPARE(pauses > 1, inPieces && !closeAfterPieces);
    QVERIFY(atLineStarts);
    const QString text = memo.toPlainText();
    if (closeAfterPieces) {
        QVERIFY(text.size() < pasted.size());
        QVERIFY(pasted.startsWith(text.mid(7, text.size() - 7 - 6)));
        return;
    }
    QCOMPARE(text, "before " + pasted + " after");
    QCOMPARE(memo.textCursor().position(), 7 + pasted.size());
    memo.undo();
    QCOMPARE(memo.toPlainText(), QString("before [selected] after"));
}

QTEST_MAIN(TestMemo)
#include "tst_memo.moc"
