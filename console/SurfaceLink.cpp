#include "console/SurfaceLink.h"

#include "midi/SurfacePorts.h"
#include "platform/Profile.h"
#include "platform/SettingsFile.h"
#include "snapshot/ProgramFiles.h"

#include <QSocketNotifier>
#include <algorithm>

namespace console {

namespace {

using platform::settings::kConnect;
using platform::settings::kMidi;
using platform::settings::kMidiMap;
using platform::settings::kPickup;
using platform::settings::kProgramChange;

} // namespace

std::unique_ptr<SurfaceLink> SurfaceLink::Open(std::vector<SurfaceControl> controls,
                                               const desk::ControlChanges& changes, midi::SurfacePorts& ports,
                                               const QString& settingsFile,
                                               std::function<void(int)> loadListed) {
    std::unique_ptr<midi::Port> port = ports.Open();
    if (!port) {
        return nullptr;
    }
    return std::unique_ptr<SurfaceLink>(
        new SurfaceLink(std::move(controls), changes, std::move(port), settingsFile, std::move(loadListed)));
}

SurfaceLink::SurfaceLink(std::vector<SurfaceControl> controls, const desk::ControlChanges& changes,
                         std::unique_ptr<midi::Port> port, QString settingsFile,
                         std::function<void(int)> loadListed)
    : port_(std::move(port)), settingsFile_(std::move(settingsFile)), controls_(std::move(controls)),
      surface_(*this, *port_) {
    connect(&changes, &desk::ControlChanges::controlChanged, this,
            [this](const desk::Control& control) { surface_.DeskChanged(control.key.toStdString()); });
    const platform::ProfileDocument settings =
        platform::ProfileDocument::Load(snapshot::LocalPath(settingsFile_));
    surface_.SetMap(midi::MidiMap(settings.Entries(kMidiMap), Controls()));
    surface_.SetPickup(settings.GetInt(kMidi, kPickup, 1) != 0);
    if (settings.GetInt(kMidi, kProgramChange, 0) != 0) {
        surface_.onProgramChange = std::move(loadListed);
    }
    surface_.onLearned = [this](const std::string& key, const midi::Binding& binding,
                                const std::vector<std::string>& taken) {
        WriteLearned(key, binding, taken);
        emit learnEnded();
    };
    for (const pollfd& descriptor : port_->PollDescriptors()) {
        auto* notifier = new QSocketNotifier(descriptor.fd, QSocketNotifier::Read, this);
        connect(notifier, &QSocketNotifier::activated, this, &SurfaceLink::Readable);
        notifiers_.push_back(notifier);
    }
    port_->ConnectTo(settings.Get(kMidi, kConnect).value_or(std::string()));
}

SurfaceLink::~SurfaceLink() = default;

std::vector<midi::DeskControl> SurfaceLink::Controls() const {
    std::vector<midi::DeskControl> controls;
    for (const SurfaceControl& control : controls_) {
        controls.push_back({control.key, control.info});
    }
    return controls;
}

const SurfaceControl* SurfaceLink::Find(const std::string& key) const {
    const auto control = std::find_if(controls_.begin(), controls_.end(),
                                      [&](const SurfaceControl& c) { return c.key == key; });
    return control == controls_.end() ? nullptr : &*control;
}

int SurfaceLink::Value(const std::string& key) const {
    const SurfaceControl* control = Find(key);
    return control != nullptr ? control->value() : 0;
}

void SurfaceLink::Set(const std::string& key, int value) {
    if (const SurfaceControl* control = Find(key)) {
        control->set(value);
    }
}

// Everything waiting is taken in one go and applied once, each control at its latest value. The ports stay
// quiet meanwhile: a box the desk shows on the way (the feedback warning) must not bring them back in.
void SurfaceLink::Readable() {
    for (QSocketNotifier* notifier : notifiers_) {
        notifier->setEnabled(false);
    }
    port_->Read([this](const midi::Message& message) { surface_.Receive(message); },
                [this] { surface_.SendDesk(); });
    surface_.Apply();
    for (QSocketNotifier* notifier : notifiers_) {
        notifier->setEnabled(true);
    }
}

void SurfaceLink::Learn(const std::string& key) {
    surface_.Learn(key);
}

void SurfaceLink::CancelLearn() {
    if (surface_.Learning()) {
        surface_.CancelLearn();
        emit learnEnded();
    }
}

void SurfaceLink::Forget(const std::string& key) {
    midi::MidiMap map = surface_.Map();
    map.Remove(key);
    surface_.SetMap(std::move(map));
    const std::string file = snapshot::LocalPath(settingsFile_);
    platform::ProfileDocument settings = platform::ProfileDocument::Load(file);
    settings.Remove(kMidiMap, key);
    settings.Save(file);
}

// A settings file that cannot be written keeps the binding for this run only; nothing to report.
void SurfaceLink::WriteLearned(const std::string& key, const midi::Binding& binding,
                               const std::vector<std::string>& taken) {
    const std::string file = snapshot::LocalPath(settingsFile_);
    platform::ProfileDocument settings = platform::ProfileDocument::Load(file);
    settings.Set(kMidiMap, key, midi::FormatBinding(binding));
    for (const std::string& other : taken) {
        settings.Remove(kMidiMap, other);
    }
    settings.Save(file);
}

} // namespace console
