// The program where it cannot have the window it needs, or is given settings Qt cannot use:
// one line on standard error says what is wrong, and it ends with exit code 1 and no core
// dump, or starts as if the settings were not there.

#include "buildsettings.h"
#include "session.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// How long a program that reaches no window system may take to say so, on a loaded machine.
constexpr int EndsWithinMs = 20000;

// The environment of a program on no display: `variables` set, or unset where empty.
QProcessEnvironment Without(const QMap<QString, QString> &variables)
{
    QProcessEnvironment environment = screenprobe::ProgramEnvironment();
    for (auto each = variables.cbegin(); each != variables.cend(); ++each) {
        if (each.value().isEmpty())
            environment.remove(each.key());
        else
            environment.insert(each.key(), each.value());
    }
    return environment;
}

using Variables = QMap<QString, QString>;

} // namespace

class TestHostile : public QObject
{
    Q_OBJECT

  private slots:
    void noWindowSystemSaysWhatIsMissing_data();
    void noWindowSystemSaysWhatIsMissing();
    void unusableSettingsAreLeftOut_data();
    void unusableSettingsAreLeftOut();
    void silentPeerIsNamed_data();
    void silentPeerIsNamed();
    void memoryLimitSaysSo_data();
    void memoryLimitSaysSo();
    void noFontForLanguageSaysSo_data();
    void noFontForLanguageSaysSo();
};

void TestHostile::noWindowSystemSaysWhatIsMissing_data()
{
    QTest::addColumn<Variables>("variables");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("line");

    const Variables noDisplay{{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"QT_QPA_PLATFORM", ""}};
    QTest::newRow("no display") << noDisplay << QStringList()
                                << "no display: DISPLAY and WAYLAND_DISPLAY are unset";
    QTest::newRow("a display no X server serves")
        << Variables{{"DISPLAY", ":254"}, {"WAYLAND_DISPLAY", ""}} << QStringList()
        << "cannot open display \":254\"";
    QTest::newRow("no Wayland socket")
        << Variables{{"DISPLAY", ""},
                     {"QT_QPA_PLATFORM", "wayland"},
                     {"WAYLAND_DISPLAY", "pentarc-no-such-socket"},
                     {"XDG_RUNTIME_DIR", QDir::tempPath()}}
        << QStringList() << "no Wayland compositor at WAYLAND_DISPLAY=\"pentarc-no-such-socket\"";
    QTest::newRow("a window system Qt does not have")
        << noDisplay << QStringList{"-platform", "nonsense"} << "no window system \"nonsense\"";
}

void TestHostile::noWindowSystemSaysWhatIsMissing()
{
    QFETCH(Variables, variables);
    QFETCH(QStringList, arguments);
    QFETCH(QString, line);

    QProcess program;
    program.setProcessEnvironment(Without(variables));
    program.start(PENTARC_EXECUTABLE, arguments);
    QVERIFY2(program.waitForFinished(EndsWithinMs), "it said nothing and went on waiting");
    const QString said = QString::fromLocal8Bit(program.readAllStandardError());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit); // no abort, no core dump
    QCOMPARE(program.exitCode(), 1);
    QCOMPARE(said.count('\n'), 1);
    QVERIFY2(said.startsWith("pentarc: " + line), qPrintable(said));
}

void TestHostile::unusableSettingsAreLeftOut_data()
{
    QTest::addColumn<QString>("variable");
    QTest::addColumn<QString>("value");

    QTest::newRow("scale 0") << "QT_SCALE_FACTOR"
                             << "0";
    QTest::newRow("scale -1") << "QT_SCALE_FACTOR"
                              << "-1";
    QTest::newRow("scale not a number") << "QT_SCALE_FACTOR"
                                        << "big";
    QTest::newRow("font resolution 1") << "QT_FONT_DPI"
                                       << "1";
    QTest::newRow("font resolution 10000") << "QT_FONT_DPI"
                                           << "10000";
}

// Started as if it were not set: the window at ratio 1, where the probe reads its drawing area.
void TestHostile::unusableSettingsAreLeftOut()
{
    QFETCH(QString, variable);
    QFETCH(QString, value);

    e2e::Session session;
    QVERIFY(session.Ready());
    QVERIFY(session.Start(session.Environment({{variable, value}})));
    QCOMPARE(session.probe.State(), screenprobe::Blank);
    session.probe.RequestClose();
    session.program.ExitsCleanly();
    const QString said = QString::fromLocal8Bit(session.program.Process().readAllStandardError());
    QVERIFY2(said.contains(QString("pentarc: %1=%2 is left out").arg(variable, value)),
             qPrintable(said));
}

void TestHostile::silentPeerIsNamed_data()
{
    QTest::addColumn<QString>("peer");
    QTest::addColumn<QString>("line");
    QTest::newRow("a display socket that never answers")
        << "display"
        << "pentarc: the X server at DISPLAY=\":253\"";
    // Qt 6.4 joins the session bus once the application is made, Qt 6.8 while it is made.
    QTest::newRow("a session bus that never answers")
        << "bus"
        << "the session bus at DBUS_SESSION_BUS_ADDRESS=";
}

