#pragma once
// The card of steps for sending a result photo, as the games that ask for one
// show it: a white ground edged in black, the steps from the top left in one
// sans size, an empty line between them. Each game gives its own steps.

#include <string>
#include <vector>

#include "pictures/picture.h"

namespace pictures {

Picture photoStepsCard(std::string id, int width, int height, Colour ink, const std::vector<std::string>& steps);

}  // namespace pictures
