#include "buildsettings.h"
#include "heard.h"
#include "licences.h"
#include "recordingpause.h"
#include "translation.h"
#include "u_pentarc.h"

#include <QFile>
#include <QLabel>
#include <QLibraryInfo>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QTranslator>
#include <QXmlStreamReader>

namespace {

// What the window shows and says, control by control.
QStringList Texts(TForm1 &window)
{
    QStringList texts;
    for (const char *name : {"Image1", "Image2", "Memo1", "StaticText1"}) {
        auto *control = window.findChild<QWidget *>(name);
        texts << control->accessibleName() << control->accessibleDescription();
    }
    texts << window.findChild<QPushButton *>("Button1")->text()
          << window.findChild<QPlainTextEdit *>("Memo1")->toPlainText()
          << window.findChild<QLabel *>("StaticText1")->text()
          << window.findChild<QLabel *>("StaticText1")->toolTip();
    return texts;
}

// What the drawing area says of its states in a run, and lastly what it shows at the end.
QStringList StateTexts(TForm1 &window)
{
    heard::Listen();
    window.Button1Click();
    QStringList texts = heard::Said();
    heard::Stop();
    return texts << window.findChild<QWidget *>("Image2")->accessibleDescription();
}

// Back to the form's English, as the program is with no translation for the user.
void UseEnglish()
{
    for (QTranslator *translator : qApp->findChildren<QTranslator *>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
}

struct Message
{
    QString source;
    QString translation;
    bool finished;
};

QList<Message> Messages(const QString &language)
{
    QFile file(QString(PENTARC_TRANSLATIONS_DIR "/pentarc_%1.ts").arg(language));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<Message> messages;
    QXmlStreamReader ts(&file);
    while (ts.readNextStartElement() || !ts.atEnd()) {
        if (ts.name() == QLatin1String("source"))
            messages.append({ts.readElementText(), {}, false});
        else if (ts.name() == QLatin1String("translation")) {
            messages.last().finished = ts.attributes().value("type").isEmpty();
            messages.last().translation = ts.readElementText();
        } else if (!ts.isStartElement() && !ts.atEnd())
            ts.readNext();
    }
    return messages;
}

QStringList Placeholders(const QString &text)
{
    QStringList found;
    for (const auto &match : QRegularExpression("%\\d").globalMatch(text))
        found << match.captured();
    found.sort();
    return found;
}

// The memo menu's Paste as Qt's own file for the translation has it, found by the file's name:
// the region's (qtbase_pt_BR), else the language's (qtbase_de); English's for English.
QString QtPaste(const QString &translation)
{
    QTranslator qt;
    if (translation.isEmpty() ||
        !qt.load("qtbase_" + translation, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return "&Paste";
    return qt.translate("QWidgetTextControl", "&Paste");
}

QString Row(const QString &language)
{
    return language.isEmpty() ? "English, the form's own" : language;
}

} // namespace

// Each language: the window's texts translated, each in its control at the screen's ratio (the
// test runs at several), measured with that control's font.
class TestTranslations : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase();
    void init() { UseEnglish(); }
    void cleanupTestCase() { UseEnglish(); }

    void everyTextTranslated_data();
    void everyTextTranslated();
    void filesComplete_data();
    void filesComplete();
    void textsFit_data();
    void textsFit();
    void languageChosen_data();
    void languageChosen();
    void systemLanguageChosen();
    void digitsOfLocale_data();
    void digitsOfLocale();
    void rightToLeftMirrored_data();
    void rightToLeftMirrored();

  private:
    QString Caption(const QString &language) const;
    void CheckChosen(const QString &translation, const QString &locale);

    QStringList englishTexts;
    QString englishCaption;
    QStringList englishStates;
    QRect englishPlaces[5];
    QList<QImage> englishPictures; // the reference picture, and the drawing after a run
};

const QStringList Languages = QString(PENTARC_LANGUAGES).split(',');
const char *const Controls[] = {"Image1", "Image2", "Button1", "Memo1", "StaticText1"};

void TestTranslations::initTestCase()
{
    QVERIFY(!Languages.isEmpty());
    TForm1 english(recordingpause::Sleep);
    englishTexts = Texts(english);
    englishCaption = english.findChild<QPushButton *>("Button1")->text();
    englishStates = StateTexts(english);
    for (const char *name : {"Image1", "Image2"})
        englishPictures << english.findChild<QWidget *>(name)->grab().toImage();
    for (int i = 0; i < 5; ++i)
        englishPlaces[i] = english.findChild<QWidget *>(Controls[i])->geometry();
    QCOMPARE(englishStates.size(), 10);
}

void TestTranslations::everyTextTranslated_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : Languages)
        QTest::newRow(qPrintable(language)) << language;
}

