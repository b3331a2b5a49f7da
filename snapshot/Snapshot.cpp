#include "codec/Ac97.h"
#include "console/TfrmMain.h"
#include "platform/Profile.h"
#include "platform/Text.h"
#include "snapshot/ProgramFiles.h"
#include "snapshot/SnapshotKeys.h"
#include "widgets/Fader.h"
#include "widgets/Knob.h"
#include "widgets/StripLabel.h"
#include "widgets/Switch.h"

#include <QFileInfo>
#include <array>
#include <cstdint>
#include <string>

namespace {

using platform::ProfileDocument;

// Knob frame f shows the pan value 2 * f - 30; a knob without a frame (-1) therefore stores -32.
int PanOfFrame(int frame) {
    return 2 * frame - 30;
}

// The quotient truncates toward zero, as the stored pans are always even; widened so that no stored number
// can overflow on the way.
int FrameOfPan(int pan) {
    return static_cast<int>((static_cast<std::int64_t>(pan) + 30) / 2);
}

void SetInt(ProfileDocument& document, const char* section, const char* key, int value) {
    document.Set(section, key, std::to_string(value));
}

// The longest name a file gives back, in bytes of UTF-8: what the classic 64-byte read buffer held.
constexpr std::size_t kMaxLabelBytes = 63;

// A stored name as a label shows it: UTF-8, or Windows-1252 when the bytes are not valid UTF-8 (a file from
// an older Windows system), cut at a character boundary.
QString LabelFromFile(const std::string& stored) {
    return QString::fromStdString(platform::CutUtf8(platform::DecodeStoredText(stored), kMaxLabelBytes));
}

template <typename Control, std::size_t N>
using KeyedControls = std::array<std::pair<const char*, Control*>, N>;

// The strips of VOLUMES, PANS and LABELS in the order of the file; writing and reading share them.
KeyedControls<widgets::Fader, 8> Faders(const TfrmMain& w) {
    using namespace snapshot::volumes;
    return {{{kLine, w.LineSlider},
             {kCd, w.cdSlider},
             {kAux, w.auxSlider},
             {kVideo, w.videoSlider},
             {kMic, w.micSlider},
             {kPcm, w.pcmSlider},
             {kInput, w.inputSlider},
             {kMaster, w.masterSlider}}};
}

KeyedControls<widgets::Knob, 7> Knobs(const TfrmMain& w) {
    using namespace snapshot::pans;
    return {{{kLine, w.linePan},
             {kCd, w.cdPan},
             {kAux, w.auxPan},
             {kVideo, w.videoPan},
             {kPcm, w.pcmPan},
             {kInput, w.inputPan},
             {kMaster, w.masterPan}}};
}

KeyedControls<widgets::StripLabel, 8> Labels(const TfrmMain& w) {
    using namespace snapshot::labels;
    return {{{kLine, w.LineName},
             {kCd, w.cdLabel},
             {kAux, w.auxLabel},
             {kVideo, w.videoLabel},
             {kMic, w.micLabel},
             {kPcm, w.pcmLabel},
             {kInput, w.inputLabel},
             {kMaster, w.masterLabel}}};
}

} // namespace

