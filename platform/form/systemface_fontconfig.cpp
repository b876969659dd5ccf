#include "systemface.h"

#include <QLocale>

#include <fontconfig/fontconfig.h>

#include <memory>

namespace {

// The language as fontconfig names it: with its region where fontconfig tells regions apart
// (zh-tw, zh-cn), otherwise alone (fa, not fa-ir, which it does not know).
QByteArray LanguageTag(const QLocale &language)
{
    QByteArray regional = language.name().replace('_', '-').toLower().toUtf8();
    const std::unique_ptr<FcStrSet, decltype(&FcStrSetDestroy)> known(FcGetLangs(),
                                                                      FcStrSetDestroy);
    if (known &&
        FcStrSetMember(known.get(), reinterpret_cast<const FcChar8 *>(regional.constData())))
        return regional;
    return regional.left(regional.indexOf('-'));
}

} // namespace

// Fontconfig's best sans-serif face for the language: one match, where Qt's fallback sorts every
// face. The user's own rules for the language take part in it.
QString platform::SystemFaceFor(const QLocale &language)
{
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(FcPatternCreate(),
                                                                          FcPatternDestroy);
    if (!pattern)
        return {};
    const QByteArray tag = LanguageTag(language);
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8 *>("sans-serif"));
    FcPatternAddString(pattern.get(), FC_LANG, reinterpret_cast<const FcChar8 *>(tag.constData()));
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> match(
        FcFontMatch(nullptr, pattern.get(), &result), FcPatternDestroy);
    FcChar8 *family = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FAMILY, 0, &family) != FcResultMatch)
        return {};
    return QString::fromUtf8(reinterpret_cast<const char *>(family));
}
