/*
 * Exercises the Greek save and open file dialogs from two sides. The dialogs made by the Create
 * functions are inspected without being shown, for their labels, filters and starting folder. The
 * Ask functions return only once the dialog is done with, so a timer started beforehand plays the
 * user from inside their event loop. Where a file would be replaced, a message box watcher, also
 * set up beforehand, answers the question and records what it said.
 */
#include "ui/filedialogs.h"
#include "ui/uitesthelpers.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QAbstractProxyModel>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <memory>

using namespace dalvino;
using dalvino::test::MessageBoxWatcher;

// Qt Test runs the private slots in the order declared. A slot whose name ends in _data fills the
// rows for the slot of the same name without that ending, so the two must be renamed together.
class FileDialogsTest : public QObject {
    Q_OBJECT
private slots:
    void the_dialog_is_qt_s_own_with_greek_labels();
    void a_name_without_suffix_gets_the_chosen_kind_s();
    void an_existing_file_is_replaced_only_after_a_greek_yes_data();
    void an_existing_file_is_replaced_only_after_a_greek_yes();
    void the_open_dialog_has_the_same_greek_labels_and_gives_the_chosen_file();

private:
    // Runs `answer` on each file dialog that opens, as the user would.
    static void AnswerDialogs(QTimer &timer, std::function<void(QFileDialog *)> answer);
};

// Must be called before the blocking Ask call, and the timer must outlive that call. The answer
// runs again on every tick that finds a visible file dialog, so it has to close the dialog or cope
// with being called twice.
void FileDialogsTest::AnswerDialogs(QTimer &timer, std::function<void(QFileDialog *)> answer)
{
    // The answer is captured by value because this function returns long before the first tick.
    // Whatever the answer itself captures by reference must live as long as the timer.
    QObject::connect(&timer, &QTimer::timeout, [answer] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        // The cast gives null when no modal widget is open or when it is a message box, so ticks
        // during the overwrite question do nothing.
        if (dialog && dialog->isVisible())
            answer(dialog);
    });
    timer.start(5);
}

void FileDialogsTest::the_dialog_is_qt_s_own_with_greek_labels()
{
    QTemporaryDir dir;
    // The dialog is made without a parent, so the test owns it and deletes it through the pointer.
    const std::unique_ptr<QFileDialog> dialog(
        CreateSaveDialog(nullptr, QStringLiteral("ΑΠΟΘΗΚΕΥΣΗ"), dir.filePath(QStringLiteral("pinakas.csv")),
                         {{QStringLiteral("Πίνακας CSV"), QStringLiteral("csv")}}));
    // The heading model and the button looked up further down exist as Qt objects only in Qt's own
    // dialog, not in the platform's.
    QVERIFY(dialog->testOption(QFileDialog::DontUseNativeDialog));
    // The question is ours, in Greek, not Qt's English one.
    QVERIFY(dialog->testOption(QFileDialog::DontConfirmOverwrite));
    QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
    const QList<std::pair<QFileDialog::DialogLabel, QString>> labels{
        {QFileDialog::LookIn, "Φάκελος:"},
        {QFileDialog::FileName, "Όνομα αρχείου:"},
        {QFileDialog::FileType, "Είδος αρχείου:"},
        {QFileDialog::Accept, "Αποθήκευση"},
        {QFileDialog::Reject, "Άκυρο"}};
    for (const auto &[label, text] : labels)
        QCOMPARE(dialog->labelText(label), text);
    // The filter is put together from the pair given above: the description, then the suffix as a
    // pattern in brackets.
    QCOMPARE(dialog->nameFilters(), QStringList{"Πίνακας CSV (*.csv)"});
    // The list's heads too, which Qt's dialog has no label for.
    QStringList heads;
    // The headings are read through the proxy model, which is what the dialog's list shows. The
    // columns are name, size, kind and date of change.
    for (int column = 0; column < 4; ++column)
        heads << dialog->proxyModel()->headerData(column, Qt::Horizontal).toString();
    QCOMPARE(heads, (QStringList{"Όνομα", "Μέγεθος", "Είδος", "Τροποποίηση"}));
    // The button is found by the object name Qt gives it inside the dialog, so this line depends
    // on Qt keeping that name.
    QCOMPARE(dialog->findChild<QToolButton *>(QStringLiteral("toParentButton"))->toolTip(),
             QStringLiteral("Ένας φάκελος πάνω"));
    // Only the folder part of the suggested path counts here. Both sides go through QDir so that
    // they are compared in the same form.
    QCOMPARE(dialog->directory().absolutePath(), QDir(dir.path()).absolutePath());
}

// The proposal is a.png, the user changes the kind to SVG and gives the name grafima, and the path
// must come back as grafima.svg: the suffix follows the kind chosen last, not the proposal.
void FileDialogsTest::a_name_without_suffix_gets_the_chosen_kind_s()
{
    QTemporaryDir dir;
    QTimer timer;
    AnswerDialogs(timer, [&dir](QFileDialog *dialog) {
        dialog->selectNameFilter(QStringLiteral("Εικόνα SVG (*.svg)"));
        // Selecting a filter from code does not send this signal, which Qt sends when the user
        // picks one, so the test sends it itself.
        emit dialog->filterSelected(QStringLiteral("Εικόνα SVG (*.svg)"));
        dialog->selectFile(dir.filePath(QStringLiteral("grafima")));
        // QFileDialog declares accept as protected, so it is called by name through the
        // meta-object.
        QMetaObject::invokeMethod(dialog, "accept");
    });
    const QString path = AskWhereToSave(nullptr, QStringLiteral("ΑΠΟΘΗΚΕΥΣΗ"), dir.filePath(QStringLiteral("a.png")),
                                        {{QStringLiteral("Εικόνα PNG"), QStringLiteral("png")},
                                         {QStringLiteral("Εικόνα SVG"), QStringLiteral("svg")}});
    QCOMPARE(path, dir.filePath(QStringLiteral("grafima.svg")));
}

