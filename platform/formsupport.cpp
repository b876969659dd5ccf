#include "formsupport.h"

#include "translation.h"

#include <QApplication>
#include <QFont>
#include <QFontInfo>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include <algorithm>
#include <cstdio>

namespace {

// The face that stands in here for the form's, chosen by the build for each system. "MS Sans
// Serif" is a Windows face, which stands for itself there; on Linux, Liberation Sans
// (Debian's fonts-liberation, installed with the program) has close metrics, so the memo's
// stored line breaks still fit.
constexpr char FormFace[] = "MS Sans Serif";
constexpr char StandInFace[] = PENTARC_STAND_IN_FAMILY;
constexpr char StandInPackage[] = "fonts-liberation";

// Asking for a face that is missing makes Qt search all the system's faces for fallbacks
// before it takes the substitute; with a desktop's thousands of fonts that search is a fifth
// of start-up. So each font the form sets is given the stand-in's name as it arrives, before
// any control lays out text in it.
class StandInFonts : public QObject
{
  public:
    explicit StandInFonts(QWidget &window) : window(window) { qApp->installEventFilter(this); }
    ~StandInFonts() override { qApp->removeEventFilter(this); }
    Q_DISABLE_COPY_MOVE(StandInFonts)

    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    QWidget &window;
};

QStringList StandInsFor(QStringList families)
{
    std::replace(families.begin(), families.end(), QString(FormFace), QString(StandInFace));
    return families;
}

// A memo lays its text out once in the application's font while it is made, before the
// window's font reaches it; the same face at the same size spares loading one that nothing
// shows. Without the stand-in the text silently takes another face that wraps differently,
// so say why.
void TakeAsApplicationFont(const QFont &font)
{
    QApplication::setFont(font.resolve(QApplication::font()));
    if (font.families().contains(StandInFace) && QFontInfo(font).family() != StandInFace)
        std::fprintf(
            stderr, "%s\n",
            qUtf8Printable(QCoreApplication::translate(
                               "LoadForm", "pentarc: the font %1 is not installed, so the "
                                           "text may not fit its place; install it (%2 "
                                           "on Debian and Ubuntu)")
                               .arg(QLatin1String(StandInFace), QLatin1String(StandInPackage))));
}

// A widget's font change reaches the widget after its children, and the form sets each font
// before it makes the controls that inherit it: setting the stand-in here, in place of the
// change, is all any control sees.
bool StandInFonts::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::FontChange || !watched->isWidgetType())
        return false;
    auto &widget = static_cast<QWidget &>(*watched);
    QFont font = widget.font();
    const QStringList standIns = StandInsFor(font.families());
    if (standIns == font.families())
        return false;
    font.setFamilies(standIns);
    widget.setFont(font);
    if (&widget == &window)
        TakeAsApplicationFont(widget.font());
    return true;
}

} // namespace

void platform::LoadForm(QWidget &window, const std::function<void()> &setup)
{
    const StandInFonts standIns(window);
    setup();
    MirrorForReading(window);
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
