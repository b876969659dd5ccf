#include "formsupport.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <algorithm>
#include <cstdio>

namespace {

constexpr char FormFamily[] = "MS Sans Serif";
constexpr char StandInFamily[] = PENTARC_STAND_IN_FAMILY; // chosen by the build, per system

} // namespace

// "MS Sans Serif" is a Windows face. Liberation Sans (Debian's fonts-liberation, installed
// with the program) has close metrics, so the memo's stored line breaks still fit. Without it
// the text silently takes another face that wraps differently, so say why.
// The application's font takes the form's face too: a memo lays its text out once in the
// application's font while it is made, before the form's font reaches it, and loading a
// second face only for that costs a millisecond at start-up.
void platform::UseStandInFonts()
{
    QFont::insertSubstitution(FormFamily, StandInFamily);
    QFont font = QGuiApplication::font();
    font.setFamilies({FormFamily});
    QGuiApplication::setFont(font);
    if (!QFontDatabase::hasFamily(StandInFamily))
        std::fprintf(stderr,
                     "pentarc: the font %s is not installed, so the text may not fit its place; "
                     "install it (fonts-liberation on Debian and Ubuntu)\n",
                     StandInFamily);
}

// Set before the first show; a window manager that places windows itself may still move it.
// A window larger than the area keeps its top-left corner, and so its title bar, inside it.
void platform::CentreOnScreen(QWidget &window)
{
    const QRect available = window.screen()->availableGeometry();
    const QRect centred =
        QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.size(), available);
    if (centred.left() >= available.left() && centred.top() >= available.top()) {
        window.setGeometry(centred);
        return;
    }
    // Moved before it is shown, a window's position counts the frame a window manager adds.
    window.move(std::max(centred.left(), available.left()),
                std::max(centred.top(), available.top()));
}
