# What the guest's checks share; each check sources it first (`. /checks.sh`). A check is a busybox sh
# script in checks/, run in a folder of its own under /tmp; it passes when it ends with status 0. It prints
# what it compares, so a failure's report tells the whole story.

# The sound card that the guest's /init loaded: the emulated Intel ICH with its SigmaTel STAC9700 codec.
CARD=hw:0
CARD_MODULE=snd-intel8x0
CODEC_REGISTERS="/proc/asound/card0/codec97#0/ac97#0-0+regs"

FAILED=0
STARTED=""

# A mismatch: noted, and the check goes on to show the rest.
mismatch() {
    echo "FAIL: $*"
    FAILED=1
}

# A failure after which the check cannot go on.
fail() {
    echo "FAIL: $*"
    exit 1
}

# WHAT EXPECTED ACTUAL
expect_equal() {
    if [ "$2" = "$3" ]; then
        echo "ok: $1: $3"
    else
        mismatch "$1: expected '$2', got '$3'"
    fi
}

# Ends the check with the outcome of its comparisons.
finish() {
    exit "$FAILED"
}

# SECONDS WHAT COMMAND...: runs the command until it succeeds; fails the check after SECONDS.
wait_for() {
    limit=$(($(date +%s) + $1))
    what=$2
    shift 2
    until "$@"; do
        [ "$(date +%s)" -lt "$limit" ] || fail "timed out waiting for $what"
        sleep 0.1
    done
}

# REG [FILE]: a codec register as the codec holds it, 0xXXXX, or as a copy of the kernel's register list in
# FILE holds it. The kernel's AC97 layer reads the list from the codec, past its own cache of the registers.
codec_register() {
    value=$(awk -v reg="0:$(printf '%02x' $(($1)))" '$1 == reg { print $3 }' "${2:-$CODEC_REGISTERS}")
    [ -n "$value" ] || fail "the kernel shows no codec register $1"
    printf '0x%04X\n' "0x$value"
}

# FILE REG=VALUE...: the kernel's register list in FILE with the given registers changed (REG and VALUE
# as 0x-hex), in the list's own form.
registers_with() {
    file=$1
    shift
    changes=""
    for change in "$@"; do
        changes="$changes $(printf '0:%02x=%04x' $((${change%=*})) $((${change#*=})))"
    done
    awk -v changes="$changes" 'BEGIN {
            n = split(changes, change, " ")
            for (i = 1; i <= n; i++) {
                split(change[i], part, "=")
                value[part[1]] = part[2]
            }
        }
        $1 in value { $3 = value[$1] }
        { print }' "$file"
}

# REG: a register as orvalo-card composes it from the card's controls.
card_register() {
    orvalo-card --device="$CARD" get "$1" | sed 's/.*=//'
}

# CONTROL [LIST]: the number of a mixer control in the card's list (as `amixer controls` gives it).
control_number() {
    numid=$(echo "${2:-$(amixer -c 0 controls)}" | sed -n "s/^numid=\([0-9]*\),iface=MIXER,name='$1'$/\1/p")
    [ -n "$numid" ] || fail "the card has no control $1"
    echo "$numid"
}

