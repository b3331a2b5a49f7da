#pragma once

#include "desk/Controls.h"
#include "osc/OscPacket.h"

#include <QString>
#include <cstdint>
#include <optional>

// The desk's address space over OSC, built on the one table of its controls:
//   /orvalo/KEY           an int in the control's units, a float 0..1 as a fader position, T or F for a
//                         switch; no argument asks for the value
//   /orvalo/KEY/db        a fader's level in dB (int or float); no argument asks for it
//   /orvalo/label/STRIP   a string names the strip (STRIP as in the keys: Line, Cd, ...); none asks
//   /orvalo/subscribe     [int reply port] [string "units" or "position"]: every change for 10 s
//   /orvalo/unsubscribe   no more changes
//   /orvalo/refresh       [int reply port] [string form]: the whole desk once
// A value beyond the control's range stops at its end and lands on its nearest step.
namespace osc {

inline constexpr char kPrefix[] = "/orvalo/";
inline constexpr int kMaxLabelLength = 32;

// How a value is told: in the control's units, as a position 0..1 (as a fader of a controller sends it),
// or as a level in dB on the address with /db.
enum class Form : std::uint8_t { Units, Position, Decibels };

struct Request {
    enum class Kind { SetControl, AskControl, SetLabel, AskLabel, Subscribe, Unsubscribe, Refresh };
    Kind kind = Kind::AskControl;
    const desk::Control* control = nullptr; // SetControl, AskControl
    desk::Strip strip = desk::Line;         // SetLabel, AskLabel
    int value = 0;                          // SetControl: a value of the control's range
    std::optional<Form> form;               // how the value came or is asked; none: the sender's own form
    QString label;                          // SetLabel
    std::optional<std::uint16_t> replyPort; // Subscribe, Refresh
};

// What a message asks of the desk; nullopt for one that names nothing of it or carries arguments it
// cannot take, which is dropped without a reply.
std::optional<Request> ReadRequest(const Message& message);

// The message that tells a control's value: Decibels only for a fader, else in units.
Message ControlMessage(const desk::Control& control, int value, Form form);
Message LabelMessage(desk::Strip strip, const QString& label);

} // namespace osc
