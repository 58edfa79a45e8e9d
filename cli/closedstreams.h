#pragma once

namespace dalvino::cli {

// Gives each of the standard input, output and error that the program was
// started without (closed) a stand-in on which every use fails: the null
// device opened the other way round. Otherwise the first file the program
// opens would take the free number and a value meant for standard output
// would go into it. Called first, before any object that may open a file.
void OccupyClosedStandardStreams();

} // namespace dalvino::cli
