#include "languagechoice.h"

#include <QLocale>

#include <optional>

namespace {

// Where a region has no translation of its own, the closest one to try next; each is tried in
// turn, so Hong Kong gets Taiwan's traditional characters, or failing those the simplified.
struct Fallback
{
    const char *from;
    const char *to;
};
constexpr Fallback Fallbacks[] = {
    {"zh_HK", "zh_TW"},
    {"zh_MO", "zh_HK"},
    {"zh_TW", "zh_CN"},
    {"zh_SG", "zh_CN"},
};

const char *Next(const QString &name)
{
    for (const Fallback &fallback : Fallbacks)
        if (name == QLatin1String(fallback.from))
            return fallback.to;
    return nullptr;
}

// The translations the locale's own name and its fallbacks lead to, closest first.
QStringList Closest(const QLocale &locale)
{
    QStringList names{locale.name()};
    for (const char *next = Next(names.last()); next; next = Next(names.last()))
        names << QString::fromLatin1(next);
    names << QLocale::languageToCode(locale.language());
    return names;
}

// Any of the language's translations, for a region that names none of them (pt_PT, pt_AO).
std::optional<QString> SameLanguage(const QLocale &locale, const QStringList &translations)
{
    for (const QString &translation : translations)
        if (QLocale(translation).language() == locale.language())
            return translation;
    return std::nullopt;
}

std::optional<QString> TranslationFor(const QLocale &locale, const QStringList &translations)
{
    for (const QString &name : Closest(locale))
        if (translations.contains(name))
            return name;
    return SameLanguage(locale, translations);
}

} // namespace

platform::LanguageChoice platform::ChooseLanguage(const QStringList &userLanguages,
                                                  const QStringList &translations)
{
    for (const QString &language : userLanguages) {
        const QLocale locale(language);
        if (locale.language() == QLocale::C)
            continue;
        if (locale.language() == QLocale::English)
            return {{}, language};
        if (const std::optional<QString> translation = TranslationFor(locale, translations))
            return {*translation, language};
    }
    return {};
}
