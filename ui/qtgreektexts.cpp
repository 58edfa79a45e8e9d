/*
 * Gives Greek words for a fixed set of Qt's own interface texts, through a translator installed on
 * the application. Qt asks it with a context, the class the text belongs to, and the English
 * source text; a search through the table answers. A text that is not in the table keeps whatever
 * another translator or Qt itself gives it.
 */
#include "ui/qtgreektexts.h"

#include <QCoreApplication>
#include <QTranslator>

#include <cstring>

namespace dalvino {

namespace {

// Context and source together are the key, since the same source stands under several contexts.
// The source must match Qt's own literal byte for byte, with its "&" and with the space that ends
// "Show ", or the entry is never found. The Greek is UTF-8, and its "&" marks the letter that
// serves as the keyboard mnemonic.
struct GreekText {
    const char *context;
    const char *source;
    const char *greek;
};

// The same captions as the expression box's menu.
constexpr GreekText kTexts[] = {
    {"QLineEdit", "&Undo", "&Αναίρεση"},
    {"QLineEdit", "&Redo", "Επα&νάληψη"},
    {"QLineEdit", "Cu&t", "Απο&κοπή"},
    {"QLineEdit", "&Copy", "Αντι&γραφή"},
    {"QLineEdit", "&Paste", "&Επικόλληση"},
    {"QLineEdit", "Delete", "&Διαγραφή"},
    {"QLineEdit", "Select All", "Επιλογή ό&λων"},
    {"QWidgetTextControl", "&Undo", "&Αναίρεση"},
    {"QWidgetTextControl", "&Redo", "Επα&νάληψη"},
    {"QWidgetTextControl", "Cu&t", "Απο&κοπή"},
    {"QWidgetTextControl", "&Copy", "Αντι&γραφή"},
    {"QWidgetTextControl", "Copy &Link Location", "Αντιγραφή &διεύθυνσης συνδέσμου"},
    {"QWidgetTextControl", "&Paste", "&Επικόλληση"},
    {"QWidgetTextControl", "Delete", "&Διαγραφή"},
    {"QWidgetTextControl", "Select All", "Επιλογή ό&λων"},
    {"QAbstractSpinBox", "&Select All", "Επιλογή ό&λων"},
    {"QAbstractSpinBox", "&Step up", "Βήμα &πάνω"},
    {"QAbstractSpinBox", "Step &down", "Βήμα &κάτω"},
    {"QFileDialog", "Look in:", "Φάκελος:"},
    {"QFileDialog", "File &name:", "Όνομα &αρχείου:"},
    {"QFileDialog", "Files of type:", "Είδος αρχείου:"},
    {"QFileDialog", "&Open", "Ά&νοιγμα"},
    {"QFileDialog", "All Files (*)", "Όλα τα αρχεία (*)"},
    {"QFileDialog", "Files", "Αρχεία"},
    {"QFileDialog", "Back", "Πίσω"},
    {"QFileDialog", "Go back", "Πίσω"},
    {"QFileDialog", "Forward", "Μπροστά"},
    {"QFileDialog", "Go forward", "Μπροστά"},
    {"QFileDialog", "Parent Directory", "Ένας φάκελος πάνω"},
    {"QFileDialog", "Go to the parent directory", "Ένας φάκελος πάνω"},
    {"QFileDialog", "Create New Folder", "Νέος φάκελος"},
    {"QFileDialog", "Create a New Folder", "Νέος φάκελος"},
    {"QFileDialog", "&New Folder", "&Νέος φάκελος"},
    {"QFileDialog", "New Folder", "Νέος φάκελος"},
    {"QFileDialog", "List View", "Λίστα"},
    {"QFileDialog", "Change to list view mode", "Λίστα"},
    {"QFileDialog", "Detail View", "Λεπτομέρειες"},
    {"QFileDialog", "Change to detail view mode", "Λεπτομέρειες"},
    {"QFileDialog", "&Rename", "&Μετονομασία"},
    {"QFileDialog", "&Delete", "&Διαγραφή"},
    {"QFileDialog", "Show &hidden files", "Εμφάνιση &κρυφών αρχείων"},
    {"QFileDialog", "Show ", "Εμφάνιση: "},
    {"QFileDialog", "Sidebar", "Θέσεις"},
    {"QFileDialog", "List of places and bookmarks", "Θέσεις και σελιδοδείκτες"},
    {"QFileSystemModel", "Computer", "Υπολογιστής"},
    {"QFileSystemModel", "Name", "Όνομα"},
    {"QFileSystemModel", "Size", "Μέγεθος"},
    {"QFileSystemModel", "Type", "Είδος"},
    {"QFileSystemModel", "Date Modified", "Τροποποίηση"},
    {"QAbstractFileIconProvider", "Folder", "Φάκελος"},
    {"QAbstractFileIconProvider", "Drive", "Μονάδα δίσκου"},
};

// Answers from the table in memory instead of a loaded translation file, which is why both
// functions below have to be overridden.
class GreekQtTexts final : public QTranslator {
public:
    // With no file loaded the base class would call itself empty, and installTranslator() would
    // then not announce the change of language.
    bool isEmpty() const override { return false; }

    // The disambiguation and the plural count are ignored, as no entry depends on them. The null
    // string returned for an unknown text tells Qt to go on looking and in the end to show the
    // source text.
    QString translate(const char *context, const char *source, const char * /*disambiguation*/,
                      int /*n*/) const override
    {
        if (!context || !source)
            return {};
        for (const GreekText &text : kTexts) {
            // Compares the characters, not the pointers, because Qt passes its own copies of these
            // literals. "&Copy" is found under QLineEdit but not under QFileDialog.
            if (std::strcmp(text.context, context) == 0 && std::strcmp(text.source, source) == 0)
                return QString::fromUtf8(text.greek);
        }
        return {};
    }
};

} // namespace

void InstallGreekQtTexts(QCoreApplication &application)
{
    // Kept for the whole run, as the application keeps a pointer to it.
    static GreekQtTexts texts;
    application.installTranslator(&texts);
}

} // namespace dalvino
