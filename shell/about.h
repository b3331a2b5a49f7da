#pragma once

#include "shell/FramePlacer.h"

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

// The About box of the Help menu: the program's name and version, its author and the card it is made for,
// and below the designed box the card it drives, the desk functions that card lacks and who shares its mixer.
// Created at its first opening and kept for the rest of the run; each opening shows the same box.
class TfrmAbout : public QDialog {
    Q_OBJECT

public:
    explicit TfrmAbout(QWidget* parent = nullptr);

    // The card the desk drives ("SB Live! Value [CT4832], SigmaTel STAC9721,23 (hw:0)", "emulated card") and
    // the desk functions it has no control for, and the sound server that shares its mixer ("PipeWire
    // (wireplumber)"; empty for none).
    void ShowCard(const QString& card, const QStringList& lacking, const QString& sharedWith);

    // Closes the box with the result "rejected", as its Close command does.
    void btnOKClick();

    QFrame* Bevel1;
    QLabel* imgIcon;
    QLabel* StaticText1;
    QLabel* StaticText2;
    QLabel* StaticText3;
    QLabel* StaticText4;
    QPushButton* btnOK;
    QLabel* CardText;

    // The first show centres the framed box on its owner's screen, before the box is mapped.
    void setVisible(bool visible) override;

protected:
    bool event(QEvent* event) override;

private:
    shell::FramePlacer placer_{this};
    bool placed_ = false;
};
