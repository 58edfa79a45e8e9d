// The driver's batch command against the desktop's, both in this process on
// the same streams in memory: the same bytes on standard output and error,
// written in the same pieces, and the same exit status, for whatever the
// lines hold and however the streams behave.

#include "cli/memorystreams.h"
#include "cli/runcommandline.h"
#include "web/batchrun.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace dalvino::web {
namespace {

using cli::test::PiecewiseSource;
using cli::test::RecordingSink;

struct Run {
    int status = -1;
    std::string out;
    std::string err;
    std::vector<std::size_t> outWrites;
};

struct Streams {
    std::vector<std::string> pieces;                      // the input, as it arrives
    std::optional<cli::StreamFailure> readFailure = {};   // instead of the end of the input
    std::size_t outCapacity = std::string::npos;          // a full disk after so many bytes
};

Run RunDesktop(const std::vector<std::u16string> &arguments, const Streams &streams)
{
    std::vector<std::u16string> list{u"dalvino"};
    list.insert(list.end(), arguments.begin(), arguments.end());
    Run run;
    PiecewiseSource in(streams.pieces, streams.readFailure);
    RecordingSink out(run.out, streams.outCapacity);
    RecordingSink err(run.err);
    run.status = cli::RunCommandLine(list, in, out, err);
    run.outWrites = out.writes;
    return run;
}

Run RunWeb(const std::vector<std::u16string> &arguments, const Streams &streams)
{
    Run run;
    PiecewiseSource in(streams.pieces, streams.readFailure);
    RecordingSink out(run.out, streams.outCapacity);
    RecordingSink err(run.err);
    run.status = RunBatchProgram(arguments, in, out, err);
    run.outWrites = out.writes;
    return run;
}

void ExpectAsOnTheDesktop(const char *what, const std::vector<std::u16string> &arguments, const Streams &streams)
{
    SCOPED_TRACE(what);
    const Run desktop = RunDesktop(arguments, streams);
    const Run web = RunWeb(arguments, streams);
    EXPECT_EQ(web.status, desktop.status);
    EXPECT_EQ(web.out, desktop.out);
    EXPECT_EQ(web.err, desktop.err);
    EXPECT_EQ(web.outWrites, desktop.outWrites);
}

const std::vector<std::u16string> kGreek = {u"--batch", u"--marks", u"greek"};
const std::vector<std::u16string> kEnglishRounded = {u"--batch", u"--marks", u"english", u"--round3"};

TEST(BatchRun, WritesTheDesktopsLinesForEveryKindOfLine)
{
    // Values, failures, empty lines, both line ends, a last line without
    // one, a byte order mark, bytes that are no UTF-8, control characters
    // and a NUL inside an expression, characters beyond the first plane.
    const std::string lines = std::string("2+3\n1000*D(13)/D(10)\n\n1/0\r\n3(8+5)\r\r\nsin(1)^2+cos(1)^2\n")
                              + "\xEF\xBB\xBF" "1,5*2\n\xFF\xFE+1\n\x1B[31m1\na\0b\n\xC2\x85x\n\xE2\x82\n"
                              + "\xF0\x9F\x98\x80\n5\\3\n5%3\na(30:35:10)\nAxn(30:10)\nk*2\nl(30)";
    ExpectAsOnTheDesktop("Greek marks", kGreek, {{lines}});
    ExpectAsOnTheDesktop("English marks, rounded", kEnglishRounded, {{lines}});
    ExpectAsOnTheDesktop("constants rows", {u"--batch", u"--marks", u"greek", u"--const", u" k = 2,5 ", u"--const",
                                            u"μ=1"},
                         {{"k*2\nμ+k\nΜ\nK\n"}});
    ExpectAsOnTheDesktop("a constant given twice", {u"--batch", u"--const", u"k=1", u"--const", u"K=2"},
                         {{"1\n2\n"}});
    ExpectAsOnTheDesktop("no lines at all", kGreek, {{}});
}

TEST(BatchRun, WritesTheAnswersSoFarBeforeEachWaitAsTheDesktopDoes)
{
    ExpectAsOnTheDesktop("one line at a time", kGreek, {{"2+3\n", "1/0\n", "4\n"}});
    ExpectAsOnTheDesktop("a line in two pieces", kGreek, {{"2+", "3\n4", "\n"}});
}

TEST(BatchRun, ReportsAFailedReadOrWriteAsTheDesktopDoes)
{
    const cli::StreamFailure device{cli::StreamFault::Device, 5};
    const cli::StreamFailure other{cli::StreamFault::Other, 1234};
    ExpectAsOnTheDesktop("a read that fails", kGreek, {{"2+3\n1/0\n7"}, device});
    ExpectAsOnTheDesktop("a read that fails for another reason", kGreek, {{"2+3\n"}, other});
    std::string many;
    for (int line = 0; line < 20000; ++line)
        many += "1000*D(13)/D(10)\n";
    ExpectAsOnTheDesktop("a full disk", kGreek, {{many}, std::nullopt, 100000});
    ExpectAsOnTheDesktop("a full disk at once", kGreek, {{"2+3\n"}, std::nullopt, 0});
}

TEST(BatchRun, RefusesOptionsAsTheDesktopDoes)
{
    ExpectAsOnTheDesktop("unknown option", {u"--batch", u"--nosuch"}, {{"2+3\n"}});
    ExpectAsOnTheDesktop("control characters in an option", {u"--batch", u"--marks", u"gr\x1B" u"eek"}, {{}});
    ExpectAsOnTheDesktop("refused, with standard output full", {u"--batch", u"--const", u"k"},
                         {{}, std::nullopt, 0});
}

} // namespace
} // namespace dalvino::web
