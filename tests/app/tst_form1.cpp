/*
 * Drives the program's window with Qt Test, by mouse, keys, accessibility actions and palette
 * changes, and checks what it draws, says and opens. Every row of a test gets a new TForm1 whose
 * pauses go to recordingpause, which counts them and runs a hook in which a test can look or act
 * in the middle of a drawing run. Addresses the window asks the desktop to open arrive in an
 * AddressCatcher. The recorded pauses, the hook, the catcher, the application palette and the
 * double-click interval outlive one window, so init(), cleanup() or the test itself has to put
 * them back. Expected positions and colours come mostly from the form's constants.
 */
#include "buildsettings.h"
#include "contrast.h"
#include "crossings.h"
#include "formgeometry.h"
#include "formsupport.h"
#include "heard.h"
#include "inputhold.h"
#include "pictureholder.h"
#include "queuedinput.h"
#include "recordingpause.h"
#include "referencepicture.h"
#include "u_pentarc.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QClipboard>
#include <QDesktopServices>
#include <QFontInfo>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTest>
#include <QTextDocumentFragment>
#include <QToolTip>

// Receives what the window asks the desktop to open.
class AddressCatcher : public QObject
{
    Q_OBJECT

  public:
    // In order of arrival, with repeats kept, so that a test can count the openings. The list
    // belongs to the one test object and lasts across tests, hence the clearing in init().
    QList<QUrl> requests;

  public slots:
    // QDesktopServices finds this slot by the name given to setUrlHandler and passes it a QUrl, so
    // the name and the parameter must stay in step with CatchAddresses().
    void open(const QUrl &url) { requests << url; }
};

// What a screen reader does to follow a control: its press action.
void PressAccessibly(QWidget *control)
{
    // Qt keeps and owns the interface; it is not to be deleted here. A failed check returns from
    // this helper only: the test is marked as failed, but its caller goes on.
    QAccessibleInterface *access = QAccessible::queryAccessibleInterface(control);
    QVERIFY(access && access->actionInterface());
    access->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

// Qt Test runs the private slots in the order of their declaration. A slot named like a test with
// _data added fills the table for that test, which then runs once for each row.
class TestForm1 : public QObject
{
    Q_OBJECT

  private slots:
    // The first two run once, around the whole set; init() and cleanup() run around every row,
    // also when the row fails.
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void formMakesItsControls_data();
    void formMakesItsControls();
    void creditNamesTheBuildsAddress();
    void colours();
    void linkReadableInAnyTheme_data();
    void linkReadableInAnyTheme();
    void linkReadableAfterThemeChange_data();
    void linkReadableAfterThemeChange();
    void placedInsideTheScreen_data();
    void placedInsideTheScreen();
    void focusStartsOnButton();
    void buttonRunsDrawing_data();
    void buttonRunsDrawing();
    void tabMovesBetweenButtonAndMemo();
    void areaBlankBeforeFirstRun();
    void areaSaysWhatItShows_data();
    void areaSaysWhatItShows();
    void clickDuringRunStartsAnotherAfter();
    void pressDuringRunRunsAfterIt_data();
    void pressDuringRunRunsAfterIt();
    void linkLineFollowsBottomEdge_data();
    void linkLineFollowsBottomEdge();

    void memoHoldsTheText();
    void memoLinesFitItsWidth();
    void memoEditsStayInTheMemo();
    void memoTakesOnlyText_data();
    void memoTakesOnlyText();

    void referencePicture_data();
    void referencePicture();
    void referencePictureLetters();

    void linkOpensAddressOncePerClick_data();
    void linkOpensAddressOncePerClick();
    void linkDuringRunOpensAfter_data();
    void linkDuringRunOpensAfter();
    void linkWithNothingToOpenIt();
    void creditLineShowsQtsNotice_data();
    void creditLineShowsQtsNotice();

    void accessibleControls_data();
    void accessibleControls();
    void accessiblePressFollowsLink_data();
    void accessiblePressFollowsLink();

  private:
    // Finds a control by its object name and by type. T may be a base class: asking for a QLabel
    // finds the LinkLabel. The result is null if the name or the type does not match;
    // formMakesItsControls checks all five names that the other tests use without checking.
    template <typename T> T *Control(const char *name) const
    {
        return window->findChild<T *>(name);
    }
    void Show();
    void CatchAddresses();

    // Made in init() and destroyed in cleanup(). The theme tests replace it with one made under
    // their own palette.
    std::unique_ptr<TForm1> window;
    AddressCatcher catcher;
};

// Sends both web schemes to the catcher instead of a browser. linkWithNothingToOpenIt takes the
// handlers away and calls this again to restore them.
void TestForm1::CatchAddresses()
{
    QDesktopServices::setUrlHandler("https", &catcher, "open");
    QDesktopServices::setUrlHandler("http", &catcher, "open");
}

void TestForm1::initTestCase()
{
    // A pixmap loaded from a path that is not among the resources is null, so this fails at the
    // start if the icons were not built in.
    QVERIFY(!QPixmap(":/icons/pentarc-64.png").isNull());
    CatchAddresses();
}

void TestForm1::cleanupTestCase()
{
    // The handlers point at the catcher, a member of this object, so they are removed while it
    // still exists.
    QDesktopServices::unsetUrlHandler("https");
    QDesktopServices::unsetUrlHandler("http");
}

void TestForm1::init()
{
    // The counts that tests compare, such as 8 for one run, start from nothing here. The hook must
    // go too: it captures local variables of the test that set it, and those are gone by now.
    recordingpause::Calls().clear();
    recordingpause::Hook() = nullptr;
    catcher.requests.clear();
    window = std::make_unique<TForm1>(recordingpause::Sleep);
}

void TestForm1::cleanup()
{
    window.reset();
    // A negative value makes Qt use the platform's interval again. This undoes what
    // linkDuringRunOpensAfter sets, also when that test stops at a failed check.
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(-1);
}

// Needed before a test relies on keyboard focus, which a widget has only in an active window. A
// failure here marks the test as failed but does not stop the caller.
void TestForm1::Show()
{
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
}

void TestForm1::formMakesItsControls_data()
{
    QTest::addColumn<QString>("name");
    // A class name as inherits() takes it, so a class derived from the named one passes as well.
    QTest::addColumn<QString>("kind");
    QTest::newRow("reference picture, promoted") << "Image1"
                                                 << "ReferencePicture";
    QTest::newRow("drawing area, promoted") << "Image2"
                                            << "PictureHolder";
    QTest::newRow("button") << "Button1"
                            << "QPushButton";
    QTest::newRow("credit line, promoted") << "StaticText1"
                                           << "LinkLabel";
    QTest::newRow("memo, promoted") << "Memo1"
                                    << "Memo";
}

// The form loads, and makes each control as the class that gives it its behaviour. Where the
// controls are and how they look is the form's own, which the other tests read from it.
void TestForm1::formMakesItsControls()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QVERIFY(window->isWindow());
    auto *control = Control<QWidget>(qPrintable(name));
    QVERIFY(control);
    // The control has to be a direct child of the window, not one nested in another container.
    QCOMPARE(control->parentWidget(), window.get());
    QVERIFY2(control->inherits(qPrintable(kind)), control->metaObject()->className());
}

