#pragma once
#include <string>

// The number a fight health bar shows: whole numbers, rounded, and never 0 while any health is
// left, so a bar with a sliver left does not read as a knock-out. Display only: the bars and the
// fight's totals keep their exact values.
std::string HealthText(float health);
