// A snapshot load into the desk, without any window, with arbitrary file bytes. A file that is no snapshot
// changes nothing. After every load the levels, frames and switches are in their valid ranges, exactly one
// record source is selected, and without a solo every mute is the one its strip returns to, while a soloed
// strip is never muted; the codec registers written are the desk's own and nothing else; the codec shows no
// box; and the desk the load gave survives a save and a load of what was saved.
//
// Input: the snapshot file's bytes.

#include "desk/Desk.h"
#include "snapshot/Snapshot.h"
#include "support/core/FakeCard.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace {

// Every register the desk's controls own: the destinations' levels and mutes (with the mic boost), the
// record select, the record gain and mute, the general-purpose flags and the 3D depth.
const std::set<std::uint8_t> kDeskRegisters = {0x02, 0x0E, 0x10, 0x12, 0x14, 0x16,
                                               0x18, 0x1A, 0x1C, 0x20, 0x22};

// The desk as the program's last load left it; each input starts from the same desk and card, so a
// crash found here replays on its own.
const char kBaseline[] = "[MUTES]\nMaster=0\n[VOLUMES]\nLine=20\n[PANS]\nLine=0\n";

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "snapshot load fuzzer: %s\n", what.c_str());
    std::abort();
}

void Check(bool condition, const std::string& what) {
    if (!condition) {
        Fail(what);
    }
}

struct Harness {
    Harness() {
        // On a memory file system where there is one: every save flushes its file.
        const QString base = QFileInfo(QStringLiteral("/dev/shm")).isWritable() ? QStringLiteral("/dev/shm")
                                                                                : QDir::tempPath();
        folder = std::make_unique<QTemporaryDir>(base + QStringLiteral("/orvalo-fuzz-XXXXXX"));
        Check(folder->isValid(), "cannot create a program folder");
        // The harness lives until the process ends, so the folder goes with the process.
        folder->setAutoRemove(false);
        static const std::string path = folder->path().toStdString();
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        });
        install = std::make_unique<FakeCard::Install>(card);
        Check(install->codec.Open(), "the fake card does not open");
        desk = std::make_unique<desk::Desk>(install->codec);
    }

    std::string File(const char* name) const {
        return (folder->path() + "/" + QLatin1String(name)).toStdString();
    }

    std::unique_ptr<QTemporaryDir> folder;
    FakeCard card;
    std::unique_ptr<FakeCard::Install> install;
    std::unique_ptr<desk::Desk> desk;
};

Harness* harness = nullptr;

void WriteFile(const std::string& path, const char* bytes, qint64 size) {
    QFile file(QString::fromStdString(path));
    Check(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "cannot write the input file");
    Check(file.write(bytes, size) == size, "cannot write the input file");
}

// What a snapshot stores, as the desk holds it.
std::map<std::string, std::string> Shown(const desk::DeskState& state) {
    std::map<std::string, std::string> shown;
    for (const desk::StripRow& row : desk::Strips) {
        const desk::StripState& strip = state.strips[row.strip];
        const std::string name = row.key;
        shown[name + ".level"] = std::to_string(strip.level);
        if (row.hasKnob) {
            shown[name + ".pan"] = std::to_string(strip.frame);
        }
        shown[name + ".mute"] = std::string(strip.mute ? "on" : "off") + (strip.muteMemory ? "/memory" : "") +
                                (strip.solo ? "/solo" : "");
        shown[name + ".label"] = strip.label.toStdString();
    }
    shown["micBoost"] = std::to_string(state.micBoost);
    shown["recordSource"] = std::to_string(state.recordSource);
    shown["loopback"] = std::to_string(state.loopback);
    shown["micSelect"] = std::to_string(state.mic2);
    shown["threeDee"] = std::to_string(state.threeDee);
    return shown;
}

