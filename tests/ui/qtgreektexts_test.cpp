/*
 * Installs the Greek texts in the application once, then checks the captions that Qt itself
 * supplies: the edit menus of text boxes and help pages, and the column heads of a file list. The
 * installation runs in initTestCase(), before any widget or model is made, so each one picks up
 * its texts from the start. Shortcuts must come through untranslated.
 */
#include "ui/qtgreektexts.h"

#include <QApplication>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTextBrowser>

#include <memory>

using namespace dalvino;

namespace {

// The captions of a menu without their shortcuts, the separators left out.
QStringList Captions(const QMenu &menu)
{
    // Qt puts the shortcut after a tab in the action's text. Keeping the part before it turns
    // "&Αναίρεση" followed by a tab and "Ctrl+Z" into "&Αναίρεση", with the mnemonic mark left in.
    QStringList captions;
    for (const QAction *action : menu.actions()) {
        if (!action->isSeparator())
            captions << action->text().section(u'\t', 0, 0);
    }
    return captions;
}

} // namespace

class QtGreekTextsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { InstallGreekQtTexts(*QCoreApplication::instance()); }
    void every_text_box_edits_in_greek();
    void the_list_of_files_speaks_greek();
    void shortcut_keys_stay_as_qt_writes_them();
};

void QtGreekTextsTest::every_text_box_edits_in_greek()
{
    // A constants box, which has no menu of its own.
    QLineEdit box;
    // The caller owns the menu that this returns, hence the unique_ptr.
    const std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
    QCOMPARE(Captions(*menu), (QStringList{"&Αναίρεση", "Επα&νάληψη", "Απο&κοπή", "Αντι&γραφή", "&Επικόλληση",
                                           "&Διαγραφή", "Επιλογή ό&λων"}));

    // A help page.
    QTextBrowser page;
    page.setPlainText(QStringLiteral("Οδηγίες"));
    const std::unique_ptr<QMenu> pageMenu(page.createStandardContextMenu());
    // Only two captions are looked for, so other entries in a browser's menu do not matter here.
    QVERIFY(Captions(*pageMenu).contains(QStringLiteral("Αντι&γραφή")));
    QVERIFY(Captions(*pageMenu).contains(QStringLiteral("Επιλογή ό&λων")));
}

void QtGreekTextsTest::the_list_of_files_speaks_greek()
{
    QFileSystemModel files;
    QCOMPARE(files.myComputer().toString(), QStringLiteral("Υπολογιστής"));
    QStringList heads;
    for (int column = 0; column < 4; ++column)
        heads << files.headerData(column, Qt::Horizontal).toString();
    QCOMPARE(heads, (QStringList{"Όνομα", "Μέγεθος", "Είδος", "Τροποποίηση"}));
}

void QtGreekTextsTest::shortcut_keys_stay_as_qt_writes_them()
{
    QLineEdit box;
    const std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
    // Undo comes first in the menu, and its text ends with the tab and the shortcut that
    // Captions() cuts off.
    QVERIFY(menu->actions().first()->text().endsWith(QStringLiteral("\tCtrl+Z")));
    QCOMPARE(QKeySequence(QKeySequence::Copy).toString(QKeySequence::NativeText), QStringLiteral("Ctrl+C"));
}

QTEST_MAIN(QtGreekTextsTest)
#include "qtgreektexts_test.moc"
