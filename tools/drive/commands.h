#pragma once

#include <iosfwd>

#include "drive/driver.h"

namespace Drive {

/// Reads one command a line and answers each with one line of JSON, until the game quits or the input ends, which
/// quits it. A bad command is answered and changes nothing; a game that fails is answered, and then thrown.
void RunCommands(Driver& driver, std::istream& input, std::ostream& answers);

}  // namespace Drive
