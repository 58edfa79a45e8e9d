#pragma once

#include <QString>

namespace dalvino {

class AgeChart;

// Writes the graph as it stands, zoom included, as a picture with the
// expressions as its title: SVG where the path ends in ".svg", PNG
// otherwise. The file is written whole or not at all; false on failure.
bool SaveChartPicture(AgeChart &chart, const QString &path);

} // namespace dalvino
