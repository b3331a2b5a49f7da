#pragma once

#include <QStringList>
#include <string>

// The card the desk drives: `--device=NAME` anywhere on the command line, else `[Card] Device=` of
// Orvalo.INI in the program folder, else "auto". The option is taken out of the arguments, so that the
// first remaining argument still carries HIDE and EXIT.
namespace app {

// Takes the device option out of `arguments` (the program's name first) and puts the chosen card behind
// the card's device name for the codec layer. Returns the chosen device name ("auto", "hw:0", ...).
std::string ChooseCard(QStringList& arguments);

} // namespace app
