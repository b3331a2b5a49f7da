#include "console/TfrmMain.h"
#include "widgets/Switch.h"
#include "widgets/TextButton.h"

#include <QSignalBlocker>
#include <array>

namespace {

// Font colours of the text buttons, as 0x00BBGGRR values.
constexpr unsigned int OffColour = 0xE8E8E8;         // light grey
constexpr unsigned int SelectedMixColour = 0x0000FF; // red
constexpr unsigned int LoopbackColour = 0x00FF00;    // lime green
constexpr unsigned int Mic1Colour = 0xE8E800;        // cyan
constexpr unsigned int Mic2Colour = 0x00E8E8;        // yellow
constexpr unsigned int ThreeDeeColour = 0x0077FF;    // orange

constexpr int ThreeDeeModes = 4;

// The caption and colour show the state on the desk; the checked state and the name tell it to assistive
// tools, the name saying what the button is and, where the caption does, which setting it shows.
void ShowButton(widgets::TextButton* button, const QString& caption, unsigned int bgrColour, bool checked,
                const QString& name) {
    button->setCaption(caption);
    button->setFontColor(widgets::colorFromBgr(bgrColour));
    button->setChecked(checked);
    button->setAccessibleName(name);
}

} // namespace

void TfrmMain::loopbackClick() {
    desk_.SetLoopback(!desk_.State().loopback);
}

void TfrmMain::micSelectClick() {
    desk_.SetMicInput(!desk_.State().mic2);
}

void TfrmMain::threeDeeClick() {
    desk_.Set3DMode((desk_.State().threeDee + 1) % ThreeDeeModes);
}

void TfrmMain::SetLoopback(bool on) {
    desk_.SetLoopback(on);
}

void TfrmMain::SetMicInput(int mic2) {
    desk_.SetMicInput(mic2 != 0);
}

void TfrmMain::Set3DMode(int level) {
    desk_.Set3DMode(level);
}

void TfrmMain::ShowFeature(desk::Feature feature) {
    static const std::array<QString, ThreeDeeModes> threeDeeCaptions{
        QStringLiteral("3D Off"), QStringLiteral("3D Low"), QStringLiteral("3D Mid"),
        QStringLiteral("3D Hi")};
    static const std::array<QString, ThreeDeeModes> threeDeeNames{
        QStringLiteral("3D mode: Off"), QStringLiteral("3D mode: Low"), QStringLiteral("3D mode: Mid"),
        QStringLiteral("3D mode: Hi")};
    const desk::DeskState& state = desk_.State();
    widgets::TextButton* button = FeatureButton(feature);
    switch (feature) {
    case desk::Feature::Boost: {
        const QSignalBlocker quiet(micBoost);
        micBoost->setStateOn(state.micBoost);
        break;
    }
    case desk::Feature::MicSelect:
        ShowButton(button, state.mic2 ? QStringLiteral("MIC 2") : QStringLiteral("MIC 1"),
                   state.mic2 ? Mic2Colour : Mic1Colour, state.mic2,
                   state.mic2 ? QStringLiteral("Mic input: MIC 2") : QStringLiteral("Mic input: MIC 1"));
        break;
    case desk::Feature::Loopback:
        ShowButton(button, QStringLiteral("In-2-Out"), state.loopback ? LoopbackColour : OffColour,
                   state.loopback, QStringLiteral("Emu In to Emu Out loopback"));
        break;
    case desk::Feature::StereoMix: {
        const bool selected = state.recordSource == desk::StereoMixSource;
        ShowButton(button, QStringLiteral("ST"), selected ? SelectedMixColour : OffColour, selected,
                   QStringLiteral("Stereo mix record"));
        break;
    }
    case desk::Feature::MonoMix: {
        const bool selected = state.recordSource == desk::MonoMixSource;
        ShowButton(button, QStringLiteral("MO"), selected ? SelectedMixColour : OffColour, selected,
                   QStringLiteral("Mono mix record"));
        break;
    }
    case desk::Feature::ThreeDee: {
        const auto mode = static_cast<std::size_t>(state.threeDee);
        ShowButton(button, threeDeeCaptions[mode], state.threeDee == 0 ? OffColour : ThreeDeeColour,
                   state.threeDee != 0, threeDeeNames[mode]);
        break;
    }
    }
}
