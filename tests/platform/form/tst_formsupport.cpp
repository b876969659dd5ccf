#include "formsupport.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QTest>

#include <memory>
#include <utility>

namespace {

QFont FontOf(const char *family, int pointSize, bool underline = false)
{
    QFont font;
    font.setFamilies({family});
    font.setPointSize(pointSize);
    font.setUnderline(underline);
    return font;
}

// A window set up as generated form code does it: each font is set before the controls that
// inherit it are made.
struct Form
{
    QWidget window;
    QLabel *inherits = nullptr;
    QLabel *own = nullptr;
    QLabel *otherFace = nullptr;
    QFont applicationFontForControls; // what a control made after the window's font lays out in

    void SetUp()
    {
        window.setFont(FontOf("MS Sans Serif", 8));
        applicationFontForControls = QApplication::font();
        inherits = new QLabel("inherits", &window);
        own = new QLabel("own", &window);
        own->setFont(FontOf("MS Sans Serif", 10, true));
        otherFace = new QLabel("other", &window);
        otherFace->setFont(FontOf("DejaVu Sans", 9));
    }
};

} // namespace

class TestFormSupport : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void cleanup();

    void fontsNameTheStandIn_data();
    void fontsNameTheStandIn();
    void applicationFontIsTheWindows();
    void fontsSetAfterLoadingStayAsSet();
    void faceHasTheLanguagesLetters_data();
    void faceHasTheLanguagesLetters();

  private:
    std::unique_ptr<Form> form;
    QFont applicationFont;
};

// The faces the rows name, each in the package that brings it (tools/install-deps --test).
void TestFormSupport::initTestCase()
{
    for (const auto &[face, package] : {std::pair{"Liberation Sans", "fonts-liberation"},
                                        std::pair{"DejaVu Sans", "fonts-dejavu-core"}})
        QVERIFY2(QFontDatabase::hasFamily(face),
                 qPrintable(QString("%1 is not installed: install %2").arg(face, package)));
}

void TestFormSupport::init()
{
    applicationFont = QApplication::font();
    form = std::make_unique<Form>();
    platform::LoadForm(form->window, [this] { form->SetUp(); });
}

void TestFormSupport::cleanup()
{
    form.reset();
    QApplication::setFont(applicationFont);
    QLocale::setDefault(QLocale::c());
}

void TestFormSupport::fontsNameTheStandIn_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("underline");

    QTest::newRow("the window's own") << "window"
                                      << "Liberation Sans" << 11 << false;
    QTest::newRow("inherited by a control made after it") << "inherits"
                                                          << "Liberation Sans" << 11 << false;
    QTest::newRow("a control's own, underlined") << "own"
                                                 << "Liberation Sans" << 13 << true;
    QTest::newRow("another face, as the form has it") << "other"
                                                      << "DejaVu Sans" << 12 << false;
}

// The font asked for names the face that is there, so finding it needs no search for
// fallbacks; its size and style stay the form's.
void TestFormSupport::fontsNameTheStandIn()
{
    QFETCH(QString, control);
    QFETCH(QString, family);
    QFETCH(int, pixelSize);
    QFETCH(bool, underline);

    const QMap<QString, QWidget *> controls = {{"window", &form->window},
                                               {"inherits", form->inherits},
                                               {"own", form->own},
                                               {"other", form->otherFace}};
    const QFont font = controls.value(control)->font();
    QCOMPARE(font.families(), QStringList{family});
    QCOMPARE(QFontInfo(font).family(), family);
    QCOMPARE(QFontInfo(font).pixelSize(), pixelSize);
    QCOMPARE(font.underline(), underline);
}

// Controls made after the window's font lay their first text out in the application's font:
// the window's face at the window's size, so that no other size is ever loaded.
void TestFormSupport::applicationFontIsTheWindows()
{
    for (const QFont &font : {form->applicationFontForControls, QApplication::font()}) {
        QCOMPARE(font.families(), QStringList{"Liberation Sans"});
        QCOMPARE(QFontInfo(font).pixelSize(), 11);
        QCOMPARE(font.underline(), false);
    }
}

// The stand-in is given while the form is loaded, not to every font the program sets later.
void TestFormSupport::fontsSetAfterLoadingStayAsSet()
{
    form->inherits->setFont(FontOf("MS Sans Serif", 12));
    QCOMPARE(form->inherits->font().families(), QStringList{"MS Sans Serif"});
    QCOMPARE(QApplication::font().families(), QStringList{"Liberation Sans"});
}

void TestFormSupport::faceHasTheLanguagesLetters_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QFontDatabase::WritingSystem>("letters");

    QTest::newRow("English, in the stand-in") << "en_US" << QFontDatabase::Latin;
    QTest::newRow("Russian, whose letters the stand-in has") << "ru_RU" << QFontDatabase::Cyrillic;
    QTest::newRow("Persian, whose letters it lacks") << "fa_IR" << QFontDatabase::Arabic;
    // Liberation Sans 2 (Debian 13) has Hebrew letters, 1 (Debian 12) has none.
    QTest::newRow("Hebrew, which one stand-in has and another lacks")
        << "he_IL" << QFontDatabase::Hebrew;
}

// The window's face has the letters of the language the program speaks, so that its texts need
// no fallback face, which Qt finds only by sorting every face there is.
void TestFormSupport::faceHasTheLanguagesLetters()
{
    QFETCH(QString, locale);
    QFETCH(QFontDatabase::WritingSystem, letters);
    const bool standIn = QFontDatabase::writingSystems("Liberation Sans").contains(letters);
    if (QFontDatabase::families(letters).isEmpty())
        QSKIP("no installed face has the language's letters");

    QLocale::setDefault(QLocale(locale));
    Form inLanguage;
    platform::LoadForm(inLanguage.window, [&] { inLanguage.SetUp(); });
    const QString face = QFontInfo(inLanguage.window.font()).family();
    QVERIFY2(QFontDatabase::writingSystems(face).contains(letters), qPrintable(face));
    QCOMPARE(face == "Liberation Sans", standIn);
    QCOMPARE(QFontInfo(inLanguage.inherits->font()).family(), face);
}

QTEST_MAIN(TestFormSupport)
#include "tst_formsupport.moc"
