#pragma once

#include "driver/DeviceDriver.h"
#include "driver/alsa/AlsaControls.h"
#include "driver/alsa/ControlRegisters.h"

#include <memory>
#include <string>
#include <vector>

// A real card behind the driver seam: the port requests decoded as the emulated card decodes them, over the
// register file of the card's mixer controls. The card tells of changes to its controls (made by any
// program, this one included) through the control handle's events.
namespace driver {

// How a card presents itself to the user.
struct CardSummary {
    std::string title;                // "SB Live! Value [CT4832], SigmaTel STAC9721,23 (hw:0)"
    std::vector<std::string> lacking; // the desk functions the card has no control for
    std::string device;               // the ALSA control name it was opened by; empty for the emulated card
};

// The title a card's information gives.
std::string CardTitle(const AlsaCardInfo& info);

// Opens the card by its ALSA control name. Null, with the reason in `error`, when it cannot be opened;
// otherwise `summary` describes it.
std::unique_ptr<DeviceChannel> OpenAlsaCard(const std::string& device, std::string& error,
                                            CardSummary& summary);

// A card's controls and the register file over them, owned together.
class AlsaRegisters : public ControlRegisters {
public:
    explicit AlsaRegisters(std::unique_ptr<AlsaControls> controls)
        : ControlRegisters(*controls), controls_(std::move(controls)) {}
    AlsaControls& Controls() { return *controls_; }
    // The registers whose controls changed since the last call, by the card's events.
    ChangedRegisters TakeChanges() {
        const AlsaControls::ChangedControls changed = controls_->TakeChanges();
        return changed.every ? ChangedRegisters::Every() : RegistersOf(changed.handles);
    }

private:
    std::unique_ptr<AlsaControls> controls_;
};

// The card's register file by its ALSA control name, for the card tool, which works the ports directly.
// Null, with the reason in `error`, when it cannot be opened.
std::unique_ptr<AlsaRegisters> OpenAlsaRegisters(const std::string& device, std::string& error);

} // namespace driver
