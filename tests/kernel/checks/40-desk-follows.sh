# The desk follows the kernel's card: amixer changes the card's controls while the desk runs, the kernel's
# control event wakes the desk, and SIGTERM closes the desk, which saves what it shows. A desk on the
# emulated card, given the same registers with orvalo-card, saves the same desk.
. /checks.sh

start_desk_pair

before=$(wakeups "$REAL")
amixer_set "Master Playback Volume" 40,63 "PCM Playback Switch" off "PCM Playback Volume" 12,31 \
    "Capture Source" CD,CD "Capture Volume" 15,3
wait_for 30 "the kernel's event to wake the desk" woken "$REAL" "$before"
copy_to_emulated 0x02 0x18 0x1A 0x1C

kill -TERM "$REAL" "$EMULATED"
wait_exit "$REAL"
expect_equal "the exit status on the kernel's card" 0 "$STATUS"
wait_exit "$EMULATED"
expect_equal "the exit status on the emulated card" 0 "$STATUS"
same_desks_saved
finish