// Each text the window shows or says differs from the form's English; the operations' names
// stay as they are.
void TestTranslations::everyTextTranslated()
{
    QFETCH(QString, language);
    platform::TranslateForUser(*qApp, QLocale(language));
    QCOMPARE(QLocale().name(), QLocale(language).name());
    TForm1 window(recordingpause::Sleep);
    const QStringList texts = Texts(window);
    for (int i = 0; i < texts.size(); ++i)
        QVERIFY2(texts[i] != englishTexts[i] || englishTexts[i].isEmpty(),
                 qPrintable(QString("%1: %2").arg(i).arg(englishTexts[i])));
    const QStringList states = StateTexts(window);
    QCOMPARE(states.size(), englishStates.size());
    for (int i = 0; i < states.size(); ++i) {
        QVERIFY2(states[i] != englishStates[i], qPrintable(states[i]));
        QVERIFY2(!states[i].contains('%'), qPrintable(states[i]));
    }
    // The progress stays findable: the state's number and the run's length, in the locale's
    // digits.
    QVERIFY2(states.last().count(QLocale().toString(9)) >= 2, qPrintable(states.last()));
    const QString &memo = texts[texts.size() - 3];
    QVERIFY(memo.contains("Ellipse") && memo.contains("Arc"));
    // Qt's notice names its holders and licence as they are named, and where its texts are.
    const QString &notice = texts.last();
    for (const QString &part :
         {QString("© The Qt Company Ltd"), QString("GNU LGPL"), platform::LicenceFolder()})
        QVERIFY2(notice.contains(part), qPrintable(notice));
}

void TestTranslations::filesComplete_data()
{
    everyTextTranslated_data();
}

// Every message of the file is translated and keeps the source's places for its parts.
void TestTranslations::filesComplete()
{
    QFETCH(QString, language);
    const QList<Message> messages = Messages(language);
    QVERIFY(!messages.isEmpty());
    for (const Message &message : messages) {
        QVERIFY2(message.finished && !message.translation.isEmpty(), qPrintable(message.source));
        QCOMPARE(Placeholders(message.translation), Placeholders(message.source));
    }
}

void TestTranslations::textsFit_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow(qPrintable(Row({}))) << QString();
    everyTextTranslated_data();
}

// No caption cut, the explanation whole in the memo with nothing to scroll, the credit line
// whole.
void TestTranslations::textsFit()
{
    QFETCH(QString, language);
    if (!language.isEmpty())
        platform::TranslateForUser(*qApp, QLocale(language));
    TForm1 window(recordingpause::Sleep);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    auto *button = window.findChild<QPushButton *>("Button1");
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const QRect contents =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) <= contents.width(),
             qPrintable(QString("%1 in %2")
                            .arg(button->fontMetrics().horizontalAdvance(button->text()))
                            .arg(contents.width())));

    auto *memo = window.findChild<QPlainTextEdit *>("Memo1");
    // To its last letter: the form's English ends in a line with only a space.
    QTextCursor end(memo->document());
    end.setPosition(int(memo->toPlainText().trimmed().size()));
    QVERIFY2(memo->cursorRect(end).bottom() < memo->viewport()->height(),
             qPrintable(QString("ends at %1 of %2")
                            .arg(memo->cursorRect(end).bottom())
                            .arg(memo->viewport()->height())));

    auto *credit = window.findChild<QLabel *>("StaticText1");
    QVERIFY(credit->fontMetrics().horizontalAdvance(credit->text()) <=
            credit->contentsRect().width());
}

void TestTranslations::languageChosen_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("translation"); // empty for the form's English
    QTest::addColumn<QString>("locale");      // empty where the default locale stays
    const QString chinese = Languages.contains("zh_TW") ? "zh_TW" : "zh_CN";
    QTest::newRow("German in Austria") << "de_AT"
                                       << "de"
                                       << "de_AT";
    QTest::newRow("German in Switzerland") << "de_CH"
                                           << "de"
                                           << "de_CH";
    QTest::newRow("Brazilian Portuguese") << "pt_BR"
                                          << "pt_BR"
                                          << "pt_BR";
    QTest::newRow("Portuguese in Portugal, Brazil's") << "pt_PT"
                                                      << "pt_BR"
                                                      << "pt_PT";
    QTest::newRow("Chinese in Hong Kong, traditional where there") << "zh_HK" << chinese << "zh_HK";
    QTest::newRow("Chinese in Taiwan, traditional where there") << "zh_TW" << chinese << "zh_TW";
    QTest::newRow("Chinese in Singapore, simplified") << "zh_SG"
                                                      << "zh_CN"
                                                      << "zh_SG";
    QTest::newRow("English in Britain") << "en_GB"
                                        << ""
                                        << "en_GB";
    QTest::newRow("the C locale") << "C"
                                  << ""
                                  << "";
}

