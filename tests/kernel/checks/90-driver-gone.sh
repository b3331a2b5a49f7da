# The driver lets the card go while the desk runs: the card's device is unbound from snd-intel8x0, as when
# the card is unplugged (the kernel refuses to unload the module itself while a program holds the card's
# control device). The desk goes on without the card, without waking for it, and SIGTERM's close saves the
# desk as it was last shown: the same as a desk on the emulated card saves after the same changes, when
# that card fails every request. Once the desk has ended, the driver lets go, unloads and loads again, and
# the card is back for whatever runs next.
. /checks.sh

no_card() {
    [ ! -e /dev/snd/controlC0 ]
}

card_back() {
    [ -e /dev/snd/controlC0 ]
}

start_desk_pair

# Levels change on both cards; the desks show them, which only they know once the card has gone.
before_real=$(wakeups "$REAL")
before_emulated=$(wakeups "$EMULATED")
amixer_set "Master Playback Volume" 20,50 "PCM Playback Volume" 31,10
copy_to_emulated 0x02 0x18
wait_for 30 "the kernel's event to wake the desk" woken "$REAL" "$before_real"
wait_for 30 "the emulated card's notice to wake its desk" woken "$EMULATED" "$before_emulated"
wait_for 60 "the desk on the kernel's card to come to rest" at_rest "$REAL"
wait_for 60 "the desk on the emulated card to come to rest" at_rest "$EMULATED"

device=$(basename "$(readlink -f /sys/bus/pci/drivers/snd_intel8x0/0000:*)")
# The unbind returns only once every program has let go of the card.
echo "$device" >/sys/bus/pci/drivers/snd_intel8x0/unbind &
unbind=$!
wait_for 60 "the card to go" no_card
emulated_card fault fail || fail "orvalo-card fault fail failed"
# The desk neither ends nor spins on the card's descriptor, which polls readable for ever now.
wait_for 30 "the desk to come to rest without its card" at_rest "$REAL"
gone "$REAL" && fail "the desk ended without its card: $(cat real/desk.log)"

kill -TERM "$REAL" "$EMULATED"
wait_exit "$REAL"
expect_equal "the exit status without the kernel's card" 0 "$STATUS"
wait_exit "$EMULATED"
expect_equal "the exit status on the failing emulated card" 0 "$STATUS"
emulated_card fault none
same_desks_saved

wait_for 60 "the driver to let go of the card" gone "$unbind"
rmmod "$CARD_MODULE" || mismatch "the driver did not unload"
modprobe "$CARD_MODULE" || fail "the driver did not load again"
wait_for 60 "the card to come back" card_back
finish
