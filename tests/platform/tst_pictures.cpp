/*
 * Checks the reading of pictures and where platform::ProgramIcon gets its icon: from the icon
 * theme if that has the name, otherwise from the listed picture files. The theme settings belong
 * to the whole process and outlast a test, so each icon test sets the search paths it needs before
 * asking for the icon.
 */
#include "pictures.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

class TestPictures : public QObject
{
    Q_OBJECT

  private slots:
    void readsAsQtDoes_data();
    void readsAsQtDoes();
    void unreadablePictureIsNull();
    void iconHasEverySizeWithoutTheme();
    void iconComesFromThemeWhereItHasOne();
};

void TestPictures::readsAsQtDoes_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("reference picture") << ":/reference.png";
    QTest::newRow("smallest icon") << ":/icons/pentarc-16.png";
    QTest::newRow("largest icon") << ":/icons/pentarc-256.png";
}

// The same pixels as QImage's own loading, so the window looks the same.
void TestPictures::readsAsQtDoes()
{
    QFETCH(QString, path);
    const QImage read = platform::ReadPicture(path);
    QVERIFY(!read.isNull());
    QCOMPARE(read, QImage(path));
}

void TestPictures::unreadablePictureIsNull()
{
    QVERIFY(platform::ReadPicture(":/no-such-picture.png").isNull());
}

void TestPictures::iconHasEverySizeWithoutTheme()
{
    // With no place to look for themes, the name can't be found, and the icon has to come from the
    // files.
    QIcon::setThemeSearchPaths({});
    const QList<int> sizes = {16, 32, 256};
    QStringList pictures;
    for (int size : sizes)
        pictures << QString(":/icons/pentarc-%1.png").arg(size);
    const QIcon icon = platform::ProgramIcon("org.example.pentarc", pictures);
    QCOMPARE(icon.availableSizes(), QList<QSize>({{16, 16}, {32, 32}, {256, 256}}));
    QCOMPARE(icon.pixmap(32).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
             QImage(":/icons/pentarc-32.png").convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

void TestPictures::iconComesFromThemeWhereItHasOne()
{
    QTemporaryDir themes;
    // Builds a small theme holding one 48-pixel icon. The directory must be named in index.theme,
    // and the file must bear the name asked for, or the lookup won't find it.
    QDir(themes.path()).mkpath("hicolor/48x48/apps");
    QFile index(themes.filePath("hicolor/index.theme"));
    QVERIFY(index.open(QIODevice::WriteOnly));
    index.write("[Icon Theme]\nName=Hicolor\nDirectories=48x48/apps\n\n"
                "[48x48/apps]\nSize=48\nType=Fixed\n");
    // Writes out what is buffered, so that the index is complete on disk before the theme is read.
    index.close();
    QVERIFY(QFile::copy(":/icons/pentarc-48.png",
                        themes.filePath("hicolor/48x48/apps/org.example.pentarc.png")));
    // Set only once the theme's files are in place. The directory is deleted when the test ends,
    // though the path stays set.
    QIcon::setThemeSearchPaths({themes.path()});
    QIcon::setThemeName("hicolor");

    // The fallback is 16 pixels and the theme's icon 48, so the sizes below show which one was
    // used.
    const QIcon icon = platform::ProgramIcon("org.example.pentarc", {":/icons/pentarc-16.png"});
    QCOMPARE(icon.name(), QString("org.example.pentarc"));
    QCOMPARE(icon.availableSizes(), QList<QSize>({{48, 48}}));
}

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
