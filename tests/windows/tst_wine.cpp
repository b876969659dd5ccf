// The Windows packages under Wine, on an X server of the test's own: the portable folder's
// program, unpacked into a folder with a space in its name, drawn and read from the screen as
// on Linux, also in the user's language; and the installer, in the user's language, and
// silently into a fresh Wine prefix and out again.

#include "buildsettings.h"
#include "formgeometry.h"
#include "program.h"
#include "screenprobe.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QUrl>

#include <algorithm>
#include <cmath>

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
    void everyFileStrippedAndDated();
    void installerDescribesItself_data();
    void installerDescribesItself();
    void licencesBesideTheProgram_data();
    void licencesBesideTheProgram();
    void licenceTextsAsWindowsOpensThem();
    void qtConfigureLineAsRun_data();
    void qtConfigureLineAsRun();
    void sourcesWhereTheyStay_data();
    void sourcesWhereTheyStay();
    void qtTranslationsBesideTheProgram();
    void qtTextsInUsersLanguage_data();
    void qtTextsInUsersLanguage();
    void installerInUsersLanguage_data();
    void installerInUsersLanguage();
    void nineStatesASecondApart();
    void clickHeldDuringRunStartsAnotherAfterIt();
    void creditLineOpensThroughTheShell();
    void creditLineShowsQtsNotice();
    void emptyPasteDoesNothing_data();
    void emptyPasteDoesNothing();
    void closeMidRunEndsAtOnce_data();
    void closeMidRunEndsAtOnce();
    void textWholeAtEveryDpi_data();
    void textWholeAtEveryDpi();
    void memoDoesNotScroll_data();
    void memoDoesNotScroll();
    void memoTextSmoothedAtHighDpi();
    void installerInstallsAndUninstallsSilently();
    void installsForWhom_data();
    void installsForWhom();
    void installerRefusesSilently_data();
    void installerRefusesSilently();
    void upgradeLeavesNoOldFile_data();
    void upgradeLeavesNoOldFile();
    void checksumsOfBothPackages();

  private:
    QProcessEnvironment WineEnvironment(const QString &prefix, const QString &locale = {}) const;
    bool Wine(const QString &prefix, const QStringList &arguments, QString *output = nullptr);
    bool WaitForWine(const QString &prefix);
    int WineExitCode(const QString &prefix, const QStringList &arguments,
                     QStringList *elevated = nullptr);
    bool MakePrefix(const QString &prefix, const QString &windows = "win10");
    bool UninstallEveryEntry(const QString &prefix, QStringList *elevated = nullptr);
    QStringList LeftBehind(const QString &prefix, const QStringList &before);
    void Start(const QString &prefix, const QStringList &arguments);
    void StartPortable() { Start(zipPrefix, {folder + "/pentarc.exe"}); }
    void StopPortable();
    bool SetDpi(int dpi);
    QStringList RegistryMentions(const QString &prefix, const QString &what);
    QList<unsigned> MemoMenu(const QString &executable, const QString &locale, QPoint inMemo);
    int CreditLineTipWidth(const QString &executable);

    QTemporaryDir work;
    std::unique_ptr<VirtualDisplay> display;
    std::unique_ptr<Probe> probe;
    e2e::Program program{"wine"};
    e2e::StandInOpener opener; // the desktop's, which Wine's shell hands web addresses to
    QString folder;            // the unpacked portable folder
    QString zipPrefix;         // the Wine prefix the portable program runs in
    QString defaultPrefix;     // one as `wineboot -i` leaves it, without Wine's faces
    int dpi = 96;              // that prefix's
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

// What every package carries beside the program: each file's licence and where its source is.
const QStringList Licences{"licenses/README.txt",
                           "licenses/Pentarc.txt",
                           "licenses/MinGW-w64/ZPL-2.1.txt",
                           "licenses/MinGW-w64/gdtoa.txt",
                           "licenses/MinGW-w64/debian-copyright.txt",
                           "licenses/Qt/LGPL-3.0-only.txt",
                           "licenses/Qt/GPL-3.0-only.txt",
                           "licenses/Qt/debian-copyright.txt",
                           "licenses/Qt/zlib/LICENSE.txt",
                           "licenses/Qt/libpng/LICENSE.txt",
                           "licenses/Qt/pcre2/LICENCE.txt",
                           "licenses/Qt/harfbuzz-ng/COPYING.txt",
                           "licenses/Qt/double-conversion/LICENSE.txt",
                           "licenses/Qt/md4c/LICENSE.txt",
                           "licenses/GCC/GPL-3.txt",
                           "licenses/GCC/RUNTIME-LIBRARY-EXCEPTION.txt",
                           "licenses/winpthreads/debian-copyright.txt",
                           "licenses/Qt/translations/debian-copyright.txt"};

QStringList MissingLicences(const QString &root)
{
    QStringList missing;
    for (const QString &licence : Licences)
        if (QFileInfo(root + "/" + licence).size() == 0)
            missing << licence;
    return missing;
}

// The languages the program speaks besides English.
QStringList Languages()
{
    return QString(PENTARC_LANGUAGES).split(',');
}

// What is wrong with Qt's translations in a folder of the program: one for each language of
// the build, and nothing else; nothing.
QString QtTranslationsWrong(const QString &root)
{
    QStringList expected;
    for (const QString &language : Languages())
        expected << "qtbase_" + language + ".qm";
    expected.sort();
    const QDir translations(root + "/translations");
    const QStringList found = translations.entryList(
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
    if (found != expected)
        return "translations/ holds " + found.join(", ");
    for (const QString &file : found)
        if (QFileInfo(translations.filePath(file)).size() == 0)
            return file + " is empty";
    return {};
}

// The locales the tests run the program and the installer in, compiled from Debian's locale
// sources: Wine takes the user's language from the C library's locale, which needs them.
const QStringList Locales{"de_DE", "he_IL", "fr_FR", "sv_SE"};

// Compiles the UTF-8 locale `name` (de_DE) into `folder`, where LOCPATH finds it.
bool CompileLocale(const QString &name, const QString &folder)
{
    return QDir().mkpath(folder) &&
           QProcess::execute("localedef",
                             {"-i", name, "-f", "UTF-8", folder + "/" + name + ".UTF-8"}) == 0;
}

} // namespace

