# A desktop volume of 0.05 puts the codec's 6-bit Master below the quietest level of the desk's 5-bit fader.
# A desk run beside it saves the real level, and a restore puts back the same level: nothing comes back
# louder than the user left it.
. /checks.sh

program_folder desk
start_sound_server desk
start_desk desk
wait_for 60 "the desk to come to rest" at_rest "$DESK"
wait_for 60 "WirePlumber and PipeWire to come to rest" servers_at_rest
wakeups_before=$(wakeups "$DESK")
desktop_volume desk 0.05
desktop_volume_shown desk
wait_for 30 "the desk to wake for the desktop's volume" woken "$DESK" "$wakeups_before"
wait_for 60 "the desk to come to rest" at_rest "$DESK"
desk_registers >low
cat low
master=$(codec_register 0x02)
# The attenuation of each side's 6 bits, in 1.5 dB steps: the desk's fader reaches 31 of them.
[ $((master & 0x3F)) -gt 31 ] || fail "Master $master is within the desk's range; the check needs it below"

kill -TERM "$DESK"
wait_exit "$DESK"
expect_equal "the desk's exit status" 0 "$STATUS"
grep -A 9 '^\[VOLUMES\]' desk/Last.ovs
desk_registers >after_desk
diff low after_desk || mismatch "the desk's run changed the registers (- the desktop's, + after the desk)"

# Another program turns Master up; the restore brings back the desktop's low level.
amixer_set "Master Playback Volume" 40,40
wait_for 60 "WirePlumber and PipeWire to come to rest" servers_at_rest
env $(desk_environment desk) desk/orvalo EXIT >desk/desk.log 2>&1 || mismatch "orvalo EXIT failed: $(cat desk/desk.log)"
wait_for 60 "WirePlumber and PipeWire to come to rest" servers_at_rest
expect_equal "Master after the restore" "$master" "$(codec_register 0x02)"
stop_sound_server
finish
