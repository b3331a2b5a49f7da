/*
 * Checks both directions between OSC messages and the desk's controls. Incoming messages go
 * through ReadRequest, which yields a request with its kind, target, value and form, or nothing at
 * all. Outgoing ones are built by ControlMessage and LabelMessage and compared whole with the
 * expected message. No socket, server or desk object takes part: the tests work on the control
 * table alone, so a failure here points to the translation of addresses and values.
 */
#include "osc/OscAddressSpace.h"

#include <cmath>
#include <gtest/gtest.h>

// The address space on the table of the desk's controls: each form of a value lands on the control's own
// values, and what the desk cannot take is no request at all.
namespace {

osc::Message Message(std::string address, std::vector<osc::Argument> arguments = {}) {
    return {.address = std::move(address), .arguments = std::move(arguments)};
}

// A double argument, built by hand with its type tag; it brings in the infinities and NaN as well
// as plain numbers.
osc::Argument Real(double value) {
    return {.type = 'd', .integer = 0, .real = value, .text = {}};
}

// OSC carries a truth value in the type tag itself, so the number fields stay 0 and a reader has
// to look at the type.
osc::Argument Bool(bool value) {
    return {.type = value ? 'T' : 'F', .integer = 0, .real = 0, .text = {}};
}

TEST(OscAddressSpaceTest, eachFormOfAValueLandsOnTheControlsNearestValue) {
    // Integers count in the control's units and are clamped to its range: 99 becomes 31, -5
    // becomes 0. Floats are a position from 0 to 1 over that range: 0.5 of 31 is 15.5 and rounds
    // to 16, while on a pan from -30 to 30 it is the centre, 0. A pan of 7 is none of the
    // control's values and lands on 8. In decibels, 0 dB is 12 / 1.5 = 8 steps below the top: 31 -
    // 8 = 23.
    const struct {
        const char* address;
        osc::Argument argument;
        int value;
        osc::Form form;
    } cases[] = {
        {"/orvalo/Volume.Line", osc::Argument::Int(20), 20, osc::Form::Units},
        {"/orvalo/Volume.Line", osc::Argument::Int(99), 31, osc::Form::Units},
        {"/orvalo/Volume.Line", osc::Argument::Int(-5), 0, osc::Form::Units},
        {"/orvalo/Volume.Line", osc::Argument::Float(0.5f), 16, osc::Form::Position},
        {"/orvalo/Volume.Line", osc::Argument::Float(1.0f), 31, osc::Form::Position},
        {"/orvalo/Volume.Line", osc::Argument::Float(7.0f), 31, osc::Form::Position},
        {"/orvalo/Volume.Input", Real(1.0), 15, osc::Form::Position},
        {"/orvalo/Pan.Cd", osc::Argument::Int(-30), -30, osc::Form::Units},
        {"/orvalo/Pan.Cd", osc::Argument::Int(7), 8, osc::Form::Units},
        {"/orvalo/Pan.Cd", osc::Argument::Float(0.5f), 0, osc::Form::Position},
        {"/orvalo/Pan.Cd", osc::Argument::Float(0.0f), -30, osc::Form::Position},
        {"/orvalo/Mute.Cd", Bool(true), 1, osc::Form::Units},
        {"/orvalo/Mute.Cd", osc::Argument::Float(0.0f), 0, osc::Form::Position},
        {"/orvalo/3D", osc::Argument::Float(1.0f), 3, osc::Form::Position},
        {"/orvalo/3D", osc::Argument::Int(2), 2, osc::Form::Units},
        // Line's top is +12 dB, 1.5 dB a step.
        {"/orvalo/Volume.Line/db", osc::Argument::Float(0.0f), 23, osc::Form::Decibels},
        {"/orvalo/Volume.Line/db", osc::Argument::Int(12), 31, osc::Form::Decibels},
        {"/orvalo/Volume.Line/db", Real(-INFINITY), 0, osc::Form::Decibels},
        {"/orvalo/Volume.Line/db", Real(40), 31, osc::Form::Decibels},
    };
    for (const auto& c : cases) {
        const auto request = osc::ReadRequest(Message(c.address, {c.argument}));
        ASSERT_TRUE(request) << c.address;
        EXPECT_EQ(request->kind, osc::Request::Kind::SetControl) << c.address;
        // Split at the slashes, the address has an empty field 0, the prefix in field 1 and the
        // key in field 2; a trailing "db" is field 3 and so stays out of the key.
        EXPECT_EQ(request->control->key, QString::fromLatin1(c.address).section(QLatin1Char('/'), 2, 2));
        EXPECT_EQ(request->value, c.value) << c.address << " " << c.argument.type;
        EXPECT_EQ(request->form, c.form) << c.address;
    }
}

TEST(OscAddressSpaceTest, whatTheDeskCannotTakeIsNoRequest) {
    // Out-of-range numbers are clamped elsewhere, but these are refused: wrong types, too many
    // arguments, NaN, decibels on a switch, and labels that are too long or hold a line break. A
    // reply port has to fit sixteen bits and not be 0; 70000 cut to that size would silently
    // become 4464.
    const osc::Message cases[] = {
        Message("/orvalo/Volume.Nothing", {osc::Argument::Int(1)}),
        Message("/other/Volume.Line", {osc::Argument::Int(1)}),
        Message("/orvalo/Volume.Line", {osc::Argument::String("12")}),
        Message("/orvalo/Volume.Line", {osc::Argument::Int(1), osc::Argument::Int(2)}),
        Message("/orvalo/Volume.Line", {Real(NAN)}),
        Message("/orvalo/Volume.Line", {Bool(true)}),
        Message("/orvalo/Mute.Line/db", {osc::Argument::Int(0)}),
        Message("/orvalo/Volume.Line/db", {osc::Argument::String("0")}),
        Message("/orvalo/label/Nothing", {osc::Argument::String("x")}),
        Message("/orvalo/label/Line", {osc::Argument::Int(1)}),
        Message("/orvalo/label/Line", {osc::Argument::String(std::string(osc::kMaxLabelLength + 1, 'x'))}),
        Message("/orvalo/label/Line", {osc::Argument::String("two\nlines")}),
        Message("/orvalo/subscribe", {osc::Argument::Int(0)}),
        Message("/orvalo/subscribe", {osc::Argument::Int(70000)}),
        Message("/orvalo/subscribe", {osc::Argument::String("loud")}),
        Message("/orvalo/subscribe", {osc::Argument::Int(9000), osc::Argument::Int(9001)}),
        Message("/orvalo/unsubscribe", {osc::Argument::Int(1)}),
    };
    for (const osc::Message& message : cases) {
        EXPECT_FALSE(osc::ReadRequest(message)) << message.address;
    }
}

TEST(OscAddressSpaceTest, noArgumentAsksAndTheRepliesTellTheValueInTheFormAsked) {
    const auto ask = osc::ReadRequest(Message("/orvalo/Volume.Line/db"));
    ASSERT_TRUE(ask);
    EXPECT_EQ(ask->kind, osc::Request::Kind::AskControl);
    EXPECT_EQ(ask->form, osc::Form::Decibels);
    // A plain address names no form, so the request leaves it empty and whoever answers can choose
    // one.
    EXPECT_FALSE(osc::ReadRequest(Message("/orvalo/Mute.Line"))->form);

    const desk::Control& line = *desk::FindControl(QStringLiteral("Volume.Line"));
    EXPECT_EQ(osc::ControlMessage(line, 23, osc::Form::Units),
              Message("/orvalo/Volume.Line", {osc::Argument::Int(23)}));
    EXPECT_EQ(osc::ControlMessage(line, 31, osc::Form::Position),
              Message("/orvalo/Volume.Line", {osc::Argument::Float(1.0f)}));
    // The way back from the table above: 23 is 8 steps of 1.5 dB below +12 dB, which gives 0 dB,
    // and the address gains its "db" part.
    EXPECT_EQ(osc::ControlMessage(line, 23, osc::Form::Decibels),
              Message("/orvalo/Volume.Line/db", {osc::Argument::Float(0.0f)}));
    const desk::Control& pan = *desk::FindControl(QStringLiteral("Pan.Line"));
    // The position is counted from the left end: (0 + 30) / 60 = 0.5.
    EXPECT_EQ(osc::ControlMessage(pan, 0, osc::Form::Position),
              Message("/orvalo/Pan.Line", {osc::Argument::Float(0.5f)}));
    // A switch has no level in dB: its value in units.
    const desk::Control& mute = *desk::FindControl(QStringLiteral("Mute.Line"));
    EXPECT_EQ(osc::ControlMessage(mute, 1, osc::Form::Decibels),
              Message("/orvalo/Mute.Line", {osc::Argument::Int(1)}));
    EXPECT_EQ(osc::LabelMessage(desk::Cd, QStringLiteral("Vox")),
              Message("/orvalo/label/Cd", {osc::Argument::String("Vox")}));
}

TEST(OscAddressSpaceTest, subscribeTakesAReplyPortAndAFormInEitherOrder) {
    // The form comes before the port here, so the arguments have to be told apart by type and not
    // by place.
    const auto request = osc::ReadRequest(
        Message("/orvalo/subscribe", {osc::Argument::String("position"), osc::Argument::Int(9000)}));
    ASSERT_TRUE(request);
    EXPECT_EQ(request->kind, osc::Request::Kind::Subscribe);
    EXPECT_EQ(request->replyPort, 9000);
    EXPECT_EQ(request->form, osc::Form::Position);
    const auto label = osc::ReadRequest(Message("/orvalo/label/PCM", {osc::Argument::String("Synth")}));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->strip, desk::Pcm);
    EXPECT_EQ(label->label, QStringLiteral("Synth"));
}

} // namespace
