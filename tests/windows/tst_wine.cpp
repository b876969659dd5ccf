// The Windows packages under Wine, on an X server of the test's own: the portable folder's
// program, unpacked into a folder with a space in its name, drawn and read from the screen as
// on Linux; and the installer, silently into a fresh Wine prefix and out again.

#include "buildsettings.h"
#include "program.h"
#include "screenprobe.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace screenprobe;

class TestWine : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();
    void windowsProgram_data();
    void windowsProgram();
    void nineStatesASecondApart();
    void clickHeldDuringRunStartsAnotherAfterIt();
    void creditLineOpensThroughTheShell();
    void emptyPasteDoesNothing_data();
    void emptyPasteDoesNothing();
    void closeMidRunEndsAtOnce_data();
    void closeMidRunEndsAtOnce();
    void installerInstallsAndUninstallsSilently();

  private:
    QProcessEnvironment WineEnvironment(const QString &prefix) const;
    bool Wine(const QString &prefix, const QStringList &arguments, QString *output = nullptr);
    bool WaitForWine(const QString &prefix);
    bool MakePrefix(const QString &prefix);
    void Start(const QString &prefix, const QStringList &arguments);
    void StartPortable() { Start(zipPrefix, {folder + "/pentarc.exe"}); }

    QTemporaryDir work;
    std::unique_ptr<VirtualDisplay> display;
    std::unique_ptr<Probe> probe;
    e2e::Program program{"wine"};
    e2e::StandInOpener opener; // the desktop's, which Wine's shell hands web addresses to
    QString folder;            // the unpacked portable folder
    QString zipPrefix;         // the Wine prefix the portable program runs in
};

namespace {

using e2e::InMemo;

QStringList FilesUnder(const QString &root)
{
    QStringList files;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next().mid(root.size());
    files.sort();
    return files;
}

} // namespace

QProcessEnvironment TestWine::WineEnvironment(const QString &prefix) const
{
    QProcessEnvironment environment = ProgramEnvironment(display->Name());
    environment.insert("WINEPREFIX", prefix);
    environment.insert("WINEDEBUG", "-all");
    environment.insert("WINEDLLOVERRIDES", "mscoree,mshtml="); // no Mono or Gecko to offer
    opener.PutIn(environment);
    return environment;
}

// Runs a Wine command to its end, and everything it started too.
bool TestWine::Wine(const QString &prefix, const QStringList &arguments, QString *output)
{
    QProcess wine;
    wine.setProcessEnvironment(WineEnvironment(prefix));
    wine.start("wine", arguments);
    if (!wine.waitForFinished(120000) || wine.exitStatus() != QProcess::NormalExit)
        return false;
    if (output)
        *output = QString::fromLocal8Bit(wine.readAllStandardOutput());
    return WaitForWine(prefix) && wine.exitCode() == 0;
}

// Until every process of the prefix has ended, as an uninstaller that runs on from a copy.
bool TestWine::WaitForWine(const QString &prefix)
{
    QProcess server;
    server.setProcessEnvironment(WineEnvironment(prefix));
    server.start("wineserver", {"-w"});
    return server.waitForFinished(120000);
}

// A fresh Wine prefix with Windows' own faces in its Fonts folder, as on Windows: Debian's
// Wine keeps them (fonts-wine) where it does not look for them.
bool TestWine::MakePrefix(const QString &prefix)
{
    if (!Wine(prefix, {"wineboot", "-i"}))
        return false;
    const QDir wineFonts("/usr/share/wine/fonts");
    const QString fonts = prefix + "/drive_c/windows/Fonts/";
    for (const QString &font : wineFonts.entryList(QDir::Files))
        if (!QFile::exists(fonts + font) && !QFile::copy(wineFonts.filePath(font), fonts + font))
            return false;
    return true;
}

void TestWine::initTestCase()
{
    QVERIFY(work.isValid());
    display = std::make_unique<VirtualDisplay>();
    QVERIFY2(display->Started(), "Xvfb did not start");
    // Windows always has a window manager; without one, Wine waits 2 s for it to acknowledge
    // each window it hides, as a close does, in any program (Notepad's too).
    QVERIFY2(display->StartWindowManager(), "openbox did not start");
    probe = std::make_unique<Probe>(display->Name());
    QVERIFY(probe->Connected());

    QVERIFY(opener.Made());

    const QString unpacked = work.filePath("Portable Programs");
    QCOMPARE(QProcess::execute("unzip", {"-q", PENTARC_WINDOWS_ZIP, "-d", unpacked}), 0);
    const QStringList top = QDir(unpacked).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QCOMPARE(top.size(), 1);
    folder = unpacked + "/" + top.first();
    zipPrefix = work.filePath("prefix");
    QVERIFY2(MakePrefix(zipPrefix), "the Wine prefix could not be made");
}

