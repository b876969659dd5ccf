#pragma once

#include <QString>
#include <QStringList>

namespace platform {

struct LanguageChoice
{
    // The translation's name, as "pt_BR" in pentarc_pt_BR; empty for the form's own English.
    QString translation;
    // The user's language that chose it, as the system names it ("pt-PT"); empty where none of
    // the user's languages did.
    QString userLanguage;
};

// The first of `userLanguages` (the user's, most wanted first, as QLocale::uiLanguages() gives
// them) that the program has: English, the form's own, or one of `translations`, or failing
// those the closest translation in the same language, as Brazil's Portuguese for Portugal's.
LanguageChoice ChooseLanguage(const QStringList &userLanguages, const QStringList &translations);

} // namespace platform