# CONTROL VALUES [CONTROL VALUES...]: mixer controls set by amixer, in one run, as another program changes
# the card. Each control is named by its number in the card's list: the kernel renames some controls after
# adding them (the STAC9700's "3D Control Sigmatel - Depth") and then cannot find them by name.
amixer_set() {
    list=$(amixer -c 0 controls)
    commands=""
    while [ $# -ge 2 ]; do
        commands="${commands}cset numid=$(control_number "$1" "$list") $2
"
        shift 2
    done
    printf '%s' "$commands" | amixer -q -c 0 -s || fail "amixer could not carry out: $commands"
}

# CONTROL: a mixer control's values as amixer shows them, "16,25".
control_values() {
    amixer -c 0 cget numid="$(control_number "$1")" | sed -n 's/^  : values=//p'
}

# A desk unlike the shipped one in every register the codec has: Line Out 25 at pan +10 (the codec's Master
# 0x0F06), Emu Out 31 at pan +30 (PCM 0x1F00), the record source Video (0x0202), the record gain 12 at pan
# -10 (0x0C07) and the 3D depth 2, which QEMU's codec keeps only in the kernel's control.
# The desk is tests/fixtures/Last.ovs, which the end-to-end and snapshot tests restore too.
sample_desk() {
    cat /fixtures/Last.ovs
}

# FOLDER: a program folder of its own, with orvalo and the shipped desk copied from the build, and its own
# home and configuration folders. Orvalo keeps Last.ovs and Orvalo.INI there.
program_folder() {
    mkdir -p "$1/home"
    mkdir -m 700 -p "$1/run"
    cp /opt/orvalo/orvalo /opt/orvalo/Default.ovs "$1/"
}

# FOLDER: the environment of a program folder's orvalo, for env: Qt's offscreen platform, the folder's home,
# its runtime folder (a desk runs once per runtime folder, so each folder's desk has its own),
# and ORVALO_REPORT_READY, which has it write FOLDER/ready at the end of its activation (codec initialised,
# last desk restored). Run as `env $(desk_environment FOLDER) FOLDER/orvalo ...`, a simple command, so
# that a desk started in the background has the pid that $! gives.
desk_environment() {
    rm -f "$1/ready"
    echo "HOME=$1/home XDG_CONFIG_HOME=$1/home/.config XDG_RUNTIME_DIR=$PWD/$1/run QT_QPA_PLATFORM=offscreen ORVALO_REPORT_READY=$1/ready"
}

# FOLDER ARGUMENT...: starts the desk of a program folder, as $DESK, and waits until its activation is
# done. Its output goes to FOLDER/desk.log.
start_desk() {
    folder=$1
    shift
    env $(desk_environment "$folder") "$folder/orvalo" "$@" >"$folder/desk.log" 2>&1 &
    DESK=$!
    STARTED="$STARTED $DESK"
    wait_for 90 "the desk to come up" desk_ready "$folder"
}

# Starts the desk on the kernel's card in the folder `real`, as $REAL, and one on the emulated card in the
# folder `emulated`, as $EMULATED, and waits until both are at rest: the emulated desk, given the kernel
# card's registers with emulated_card, shows what the real one should.
start_desk_pair() {
    program_folder real
    program_folder emulated
    start_desk real
    REAL=$DESK
    start_desk emulated --device=emulated
    EMULATED=$DESK
    wait_for 60 "the desk on the kernel's card to come to rest" at_rest "$REAL"
    wait_for 60 "the desk on the emulated card to come to rest" at_rest "$EMULATED"
}

# ARGUMENT...: orvalo-card on the emulated card of the `emulated` folder's desk, which lives in that
# desk's runtime folder.
emulated_card() {
    XDG_RUNTIME_DIR=$PWD/emulated/run orvalo-card --device=emulated "$@"
}

# REGISTER...: copies the kernel card's registers onto the emulated card.
copy_to_emulated() {
    for reg in "$@"; do
        emulated_card set "$reg" "$(card_register "$reg")" || mismatch "orvalo-card set $reg failed"
    done
}

# Whether the two desks saved the same Last.ovs; the differences are shown when not.
same_desks_saved() {
    cmp -s emulated/Last.ovs real/Last.ovs || {
        diff emulated/Last.ovs real/Last.ovs
        mismatch "the desks saved differ (< emulated, > kernel's card)"
    }
}

desk_ready() {
    # The report is complete once it ends with a newline.
    if [ -s "$1/ready" ] && [ "$(tail -c 1 "$1/ready" | od -An -c | tr -d ' ')" = '\n' ]; then
        return 0
    fi
    if gone "$DESK"; then
        cat "$1/desk.log"
        fail "the desk ended before it was ready"
    fi
    return 1
}

# PID: whether a process used (almost) no processor time over half a second. A desk at rest sleeps until
# something happens; its start-up goes on for a while after its activation.
at_rest() {
    before=$(processor_ticks "$1")
    sleep 0.5
    [ $(($(processor_ticks "$1") - before)) -le 2 ]
}

# PID: how often a process's main thread has gone to sleep and been woken since it started.
wakeups() {
    sed -n 's/^voluntary_ctxt_switches:[[:space:]]*//p' "/proc/$1/status"
}

# PID COUNT: whether the process has been woken since its wakeups() were COUNT.
woken() {
    [ "$(wakeups "$1")" -gt "$2" ]
}

# PID: the processor time a process has used, in ticks of a hundredth of a second.
processor_ticks() {
    awk '{ print $14 + $15 }' "/proc/$1/stat"
}

# PID: waits for a process this check started to end; its exit status is then in $STATUS.
wait_exit() {
    wait_for 90 "process $1 to end" gone "$1"
    wait "$1"
    STATUS=$?
}

gone() {
    ! kill -0 "$1" 2>/dev/null || [ "$(awk '{ print $3 }' "/proc/$1/stat" 2>/dev/null)" = Z ]
}

# Every process the check started is stopped by its pid when the check ends, however it ends. A check that
# fails shows the logs of the servers it started (LOGS).
LOGS=""
stop_started() {
    status=$?
    if [ "$status" != 0 ]; then
        for log in $LOGS; do
            echo "--- $log"
            tail -n 40 "$log"
        done
    fi
    for pid in $STARTED; do
        kill -KILL "$pid" 2>/dev/null
    done
}
trap stop_started EXIT
trap 'exit 1' TERM INT

# The user's sound server, as a Debian 12 desktop runs it: a session bus, PipeWire and WirePlumber in their
# stock configuration, for a program folder's user: its home, its configuration folder and its runtime
# folder, where PipeWire's socket and the bus are, so that the folder's desk finds them there.

# FILE: a log that a failing check shows.
shown_on_failure() {
    case " $LOGS " in
    *" $1 "*) ;;
    *) LOGS="$LOGS $1" ;;
    esac
}

