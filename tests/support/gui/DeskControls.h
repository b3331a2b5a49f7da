#pragma once

#include "console/StripView.h"
#include "console/TfrmMain.h"
#include "widgets/LevelReadout.h"
#include "widgets/NameEdit.h"
#include "widgets/Switch.h"
#include "widgets/TextButton.h"

// The window's controls as tests reach them: a strip's and a feature's through the view of the strip that
// carries it, the desk-wide ones by their member names.

inline widgets::TextButton* FeatureButton(const TfrmMain& window, desk::Feature feature) {
    return window.view(desk::RowOf(feature).strip).FeatureButton(feature);
}

inline widgets::Switch* MicBoost(const TfrmMain& window) {
    return window.view(desk::RowOf(desk::Feature::Boost).strip).MicBoost();
}

inline widgets::NameEdit* RenameField(const TfrmMain& window) {
    return window.findChild<widgets::NameEdit*>(QStringLiteral("nameEdit"));
}

inline widgets::LevelReadout* Readout(const TfrmMain& window) {
    return window.findChild<widgets::LevelReadout*>(QStringLiteral("levelReadout"));
}
