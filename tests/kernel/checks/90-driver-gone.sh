# The driver lets the card go while the desk runs: the card's device is unbound from snd-intel8x0, as when
# the card is unplugged (the kernel refuses to unload the module itself while a program holds the card's
# control device). The desk goes on without the card, and without waking for it; once the desk has ended,
# the driver lets go, unloads and loads again, and the card is back for whatever runs next.
. /checks.sh

no_card() {
    [ ! -e /dev/snd/controlC0 ]
}

card_back() {
    [ -e /dev/snd/controlC0 ]
}

program_folder desk
start_desk desk
wait_for 60 "the desk to come to rest" at_rest "$DESK"
device=$(basename "$(readlink -f /sys/bus/pci/drivers/snd_intel8x0/0000:*)")
# The unbind returns only once every program has let go of the card.
echo "$device" >/sys/bus/pci/drivers/snd_intel8x0/unbind &
unbind=$!
wait_for 60 "the card to go" no_card

# The desk neither ends nor spins on the card's descriptor, which polls readable for ever now.
wait_for 30 "the desk to come to rest without its card" at_rest "$DESK"
gone "$DESK" && fail "the desk ended without its card: $(cat desk/desk.log)"

kill -TERM "$DESK"
wait_exit "$DESK"
wait_for 60 "the driver to let go of the card" gone "$unbind"
rmmod "$CARD_MODULE" || mismatch "the driver did not unload"
modprobe "$CARD_MODULE" || fail "the driver did not load again"
wait_for 60 "the card to come back" card_back
finish
