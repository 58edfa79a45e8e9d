/*
 * Pins down how the main window looks and behaves right after it opens: captions, position and
 * size of the controls, fonts, tab order, menus and starting state. Every test, and every row of a
 * test with data, gets a newly opened window, so text typed or focus moved in one cannot reach the
 * next. Controls are looked up by object name, which makes those names part of what is tested. The
 * pixel positions hold for a 96 dpi screen only, while the conversion from twips is also checked
 * on its own at higher densities.
 */
#include "ui/frmdalvino.h"
#include "ui/mainmenu.h"
#include "ui/twips.h"
#include "ui/uitesthelpers.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>

using namespace dalvino;
using dalvino::test::MessageBoxWatcher;
using dalvino::test::ScratchWorkingDirectory;

// QObject has to be the first base for moc to accept the class; the fixture is a plain second base
// that lends its protected window() and control().
class WindowLayoutTest : public QObject, private dalvino::test::WindowFixture {
    Q_OBJECT
private slots:
    void init() { QVERIFY(open()); }
    void cleanup() { close(); }

    void controls_carry_their_names_and_captions_data();
    void controls_carry_their_names_and_captions();
    void window_has_its_title_and_a_fixed_size_without_minimize_or_maximize();
    void twips_become_pixels_at_the_screen_density_data();
    void twips_become_pixels_at_the_screen_density();
    void client_area_and_controls_lie_where_the_twips_put_them_at_96_dpi_data();
    void client_area_and_controls_lie_where_the_twips_put_them_at_96_dpi();
    void fonts_name_courier_new_with_a_monospace_fallback_data();
    void fonts_name_courier_new_with_a_monospace_fallback();
    void result_box_is_light_yellow_read_only_and_copyable();
    void starts_with_one_space_in_the_first_name_focus_in_the_expression_and_marks_on_full_and_closed();
    void tab_walks_the_controls_row_by_row_then_button_then_result();
    void menu_bar_holds_three_menus_and_the_end_command_data();
    void menu_bar_holds_three_menus_and_the_end_command();
};

void WindowLayoutTest::controls_carry_their_names_and_captions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("caption");
    QTest::newRow("Label2_0") << "Label2_0" << "QLabel" << "ΠΑΡΑΣΤΑΣΗ";
    QTest::newRow("ExprText") << "ExprText" << "QLineEdit" << "";
    QTest::newRow("CmdEvaluate") << "CmdEvaluate" << "QPushButton" << "ΥΠΟΛΟΓΙΣΜΟΣ";
    QTest::newRow("Label2_1") << "Label2_1" << "QLabel" << "ΑΠΟΤΕΛΕΣΜΑ";
    QTest::newRow("txtResult") << "txtResult" << "QLineEdit" << "";
    QTest::newRow("Frame1") << "Frame1" << "QGroupBox" << " ΣΤΑΘΕΡΕΣ ";
    QTest::newRow("Label1_0") << "Label1_0" << "QLabel" << "ΟΝΟΜΑΣΙΑ";
    QTest::newRow("Label1_1") << "Label1_1" << "QLabel" << " ΤΙΜΗ";
    for (int row = 0; row < kConstantRows; ++row) {
        const QString name = QStringLiteral("NameText_%1").arg(row);
        const QString value = QStringLiteral("ValueText_%1").arg(row);
        // The first name box is the one that starts with a space instead of empty, as the test of
        // the starting state also expects.
        QTest::newRow(qPrintable(name)) << name << "QLineEdit" << (row == 0 ? " " : "");
        QTest::newRow(qPrintable(value)) << value << "QLineEdit" << "";
    }
}

