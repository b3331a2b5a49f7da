#include "desk/Strips.h"

#include "codec/Ac97.h"

#include <cstdint>

namespace desk {

const std::array<StripRow, StripCount> Strips{{
    {Line,
     0,
     57,
     StripLook::Input,
     31,
     Ac97::DEST_LINE,
     true,
     true,
     4,
     "Line",
     "Line",
     "Line",
     "Line",
     {"LineConsole", "LineName", "linePan", "LineSlider", "lineMute", "lineSolo", "lineRecord"},
     {"Line Pan", "Line Volume", "Mute Line Input", "Solo Line Input", "Set Line Record"}},
    {Cd,
     56,
     57,
     StripLook::Input,
     31,
     Ac97::DEST_CD,
     true,
     true,
     1,
     "Cd",
     "Cd",
     "CD",
     "CD",
     {"cdConsole", "cdLabel", "cdPan", "cdSlider", "cdMute", "cdSolo", "cdRecord"},
     {"CD Pan", "CD Volume", "Mute CD Input", "Solo CD Input", "Set CD Record"}},
    {Aux,
     112,
     57,
     StripLook::Input,
     31,
     Ac97::DEST_AUX,
     true,
     true,
     3,
     "Aux",
     "Aux",
     "Aux",
     "Aux",
     {"auxConsole", "auxLabel", "auxPan", "auxSlider", "auxMute", "auxSolo", "auxRecord"},
     {"Aux Pan", "Aux Volume", "Mute Aux Input", "Solo Aux Input", "Set Aux Record"}},
    {Video,
     168,
     57,
     StripLook::Input,
     31,
     Ac97::DEST_VIDEO,
     true,
     true,
     2,
     "Video",
     "Video",
     "Video",
     "Video",
     {"videoConsole", "videoLabel", "videoPan", "videoSlider", "videoMute", "videoSolo", "videoRecord"},
     {"Video Pan", "Video Volume", "Mute Video Input", "Solo Video Input", "Set Video Record"}},
    {Mic,
     224,
     57,
     StripLook::Mic,
     31,
     Ac97::DEST_MIC,
     false,
     true,
     0,
     "Mic",
     "Mic",
     "Mic",
     "Mic",
     {"micConsole", "micLabel", nullptr, "micSlider", "micMute", "micSolo", "micRecord"},
     {nullptr, "Mic Volume", "Mute Mic Input", "Solo Mic Input", "Set MIC Record"}},
    {Pcm,
     280,
     71,
     StripLook::Input,
     31,
     Ac97::DEST_PCM,
     true,
     true,
     NoSource,
     "PCM",
     "PCM",
     "PCM",
     "Emu Out",
     {"pcmConsole", "pcmLabel", "pcmPan", "pcmSlider", "pcmMute", "pcmSolo", nullptr},
     {"Emu Out Pan", "Emu Out Volume", "Mute Emu PCM Output", "Solo Emu PCM Output", nullptr}},
    {Input,
     346,
     71,
     StripLook::Output,
     15,
     RecordGainTarget,
     true,
     false,
     NoSource,
     "Input",
     "Record",
     "Input",
     "Emu In",
     {"inputConsole", "inputLabel", "inputPan", "inputSlider", "inputMute", nullptr, nullptr},
     {"Emu In Pan", "Emu In Volume", "Mute Emu Input", nullptr, nullptr}},
    {Master,
     410,
     71,
     StripLook::Output,
     31,
     Ac97::DEST_MASTER,
     true,
     false,
     NoSource,
     "Master",
     "Master",
     "Master",
     "Line Out",
     {"masterConsole", "masterLabel", "masterPan", "masterSlider", "masterMute", nullptr, nullptr},
     {"Master Pan", "Master Volume", "Mute Master Line Out", nullptr, nullptr}},
}};

const std::array<FeatureRow, FeatureCount> Features{{
    {Feature::MicSelect, Mic, "MicSelect", "micSelect", 232, 40, 41, 13, "Set MIC Input"},
    {Feature::Boost, Mic, "Boost", "micBoost", 242, 67, 20, 21, "Set Mic +20db Boost"},
    {Feature::Loopback, Pcm, "Loopback", "loopback", 288, 16, 39, 13, "Set Emu In to Emu Out loopback mode"},
    {Feature::StereoMix, Input, "Stereo", "stereoRecord", 354, 16, 20, 13, "Set Stereo Mix Record"},
    {Feature::MonoMix, Input, "Mono", "monoRecord", 376, 16, 20, 13, "Set Mono Mix Record"},
    {Feature::ThreeDee, Master, "3D", "threeDee", 418, 16, 39, 13, "Set 3D Mode"},
}};

const StripRow& RowOf(Strip strip) {
    return Strips[static_cast<std::size_t>(strip)];
}

const FeatureRow& RowOf(Feature feature) {
    return Features[static_cast<std::size_t>(feature)];
}

int PanOfFrame(int frame) {
    return 2 * frame - 30;
}

int FrameOfPan(int pan) {
    return static_cast<int>((static_cast<std::int64_t>(pan) + 30) / 2);
}

} // namespace desk