QProcessEnvironment TestWine::WineEnvironment(const QString &prefix, const QString &locale) const
{
    QProcessEnvironment environment = ProgramEnvironment(display->Name());
    if (!locale.isEmpty()) {
        environment.insert("LOCPATH", work.filePath("locale"));
        environment.insert("LANG", locale);
        for (const char *other : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
            environment.remove(other);
    }
    environment.insert("WINEPREFIX", prefix);
    environment.insert("WINEDEBUG", "-all");
    environment.insert("WINEDLLOVERRIDES", "mscoree,mshtml="); // no Mono or Gecko to offer
    opener.PutIn(environment);
    return environment;
}

namespace {

// The parameters of each program that Wine's shell was asked to start elevated ("runas"), read
// from the trace of its ShellExecuteEx: Wine has no UAC, and starts it as asked.
QStringList StartedElevated(const QByteArray &trace)
{
    QStringList started;
    const QRegularExpression runas(R"re(verb=L"runas" .* parm=L"((?:[^"\\]|\\.)*)")re");
    for (const QRegularExpressionMatch &match : runas.globalMatch(QString::fromUtf8(trace)))
        started << match.captured(1).replace(R"(\\)", R"(\)");
    return started;
}

} // namespace

// Runs a Wine command to its end, and everything it started too: its exit code, or -1; and,
// where asked, the parameters of what it started elevated. The trace goes to a file, which
// what the command starts writes to after it has ended (as an uninstaller's copy of itself).
int TestWine::WineExitCode(const QString &prefix, const QStringList &arguments,
                           QStringList *elevated)
{
    QProcess wine;
    QProcessEnvironment environment = WineEnvironment(prefix);
    QTemporaryFile trace(work.filePath("trace-XXXXXX"));
    if (elevated) {
        if (!trace.open())
            return -1;
        environment.insert("WINEDEBUG", "-all,trace+exec");
        wine.setStandardErrorFile(trace.fileName());
    }
    wine.setProcessEnvironment(environment);
    wine.start("wine", arguments);
    if (!wine.waitForFinished(120000) || wine.exitStatus() != QProcess::NormalExit ||
        !WaitForWine(prefix))
        return -1;
    if (elevated)
        *elevated << StartedElevated(trace.readAll());
    return wine.exitCode();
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
// Wine keeps them (fonts-wine) where it does not look for them. It passes for the Windows named
// as winecfg names it: Windows 10 by default, since Wine 8's own default is Windows 7.
bool TestWine::MakePrefix(const QString &prefix, const QString &windows)
{
    if (!Wine(prefix, {"wineboot", "-i"}) || !Wine(prefix, {"reg", "add", R"(HKCU\Software\Wine)",
                                                            "/v", "Version", "/d", windows, "/f"}))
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
    for (const QString &locale : Locales)
        QVERIFY2(CompileLocale(locale, work.filePath("locale")),
                 qPrintable("localedef could not compile " + locale + " (package locales)"));

    const QString unpacked = work.filePath("Portable Programs");
    QCOMPARE(QProcess::execute("unzip", {"-q", PENTARC_WINDOWS_ZIP, "-d", unpacked}), 0);
    const QStringList top = QDir(unpacked).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    QCOMPARE(top.size(), 1);
    folder = unpacked + "/" + top.first();
    zipPrefix = work.filePath("prefix");
    QVERIFY2(MakePrefix(zipPrefix), "the Wine prefix could not be made");
    defaultPrefix = work.filePath("default prefix");
    QVERIFY2(Wine(defaultPrefix, {"wineboot", "-i"}), "the default Wine prefix could not be made");
}

void TestWine::Start(const QString &prefix, const QStringList &arguments)
{
    program.Process().setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QVERIFY(program.Start(WineEnvironment(prefix), *probe, arguments, 30000));
    QTRY_COMPARE_WITH_TIMEOUT(probe->State(), Blank, 10000);
}

// Ends the program and what Wine still runs for it in the portable folder's prefix.
void TestWine::StopPortable()
{
    program.Kill();
    QProcess::execute("sh", {"-c", "WINEPREFIX=\"$0\" wineserver -k", zipPrefix});
}

void TestWine::cleanup()
{
    SetDpi(96);
    StopPortable();
}

void TestWine::cleanupTestCase()
{
    probe.reset();
    display.reset();
}

namespace {

// The supportedOS identifiers of Windows 7, 8, 8.1, and of Windows 10 and 11.
const char Windows7[] = "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}";
const char Windows8[] = "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}";
const char Windows81[] = "{1f676c76-80e1-4239-95bb-83d0f6d0da78}";
const char Windows10[] = "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}";

// objdump's view of a PE file, its times in UTC.
QString Objdump(const QString &program, const QString &what = "-p")
{
    QProcess objdump;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("TZ", "UTC");
    objdump.setProcessEnvironment(environment);
    objdump.start("x86_64-w64-mingw32-objdump", {what, program});
    objdump.waitForFinished(30000);
    return QString::fromLatin1(objdump.readAllStandardOutput());
}

// What is wrong with a PE file that should be stripped and carry the commit's time; nothing.
QString StrippedAndDated(const QString &file)
{
    const QDateTime built = QDateTime::fromSecsSinceEpoch(PENTARC_SOURCE_DATE_EPOCH, Qt::UTC);
    const QString stamp = QLocale::c().toString(built, "ddd MMM ") +
                          QString("%1").arg(built.date().day(), 2) +
                          QLocale::c().toString(built, " hh:mm:ss yyyy");
    const QString name = QFileInfo(file).fileName();
    if (Objdump(file, "-h").contains(".debug"))
        return name + " has debug sections";
    if (!Objdump(file).contains(
            QRegularExpression("Time/Date\\s+" + QRegularExpression::escape(stamp))))
        return name + " is not dated " + stamp;
    return {};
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
    QTest::newRow("manifest") << "resource"
                              << "24"; // RT_MANIFEST
    QTest::newRow("manifest: as its starter") << "manifest"
                                              << R"(level="asInvoker")";
    QTest::newRow("manifest: not Windows 7") << "not in manifest" << Windows7;
    QTest::newRow("manifest: not Windows 8") << "not in manifest" << Windows8;
    QTest::newRow("manifest: not Windows 8.1") << "not in manifest" << Windows81;
    QTest::newRow("manifest: Windows 10 and 11") << "manifest" << Windows10;
    QTest::newRow("manifest: per-monitor DPI awareness, as Qt sets it")
        << "manifest"
        << "<dpiAwareness xmlns=\"http://schemas.microsoft.com/SMI/2016/WindowsSettings\">"
           "PerMonitorV2, PerMonitor</dpiAwareness>";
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
    } else if (what.endsWith("manifest")) {
        QFile file(program);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll().contains(expected.toUtf8()), what == "manifest");
    } else {
        QFile file(program);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(VersionValue(file.readAll(), what), expected);
    }
}

// Every program and DLL of the folder, the installer and the uninstaller it installs: no debug
// sections, and the commit's time as its time stamp, as Explorer and a debugger read it.
void TestWine::everyFileStrippedAndDated()
{
    QStringList files{PENTARC_WINDOWS_SETUP};
    QDirIterator it(folder, {"*.exe", "*.dll"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    QVERIFY(files.size() >= 10);
    QStringList wrong;
    for (const QString &file : files)
        wrong << StrippedAndDated(file);
    wrong.removeAll(QString());
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join("; ")));
}

void TestWine::installerDescribesItself_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("expected");
    QTest::newRow("version resource") << "resource"
                                      << "16";
    QTest::newRow("product") << "ProductName"
                             << "Pentarc";
    QTest::newRow("product version") << "ProductVersion" << PENTARC_VERSION;
    QTest::newRow("publisher") << "CompanyName"
                               << "The Pentarc developers";
    QTest::newRow("copyright") << "LegalCopyright"
                               << "Copyright © 2026 The Pentarc developers";
    QTest::newRow("DPI-aware") << "manifest"
                               << "WindowsSettings\">true</dpiAware>";
    QTest::newRow("manifest: Windows 10 and 11") << "manifest" << Windows10;
    QTest::newRow("manifest: as its starter, elevated only for all users")
        << "manifest"
        << R"(requestedExecutionLevel level="asInvoker")";
}

// The installer's Properties → Details in Explorer, and a wizard drawn sharp at high DPI.
void TestWine::installerDescribesItself()
{
    QFETCH(QString, what);
    QFETCH(QString, expected);
    if (what == "resource")
        QVERIFY(ResourceTypes(Objdump(PENTARC_WINDOWS_SETUP)).contains(expected.toInt()));
    QFile file(PENTARC_WINDOWS_SETUP);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray setup = file.readAll();
    if (what == "manifest")
        QVERIFY(setup.contains(expected.toUtf8()));
    else if (what != "resource")
        QCOMPARE(VersionValue(setup, what), expected);
}

void TestWine::licencesBesideTheProgram_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("names");
    // The notice says, for each file shipped, what it is under and where its source is.
    for (const char *shipped :
         {"pentarc.exe", "Qt6Core.dll", "Qt6Gui.dll", "Qt6Widgets.dll", "qwindows.dll",
          "qwindowsvistastyle.dll", "libstdc++-6.dll", "libgcc_s_seh-1.dll", "libwinpthread-1.dll"})
        QTest::addRow("the notice names %s", shipped) << "licenses/README.txt" << shipped;
    QTest::newRow("the notice names Qt's source") << "licenses/README.txt"
                                                  << "Debian's source package qt6-base 6.4.2";
    QTest::newRow("the notice names Qt's configure line") << "licenses/README.txt"
                                                          << "configure -xplatform win32-g++";
    QTest::newRow("Qt's licence") << "licenses/Qt/LGPL-3.0-only.txt"
                                  << "GNU LESSER GENERAL PUBLIC LICENSE";
    QTest::newRow("the GPL it builds on") << "licenses/Qt/GPL-3.0-only.txt"
                                          << "GNU GENERAL PUBLIC LICENSE";
    QTest::newRow("the compiler's run-time exception")
        << "licenses/GCC/RUNTIME-LIBRARY-EXCEPTION.txt"
        << "GCC RUNTIME LIBRARY EXCEPTION";
    QTest::newRow("winpthreads") << "licenses/winpthreads/debian-copyright.txt"
                                 << "winpthreads";
    QTest::newRow("the notice names MinGW-w64's start-up code in pentarc.exe")
        << "licenses/README.txt"
        << "MinGW-w64's start-up code";
    QTest::newRow("MinGW-w64's notice for it")
        << "licenses/MinGW-w64/ZPL-2.1.txt"
        << "the mingw-w64 project\r\n\r\nZope Public License (ZPL) Version 2.1";
    QTest::newRow("MinGW-w64's notice's binary clause")
        << "licenses/MinGW-w64/ZPL-2.1.txt"
        << "2. Redistributions in binary form must reproduce the accompanying";
    QTest::newRow("gdtoa's notice, for the number formatting in pentarc.exe")
        << "licenses/MinGW-w64/gdtoa.txt"
        << "Copyright 1997-2001 Lucent Technologies";
    QTest::newRow("the program's own") << "licenses/Pentarc.txt"
                                       << "The Pentarc developers";
    for (const QString &language : Languages()) {
        const QString file = "translations\\qtbase_" + language + ".qm";
        QTest::addRow("the notice names %s", qPrintable(file)) << "licenses/README.txt" << file;
    }
    QTest::newRow("the notice names Qt's translations' source")
        << "licenses/README.txt"
        << "Debian's source package qt6-translations 6.4.2";
    QTest::newRow("Qt's translations' licence") << "licenses/Qt/translations/debian-copyright.txt"
                                                << "GPL-3 with Qt-1.0 exception";
}

// The portable folder can be handed out: its files' licences and notices are in it.
void TestWine::licencesBesideTheProgram()
{
    QFETCH(QString, file);
    QFETCH(QString, names);
    QVERIFY2(MissingLicences(folder).isEmpty(), qPrintable(MissingLicences(folder).join(", ")));
    QFile text(folder + "/" + file);
    QVERIFY(text.open(QIODevice::ReadOnly));
    QVERIFY(QString::fromUtf8(text.readAll()).contains(names));
}

// Windows users open them in Notepad and by their type: each a .txt, its lines ended by CRLF.
void TestWine::licenceTextsAsWindowsOpensThem()
{
    QStringList wrong;
    QDirIterator it(folder + "/licenses", QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString name = it.next().mid(folder.size() + 1);
        QFile file(it.filePath());
        if (!name.endsWith(".txt"))
            wrong << name + " is no .txt";
        else if (!file.open(QIODevice::ReadOnly))
            wrong << name + " cannot be read";
        else if (const QByteArray text = file.readAll(); !text.contains("\r\n") ||
                                                         text.count('\n') != text.count("\r\n") ||
                                                         text.count('\r') != text.count("\r\n"))
            wrong << name + " has line ends other than CRLF";
    }
    QVERIFY2(MissingLicences(folder).isEmpty(), qPrintable(MissingLicences(folder).join(", ")));
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join("; ")));
}

