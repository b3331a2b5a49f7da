# A control surface on the kernel's sequencer: snd-virmidi stands in for a USB surface. Bytes written to its
# raw MIDI device reach the desk as sequencer events from its port, and what the desk sends to that port
# comes out of the device. The desk, started before the surface's card is loaded, finds it by the name in
# its settings file and connects both ways. The surface's faders move the codec's registers as the map
# scales them, a fader far from the desk's value is held until it crosses it, and a change by another
# program goes back to the surface, while the surface's own changes do not.
. /checks.sh

MIDI=/dev/snd/midiC1D0
SEQ_CLIENTS=/proc/asound/seq/clients

# CONTROLLER VALUE: a control change on channel 1, as the surface plays it into its raw MIDI device.
send_cc() {
    printf "$(printf '\\%03o\\%03o\\%03o' 176 "$1" "$2")" >"$MIDI" || fail "could not write to $MIDI"
    echo "sent: CC $1 = $2"
}

# NAME: the number of the sequencer client whose name begins with NAME.
seq_client() {
    sed -n "s/^Client *\([0-9]*\) : \"$1.*/\1/p" "$SEQ_CLIENTS"
}

# CLIENT: whether the desk's input is connected from the client's port 0 and its output to it.
desk_connected_to() {
    desk=$(awk '/^Client/ { inside = ($0 ~ /"Orvalo"/) } inside' "$SEQ_CLIENTS")
    echo "$desk" | grep -Eq "Connected From:.* $1:0([^0-9]|$)" &&
        echo "$desk" | grep -Eq "Connecting To:.* $1:0([^0-9]|$)"
}

# REG VALUE: whether the codec's register holds VALUE.
register_is() {
    [ "$(codec_register "$1")" = "$2" ]
}

# PID: whether a process has the raw MIDI device open and sleeps, which it can only do in its read. The
# device passes the desk's messages on only to a reader that has begun to read: until then they are lost.
reading() {
    [ "$(awk '{ print $3 }' "/proc/$1/stat")" = S ] && ls -l "/proc/$1/fd" | grep -q " -> $MIDI\$"
}

has_bytes() {
    [ "$(wc -c <"$1")" -ge "$2" ]
}

midi_device() {
    [ -c "$MIDI" ]
}

modprobe snd-seq || fail "modprobe snd-seq failed"
program_folder desk
# Volume.Master and Mute.PCM on channel 1, with pick-up.
cat >desk/Orvalo.INI <<SETTINGS
[Midi]
Connect=Virtual Raw MIDI 1-0
Pickup=1
[MidiMap]
Volume.Master=CC 1 7
Mute.PCM=CC 1 13
SETTINGS
start_desk desk
wait_for 60 "the desk to come to rest" at_rest "$DESK"
# The shipped desk: Line Out at 25 (attenuation 6), Emu Out at 23 (attenuation 8), both unmuted.
expect_equal "Master before the surface" 0x0606 "$(codec_register 0x02)"
expect_equal "PCM before the surface" 0x0808 "$(codec_register 0x18)"

modprobe snd-virmidi midi_devs=1 || fail "modprobe snd-virmidi failed"
wait_for 30 "the virtual MIDI device" midi_device
cat "$SEQ_CLIENTS"
surface=$(seq_client "Virtual Raw MIDI 1-0")
[ -n "$surface" ] || fail "no sequencer client for the virtual MIDI card"
wait_for 30 "the desk to connect to the surface" desk_connected_to "$surface"
echo "ok: the desk connected to client $surface both ways"
wait_for 30 "the desk to come to rest after connecting" at_rest "$DESK"

# Everything the desk sends from here on is caught.
cat "$MIDI" >feedback &
reader=$!
STARTED="$STARTED $reader"
wait_for 30 "the reader to wait on $MIDI" reading "$reader"

# Pick-up: the fader at 0 is far below Master's 25 and changes nothing. The PCM mute that follows it on the
# same port moves its register only after the fader's value was taken.
send_cc 7 0
send_cc 13 127
wait_for 20 "the surface's button to mute PCM" register_is 0x18 0x8808
expect_equal "Master after the fader at 0, below the desk's value" 0x0606 "$(codec_register 0x02)"
# Up to the top it crosses 25 and takes over.
send_cc 7 127
wait_for 20 "the fader crossing the desk's value to take Master" register_is 0x02 0x0000
echo "ok: the fader took Master on crossing the desk's value"

# Once taken, the fader drives Master at every value: v x 31 / 127, rounded (3 is level 1, 2 level 0), as
# the attenuation 31 - level.
while read -r value register; do
    send_cc 7 "$value"
    wait_for 20 "CC 7 = $value to set Master to $register" register_is 0x02 "$register"
    echo "ok: CC 7 = $value: Master $register"
done <<TABLE
64 0x0F0F
3 0x1E1E
2 0x1F1F
100 0x0707
TABLE

# Another program's change comes back as the fader's CC: 47 of the codec's 63 is attenuation 16, level 15,
# CC 15 x 127 / 31 = 61. Nothing the surface did came back before it.
amixer_set "Master Playback Volume" 47,47
wait_for 20 "the desk's CC on $MIDI" has_bytes feedback 3
expect_equal "what the desk sent the surface" "b0 07 3d" "$(od -An -tx1 -v feedback | xargs)"

kill -TERM "$DESK"
wait_exit "$DESK"
expect_equal "the desk's exit status" 0 "$STATUS"
kill "$reader"
wait "$reader"
modprobe -r snd-virmidi snd-seq
! grep -E '^(snd_seq|snd_virmidi|snd_rawmidi) ' /proc/modules || mismatch "the sequencer modules did not unload"
finish
