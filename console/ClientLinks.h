#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

namespace osc {
class OscServer;
}

namespace platform {
struct Platform;
}

namespace console {

class DeskSession;
class DeskView;
class SurfaceLearn;
class SurfaceLink;

// The links of the desk's clients beside the window that the session opens while the desk runs: the
// control surface's ports and the OSC server ([Remote] Osc=1 of the settings file). Both reach the desk
// through the session's one table of controls.
class ClientLinks : public QObject {
    Q_OBJECT

public:
    // `running` tells whether the desk runs now, so that OSC turned on listens at once.
    ClientLinks(DeskSession& session, DeskView& view, platform::Platform& platform,
                std::function<bool()> running);
    ~ClientLinks() override;

    // Control surfaces: the ports are open while the desk runs, except in a run that only sets the card.
    void OpenSurface();
    void CloseSurface();
    SurfaceLink* surfaceLink() const { return surfaceLink_.get(); }

    // OSC: listening while the desk runs, except in a run that only sets the card; off, nothing of it is
    // made.
    void OpenOsc();
    void CloseOsc();
    // Turns OSC on or off for this run and the next starts. Empty when done, else why it cannot listen.
    QString SetOscEnabled(bool on);
    // Null while OSC is off.
    osc::OscServer* oscServer() const { return osc_.get(); }
    // Why OSC, turned on, does not listen; empty while it listens or is off.
    const QString& OscError() const { return oscError_; }
    // A sender of another computer heard (or no longer heard) from now on, in the settings file too.
    void AllowOscSender(const QString& host, bool allowed);

signals:
    // OSC was turned on or off, or its allowed senders changed.
    void oscChanged();

private:
    // The remotes' address was chosen anew: OSC, on, listens there from now on.
    void FollowOscAddress();

    DeskSession& session_;
    DeskView& view_;
    platform::Platform& platform_;
    const std::function<bool()> running_;
    int settingsListener_;
    std::unique_ptr<SurfaceLink> surfaceLink_;
    std::unique_ptr<SurfaceLearn> surfaceLearn_; // goes before the link it learns through
    std::unique_ptr<osc::OscServer> osc_;
    QString oscError_; // why OSC, turned on, does not listen
};

} // namespace console
