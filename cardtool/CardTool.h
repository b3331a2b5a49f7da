#pragma once

#include "driver/alsa/AlsaControls.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

// The card tool `orvalo-card`: looks at and changes the card Orvalo drives from the command line, sharing
// the card with a running console; lists the ALSA cards. `args` are the arguments after the program name.
// Returns the exit status: 0 done, 1 the card could not be reached, 2 bad input (a one-line error on `err`,
// nothing changed).
//
// The tool is the card's maintenance access: it works on the card's state directly, so the fault switches
// that make the card misbehave towards the console do not stop it from looking at or repairing the card.
namespace driver {

int RunCardTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The `cards` listing: each card with its title, the mark of the one "auto" takes, and for a card of the
// kernel's AC97 layer the desk functions it lacks, as `lackingOf(device)` gives them, and the sound server
// that shares its mixer, as `sharedWithOf(device)` names it (empty for none).
using LackingOf = std::function<std::vector<std::string>(const std::string& device)>;
using SharedWithOf = std::function<std::string(const std::string& device)>;
void DescribeCards(const std::vector<AlsaCardInfo>& cards, const LackingOf& lackingOf,
                   const SharedWithOf& sharedWithOf, std::ostream& out);

} // namespace driver
