#include "memo.h"

#include "memoryroom.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QStyle>
#include <QTextDocument>
#include <QTextOption>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <new>

namespace {

const QString Utf8Text = QStringLiteral("text/plain;charset=utf-8");
const QString Text = QStringLiteral("text/plain");

// With nothing copied, the clipboard still hands over data, but with no formats, and Qt 6.4's
// own insertion then crashes reaching for what is not there (Qt 6.8's does not). A file or a
// picture is no text either, although Qt's editors would take a file's address as text.
bool HoldsText(const QStringList &formats)
{
    return formats.contains(Utf8Text) || formats.contains(Text);
}

// What the memo takes to hold a pasted text besides the text itself, for each character: its
// layout and its undo step (200 MiB pasted take 1.25 GB in all).
constexpr std::size_t HeldPerCharacter = 8;

// Asked of the allocator at once: under a memory limit it says no here, where the memo would
// otherwise fail half-way through and take its text with it.
bool RoomToHold(qsizetype characters)
{
    return platform::RoomFor(double(characters) * HeldPerCharacter);
}

// A paste too large to hold is refused whole, with a word to the user: the memo has no
// message of its own.
void Refuse()
{
    QApplication::beep();
    std::fputs("pentarc: the text pasted is too large for the memory there is; the memo is "
               "unchanged\n",
               stderr);
}

// A piece of a long insertion, in characters: a few milliseconds' work, so that a close asked
// for meanwhile is served at once. Pieces end at a line's end: a line is laid out again with
// each piece added to it, and one that takes many pieces would take minutes.
constexpr qsizetype PieceLength = qsizetype(1) << 18;

// Text, or UTF-8, whose line ends are the one byte '\n' that no other character holds.
template <typename Text> qsizetype PieceEnd(const Text &text, qsizetype from)
{
    const qsizetype end = from + PieceLength;
    if (end >= text.size())
        return text.size();
    if (const qsizetype lineEnd = text.lastIndexOf('\n', end); lineEnd >= from)
        return lineEnd + 1;
    const qsizetype nextLineEnd = text.indexOf('\n', end);
    return nextLineEnd < 0 ? text.size() : nextLineEnd + 1;
}

QString Piece(const QString &text, qsizetype from, qsizetype to)
{
    return text.mid(from, to - from);
}

// UTF-8 is made text a piece at a time: at once it would take a fifth of a second for 200 MiB,
// with the window not answering.
QString Piece(const QByteArray &utf8, qsizetype from, qsizetype to)
{
    return QString::fromUtf8(utf8.constData() + from, to - from);
}

// QTextCursor::selectedText looks each piece of the text up anew, some 6 ms for each MiB; the
// whole text comes out at once many times faster. So a selection of most of it is cut from that.
QString SelectedText(const QTextCursor &selection)
{
    const int start = selection.selectionStart();
    const int end = selection.selectionEnd();
    const QTextDocument &document = *selection.document();
    if (2 * (end - start) < document.characterCount())
        return selection.selectedText();
    QString text = document.toRawText();
    text.truncate(end);
    text.remove(0, start);
    return text;
}

// The selection as Qt's plain-text copy gives it: line and paragraph breaks as new lines,
// no-break spaces as spaces.
QString AsPlainText(QString selected)
{
    for (QChar &each : selected) {
        const char16_t code = each.unicode();
        if (code == QChar::ParagraphSeparator || code == QChar::LineSeparator)
            each = u'\n';
        else if (code == QChar::Nbsp)
            each = u' ';
    }
    return selected;
}

} // namespace

Memo::Memo(QWidget *parent) : QPlainTextEdit(parent)
{
    AlignForReading();
    connect(document(), &QTextDocument::contentsChanged, this, [this] { given = {}; });
}

void Memo::changeEvent(QEvent *event)
{
    QPlainTextEdit::changeEvent(event);
    if (event->type() == QEvent::LayoutDirectionChange)
        AlignForReading();
}

// A plain-text edit lines its text up on the left whatever the direction it is read in, so
// a language written from the right is set from the right here, and read from it.
void Memo::AlignForReading()
{
    QTextOption option = document()->defaultTextOption();
    option.setTextDirection(layoutDirection());
    option.setAlignment(QStyle::visualAlignment(layoutDirection(), Qt::AlignLeft));
    document()->setDefaultTextOption(option);
}

void Memo::SetLongInsertion(Holder holder, Pause pauser)
{
    hold = std::move(holder);
    pause = std::move(pauser);
}