void WindowLayoutTest::controls_carry_their_names_and_captions()
{
    QFETCH(QString, name);
    QFETCH(QString, className);
    QFETCH(QString, caption);
    // Collects every match instead of taking the first, so a second control with the same name
    // fails the test too.
    const QList<QWidget *> found = window().findChildren<QWidget *>(name);
    QCOMPARE(found.size(), 1);
    QWidget *widget = found.first();
    QVERIFY(widget->inherits(className.toLatin1().constData()));
    // The caption lives in a different property for each class: text for labels, buttons and line
    // edits, title for the group box.
    QString shown;
    if (auto *label = qobject_cast<QLabel *>(widget))
        shown = label->text();
    else if (auto *button = qobject_cast<QPushButton *>(widget))
        shown = button->text();
    else if (auto *frame = qobject_cast<QGroupBox *>(widget))
        shown = frame->title();
    else if (auto *box = qobject_cast<QLineEdit *>(widget))
        shown = box->text();
    QCOMPARE(shown, caption);
    // The part "Text_" with its underscore picks out NameText_0 or ValueText_4 but not ExprText or
    // txtResult. Controls outside the frame sit in a parent that has no object name.
    const bool inFrame = name.startsWith(u"Label1") || name.contains(u"Text_");
    QCOMPARE(widget->parentWidget()->objectName(), inFrame ? QStringLiteral("Frame1") : QString());
    if (name.contains(u"Text_"))
        QCOMPARE(qobject_cast<QLineEdit *>(widget)->alignment(), Qt::AlignCenter);
}

void WindowLayoutTest::window_has_its_title_and_a_fixed_size_without_minimize_or_maximize()
{
    QCOMPARE(window().objectName(), QStringLiteral("frmdalvino"));
    QCOMPARE(window().windowTitle(), QStringLiteral("ΝΤΑΛΒΙΝΟ ΑΣΦΑΛΙΣΤΙΚΩΝ"));
    // Equal minimum and maximum sizes are what fix the window: the resize further down is clamped
    // back to the old size.
    QCOMPARE(window().minimumSize(), window().maximumSize());
    const Qt::WindowFlags flags = window().windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    const QSize before = window().size();
    window().resize(before + QSize(100, 100));
    QCOMPARE(window().size(), before);
}

void WindowLayoutTest::twips_become_pixels_at_the_screen_density_data()
{
    QTest::addColumn<qreal>("dpi");
    QTest::addColumn<QRect>("client");
    // A twip is 1/1440 inch, so pixels are twips * dpi / 1440. At 96 dpi, 990 gives 66 and 4785
    // gives 319.
    QTest::newRow("96 dpi") << 96.0 << QRect(66, 133, 280, 319);
    // Here 12 twips make a pixel: 990 gives 82.5, rounded up to 83, 1995 gives 166.25, rounded
    // down to 166, and 4785 gives 398.75, so 399.
    QTest::newRow("120 dpi") << 120.0 << QRect(83, 166, 350, 399);
    // Ten twips a pixel put two measures exactly on a half, 199.5 and 478.5; both must go up, to
    // 200 and 479.
    QTest::newRow("144 dpi") << 144.0 << QRect(99, 200, 420, 479);
}

void WindowLayoutTest::twips_become_pixels_at_the_screen_density()
{
    QFETCH(qreal, dpi);
    QFETCH(QRect, client);
    QCOMPARE(TwipsToPixels(990, 1995, 4200, 4785, ScreenDpi{dpi, dpi}), client);
}

void WindowLayoutTest::client_area_and_controls_lie_where_the_twips_put_them_at_96_dpi_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("pixels");
    // 15 twips a pixel, each measure rounded to the nearest pixel.
    QTest::newRow("Label2_0") << "Label2_0" << QRect(88, 8, 73, 17);
    QTest::newRow("ExprText") << "ExprText" << QRect(16, 24, 241, 25);
    QTest::newRow("CmdEvaluate") << "CmdEvaluate" << QRect(80, 56, 97, 25);
    QTest::newRow("Label2_1") << "Label2_1" << QRect(24, 96, 81, 17);
    QTest::newRow("txtResult") << "txtResult" << QRect(20, 112, 241, 25);
    QTest::newRow("Frame1") << "Frame1" << QRect(32, 144, 193, 153);
    // Positions count from the parent's corner. This label is inside Frame1, so its 16,16 lies at
    // 48,160 in the client area.
    QTest::newRow("Label1_0") << "Label1_0" << QRect(16, 16, 57, 17);
    QTest::newRow("Label1_1") << "Label1_1" << QRect(112, 16, 33, 17);
    QTest::newRow("NameText_0") << "NameText_0" << QRect(16, 32, 57, 19);
    QTest::newRow("ValueText_0") << "ValueText_0" << QRect(80, 32, 105, 19);
    // Constant rows are 24 pixels apart, so the fifth starts at 32 + 4 * 24 = 128.
    QTest::newRow("NameText_4") << "NameText_4" << QRect(16, 128, 57, 19);
    QTest::newRow("ValueText_4") << "ValueText_4" << QRect(80, 128, 105, 19);
}