void FileDialogsTest::an_existing_file_is_replaced_only_after_a_greek_yes_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("Ναι") << true;
    QTest::newRow("Όχι, then the dialog again, then Άκυρο") << false;
}

// With yes, one dialog and one question give back the path. With no, the file dialog must come
// back, and cancelling it then gives an empty path.
void FileDialogsTest::an_existing_file_is_replaced_only_after_a_greek_yes()
{
    QFETCH(bool, yes);
    QTemporaryDir dir;
    const QString existing = dir.filePath(QStringLiteral("pinakas.csv"));
    QFile file(existing);
    // An empty file is enough, since only its existence raises the question.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    int shown = 0;
    QTimer timer;
    AnswerDialogs(timer, [&](QFileDialog *dialog) {
        ++shown;
        if (shown == 1) {
            dialog->selectFile(existing);
            QMetaObject::invokeMethod(dialog, "accept");
        } else {
            // Ends the second dialog. Accepting the same name again would only raise the question
            // again.
            dialog->reject();
        }
    });
    MessageBoxWatcher watcher;
    watcher.answer(yes ? QMessageBox::Yes : QMessageBox::No);
    const QString path = AskWhereToSave(nullptr, QStringLiteral("ΑΠΟΘΗΚΕΥΣΗ"), existing,
                                        {{QStringLiteral("Πίνακας CSV"), QStringLiteral("csv")}});
    QCOMPARE(watcher.shown().size(), 1);
    const MessageBoxWatcher::Shown &question = watcher.shown().first();
    QVERIFY(question.text.contains(QStringLiteral("υπάρχει ήδη")));
    QVERIFY(question.text.contains(QDir::toNativeSeparators(existing)));
    // No is the default, so pressing Enter without reading keeps the file.
    QCOMPARE(question.defaultButtonText, QStringLiteral("Όχι"));
    QCOMPARE(path, yes ? existing : QString());
    // Two showings after a no prove that the user was brought back to the dialog and not dropped
    // out of it.
    QCOMPARE(shown, yes ? 1 : 2);
}

void FileDialogsTest::the_open_dialog_has_the_same_greek_labels_and_gives_the_chosen_file()
{
    QTemporaryDir dir;
    const QStringList filters{QStringLiteral("Κείμενο (*.csv *.txt)"), QStringLiteral("Όλα τα αρχεία (*)")};
    const std::unique_ptr<QFileDialog> dialog(CreateOpenDialog(nullptr, QStringLiteral("ΑΝΟΙΓΜΑ"), dir.path(), filters));
    QVERIFY(dialog->testOption(QFileDialog::DontUseNativeDialog));
    QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptOpen);
    QCOMPARE(dialog->fileMode(), QFileDialog::ExistingFile);
    const QList<std::pair<QFileDialog::DialogLabel, QString>> labels{
        {QFileDialog::LookIn, "Φάκελος:"},
        {QFileDialog::FileName, "Όνομα αρχείου:"},
        {QFileDialog::FileType, "Είδος αρχείου:"},
        {QFileDialog::Accept, "Άνοιγμα"},
        {QFileDialog::Reject, "Άκυρο"}};
    for (const auto &[label, text] : labels)
        QCOMPARE(dialog->labelText(label), text);
    // Unlike the save dialog's pairs, these filters are passed as finished strings and must arrive
    // unchanged and in order.
    QCOMPARE(dialog->nameFilters(), filters);
    QCOMPARE(dialog->proxyModel()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Όνομα"));
    QCOMPARE(dialog->directory().absolutePath(), QDir(dir.path()).absolutePath());

    // The file has to exist before it is chosen, because the ExistingFile mode does not accept a
    // missing name.
    const QString table = dir.filePath(QStringLiteral("pinakas.txt"));
    QFile file(table);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QTimer timer;
    AnswerDialogs(timer, [&](QFileDialog *shown) {
        shown->selectFile(table);
        QMetaObject::invokeMethod(shown, "accept");
    });
    QCOMPARE(AskWhichFileToOpen(nullptr, QStringLiteral("ΑΝΟΙΓΜΑ"), dir.path(), filters), table);
    // Without this the first timer would go on ticking and could accept the next dialog before the
    // second timer cancels it.
    timer.stop();

    // Given up: no path.
    QTimer cancelling;
    AnswerDialogs(cancelling, [](QFileDialog *shown) { shown->reject(); });
    QCOMPARE(AskWhichFileToOpen(nullptr, QStringLiteral("ΑΝΟΙΓΜΑ"), dir.path(), filters), QString());
}

// Dialogs are widgets, so this needs the main function that sets up a full QApplication.
QTEST_MAIN(FileDialogsTest)
#include "filedialogs_test.moc"