// The line shows the form's copyright and address as the build read them from the form for
// the packages: the form's text with its link in place.
void TestForm1::creditNamesTheBuildsAddress()
{
    // The macros are string literals, joined with the separator at compile time. The whole text is
    // compared, so anything added to the line fails the test.
    QCOMPARE(Control<QLabel>("StaticText1")->text(),
             QString::fromUtf8(PENTARC_COPYRIGHT " · " PENTARC_ADDRESS));
}

void TestForm1::colours()
{
    const QColor cream = QColor::fromRgb(form::Memo1BaseColour);
    // The window follows the theme: its background is the theme's button colour, and it has set no
    // palette of its own, which would keep later theme colours from reaching it.
    QCOMPARE(window->palette().color(QPalette::Window), window->palette().color(QPalette::Button));
    QVERIFY(!window->testAttribute(Qt::WA_SetPalette));
    auto *memo = Control<QPlainTextEdit>("Memo1");
    // A palette holds separate colours for each group. Both are checked so that the memo stays
    // black on cream when its window loses the focus.
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        QCOMPARE(memo->palette().color(group, QPalette::Base), cream);
        QCOMPARE(memo->palette().color(group, QPalette::Text), QColor(Qt::black));
    }
    auto *link = Control<QLabel>("StaticText1");
    QCOMPARE(link->palette().color(link->foregroundRole()), QColor(0, 0, 255));
}

void TestForm1::linkReadableInAnyTheme_data()
{
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("link");
    QTest::addColumn<QColor>("expected"); // invalid: any colour that reads

    const QColor blue(0, 0, 255);
    // By the WCAG formula this blue has a contrast of about 7.5 to 1 on the grey of 239 and 8.6 on
    // white, but only 1.4 on the grey of 53 and 2.4 on black. The form's colour can therefore stay
    // in the light rows only.
    QTest::newRow("light theme: the form's blue") << QColor(239, 239, 239) << blue << blue;
    QTest::newRow("white window: the form's blue") << QColor(Qt::white) << blue << blue;
    // The theme's link reads at about 5.8 to 1 here, so it is taken as it is.
    QTest::newRow("dark theme: its own link colour")
        << QColor(53, 53, 53) << QColor(138, 180, 248) << QColor(138, 180, 248);
    QTest::newRow("dark theme, dark link colour: a lighter blue")
        << QColor(53, 53, 53) << QColor(0, 0, 128) << QColor();
    QTest::newRow("Adwaita:dark, whose link colour reads at only 3.5: a lighter blue")
        << QColor(50, 50, 50) << QColor(48, 140, 198) << QColor();
    QTest::newRow("Fusion's dark palette, link at 3.9: a lighter blue")
        << QColor(53, 53, 53) << QColor(42, 130, 218) << QColor();
    // The theme's own link would read here too, at about 4.9 to 1. The row shows that the form's
    // blue comes first wherever it reads.
    QTest::newRow("Adwaita: the form's blue")
        << QColor(246, 245, 244) << QColor(27, 106, 203) << blue;
    QTest::newRow("black window") << QColor(Qt::black) << blue << QColor();
}

// A contrast of 4.5 to 1 at least, by the WCAG formula, against the window behind the line.
void TestForm1::linkReadableInAnyTheme()
{
    QFETCH(QColor, background);
    QFETCH(QColor, link);
    QFETCH(QColor, expected);

    // Kept to be put back, because the palette belongs to the application and would otherwise
    // reach the tests that follow.
    const QPalette before = QApplication::palette();
    QPalette theme = before;
    theme.setColor(QPalette::Window, background);
    theme.setColor(QPalette::Link, link);
    QApplication::setPalette(theme);
    // Replaces the window from init(), which was made under the old palette, so that this one
    // meets the theme as it would at start-up.
    window = std::make_unique<TForm1>(recordingpause::Sleep);
    Show();
    auto *line = Control<QLabel>("StaticText1");
    const QColor shown = line->palette().color(line->foregroundRole());
    // Put back before the checks, since a failed check returns at once, and after the colour is
    // read, since the line may change its colour with the palette.
    QApplication::setPalette(before);

    QVERIFY2(platform::ContrastRatio(shown, background) >= 4.5, qPrintable(shown.name()));
    // With no exact colour expected, it is enough that blue is the strongest of the three
    // channels, beside the contrast checked above.
    if (expected.isValid())
        QCOMPARE(shown, expected);
    else
        QVERIFY2(shown.blue() > shown.red() && shown.blue() > shown.green(),
                 qPrintable(shown.name()));
}

