// The real program, started as a script would start it: no display, no
// window platform, a working directory of its own.

#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using namespace Qt::Literals::StringLiterals;

struct Finished {
    int status = -1;
    QByteArray out;
    QByteArray err;
};

class ProgramTest : public ::testing::Test {
protected:
    Finished Start(const QStringList &arguments, const QByteArray &input = {},
                   const QString &locale = u"el_GR.UTF-8"_s)
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const QString &name : {u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s, u"QT_QPA_PLATFORM"_s, u"LANG"_s,
                                    u"LANGUAGE"_s, u"LC_NUMERIC"_s})
            environment.remove(name);
        environment.insert(u"LC_ALL"_s, locale);
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(workingDirectory.path());
        process.start(QStringLiteral(DALVINO_PROGRAM), arguments);
        EXPECT_TRUE(process.waitForStarted());
        process.write(input);
        process.closeWriteChannel();
        EXPECT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
    }

    QTemporaryDir workingDirectory;
};

TEST_F(ProgramTest, CalculatesWithoutADisplay)
{
    const Finished sum = Start({u"--eval"_s, u"2+3"_s});
    EXPECT_EQ(sum.status, 0);
    EXPECT_EQ(sum.out, "5\n");
    EXPECT_EQ(sum.err, "");

    const Finished table = Start({u"--table"_s, u"x^2"_s, u"--from"_s, u"0"_s, u"--to"_s, u"2"_s});
    EXPECT_EQ(table.status, 0);
    EXPECT_EQ(table.out, "0\t0\n1\t1\n2\t4\n");
}

TEST_F(ProgramTest, WritesFailuresInUtf8ToStandardErrorWithTheirExitStatus)
{
    const Finished failed = Start({u"--eval"_s, u"1/0"_s});
    EXPECT_EQ(failed.status, 1);
    EXPECT_EQ(failed.out, "");
    EXPECT_EQ(QString::fromUtf8(failed.err), u"Διαίρεση με το μηδέν\n"_s);

    const Finished refused = Start({u"--bogus"_s});
    EXPECT_EQ(refused.status, 2);
    EXPECT_EQ(refused.out, "");
    EXPECT_TRUE(QString::fromUtf8(refused.err).startsWith(u"Άγνωστη επιλογή '--bogus'."_s));
}

TEST_F(ProgramTest, ReadsStandardInputLineByLine)
{
    const Finished batch = Start({u"--batch"_s}, "1,5*2\r\nfoo\n2^10\n");
    EXPECT_EQ(batch.status, 1);
    EXPECT_EQ(batch.out, "3\n\n1024\n");
    EXPECT_EQ(QString::fromUtf8(batch.err), u"line 2: Σφάλμα στον υπολογισμό της 'foo' ως σταθεράς.\n"_s);
}

TEST_F(ProgramTest, TakesTheSystemsMarksUnlessTold)
{
    EXPECT_EQ(Start({u"--eval"_s, u"1/4"_s}, {}, u"el_GR.UTF-8"_s).out, "0,25\n");
    EXPECT_EQ(Start({u"--eval"_s, u"1/4"_s}, {}, u"en_US.UTF-8"_s).out, "0.25\n");
    EXPECT_EQ(Start({u"--marks"_s, u"english"_s, u"--eval"_s, u"1/4"_s}, {}, u"el_GR.UTF-8"_s).out, "0.25\n");
}

TEST_F(ProgramTest, WritesNoFileInTheWorkingDirectory)
{
    Start({u"--eval"_s, u"2+3"_s});
    Start({u"--eval"_s, u"1/0"_s});
    Start({u"--batch"_s}, "1\n");
    EXPECT_EQ(QDir(workingDirectory.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{});
}

} // namespace