// The program waits on, as a slow peer may still answer, but says what it waits for.
void TestHostile::silentPeerIsNamed()
{
    QFETCH(QString, peer);
    QFETCH(QString, line);
    constexpr int NamedWithinMs = 30000;

    e2e::Session session; // the display, where the bus is what does not answer
    QVERIFY(session.Ready());
    QTemporaryDir folder;
    const QString socket = peer == "display" ? "/tmp/.X11-unix/X253" : folder.filePath("bus");
    QProcess silent;
    silent.start("/usr/bin/python3",
                 {QStringLiteral(PENTARC_E2E_SCRIPTS "/silent_socket.py"), socket});
    QVERIFY(silent.waitForReadyRead(10000));
    QProcessEnvironment environment = session.Environment();
    if (peer == "display")
        environment.insert("DISPLAY", ":253");
    else
        environment.insert("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + socket);

    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(PENTARC_EXECUTABLE);
    QString said;
    const auto named = [&] {
        said += QString::fromLocal8Bit(program.readAllStandardError());
        return said.contains(line);
    };
    const bool namedInTime = QTest::qWaitFor(named, NamedWithinMs);
    program.kill();
    program.waitForFinished();
    silent.kill();
    silent.waitForFinished();
    QFile::remove(socket);
    QVERIFY2(namedInTime, qPrintable(said));
    QVERIFY2(said.contains(QRegularExpression("(?m)^pentarc: .* has not answered in 10 s")),
             qPrintable(said));
}

void TestHostile::memoryLimitSaysSo_data()
{
    QTest::addColumn<QString>("addressSpace");
    QTest::addColumn<Variables>("variables");
    QTest::addColumn<QString>("line");

    // About 100 MB: Qt's threads could not start, its allocations would throw, and its fonts
    // and display would seem missing.
    QTest::newRow("a memory limit at start-up")
        << "102400000" << Variables()
        << "pentarc: not enough memory to start: its address space is limited to 100000 kB "
           "\\(ulimit -v\\); raise the limit";
    // At scale 10 the window needs some 260 MB, more than a 300 MB address space leaves Qt.
    QTest::newRow("a window too large for a memory limit")
        << "300000000" << Variables{{"QT_SCALE_FACTOR", "10"}}
        << "pentarc: a window of \\d+ by \\d+ pixels \\(at scale 10\\) does not fit in the "
           "memory there is";
}

// The one line, and nothing else: no abort, and no word of a display or a font that is there.
void TestHostile::memoryLimitSaysSo()
{
#if defined(__SANITIZE_ADDRESS__)
    QSKIP("the address sanitizer reserves more address space than any limit leaves");
#endif
    QFETCH(QString, addressSpace);
    QFETCH(Variables, variables);
    QFETCH(QString, line);

    e2e::Session session;
    QVERIFY(session.Ready());
    // A desktop session's runtime folder and locale, so that Qt has nothing else to say.
    const QTemporaryDir runtime;
    variables.insert("XDG_RUNTIME_DIR", runtime.path());
    variables.insert("LC_ALL", "C.UTF-8");
    QProcess program;
    program.setProcessEnvironment(session.Environment(variables));
    program.start("prlimit", {"--as=" + addressSpace, "--", PENTARC_EXECUTABLE});
    QVERIFY2(program.waitForFinished(EndsWithinMs), "it went on without the memory it needs");
    const QString said = QString::fromLocal8Bit(program.readAllStandardError());
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    QVERIFY2(QRegularExpression("^" + line + "[^\\n]*\\n$").match(said).hasMatch(),
             qPrintable(said));
}

void TestHostile::noFontForLanguageSaysSo_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("fontFolders");
    QTest::addColumn<QString>("line"); // empty: nothing said of fonts

    const QString liberation = "/usr/share/fonts/truetype/liberation";
    const QString dejavu = "/usr/share/fonts/truetype/dejavu";
    QTest::newRow("Japanese with no CJK font")
        << "ja_JP.UTF-8" << QStringList{liberation, dejavu}
        << "pentarc: 日本語のフォントがインストールされていないため、文字が四角で表示されます。"
           "インストールしてください（Debian と Ubuntu では fonts-noto-cjk）";
    QTest::newRow("Arabic with Liberation alone")
        << "ar_EG.UTF-8" << QStringList{liberation}
        << "pentarc: لا يوجد خط مثبت للغة العربية، لذا تظهر النصوص مربعات؛ ثبّت خطًا لها "
           "(fonts-noto-core على Debian وUbuntu)";
    // DejaVu Sans has Arabic letters.
    QTest::newRow("Arabic with Liberation and DejaVu")
        << "ar_EG.UTF-8" << QStringList{liberation, dejavu} << "";
    QTest::newRow("German with Liberation alone") << "de_DE.UTF-8" << QStringList{liberation} << "";
}

// The window shows all the same, and the line names the package that brings a face.
void TestHostile::noFontForLanguageSaysSo()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, fontFolders);
    QFETCH(QString, line);

    QTemporaryDir folder;
    QFile fonts(folder.filePath("fonts.conf"));
    QVERIFY(fonts.open(QIODevice::WriteOnly));
    fonts.write("<?xml version=\"1.0\"?>\n<fontconfig>\n");
    for (const QString &each : fontFolders)
        fonts.write(QString("<dir>%1</dir>\n").arg(each).toUtf8());
    fonts.write(
        QString("<cachedir>%1</cachedir>\n</fontconfig>\n").arg(folder.filePath("cache")).toUtf8());
    fonts.close();
    e2e::Session session;
    QVERIFY(session.Ready());
    QProcessEnvironment environment =
        session.Environment({{"LANG", locale}, {"FONTCONFIG_FILE", fonts.fileName()}});
    for (const char *overriding : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        environment.remove(overriding);
    QVERIFY(session.Start(environment));
    session.probe.RequestClose();
    session.program.ExitsCleanly();
    const QString said = QString::fromUtf8(session.program.Process().readAllStandardError());
    if (line.isEmpty())
        QVERIFY2(!said.contains("font"), qPrintable(said));
    else
        QVERIFY2(said.contains(line + '\n'), qPrintable(said));
}

QTEST_GUILESS_MAIN(TestHostile)
#include "tst_e2e_hostile.moc"