bool TfrmMain::SaveSnapshot(const QString& pFilename) {
    if (pFilename.isNull()) {
        return false;
    }
    const std::string path = snapshot::LocalPath(pFilename);
    // The levels come from the controls: a change the card made that the desk has not been woken for yet
    // is taken up first, so the file holds what the card holds.
    if (cardNotifier_ != nullptr) {
        cardChanged();
    }
    // Every key lands in one replacement of the file: a failure leaves the old file whole, and the lines
    // this program does not know are carried over.
    ProfileDocument document = ProfileDocument::Load(path);
    using namespace snapshot;

    SetInt(document, kGeneral, general::k3D, Ac97::Get3DDepth());
    SetInt(document, kGeneral, general::kFlags, Ac97::GetGeneralFlags(0xFFFF));

    const std::array<std::pair<const char*, int>, 7> mutes{{
        {mutes::kMaster, Ac97::DEST_MASTER},
        {mutes::kLine, Ac97::DEST_LINE},
        {mutes::kCd, Ac97::DEST_CD},
        {mutes::kVideo, Ac97::DEST_VIDEO},
        {mutes::kAux, Ac97::DEST_AUX},
        {mutes::kPcm, Ac97::DEST_PCM},
        {mutes::kMic, Ac97::DEST_MIC},
    }};
    for (const auto& [key, dest] : mutes) {
        SetInt(document, kMutes, key, Ac97::GetDestinationMute(dest));
    }
    SetInt(document, kMutes, mutes::kRecord, Ac97::GetRecordMute());

    SetInt(document, kMisc, misc::kRecordSource, Ac97::GetRecordSource());
    SetInt(document, kMisc, misc::kMicBoost, Ac97::GetMicBoost());

    for (const auto& [key, fader] : Faders(*this)) {
        SetInt(document, kVolumes, key, fader->value());
    }

    for (const auto& [key, knob] : Knobs(*this)) {
        SetInt(document, kPans, key, PanOfFrame(knob->inactiveGlyph()));
    }

    for (const auto& [key, label] : Labels(*this)) {
        // Written whole, however long; the document writes line breaks in it as spaces, so no name can add
        // keys or sections.
        document.Set(kLabels, key, label->caption().toStdString());
    }

    return document.Save(path);
}

bool TfrmMain::LoadSnapshot(const QString& pFilename) {
    if (pFilename.isNull() || !QFileInfo(pFilename).isFile()) {
        return false;
    }
    // A file too big to be a snapshot reads as an empty document: everything takes its default.
    const ProfileDocument document = ProfileDocument::Load(snapshot::LocalPath(pFilename));
    using namespace snapshot;
    const auto read = [&document](const char* section, const char* key) {
        return document.GetInt(section, key, 0);
    };

    Set3DMode(read(kGeneral, general::k3D));
    const int flags = read(kGeneral, general::kFlags);
    SetLoopback((flags & 0x0080) != 0);
    SetMicInput(flags & 0x0100);

    // Forcing each mute makes its event fire even when the switch already shows the state, so every mute
    // reaches the codec and every manual mute memory ends equal to the stored value; then no solo is left on.
    struct MuteStrip {
        const char* key;
        widgets::Switch* mute;
        widgets::Switch* solo; // none on Line Out
    };
    const std::array<MuteStrip, 7> mutes{{
        {mutes::kMaster, masterMute, nullptr},
        {mutes::kLine, lineMute, lineSolo},
        {mutes::kCd, cdMute, cdSolo},
        {mutes::kVideo, videoMute, videoSolo},
        {mutes::kAux, auxMute, auxSolo},
        {mutes::kPcm, pcmMute, pcmSolo},
        {mutes::kMic, micMute, micSolo},
    }};
    for (const MuteStrip& strip : mutes) {
        ForceSwitch(strip.mute, read(kMutes, strip.key) != 0);
        if (strip.solo != nullptr) {
            strip.solo->setStateOn(false);
        }
    }
    ForceSwitch(inputMute, read(kMutes, mutes::kRecord) != 0);

    SelectRecordSource(RecordControlFor(read(kMisc, misc::kRecordSource)));
    micBoost->setStateOn(read(kMisc, misc::kMicBoost) != 0);

    for (const auto& [key, fader] : Faders(*this)) {
        const int before = fader->value();
        fader->setValue(read(kVolumes, key));
        // The knobs below apply every other strip's level anyway; Mic has no knob, so an unchanged Mic
        // fader would leave the codec at its reset level.
        if (fader == micSlider && fader->value() == before) {
            UpdateVolume(micSlider);
        }
    }

    for (const auto& [key, knob] : Knobs(*this)) {
        knob->setInactiveGlyph(FrameOfPan(read(kPans, key)));
        UpdatePan(knob);
    }

    for (const auto& [key, label] : Labels(*this)) {
        const std::optional<std::string> stored = document.Get(kLabels, key);
        const QString name = stored ? LabelFromFile(*stored) : QString::fromLatin1(key);
        if (name.isEmpty()) {
            // SetChannelLabel would take an empty text to mean the rename box's text; a stored empty name
            // is an empty label, and an empty caption is always narrow enough to be centred.
            label->setCaption(QString());
            label->setHint(QString());
            label->setAlignment(Qt::AlignHCenter);
        } else {
            SetChannelLabel(name, label);
        }
    }
    return true;
}
