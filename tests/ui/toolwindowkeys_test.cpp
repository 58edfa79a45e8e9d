/*
 * Works the history and the table window through key presses and checks closing, moving the focus,
 * pressing buttons, copying and recalling entries. The tests open a window with its shortcut from
 * the main window's expression box, then send keys to a chosen control inside it. The tool window
 * has to be the active one first, as focus and shortcuts depend on it, so the opening helper waits
 * for that.
 */
#include "ui/frmdalvino.h"
#include "ui/history/history.h"
#include "ui/history/historywindow.h"
#include "ui/mainmenu.h"
#include "ui/table/agetablewindow.h"
#include "ui/toolwindows.h"
#include "ui/uitesthelpers.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFile>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>

using namespace dalvino;
using dalvino::test::MessageBoxWatcher;

// The history and the table window by keyboard alone.
class ToolWindowKeysTest : public QObject, private dalvino::test::WindowFixture {
    Q_OBJECT
private slots:
    void init();
    void cleanup() { close(); }

    void escape_and_ctrl_w_close_each_tool_window_data();
    void escape_and_ctrl_w_close_each_tool_window();
    void tab_and_shift_tab_leave_the_table();
    void enter_on_a_focused_button_presses_it_data();
    void enter_on_a_focused_button_presses_it();
    void ctrl_c_copies_the_selected_rows_or_every_row_wherever_the_focus_is();
    void ctrl_h_and_the_history_keys_work_in_the_table_window();
    void ctrl_or_shift_with_enter_in_the_table_window_calculates_nothing_data();
    void ctrl_or_shift_with_enter_in_the_table_window_calculates_nothing();

private:
    QWidget *openTool(bool table);
    AgeTableWindow *tableWindow() const { return window().tools()->ageTableWindow(); }
    // Boxes are numbered from 0 in their object names. The table window must be open.
    QLineEdit *tableBox(int row) const
    {
        return tableWindow()->findChild<QLineEdit *>(QStringLiteral("expression_%1").arg(row));
    }
    // Enter in the main window's box also puts the expression in the history, which the tests of
    // the history keys and of the clear button need.
    void calculate(const QString &expression)
    {
        type("ExprText", expression);
        QTest::keyClick(control("ExprText"), Qt::Key_Return);
    }
};

// The history must start empty: one test counts its entries after a single calculation.
void ToolWindowKeysTest::init()
{
    QFile::remove(History::DefaultFilePath());
    QVERIFY(open());
}

// Gives null if a step fails or takes too long, so callers check the result. It leaves l(x) typed
// in the main window without calculating it there, and so adds nothing to the history.
QWidget *ToolWindowKeysTest::openTool(bool table)
{
    window().activateWindow();
    // Shortcuts act in the active window, so the key below would be lost if it came too early.
    if (!QTest::qWaitForWindowActive(&window()))
        return nullptr;
    type("ExprText", QStringLiteral("l(x)"));
    QTest::keyClick(control("ExprText"), table ? Qt::Key_T : Qt::Key_H, Qt::ControlModifier);
    QWidget *tool = table ? static_cast<QWidget *>(window().tools()->ageTableWindow())
                          : static_cast<QWidget *>(window().tools()->historyWindow());
    if (!tool || !QTest::qWaitForWindowExposed(tool))
        return nullptr;
    // As the user's click on it would; offscreen the main window may keep
    // the activation.
    tool->activateWindow();
    // Activation comes from the window system some time after the request, hence the wait. Setting
    // the focus in a window that is not active would not give it the keyboard.
    return QTest::qWaitFor([tool] { return QApplication::activeWindow() == tool; }) ? tool : nullptr;
}

void ToolWindowKeysTest::escape_and_ctrl_w_close_each_tool_window_data()
{
    QTest::addColumn<bool>("table");
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<QString>("focus"); // the control that holds the focus
    // The last column is the object name of the control that gets the key. Escape is tried in the
    // box, the grid and the graph, since a control may keep a key for itself before the window
    // sees it.
    QTest::newRow("history, Escape") << false << QKeySequence(Qt::Key_Escape) << "entries";
    QTest::newRow("history, Ctrl+W") << false << QKeySequence(Qt::CTRL | Qt::Key_W) << "entries";
    QTest::newRow("table, Escape in the expression") << true << QKeySequence(Qt::Key_Escape) << "expression_0";
    QTest::newRow("table, Ctrl+W in the expression") << true << QKeySequence(Qt::CTRL | Qt::Key_W) << "expression_0";
    QTest::newRow("table, Escape in the table") << true << QKeySequence(Qt::Key_Escape) << "table";
    QTest::newRow("table, Escape in the graph") << true << QKeySequence(Qt::Key_Escape) << "chart";
}

