#pragma once

#include "driver/ChangedRegisters.h"
#include "driver/PortCodes.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

namespace driver {
class DeviceChannel;
struct DriverRequest;
} // namespace driver

// The one road from the program to the card's AC97 codec. One object owns the driver channel, the tick
// clock of the ready wait and the layer's message box; whoever writes the card is handed it. Every port
// access is one synchronous request through the card's driver; no register is cached.
class Ac97 {
public:
    // Destination indexes; index i is codec register 2 * (i + 1).
    static constexpr int DEST_MASTER = 0;
    static constexpr int DEST_MIC = 6;
    static constexpr int DEST_LINE = 7;
    static constexpr int DEST_CD = 8;
    static constexpr int DEST_VIDEO = 9;
    static constexpr int DEST_AUX = 10;
    static constexpr int DEST_PCM = 11;

    // Side flags of the level functions: the left field, the right field, or both together.
    static constexpr std::uint8_t SIDE_LEFT = 1;
    static constexpr std::uint8_t SIDE_RIGHT = 2;

    // The card's ports and width codes, which the driver's contract defines, under the codec's names.
    static constexpr std::uint16_t WIDTH_8 = driver::WIDTH_8;
    static constexpr std::uint16_t WIDTH_16 = driver::WIDTH_16;
    static constexpr std::uint16_t WIDTH_32 = driver::WIDTH_32;
    static constexpr std::uint16_t PORT_SETUP = driver::PORT_SETUP;
    static constexpr std::uint16_t PORT_CODEC_DATA = driver::PORT_CODEC_DATA;
    static constexpr std::uint16_t PORT_CODEC_ADDRESS = driver::PORT_CODEC_ADDRESS;
    static constexpr std::uint8_t CODEC_READY = driver::CODEC_READY;

    // Seams. The tick count of the ready wait (milliseconds), how the wait sleeps between two looks at it
    // (milliseconds to sleep) and the layer's one message box (text, caption). An empty function stands
    // for the default: the steady clock, the thread's sleep, and a box written to standard error.
    using TickCount = std::function<std::uint32_t()>;
    using Sleep = std::function<void(std::uint32_t milliseconds)>;
    using MessageBox = std::function<void(std::string_view text, std::string_view caption)>;

    explicit Ac97(TickCount tickCount = {}, MessageBox messageBox = {});
    // Closes the channel if it is still open.
    ~Ac97();
    Ac97(const Ac97&) = delete;
    Ac97& operator=(const Ac97&) = delete;

    void SetTickCount(TickCount tickCount);
    void SetSleep(Sleep sleep);
    void SetMessageBox(MessageBox messageBox);

    // Channel and primitives.
    bool Open();
    bool Close();
    bool IsOpen() const { return channel_ != nullptr; }
    bool Initialize();
    bool WritePort(std::uint16_t port, std::uint16_t width, std::uint32_t value);
    bool ReadPort(std::uint16_t port, std::uint16_t width, void* out);
    bool ReadRegister(std::uint8_t reg, std::uint16_t* out);
    bool WriteRegister(std::uint8_t reg, std::uint16_t value);
    bool ModifyRegister(std::uint8_t reg, std::uint16_t value, std::uint16_t mask);

    // Mixer functions. A setter's true means the channel was open and the arguments were accepted; what the
    // register access did is not passed on. The getters give -1 (or 0) while the channel is closed.
    bool SetDestinationVolume(int dest, int level, std::uint8_t sides);
    bool SetDestinationMute(int dest, std::uint8_t on);
    int GetDestinationMute(int dest);
    bool SetRecordGain(int gain, std::uint8_t sides);
    bool SetRecordMute(std::uint8_t on);
    int GetRecordMute();
    bool SetRecordSource(int source);
    int GetRecordSource();
    bool SetMicBoost(std::uint8_t on);
    int GetMicBoost();
    bool SetGeneralFlags(std::uint16_t value, std::uint16_t mask);
    std::uint16_t GetGeneralFlags(std::uint16_t mask);
    bool Set3DDepth(int level);
    int Get3DDepth();

    // Pan law: splits a level into left and right levels for a pan of -30..+30. Integer arithmetic on every
    // machine, with the console's historic results at the fader's levels 0..31.
    static bool PanToLevels(int level, int pan, int* left, int* right);
    // Its inverse over the pans a knob can show (the even pans -30..+30): the level is the louder side, the
    // pan the one whose law gives the quieter side exactly; where none does, the nearest pair, ties towards
    // the centre. False, writing nothing, when an output is missing or a side is negative.
    static bool LevelsToPan(int left, int right, int* level, int* pan);

    // Following the card. A descriptor that polls readable when the card's registers may have changed, by
    // any program including this one; -1 while the channel is closed or when the card cannot tell.
    int ChangeDescriptor() const;
    // What changed on the card, in the terms of the reads below: whether a read's register changed.
    class CardChanges {
    public:
        explicit CardChanges(const driver::ChangedRegisters& registers = {}) : registers_(registers) {}
        static CardChanges Every() { return CardChanges(driver::ChangedRegisters::Every()); }

        bool Destination(int dest) const;
        bool RecordGain() const;
        bool RecordSource() const;
        bool MicBoost() const;
        bool GeneralFlags() const;
        bool Depth3D() const;

    private:
        driver::ChangedRegisters registers_;
    };
    // Consumes, without blocking, what made the descriptor readable, and tells what changed since the last
    // call: every register where the card cannot tell, none while the channel is closed.
    CardChanges TakeChanges();

    // Reads of what the desk shows, for following the card. Unlike the getters above they report a failed
    // register read (false, outputs untouched), so a card that does not answer is never shown as all ones.
    // Levels are 0..31 (31 loudest), record gains 0..15; the 3D depth is bits 3..2 of its register.
    bool ReadDestination(int dest, int* left, int* right, bool* muted);
    bool ReadRecordGain(int* left, int* right, bool* muted);
    bool ReadRecordSource(int* source);
    bool ReadMicBoost(bool* on);
    bool ReadGeneralFlags(std::uint16_t* flags);
    bool Read3DDepth(int* depth);

    // Levels beyond the fader's bottom. A card whose control reaches below the quietest level of the
    // register's 5-bit field (a 6-bit Master at -66 dB) reads there as level 0; these give its sides on the
    // same scale continued downwards, level = 31 - the card's attenuation in 1.5 dB steps, so -66 dB is level
    // -13. False, outputs untouched, while the channel is closed, for a destination out of range, and where
    // the card has no such reach to tell of (the emulated card).
    bool ReadCardLevels(int dest, int* left, int* right);
    bool WriteCardLevels(int dest, int left, int right);

private:
    bool Send(const driver::DriverRequest& request, void* output, std::uint32_t outputLength);
    void WaitPollInterval();
    bool AwaitReady(bool* lastPollOk);
    std::uint16_t Read(std::uint8_t reg);
    bool ReadReported(std::uint8_t reg, std::uint16_t* value);

    std::unique_ptr<driver::DeviceChannel> channel_; // null while closed
    TickCount tickCount_;
    Sleep sleep_;
    MessageBox messageBox_;
    // A ready wait gave up, and no status read has seen the codec ready since.
    bool codecUnready_ = false;
};
