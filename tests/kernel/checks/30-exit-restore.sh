# `orvalo EXIT`, on the card auto takes, puts a Last.ovs into the codec: the registers the desk implies take
# their values and every other register keeps its own, since the codec has no control for it. The desk is
# saved again as it was, the functions without controls included (the desk keeps them).
. /checks.sh

program_folder desk
sample_desk >desk/Last.ovs
cp desk/Last.ovs written.ovs

# Every control the desk sets starts elsewhere, so that each change shows.
amixer_set "Master Playback Switch" off "Master Playback Volume" 0,0 "PCM Playback Switch" off \
    "PCM Playback Volume" 0,0 "Capture Source" Mic,Mic "Capture Switch" off "Capture Volume" 0,0 \
    "3D Control Sigmatel - Depth" 0
cat "$CODEC_REGISTERS" >before

env $(desk_environment desk) desk/orvalo EXIT >desk/desk.log 2>&1
status=$?
cat desk/desk.log
expect_equal "orvalo EXIT's status" 0 "$status"

# The registers of that desk: Line Out 25 at pan +10 (left 16, right 25), Emu Out 31 at pan +30, the
# record source Video, the record gain 12 at pan -10 (left 12, right 7). QEMU's codec keeps no 3D register:
# the depth, 2, is in the kernel's control.
registers_with before 0x02=0x0F06 0x18=0x1F00 0x1A=0x0202 0x1C=0x0C07 >expected
if diff expected "$CODEC_REGISTERS"; then
    echo "ok: the codec's registers are those of the desk, every other register as it was"
else
    mismatch "the codec's registers (- expected, + found)"
fi
expect_equal "the 3D depth control" 2 "$(control_values "3D Control Sigmatel - Depth")"
if cmp -s written.ovs desk/Last.ovs; then
    echo "ok: Last.ovs saved as it was"
else
    diff written.ovs desk/Last.ovs
    mismatch "Last.ovs changed"
fi
finish
