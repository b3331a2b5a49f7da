#pragma once

#include "driver/PortCodes.h"

#include <cstdint>
#include <functional>
#include <string_view>

// The one road from the program to the card's AC97 codec: static functions over module-wide state.
// Every port access is one synchronous request through the card's driver; no register is cached.
namespace Ac97 {

// The card's ports and width codes, which the driver's contract defines, under the codec layer's names.
using driver::CODEC_READY;
using driver::PORT_CODEC_ADDRESS;
using driver::PORT_CODEC_DATA;
using driver::PORT_SETUP;
using driver::WIDTH_16;
using driver::WIDTH_32;
using driver::WIDTH_8;

// Destination indexes; index i is codec register 2 * (i + 1).
inline constexpr int DEST_MASTER = 0;
inline constexpr int DEST_MIC = 6;
inline constexpr int DEST_LINE = 7;
inline constexpr int DEST_CD = 8;
inline constexpr int DEST_VIDEO = 9;
inline constexpr int DEST_AUX = 10;
inline constexpr int DEST_PCM = 11;

// Channel and primitives.
bool Open();
bool Close();
bool Initialize();
bool WritePort(std::uint16_t port, std::uint16_t width, std::uint32_t value);
bool ReadPort(std::uint16_t port, std::uint16_t width, void* out);
bool ReadRegister(std::uint8_t reg, std::uint16_t* out);
bool WriteRegister(std::uint8_t reg, std::uint16_t value);
bool ModifyRegister(std::uint8_t reg, std::uint16_t value, std::uint16_t mask);

// Mixer functions.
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

// Pan law: splits a level into left and right levels for a pan of -30..+30.
bool PanToLevels(int level, int pan, int* left, int* right);
// Its inverse over the pans a knob can show (the even pans -30..+30): the level is the louder side, the pan
// the one whose law gives the quieter side exactly; where none does, the nearest pair, ties towards the
// centre. False, writing nothing, when an output is missing or a side is negative.
bool LevelsToPan(int left, int right, int* level, int* pan);

// Following the card. A descriptor that polls readable when the card's registers may have changed, by any
// program including this one; -1 while the channel is closed or when the card cannot tell.
int ChangeDescriptor();
// Consumes, without blocking, what made the descriptor readable; nothing while the channel is closed.
void TakeChanges();

// Reads of what the desk shows, for following the card. Unlike the getters above they report a failed
// register read (false, outputs untouched), so a card that does not answer is never shown as all ones.
// Levels are 0..31 (31 loudest), record gains 0..15; the 3D depth is bits 3..2 of its register.
bool ReadDestination(int dest, int* left, int* right, bool* muted);
bool ReadRecordGain(int* left, int* right, bool* muted);
bool ReadRecordSource(int* source);
bool ReadMicBoost(bool* on);
bool ReadGeneralFlags(std::uint16_t* flags);
bool Read3DDepth(int* depth);

// Levels beyond the fader's bottom. A card whose control reaches below the quietest level of the register's
// 5-bit field (a 6-bit Master at -66 dB) reads there as level 0; these give its sides on the same scale
// continued downwards, level = 31 - the card's attenuation in 1.5 dB steps, so -66 dB is level -13. False,
// outputs untouched, while the channel is closed, for a destination out of range, and where the card has no
// such reach to tell of (the emulated card).
bool ReadCardLevels(int dest, int* left, int* right);
bool WriteCardLevels(int dest, int left, int right);

// Seams. The tick count of the ready wait (milliseconds) and the layer's one message box (text, caption).
// Passing an empty function restores the default: the steady clock, and a box written to standard error.
using TickCount = std::function<std::uint32_t()>;
using MessageBox = std::function<void(std::string_view text, std::string_view caption)>;
void SetTickCount(TickCount tickCount);
void SetMessageBox(MessageBox messageBox);

// Called after every register write the codec was sent, whether or not the card took it: whoever keeps a
// copy of the desk's state learns that it may have changed. An empty function stops the calls.
using WriteObserver = std::function<void()>;
void SetWriteObserver(WriteObserver observer);

} // namespace Ac97
