#pragma once

#include "shell/FramePlacer.h"

#include <QObject>
#include <QString>

class QWidget;

// Keeps the main window's place in section "WindowPlacement" of the settings file: the top-left corner of
// its frame, so that a start puts the framed window back exactly where the user left it, whatever window
// manager draws the frame. While active it restores the placement when the window is shown and saves it
// when the window is closed or destroyed; switched off, it does neither. On a window system that places
// windows itself (Wayland) it does neither either: the compositor decides, and nothing it reports is stored.
// Nor on one whose windows nobody sees (Qt's offscreen platform, as for EXIT without a display).
class FormPlacement : public QObject {
    Q_OBJECT

public:
    FormPlacement(QWidget* form, QString section);

    void setIniFileName(const QString& iniFileName);
    QString iniFileName() const;
    bool active() const;
    void setActive(bool active);

    // Called by the form before it is shown (restore) and when it closes or is destroyed (save); each does
    // nothing while the store is off. Restore centres the framed form on its screen when nothing is stored,
    // and brings a stored place that no longer lies whole on the screens back whole on the nearest one.
    // Restores happen at most once a run, saves likewise: the window comes back where the previous run ended.
    void RestorePlacement();
    void SavePlacement();

    // Called by the form when it moved, was resized or was activated: once the window manager has framed
    // it, the restored place is settled with the real frame. Works whether the store is on or off.
    void FrameMayHaveChanged();

private:
    static bool KeepsPlaces();

    QWidget* form_;
    shell::FramePlacer placer_;
    QString section_;
    QString iniFileName_;
    bool active_ = true;
    bool restored_ = false;
    bool saved_ = false;
};
