#pragma once
#include <filesystem>
#include <ostream>

// `bellybash --check-levels [DIR]`: loads and checks every level file NN.json in `dir`, prints
// one line per bad file to `err` and a summary line to `out`; returns 0 when every file passes,
// 1 otherwise. In the shipped folder all of 02.json to 30.json must be present; in any other
// folder the files found are checked, the missing ones are listed in the summary, and a folder
// with no level file at all fails. A file named NN.json outside 02 to 30 is a bad file.
int CheckLevels(const std::filesystem::path& dir, std::ostream& out, std::ostream& err);

// The same, saying whether all of 02.json to 30.json must be present.
int CheckLevels(const std::filesystem::path& dir, bool requireAll, std::ostream& out, std::ostream& err);