void TestForm1::linkReadableAfterThemeChange_data()
{
    QTest::addColumn<QColor>("fromBackground");
    QTest::addColumn<QColor>("toBackground");
    QTest::addColumn<QColor>("expected"); // invalid: any colour that reads

    const QColor light(239, 239, 239);
    const QColor dark(32, 35, 38); // Breeze Dark's window
    QTest::newRow("light to dark: a lighter blue") << light << dark << QColor();
    // The line must go back to the form's blue and not keep the lighter one it needed on the dark
    // window.
    QTest::newRow("dark to light: the form's blue again") << dark << light << QColor(0, 0, 255);
}

// As the desktop's colour scheme changes while the program runs.
void TestForm1::linkReadableAfterThemeChange()
{
    QFETCH(QColor, fromBackground);
    QFETCH(QColor, toBackground);
    QFETCH(QColor, expected);

    const QPalette before = QApplication::palette();
    QPalette theme = before;
    theme.setColor(QPalette::Window, fromBackground);
    theme.setColor(QPalette::Link, QColor(0, 0, 128)); // reads on neither
    QApplication::setPalette(theme);
    // Made under the first background, so that the second reaches a window that has already chosen
    // its link colour.
    window = std::make_unique<TForm1>(recordingpause::Sleep);
    Show();
    theme.setColor(QPalette::Window, toBackground);
    // Qt hands a new application palette to the widgets once its event loop runs, which a test
    // has not started; either way the line has it as a change of its palette.
    window->setPalette(theme);
    auto *line = Control<QLabel>("StaticText1");
    const QColor shown = line->palette().color(line->foregroundRole());
    // Read from the line itself, to prove that the window's new palette came down to it. Without
    // that, the contrast below would be measured against a background the line never had.
    const QColor behind = line->palette().color(QPalette::Window);
    QApplication::setPalette(before);

    QCOMPARE(behind, toBackground);
    QVERIFY2(platform::ContrastRatio(shown, toBackground) >= 4.5, qPrintable(shown.name()));
    if (expected.isValid())
        QCOMPARE(shown, expected);
}

void TestForm1::placedInsideTheScreen_data()
{
    QTest::addColumn<QSize>("size");
    const QSize design = form::Form1Geometry.size();
    QTest::newRow("design size: centred") << design;
    // The large sizes are fixed numbers, but the test decides for each axis from the real room. On
    // a screen with room for them, these rows check the centring instead.
    QTest::newRow("taller than the screen") << QSize(design.width(), 2000);
    QTest::newRow("wider than the screen") << QSize(3000, design.height());
    QTest::newRow("larger both ways") << QSize(3000, 2000);
}

// Centred on the available area; a window too large for it keeps its top-left inside it.
void TestForm1::placedInsideTheScreen()
{
    QFETCH(QSize, size);
    const QRect available = window->screen()->availableGeometry();
    window->resize(size);
    platform::CentreOnScreen(*window);
    const QPoint at = window->pos();
    QVERIFY(available.contains(at));
    // The same rule for each axis in turn: the distance from the area's edge, the room there is
    // and the window's length. A window can be centred on one axis and held at the edge on the
    // other.
    for (auto [offset, room, length] :
         {std::tuple{at.x() - available.x(), available.width(), size.width()},
          std::tuple{at.y() - available.y(), available.height(), size.height()}}) {
        // The sum is the left margin less the right one, or top less bottom. An odd remainder
        // cannot be halved, so a difference of 1 passes: in a room of 801, a length of 500 at
        // offset 150 gives 300 + 500 - 801 = -1.
        if (length <= room)
            QVERIFY(std::abs(2 * offset + length - room) <= 1);
        else
            QCOMPARE(offset, 0);
    }
}

void TestForm1::focusStartsOnButton()
{
    Show();
    QCOMPARE(QApplication::focusWidget(), Control<QWidget>("Button1"));
}

void TestForm1::buttonRunsDrawing_data()
{
    QTest::addColumn<int>("key"); // 0: a mouse click
    QTest::newRow("mouse click") << 0;
    QTest::newRow("space") << int(Qt::Key_Space);
    QTest::newRow("enter") << int(Qt::Key_Enter);
    QTest::newRow("return") << int(Qt::Key_Return);
}

void TestForm1::buttonRunsDrawing()
{
    QFETCH(int, key);
    Show();
    auto *button = Control<QPushButton>("Button1");
    if (key == 0)
        QTest::mouseClick(button, Qt::LeftButton);
    else
        QTest::keyClick(button, Qt::Key(key));
    // One run pauses after each of the five rings and after three of the four arcs, a second each
    // time. They are all there as soon as the click returns, so the run takes place inside the
    // click.
    QCOMPARE(recordingpause::Calls(), std::vector<int>(8, 1000));
    QCOMPARE(Control<PictureHolder>("Image2")->Bitmap().size(), form::Image2Geometry.size());
}

