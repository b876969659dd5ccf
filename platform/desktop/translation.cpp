#include "desktop/translation.h"

#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QWidget>

#include <optional>

namespace {

// The program's texts, embedded; Qt's own lie where the system or the package keeps Qt's.
constexpr char OwnFolder[] = ":/i18n";

// Loads the translation `name` for `locale` from `folder` and installs it; the language it is
// in, or none.
std::optional<QLocale> Install(QCoreApplication &application, const QLocale &locale,
                               const QString &name, const QString &folder)
{
    auto *translator = new QTranslator(&application);
    if (!translator->load(locale, name, "_", folder)) {
        delete translator;
        return std::nullopt;
    }
    QCoreApplication::installTranslator(translator);
    return QLocale(translator->language());
}

// The user's own locale where it is in the language chosen, so that its region stays; else the
// chosen language's, as with LANGUAGE=fr:de and LANG=de_DE.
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
    const std::optional<QLocale> language = Install(application, user, "pentarc", OwnFolder);
    if (!language)
        return;
    QLocale::setDefault(LocaleFor(user, *language));
    QGuiApplication::setLayoutDirection(language->textDirection());
    Install(application, *language, "qtbase", QLibraryInfo::path(QLibraryInfo::TranslationsPath));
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
