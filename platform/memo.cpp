#include "memo.h"

#include <QMimeData>

namespace {

// With nothing copied, the clipboard still hands over data, but with no formats, and Qt 6.4's
// own insertion then crashes reaching for what is not there (Qt 6.8's does not). A file or a
// picture is no text either, although Qt's editors would take a file's address as text.
bool HoldsText(const QMimeData *source)
{
    return source && (source->hasFormat(QStringLiteral("text/plain")) ||
                      source->hasFormat(QStringLiteral("text/plain;charset=utf-8")));
}

} // namespace

Memo::Memo(QWidget *parent) : QPlainTextEdit(parent) {}

bool Memo::canInsertFromMimeData(const QMimeData *source) const
{
    return HoldsText(source);
}

void Memo::insertFromMimeData(const QMimeData *source)
{
    if (HoldsText(source))
        insertPlainText(source->text());
}
