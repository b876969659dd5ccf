#include "formsupport.h"

#include <QFont>
#include <QScreen>
#include <QStyle>
#include <QWidget>

// "MS Sans Serif" is a Windows face. Liberation Sans (Debian's fonts-liberation, installed
// with the program) has close metrics, so the memo's stored line breaks still fit.
void platform::UseStandInFonts()
{
    QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
}

// Set before the first show; a window manager that places windows itself may still move it.
void platform::CentreOnScreen(QWidget &window)
{
    window.setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.size(),
                                           window.screen()->availableGeometry()));
}
