#pragma once

// The notes of the table over ages and its graph, and the messages of its
// saves.

#include <QString>

namespace dalvino::messages {

// The window program could not load the table's module from its `folder`.
inline QString TableModuleMissing(const QString &folder)
{
    return QStringLiteral("Ο ΠΙΝΑΚΑΣ ΤΙΜΩΝ δεν ανοίγει: λείπει ή είναι χαλασμένο το αρχείο dalvino-table του "
                          "προγράμματος, στον φάκελο %1.")
        .arg(folder);
}

inline QString MainWindowXIgnored()
{
    return QStringLiteral("Η σταθερά x του κύριου παραθύρου δεν ισχύει εδώ: το x παίρνει τις ηλικίες του πίνακα.");
}

// `failure` is the reason the expression gives at most of the ages.
inline QString FailsAtEveryAge(const QString &expression, const QString &failure)
{
    return QStringLiteral("Η παράσταση %1 δεν δίνει τιμή σε καμία ηλικία: %2").arg(expression, failure);
}

inline QString NoAgeHasAValue()
{
    return QStringLiteral("Καμία ηλικία δεν δίνει τιμή.");
}

inline QString LogarithmicScaleShowsNothing()
{
    return QStringLiteral("Η λογαριθμική κλίμακα δεν δείχνει τιμές μηδέν ή αρνητικές· εδώ δεν υπάρχει άλλη.");
}

inline QString LogarithmicScaleLeavesOut()
{
    return QStringLiteral("Οι τιμές μηδέν ή αρνητικές δεν φαίνονται στη λογαριθμική κλίμακα.");
}

inline QString TableNotSaved(const QString &path)
{
    return QStringLiteral("Αδυναμία αποθήκευσης του αρχείου %1· ένα αρχείο που υπήρχε ήδη "
                          "έμεινε όπως ήταν.")
        .arg(path);
}

inline QString PictureNotSaved(const QString &path)
{
    return QStringLiteral("Αδυναμία αποθήκευσης του αρχείου %1").arg(path);
}

} // namespace dalvino::messages