namespace {

// The notice beside the program, as a Windows user reads it.
QString LicenceNotice(const QString &folder)
{
    QFile file(folder + "/licenses/README.txt");
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

void TestWine::qtConfigureLineAsRun_data()
{
    QTest::addColumn<QString>("argument"); // a pattern for one whole argument
    QTest::newRow("for Windows") << "-xplatform win32-g\\+\\+";
    QTest::newRow("the C++ flags map the build's folder away")
        << "-DCMAKE_CXX_FLAGS=-ffile-prefix-map=/[^ =]+/=";
    QTest::newRow("the C flags map the build's folder away")
        << "-DCMAKE_C_FLAGS=-ffile-prefix-map=/[^ =]+/=";
    QTest::newRow("the toolchain named as Pentarc's source names it")
        << "-DCMAKE_TOOLCHAIN_FILE=cmake/windows-toolchain\\.cmake";
    QTest::newRow("Debian's multiarch layout") << "-DQT_HOST_PATH_CMAKE_DIR=/usr/lib/[^ ]+/cmake";
}

// Qt's DLLs can be rebuilt as they were built: the notice gives the configure line that was
// run, every path of it whole, and no argument in it has lost a value.
void TestWine::qtConfigureLineAsRun()
{
    QFETCH(QString, argument);
    const QRegularExpression configure("^ +(?:\\.\\./src/)?configure (.+?)\\r?$",
                                       QRegularExpression::MultilineOption);
    const QString line = configure.match(LicenceNotice(folder)).captured(1);
    QVERIFY2(!line.isEmpty(), "the notice gives no configure line");
    QVERIFY2(!line.contains("=="), qPrintable(line));
    QVERIFY2(QRegularExpression("(^| )" + argument + "( |$)").match(line).hasMatch(),
             qPrintable(line));
}

void TestWine::sourcesWhereTheyStay_data()
{
    QTest::addColumn<QString>("package"); // a pattern for the source package's name
    QTest::newRow("Qt") << "qt6-base";
    QTest::newRow("Qt's translations") << "qt6-translations";
    QTest::newRow("GCC's run-time DLLs") << "gcc-mingw-w64";
    QTest::newRow("the GCC source they are built from") << "gcc-[0-9]+";
    QTest::newRow("MinGW-w64's start-up code and winpthreads") << "mingw-w64";
}

// Each source is named with its version, and found where Debian keeps every version for good:
// its snapshot archive, not its pool, which drops a version once a newer one replaces it.
void TestWine::sourcesWhereTheyStay()
{
    QFETCH(QString, package);
    const QString notice = LicenceNotice(folder);
    QVERIFY2(!notice.contains("/pool/"), "the notice points to Debian's pool");
    const QRegularExpression named("source (?:package )?(" + package + ") ([^\\s,()]+)");
    const QRegularExpressionMatch source = named.match(notice);
    QVERIFY2(source.hasMatch(), qPrintable("the notice names no version of " + package));
    const QString snapshot = "https://snapshot.debian.org/package/" + source.captured(1) + "/" +
                             QUrl::toPercentEncoding(source.captured(2)) + "/";
    QVERIFY2(notice.contains(snapshot), qPrintable("no " + snapshot));
}

// Qt's own texts for each language the program speaks, where Qt looks for them.
void TestWine::qtTranslationsBesideTheProgram()
{
    QVERIFY2(QtTranslationsWrong(folder).isEmpty(), qPrintable(QtTranslationsWrong(folder)));
}

// What lies below and beside a right click in the memo, with the memo's context menu open: the
// menu opens at the pointer, to the right of it or, written from the right, to its left.
QList<unsigned> TestWine::MemoMenu(const QString &executable, const QString &locale, QPoint inMemo)
{
    QProcessEnvironment environment = WineEnvironment(zipPrefix, locale);
    program.Process().setProcessChannelMode(QProcess::ForwardedErrorChannel);
    if (!program.Start(environment, *probe, {executable}, 30000))
        return {};
    const QRect around(inMemo.x() - 100, inMemo.y() + 4, 200, 120);
    const QList<unsigned> closed = probe->ClientPixels(around);
    probe->Click(inMemo, 3);
    QTest::qWait(1500);
    QList<unsigned> open = probe->ClientPixels(around);
    StopPortable();
    return open == closed ? QList<unsigned>() : open;
}

void TestWine::qtTextsInUsersLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("fromTheRight");
    QTest::newRow("German") << "de_DE.UTF-8"
                            << "de" << false;
    QTest::newRow("Hebrew, the window mirrored") << "he_IL.UTF-8"
                                                 << "he" << true;
}

// The user's language, as Windows has it (Wine takes it from LANG), is the program's and Qt's:
// the memo's context menu differs from the same program's without Qt's translation of it, and
// that only by Qt's own texts.
void TestWine::qtTextsInUsersLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QString, language);
    QFETCH(bool, fromTheRight);
    const QString bare = work.filePath("without " + language);
    QCOMPARE(QProcess::execute("cp", {"-a", folder, bare}), 0);
    QVERIFY(QFile::remove(bare + "/translations/qtbase_" + language + ".qm"));
    QPoint inMemo = InMemo;
    if (fromTheRight)
        inMemo.setX(form::Form1Geometry.width() - 1 - inMemo.x());

    const QList<unsigned> translated = MemoMenu(folder + "/pentarc.exe", locale, inMemo);
    QVERIFY2(!translated.isEmpty(), "no menu");
    const QList<unsigned> untranslated = MemoMenu(bare + "/pentarc.exe", locale, inMemo);
    QVERIFY2(!untranslated.isEmpty(), "no menu without Qt's translation");
    QVERIFY2(translated != untranslated, "Qt's texts are not in the user's language");
}