# FOLDER: the environment of the folder's sound server, for env.
session_environment() {
    echo "HOME=$PWD/$1/home XDG_CONFIG_HOME=$PWD/$1/home/.config XDG_RUNTIME_DIR=$PWD/$1/run" \
        "DBUS_SESSION_BUS_ADDRESS=unix:path=$PWD/$1/run/bus"
}

# FOLDER: starts the folder's session bus, as $BUS.
start_bus() {
    env $(session_environment "$1") dbus-daemon --session --nofork --nopidfile \
        --address="unix:path=$PWD/$1/run/bus" >>"$1/bus.log" 2>&1 &
    shown_on_failure "$1/bus.log"
    BUS=$!
    STARTED="$STARTED $BUS"
    wait_for 30 "the session bus" socket_made "$1/run/bus"
}

# FOLDER: starts PipeWire for the folder, as $PIPEWIRE, and waits for its socket.
start_pipewire() {
    rm -f "$1/run/pipewire-0"
    env $(session_environment "$1") pipewire >>"$1/pipewire.log" 2>&1 &
    shown_on_failure "$1/pipewire.log"
    PIPEWIRE=$!
    STARTED="$STARTED $PIPEWIRE"
    wait_for 60 "PipeWire's socket" socket_made "$1/run/pipewire-0"
}

# FOLDER: starts WirePlumber for the folder, as $WIREPLUMBER, without waiting for anything: as a login
# starts the next unit once WirePlumber's process is there.
start_wireplumber() {
    env $(session_environment "$1") wireplumber >>"$1/wireplumber.log" 2>&1 &
    shown_on_failure "$1/wireplumber.log"
    WIREPLUMBER=$!
    STARTED="$STARTED $WIREPLUMBER"
}

# FOLDER: the whole sound server, started and then settled with the card's sink in place.
start_sound_server() {
    start_bus "$1"
    start_pipewire "$1"
    start_wireplumber "$1"
    sound_server_settled "$1"
}

# FOLDER: waits until WirePlumber holds the card's mixer, both servers have come to rest and the card's
# sink is there: whatever WirePlumber puts into the card when it takes it is there by then. wpctl is asked
# last, as each of its runs costs the emulated processor more than the rest of the wait.
sound_server_settled() {
    wait_for 90 "WirePlumber to take the card" holds_card "$WIREPLUMBER"
    wait_for 90 "WirePlumber and PipeWire to come to rest" servers_at_rest
    wait_for 90 "the card's sink" card_sink "$1"
}

# Ends WirePlumber, by its pid, as its restart or a logout does.
stop_wireplumber() {
    kill -TERM "$WIREPLUMBER"
    wait_exit "$WIREPLUMBER"
}

# Ends the sound server and the session bus, by their pids.
stop_sound_server() {
    stop_wireplumber
    kill -TERM "$PIPEWIRE" "$BUS"
    wait_exit "$PIPEWIRE"
    wait_exit "$BUS"
}

# FOLDER ARGUMENT...: wpctl for the folder's sound server.
wpctl_in() {
    folder=$1
    shift
    env $(session_environment "$folder") wpctl "$@"
}

# FOLDER: whether the default sink is the card's: WirePlumber has set the card up.
card_sink() {
    wpctl_in "$1" inspect @DEFAULT_AUDIO_SINK@ 2>/dev/null | grep -q ' alsa\.card = "0"$'
}

# FOLDER VOLUME: the desktop's volume of the card's sink, as a panel's slider sets it, and waits until
# WirePlumber has carried it out.
desktop_volume() {
    wpctl_in "$1" set-volume @DEFAULT_AUDIO_SINK@ "$2" || fail "wpctl set-volume $2 failed"
    echo "desktop: the sink's volume set to $2"
    wait_for 60 "WirePlumber and PipeWire to come to rest" servers_at_rest
}

# FOLDER 0|1: the desktop's mute of the card's sink.
desktop_mute() {
    wpctl_in "$1" set-mute @DEFAULT_AUDIO_SINK@ "$2" || fail "wpctl set-mute $2 failed"
    echo "desktop: the sink's mute set to $2"
    wait_for 60 "WirePlumber and PipeWire to come to rest" servers_at_rest
}

# FOLDER: the sink's volume as wpctl shows it, "Volume: 0.40 [MUTED]".
desktop_volume_shown() {
    wpctl_in "$1" get-volume @DEFAULT_AUDIO_SINK@
}

servers_at_rest() {
    at_rest "$WIREPLUMBER" && at_rest "$PIPEWIRE"
}

# PID: whether the process has the card's control device open, as a sound server does while it uses the card.
holds_card() {
    ls -l "/proc/$1/fd" 2>/dev/null | grep -q " -> /dev/snd/controlC0\$"
}

socket_made() {
    [ -S "$1" ]
}

# The codec registers the desk sets, one "REG=VALUE" a line.
desk_registers() {
    for reg in 0x02 0x18 0x1A 0x1C; do
        echo "$reg=$(codec_register "$reg")"
    done
}
