#pragma once

#include <string>

// alsa-lib writes its own complaints to standard error ("ALSA lib control.c:1528:(snd_ctl_open_noupdate)
// Invalid CTL nosuchcard"), lines an unattended run must not show beside the program's own. Once kept,
// they go nowhere but here: the last one is taken into the program's own line about the failure.
namespace platform {

// Routes alsa-lib's messages here from now on, for the whole process; calling it again changes nothing.
// This is the process's one owner of alsa-lib's error handler: every user of alsa-lib (the card, the
// sequencer of the control surface) calls it before its first use, and nothing else sets a handler.
void KeepAlsaMessages();

// The last message alsa-lib gave since the last take ("Invalid CTL nosuchcard"), or an empty text.
std::string TakeAlsaMessage();

} // namespace platform