void TestWine::installerInUsersLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QByteArray>("title");
    QTest::newRow("English") << "C.UTF-8" << QByteArray("Pentarc Setup");
    QTest::newRow("German") << "de_DE.UTF-8" << QByteArray("Installation von Pentarc");
    QTest::newRow("French") << "fr_FR.UTF-8" << QByteArray("Installation de Pentarc");
    QTest::newRow("Swedish, which the program does not speak: English")
        << "sv_SE.UTF-8" << QByteArray("Pentarc Setup");
}

// The installer's wizard, started as a user starts it, comes in the user's language where the
// program speaks it, else in English: its title is NSIS's translation of "Pentarc Setup".
void TestWine::installerInUsersLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QByteArray, title);
    QProcess setup;
    setup.setProcessEnvironment(WineEnvironment(zipPrefix, locale));
    setup.start("wine", {PENTARC_WINDOWS_SETUP});
    QTRY_VERIFY_WITH_TIMEOUT(probe->FindWindow(title), 30000);
    setup.kill();
    setup.waitForFinished();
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

// How wide the tip is that shows below the window as the pointer comes to rest on the credit
// line of the program started from `executable`, in screen pixels; 0 if none showed.
int TestWine::CreditLineTipWidth(const QString &executable)
{
    program.Process().setProcessChannelMode(QProcess::ForwardedErrorChannel);
    if (!program.Start(WineEnvironment(zipPrefix), *probe, {executable}, 30000))
        return 0;
    const QPoint origin = probe->ClientOrigin();
    const QPoint onLine = form::StaticText1Geometry.center();
    constexpr int ScreenWidth = 1024; // the test's X server's
    const QRect below(-origin.x(), form::Form1Geometry.height() + 8, ScreenWidth, 60);
    const QList<unsigned> before = probe->ClientPixels(below);
    // From above, as a hand comes: a tip waits for the pointer to move onto the line and rest.
    probe->MovePointer(origin + onLine - QPoint(0, 100));
    QTest::qWait(300);
    probe->MovePointer(origin + onLine);
    QList<unsigned> now = before;
    for (int waited = 0; now == before && waited < 5000; waited += 100) {
        QTest::qWait(100);
        now = probe->ClientPixels(below);
    }
    QTest::qWait(300); // until the tip is drawn whole
    now = probe->ClientPixels(below);
    StopPortable();
    probe->MovePointer(QPoint(0, 0)); // off the window of the next program started
    int left = ScreenWidth, right = -1;
    for (qsizetype i = 0; i < now.size() && i < before.size(); ++i)
        if (now[i] != before[i]) {
            left = std::min(left, int(i % ScreenWidth));
            right = std::max(right, int(i % ScreenWidth));
        }
    return right < 0 ? 0 : right - left + 1;
}

