#pragma once

#include "desk/Strips.h"

#include <QObject>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

class Ac97;

namespace desk {

// Bits of the codec's general-purpose register behind the feature buttons.
inline constexpr std::uint16_t LoopbackBit = 0x0080;
inline constexpr std::uint16_t Mic2Bit = 0x0100;
inline constexpr std::uint16_t ThreeDeeBit = 0x2000;

struct StripState {
    int level = 0;           // the fader, 0 (quietest) to the strip's maxLevel
    int frame = CentreFrame; // the knob's frame, or -1 for a knob without a frame (a damaged snapshot)
    bool mute = false;       // the strip's effective mute, as the switch shows it
    bool muteMemory = false; // the mute the strip returns to when the last solo is released
    bool solo = false;
    QString label;

    bool operator==(const StripState&) const = default;
};

// Everything the desk shows, as plain data.
struct DeskState {
    DeskState();

    std::array<StripState, StripCount> strips;
    int recordSource = NoSource; // the selected record control's code; none before the first selection
    bool micBoost = false;
    bool loopback = false;
    bool mic2 = false;
    int threeDee = 0; // 0 off, 1..3 the depth

    // Whether the strip's record switch is the selected record source.
    bool Records(Strip strip) const;
    // The pan the strip's knob stands for, 0 on Mic, which has no knob.
    int Pan(Strip strip) const;

    bool operator==(const DeskState&) const = default;
};

// The card's levels below the bottom of each strip's fader, where the card reaches there (see
// Ac97::ReadCardLevels) and the fader stands at its bottom; empty elsewhere.
using LevelsBelow = std::array<std::optional<std::pair<int, int>>, StripCount>;

// The part of a strip a change concerns.
enum class Function { Volume, Pan, Mute, Solo, Record, Label };

// Who an operation's changes come from: the desk's own operations, or the card as the desk follows it.
enum class Origin { Desk, Card };

// The desk's state and its rules: every operation that changes the codec writes it here, in the order the
// desk always has, and reports each change of the state, whoever caused it (a control, a snapshot, a solo, a
// control surface, another program on the card). The window only shows the state and hands user input in.
// The desk writes the card through the codec it is handed, which must outlive it.
class Desk : public QObject {
    Q_OBJECT

public:
    explicit Desk(Ac97& codec, QObject* parent = nullptr);

    const DeskState& State() const { return state_; }

    // Level and pan. A level is kept within the strip's range; a change writes both sides of the strip.
    void SetLevel(Strip strip, int level);
    // Turning a knob writes the strip at every step, also when the frame stayed. A frame beyond the last is
    // ignored, a negative one leaves the knob without a frame (and the codec at its levels).
    void SetPan(Strip strip, int frame);
    // Writes the strip's levels from its level and pan.
    void WriteLevels(Strip strip);

    // Mute and solo. A mute changed outside a solo update is the strip's new memory; muting a soloed strip
    // by hand turns its solo off.
    void SetMute(Strip strip, bool on);
    // Passes through the opposite state, so that the codec and the memory take the wanted state even when
    // the strip shows it already.
    void ForceMute(Strip strip, bool on);
    void SetSolo(Strip strip, bool on);
    bool SoloUpdating() const { return soloUpdating_; }

    // Record source: a record switch's or a mix's code. The codec is written before the desk shows it,
    // also when it is the selected source already.
    void SelectRecordSource(int source);
    // Recording a mix that contains the recorded input can howl: asked before a mix is selected while
    // neither mix is, never between the two mixes.
    bool NeedsFeedbackQuestion(int source) const;

    // Features: the codec's general flags and 3D depth are written on every call.
    void SetMicBoost(bool on);
    void SetLoopback(bool on);
    void SetMicInput(bool mic2);
    // 0..3; any other level leaves the mode and the enable bit and is passed on to the codec's depth.
    void Set3DMode(int level);

    void SetLabel(Strip strip, const QString& text);

    // What the card holds below the faders' bottoms. Put back only for a strip whose fader stands at its
    // bottom, and never above it: the fader's own level is on the card already.
    LevelsBelow ReadLevelsBelow() const;
    void SetLevelsBelow(Strip strip, int left, int right);

    // Puts the desk into the given state: each field that differs is written to the codec and reported as
    // any change is; solos, mutes and the mutes they return to are taken as they are, without the solo
    // rules, since the state given already holds their outcome.
    void Restore(const DeskState& target);

