#pragma once

#include "driver/MixerOwner.h"

#include <QString>

// "Orvalo Owns the Mixer" told in the person's language: the driver reports what it did as data, and the
// Card menu's box and `orvalo --own-mixer` word it here, once.
namespace console {

// What happened, or the one-line reason nothing did, as a clause starting in lower case without a full
// stop ("Orvalo owns the mixer of pci-0000:00:05.0; WirePlumber restarted"), for `orvalo: ` to precede.
QString MixerOwnerSentence(const driver::MixerOwnerAnswer& answer);

// The same as a box says it: a sentence of its own, or an error ("ERROR: ...?").
QString MixerOwnerBoxText(const driver::MixerOwnerAnswer& answer);

} // namespace console