void TestForm1::tabMovesBetweenButtonAndMemo()
{
    Show();
    auto *button = Control<QWidget>("Button1");
    auto *memo = Control<QWidget>("Memo1");
    // Two steps forward and two back return to the start each time, so the button and the memo are
    // the only stops: neither picture nor the link line takes the focus by Tab.
    const QList<QPair<Qt::Key, QWidget *>> steps = {{Qt::Key_Tab, memo},
                                                    {Qt::Key_Tab, button},
                                                    {Qt::Key_Backtab, memo},
                                                    {Qt::Key_Backtab, button},
                                                    {Qt::Key_Tab, memo}};
    for (const auto &[key, expected] : steps) {
        // The key goes to whichever control has the focus now, so each step depends on the one
        // before it.
        QTest::keyClick(QApplication::focusWidget(), key);
        QCOMPARE(QApplication::focusWidget(), expected);
    }
    // The second and the last Tab leave or reach the memo; in a plain text edit with its default
    // setting, Tab would type a tab character.
    QVERIFY(!Control<QPlainTextEdit>("Memo1")->toPlainText().contains('\t'));
}

void TestForm1::areaBlankBeforeFirstRun()
{
    Show();
    auto *area = Control<PictureHolder>("Image2");
    // Without a run there is no bitmap at all, and the area must let the window's background
    // through at each pixel, with no frame and no white.
    QVERIFY(area->Bitmap().isNull());
    const QImage shown = area->grab().toImage();
    const QRgb background = window->palette().color(QPalette::Window).rgb();
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            QCOMPARE(shown.pixel(x, y), background);
}

void TestForm1::areaSaysWhatItShows_data()
{
    QTest::addColumn<bool>("assistive");
    QTest::newRow("a click") << false;
    QTest::newRow("assistive technology's press") << true;
}

namespace {

// The roles of everything a screen reader finds by walking down from `from`.
QList<QAccessible::Role> RolesBelow(QAccessibleInterface *from)
{
    QList<QAccessible::Role> roles;
    for (int i = 0; i < from->childCount(); ++i) {
        QAccessibleInterface *child = from->child(i);
        roles << child->role() << RolesBelow(child);
    }
    return roles;
}

} // namespace

// A screen reader hears what each state adds as it is shown, in few words, each change
// signalled, and finds the whole state in the area's description whenever it looks; what
// speaks is nothing it can walk to, before, during or after a run.
void TestForm1::areaSaysWhatItShows()
{
    QFETCH(bool, assistive);
    Show();
    heard::Listen();
    auto *area = Control<PictureHolder>("Image2");
    QVERIFY(area->accessibleDescription().startsWith("Empty"));
    QAccessibleInterface *frame = QAccessible::queryAccessibleInterface(window.get());
    QCOMPARE(int(frame->role()), int(QAccessible::Window)); // a frame, with the window's title
    QCOMPARE(frame->text(QAccessible::Name), window->windowTitle());
    // Gathered before the run, at each of its pauses and after it, so that an object present for
    // only part of a run is caught too.
    QList<QAccessible::Role> walked = RolesBelow(frame);

    QStringList described;
    // DrawRings describes a step before it pauses, so the hook reads the state just drawn. It runs
    // eight times; the ninth state has no pause after it and is added once the run is over.
    recordingpause::Hook() = [&] {
        described << area->accessibleDescription();
        walked << RolesBelow(frame);
    };
    if (assistive)
        PressAccessibly(Control<QWidget>("Button1"));
    else
        QTest::mouseClick(Control<QWidget>("Button1"), Qt::LeftButton);
    QTRY_COMPARE(recordingpause::Calls().size(), size_t(8)); // a press clicks a moment later
    described << area->accessibleDescription();
    walked << RolesBelow(frame);
    const QStringList said = heard::Said();
    heard::Stop();

    // What is announced is the bare name of each step. Only the ninth, where the step equals the
    // number of steps, has the ending.
    QCOMPARE(said, QStringList({"Blue ring", "Black ring", "Red ring", "Yellow ring", "Green ring",
                                "Blue over yellow", "Black over yellow", "Black over green",
                                "Red over green, finished"}));
    // The description also carries the place in the run, counted from 1: five rings, then four
    // arcs, make 9.
    QCOMPARE(described,
             QStringList({"Blue ring, 1 of 9", "Black ring, 2 of 9", "Red ring, 3 of 9",
                          "Yellow ring, 4 of 9", "Green ring, 5 of 9", "Blue over yellow, 6 of 9",
                          "Black over yellow, 7 of 9", "Black over green, 8 of 9",
                          "Red over green, 9 of 9. Finished, five interlaced rings"}));
    QVERIFY2(!walked.contains(QAccessible::Notification), "the announcer can be walked to");
    QVERIFY(!walked.contains(QAccessible::StatusBar));
}

// The pauses hold back input; a click queued during a run starts the next run after it.
void TestForm1::clickDuringRunStartsAnotherAfter()
{
    Show();
    auto *button = Control<QPushButton>("Button1");
    // The count passes 2 once only, since a second run takes it from 9 to 16. The hook therefore
    // queues a single click and the runs do not go on for ever.
    recordingpause::Hook() = [button] {
        if (recordingpause::Calls().size() == 2)
            queuedinput::Click(button);
    };
    QTest::mouseClick(button, Qt::LeftButton);
    // Still 8 when the first click returns: the queued click has waited. The next line lets the
    // event loop run, which delivers it, and a second full run makes 16.
    QCOMPARE(recordingpause::Calls().size(), size_t(8));
    QTRY_COMPARE(recordingpause::Calls().size(), size_t(16));
}