// The window shows a copyright notice, so Qt's is among what the running program shows: a tip
// over the credit line, naming the licences' folder beside the program, wherever that is.
void TestWine::creditLineShowsQtsNotice()
{
    const int here = CreditLineTipWidth(folder + "/pentarc.exe");
    QVERIFY2(here > 0, "no tip over the credit line");
    const QString farther =
        work.filePath("A folder with a much longer name than the one the zip was unpacked in");
    QVERIFY(QDir().mkpath(farther));
    QCOMPARE(QProcess::execute("cp", {"-a", folder, farther + "/Pentarc"}), 0);
    const int there = CreditLineTipWidth(farther + "/Pentarc/pentarc.exe");
    QVERIFY2(there > here + 100,
             qPrintable(QString("%1 px wide there, %2 px here").arg(there).arg(here)));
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

namespace {

// The memo's lines as the form stores them, blank ones left out.
int StoredLines()
{
    return int(
        QString::fromUtf8(form::Memo1Text).split('\n').filter(QRegularExpression("\\S")).size());
}

QRect Scaled(const QRect &rect, double scale)
{
    return {int(std::lround(rect.x() * scale)), int(std::lround(rect.y() * scale)),
            int(std::lround(rect.width() * scale)), int(std::lround(rect.height() * scale))};
}

bool Ink(unsigned pixel)
{
    return (pixel >> 16 & 0xff) < 0x70 && (pixel >> 8 & 0xff) < 0x70 && (pixel & 0xff) < 0x70;
}

// The smallest rectangle, within `area`, that holds every dark pixel of the window's there.
QRect InkBox(Probe &probe, const QRect &area)
{
    const QList<unsigned> pixels = probe.ClientPixels(area);
    QRect box;
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x)
            if (Ink(pixels.value(y * area.width() + x)))
                box |= QRect(area.x() + x, area.y() + y, 1, 1);
    return box;
}

// How many bands of text rows, with clear rows between them, the area holds.
int TextBands(Probe &probe, const QRect &area)
{
    const QList<unsigned> pixels = probe.ClientPixels(area);
    int bands = 0;
    bool inBand = false;
    for (int y = 0; y < area.height(); ++y) {
        bool ink = false;
        for (int x = 0; x < area.width() && !ink; ++x)
            ink = Ink(pixels.value(y * area.width() + x));
        bands += ink && !inBand;
        inBand = ink;
    }
    return bands;
}

} // namespace

// The registry's keys and values, of the machine and the user, that mention `what`.
QStringList TestWine::RegistryMentions(const QString &prefix, const QString &what)
{
    QStringList mentions;
    for (const char *root : {R"(HKLM\Software)", R"(HKCU\Software)"}) {
        const QString file = work.filePath("export.reg");
        QFile::remove(file);
        if (!Wine(prefix, {"reg", "export", root, file, "/y"}))
            return {QString("no export of ") + root};
        QFile exported(file);
        if (!exported.open(QIODevice::ReadOnly))
            return {QString("no export of ") + root};
        // reg writes UTF-16.
        const QByteArray bytes = exported.readAll();
        const QString text = QString::fromUtf16(
            reinterpret_cast<const char16_t *>(bytes.constData()), bytes.size() / 2);
        for (const QString &line : text.split('\n'))
            if (line.contains(what, Qt::CaseInsensitive))
                mentions << line.trimmed();
    }
    return mentions;
}

bool TestWine::SetDpi(int to)
{
    if (to == dpi)
        return true;
    dpi = to;
    return Wine(zipPrefix, {"reg", "add", R"(HKCU\Control Panel\Desktop)", "/v", "LogPixels", "/t",
                            "REG_DWORD", "/d", QString::number(to), "/f"});
}

void TestWine::textWholeAtEveryDpi_data()
{
    QTest::addColumn<int>("dpi");
    for (int dpi : {96, 120, 144, 192})
        QTest::addRow("%d DPI", dpi) << dpi;
}

