#include "console/LevelStrips.h"

#include "codec/Ac97.h"
#include "console/TfrmMain.h"
#include "widgets/Knob.h"

namespace console {

std::array<LevelStrip, LevelStripCount> LevelStrips(const TfrmMain& w) {
    return {{{w.LineSlider, w.linePan, w.lineMute, Ac97::DEST_LINE},
             {w.pcmSlider, w.pcmPan, w.pcmMute, Ac97::DEST_PCM},
             {w.cdSlider, w.cdPan, w.cdMute, Ac97::DEST_CD},
             {w.auxSlider, w.auxPan, w.auxMute, Ac97::DEST_AUX},
             {w.videoSlider, w.videoPan, w.videoMute, Ac97::DEST_VIDEO},
             {w.micSlider, nullptr, w.micMute, Ac97::DEST_MIC},
             {w.masterSlider, w.masterPan, w.masterMute, Ac97::DEST_MASTER},
             {w.inputSlider, w.inputPan, w.inputMute, RecordGainTarget}}};
}

int PanOf(const widgets::Knob* knob) {
    return knob ? 2 * knob->inactiveGlyph() - 30 : 0;
}

} // namespace console
