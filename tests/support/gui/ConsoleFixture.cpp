#include "support/gui/ConsoleFixture.h"

#include "console/StripLook.h"
#include "support/gui/DeskControls.h"
#include "widgets/Fader.h"
#include "widgets/Knob.h"
#include "widgets/StripLabel.h"
#include "widgets/Switch.h"
#include "widgets/TextButton.h"

void ConsoleFixture::SetUp() {
    install = std::make_unique<FakeCard::Install>(card);
    Restart();
    ASSERT_TRUE(window->session().Codec().IsOpen());
}

void ConsoleFixture::TearDown() {
    window.reset();
    install.reset();
}

void ConsoleFixture::Restart() {
    window = std::make_unique<TfrmMain>(fake.Platform());
    window->session().Codec().Open();
}

namespace {

std::string Text(const QString& text) {
    return text.toStdString();
}

std::string SwitchState(const widgets::Switch* sw) {
    return sw->stateOn() ? "on" : "off";
}

std::string ButtonState(const widgets::TextButton* button) {
    return Text(button->caption()) + " " + Text(button->fontColor().name());
}

// Formatted by Qt: gcc 12 at -O3 takes a text that starts with a literal, "'" + std::string, for an
// overlapping copy (a false -Wrestrict).
std::string LabelState(const widgets::StripLabel* label) {
    const QLatin1String alignment(label->alignment() == Qt::AlignLeft ? "left" : "centred");
    return QStringLiteral("'%1' hint '%2' %3").arg(label->caption(), label->hint(), alignment).toStdString();
}

} // namespace

ConsoleState Capture(const TfrmMain& w) {
    ConsoleState state;
    for (const desk::StripRow& row : desk::Strips) {
        const console::StripControls& controls = w.view(row.strip).Controls();
        const console::StripControlNames& names = console::LookOf(row.strip).names;
        state[names.fader] = std::to_string(controls.fader->value());
        if (controls.knob != nullptr) {
            state[names.knob] = std::to_string(controls.knob->inactiveGlyph());
        }
        const bool memory = w.session().Desk().State().strips[row.strip].muteMemory;
        state[names.mute] = SwitchState(controls.mute) + (memory ? " memory on" : " memory off");
        if (controls.solo != nullptr) {
            state[names.solo] = SwitchState(controls.solo);
        }
        if (controls.record != nullptr) {
            state[names.record] = SwitchState(controls.record);
        }
        state[names.label] = LabelState(controls.label);
    }
    state["micBoost"] = SwitchState(MicBoost(w));
    for (const desk::FeatureRow& feature : desk::Features) {
        if (const widgets::TextButton* button = FeatureButton(w, feature.feature)) {
            state[console::LookOf(feature.feature).name] = ButtonState(button);
        }
    }
    return state;
}

std::map<int, int> MixerRegisters(const FakeCard& card) {
    std::map<int, int> registers;
    for (int reg = 0x02; reg <= 0x22; reg += 2) {
        registers[reg] = card.reg(static_cast<std::uint8_t>(reg));
    }
    return registers;
}
