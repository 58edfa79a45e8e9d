#pragma once

#include <QKeyEvent>

namespace dalvino {

// Enter or Return with no modifier held; the keypad's Enter counts too.
inline bool IsPlainEnter(const QKeyEvent &event)
{
    const bool enter = event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
    return enter && (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

} // namespace dalvino
