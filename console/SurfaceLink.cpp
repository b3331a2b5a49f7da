#include "console/SurfaceLink.h"

#include "midi/SurfacePorts.h"
#include "platform/Settings.h"

#include <QSocketNotifier>
#include <algorithm>

namespace console {

using platform::Setting;

std::unique_ptr<SurfaceLink> SurfaceLink::Open(std::vector<SurfaceControl> controls,
                                               const desk::ControlChanges& changes, midi::SurfacePorts& ports,
                                               platform::Settings& settings,
                                               std::function<void(int)> loadListed) {
    std::unique_ptr<midi::Port> port = ports.Open();
    if (!port) {
        return nullptr;
    }
    return std::unique_ptr<SurfaceLink>(
        new SurfaceLink(std::move(controls), changes, std::move(port), settings, std::move(loadListed)));
}

SurfaceLink::SurfaceLink(std::vector<SurfaceControl> controls, const desk::ControlChanges& changes,
                         std::unique_ptr<midi::Port> port, platform::Settings& settings,
                         std::function<void(int)> loadListed)
    : port_(std::move(port)), settings_(settings), controls_(std::move(controls)), surface_(*this, *port_) {
    connect(&changes, &desk::ControlChanges::controlChanged, this,
            [this](const desk::Control& control) { surface_.DeskChanged(control.key.toStdString()); });
    surface_.SetMap(midi::MidiMap(settings_.List(Setting::MidiMap), Controls()));
    surface_.SetPickup(settings_.Number(Setting::MidiPickup) != 0);
    if (settings_.Number(Setting::MidiProgramChange) != 0) {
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
    port_->ConnectTo(settings_.Text(Setting::MidiConnect));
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
    settings_.RemoveEntry(Setting::MidiMap, key);
}

// A settings file that cannot be written keeps the binding for this run only; nothing to report.
void SurfaceLink::WriteLearned(const std::string& key, const midi::Binding& binding,
                               const std::vector<std::string>& taken) {
    settings_.SetEntries(Setting::MidiMap, {{key, midi::FormatBinding(binding)}}, taken);
}

} // namespace console
