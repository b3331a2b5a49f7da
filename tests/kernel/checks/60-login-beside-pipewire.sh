# A login beside PipeWire, in the user unit's order: the sound server starts first and puts its stored route
# volumes into the card as WirePlumber takes it, then `orvalo EXIT` runs as orvalo-restore.service does,
# without waiting for WirePlumber to finish. WirePlumber's stored state is unlike Last.ovs, so whichever
# writes last shows; the desk's registers must be the ones on the card once everything has settled.
. /checks.sh

program_folder desk
# An earlier session leaves WirePlumber a state of its own: a sink volume and mute far from the desk's.
start_sound_server desk
desktop_volume desk 0.3
desktop_mute desk 1
desktop_volume_shown desk
stop_sound_server
state=desk/home/.local/state/wireplumber/default-routes
cat "$state" || fail "WirePlumber stored no route state"
grep -q '^[^:]*:output:[^:]*:mute=true$' "$state" || fail "WirePlumber stored no muted output route"
sample_desk >desk/Last.ovs
# The card as a cold boot leaves it, unlike both.
amixer_set "Master Playback Switch" off "Master Playback Volume" 0,0 "PCM Playback Switch" off \
    "PCM Playback Volume" 0,0 "Capture Source" Mic,Mic "Capture Switch" off "Capture Volume" 0,0

# The login.
start_bus desk
start_pipewire desk
start_wireplumber desk
env $(desk_environment desk) desk/orvalo EXIT >desk/desk.log 2>&1
status=$?
cat desk/desk.log
expect_equal "orvalo EXIT's status" 0 "$status"
holds_card "$WIREPLUMBER" || mismatch "orvalo EXIT ended before WirePlumber held the card"
sound_server_settled desk
desktop_volume_shown desk

desk_registers >found
cat >expected <<REGISTERS
0x02=0x0F06
0x18=0x1F00
0x1A=0x0202
0x1C=0x0C07
REGISTERS
if diff expected found; then
    echo "ok: the desk's registers are on the card"
else
    mismatch "the card's registers after the login (- the desk's, + found)"
fi
stop_sound_server
finish
