#pragma once

// What the command line asks of the start-up: hide the window, or end, one second after the activation.
struct StartFlags {
    bool startHidden = false;
    bool exitAfterStart = false;
};