void ToolWindowKeysTest::escape_and_ctrl_w_close_each_tool_window()
{
    QFETCH(bool, table);
    QFETCH(QKeySequence, key);
    QFETCH(QString, focus);
    QWidget *tool = openTool(table);
    QVERIFY(tool);
    auto *focused = tool->findChild<QWidget *>(focus);
    QVERIFY(focused);
    focused->setFocus();
    QTest::keySequence(focused, key);
    // Retried for a while, because a window may be destroyed later than the key press that closes
    // it. The tools give null once it is gone.
    QTRY_VERIFY(table ? !window().tools()->ageTableWindow() : !window().tools()->historyWindow());
    // The key closes the tool window and leaves the main window open.
    QVERIFY(window().isVisible());
}

void ToolWindowKeysTest::tab_and_shift_tab_leave_the_table()
{
    QVERIFY(openTool(true));
    auto *table = tableWindow()->findChild<QTableView *>(QStringLiteral("table"));
    // By default a QTableView uses Tab and Shift+Tab to walk through its cells, which would trap a
    // keyboard user in the grid. Both directions are tried.
    for (Qt::KeyboardModifiers modifiers : {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ShiftModifier)}) {
        table->setFocus();
        table->setCurrentIndex(table->model()->index(3, 1));
        QTest::keyClick(table, Qt::Key_Tab, modifiers);
        QWidget *now = QApplication::focusWidget();
        QVERIFY(now != table);
        QVERIFY(tableWindow()->isAncestorOf(now));
        // The cell is the last of its row, so a Tab that walked the cells would have gone on to
        // row 4.
        QCOMPARE(table->currentIndex().row(), 3);
    }
}

void ToolWindowKeysTest::enter_on_a_focused_button_presses_it_data()
{
    QTest::addColumn<bool>("table");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("opens"); // the kind of modal window the button opens
    // The clear button opens a question and the other two a file dialog. The class name of the
    // dialog tells that the right button was pressed.
    QTest::newRow("ΚΑΘΑΡΙΣΜΟΣ") << false << "clear" << "QMessageBox";
    QTest::newRow("ΑΠΟΘΗΚΕΥΣΗ…") << true << "save" << "QFileDialog";
    QTest::newRow("ΕΙΚΟΝΑ…") << true << "picture" << "QFileDialog";
}

void ToolWindowKeysTest::enter_on_a_focused_button_presses_it()
{
    QFETCH(bool, table);
    QFETCH(QString, button);
    QFETCH(QString, opens);
    // Gives the history its one entry, so that there is something to clear.
    calculate(QStringLiteral("2+3"));
    QWidget *tool = openTool(table);
    QVERIFY(tool);
    auto *pressed = tool->findChild<QPushButton *>(button);
    QVERIFY(pressed && pressed->isEnabled());
    pressed->setFocus();
    QString opened;
    QTimer answer;
    // The key press below does not return while a modal dialog is open. The timer fires inside the
    // dialog's own event loop, notes its class and refuses it. It repeats because the dialog may
    // not be up at the first tick.
    connect(&answer, &QTimer::timeout, this, [&] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            opened = QString::fromLatin1(dialog->metaObject()->className());
            dialog->reject();
        }
    });
    answer.start(5);
    QTest::keyClick(pressed, Qt::Key_Return);
    // If the button opened nothing, the text is still empty and the comparison fails.
    QCOMPARE(opened, opens);
    // Refused, the question leaves the history as it was.
    if (!table)
        QCOMPARE(window().tools()->history().entries().size(), 1);
}

