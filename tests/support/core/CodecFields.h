#pragma once

#include "codec/Ac97.h"

#include <optional>

// Fields of the codec as the desk reads them back; none where the read failed or the channel is closed.
inline std::optional<bool> DestinationMuted(Ac97& codec, int dest) {
    int left = 0;
    int right = 0;
    bool muted = false;
    return codec.ReadDestination(dest, &left, &right, &muted) ? std::optional<bool>(muted) : std::nullopt;
}

inline std::optional<int> RecordSource(Ac97& codec) {
    int source = 0;
    return codec.ReadRecordSource(&source) ? std::optional<int>(source) : std::nullopt;
}

inline std::optional<bool> MicBoost(Ac97& codec) {
    bool on = false;
    return codec.ReadMicBoost(&on) ? std::optional<bool>(on) : std::nullopt;
}

inline std::optional<int> ThreeDeeDepth(Ac97& codec) {
    int depth = 0;
    return codec.Read3DDepth(&depth) ? std::optional<int>(depth) : std::nullopt;
}