void TestWine::Start(const QString &prefix, const QStringList &arguments)
{
    program.Process().setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QVERIFY(program.Start(WineEnvironment(prefix), *probe, arguments, 30000));
    QTRY_COMPARE_WITH_TIMEOUT(probe->State(), Blank, 10000);
}

void TestWine::cleanup()
{
    program.Kill();
    QProcess::execute("sh", {"-c", "WINEPREFIX=\"$0\" wineserver -k", zipPrefix});
}

void TestWine::cleanupTestCase()
{
    probe.reset();
    display.reset();
}

namespace {

QString Objdump(const QString &program)
{
    QProcess objdump;
    objdump.start("x86_64-w64-mingw32-objdump", {"-p", program});
    objdump.waitForFinished(30000);
    return QString::fromLatin1(objdump.readAllStandardOutput());
}

// The resource types at the top of the program's resource directory.
QList<int> ResourceTypes(const QString &dump)
{
    QList<int> types;
    const QRegularExpression entry("^[0-9a-f]+   Entry: ID: 0x([0-9a-f]+),",
                                   QRegularExpression::MultilineOption);
    for (const QRegularExpressionMatch &match : entry.globalMatch(dump))
        types << match.captured(1).toInt(nullptr, 16);
    return types;
}

// A value of the version information, as Explorer reads it: a UTF-16 key, padding, the value.
QString VersionValue(const QByteArray &program, const QString &key)
{
    const QByteArray needle(reinterpret_cast<const char *>(key.utf16()), key.size() * 2);
    qsizetype at = program.indexOf(needle);
    if (at < 0)
        return {};
    at += needle.size();
    while (at + 1 < program.size() && program[at] == 0 && program[at + 1] == 0)
        at += 2;
    QString value;
    for (; at + 1 < program.size() && (program[at] || program[at + 1]); at += 2)
        value += QChar(uchar(program[at]) | uchar(program[at + 1]) << 8);
    return value;
}

} // namespace

void TestWine::windowsProgram_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("expected");
    QTest::newRow("GUI subsystem, no console") << "subsystem"
                                               << "(Windows GUI)";
    QTest::newRow("icon") << "resource"
                          << "3"; // RT_ICON
    QTest::newRow("icon group") << "resource"
                                << "14"; // RT_GROUP_ICON
    QTest::newRow("version resource") << "resource"
                                      << "16"; // RT_VERSION
    QTest::newRow("product") << "ProductName"
                             << "Pentarc";
    QTest::newRow("product version") << "ProductVersion" << PENTARC_VERSION;
    QTest::newRow("file version") << "FileVersion" << PENTARC_VERSION;
    QTest::newRow("copyright") << "LegalCopyright"
                               << "Copyright © 2026 The Pentarc developers";
}

// What Explorer shows of the program: its icon, its version information, and no console.
void TestWine::windowsProgram()
{
    QFETCH(QString, what);
    QFETCH(QString, expected);
    const QString program = folder + "/pentarc.exe";
    if (what == "subsystem") {
        const QRegularExpression subsystem("^Subsystem\\s+[0-9a-f]+\\s+(.*)$",
                                           QRegularExpression::MultilineOption);
        QCOMPARE(subsystem.match(Objdump(program)).captured(1).trimmed(), expected);
    } else if (what == "resource") {
        QVERIFY(ResourceTypes(Objdump(program)).contains(expected.toInt()));
    } else {
        QFile file(program);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(VersionValue(file.readAll(), what), expected);
    }
}

