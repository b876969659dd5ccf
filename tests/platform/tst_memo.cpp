#include "widgets/memo.h"

#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QTest>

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

} // namespace

// What the memo takes from a paste or a drop, and how often it asks the data's owner for it.
class TestMemo : public QObject
{
    Q_OBJECT

  private slots:
    void takesTextAskingOnce_data();
    void takesTextAskingOnce();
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

QTEST_MAIN(TestMemo)
#include "tst_memo.moc"
