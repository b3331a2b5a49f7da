# `orvalo-card cards` on the kernel's own description of the card: the card is listed by the names the
# kernel gives it, marked as auto's choice (the only card of the AC97 layer, whose driver is not EMU10K1),
# and the desk functions its codec has no control for are named.
. /checks.sh

listing=$(orvalo-card cards) || fail "orvalo-card cards failed"
echo "$listing"
info=$(amixer -c 0 info)
echo "$info"

# " 0 [I82801AAICH    ]: ICH - Intel 82801AA-ICH": the driver, then the card's name.
driver=$(sed -n 's/^ 0 \[[^]]*\]: \([^ ]*\) - .*/\1/p' /proc/asound/cards)
name=$(sed -n 's/^ 0 \[[^]]*\]: [^ ]* - //p' /proc/asound/cards)
# amixer's "  Mixer name<tab>: 'SigmaTel STAC9700,83,84'" and "  Components<tab>: 'AC97a:83847600'".
info_field() {
    echo "$info" | sed -n "s/^[[:space:]]*$1[[:space:]]*: '\(.*\)'$/\1/p"
}
mixer=$(info_field "Mixer name")
components=$(info_field Components)
case "$components" in
*AC97a:*) echo "ok: the kernel's AC97 layer serves the card: $components" ;;
*) fail "the kernel does not show the AC97 layer in the card's components: '$components'" ;;
esac
[ "$driver" != EMU10K1 ] || fail "the emulated card should not be an EMU10K1"

expect_equal "the card's line" "hw:0  $name, $mixer (hw:0)  [auto]" "$(echo "$listing" | sed -n 1p)"
# The STAC9700 that QEMU emulates has Master, PCM, the record select, the record gain and SigmaTel's 3D
# depth; nothing else of the desk.
expect_equal "what it lacks" "      lacks: Line, CD, Aux, Video, Mic, mic boost, mic select, In-2-Out, 3D" \
    "$(echo "$listing" | sed -n 2p)"
expect_equal "the number of lines" 2 "$(echo "$listing" | wc -l)"
finish
