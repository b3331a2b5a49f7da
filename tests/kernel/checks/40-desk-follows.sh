# The desk follows the kernel's card: amixer changes the card's controls while the desk runs, the kernel's
# control event wakes the desk, and SIGTERM closes the desk, which saves what it shows. A desk on the
# emulated card, given the same registers with orvalo-card, saves the same desk.
. /checks.sh

# FILE FILE: whether two files are the same; the differences are shown when not.
same_files() {
    cmp -s "$1" "$2" || {
        diff "$1" "$2"
        return 1
    }
}

program_folder real
program_folder emulated
start_desk real
real=$DESK
start_desk emulated --device=emulated
emulated=$DESK
wait_for 60 "the desk on the kernel's card to come to rest" at_rest "$real"
wait_for 60 "the desk on the emulated card to come to rest" at_rest "$emulated"

before=$(wakeups "$real")
amixer_set "Master Playback Volume" 40,63 "PCM Playback Switch" off "PCM Playback Volume" 12,31 \
    "Capture Source" CD,CD "Capture Volume" 15,3
wait_for 30 "the kernel's event to wake the desk" woken "$real" "$before"
for reg in 0x02 0x18 0x1A 0x1C; do
    XDG_RUNTIME_DIR=$PWD/emulated/run orvalo-card --device=emulated set "$reg" "$(card_register "$reg")" || mismatch "orvalo-card set $reg failed"
done

kill -TERM "$real" "$emulated"
wait_exit "$real"
expect_equal "the exit status on the kernel's card" 0 "$STATUS"
wait_exit "$emulated"
expect_equal "the exit status on the emulated card" 0 "$STATUS"
same_files emulated/Last.ovs real/Last.ovs || mismatch "the desks saved differ (< emulated, > kernel's card)"
finish
