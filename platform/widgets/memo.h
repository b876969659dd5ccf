#pragma once

#include <QPlainTextEdit>
#include <QStringList>

#include <functional>

// The explanatory text's editor: a plain-text edit that takes only text from the clipboard,
// the X selection or a drop, and ignores whatever else it is offered; and gives only text.
class Memo : public QPlainTextEdit
{
    Q_OBJECT

  public:
    // Runs a call with the user's input held, a request to close the window excepted.
    using Holder = std::function<void(QObject &owner, const std::function<void()> &call)>;
    // Serves the window meanwhile for the milliseconds given.
    using Pause = std::function<void(int milliseconds)>;

    explicit Memo(QWidget *parent = nullptr);
    Q_DISABLE_COPY_MOVE(Memo)

    // A long text pasted or dropped goes in piece by piece, as one edit, inside `hold`, with a
    // `pause` after each piece: the window answers meanwhile, and a close ends it. Unset, it
    // goes in at once.
    void SetLongInsertion(Holder hold, Pause pause);

  protected:
    void changeEvent(QEvent *event) override;
    QMimeData *createMimeDataFromSelection() const override;
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

  private:
    void AlignForReading();
    // Of text, or of UTF-8.
    template <typename Text> void Insert(const Text &text);
    template <typename Text> void InsertInPieces(const Text &text);
    // The formats `source` offers, asked of its owner once for what the user is doing now.
    QStringList Formats(const QMimeData *source) const;

    mutable const QMimeData *asked = nullptr;
    mutable QStringList askedFormats;
    bool moving = false; // a pointer move is being handled, which may have started a drag
    Holder hold;
    Pause pause;
    // The text last given for a selection, until the text changes: the X selection takes it as
    // text is selected, and a copy of the same selection then shares it.
    struct Given
    {
        int from = -1;
        int to = -1;
        QString text;
    };
    mutable Given given;
};