// Wine's LogPixels, as Windows' display scale: the window grows by it, and its face grows with
// it, so the button's caption stays whole inside it and the memo keeps its stored lines.
void TestWine::textWholeAtEveryDpi()
{
    QFETCH(int, dpi);
    QVERIFY(SetDpi(dpi));
    program.Process().setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QVERIFY(program.Start(WineEnvironment(zipPrefix), *probe, {folder + "/pentarc.exe"}, 30000));
    probe->Click(InMemo); // the button's focus frame aside
    QTest::qWait(1000);
    const double scale = dpi / 96.0;

    // Clear of the button's frame by its padding on each side: a caption cut by the button
    // reaches it.
    const QRect button = Scaled(form::Button1Geometry, scale);
    const int frame = int(std::lround(4 * scale)), padding = int(std::lround(6 * scale));
    const QRect caption = InkBox(*probe, button.adjusted(frame, frame, -frame, -frame));
    QVERIFY2(!caption.isEmpty(), "no caption");
    const QRect clear = button.adjusted(padding, frame, -padding, -frame);
    QVERIFY2(clear.contains(caption),
             qPrintable(QString("caption at %1,%2 %3x%4, in a button at %5,%6 %7x%8")
                            .arg(caption.x())
                            .arg(caption.y())
                            .arg(caption.width())
                            .arg(caption.height())
                            .arg(button.x())
                            .arg(button.y())
                            .arg(button.width())
                            .arg(button.height())));

    const QRect memo = Scaled(form::Memo1Geometry, scale).adjusted(frame, frame, -frame, -frame);
    QCOMPARE(TextBands(*probe, memo), StoredLines());
    probe->RequestClose();
    program.ExitsCleanly(10000);
}

namespace {

// The locale each language of the build is seen in, with the region Windows has it for.
QString LocaleOf(const QString &language)
{
    static const QMap<QString, QString> regions{
        {"ar", "EG"}, {"cs", "CZ"}, {"da", "DK"}, {"fa", "IR"}, {"gd", "GB"}, {"he", "IL"},
        {"ja", "JP"}, {"ko", "KR"}, {"nn", "NO"}, {"uk", "UA"}, {"ca", "ES"}};
    if (language.contains('_'))
        return language;
    return language + "_" + regions.value(language, language.toUpper());
}

bool WrittenFromTheRight(const QString &language)
{
    return language == "ar" || language == "he" || language == "fa";
}

QRect Mirrored(const QRect &inForm)
{
    return {form::Form1Geometry.width() - inForm.x() - inForm.width(), inForm.y(), inForm.width(),
            inForm.height()};
}

// How many columns of the two pictures of one area differ.
int ColumnsChanged(const QList<unsigned> &before, const QList<unsigned> &after, int width)
{
    QSet<int> columns;
    for (qsizetype i = 0; i < std::min(before.size(), after.size()); ++i)
        if (before[i] != after[i])
            columns << int(i % width);
    return int(columns.size()) + int(std::abs(before.size() - after.size()));
}

} // namespace

void TestWine::memoDoesNotScroll_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("windowsFaces");
    for (const bool windowsFaces : {true, false})
        for (const QString &language : QStringList("en") + Languages())
            QTest::addRow("%s, %s", qPrintable(language),
                          windowsFaces ? "Windows' faces" : "a default prefix")
                << language << windowsFaces;
}

// The explanation is whole in the memo, in every language and whichever of its faces Wine has:
// Ctrl+End moves the caret to its end, and the text stays where it is. In the window of a
// language written from the right the memo stands mirrored.
void TestWine::memoDoesNotScroll()
{
    QFETCH(QString, language);
    QFETCH(bool, windowsFaces);
    QString locale = "C.UTF-8";
    if (language != "en") {
        locale = LocaleOf(language) + ".UTF-8";
        QVERIFY2(CompileLocale(LocaleOf(language), work.filePath("locale")),
                 qPrintable("localedef could not compile " + LocaleOf(language)));
    }
    const bool fromTheRight = WrittenFromTheRight(language);
    const QRect memo = fromTheRight ? Mirrored(form::Memo1Geometry) : form::Memo1Geometry;
    const QRect text = memo.adjusted(2, 2, -2, -2); // inside its frame
    program.Process().setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QVERIFY(program.Start(WineEnvironment(windowsFaces ? zipPrefix : defaultPrefix, locale), *probe,
                          {folder + "/pentarc.exe"}, 30000));
    probe->Click(memo.center());
    probe->PressKeys({"Control_L", "Home"});
    QTest::qWait(700);
    const QList<unsigned> atStart = probe->ClientPixels(text);
    probe->PressKeys({"Control_L", "End"});
    QTest::qWait(700);
    const QList<unsigned> atEnd = probe->ClientPixels(text);
    QVERIFY2(!atStart.isEmpty(), "no memo");
    // The caret, one pixel wide, shown or not, where it was and where it went.
    const int changed = ColumnsChanged(atStart, atEnd, text.width());
    QVERIFY2(changed <= 4, qPrintable(QString("%1 columns of the memo changed").arg(changed)));
    probe->RequestClose();
    program.ExitsCleanly(10000);
    if (!windowsFaces)
        QProcess::execute("sh", {"-c", "WINEPREFIX=\"$0\" wineserver -k", defaultPrefix});
}

// At 144 DPI, where Tahoma's own table of sizes leaves its glyphs unsmoothed, the memo's text
// is smoothed as Wine's own dialogs are: its glyphs have edges between ink and paper.
void TestWine::memoTextSmoothedAtHighDpi()
{
    QVERIFY(SetDpi(144));
    program.Process().setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QVERIFY(program.Start(WineEnvironment(zipPrefix), *probe, {folder + "/pentarc.exe"}, 30000));
    QTest::qWait(1000);
    const QRect memo = Scaled(form::Memo1Geometry, 1.5).adjusted(6, 6, -6, -6);
    QSet<int> greys;
    for (const unsigned pixel : probe->ClientPixels(memo))
        greys << int(((pixel >> 16 & 0xff) * 11 + (pixel >> 8 & 0xff) * 16 + (pixel & 0xff) * 5) /
                     32);
    QVERIFY2(greys.size() > 2, qPrintable(QString("%1 grey levels").arg(greys.size())));
    probe->RequestClose();
    program.ExitsCleanly(10000);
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

    QVERIFY2(RegistryMentions(prefix, "Pentarc").isEmpty(), "Pentarc is in the fresh prefix");

    // Installed twice, as over an older version: the second replaces the first.
    for (int time = 0; time < 2; ++time)
        QVERIFY2(Wine(prefix, {PENTARC_WINDOWS_SETUP, "/S"}), "the silent install failed");
    const QString installed = driveC + "/Program Files/Pentarc";
    QVERIFY(QFile::exists(installed + "/pentarc.exe"));
    QVERIFY(QFile::exists(installed + "/platforms/qwindows.dll"));
    QVERIFY2(StrippedAndDated(installed + "/Uninstall.exe").isEmpty(),
             qPrintable(StrippedAndDated(installed + "/Uninstall.exe")));
    QVERIFY2(MissingLicences(installed).isEmpty(),
             qPrintable("not installed: " + MissingLicences(installed).join(", ")));
    QVERIFY2(QtTranslationsWrong(installed).isEmpty(), qPrintable(QtTranslationsWrong(installed)));
    const QString uninstall = R"(HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall)";
    const QString key = uninstall + R"(\Pentarc)";
    QString entry, entries;
    QVERIFY2(Wine(prefix, {"reg", "query", key}, &entry), "not among the installed programs");
    QVERIFY(Wine(prefix, {"reg", "query", uninstall}, &entries));
    QCOMPARE(entries.count("Pentarc"), 1);
    // As Windows documents the entry: its flags and size as numbers (the size in KiB).
    for (const char *value :
         {R"(UninstallString\s+REG_SZ\s+"C:\\Program Files\\Pentarc\\Uninstall.exe")",
          R"(DisplayName\s+REG_SZ\s+Pentarc)",
          R"(InstallLocation\s+REG_SZ\s+C:\\Program Files\\Pentarc)",
          R"(NoModify\s+REG_DWORD\s+0x1\b)", R"(NoRepair\s+REG_DWORD\s+0x1\b)",
          R"(EstimatedSize\s+REG_DWORD\s+0x[0-9a-f]{4,})"})
        QVERIFY2(entry.contains(QRegularExpression(value)), qPrintable(value + ("\n" + entry)));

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
    QVERIFY2(RegistryMentions(prefix, "Pentarc").isEmpty(),
             qPrintable("left in the registry: " + RegistryMentions(prefix, "Pentarc").join(", ")));
}

