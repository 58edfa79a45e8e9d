// Writes the benchmark texts where a script or a timing can feed them to a
// batch command: for case NN, NN.txt holds its expression as one line,
// NN.rows its constants rows as NAME=VALUE lines (the arguments of --const)
// and NN.name the case's name.

#include "bench/cases.h"

#include <QDir>
#include <QFile>

#include <cstdio>

namespace {

bool Write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

bool HoldsLineBreak(const QString &text)
{
    return text.contains(u'\n') || text.contains(u'\r');
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DIRECTORY\n", argv[0]);
        return 2;
    }
    const QDir directory(QString::fromLocal8Bit(argv[1]));
    if (!directory.mkpath(u"."_qs)) {
        std::fprintf(stderr, "cannot make %s\n", argv[1]);
        return 1;
    }
    int number = 0;
    for (const dalvino::bench::Case &c : dalvino::bench::Cases()) {
        QByteArray rows;
        for (const auto &[name, value] : c.rows)
            rows += (name + u'=' + value).toUtf8() + '\n';
        // A line break would split the case into two batch lines, or a row
        // into two.
        if (HoldsLineBreak(c.expression) || rows.count('\n') != qsizetype(c.rows.size())
            || rows.contains('\r')) {
            std::fprintf(stderr, "case \"%s\" holds a line break\n", c.name);
            return 1;
        }
        const QString stem = directory.filePath(QString::number(number++).rightJustified(2, u'0'));
        if (!Write(stem + u".txt"_qs, c.expression.toUtf8() + '\n') || !Write(stem + u".rows"_qs, rows)
            || !Write(stem + u".name"_qs, QByteArray(c.name) + '\n')) {
            std::fprintf(stderr, "cannot write case \"%s\" to %s\n", c.name, argv[1]);
            return 1;
        }
    }
    return 0;
}