void WindowLayoutTest::client_area_and_controls_lie_where_the_twips_put_them_at_96_dpi()
{
    QFETCH(QString, name);
    QFETCH(QRect, pixels);
    QScreen *screen = window().screen();
    // The expected pixels hold at this density alone, so another one is reported here and not as a
    // misplaced control.
    QCOMPARE(screen->logicalDotsPerInchX(), 96.0);
    QCOMPARE(screen->logicalDotsPerInchY(), 96.0);

    QWidget *client = window().centralWidget();
    QCOMPARE(client->size(), QSize(280, 319));
    // The client area itself, not the window frame, has to start at this point of the screen: 990
    // / 15 and 1995 / 15 twips.
    QCOMPARE(client->mapToGlobal(QPoint(0, 0)), QPoint(66, 133));
    // bottom() is the last pixel row inside the menu bar, so the strict comparison still lets the
    // client area begin directly beneath it.
    QVERIFY(window().menuBar()->geometry().bottom() < client->y());

    QWidget *widget = window().findChild<QWidget *>(name);
    QVERIFY(widget);
    QCOMPARE(widget->geometry(), pixels);
}

void WindowLayoutTest::fonts_name_courier_new_with_a_monospace_fallback_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<qreal>("points");
    QTest::addColumn<bool>("bold");
    QTest::newRow("Label2_0") << "Label2_0" << 10.5 << true;
    QTest::newRow("ExprText") << "ExprText" << 12.0 << false;
    QTest::newRow("txtResult") << "txtResult" << 12.0 << false;
}

void WindowLayoutTest::fonts_name_courier_new_with_a_monospace_fallback()
{
    QFETCH(QString, name);
    QFETCH(qreal, points);
    QFETCH(bool, bold);
    const QFont font = window().findChild<QWidget *>(name)->font();
    // family() returns the name asked for, even on a machine without that font.
    QCOMPARE(font.family(), QStringLiteral("Courier New"));
    QCOMPARE(font.styleHint(), QFont::Monospace);
    QCOMPARE(font.pointSizeF(), points);
    QCOMPARE(font.bold(), bold);
    // QFontInfo describes the font really in use, so this is the check that the fallback is
    // monospaced as well.
    QVERIFY(QFontInfo(font).fixedPitch());
}

void WindowLayoutTest::result_box_is_light_yellow_read_only_and_copyable()
{
    auto *box = control<QLineEdit>("txtResult");
    QCOMPARE(box->palette().color(QPalette::Base), QColor(255, 255, 192));
    QVERIFY(box->isReadOnly());
    // Read-only stops the user's typing but not setText, which is how the program can still show a
    // result. The keys sent next must therefore leave the text as it is.
    box->setText(QStringLiteral("19.3196"));
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("77"));
    QCOMPARE(box->text(), QStringLiteral("19.3196"));
    box->selectAll();
    QCOMPARE(box->selectedText(), QStringLiteral("19.3196"));
    // copy() takes only the selected text, hence the selectAll before it.
    box->copy();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("19.3196"));
}

void WindowLayoutTest::starts_with_one_space_in_the_first_name_focus_in_the_expression_and_marks_on_full_and_closed()
{
    QCOMPARE(QApplication::focusWidget(), control("ExprText"));
    QCOMPARE(control<QLineEdit>("NameText_0")->text(), QStringLiteral(" "));
    // The first and last rows stand for the rows between them; the first name box is left out
    // because of its space.
    for (const char *name : {"ExprText", "txtResult", "NameText_1", "NameText_4", "ValueText_0", "ValueText_4"})
        QVERIFY2(control<QLineEdit>(name)->text().isEmpty(), name);
    MainMenu *menu = window().menu();
    QVERIFY(menu->showInFull->isChecked());
    QVERIFY(!menu->roundToThreeDecimals->isChecked());
    QVERIFY(menu->closeLog->isChecked());
    QVERIFY(!menu->openLog->isChecked());
    // The menu marks and the calculator's own state are checked separately, since a mark alone
    // would not show which mode is in force.
    QCOMPARE(window().calculator().roundMode(), RoundMode::Full);
    QVERIFY(!window().calculator().LogOpen());
}

