#pragma once

#include <QIcon>

namespace dalvino {

// The program's icon, which every one of its windows bears.
QIcon WindowIcon();

} // namespace dalvino
