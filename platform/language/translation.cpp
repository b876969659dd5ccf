#include "translation.h"

#include "buildsettings.h"
#include "languagechoice.h"

#include <QDir>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QWidget>

namespace {

// The program's texts, embedded; Qt's own lie where the system or the package keeps Qt's.
constexpr char OwnFolder[] = ":/i18n";
constexpr char OwnPrefix[] = "pentarc_";

// The translations the build embeds, by their names ("de", "pt_BR"): known when it is built,
// where listing the embedded files would take some 0.2 M instructions at every start.
QStringList OwnTranslations()
{
    return QString(PENTARC_LANGUAGES).split(',');
}

// Loads the translation file `name` in `folder` and installs it.
bool Install(QCoreApplication &application, const QString &name, const QString &folder)
{
    auto *translator = new QTranslator(&application);
    if (!translator->load(name, folder)) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

// Qt's translations in `folder`, by their names ("de", "pt_BR").
QStringList QtTranslations(const QString &folder)
{
    const QString prefix = "qtbase_";
    QStringList names;
    for (const QString &file : QDir(folder).entryList({prefix + "*.qm"}, QDir::Files))
        names << file.mid(prefix.size()).chopped(3);
    return names;
}

// Qt's own texts in the program's language: Qt names its files by the language alone where it
// has one for the language ("qtbase_de"), and by the region where regions differ
// ("qtbase_pt_BR", "qtbase_zh_TW"), which the locale's forms reach in that order. Where Qt has
// none for the translation's region, its closest in the same language, as the program's own
// are chosen (Brazil's for Portugal's); where it has none in the language, none.
void InstallQtTexts(QCoreApplication &application, const QString &translation)
{
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    auto *translator = new QTranslator(&application);
    if (translator->load(QLocale(translation), "qtbase", "_", folder)) {
        QCoreApplication::installTranslator(translator);
        return;
    }
    delete translator;
    const QString closest =
        platform::ChooseLanguage({translation}, QtTranslations(folder)).translation;
    if (!closest.isEmpty())
        Install(application, "qtbase_" + closest, folder);
}

// The program's texts and Qt's in `translation`, and the direction it is written in; false,
// and nothing installed, where the program has no such file.
bool InstallTranslation(QCoreApplication &application, const QString &translation)
{
    if (!Install(application, OwnPrefix + translation, OwnFolder))
        return false;
    QGuiApplication::setLayoutDirection(QLocale(translation).textDirection());
    InstallQtTexts(application, translation);
    return true;
}

// The user's own locale where it is in the language chosen, so that its region stays and
// numbers are written as there; else the chosen language's, as with LANGUAGE=fr:de and
// LANG=de_DE.
QLocale LocaleFor(const QLocale &user, const QLocale &language)
{
    return user.language() == language.language() ? user : language;
}

} // namespace

void platform::TranslateForUser(QCoreApplication &application)
{
    TranslateForUser(application, QLocale::system());
}

void platform::TranslateForUser(QCoreApplication &application, const QLocale &user)
{
    const LanguageChoice choice = ChooseLanguage(user.uiLanguages(), OwnTranslations());
    if (choice.userLanguage.isEmpty())
        return;
    if (!choice.translation.isEmpty() && !InstallTranslation(application, choice.translation))
        return;
    QLocale::setDefault(LocaleFor(user, QLocale(choice.userLanguage)));
}

// Each control is placed once, from its place in the form: the form's width minus its right
// edge becomes its left edge.
void platform::MirrorForReading(QWidget &window)
{
    if (window.layoutDirection() != Qt::RightToLeft)
        return;
    for (QWidget *control : window.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        QRect place = control->geometry();
        place.moveLeft(window.width() - place.right() - 1);
        control->setGeometry(place);
    }
}