void CheckRanges(const desk::DeskState& state) {
    int selected = 0;
    const bool soloOn =
        std::any_of(desk::Strips.begin(), desk::Strips.end(),
                    [&state](const desk::StripRow& row) { return state.strips[row.strip].solo; });
    for (const desk::StripRow& row : desk::Strips) {
        const desk::StripState& strip = state.strips[row.strip];
        Check(strip.level >= 0 && strip.level <= row.maxLevel, "a level outside its fader's travel");
        Check(strip.frame >= 0 && strip.frame < desk::FrameCount, "a knob outside its frames");
        // The Emu In mute is the record mute, which keeps no memory.
        if (row.target != desk::RecordGainTarget && !soloOn) {
            Check(strip.muteMemory == strip.mute, "a mute memory that differs from its mute");
        }
        Check(!(strip.solo && strip.mute), "a soloed strip muted");
        Check(row.hasSolo || !strip.solo, "a solo on a strip without one");
        selected += state.Records(row.strip) ? 1 : 0;
    }
    Check(desk::RowOf(desk::Input).maxLevel == 15, "the Emu In fader's travel changed");
    for (const int mix : {desk::StereoMixSource, desk::MonoMixSource}) {
        selected += state.recordSource == mix ? 1 : 0;
    }
    Check(selected == 1, "not exactly one record source selected");
    Check(state.threeDee >= 0 && state.threeDee <= 3, "a 3D mode outside Off..Max");
}

void CheckWrites(const FakeCard& card) {
    for (const FakeCard::Request& request : card.requests) {
        Check(!(request.write && request.port == driver::PORT_SETUP), "a load wrote the setup port");
    }
    for (const auto& [reg, value] : card.registerWrites()) {
        Check(kDeskRegisters.count(reg) == 1, "a load wrote register " + std::to_string(reg));
    }
}

// A snapshot load as the desk makes it: the file read, then put in place by the desk.
bool Load(const std::string& path, desk::Desk& desk) {
    const std::optional<snapshot::Contents> file = snapshot::Read(path);
    if (file) {
        desk.Load(file->state, file->below);
    }
    return file.has_value();
}

std::string Differences(const std::map<std::string, std::string>& a,
                        const std::map<std::string, std::string>& b) {
    std::string text;
    for (const auto& [name, value] : a) {
        const auto other = b.find(name);
        if (other == b.end() || other->second != value) {
            text += " " + name + ": '" + value + "' then '" + (other == b.end() ? "" : other->second) + "'";
        }
    }
    return text;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    harness = new Harness;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Harness& h = *harness;
    desk::Desk& desk = *h.desk;

    for (std::uint8_t reg = 0; reg < 0x80; reg += 2) {
        h.card.setReg(reg, 0);
    }
    const std::string baseline = h.File("baseline.ovs");
    WriteFile(baseline, kBaseline, sizeof kBaseline - 1);
    Check(Load(baseline, desk), "the baseline does not load");
    h.card.clearRecords();

    const std::string input = h.File("input.ovs");
    WriteFile(input, reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    const auto before = Shown(desk.State());
    if (!Load(input, desk)) {
        Check(Shown(desk.State()) == before, "a file that is no snapshot changed the desk");
        Check(h.card.registerWrites().empty(), "a file that is no snapshot wrote the codec");
        return 0;
    }
    CheckRanges(desk.State());
    CheckWrites(h.card);
    Check(h.card.boxes.empty(), "a load showed a box");
    h.card.clearRecords();

    const auto loaded = Shown(desk.State());
    const std::string saved = h.File("saved.ovs");
    std::filesystem::remove(saved);
    Check(snapshot::Write(saved, desk.State(), snapshot::ReadCodecSettings(h.install->codec),
                          desk.ReadLevelsBelow()),
          "a save into the folder failed");
    Check(Load(saved, desk), "a saved snapshot did not load");
    CheckRanges(desk.State());
    CheckWrites(h.card);
    const auto reloaded = Shown(desk.State());
    Check(loaded == reloaded, "the desk changed through a save and a load:" + Differences(loaded, reloaded));
    h.card.clearRecords();
    return 0;
}
