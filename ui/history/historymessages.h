#pragma once

// What the history says when its file cannot be kept, and what it asks
// before it forgets.

#include <QString>

namespace dalvino::messages {

// Ends every message of a save that leaves the new calculations waiting.
inline QString UnsavedHistoryKept()
{
    return QStringLiteral(" Οι νέοι υπολογισμοί θα γραφτούν με την επόμενη επιτυχή αποθήκευση.");
}

inline QString HistoryNotWritten(const QString &path)
{
    return QStringLiteral("Το ιστορικό δεν αποθηκεύτηκε: το αρχείο %1 δεν γράφτηκε ολόκληρο (γεμάτος δίσκος;) "
                          "και έμεινε όπως ήταν.")
               .arg(path)
           + UnsavedHistoryKept();
}

inline QString HistoryFileHeldElsewhere(const QString &path)
{
    return QStringLiteral("Το ιστορικό δεν αποθηκεύτηκε: το αρχείο %1 το κρατά άλλο παράθυρο.").arg(path)
           + UnsavedHistoryKept();
}

inline QString HistoryFolderNotMade(const QString &folder)
{
    return QStringLiteral("Το ιστορικό δεν αποθηκεύτηκε: δεν δημιουργείται ο φάκελος %1.").arg(folder);
}

// The file can be neither read nor set aside: this run keeps no history.
inline QString HistoryFileStuck(const QString &path)
{
    return QStringLiteral("Το αρχείο %1 δεν διαβάζεται ούτε μετονομάζεται· το ιστορικό αυτής "
                          "της χρήσης δεν φυλάγεται.")
        .arg(path);
}

// The history window's note on an unreadable file renamed.
inline QString HistoryFileSetAside(const QString &path)
{
    return QStringLiteral("Το προηγούμενο αρχείο ιστορικού δεν διαβαζόταν· φυλάχτηκε ως %1.").arg(path);
}

inline QString ClearHistoryQuestion(qsizetype count)
{
    return count == 1
               ? QStringLiteral("Να σβηστεί ο υπολογισμός του ιστορικού; Δεν θα μπορεί να ξαναβρεθεί.")
               : QStringLiteral("Να σβηστούν και οι %1 υπολογισμοί του ιστορικού; Δεν θα μπορούν να ξαναβρεθούν.")
                     .arg(count);
}

} // namespace dalvino::messages
