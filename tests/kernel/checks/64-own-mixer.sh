# "Orvalo Owns the Mixer" beside PipeWire: `orvalo --own-mixer=on` writes WirePlumber's per-card rule, and
# once WirePlumber has restarted, neither its start nor the desktop's volume writes the codec: the desk's
# registers stay. `--own-mixer=off` removes the rule, and after the next restart the desktop's volume
# reaches the codec again.
. /checks.sh

# ARGUMENT: orvalo --own-mixer=ARGUMENT on the folder's card, beside its sound server.
own_mixer() {
    env $(desk_environment desk) desk/orvalo --own-mixer="$1" --device=hw:0 >own.log 2>&1
    status=$?
    cat own.log
    expect_equal "--own-mixer=$1's status" 0 "$status"
}

# The restart that `systemctl --user try-restart` would make.
restart_wireplumber() {
    stop_wireplumber
    start_wireplumber desk
    sound_server_settled desk
}

program_folder desk
start_sound_server desk

own_mixer on
ls desk/home/.config/wireplumber/main.lua.d/60-orvalo-owns-*.lua || mismatch "no rule in WirePlumber's folder"
sample_desk >desk/Last.ovs
env $(desk_environment desk) desk/orvalo EXIT >desk/desk.log 2>&1 || mismatch "orvalo EXIT failed: $(cat desk/desk.log)"
wait_for 60 "WirePlumber and PipeWire to come to rest" servers_at_rest
desk_registers >desk_set
cat desk_set
# The restart applies the rule, and with it WirePlumber no longer puts its route volumes into the codec.
restart_wireplumber
desktop_volume desk 0.2
desktop_mute desk 1
desktop_volume_shown desk
desk_registers >owned
if diff desk_set owned; then
    echo "ok: neither WirePlumber's restart nor the desktop's volume and mute wrote the codec"
else
    mismatch "the codec changed while Orvalo owns the mixer (- the desk's, + found)"
fi

own_mixer off
[ -z "$(ls desk/home/.config/wireplumber/main.lua.d/)" ] || mismatch "the rule is still there"
restart_wireplumber
master=$(codec_register 0x02)
desktop_mute desk 0
desktop_volume desk 0.9
desktop_volume_shown desk
if [ "$(codec_register 0x02)" != "$master" ]; then
    echo "ok: the desktop's volume reached the codec again: Master $master, then $(codec_register 0x02)"
else
    mismatch "the desktop's volume did not reach the codec after --own-mixer=off: Master stays $master"
fi
stop_sound_server
finish
