/*
 * Checks the reading of pictures and the building of an icon from files of several sizes, using
 * pictures from the program's resources. QImage's own loading serves as the reference for the
 * pixels.
 */
#include "pictures.h"

#include <QTest>

class TestPictures : public QObject
{
    Q_OBJECT

  private slots:
    void readsAsQtDoes_data();
    void readsAsQtDoes();
    void unreadablePictureIsNull();
    void iconHasEverySize();
};

void TestPictures::readsAsQtDoes_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("smallest icon") << ":/icons/pentarc-16.png";
    QTest::newRow("largest icon") << ":/icons/pentarc-64.png";
}

// The same pixels as QImage's own loading, so the window looks the same.
void TestPictures::readsAsQtDoes()
{
    QFETCH(QString, path);
    const QImage read = platform::ReadPicture(path);
    // Two null images compare equal, so without this a path that neither reader can load would
    // pass.
    QVERIFY(!read.isNull());
    QCOMPARE(read, QImage(path));
}

void TestPictures::unreadablePictureIsNull()
{
    QVERIFY(platform::ReadPicture(":/no-such-picture.png").isNull());
}

void TestPictures::iconHasEverySize()
{
    const QIcon icon = platform::IconOfSizes({16, 32, 64}, ":/icons/pentarc-%1.png");
    QCOMPARE(icon.availableSizes(), QList<QSize>({{16, 16}, {32, 32}, {64, 64}}));
    // Images of different formats compare unequal, so both sides are brought to one format first.
    QCOMPARE(icon.pixmap(32).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
             QImage(":/icons/pentarc-32.png").convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