void TestTranslations::languageChosen()
{
    QFETCH(QString, user);
    QFETCH(QString, translation);
    QFETCH(QString, locale);
    platform::TranslateForUser(*qApp, QLocale(user));
    CheckChosen(translation, locale);
}

// Run in a process of its own, with the system's language settings in its environment.
void TestTranslations::systemLanguageChosen()
{
    if (!qEnvironmentVariableIsSet("PENTARC_CHOSEN_TRANSLATION"))
        QSKIP("run with the system's language set, and the translation and locale to expect");
    platform::TranslateForUser(*qApp);
    CheckChosen(qEnvironmentVariable("PENTARC_CHOSEN_TRANSLATION"),
                qEnvironmentVariable("PENTARC_CHOSEN_LOCALE"));
}

void TestTranslations::digitsOfLocale_data()
{
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("nine");
    QTest::newRow("Arabic in Egypt, Arabic-Indic digits") << "ar_EG" << QString(QChar(0x0669));
    QTest::newRow("Arabic alone, as in Egypt") << "ar" << QString(QChar(0x0669));
    QTest::newRow("Arabic in Morocco, Latin digits") << "ar_MA"
                                                     << "9";
    QTest::newRow("German in Austria") << "de_AT"
                                       << "9";
}

// The progress a screen reader says ends in the run's nine steps, written as the user's
// locale writes them, while the translation's text around them stays as written.
void TestTranslations::digitsOfLocale()
{
    QFETCH(QString, user);
    QFETCH(QString, nine);
    platform::TranslateForUser(*qApp, QLocale(user));
    TForm1 window(recordingpause::Sleep);
    const QStringList states = StateTexts(window);
    QVERIFY2(states.last().count(nine) == 2, qPrintable(states.last()));
    QVERIFY2(!states.last().contains(nine == "9" ? QString(QChar(0x0669)) : "9"),
             qPrintable(states.last()));
}

// The button's caption as the translation `language` has it, or the form's for English.
QString TestTranslations::Caption(const QString &language) const
{
    for (const Message &message : Messages(language))
        if (message.source == englishCaption)
            return message.translation;
    return englishCaption;
}

void TestTranslations::CheckChosen(const QString &translation, const QString &locale)
{
    TForm1 window(recordingpause::Sleep);
    QCOMPARE(window.findChild<QPushButton *>("Button1")->text(), Caption(translation));
    if (!locale.isEmpty())
        QCOMPARE(QLocale().name(), QLocale(locale).name());
    // Qt's own texts in the same language, the memo's menu, English's where the program's are.
    QCOMPARE(QCoreApplication::translate("QWidgetTextControl", "&Paste"), QtPaste(translation));
    const QLocale language =
        translation.isEmpty() ? QLocale(QLocale::English) : QLocale(translation);
    QCOMPARE(QGuiApplication::layoutDirection(), language.textDirection());
}

void TestTranslations::rightToLeftMirrored_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("Arabic") << "ar";
    QTest::newRow("Hebrew") << "he";
    QTest::newRow("Persian") << "fa";
}

// In a language written from the right the controls change sides; the pictures stay as drawn,
// the rings blue, black and red from the left.
void TestTranslations::rightToLeftMirrored()
{
    QFETCH(QString, language);
    platform::TranslateForUser(*qApp, QLocale(language));
    QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
    TForm1 window(recordingpause::Sleep);
    for (int i = 0; i < 5; ++i) {
        const QRect place = window.findChild<QWidget *>(Controls[i])->geometry();
        QCOMPARE(place.size(), englishPlaces[i].size());
        QCOMPARE(place.left(), window.width() - 1 - englishPlaces[i].right());
    }
    // The explanation reads from the right: each line, a paragraph's short last one too, ends
    // at the memo's right edge.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto *memo = window.findChild<QPlainTextEdit *>("Memo1");
    const qreal slack = memo->fontMetrics().horizontalAdvance(' ') + 1;
    for (QTextBlock block = memo->document()->begin(); block.isValid(); block = block.next())
        for (int i = 0; i < block.layout()->lineCount(); ++i) {
            const QTextLine line = block.layout()->lineAt(i);
            QVERIFY2(line.naturalTextRect().right() >= line.rect().right() - slack,
                     qPrintable(block.text().mid(line.textStart(), line.textLength())));
        }
    StateTexts(window);
    QCOMPARE(window.findChild<QWidget *>("Image1")->grab().toImage(), englishPictures[0]);
    QCOMPARE(window.findChild<QWidget *>("Image2")->grab().toImage(), englishPictures[1]);
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