    // Puts a stored desk (a snapshot) in place with the desk's own operations, in the order a snapshot has
    // always been applied, so that it has exactly the effect of the same changes made by hand: the
    // features, every mute forced (it reaches the codec and becomes the mute its strip returns to) with
    // the solos off, the record source, the mic boost, the levels, the pans (each strip written whatever
    // changed), the card's levels below the faders' bottoms and the names. A stored value no control takes
    // is judged as its control judges it. Where the stored desk has a solo on, its solos and the mutes its
    // strips return to are taken as they are after the mutes, without the solo rules, since the stored
    // mutes are already their outcome.
    void Load(const DeskState& stored, const LevelsBelow& below = {});

    // Following the card: takes over every field that another program changed since the last look, without
    // writing. A look reads only the fields whose registers the card reports changed (Ac97::TakeChanges);
    // the first look reads them all and only learns the card.
    void FollowCard();
    // Shows every field the card holds, without writing: for a desk that found nothing to put in place, so
    // that it shows, and saves, what the card holds rather than the controls' designed positions. A field
    // that cannot be read keeps what the desk shows.
    void TakeCard();
    // The desk has just been put on a card (at the start, or after a change of card): what the card reported
    // until now is dropped, and the next look reads every field.
    void StartFollowing();
    // A strip whose fader or knob is under the user's hand keeps its levels until ReleaseLevels, which
    // looks at the card again when a change waited.
    void HoldLevels(Strip strip);
    void ReleaseLevels();

signals:
    void stripChanged(desk::Strip strip, desk::Function function);
    void featureChanged(desk::Feature feature);
    // The outermost operation has ended: the caller's one change is complete, with every change its rules
    // made on the way. Also after an operation that changed nothing.
    void operationEnded(desk::Origin origin);
    // After operationEnded, when the operation changed the state or sent the codec a write, whether or not
    // the card took it: what a copy of the desk (a saved snapshot) may no longer match.
    void changed();

private:
    // Marks an operation for its whole extent; the outermost one reports its end.
    class Operation {
    public:
        explicit Operation(Desk& desk, Origin origin = Origin::Desk);
        ~Operation();
        Operation(const Operation&) = delete;
        Operation& operator=(const Operation&) = delete;

    private:
        Desk& desk_;
        Origin origin_;
    };

    // The codec, for a write: the operation under way then counts as a change.
    Ac97& Write();
    void ShowLevels(Strip strip, int level, int frame);
    void ShowMute(Strip strip, bool on);
    void ShowRecordSource(int source);
    void ShowMicBoost(bool on);
    void ShowLoopback(bool on);
    void ShowMicInput(bool mic2);
    void Show3DMode(int level);
    void ApplySolo(Strip soloed);
    void ReleaseSolo();
    // The card's fields that the desk shows. In a look, a field is empty where it was not read (its
    // register did not change, or did not answer); in what the desk saw last, where it was never read.
    struct CardFields {
        struct Levels {
            int left = 0;
            int right = 0;
            bool operator==(const Levels&) const = default;
        };
        // The general flags and the 3D depth, read together: the 3D mode takes both.
        struct Features {
            std::uint16_t flags = 0;
            int depth = 0;
            bool operator==(const Features&) const = default;
        };
        std::array<std::optional<Levels>, StripCount> levels;
        std::array<std::optional<bool>, StripCount> mutes;
        std::optional<bool> micBoost;
        std::optional<int> recordSource;
        std::optional<Features> features;
    };
    // Which fields a look reads: each strip's register (levels and mute), the mic boost, the record source,
    // the features.
    struct CardReads {
        std::array<bool, StripCount> strips{};
        bool micBoost = false;
        bool recordSource = false;
        bool features = false;

        static CardReads Every();
        bool Any() const;
        CardReads& operator|=(const CardReads& other);
    };
    // What the card reports changed since it was last asked, as the fields to read.
    CardReads TakeCardChanges();
    // Following the card, step by step: read the fields asked for, take over each strip's news (false where
    // a held strip keeps its levels for now), and take over the features' news.
    CardFields LookAtCard(const CardReads& reads);
    void FollowStrips(CardFields& now);
    bool FollowLevels(Strip strip, int left, int right);
    void FollowFeatures(const CardFields::Features& now, const std::optional<CardFields::Features>& seen);
    void Follow(const CardReads& reads);

    Ac97& codec_;
    DeskState state_;
    bool soloUpdating_ = false; // mute changes of a solo update change no memory and start no solo change
    // The card's fields as the desk last saw them, none before the first look. Only a field that changed
    // since is shown: a write the card did not take (a failing card) leaves the desk as it was put.
    std::optional<CardFields> seenCard_;
    std::optional<Strip> held_;
    // What a held strip's release looks at again: the card's change it kept waiting.
    CardReads deferred_;
    int operationDepth_ = 0;
    bool touched_ = false; // the operation under way changed the state or wrote the codec
};

// The record source a snapshot's number selects: a control's code, else Line's.
int DeskSourceFor(int source);

} // namespace desk
