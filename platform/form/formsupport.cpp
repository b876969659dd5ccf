#include "formsupport.h"

#include "buildsettings.h"
#include "systemface.h"
#include "textoutlines.h"
#include "translation.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLocale>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <array>
#include <cstdio>

namespace {

// The faces that stand in here for the form's, chosen by the build for each system, the first
// this system has. "MS Sans Serif" is a bitmap face whose sizes do not follow the screen:
// on Windows its outline twin, Microsoft Sans Serif, made to its metrics, stands in for it, as
// Windows itself takes it where text must scale; Wine has no Microsoft Sans Serif, and takes
// its own dialog face, Tahoma, for Windows' (its "MS Shell Dlg"), and a prefix without Wine's
// faces has the host's, Liberation Sans among them, rather than a serif face. On Linux, Liberation
// Sans (Debian's fonts-liberation, installed with the program) has close metrics, so the memo's
// stored line breaks still fit.
constexpr char FormFace[] = "MS Sans Serif";
constexpr std::array StandInFaces{PENTARC_STAND_IN_FAMILIES};
constexpr char StandInPackage[] = "fonts-liberation";

// A face that is missing is asked for only when no other is there (see below): the last is
// taken without asking.
const QString &StandInFace()
{
    static const QString face = [] {
        for (std::size_t i = 0; i + 1 < StandInFaces.size(); ++i)
            if (QFontDatabase::hasFamily(StandInFaces[i]))
                return QString(StandInFaces[i]);
        return QString(StandInFaces.back());
    }();
    return face;
}

// The letters the program's language is written in, where they are ones a face may lack.
QFontDatabase::WritingSystem WritingSystemOf(QLocale::Script script)
{
    switch (script) {
    case QLocale::ArabicScript:
        return QFontDatabase::Arabic;
    case QLocale::HebrewScript:
        return QFontDatabase::Hebrew;
    case QLocale::CyrillicScript:
        return QFontDatabase::Cyrillic;
    case QLocale::GreekScript:
        return QFontDatabase::Greek;
    case QLocale::SimplifiedHanScript:
        return QFontDatabase::SimplifiedChinese;
    case QLocale::TraditionalHanScript:
        return QFontDatabase::TraditionalChinese;
    case QLocale::JapaneseScript:
        return QFontDatabase::Japanese;
    case QLocale::KoreanScript:
        return QFontDatabase::Korean;
    default:
        return QFontDatabase::Latin;
    }
}

// The first face, by name, that is drawn from outlines and writes the letters.
QString OutlineFaceWriting(QFontDatabase::WritingSystem letters)
{
    for (const QString &family : QFontDatabase::families(letters))
        if (QFontDatabase::isSmoothlyScalable(family))
            return family;
    return {};
}

// Where the stand-in has no letters for the language the program speaks, each text takes them
// from Qt's fallback faces, which it finds by sorting all the system's faces, and its spaces and
// marks from the stand-in. The system's own face for the language then stands in, where it has
// them: the letters are the ones the fallback would mostly give, found without the search.
// Where it has not either (Wine's "MS Shell Dlg" in a Japanese session), a face that has them
// does: for letters of no one writing system, such as Japanese kana, Qt's fallback tries every
// face in the order of their names and gives up after 256, before the first that has them
// where the system has many faces.
QString FaceForLanguage()
{
    const QFontDatabase::WritingSystem letters = WritingSystemOf(QLocale().script());
    const QList<QFontDatabase::WritingSystem> standIns =
        QFontDatabase::writingSystems(StandInFace());
    if (standIns.isEmpty() || standIns.contains(letters)) // missing, it is named as missing
        return StandInFace();
    QString system = platform::SystemFaceFor(QLocale());
    if (QFontDatabase::writingSystems(system).contains(letters))
        return system;
    const QString writing = OutlineFaceWriting(letters);
    return writing.isEmpty() ? StandInFace() : writing;
}

// The package that brings a face for letters that the faces a Debian system has with it
// (Liberation and DejaVu: Latin, Cyrillic and Greek) do not write.
const char *PackageWriting(QFontDatabase::WritingSystem letters)
{
    switch (letters) {
    case QFontDatabase::Japanese:
    case QFontDatabase::Korean:
    case QFontDatabase::SimplifiedChinese:
    case QFontDatabase::TraditionalChinese:
        return "fonts-noto-cjk";
    case QFontDatabase::Arabic:
    case QFontDatabase::Hebrew:
        return "fonts-noto-core";
    default:
        return nullptr;
    }
}

// Without a face for its letters, every text of the translation shows as boxes, and nothing
// else would say why. A platform with no faces at all (minimal) shows no text to lack them.
void SayIfNoFaceWritesLanguage()
{
    const QLocale language; // the translation's, once it is installed
    const QFontDatabase::WritingSystem letters = WritingSystemOf(language.script());
    const char *package = PackageWriting(letters);
    if (!package || !QFontDatabase::families(letters).isEmpty() ||
        QFontDatabase::families().isEmpty())
        return;
    std::fprintf(stderr, "%s\n",
                 qUtf8Printable(QCoreApplication::translate(
                                    "LoadForm", "pentarc: no font for %1 is installed, so the "
                                                "text shows as boxes; install one (%2 on Debian "
                                                "and Ubuntu)")
                                    .arg(language.nativeLanguageName(), QLatin1String(package))));
}

// Asking for a face that is missing makes Qt search all the system's faces for fallbacks
// before it takes the substitute, which is costly on a desktop with many fonts. So each font the
// form sets is given the stand-in's name as it arrives, before any control lays out text in it.
class StandInFonts : public QObject
{
  public:
    explicit StandInFonts(QWidget &window) : window(window), face(FaceForLanguage())
    {
        qApp->installEventFilter(this);
    }
    ~StandInFonts() override { qApp->removeEventFilter(this); }
    Q_DISABLE_COPY_MOVE(StandInFonts)

    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    QWidget &window;
    const QString face;
};

QStringList StandInsFor(QStringList families, const QString &face)
{
    std::replace(families.begin(), families.end(), QString(FormFace), face);
    return families;
}

// A memo lays its text out once in the application's font while it is made, before the
// window's font reaches it; the same face at the same size spares loading one that nothing
// shows. Without the stand-in the text silently takes another face that wraps differently,
// so say why.
void TakeAsApplicationFont(const QFont &font)
{
    QApplication::setFont(font.resolve(QApplication::font()));
    if (font.families().contains(StandInFace()) && QFontInfo(font).family() != StandInFace() &&
        !QFontDatabase::families().isEmpty())
        std::fprintf(stderr, "%s\n",
                     qUtf8Printable(QCoreApplication::translate(
                                        "LoadForm", "pentarc: the font %1 is not installed, so the "
                                                    "text may not fit its place; install it (%2 "
                                                    "on Debian and Ubuntu)")
                                        .arg(StandInFace(), QLatin1String(StandInPackage))));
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
    const QStringList standIns = StandInsFor(font.families(), face);
    if (standIns == font.families())
        return false;
    font.setFamilies(standIns);
    widget.setFont(platform::WithOutlineFaces(font));
    if (&widget == &window)
        TakeAsApplicationFont(widget.font());
    return true;
}

// Where a window or frame of this size goes on the available area: at its centre where it
// fits; where it does not, with its top-left corner, and so its title bar, inside the area.
QPoint PlaceOn(const QRect &available, QSize size)
{
    const QRect centred = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, available);
    return {std::max(centred.left(), available.left()), std::max(centred.top(), available.top())};
}