void TestForm1::pressDuringRunRunsAfterIt_data()
{
    QTest::addColumn<bool>("assistive");
    QTest::newRow("assistive technology's press action") << true;
    QTest::newRow("QAbstractButton::click") << false;
}

// Not input, so nothing holds it: it reaches the handler during a pause, and must start its
// run after the current one instead of inside it.
void TestForm1::pressDuringRunRunsAfterIt()
{
    QFETCH(bool, assistive);
    Show();
    auto *button = Control<QPushButton>("Button1");
    // Acts at one point of the first run only; the count does not come back to 2 in the second.
    recordingpause::Hook() = [button, assistive] {
        if (recordingpause::Calls().size() != 2)
            return;
        if (assistive)
            PressAccessibly(button);
        else
            button->click();
    };
    QTest::mouseClick(button, Qt::LeftButton);
    // A run started inside the first would have added its pauses already, and the count would be
    // more than 8 here.
    QCOMPARE(recordingpause::Calls().size(), size_t(8));
    QTRY_COMPARE(recordingpause::Calls().size(), size_t(16));
}

void TestForm1::linkLineFollowsBottomEdge_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("larger") << QSize(800, 600);
    QTest::newRow("smaller") << QSize(400, 300);
    QTest::newRow("wide and short") << QSize(1000, form::Form1Geometry.height());
}

void TestForm1::linkLineFollowsBottomEdge()
{
    QFETCH(QSize, size);
    Show();
    window->resize(size);
    // A resize may take effect a little later, so the layout is looked at only once the window has
    // its new size.
    QTRY_COMPARE(window->size(), size);
    const int line = form::StaticText1Geometry.height();
    // The line keeps its height, spans the window and sits on its bottom edge: at 800 by 600 it is
    // 800 wide and starts at 600 less its height. The other controls keep the form's places at any
    // size.
    QCOMPARE(Control<QWidget>("StaticText1")->geometry(),
             QRect(0, size.height() - line, size.width(), line));
    QCOMPARE(Control<QWidget>("Image1")->geometry(), form::Image1Geometry);
    QCOMPARE(Control<QWidget>("Image2")->geometry(), form::Image2Geometry);
    QCOMPARE(Control<QWidget>("Button1")->geometry(), form::Button1Geometry);
    QCOMPARE(Control<QWidget>("Memo1")->geometry(), form::Memo1Geometry);
}

void TestForm1::memoHoldsTheText()
{
    const QStringList lines = Control<QPlainTextEdit>("Memo1")->toPlainText().split('\n');
    QCOMPARE(lines.size(), 24);
    QCOMPARE(lines.last(), QString(" "));

    // Counts the lines of each paragraph; an empty line starts the next count. The last line, a
    // single space, is left out. The counts 4, 3, 10 and 3 make 20, which with three empty lines
    // and the last one gives the 24 above. A doubled empty line would show up as a 0.
    QList<int> paragraphs = {0};
    for (int i = 0; i < lines.size() - 1; ++i) {
        if (lines[i].isEmpty())
            paragraphs << 0;
        else
            ++paragraphs.last();
    }
    QCOMPARE(paragraphs, QList<int>({4, 3, 10, 3}));
    // No line may begin or end with white space, which would not be seen in the window; the last
    // line is the one exception.
    for (const QString &line : lines)
        QVERIFY2(line == line.trimmed() || line == " ", qPrintable(line));
}

// The stored lines are already broken: none should wrap again in the memo's own font.
void TestForm1::memoLinesFitItsWidth()
{
    Show();
    auto *memo = Control<QPlainTextEdit>("Memo1");
    // The width left for text: the viewport less the document's margin on both sides.
    const int room = memo->viewport()->width() - 2 * int(memo->document()->documentMargin());
    const QFontMetrics metrics(memo->font());
    for (const QString &line : memo->toPlainText().split('\n'))
        QVERIFY2(
            metrics.horizontalAdvance(line) <= room,
            qPrintable(
                QString("%1 > %2: %3").arg(metrics.horizontalAdvance(line)).arg(room).arg(line)));
    // The document counts lines as laid out, so one that wrapped would make this more than 24.
    QCOMPARE(memo->document()->lineCount(), 24);
}

void TestForm1::memoEditsStayInTheMemo()
{
    Show();
    auto *memo = Control<QPlainTextEdit>("Memo1");
    memo->setFocus();
    QTest::keyClicks(memo, "xyz");
    QVERIFY(memo->toPlainText().contains("xyz"));
    // Typing in the memo must not set off a drawing: a run would have made the bitmap.
    QVERIFY(Control<PictureHolder>("Image2")->Bitmap().isNull());
    // A second window, made while the edited one is still open, must start with the form's text.
    QCOMPARE(TForm1(recordingpause::Sleep)
                 .findChild<QPlainTextEdit *>("Memo1")
                 ->toPlainText()
                 .contains("xyz"),
             false);
}

namespace {

// Makes the data for a paste or a drop; the caller has to see to its deletion. Rich text is
// offered with its plain form beside it, so that <b>bold</b> also comes as bold. An empty format
// gives an object that offers nothing.
QMimeData *Offered(const QString &format, const QByteArray &data)
{
    auto *offer = new QMimeData;
    if (format == "text/html") {
        offer->setHtml(QString::fromUtf8(data));
        offer->setText(QTextDocumentFragment::fromHtml(offer->html()).toPlainText());
    } else if (!format.isEmpty()) {
        offer->setData(format, data);
    }
    return offer;
}

} // namespace

