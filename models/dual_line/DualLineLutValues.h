#pragma once
// The table sources of a port's lookup tables, for the code that fills them outside a set
// (defaults, configuration loading). Each throws its int code: the SDK's code of a failed design
// write, -2076 for a custom file that does not open, -5001 for one the reader refuses or whose
// values do not fit the table, -5001 for a save file that cannot be written.
//
//   applyProcessingLut(p);                               // only while FG_LUT_TYPE is the processor
//   loadCustomLutFile(p, p.values->lutCustomFile.c_str());   // only while it is the user file
//   saveLutFile(p, "/tmp/tables.lut");

#include "models/dual_line/DualLineValues.h"

namespace orvo::models::dual_line {

// Computes the port's tables from its offset, gain, gamma and invert and writes them whole,
// red, green, blue (or the gray table); nothing when the LUT type is not the processor.
void applyProcessingLut(DualLinePort& p);
// Loads the port's tables from a LUT data file (the first entries, up to the table size) and
// writes them whole; nothing when the LUT type is not the user file or the path is empty.
void loadCustomLutFile(DualLinePort& p, const char* path);
// Writes the port's tables to a LUT data file; nothing for an empty path.
void saveLutFile(DualLinePort& p, const char* path);

}  // namespace orvo::models::dual_line
