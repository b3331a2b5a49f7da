# The driver lets the card go while the desk runs: the card's device is unbound from snd-intel8x0, as when
# the card is unplugged (the kernel refuses to unload the module itself while a program holds the card's
# control device). The desk goes on without the card, without waking for it, and SIGTERM's close saves the
# desk as it was last shown: the same as a desk on the emulated card saves after the same changes, when
# that card fails every request. Once the desk has ended, the driver lets go, unloads and loads again, and
# the card is back for whatever runs next.
. /checks.sh

# FILE FILE: whether two files are the same; the differences are shown when not.
same_files() {
    cmp -s "$1" "$2" || {
        diff "$1" "$2"
        return 1
    }
}

no_card() {
    [ ! -e /dev/snd/controlC0 ]
}

card_back() {
    [ -e /dev/snd/controlC0 ]
}

program_folder real
program_folder emulated
start_desk real
real=$DESK
start_desk emulated --device=emulated
emulated=$DESK
wait_for 60 "the desk on the kernel's card to come to rest" at_rest "$real"
wait_for 60 "the desk on the emulated card to come to rest" at_rest "$emulated"

# Levels change on both cards; the desks show them, which only they know once the card has gone.
before_real=$(wakeups "$real")
before_emulated=$(wakeups "$emulated")
amixer_set "Master Playback Volume" 20,50 "PCM Playback Volume" 31,10
for reg in 0x02 0x18; do
    XDG_RUNTIME_DIR=$PWD/emulated/run orvalo-card --device=emulated set "$reg" "$(card_register "$reg")" || mismatch "orvalo-card set $reg failed"
done
wait_for 30 "the kernel's event to wake the desk" woken "$real" "$before_real"
wait_for 30 "the emulated card's notice to wake its desk" woken "$emulated" "$before_emulated"
wait_for 60 "the desk on the kernel's card to come to rest" at_rest "$real"
wait_for 60 "the desk on the emulated card to come to rest" at_rest "$emulated"

device=$(basename "$(readlink -f /sys/bus/pci/drivers/snd_intel8x0/0000:*)")
# The unbind returns only once every program has let go of the card.
echo "$device" >/sys/bus/pci/drivers/snd_intel8x0/unbind &
unbind=$!
wait_for 60 "the card to go" no_card
XDG_RUNTIME_DIR=$PWD/emulated/run orvalo-card --device=emulated fault fail || fail "orvalo-card fault fail failed"
# The desk neither ends nor spins on the card's descriptor, which polls readable for ever now.
wait_for 30 "the desk to come to rest without its card" at_rest "$real"
gone "$real" && fail "the desk ended without its card: $(cat real/desk.log)"

kill -TERM "$real" "$emulated"
wait_exit "$real"
expect_equal "the exit status without the kernel's card" 0 "$STATUS"
wait_exit "$emulated"
expect_equal "the exit status on the failing emulated card" 0 "$STATUS"
XDG_RUNTIME_DIR=$PWD/emulated/run orvalo-card --device=emulated fault none
same_files emulated/Last.ovs real/Last.ovs || mismatch "the desks saved differ (< emulated, > kernel's card)"

wait_for 60 "the driver to let go of the card" gone "$unbind"
rmmod "$CARD_MODULE" || mismatch "the driver did not unload"
modprobe "$CARD_MODULE" || fail "the driver did not load again"
wait_for 60 "the card to come back" card_back
finish
