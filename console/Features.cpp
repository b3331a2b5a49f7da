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

void ShowButton(widgets::TextButton* button, const QString& caption, unsigned int bgrColour) {
    button->setCaption(caption);
    button->setFontColor(widgets::colorFromBgr(bgrColour));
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
                   state.mic2 ? Mic2Colour : Mic1Colour);
        break;
    case desk::Feature::Loopback:
        ShowButton(button, QStringLiteral("In-2-Out"), state.loopback ? LoopbackColour : OffColour);
        break;
    case desk::Feature::StereoMix:
        ShowButton(button, QStringLiteral("ST"),
                   state.recordSource == desk::StereoMixSource ? SelectedMixColour : OffColour);
        break;
    case desk::Feature::MonoMix:
        ShowButton(button, QStringLiteral("MO"),
                   state.recordSource == desk::MonoMixSource ? SelectedMixColour : OffColour);
        break;
    case desk::Feature::ThreeDee:
        ShowButton(button, threeDeeCaptions[static_cast<std::size_t>(state.threeDee)],
                   state.threeDee == 0 ? OffColour : ThreeDeeColour);
        break;
    }
}
