# The sequencer modules load beside the AC97 card, for a control surface: snd-seq with a MIDI through port
# (snd-seq-dummy) and a virtual MIDI card (snd-virmidi). The second card, outside the AC97 layer, does not
# change auto's choice. The modules are taken out again at the end.
. /checks.sh

modprobe snd-seq-dummy || fail "modprobe snd-seq-dummy failed"
modprobe snd-virmidi || fail "modprobe snd-virmidi failed"
[ -c /dev/snd/seq ] || mismatch "no /dev/snd/seq"
cat /proc/asound/seq/clients
grep -q "Midi Through" /proc/asound/seq/clients || mismatch "no MIDI through client"
grep -q "Virtual Raw MIDI" /proc/asound/seq/clients || mismatch "no virtual MIDI client"

listing=$(orvalo-card cards)
echo "$listing"
echo "$listing" | grep -q '^hw:0  .*  \[auto\]$' || mismatch "hw:0 is not auto's choice beside the MIDI card"
echo "$listing" | grep -q '^hw:1  ' || mismatch "the virtual MIDI card is not listed"
expect_equal "hw:1's note" "      not served by the kernel's AC97 layer" "$(echo "$listing" | sed -n '/^hw:1/{n;p}')"

# busybox's modprobe -r also tries the modules the card's driver still uses, and reports that as a failure.
modprobe -r snd-virmidi snd-seq-dummy
! grep -E '^(snd_seq|snd_virmidi|snd_rawmidi) ' /proc/modules || mismatch "the sequencer modules did not unload"
finish
