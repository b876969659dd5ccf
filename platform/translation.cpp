#include "translation.h"

#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QWidget>

namespace {

// The program's texts, embedded; Qt's own lie where the system or the package keeps Qt's.
constexpr char OwnFolder[] = ":/i18n";

bool Install(QCoreApplication &application, const QLocale &locale, const QString &name,
             const QString &folder)
{
    auto *translator = new QTranslator(&application);
    if (translator->load(locale, name, "_", folder) &&
        QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
}

} // namespace

void platform::TranslateForUser(QCoreApplication &application)
{
    TranslateForUser(application, QLocale::system());
}

void platform::TranslateForUser(QCoreApplication &application, const QLocale &user)
{
    auto *own = new QTranslator(&application);
    if (!own->load(user, "pentarc", "_", OwnFolder)) {
        delete own;
        return;
    }
    QCoreApplication::installTranslator(own);
    const QLocale language(own->language());
    QLocale::setDefault(language);
    QGuiApplication::setLayoutDirection(language.textDirection());
    Install(application, language, "qtbase", QLibraryInfo::path(QLibraryInfo::TranslationsPath));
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