namespace {

const QString UninstallEntry = R"(Software\Microsoft\Windows\CurrentVersion\Uninstall\Pentarc)";

// A Windows command line's program and its arguments: the program quoted, the rest plain.
QStringList SplitCommand(const QString &command)
{
    const QRegularExpressionMatch match =
        QRegularExpression(R"re(^"([^"]+)"\s*(.*)$)re").match(command.trimmed());
    if (!match.hasMatch())
        return {};
    QStringList words{match.captured(1)};
    words << match.captured(2).split(' ', Qt::SkipEmptyParts);
    return words;
}

// A value of the program's uninstall entry under `root` (HKLM or HKCU), as reg prints it.
QString EntryValue(const QString &query, const QString &name)
{
    const QRegularExpression value("^\\s*" + name + "\\s+REG_\\w+\\s+(.*)$",
                                   QRegularExpression::MultilineOption);
    return value.match(query).captured(1).trimmed();
}

} // namespace

// Every uninstall entry of the program, of the machine and of the user, run as a package
// manager runs it: its QuietUninstallString, else its UninstallString with /S; and, where
// asked, the parameters of what they started elevated.
bool TestWine::UninstallEveryEntry(const QString &prefix, QStringList *elevated)
{
    for (const char *root : {"HKLM", "HKCU"}) {
        QString entry;
        if (!Wine(prefix, {"reg", "query", QString(root) + "\\" + UninstallEntry}, &entry))
            continue;
        QStringList command = SplitCommand(EntryValue(entry, "QuietUninstallString"));
        if (command.isEmpty()) // as versions before it had it
            command = SplitCommand(EntryValue(entry, "UninstallString")) << "/S";
        if (command.size() < 2 || WineExitCode(prefix, command, elevated) != 0)
            return false;
    }
    return true;
}

// The files of the prefix's drive C: that were not there `before`, once Windows has removed
// the uninstallers' copies of themselves at a restart (their empty folders aside).
QStringList TestWine::LeftBehind(const QString &prefix, const QStringList &before)
{
    if (!Wine(prefix, {"wineboot", "-r"}))
        return {"no restart"};
    // The user's own programs folder is Windows' (FOLDERID_UserProgramFiles), which the
    // installer makes where it is missing.
    const QRegularExpression windows(
        "^/users/[^/]+/(Temp/~nsu[0-9]*\\.tmp|AppData/Local/Programs)$");
    QStringList left;
    for (const QString &file : FilesUnder(prefix + "/drive_c"))
        if (!before.contains(file) && !windows.match(file).hasMatch())
            left << file;
    return left;
}

void TestWine::installsForWhom_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("root");
    QTest::addColumn<QString>("otherRoot");
    QTest::addColumn<QString>("elevatedWith"); // the elevated installer's parameters, if any
    QTest::newRow("for the user alone, in the user's own programs folder, not elevated")
        << QStringList{"/S", "/CurrentUser"}
        << "^/users/[^/]+/AppData/Local/Programs/Pentarc/pentarc\\.exe$"
        << "HKCU"
        << "HKLM" << QString();
    QTest::newRow("for all users, by the installer started again elevated")
        << QStringList{"/S", "/AllUsers"} << "^/Program Files/Pentarc/pentarc\\.exe$"
        << "HKLM"
        << "HKCU"
        << "/S /AllUsers /Elevated";
    QTest::newRow("for all users, into the folder given to the installer not elevated")
        << QStringList{"/S", "/AllUsers", R"(/D=C:\Pentarc-Given)"}
        << "^/Pentarc-Given/pentarc\\.exe$"
        << "HKLM"
        << "HKCU"
        << R"(/S /AllUsers /Elevated /D=C:\Pentarc-Given)";
}

// Installed silently for whom the command line says: the program in that one's folder, its
// entry in that one's registry and not in the other's; elevated only for all users, and the
// uninstaller too, which, as the installer, asks for no more rights than its starter has; the
// entry's QuietUninstallString, as a package manager runs it, leaves neither files nor keys.
void TestWine::installsForWhom()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, folder);
    QFETCH(QString, root);
    QFETCH(QString, otherRoot);
    QFETCH(QString, elevatedWith);
    const QString prefix =
        work.filePath("for " + arguments.join(' ').remove(QRegularExpression(R"([/\\:=])")));
    QVERIFY(MakePrefix(prefix));
    const QStringList before = FilesUnder(prefix + "/drive_c");

    QStringList elevated;
    QCOMPARE(WineExitCode(prefix, QStringList{PENTARC_WINDOWS_SETUP} << arguments, &elevated), 0);
    QCOMPARE(elevated, elevatedWith.isEmpty() ? QStringList() : QStringList{elevatedWith});
    const QStringList installed =
        FilesUnder(prefix + "/drive_c").filter(QRegularExpression(folder));
    QCOMPARE(installed.size(), 1);
    QFile uninstaller(prefix + "/drive_c" + QFileInfo(installed.first()).path() + "/Uninstall.exe");
    QVERIFY(uninstaller.open(QIODevice::ReadOnly));
    QVERIFY(uninstaller.readAll().contains(R"(requestedExecutionLevel level="asInvoker")"));
    QString entry;
    QVERIFY2(Wine(prefix, {"reg", "query", root + "\\" + UninstallEntry}, &entry),
             qPrintable("no entry under " + root));
    QVERIFY2(!Wine(prefix, {"reg", "query", otherRoot + "\\" + UninstallEntry}),
             qPrintable("an entry under " + otherRoot));
    const QString quiet = EntryValue(entry, "QuietUninstallString");
    QVERIFY2(quiet.contains(QRegularExpression(R"(^"C:\\.+\\Uninstall\.exe" /S\b)")),
             qPrintable("QuietUninstallString: " + quiet));

    elevated.clear();
    QVERIFY(UninstallEveryEntry(prefix, &elevated));
    QCOMPARE(elevated.size(), elevatedWith.isEmpty() ? 0 : 1);
    if (!elevatedWith.isEmpty()) // run in place, in the folder of the entry
        QVERIFY2(elevated.first().startsWith("/S /AllUsers /Elevated _?=" +
                                             EntryValue(entry, "InstallLocation")),
                 qPrintable(elevated.first()));
    const QStringList left = LeftBehind(prefix, before);
    QVERIFY2(left.isEmpty(), qPrintable("left behind: " + left.join(", ")));
    QVERIFY2(RegistryMentions(prefix, "Pentarc").isEmpty(),
             qPrintable("left in the registry: " + RegistryMentions(prefix, "Pentarc").join(", ")));
}