void WindowLayoutTest::tab_walks_the_controls_row_by_row_then_button_then_result()
{
    // Focus starts in ExprText, so that name comes last: ten boxes, the button and the result make
    // twelve steps, and the thirteenth Tab closes the circle.
    const QStringList expected{
        "NameText_0", "ValueText_0", "NameText_1", "ValueText_1", "NameText_2", "ValueText_2",
        "NameText_3", "ValueText_3", "NameText_4", "ValueText_4", "CmdEvaluate", "txtResult", "ExprText"};
    QStringList walked;
    for (qsizetype step = 0; step < expected.size(); ++step) {
        // The key goes to whichever widget has the focus at that moment, so each step continues
        // from where the last one ended.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(walked, expected);
}

void WindowLayoutTest::menu_bar_holds_three_menus_and_the_end_command_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QStringList>("captions");
    QTest::newRow("help") << "help" << "ΒΟΗΘΕΙΑ" << QStringList{"odigies", "ranta", "genika", "ergaleia"}
                          << QStringList{"ΟΔΗΓΙΕΣ", "ΡΑΝΤΕΣ", "ΓΕΝΙΚΑ", "ΕΡΓΑΛΕΙΑ"};
    QTest::newRow("prosegisi") << "prosegisi" << "ΠΡΟΣΕΓΓΙΣΗ" << QStringList{"tria", "anotou3"}
                               << QStringList{"ΜΕΧΡΙ 3 ΨΗΦΙΑ", "ΑΝΩ ΤΩΝ 3 ΨΗΦΙΩΝ"};
    // After a separator (no name, no caption), the history, the table and
    // the technical basis.
    QTest::newRow("mnkatagrafi") << "mnkatagrafi" << "ΚΑΤΑΓΡΑΦΗ"
                                 << QStringList{"mnanoigma", "mnkleisimo", "", "istoriko", "pinakas", "vasi"}
                                 << QStringList{"ΑΡΧΕΙΟ ΑΝΟΙΚΤΟ (katagrafi.txt)", "ΑΡΧΕΙΟ ΚΛΕΙΣΤΟ", "",
                                                "ΙΣΤΟΡΙΚΟ…", "ΠΙΝΑΚΑΣ ΤΙΜΩΝ…", "ΤΕΧΝΙΚΗ ΒΑΣΗ…"};
    // The lists stay empty because this entry has no menu, and the test returns before it would
    // compare them.
    QTest::newRow("telos") << "telos" << "ΤΕΛΟΣ" << QStringList{} << QStringList{};
}

void WindowLayoutTest::menu_bar_holds_three_menus_and_the_end_command()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QStringList, items);
    QFETCH(QStringList, captions);
    const QList<QAction *> bar = window().menuBar()->actions();
    QCOMPARE(bar.size(), 4);
    const QStringList order{"help", "prosegisi", "mnkatagrafi", "telos"};
    // The expected position picks the entry, so its caption also proves the order of the bar:
    // prosegisi must be the second entry. A new data row needs its name in this list, as indexOf
    // gives -1 otherwise.
    QAction *entry = bar.at(order.indexOf(name));
    QCOMPARE(entry->text(), caption);
    if (name == u"telos") {
        QCOMPARE(entry->objectName(), name);
        QCOMPARE(entry->menu(), nullptr);
        QVERIFY(!entry->isCheckable());
        return;
    }
    QMenu *menu = entry->menu();
    QVERIFY(menu);
    QCOMPARE(menu->objectName(), name);
    QStringList names;
    QStringList texts;
    for (QAction *item : menu->actions()) {
        names << item->objectName();
        texts << item->text();
        // Only the two pairs that show a state carry check marks.
        const QStringList checkable{"tria", "anotou3", "mnanoigma", "mnkleisimo"};
        // A separator has an empty name, which is not in the list, so it must not be checkable
        // either.
        QCOMPARE(item->isCheckable(), checkable.contains(item->objectName()));
    }
    // Comparing whole lists catches a missing, extra or moved item, and the empty strings fix the
    // place of the separator.
    QCOMPARE(names, items);
    QCOMPARE(texts, captions);
}

QTEST_MAIN(WindowLayoutTest)
#include "windowlayout_test.moc"
