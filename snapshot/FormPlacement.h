#pragma once

#include <QObject>
#include <QString>

class QWidget;

// Keeps the main window's position and show state in section "WindowPlacement" of the settings file.
// While active it restores the placement when the window is shown and saves it when the window is closed
// or destroyed; switched off, it does neither.
class FormPlacement : public QObject {
    Q_OBJECT

public:
    FormPlacement(QWidget* form, QString section);

    void setIniFileName(const QString& iniFileName);
    QString iniFileName() const;
    bool active() const;
    void setActive(bool active);

    // Called by the form when it is shown (restore) and when it closes or is destroyed (save); each does
    // nothing while the store is off. Restore centres the form on its screen when nothing is stored.
    // Restores happen at most once a run, saves likewise: the window comes back where the previous run ended.
    void RestorePlacement();
    void SavePlacement();

private:
    QWidget* form_;
    QString section_;
    QString iniFileName_;
    bool active_ = true;
    bool restored_ = false;
    bool saved_ = false;
};
