#pragma once

// The main window's words: its questions and messages, and those of the
// pieces every window shares. Each part of the window keeps its own in its
// folder (ui/history/historymessages.h, ui/table/tablemessages.h,
// ui/basis/basismessages.h, ui/log/logmessages.h).

#include <QString>

namespace dalvino::messages {

// A history entry put back that was calculated on another basis.
inline QString BasisDiffers(const QString &entryBasis, const QString &basisNow)
{
    return QStringLiteral("Ο υπολογισμός αυτός έγινε με βάση %1· τώρα ισχύει η βάση %2.").arg(entryBasis, basisNow);
}

// Asked before a save replaces a file.
inline QString ReplaceFileQuestion(const QString &path)
{
    return QStringLiteral("Το αρχείο %1 υπάρχει ήδη. Να αντικατασταθεί;").arg(path);
}

// The window program found no display: none was named, or those that were
// (`tried`) did not open.
inline QString NoDisplayNamed()
{
    return QStringLiteral("δεν ορίστηκε DISPLAY ούτε WAYLAND_DISPLAY");
}

inline QString WindowNeedsADisplay(const QString &tried)
{
    return QStringLiteral("Το παράθυρο του προγράμματος χρειάζεται οθόνη, και δεν ανοίγει καμία (") + tried
           + QStringLiteral(").\nΤη γραμμή εντολών, που δουλεύει χωρίς οθόνη, τη δείχνει η εντολή: dalvino --help\n");
}

} // namespace dalvino::messages
