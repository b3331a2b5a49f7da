# The desk listens to the kernel's card: amixer changes the card's controls while the desk runs, the
# kernel's control event wakes the desk, and the desk comes to rest again.
. /checks.sh

program_folder desk
start_desk desk
wait_for 60 "the desk to come to rest" at_rest "$DESK"
before=$(wakeups "$DESK")
amixer_set "Master Playback Volume" 40,63 "PCM Playback Switch" off "Capture Source" CD,CD
wait_for 30 "the kernel's event to wake the desk" woken "$DESK" "$before"
wait_for 30 "the desk to come to rest again" at_rest "$DESK"
finish