// A plain edit gives its text alone. Qt's own offers HTML, OpenDocument and Markdown besides,
// made from a copy of the selection as a document, once anyone asks for any format: seconds,
// and gigabytes, for a long text, with the window frozen meanwhile.
QMimeData *Memo::createMimeDataFromSelection() const
{
    const QTextCursor selection = textCursor();
    if (selection.selectionStart() != given.from || selection.selectionEnd() != given.to) {
        given = {selection.selectionStart(), selection.selectionEnd(),
                 AsPlainText(SelectedText(selection))};
    }
    auto *data = new QMimeData;
    data->setText(given.text);
    return data;
}

// Another program's data asks its owner for the formats each time, and an owner that does not
// answer makes each ask wait the toolkit's whole timeout (5 s on X11); Qt keeps no answer that
// came back empty. So what a paste or a drop asks is kept until the event loop turns again:
// the question whether it can be inserted and the insertion then share one ask.
QStringList Memo::Formats(const QMimeData *source) const
{
    if (source != asked) {
        askedFormats = source->formats();
        if (!asked)
            QTimer::singleShot(0, this, [this] { asked = nullptr; });
        asked = source;
    }
    return askedFormats;
}

bool Memo::canInsertFromMimeData(const QMimeData *source) const
{
    return source && HoldsText(Formats(source));
}

void Memo::insertFromMimeData(const QMimeData *source)
{
    if (!source)
        return;
    const QStringList formats = Formats(source);
    if (!HoldsText(formats))
        return;
    // One request to the owner: QMimeData::text() asks for UTF-8 text first and then for plain
    // text, and an owner that never answers would cost the toolkit's timeout twice.
    const bool utf8 = formats.contains(Utf8Text);
    QByteArray bytes;
    QString text;
    try {
        if (utf8)
            bytes = source->data(Utf8Text);
        else
            text = source->text(); // asks only for what is offered: plain text
    } catch (const std::bad_alloc &) {
        return Refuse();
    }
    if (!RoomToHold(utf8 ? bytes.size() : text.size())) // a byte for each character at the least
        return Refuse();
    if (utf8)
        Insert(bytes);
    else
        Insert(text);
}

// A document takes some 50 ms for each million characters inserted: a long text would keep
// the window from answering, even to a close, for seconds.
template <typename Text> void Memo::Insert(const Text &text)
{
    if (!hold || text.size() <= PieceLength)
        return insertPlainText(Piece(text, 0, text.size()));
    hold(*this, [this, text] { InsertInPieces(text); });
}

// Once the window has closed, the rest would be lost with it: it is left out.
template <typename Text> void Memo::InsertInPieces(const Text &text)
{
    const bool shown = isVisible();
    QTextCursor cursor = textCursor();
    for (qsizetype from = 0; from < text.size() && isVisible() == shown;) {
        const qsizetype to = PieceEnd(text, from);
        if (from == 0)
            cursor.beginEditBlock();
        else
            cursor.joinPreviousEditBlock();
        cursor.insertText(Piece(text, from, to));
        cursor.endEditBlock();
        setTextCursor(cursor);
        from = to;
        pause(0);
    }
}

// Shift+F10 asks for the context menu, as the Menu key does; Qt's X11 and Wayland clients ask
// for it on the Menu key alone. On Windows the system asks for it on Shift+F10, and Qt's Windows
// client then keeps the key from the program (unless a shortcut wants it), so a Shift+F10 that
// reaches the memo has not opened a menu anywhere. A key held during a run comes here as well.
void Memo::keyPressEvent(QKeyEvent *event)
{
    if (event->keyCombination() != QKeyCombination(Qt::ShiftModifier, Qt::Key_F10))
        return QPlainTextEdit::keyPressEvent(event);
    // Where the window puts the Menu key's request; QPlainTextEdit moves it to the cursor.
    const QPoint at = inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    QContextMenuEvent request(QContextMenuEvent::Keyboard, at, mapToGlobal(at), event->modifiers());
    QCoreApplication::sendEvent(this, &request);
    event->accept(); // the key was the request, for nothing behind the memo
}

// A move with the button held on selected text starts a drag, whose loop runs inside this
// handler until the drag ends. On Wayland the moves that follow still reach the memo meanwhile,
// and each would start a drag of its own, which Qt refuses with a warning; they are the drag's.
void Memo::mouseMoveEvent(QMouseEvent *event)
{
    if (moving)
        return event->ignore();
    moving = true;
    QPlainTextEdit::mouseMoveEvent(event);
    moving = false;
}