// A window manager's frame is known only once it has framed the shown window; where the whole
// frame is not then on the available area, it is placed there once, as the window was. A frame
// put around the window where it stands moves nothing: the window shown in it is exposed.
class FramePlacer : public QObject
{
  public:
    explicit FramePlacer(QWidget &window) : QObject(&window), window(window)
    {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override;

  private:
    void PlaceOnceFramed();

    QWidget &window;
};

bool FramePlacer::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (watched == &window && type == QEvent::Show && window.windowHandle())
        window.windowHandle()->installEventFilter(this);
    else if (type == QEvent::Move || type == QEvent::Resize || type == QEvent::Expose)
        PlaceOnceFramed();
    return false;
}

void FramePlacer::PlaceOnceFramed()
{
    const QRect frame = window.frameGeometry();
    if (frame == window.geometry()) // not framed, or not yet
        return;
    const QRect available = window.screen()->availableGeometry();
    if (!available.contains(frame))
        window.move(PlaceOn(available, frame.size()));
    window.removeEventFilter(this);
    if (window.windowHandle())
        window.windowHandle()->removeEventFilter(this);
    deleteLater();
}

} // namespace

void platform::LoadForm(QWidget &window, const std::function<void()> &setup)
{
    const StandInFonts standIns(window);
    setup();
    MirrorForReading(window);
    SayIfNoFaceWritesLanguage();
}

// Set before the first show; a window manager that places windows itself may still move it.
// A window larger than the area keeps its top-left corner, and so its title bar, inside it.
void platform::CentreOnScreen(QWidget &window)
{
    const QRect available = window.screen()->availableGeometry();
    const QRect centred =
        QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, window.size(), available);
    if (available.contains(centred))
        window.setGeometry(centred);
    else // moved before it is shown, a window's position counts the frame a manager adds
        window.move(PlaceOn(available, window.size()));
    new FramePlacer(window);
}