void ToolWindowKeysTest::ctrl_c_copies_the_selected_rows_or_every_row_wherever_the_focus_is()
{
    QVERIFY(openTool(true));
    tableBox(1)->setText(QStringLiteral("x*2"));
    // Ages 0 to 3, and two expressions with the x*2 above.
    tableWindow()->findChild<QSpinBox *>(QStringLiteral("toAge"))->setValue(3);
    tableWindow()->calculate();
    QClipboard *clipboard = QGuiApplication::clipboard();

    // At once after Ctrl+T the focus is in the expression box, nothing selected.
    const QStringList lines = tableWindow()->tableAsTsv().split(u'\n');
    QCOMPARE(lines.size(), 6); // the header, four ages and the end of the last line
    QVERIFY(lines[0] == QStringLiteral("x\tl(x)\tx*2") && lines[3].endsWith(QStringLiteral("\t4")));
    tableBox(0)->setFocus();
    clipboard->clear();
    QTest::keyClick(tableBox(0), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard->text(), lines.join(u'\n'));

    auto *table = tableWindow()->findChild<QTableView *>(QStringLiteral("table"));
    // Rows widens the selection from one cell to its row, and Select adds to what is selected
    // instead of replacing it. Row 3 is taken before row 1 on purpose.
    table->selectionModel()->select(table->model()->index(3, 0),
                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
    table->selectionModel()->select(table->model()->index(1, 0),
                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
    for (QWidget *focus : {static_cast<QWidget *>(table), static_cast<QWidget *>(tableBox(2))}) {
        focus->setFocus();
        clipboard->clear();
        QTest::keyClick(focus, Qt::Key_C, Qt::ControlModifier);
        // In the order of the table, whatever the order of selecting.
        QCOMPARE(clipboard->text(), QStringList({lines[0], lines[2], lines[4], QString()}).join(u'\n'));
    }

    // Text selected in a box is the box's to copy.
    tableBox(1)->setFocus();
    // Rows 1 and 3 are still selected in the grid, yet the x of x*2 is what must be copied.
    tableBox(1)->setSelection(0, 1);
    QTest::keyClick(tableBox(1), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(clipboard->text(), QStringLiteral("x"));
}

void ToolWindowKeysTest::ctrl_h_and_the_history_keys_work_in_the_table_window()
{
    {
        MessageBoxWatcher watcher; // x has no value in the main window
        // Both calculations fail, and the recall below shows that failed expressions enter the
        // history too.
        calculate(QStringLiteral("a(x)"));
        calculate(QStringLiteral("q(x)"));
    }
    QVERIFY(openTool(true));
    // The first box, filled from the main window, and one that starts empty must recall alike.
    for (int row : {0, 3}) {
        QLineEdit *box = tableBox(row);
        box->setFocus();
        box->setText(QStringLiteral("typed"));
        // Up goes from the newest entry, q(x), to the older a(x). Two steps down lead past the
        // newest back to the text typed before, which must not be lost.
        QTest::keyClick(box, Qt::Key_Up);
        QCOMPARE(box->text(), QStringLiteral("q(x)"));
        QTest::keyClick(box, Qt::Key_Up);
        QCOMPARE(box->text(), QStringLiteral("a(x)"));
        QTest::keyClick(box, Qt::Key_Down);
        QTest::keyClick(box, Qt::Key_Down);
        QCOMPARE(box->text(), QStringLiteral("typed"));
    }
    // Makes sure that the window found after Ctrl+H was opened by that key.
    QVERIFY(!window().tools()->historyWindow());
    QTest::keyClick(tableBox(0), Qt::Key_H, Qt::ControlModifier);
    QVERIFY(window().tools()->historyWindow());
    QVERIFY(QTest::qWaitForWindowExposed(window().tools()->historyWindow()));
}

void ToolWindowKeysTest::ctrl_or_shift_with_enter_in_the_table_window_calculates_nothing_data()
{
    // Held as an int, which Qt Test can store without more ado, and turned back into modifiers at
    // the key press.
    QTest::addColumn<int>("modifier");
    QTest::newRow("Ctrl+Return") << int(Qt::ControlModifier);
    QTest::newRow("Shift+Return") << int(Qt::ShiftModifier);
}

void ToolWindowKeysTest::ctrl_or_shift_with_enter_in_the_table_window_calculates_nothing()
{
    QFETCH(int, modifier);
    QVERIFY(openTool(true));
    QLineEdit *box = tableBox(0);
    box->setFocus();
    box->setText(QStringLiteral("D(x)"));
    QTest::keyClick(box, Qt::Key_Return, Qt::KeyboardModifiers(modifier));
    // The columns keep the expression of the last calculation and not the text in the box, so l(x)
    // here means that nothing was calculated.
    QCOMPARE(tableWindow()->columns().front().expression, QStringLiteral("l(x)"));
    // A plain Enter does.
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(tableWindow()->columns().front().expression, QStringLiteral("D(x)"));
}

// Supplies the main() and the QApplication; the .moc include serves the Q_OBJECT class defined
// above.
QTEST_MAIN(ToolWindowKeysTest)
#include "toolwindowkeys_test.moc"
