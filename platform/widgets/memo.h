#pragma once

#include <QPlainTextEdit>
#include <QStringList>

// The explanatory text's editor: a plain-text edit that takes only text from the clipboard,
// the X selection or a drop, and ignores whatever else it is offered.
class Memo : public QPlainTextEdit
{
    Q_OBJECT

  public:
    explicit Memo(QWidget *parent = nullptr);
    Q_DISABLE_COPY_MOVE(Memo)

  protected:
    void changeEvent(QEvent *event) override;
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

  private:
    void AlignForReading();
    // The formats `source` offers, asked of its owner once for what the user is doing now.
    QStringList Formats(const QMimeData *source) const;

    mutable const QMimeData *asked = nullptr;
    mutable QStringList askedFormats;
    bool moving = false; // a pointer move is being handled, which may have started a drag
};
