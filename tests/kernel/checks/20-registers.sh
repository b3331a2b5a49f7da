# orvalo-card's registers against the codec's own: each register the codec has controls for is written
# with `orvalo-card set` or changed with amixer, then read back from the codec (through the kernel) and
# with `orvalo-card get`, which composes it from the controls. The codec's Master is 6-bit: the desk's
# 5-bit attenuation keeps its dB there, and an attenuation beyond 5 bits reads as the quietest. QEMU's
# codec keeps no 3D register: the kernel's depth control holds the depth, and the codec's 0x22 stays 0.
. /checks.sh

cat "$CODEC_REGISTERS" >before
# REGISTER | how it changes | the codec's register then | what orvalo-card get shows
while IFS='|' read -r reg change codec view; do
    reg=$(echo $reg)
    change=$(echo $change)
    case "$change" in
    set\ *) orvalo-card --device="$CARD" set "$reg" "${change#set }" || mismatch "orvalo-card $change failed" ;;
    amixer\ *)
        change=${change#amixer }
        amixer_set "${change%=*}" "${change##*=}"
        ;;
    esac
    expect_equal "$reg after $change: the codec" $codec "$(codec_register "$reg")"
    expect_equal "$reg after $change: orvalo-card get" $view "$(card_register "$reg")"
done <<TABLE
0x02 | set 0x8A15                          | 0x8A15 | 0x8A15
0x02 | set 0x3F20                          | 0x1F1F | 0x1F1F
0x02 | amixer Master Playback Volume=0,40  | 0x3F17 | 0x1F17
0x18 | set 0x8C03                          | 0x8C03 | 0x8C03
0x18 | amixer PCM Playback Volume=31,0     | 0x801F | 0x801F
0x1A | set 0x0402                          | 0x0402 | 0x0402
0x1A | amixer Capture Source=Mix,CD        | 0x0501 | 0x0501
0x1C | set 0x8F05                          | 0x8F05 | 0x8F05
0x1C | amixer Capture Volume=3,15          | 0x830F | 0x830F
0x22 | set 0x0008                          | 0x0000 | 0x0008
0x22 | amixer 3D Control Sigmatel - Depth=3 | 0x0000 | 0x000C
TABLE

# Registers without any control on this codec: a write reaches no control, so the codec keeps its value.
for write in "0x0E 0x0040" "0x10 0x0808" "0x20 0x2180"; do
    set -- $write
    orvalo-card --device="$CARD" set "$1" "$2" || mismatch "orvalo-card set $write failed"
    expect_equal "$1 after set $2, without controls: the codec" "$(codec_register "$1" before)" \
        "$(codec_register "$1")"
done
finish
