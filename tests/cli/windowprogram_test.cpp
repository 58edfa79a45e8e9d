// The command program and the window program it hands over to, run as a
// user would start them: no arguments, with and without a display.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace {

using namespace Qt::Literals::StringLiterals;

const QString kCommandProgram = QStringLiteral(DALVINO_PROGRAM);
const QString kWindowProgram = QStringLiteral(DALVINO_WINDOW_PROGRAM);
const QString kNoDisplay = u"Το παράθυρο του προγράμματος χρειάζεται οθόνη, και δεν ανοίγει καμία ("_s;
const QString kTheCommandLine = u"Τη γραμμή εντολών, που δουλεύει χωρίς οθόνη, τη δείχνει η εντολή: dalvino --help\n"_s;

struct Finished {
    int status = -1;
    QString out;
    QString err;
};

// The environment of a session with no window system at all, plus `extra`
// (NAME=VALUE each).
QProcessEnvironment WithoutADisplay(const QStringList &extra = {})
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString &name : {u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s, u"QT_QPA_PLATFORM"_s, u"LD_DEBUG"_s})
        environment.remove(name);
    environment.insert(u"LC_ALL"_s, u"C.UTF-8"_s);
    for (const QString &setting : extra)
        environment.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
    return environment;
}

Finished RunProgram(const QString &program, const QStringList &arguments, const QProcessEnvironment &environment,
             const QString &workingDirectory)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(workingDirectory);
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForStarted());
    process.closeWriteChannel();
    EXPECT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

class WindowProgramTest : public ::testing::Test {
protected:
    Finished Start(const QString &program, const QStringList &extra = {})
    {
        return RunProgram(program, {}, WithoutADisplay(extra), scratch.path());
    }

    // The command program alone at `bin/dalvino` under the scratch folder,
    // as an installation that lacks the window would have it.
    QString CopiedCommandProgram()
    {
        const QString bin = scratch.filePath(u"prefix/bin"_s);
        EXPECT_TRUE(QDir().mkpath(bin));
        const QString copy = bin + u"/dalvino"_s;
        EXPECT_TRUE(QFile::copy(kCommandProgram, copy));
        return copy;
    }

    QString WindowProgramBeside(const QString &commandProgram)
    {
        return QDir::cleanPath(QFileInfo(commandProgram).absolutePath() + u'/'
                               + QStringLiteral(DALVINO_WINDOW_FROM_BINDIR));
    }

    QTemporaryDir scratch;
};

TEST_F(WindowProgramTest, WithoutADisplayTheWindowSaysSoInGreekAndExitsWithStatus1)
{
    // The window program alone and through the command program, with each
    // way a window system is chosen: none, an explicit platform, a display
    // that does not open.
    struct Case {
        QString program;
        QStringList extra;
        QString named;
    };
    const Case cases[] = {
        {kWindowProgram, {}, u"δεν ορίστηκε DISPLAY ούτε WAYLAND_DISPLAY"_s},
        {kCommandProgram, {}, u"δεν ορίστηκε DISPLAY ούτε WAYLAND_DISPLAY"_s},
        {kCommandProgram, {u"QT_QPA_PLATFORM=xcb"_s},
         u"δεν ορίστηκε DISPLAY ούτε WAYLAND_DISPLAY, QT_QPA_PLATFORM=xcb"_s},
        {kCommandProgram, {u"QT_QPA_PLATFORM=wayland"_s},
         u"δεν ορίστηκε DISPLAY ούτε WAYLAND_DISPLAY, QT_QPA_PLATFORM=wayland"_s},
        {kCommandProgram, {u"QT_QPA_PLATFORM=linuxfb:fb=/nonexistent"_s},
         u"δεν ορίστηκε DISPLAY ούτε WAYLAND_DISPLAY, QT_QPA_PLATFORM=linuxfb:fb=/nonexistent"_s},
        {kCommandProgram, {u"DISPLAY=:9999"_s}, u"DISPLAY=:9999"_s},
        {kCommandProgram, {u"WAYLAND_DISPLAY=dalvino-test-none"_s, u"QT_QPA_PLATFORM=wayland"_s},
         u"WAYLAND_DISPLAY=dalvino-test-none, QT_QPA_PLATFORM=wayland"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QFileInfo(c.program).fileName().toStdString() + " " + c.extra.join(u' ').toStdString());
        const Finished run = Start(c.program, c.extra);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, u""_s);
        EXPECT_EQ(run.err, kNoDisplay + c.named + u").\n"_s + kTheCommandLine);
    }
}