void TestForm1::memoTakesOnlyText_data()
{
    QTest::addColumn<QString>("how");    // "Ctrl+V", "Shift+Insert" or "drop"
    QTest::addColumn<QString>("format"); // empty: data with no format at all
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("inserted");

    QTest::newRow("nothing copied, Ctrl+V") << "Ctrl+V"
                                            << "" << QByteArray() << "";
    QTest::newRow("nothing copied, Shift+Insert") << "Shift+Insert"
                                                  << "" << QByteArray() << "";
    QTest::newRow("a picture copied") << "Ctrl+V"
                                      << "image/png" << QByteArray("\x89PNG") << "";
    QTest::newRow("a picture dropped") << "drop"
                                       << "image/png" << QByteArray("\x89PNG") << "";
    QTest::newRow("a file dropped")
        << "drop"
        << "text/uri-list" << QByteArray("file:///tmp/rings.png\r\n") << "";
    QTest::newRow("text copied: once, at the cursor")
        << "Ctrl+V"
        << "text/plain" << QByteArray("xyzzy ") << "xyzzy ";
    QTest::newRow("rich text copied: as plain text")
        << "Shift+Insert"
        << "text/html" << QByteArray("<b>bold</b>") << "bold";
    QTest::newRow("text dropped") << "drop"
                                  << "text/plain" << QByteArray("xyzzy ") << "xyzzy ";
}

// Whatever it is offered, the memo takes text and nothing else, and never crashes on it.
void TestForm1::memoTakesOnlyText()
{
    QFETCH(QString, how);
    QFETCH(QString, format);
    QFETCH(QByteArray, data);
    QFETCH(QString, inserted);

    Show();
    auto *memo = Control<QPlainTextEdit>("Memo1");
    const QString text = memo->toPlainText();
    memo->setFocus();
    if (how == "drop") {
        // The events only point to the data, so it is kept here until both have been delivered.
        // The drag has to enter the memo before it can be dropped there.
        std::unique_ptr<QMimeData> offer(Offered(format, data));
        const QPoint at = memo->viewport()->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, offer.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(memo->viewport(), &enter);
        QDropEvent drop(at, Qt::CopyAction, offer.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(memo->viewport(), &drop);
    } else {
        // The clipboard takes ownership of the data, so it is not deleted here.
        QGuiApplication::clipboard()->setMimeData(Offered(format, data));
        if (how == "Ctrl+V")
            QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
        else
            QTest::keyClick(memo, Qt::Key_Insert, Qt::ShiftModifier);
    }
    QString now = memo->toPlainText();
    // Taking the inserted text out once must leave the memo as it was. With "xyzzy " pasted at 0,
    // removing 6 characters gives the old text back; a second copy would remain and fail. An empty
    // string is found at 0 and removes nothing, so the memo must then be unchanged.
    const qsizetype at = now.indexOf(inserted);
    QCOMPARE(at, how == "drop" ? at : 0); // a paste goes in at the cursor, a drop where it fell
    QCOMPARE(now.remove(at, inserted.size()), text);
}

namespace {

const QRgb Cream = QColor::fromRgb(form::Memo1BaseColour).rgb();

struct RefRing
{
    QPointF centre;
    QRgb rgb;
};

// Centres in the reference picture's own pixels, where each ring has a radius of 34.5. The yellow
// is the pure one, not the golden yellow that DrawRings uses.
const RefRing RefBlue{{38.5, 40}, qRgb(0, 0, 255)};
const RefRing RefBlack{{119, 40}, qRgb(0, 0, 0)};
const RefRing RefRed{{196.5, 40}, qRgb(255, 0, 0)};
const RefRing RefYellow{{78, 79.5}, qRgb(255, 255, 0)};
const RefRing RefGreen{{157, 79.5}, qRgb(0, 128, 0)};

// Two rings cross at two points, and rightHand picks the one further right. For blue and yellow
// these lie near (73, 45), at blue's right, and (44, 74), at blue's bottom.
QPoint RefCrossing(const RefRing &a, const RefRing &b, bool rightHand)
{
    const auto [right, left] = Crossings(a.centre, b.centre, 34.5);
    return PixelAt(rightHand ? right : left);
}

// Allows each channel a difference of up to 39, for edges blended with what lies beside them. The
// ring colours stay apart: green's 128 is well away from black's 0. Alpha is not compared here;
// referencePicture checks it separately.
bool Near(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) < 40 && std::abs(qGreen(a) - qGreen(b)) < 40 &&
           std::abs(qBlue(a) - qBlue(b)) < 40;
}

} // namespace

