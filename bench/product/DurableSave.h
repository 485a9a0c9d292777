#pragma once

#include <filesystem>
#include <vector>

namespace Product
{

// The game's durable save of the largest record it writes at the end of a level: the progress
// of every level of the catalogue (one score changed each time), stored and flushed as one
// transaction (WAL, synchronous=FULL) into a store file in the folder given, which should be on
// the disk that holds the player's data (a memory file system would make the flush free).
// Answers the milliseconds of each save.
std::vector<double> MeasureDurableSaves(const std::filesystem::path& folder, int levels, int saves);

} // namespace Product
