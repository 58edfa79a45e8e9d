// Writes katagrafi.txt as the desktop program does for a list of
// calculations, so that the page's log file can be held against it byte for
// byte. Reads a JSON array of requests ({"expression", "names", "values",
// "round3"}) on standard input; the arguments are the log file and the
// marks, greek or english.

#include "calculator/calculator.h"
#include "ui/log/filelog.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

using namespace dalvino;

namespace {

CalculationRequest RequestOf(const QJsonObject &object, RegionalMarks marks)
{
    CalculationRequest request;
    request.expressionText = object.value(u"expression").toString().toStdU16String();
    const QJsonArray names = object.value(u"names").toArray();
    const QJsonArray values = object.value(u"values").toArray();
    for (int row = 0; row < kConstantRows; ++row) {
        request.constants.rows[row].name = names.at(row).toString().toStdU16String();
        request.constants.rows[row].value = values.at(row).toString().toStdU16String();
    }
    request.marks = marks;
    return request;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() != 3) {
        std::fputs("usage: dalvino_desktoplog LOGFILE greek|english < requests.json\n", stderr);
        return 2;
    }
    QFile input;
    if (!input.open(stdin, QIODevice::ReadOnly))
        return 2;
    const QJsonArray requests = QJsonDocument::fromJson(input.readAll()).array();

    Calculator calculator;
    const RegionalMarks marks = arguments[2] == u"greek" ? RegionalMarks::Greek() : RegionalMarks::English();
    FileLog log(arguments[1]);
    if (!log.Open())
        return 1;
    calculator.setLogSink(&log);
    for (const QJsonValue &value : requests) {
        const QJsonObject object = value.toObject();
        calculator.setRoundMode(object.value(u"round3").toBool() ? RoundMode::ThreeDecimals : RoundMode::Full);
        calculator.Calculate(RequestOf(object, marks));
    }
    log.Close();
    return 0;
}
