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
    loopback->setFontColor(widgets::colorFromBgr(on ? LoopbackColour : OffColour));
    loopback->setTag(on ? 1 : 0);
}

void TfrmMain::SetMicInput(int mic2) {
    const bool second = mic2 != 0;
    Ac97::SetGeneralFlags(second ? Mic2Bit : 0, Mic2Bit);
    micSelect->setCaption(second ? QStringLiteral("MIC 2") : QStringLiteral("MIC 1"));
    micSelect->setFontColor(widgets::colorFromBgr(second ? Mic2Colour : Mic1Colour));
    micSelect->setTag(second ? 1 : 0);
}

void TfrmMain::Set3DMode(int level) {
    static const std::array<QString, ThreeDeeModes> captions{
        QStringLiteral("3D Off"), QStringLiteral("3D Low"), QStringLiteral("3D Mid"),
        QStringLiteral("3D Hi")};
    if (level == 0) {
        Ac97::SetGeneralFlags(0, ThreeDeeBit);
        threeDee->setCaption(captions[0]);
        threeDee->setFontColor(widgets::colorFromBgr(OffColour));
        threeDee->setTag(0);
    } else if (level > 0 && level < ThreeDeeModes) {
        threeDee->setCaption(captions[level]);
        Ac97::SetGeneralFlags(ThreeDeeBit, ThreeDeeBit);
        threeDee->setFontColor(widgets::colorFromBgr(ThreeDeeColour));
        threeDee->setTag(level);
    }
    // A level out of range (only a damaged snapshot has one) still reaches the codec, which judges it.
    Ac97::Set3DDepth(level);
}
