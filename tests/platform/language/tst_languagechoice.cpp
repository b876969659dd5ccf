/*
 * Checks platform::ChooseLanguage from a table. Each row of chosen_data() holds the user's
 * languages in order of preference, the translations at hand, and the two results expected: the
 * translation to load and the user's language that decided it. Qt Test runs chosen() once for each
 * row, and its QFETCH calls find the values by column name, so both methods must use the same
 * names.
 */
#include "languagechoice.h"

#include <QTest>

namespace {

// The program's translations as of this writing, and the same with Korean and with Taiwan's
// Chinese, which it may come to have.
const QStringList Translations{"ar", "de", "es",    "fr", "he", "it",
                               "ja", "pl", "pt_BR", "ru", "uk", "zh_CN"};
// The same user list can be tried against both lists: "ko:en:ja" gives "ko" with this one and
// English with Translations.
const QStringList WithKorean = Translations + QStringList{"ko"};
// Holds both zh_CN and zh_TW, so the user's region or script has to decide between them.
const QStringList WithTaiwans = Translations + QStringList{"zh_TW"};
// Qt's own for its controls, some of Debian's qt6-translations-l10n: English among them.
const QStringList QtTranslations{"de", "en", "ko", "pt_BR", "zh_CN", "zh_TW"};

} // namespace

class TestLanguageChoice : public QObject
{
    Q_OBJECT

  private slots:
    void chosen_data();
    void chosen();
};

// The values of a row go in by position, so their order must be that of the columns. Row names
// must differ, since they tell failures apart.
void TestLanguageChoice::chosen_data()
{
    QTest::addColumn<QString>("user"); // the user's languages, as in LANGUAGE
    QTest::addColumn<QStringList>("translations");
    QTest::addColumn<QString>("translation"); // empty for the form's English
    QTest::addColumn<QString>("chosenBy");    // empty where none of the user's languages is there

    // English needs no translation, so the search ends at "en_US" and never gets to "de", though
    // "de" is in the list.
    QTest::newRow("English first, then German") << "en_US:de" << Translations << ""
                                                << "en_US";
    // The deciding language comes back as the user's list spells it: "en-US" with its hyphen, not
    // "en_US".
    QTest::newRow("English first, in Qt's forms of the locales")
        << "en-US:en-Latn-US:en:de:de-Latn-DE:de-DE" << Translations << ""
        << "en-US";
    QTest::newRow("British English, English, French") << "en_GB:en:fr" << Translations << ""
                                                      << "en_GB";
    // "ko" has no translation and is passed over, then "en" ends the search before "ja", which is
    // there.
    QTest::newRow("Korean, not there, before English and Japanese")
        << "ko:en:ja" << Translations << ""
        << "en";
    QTest::newRow("Korean, there, before English and Japanese") << "ko:en:ja" << WithKorean << "ko"
                                                                << "ko";
    QTest::newRow("French before German") << "fr:de" << Translations << "fr"
                                          << "fr";
    QTest::newRow("Japanese after a language not there") << "eo:ja" << Translations << "ja"
                                                         << "ja";
    // No "de_AT" is in the list, so the plain language serves, while the deciding language stays
    // "de_AT" in full.
    QTest::newRow("German in Austria") << "de_AT" << Translations << "de"
                                       << "de_AT";
    // Neither "pt_PT" nor "pt" is there, so another region's form of the same language is taken.
    QTest::newRow("Portuguese in Portugal, Brazil's") << "pt_PT" << Translations << "pt_BR"
                                                      << "pt_PT";
    // Another region's form of the first language wins over an exact match for the second: "pt_BR"
    // comes before "de".
    QTest::newRow("Portuguese in Portugal before German, Brazil's")
        << "pt_PT:de" << Translations << "pt_BR"
        << "pt_PT";
    // With zh_CN the only Chinese there, Hong Kong gets it rather than English. With zh_TW added,
    // as in the next row, the choice changes.
    QTest::newRow("Chinese in Hong Kong, without Taiwan's") << "zh_HK" << Translations << "zh_CN"
                                                            << "zh_HK";
    QTest::newRow("Chinese in Hong Kong, Taiwan's") << "zh_HK" << WithTaiwans << "zh_TW"
                                                    << "zh_HK";
    QTest::newRow("Chinese in Hong Kong, in Qt's forms, Taiwan's")
        << "zh-Hant-HK:zh-HK" << WithTaiwans << "zh_TW"
        << "zh-Hant-HK";
    QTest::newRow("Chinese in Macau, Taiwan's") << "zh_MO" << WithTaiwans << "zh_TW"
                                                << "zh_MO";
    QTest::newRow("Chinese in Taiwan, without its own") << "zh_TW" << Translations << "zh_CN"
                                                        << "zh_TW";
    QTest::newRow("Chinese in Taiwan, its own") << "zh_TW" << WithTaiwans << "zh_TW"
                                                << "zh_TW";
    // Having zh_TW in the list must not draw every Chinese user to it: Singapore and plain "zh"
    // still get zh_CN.
    QTest::newRow("Chinese in Singapore, simplified with Taiwan's there")
        << "zh_SG" << WithTaiwans << "zh_CN"
        << "zh_SG";
    QTest::newRow("Chinese alone, simplified with Taiwan's there") << "zh" << WithTaiwans << "zh_CN"
                                                                   << "zh";
    QTest::newRow("Qt's for Portugal's translation, Brazil's")
        << "pt_PT" << QtTranslations << "pt_BR"
        << "pt_PT";
    QTest::newRow("Qt's for Hong Kong's translation, Taiwan's")
        << "zh_HK" << QtTranslations << "zh_TW"
        << "zh_HK";
    // The list holds "en", but it must not serve as a fallback for a language that is missing. The
    // empty second result tells this from a user who chose English.
    QTest::newRow("Qt's for a translation Qt lacks, not English's") << "sv" << QtTranslations << ""
                                                                    << "";
    QTest::newRow("a language not there") << "eo" << Translations << ""
                                          << "";
    QTest::newRow("the C locale") << "C" << Translations << ""
                                  << "";
    // Splitting with SkipEmptyParts makes this an empty list, not a list of one empty string.
    QTest::newRow("no languages") << "" << Translations << ""
                                  << "";
}

void TestLanguageChoice::chosen()
{
    QFETCH(QString, user);
    QFETCH(QStringList, translations);
    QFETCH(QString, translation);
    QFETCH(QString, chosenBy);
    const platform::LanguageChoice choice =
        platform::ChooseLanguage(user.split(':', Qt::SkipEmptyParts), translations);
    // An empty translation means either English or no match, so the deciding language is compared
    // as well: "en_US:de" and "eo" both give "" here and differ only there.
    QCOMPARE(choice.translation, translation);
    QCOMPARE(choice.userLanguage, chosenBy);
}

QTEST_MAIN(TestLanguageChoice)
#include "tst_languagechoice.moc"
