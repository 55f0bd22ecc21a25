#pragma once
#include <string>
#include <vector>

// Messages between the balance report and its workers over a pipe: a count of fields, then each
// field as its length and its bytes, so any text (a store's rows, a game's output) goes through.
bool WriteFields(int fd, const std::vector<std::string>& fields);
// Reads one message; false at the end of the pipe or on a malformed one.
bool ReadFields(int fd, std::vector<std::string>* fields);