void TestForm1::referencePicture_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QRgb>("rgb");

    QTest::newRow("background, top left") << QPoint(0, 0) << Cream;
    // QRect's bottomRight() is the last pixel inside the rectangle, so the point can be read from
    // the image.
    QTest::newRow("background, bottom right")
        << QRect(QPoint(), form::Image1Geometry.size()).bottomRight() << Cream;
    QTest::newRow("background, between the upper rings") << QPoint(79, 8) << Cream;
    QTest::newRow("background, inside E's ring") << QPoint(130, 30) << Cream;
    // A ring's top is its centre less the radius, 40 - 34.5 = 5.5. The lower rings end at 79.5 +
    // 34.5 = 114 and are sampled half a pixel inside that.
    QTest::newRow("blue at its top") << PixelAt({38.5, 5.5}) << RefBlue.rgb;
    QTest::newRow("black at its top") << PixelAt({119, 5.5}) << RefBlack.rgb;
    QTest::newRow("red at its top") << PixelAt({196.5, 5.5}) << RefRed.rgb;
    QTest::newRow("yellow, pure, at its bottom") << PixelAt({78, 113.5}) << RefYellow.rgb;
    QTest::newRow("green at its bottom") << PixelAt({157, 113.5}) << RefGreen.rgb;
    // Each of the four crossing pairs is looked at in both of its points, with one ring on top at
    // the first and the other at the second. That exchange is what makes the rings interlace; with
    // one ring simply painted over the other, one row of the pair would fail.
    QTest::newRow("blue over yellow at blue's right")
        << RefCrossing(RefBlue, RefYellow, true) << RefBlue.rgb;
    QTest::newRow("yellow over blue at blue's bottom")
        << RefCrossing(RefBlue, RefYellow, false) << RefYellow.rgb;
    QTest::newRow("black over yellow at black's lower left")
        << RefCrossing(RefBlack, RefYellow, true) << RefBlack.rgb;
    QTest::newRow("yellow over black at black's left")
        << RefCrossing(RefBlack, RefYellow, false) << RefYellow.rgb;
    QTest::newRow("black over green at black's right")
        << RefCrossing(RefBlack, RefGreen, true) << RefBlack.rgb;
    QTest::newRow("green over black at black's bottom")
        << RefCrossing(RefBlack, RefGreen, false) << RefGreen.rgb;
    QTest::newRow("red over green at red's bottom")
        << RefCrossing(RefRed, RefGreen, true) << RefRed.rgb;
    QTest::newRow("green over red at red's left")
        << RefCrossing(RefRed, RefGreen, false) << RefGreen.rgb;
}

// The picture as the window shows it: its own size, opaque, on the memo's cream.
void TestForm1::referencePicture()
{
    QFETCH(QPoint, at);
    QFETCH(QRgb, rgb);

    Show();
    auto *picture = Control<ReferencePicture>("Image1");
    const QImage image = picture->grab().toImage();
    QCOMPARE(image.size(), form::Image1Geometry.size());
    QCOMPARE(picture->size(), image.size());
    QCOMPARE(qAlpha(image.pixel(at)), 255);
    QVERIFY2(Near(image.pixel(at), rgb), qPrintable(QString::number(image.pixel(at), 16)));
}

void TestForm1::referencePictureLetters()
{
    const QImage image = Control<ReferencePicture>("Image1")->grab().toImage();
    for (const platform::PictureLetter &letter : platform::ReferenceLetters) {
        const QPoint centre = letter.centre.toPoint();
        // Looks at the 7 by 7 pixels around the letter's centre and asks for at least 3 dark ones
        // out of the 49. This shows that something is written there, not which letter it is.
        int dark = 0;
        for (int dy = -3; dy <= 3; ++dy)
            for (int dx = -3; dx <= 3; ++dx)
                dark += qGray(image.pixel(centre + QPoint(dx, dy))) < 64;
        QVERIFY2(dark >= 3, qPrintable(QString(letter.text)));
    }
}

void TestForm1::linkOpensAddressOncePerClick_data()
{
    QTest::addColumn<int>("clicks");
    QTest::newRow("one click") << 1;
    QTest::newRow("three clicks") << 3;
}

void TestForm1::linkOpensAddressOncePerClick()
{
    QFETCH(int, clicks);
    Show();
    auto *link = Control<QWidget>("StaticText1");
    for (int i = 0; i < clicks; ++i)
        QTest::mouseClick(link, Qt::LeftButton);
    // One request for each click, all for the same address: a click lost among quick ones, or one
    // that opens twice, changes the length of the list.
    QCOMPARE(catcher.requests, QList<QUrl>(clicks, QUrl(PENTARC_ADDRESS)));
    QVERIFY(window->isVisible());
    // Following the link leaves the keyboard focus where it was.
    QCOMPARE(QApplication::focusWidget(), Control<QWidget>("Button1"));
}

void TestForm1::linkDuringRunOpensAfter_data()
{
    QTest::addColumn<QStringList>("steps"); // "click", "press" (assistive technology's), "wait"
    QTest::addColumn<int>("opened");
    QTest::newRow("a click") << QStringList{"click"} << 1;
    QTest::newRow("assistive technology's press") << QStringList{"press"} << 1;
    // Made straight after each other, the two count as one gesture and open the address once. The
    // next row puts 200 ms between them, four times the interval set in the test, and expects two.
    QTest::newRow("a screen reader's click and press, one gesture")
        << QStringList{"click", "press"} << 1;
    QTest::newRow("a click, then a press well after it: two gestures")
        << QStringList{"click", "wait", "press"} << 2;
}

// A click is input, held by the run; a press of the link's action is not, and waits all
// the same, in its turn among the clicks, and is judged with them by when each was made.
void TestForm1::linkDuringRunOpensAfter()
{
    QFETCH(QStringList, steps);
    QFETCH(int, opened);
    constexpr int GestureMs = 50;
    // Shortens the time that separates one gesture from two, so that the wait in the steps can be
    // short as well.
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(GestureMs);
    Show();
    auto *link = Control<QWidget>("StaticText1");
    QList<qsizetype> seenDuringRun;
    recordingpause::Hook() = [&] {
        // The steps are all made in the first pause. The other pauses only record that nothing has
        // been opened yet, which gives the eight zeros expected below.
        if (recordingpause::Calls().size() == 1) {
            for (const QString &step : steps) {
                if (step == "press")
                    PressAccessibly(link);
                else if (step == "click")
                    queuedinput::Click(link);
                else
                    QTest::qWait(4 * GestureMs); // the time between the two is the input
            }
        }
        seenDuringRun << catcher.requests.size();
    };
    QTest::mouseClick(Control<QWidget>("Button1"), Qt::LeftButton);
    QCOMPARE(seenDuringRun, QList<qsizetype>(8, 0));
    QTRY_COMPARE(catcher.requests.size(), opened);
    // The first wait ends as soon as the expected number is reached. Looking again once input is
    // no longer held catches an opening too many that comes later.
    QTRY_VERIFY(!platform::InputHeld());
    QCOMPARE(catcher.requests.size(), opened);
    QCOMPARE(catcher.requests.first(), QUrl(PENTARC_ADDRESS));
}

