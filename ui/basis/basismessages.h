#pragma once

// What the choice of the technical basis says beyond the refusals of the
// core and of the life-table file.

#include <QString>

namespace dalvino::messages {

// A table loaded and in force, but not written to the store's file.
inline QString LifeTableNotKept(const QString &name, const QString &path)
{
    return QStringLiteral("Ο πίνακας '") + name + QStringLiteral("' ισχύει σε αυτή την εκτέλεση, αλλά δεν φυλάχτηκε στο ")
           + path + QStringLiteral(".");
}

} // namespace dalvino::messages