void TestWine::installerRefusesSilently_data()
{
    QTest::addColumn<QString>("windows");
    QTest::addColumn<QString>("installed");
    QTest::addColumn<bool>("throughElevated"); // refused by the installer it started elevated
    QTest::newRow("on Windows 7, before anything") << "win7" << QString() << false;
    QTest::newRow("an older version over a newer one, by the elevated installer")
        << "win10"
        << "99.0.0" << true;
}

// What the installer refuses under /S: exit code 2, passed on from the elevated installer that
// refused it, and the prefix's files and registry as they were, a newer version's included.
void TestWine::installerRefusesSilently()
{
    QFETCH(QString, windows);
    QFETCH(QString, installed);
    QFETCH(bool, throughElevated);
    const QString prefix = work.filePath("refused on " + windows);
    QVERIFY(MakePrefix(prefix, windows));
    if (!installed.isEmpty()) {
        QVERIFY(Wine(prefix, {PENTARC_WINDOWS_SETUP, "/S"}));
        QVERIFY(Wine(prefix, {"reg", "add", "HKLM\\" + UninstallEntry, "/v", "DisplayVersion", "/d",
                              installed, "/f"}));
    }
    const QStringList files = FilesUnder(prefix + "/drive_c");
    const QStringList registry = RegistryMentions(prefix, "Pentarc");

    QStringList elevated;
    QCOMPARE(WineExitCode(prefix, {PENTARC_WINDOWS_SETUP, "/S"}, &elevated), 2);
    QCOMPARE(elevated, throughElevated ? QStringList{"/S /AllUsers /Elevated"} : QStringList());
    QCOMPARE(FilesUnder(prefix + "/drive_c"), files);
    QCOMPARE(RegistryMentions(prefix, "Pentarc"), registry);
}

void TestWine::upgradeLeavesNoOldFile_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::newRow("answered Yes") << QByteArray("y");
    QTest::newRow("answered No") << QByteArray("n");
}

// An older version, installed in a folder of its own, and this one's wizard over it, asked
// whether to remove it first, answered, then taken through its pages with Enter: once every
// uninstall entry is run, none of the older files is left, whatever the answer.
void TestWine::upgradeLeavesNoOldFile()
{
    QFETCH(QByteArray, answer);
    const QString prefix = work.filePath("upgraded " + answer);
    QVERIFY(MakePrefix(prefix));
    const QStringList before = FilesUnder(prefix + "/drive_c");
    QVERIFY(Wine(prefix, {PENTARC_WINDOWS_SETUP, "/S", R"(/D=C:\Pentarc-0.9)"}));
    QVERIFY(Wine(prefix, {"reg", "add", "HKLM\\" + UninstallEntry, "/v", "DisplayVersion", "/d",
                          "0.9.0", "/f"}));
    QVERIFY(QFile::exists(prefix + "/drive_c/Pentarc-0.9/pentarc.exe"));

    QProcess setup;
    setup.setProcessEnvironment(WineEnvironment(prefix, "C.UTF-8"));
    setup.start("wine", {PENTARC_WINDOWS_SETUP});
    QTRY_VERIFY_WITH_TIMEOUT(probe->FindWindow("Pentarc Setup"), 30000);
    QTest::qWait(1000);
    probe->PressKeys({answer});
    for (int page = 0; page < 40 && !setup.waitForFinished(1500); ++page)
        probe->PressKeys({"Return"});
    QCOMPARE(setup.state(), QProcess::NotRunning);
    // The finish page's program, started through the shell.
    QProcess::execute("sh", {"-c", "WINEPREFIX=\"$0\" wineserver -k", prefix});

    QVERIFY(UninstallEveryEntry(prefix));
    const QStringList left = LeftBehind(prefix, before);
    QVERIFY2(left.isEmpty(), qPrintable("left behind: " + left.join(", ")));
}

// build/windows/SHA256SUMS names both packages, beside it, with their true sums.
void TestWine::checksumsOfBothPackages()
{
    const QString folder = QFileInfo(PENTARC_WINDOWS_SETUP).absolutePath();
    QFile sums(folder + "/SHA256SUMS");
    QVERIFY(sums.open(QIODevice::ReadOnly | QIODevice::Text));
    QStringList expected;
    for (const char *package : {PENTARC_WINDOWS_ZIP, PENTARC_WINDOWS_SETUP}) {
        QFile file(package);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCryptographicHash hash(QCryptographicHash::Sha256);
        QVERIFY(hash.addData(&file));
        expected << hash.result().toHex() + "  " + QFileInfo(package).fileName();
    }
    QCOMPARE(QString::fromUtf8(sums.readAll()).split('\n', Qt::SkipEmptyParts), expected);
}

QTEST_GUILESS_MAIN(TestWine)
#include "tst_wine.moc"