// Offscreen, no browser can be reached: the click is simply lost, with nothing shown.
void TestForm1::linkWithNothingToOpenIt()
{
    Show();
    QDesktopServices::unsetUrlHandler("https");
    QDesktopServices::unsetUrlHandler("http");
    // A message box or any other new window would raise this number.
    const auto windowsBefore = QApplication::topLevelWidgets().size();
    QTest::mouseClick(Control<QWidget>("StaticText1"), Qt::LeftButton);
    QCoreApplication::processEvents();
    QCOMPARE(QApplication::topLevelWidgets().size(), windowsBefore);
    QVERIFY(window->isVisible());
    // A full run after the lost click shows that the window still works.
    QTest::mouseClick(Control<QWidget>("Button1"), Qt::LeftButton);
    QCOMPARE(recordingpause::Calls().size(), size_t(8));
    // The handlers are set up only once for all tests, so they are restored here for those that
    // follow.
    CatchAddresses();
}

void TestForm1::creditLineShowsQtsNotice_data()
{
    QTest::addColumn<QString>("part");
    QTest::newRow("Qt") << "This program uses Qt";
    QTest::newRow("Qt's copyright") << "© The Qt Company Ltd and other contributors";
    QTest::newRow("Qt's licence") << "under the GNU LGPL version 3";
    QTest::newRow("where the licences are: the system's, whose Qt it is")
        << "The licence texts are in the folder /usr/share/common-licenses";
}

// The window shows a copyright notice, so Qt's is among what it shows, with where its licence
// is: over the credit line, as the pointer rests there, leaving the line as the form has it.
void TestForm1::creditLineShowsQtsNotice()
{
    QFETCH(QString, part);
    Show();
    auto *line = Control<QWidget>("StaticText1");
    // From elsewhere, as a hand comes: a move to where the pointer already is moves nothing.
    QTest::mouseMove(Control<QWidget>("Button1"));
    QTest::mouseMove(line, line->rect().center());
    // A tooltip appears only after the pointer has rested for a while, hence the wait of up to 5
    // seconds.
    QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible(), 5000);
    const QString shown = QToolTip::text();
    // The text is read first, then the tip is hidden: a tip still showing would satisfy the next
    // row's wait before its own had come.
    QToolTip::hideText();
    QVERIFY2(shown.contains(part), qPrintable(shown));
}

void TestForm1::accessibleControls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("role");

    QTest::newRow("reference picture") << "Image1" << int(QAccessible::Graphic);
    QTest::newRow("drawing area") << "Image2" << int(QAccessible::Graphic);
    QTest::newRow("button") << "Button1" << int(QAccessible::Button);
    QTest::newRow("link line") << "StaticText1" << int(QAccessible::Link);
    QTest::newRow("memo") << "Memo1" << int(QAccessible::EditableText);
}

// What a screen reader is told of each control: what it is, and a name that says what for.
void TestForm1::accessibleControls()
{
    QFETCH(QString, name);
    QFETCH(int, role);

    Show();
    QAccessibleInterface *access =
        QAccessible::queryAccessibleInterface(Control<QWidget>(qPrintable(name)));
    QVERIFY(access);
    QCOMPARE(int(access->role()), role);
    // A name of three characters or fewer is taken as missing. The pictures and the memo also need
    // a description, as their name alone does not tell what they show.
    QVERIFY2(access->text(QAccessible::Name).size() > 3,
             qPrintable(access->text(QAccessible::Name)));
    if (name.startsWith("Image") || name == "Memo1")
        QVERIFY(!access->text(QAccessible::Description).isEmpty());
}

void TestForm1::accessiblePressFollowsLink_data()
{
    QTest::addColumn<int>("presses");
    QTest::newRow("one press") << 1;
    QTest::newRow("two presses") << 2;
}

void TestForm1::accessiblePressFollowsLink()
{
    QFETCH(int, presses);
    Show();
    QAccessibleInterface *access =
        QAccessible::queryAccessibleInterface(Control<QWidget>("StaticText1"));
    QVERIFY(access && access->actionInterface());
    // Pressing is the one action on offer. The line reports itself as a link and gives the address
    // as its value, but cannot take the focus, in keeping with the tab order.
    QCOMPARE(access->actionInterface()->actionNames(),
             QStringList({QAccessibleActionInterface::pressAction()}));
    QVERIFY(access->state().linked);
    QVERIFY(!access->state().focusable);
    QCOMPARE(access->text(QAccessible::Value), QString(PENTARC_ADDRESS));
    for (int i = 0; i < presses; ++i)
        access->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // With no run going on, a press opens the address at once, without the event loop. Two presses
    // in quick succession count as two and are not merged like a click with its press.
    QCOMPARE(catcher.requests, QList<QUrl>(presses, QUrl(PENTARC_ADDRESS)));
}

// Supplies main(), which makes the application object before the tests run. The include after it
// is needed because the Q_OBJECT classes are declared in a source file, whose generated code has
// to be compiled along with it.
QTEST_MAIN(TestForm1)
#include "tst_form1.moc"
