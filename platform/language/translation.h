#pragma once

class QCoreApplication;
class QLocale;
class QWidget;

// The program in the user's language, as the system's settings give it.
namespace platform {

// Installs the program's texts, and Qt's own for its controls, in the first of the user's
// languages that the program has (the system's: on Linux from LANGUAGE, LC_ALL, LC_MESSAGES and
// LANG; on Windows the display languages), English, the form's own, among them; a region with
// no translation of its own gets its language's closest. With none of them it stays English.
// The user's language that chose it, in the user's region where the user's locale is in it,
// becomes the default locale, which screen readers are told and numbers are written in; the
// translation sets the direction text runs in.
void TranslateForUser(QCoreApplication &application, const QLocale &user);
void TranslateForUser(QCoreApplication &application);

// In a language written from the right, places the window's controls as in a mirror of the
// form, as right-to-left programs are laid out; what they draw inside stays as it is.
void MirrorForReading(QWidget &window);

} // namespace platform