TEST_F(WindowProgramTest, TheWindowTakesOverTheCommandsProcess)
{
    QProcess process;
    process.setProcessEnvironment(WithoutADisplay({u"QT_QPA_PLATFORM=offscreen"_s, u"HOME="_s + scratch.path()}));
    process.setWorkingDirectory(scratch.path());
    process.start(kCommandProgram, {});
    ASSERT_TRUE(process.waitForStarted());
    // Same process, other program: the command replaced itself by the window.
    const QString running = u"/proc/%1/exe"_s.arg(process.processId());
    const QString window = QFileInfo(kWindowProgram).canonicalFilePath();
    for (int tries = 0; tries < 200 && QFileInfo(running).symLinkTarget() != window; ++tries)
        QThread::msleep(50);
    EXPECT_EQ(QFileInfo(running).symLinkTarget(), window);
    EXPECT_EQ(process.state(), QProcess::Running);
    process.terminate();
    EXPECT_TRUE(process.waitForFinished(60000));
}

TEST_F(WindowProgramTest, TheWindowIsFoundFromTheCommandsOwnPlaceOrItsAbsenceIsReported)
{
    // Through a link elsewhere, the command still finds the window beside
    // its own file.
    const QString link = scratch.filePath(u"dalvino"_s);
    ASSERT_TRUE(QFile::link(kCommandProgram, link));
    const Finished linked = Start(link);
    EXPECT_EQ(linked.status, 1);
    EXPECT_TRUE(linked.err.startsWith(kNoDisplay)) << linked.err.toStdString();

    // A copy with nothing beside it names where it looked.
    const QString lonely = CopiedCommandProgram();
    const Finished missing = Start(lonely);
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.out, u""_s);
    EXPECT_EQ(missing.err, u"Δεν βρέθηκε το πρόγραμμα του παραθύρου: "_s + WindowProgramBeside(lonely)
                               + u"\nΗ γραμμή εντολών δουλεύει και χωρίς αυτό: dalvino --help\n"_s);

    // A window file that is no program.
    const QString window = WindowProgramBeside(lonely);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(window).absolutePath()));
    QFile notAProgram(window);
    ASSERT_TRUE(notAProgram.open(QIODevice::WriteOnly));
    notAProgram.write("not a program\n");
    notAProgram.close();
    const Finished refused = Start(lonely);
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err, u"Δεν ξεκινά το πρόγραμμα του παραθύρου: "_s + window
                               + u"\nΗ γραμμή εντολών δουλεύει και χωρίς αυτό: dalvino --help\n"_s);
}

TEST_F(WindowProgramTest, ACommandLoadsNoQtLibrary)
{
    // The dynamic loader names every library it opens, the ones a plugin
    // would bring in later included.
    const Finished run = RunProgram(kCommandProgram, {u"--eval"_s, u"2+3"_s}, WithoutADisplay({u"LD_DEBUG=files"_s}),
                             scratch.path());
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, u"5\n"_s);
    // The loader did report: the C library is always opened.
    EXPECT_TRUE(run.err.contains(u"file=libc.so"_s)) << run.err.toStdString();
    for (const QString &library : {u"libQt6"_s, u"libxcb"_s, u"libGL"_s, u"libicu"_s})
        EXPECT_FALSE(run.err.contains(library)) << library.toStdString() << "\n" << run.err.toStdString();
}

} // namespace
