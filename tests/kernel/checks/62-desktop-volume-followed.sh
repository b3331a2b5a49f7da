# The card tool names the sound server that holds the card. A running desk beside PipeWire follows the
# desktop's volume and mute of the card's sink, as WirePlumber puts them into the codec, and writes nothing
# back: the registers stay what WirePlumber set, and the desk saves what a desk on the emulated card saves
# when given the same registers.
. /checks.sh

program_folder real
start_sound_server real
listing=$(env $(session_environment real) orvalo-card cards)
echo "$listing"
expect_equal "who shares the card's mixer" "      mixer shared with PipeWire (wireplumber)" \
    "$(echo "$listing" | grep 'shared with')"
start_desk_pair
# The desk's start put its last desk into the codec, which WirePlumber takes as the sink's volume.
wait_for 60 "WirePlumber and PipeWire to come to rest" servers_at_rest

for change in "volume 0.55" "mute 1" "volume 0.15"; do
    wakeups_before=$(wakeups "$REAL")
    set -- $change
    desktop_$1 real "$2"
    desktop_volume_shown real
    wait_for 30 "the desk to wake for the desktop's $change" woken "$REAL" "$wakeups_before"
    wait_for 60 "the desk to come to rest" at_rest "$REAL"
    wait_for 60 "WirePlumber and PipeWire to come to rest" servers_at_rest
done
desk_registers >set_by_wireplumber
cat set_by_wireplumber
copy_to_emulated 0x02 0x18 0x1A 0x1C

kill -TERM "$REAL" "$EMULATED"
wait_exit "$REAL"
expect_equal "the exit status on the kernel's card" 0 "$STATUS"
wait_exit "$EMULATED"
expect_equal "the exit status on the emulated card" 0 "$STATUS"
same_desks_saved
desk_registers >after_desk
if diff set_by_wireplumber after_desk; then
    echo "ok: the desk wrote nothing back"
else
    mismatch "the desk changed the registers WirePlumber set (- WirePlumber's, + after the desk)"
fi
stop_sound_server
finish