// The portable program finds its Qt and plugins beside it and draws as on Linux: nine states,
// the first at once, then one a second.
void TestWine::nineStatesASecondApart()
{
    StartPortable();
    const QList<Transition> seen = probe->ClickButtonAndWatch(20000);
    QCOMPARE(States(seen), QList<int>({Blank, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    QVERIFY2(seen[1].ms < 1000, qPrintable(QString("first state after %1 ms").arg(seen[1].ms)));
    for (int i = 2; i < seen.size(); ++i) {
        const double interval = seen[i].ms - seen[i - 1].ms;
        QVERIFY2(interval > 750 && interval < 1250,
                 qPrintable(QString("state %1 after %2 ms").arg(seen[i].state).arg(interval)));
    }
}

// Windows delivers input through its own message queue; held, it still waits for the run.
void TestWine::clickHeldDuringRunStartsAnotherAfterIt()
{
    StartPortable();
    QList<Transition> seen;
    e2e::ClickHeldDuringRunStartsAnother(*probe, 30000, seen);
}

// The credit line goes through the Windows shell, which Wine hands to the desktop's opener.
void TestWine::creditLineOpensThroughTheShell()
{
    StartPortable();
    probe->ClickLink();
    QTRY_COMPARE_WITH_TIMEOUT(opener.Opened(), QStringList(PENTARC_ADDRESS), 20000);
}

void TestWine::emptyPasteDoesNothing_data()
{
    QTest::addColumn<bool>("held");
    QTest::newRow("at rest") << false;
    QTest::newRow("held during a run") << true;
}

// Nothing owns this X server's clipboard: the memo is left as it was and the program goes on.
void TestWine::emptyPasteDoesNothing()
{
    QFETCH(bool, held);
    StartPortable();
    probe->Click(InMemo);
    if (held) {
        probe->ClickButton();
        QTRY_COMPARE_WITH_TIMEOUT(probe->State(), 1, 5000);
        probe->Click(InMemo);
    }
    probe->PressKeys({"Control_L", "v"});
    if (held)
        QCOMPARE(States(probe->Watch(15000)).last(), Finished);
    QTest::qWait(500);
    QCOMPARE(program.Process().state(), QProcess::Running);
    probe->RequestClose();
    program.ExitsCleanly(10000);
}

void TestWine::closeMidRunEndsAtOnce_data()
{
    QTest::addColumn<bool>("altF4");
    QTest::newRow("Alt+F4") << true;
    QTest::newRow("the window manager's close") << false;
}

void TestWine::closeMidRunEndsAtOnce()
{
    QFETCH(bool, altF4);
    StartPortable();
    e2e::CloseMidRunWithClicksHeld(*probe, program, [&] {
        if (altF4)
            probe->PressKeys({"Alt_L", "F4"});
        else
            probe->RequestClose();
    });
}

// Into a fresh prefix with /S: the program's files, its Start-menu shortcut that starts it, its
// entry among the installed programs; then its uninstaller, which leaves the prefix's files as
// they were before.
void TestWine::installerInstallsAndUninstallsSilently()
{
    const QString prefix = work.filePath("installed");
    QVERIFY(MakePrefix(prefix));
    const QString driveC = prefix + "/drive_c";
    const QStringList before = FilesUnder(driveC);

    QVERIFY2(Wine(prefix, {PENTARC_WINDOWS_SETUP, "/S"}), "the silent install failed");
    const QString installed = driveC + "/Program Files/Pentarc";
    QVERIFY(QFile::exists(installed + "/pentarc.exe"));
    QVERIFY(QFile::exists(installed + "/platforms/qwindows.dll"));
    const QString key = R"(HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Pentarc)";
    QString entry;
    QVERIFY2(Wine(prefix, {"reg", "query", key}, &entry), "not among the installed programs");
    QVERIFY2(entry.contains("UninstallString"), qPrintable(entry));
    QVERIFY2(entry.contains("DisplayName") && entry.contains("Pentarc"), qPrintable(entry));

    const QStringList shortcuts = FilesUnder(driveC).filter(QRegularExpression("Pentarc\\.lnk$"));
    QCOMPARE(shortcuts.size(), 1);
    Start(prefix, {"start", "/unix", driveC + shortcuts.first()});
    probe->RequestClose();
    QTRY_VERIFY_WITH_TIMEOUT(!probe->FindWindow(), 10000);
    QVERIFY(WaitForWine(prefix));

    QVERIFY2(Wine(prefix, {"C:\\Program Files\\Pentarc\\Uninstall.exe", "/S"}),
             "the silent uninstall failed");
    QVERIFY(!Wine(prefix, {"reg", "query", key}));
    // The uninstaller runs from a copy of itself in the user's temporary folder, which it asks
    // Windows to remove at the next start: the folder first, while its file is still in it, so
    // that the empty folder stays (as it would on Windows), and only that.
    QVERIFY(Wine(prefix, {"wineboot", "-r"}));
    const QRegularExpression uninstallerCopy("^/users/[^/]+/Temp/~nsu[0-9]*\\.tmp$");
    QStringList left;
    for (const QString &file : FilesUnder(driveC))
        if (!before.contains(file) && !uninstallerCopy.match(file).hasMatch())
            left << file;
    QVERIFY2(left.isEmpty(), qPrintable("left behind: " + left.join(", ")));
}

QTEST_GUILESS_MAIN(TestWine)
#include "tst_wine.moc"
