#pragma once

#include <QPlainTextEdit>

// The explanatory text's editor: a plain-text edit that takes only text from the clipboard,
// the X selection or a drop, and ignores whatever else it is offered.
class Memo : public QPlainTextEdit
{
    Q_OBJECT

  public:
    explicit Memo(QWidget *parent = nullptr);
    Q_DISABLE_COPY_MOVE(Memo)

  protected:
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;
};
