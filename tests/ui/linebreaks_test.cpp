/*
 * Checks that a line break entering a one-line box of the window turns into a single space, and
 * that the rest of the program then works with the text as shown. Text goes in either through the
 * clipboard or as an input method event. The later tests press Return in the expression box and
 * look at the result, at the message boxes that appeared and at the log file.
 */
#include "ui/frmdalvino.h"
#include "ui/log/filelog.h"
#include "ui/mainmenu.h"
#include "ui/uitesthelpers.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>

using namespace dalvino;
using dalvino::test::MessageBoxWatcher;
using dalvino::test::ScratchWorkingDirectory;

// Text that arrives with line breaks in it, pasted from elsewhere or given
// by an input method, in the window's one-line boxes.
class LineBreaksTest : public QObject, private dalvino::test::WindowFixture {
    Q_OBJECT
private slots:
    void init() { QVERIFY(open()); }
    void cleanup() { close(); }

    void a_line_break_that_arrives_in_a_box_becomes_one_space_data();
    void a_line_break_that_arrives_in_a_box_becomes_one_space();
    void a_pasted_line_with_its_break_calculates_as_it_shows_data();
    void a_pasted_line_with_its_break_calculates_as_it_shows();
    void a_pasted_break_cannot_forge_a_record_in_the_log();

private:
    // Selecting everything first makes the paste replace the old content, which lets a test use
    // the same box twice. The text passes through the application's real clipboard, so what lay
    // there before is lost.
    void paste(const char *name, const QString &text) const
    {
        auto *box = control<QLineEdit>(name);
        box->setFocus();
        box->selectAll();
        QGuiApplication::clipboard()->setText(text);
        box->paste();
    }
};

void LineBreaksTest::a_line_break_that_arrives_in_a_box_becomes_one_space_data()
{
    QTest::addColumn<QString>("lineBreak");
    QTest::addColumn<bool>("pasted"); // else committed by an input method
    const QList<std::pair<const char *, QString>> breaks{
        {"LF", QStringLiteral("\n")},
        {"CR", QStringLiteral("\r")},
        {"CR LF", QStringLiteral("\r\n")},
        {"line separator", QString(QChar::LineSeparator)},
        {"paragraph separator", QString(QChar::ParagraphSeparator)},
    };
    // Five breaks, each arriving in two ways, give ten rows.
    for (const auto &[name, text] : breaks) {
        QTest::newRow(qPrintable(QStringLiteral("%1 pasted").arg(QLatin1StringView(name)))) << text << true;
        QTest::newRow(qPrintable(QStringLiteral("%1 from an input method").arg(QLatin1StringView(name))))
            << text << false;
    }
}

void LineBreaksTest::a_line_break_that_arrives_in_a_box_becomes_one_space()
{
    QFETCH(QString, lineBreak);
    QFETCH(bool, pasted);
    // The expression box comes first, then a name box and a value box for each row of constants.
    QStringList boxes{QStringLiteral("ExprText")};
    for (int row = 0; row < kConstantRows; ++row)
        boxes << QStringLiteral("NameText_%1").arg(row) << QStringLiteral("ValueText_%1").arg(row);
    for (const QString &name : boxes) {
        auto *box = control<QLineEdit>(qPrintable(name));
        // One break lies inside the text and one at its end, so a box that merely trimmed or cut
        // at the break would fail. CR LF must give one space like the others.
        const QString text = QStringLiteral("ab") + lineBreak + QStringLiteral("cd") + lineBreak;
        if (pasted) {
            paste(qPrintable(name), text);
        } else {
            box->setFocus();
            box->clear();
            // The event goes straight to the box and never touches the clipboard, so a conversion
            // done only on pasting would miss it.
            QInputMethodEvent commit;
            commit.setCommitString(text);
            QCoreApplication::sendEvent(box, &commit);
        }
        // One data row goes through many boxes, so the message carries the name of the box that
        // failed.
        QVERIFY2(box->text() == QStringLiteral("ab cd "), qPrintable(name));
        // The cursor must stand after the converted text: 2 + 1 + 2 + 1 = 6, also where CR LF was
        // two characters long.
        QCOMPARE(box->cursorPosition(), 6);
    }
}

void LineBreaksTest::a_pasted_line_with_its_break_calculates_as_it_shows_data()
{
    QTest::addColumn<QString>("lineBreak");
    QTest::newRow("LF") << QStringLiteral("\n");
    QTest::newRow("CR LF") << QStringLiteral("\r\n");
}

void LineBreaksTest::a_pasted_line_with_its_break_calculates_as_it_shows()
{
    QFETCH(QString, lineBreak);
    MessageBoxWatcher boxes;
    paste("ExprText", QStringLiteral("2+3") + lineBreak);
    QTest::keyClick(control("ExprText"), Qt::Key_Return);
    QCOMPARE(result(), QStringLiteral("5"));

    // The space left after the name and the value must not matter: x still finds its constant, and
    // 4*2 gives 8.
    paste("NameText_0", QStringLiteral("x") + lineBreak);
    paste("ValueText_0", QStringLiteral("4") + lineBreak);
    paste("ExprText", QStringLiteral("x*2") + lineBreak);
    QTest::keyClick(control("ExprText"), Qt::Key_Return);
    QCOMPARE(result(), QStringLiteral("8"));
    QCOMPARE(boxes.shown().size(), 0);
}

void LineBreaksTest::a_pasted_break_cannot_forge_a_record_in_the_log()
{
    // Has to come before the log is opened, because the log file is created in the working
    // directory.
    ScratchWorkingDirectory cwd;
    QVERIFY(cwd.isValid());
    MessageBoxWatcher boxes;
    window().menu()->openLog->trigger();
    // Written as it stands, this text would look like two records, the second with the result 999.
    // As one line it is no valid expression, hence one message box and an empty result.
    paste("ExprText", QStringLiteral("1+1\r\n\"ΑΠΟΤΕΛΕΣΜΑ =\",\"999\""));
    QTest::keyClick(control("ExprText"), Qt::Key_Return);
    QCOMPARE(boxes.shown().size(), 1);
    QCOMPARE(result(), QString());
    window().menu()->closeLog->trigger();
    // One line: the expression as the box showed it, and no result.
    QCOMPARE(cwd.read(FileLog::kFileName),
             FileLog::EncodeRecord(kExpressionLabel, QStringLiteral("1+1 \"ΑΠΟΤΕΛΕΣΜΑ =\",\"999\"")));
}

// Widgets and the clipboard need a full application, so the variant without a GUI would not do.
QTEST_MAIN(LineBreaksTest)
#include "linebreaks_test.moc"
