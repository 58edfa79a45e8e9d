// Writes katagrafi.txt as the desktop program does for a list of
// calculations, so that the page's log file can be held against it byte for
// byte. Reads a JSON array of requests ({"expression", "names", "values",
// "round3"}, and optionally "rate", a percentage in the marks, and "table",
// the path of a table file, for a basis other than the default) on standard
// input; the arguments are the log file and the marks, greek or english.

#include "calculator/basistext.h"
#include "calculator/calculator.h"
#include "cli/lifetablefileread.h"
#include "ui/log/filelog.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

using namespace dalvino;

namespace {

// The basis the request names as the window's ΤΕΧΝΙΚΗ ΒΑΣΗ makes it, or
// nothing when its rate or table is refused.
std::shared_ptr<const Basis> BasisOfRequest(const QJsonObject &object, RegionalMarks marks)
{
    InterestRate rate = DefaultBasis()->Rate();
    if (object.contains(u"rate")) {
        const RateReading reading = RateFromText(object.value(u"rate").toString().toStdU16String(), marks);
        if (!reading.rate)
            return nullptr;
        rate = *reading.rate;
    }
    LifeTable table = DefaultBasis()->Table();
    if (object.contains(u"table")) {
        cli::LifeTableFileRead read = cli::ReadLifeTableAt(object.value(u"table").toString());
        if (!read.table)
            return nullptr;
        table = std::move(*read.table);
    }
    return BasisOf(std::move(table), rate);
}

CalculationRequest RequestOf(const QJsonObject &object, RegionalMarks marks, std::shared_ptr<const Basis> basis)
{
    CalculationRequest request;
    request.basis = std::move(basis);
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
        std::shared_ptr<const Basis> basis = BasisOfRequest(object, marks);
        if (!basis) {
            std::fputs("dalvino_desktoplog: a request names a basis that is refused\n", stderr);
            return 2;
        }
        calculator.Calculate(RequestOf(object, marks, std::move(basis)));
    }
    log.Close();
    return 0;
}
