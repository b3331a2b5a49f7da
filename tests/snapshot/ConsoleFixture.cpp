#include "ConsoleFixture.h"

#include "widgets/Fader.h"
#include "widgets/Knob.h"
#include "widgets/StripLabel.h"
#include "widgets/Switch.h"
#include "widgets/TextButton.h"

#include <sstream>

void ConsoleFixture::SetUp() {
    install = std::make_unique<FakeCard::Install>(card);
    ASSERT_TRUE(Ac97::Open());
    window = std::make_unique<TfrmMain>(fake.Platform());
}

void ConsoleFixture::TearDown() {
    window.reset();
    install.reset();
}

void ConsoleFixture::Restart() {
    window = std::make_unique<TfrmMain>(fake.Platform());
}

void ConsoleFixture::ClearCodec() {
    for (int reg = 0; reg < 0x80; reg += 2) {
        card.setReg(static_cast<std::uint8_t>(reg), 0);
    }
    card.clearRecords();
}

namespace {

std::string Text(const QString& text) {
    return text.toStdString();
}

std::string SwitchState(const widgets::Switch* sw) {
    return std::string(sw->stateOn() ? "on" : "off") + " tag " + std::to_string(sw->tag());
}

std::string ButtonState(const widgets::TextButton* button) {
    return Text(button->caption()) + " " + Text(button->fontColor().name()) + " tag " +
           std::to_string(button->tag());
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
    const std::pair<const char*, const widgets::Fader*> faders[] = {
        {"LineSlider", w.LineSlider},   {"cdSlider", w.cdSlider},        {"auxSlider", w.auxSlider},
        {"videoSlider", w.videoSlider}, {"micSlider", w.micSlider},      {"pcmSlider", w.pcmSlider},
        {"inputSlider", w.inputSlider}, {"masterSlider", w.masterSlider}};
    for (const auto& [name, fader] : faders) {
        state[name] = std::to_string(fader->value());
    }
    const std::pair<const char*, const widgets::Knob*> knobs[] = {
        {"linePan", w.linePan}, {"cdPan", w.cdPan},       {"auxPan", w.auxPan},      {"videoPan", w.videoPan},
        {"pcmPan", w.pcmPan},   {"inputPan", w.inputPan}, {"masterPan", w.masterPan}};
    for (const auto& [name, knob] : knobs) {
        state[name] = std::to_string(knob->inactiveGlyph());
    }
    const std::pair<const char*, const widgets::Switch*> switches[] = {
        {"lineMute", w.lineMute},   {"cdMute", w.cdMute},         {"auxMute", w.auxMute},
        {"videoMute", w.videoMute}, {"micMute", w.micMute},       {"pcmMute", w.pcmMute},
        {"inputMute", w.inputMute}, {"masterMute", w.masterMute}, {"lineSolo", w.lineSolo},
        {"cdSolo", w.cdSolo},       {"auxSolo", w.auxSolo},       {"videoSolo", w.videoSolo},
        {"micSolo", w.micSolo},     {"pcmSolo", w.pcmSolo},       {"lineRecord", w.lineRecord},
        {"cdRecord", w.cdRecord},   {"auxRecord", w.auxRecord},   {"videoRecord", w.videoRecord},
        {"micRecord", w.micRecord}, {"micBoost", w.micBoost}};
    for (const auto& [name, sw] : switches) {
        state[name] = SwitchState(sw);
    }
    const std::pair<const char*, const widgets::TextButton*> buttons[] = {{"micSelect", w.micSelect},
                                                                          {"loopback", w.loopback},
                                                                          {"stereoRecord", w.stereoRecord},
                                                                          {"monoRecord", w.monoRecord},
                                                                          {"threeDee", w.threeDee}};
    for (const auto& [name, button] : buttons) {
        state[name] = ButtonState(button);
    }
    const std::pair<const char*, const widgets::StripLabel*> labels[] = {
        {"LineName", w.LineName},     {"cdLabel", w.cdLabel},        {"auxLabel", w.auxLabel},
        {"videoLabel", w.videoLabel}, {"micLabel", w.micLabel},      {"pcmLabel", w.pcmLabel},
        {"inputLabel", w.inputLabel}, {"masterLabel", w.masterLabel}};
    for (const auto& [name, label] : labels) {
        state[name] = LabelState(label);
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

std::vector<std::string> Lines(const std::string& bytes) {
    std::vector<std::string> lines;
    std::istringstream stream(bytes);
    std::string section;
    for (std::string line; std::getline(stream, line);) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (line.empty()) {
            continue;
        }
        if (line.front() == ';') {
            lines.push_back(line);
        } else if (line.front() == '[') {
            section = line.substr(1, line.size() - 2);
            lines.push_back(line);
        } else {
            lines.push_back(section + "/" + line);
        }
    }
    return lines;
}
