#include "codec/Ac97.h"
#include "console/TfrmMain.h"
#include "widgets/TextButton.h"

#include <array>

namespace {

// Bits of the codec's general-purpose register behind the feature buttons.
constexpr std::uint16_t LoopbackBit = 0x0080;
constexpr std::uint16_t Mic2Bit = 0x0100;
constexpr std::uint16_t ThreeDeeBit = 0x2000;

constexpr unsigned int OffColour = 0xE8E8E8;      // light grey
constexpr unsigned int LoopbackColour = 0x00FF00; // lime green
constexpr unsigned int Mic1Colour = 0xE8E800;     // cyan
constexpr unsigned int Mic2Colour = 0x00E8E8;     // yellow
constexpr unsigned int ThreeDeeColour = 0x0077FF; // orange

constexpr int ThreeDeeModes = 4;

} // namespace

void TfrmMain::loopbackClick() {
    SetLoopback(loopback->tag() != 1);
}

void TfrmMain::micSelectClick() {
    SetMicInput(micSelect->tag() ^ 1);
}

void TfrmMain::threeDeeClick() {
    const int next = threeDee->tag() + 1;
    Set3DMode(next == ThreeDeeModes ? 0 : next);
}

void TfrmMain::SetLoopback(bool on) {
    Ac97::SetGeneralFlags(on ? LoopbackBit : 0, LoopbackBit);
    ShowLoopback(on);
}

void TfrmMain::ShowLoopback(bool on) {
    loopback->setFontColor(widgets::colorFromBgr(on ? LoopbackColour : OffColour));
    loopback->setTag(on ? 1 : 0);
    emit controlsChanged();
}

void TfrmMain::SetMicInput(int mic2) {
    Ac97::SetGeneralFlags(mic2 != 0 ? Mic2Bit : 0, Mic2Bit);
    ShowMicInput(mic2);
}

void TfrmMain::ShowMicInput(int mic2) {
    const bool second = mic2 != 0;
    micSelect->setCaption(second ? QStringLiteral("MIC 2") : QStringLiteral("MIC 1"));
    micSelect->setFontColor(widgets::colorFromBgr(second ? Mic2Colour : Mic1Colour));
    micSelect->setTag(second ? 1 : 0);
    emit controlsChanged();
}

void TfrmMain::Set3DMode(int level) {
    if (level == 0) {
        Ac97::SetGeneralFlags(0, ThreeDeeBit);
    } else if (level > 0 && level < ThreeDeeModes) {
        Ac97::SetGeneralFlags(ThreeDeeBit, ThreeDeeBit);
    }
    Show3DMode(level);
    // A level out of range (only a damaged snapshot has one) still reaches the codec, which judges it.
    Ac97::Set3DDepth(level);
}

void TfrmMain::Show3DMode(int level) {
    static const std::array<QString, ThreeDeeModes> captions{
        QStringLiteral("3D Off"), QStringLiteral("3D Low"), QStringLiteral("3D Mid"),
        QStringLiteral("3D Hi")};
    if (level < 0 || level >= ThreeDeeModes) {
        return;
    }
    threeDee->setCaption(captions[level]);
    threeDee->setFontColor(widgets::colorFromBgr(level == 0 ? OffColour : ThreeDeeColour));
    threeDee->setTag(level);
    emit controlsChanged();
}

void TfrmMain::FollowFeatures(std::uint16_t flags, int depth, std::uint16_t seenFlags, int seenDepth) {
    // A feature is shown only when the card's own value of it changed since the desk last looked.
    const auto bit = [](std::uint16_t value, std::uint16_t mask) { return (value & mask) != 0 ? 1 : 0; };
    const int loopbackOn = bit(flags, LoopbackBit);
    if (loopbackOn != bit(seenFlags, LoopbackBit) && loopback->tag() != loopbackOn) {
        ShowLoopback(loopbackOn != 0);
    }
    const int mic2 = bit(flags, Mic2Bit);
    if (mic2 != bit(seenFlags, Mic2Bit) && micSelect->tag() != mic2) {
        ShowMicInput(mic2);
    }
    // The desk's modes are the depths with 3D on; 3D off, or on at depth 0, is "3D Off".
    const int mode = bit(flags, ThreeDeeBit) != 0 ? depth : 0;
    const int seenMode = bit(seenFlags, ThreeDeeBit) != 0 ? seenDepth : 0;
    if (mode != seenMode && threeDee->tag() != mode) {
        Show3DMode(mode);
    }
}
