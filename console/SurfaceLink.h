#pragma once

#include "console/SurfaceControls.h"
#include "desk/ControlChanges.h"
#include "midi/ControlSurface.h"
#include "midi/Port.h"

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QSocketNotifier;

namespace midi {
class SurfacePorts;
}

// The desk's link to control surfaces while it runs: the ports, woken only by their descriptors, the map
// and settings of the settings file, and the desk's controls as the surface rules see them. Learned and
// forgotten bindings are written to the settings file at once, and only their own keys.
namespace console {

class SurfaceLink : public QObject, private midi::Desk {
    Q_OBJECT

public:
    // nullptr when the system has no ports to open. A program change loads the snapshot listed at its
    // number, where the settings ask for that.
    // Every change that `changes` reports is sent to the surface.
    static std::unique_ptr<SurfaceLink> Open(std::vector<SurfaceControl> controls,
                                             const desk::ControlChanges& changes, midi::SurfacePorts& ports,
                                             const QString& settingsFile,
                                             std::function<void(int)> loadListed);
    ~SurfaceLink() override;

    const std::vector<SurfaceControl>& ControlTable() const { return controls_; }

    bool Mapped(const std::string& key) const { return surface_.Map().Find(key) != nullptr; }
    // The next control change or note press binds the control.
    void Learn(const std::string& key);
    void CancelLearn();
    void Forget(const std::string& key);

signals:
    // A learn ended, by a binding or cancelled.
    void learnEnded();

private:
    SurfaceLink(std::vector<SurfaceControl> controls, const desk::ControlChanges& changes,
                std::unique_ptr<midi::Port> port, QString settingsFile, std::function<void(int)> loadListed);

    std::vector<midi::DeskControl> Controls() const override;
    int Value(const std::string& key) const override;
    void Set(const std::string& key, int value) override;

    const SurfaceControl* Find(const std::string& key) const;
    void Readable();
    void WriteLearned(const std::string& key, const midi::Binding& binding,
                      const std::vector<std::string>& taken);

    std::unique_ptr<midi::Port> port_;
    QString settingsFile_;
    std::vector<SurfaceControl> controls_;
    midi::ControlSurface surface_;
    std::vector<QSocketNotifier*> notifiers_;
};

} // namespace console
