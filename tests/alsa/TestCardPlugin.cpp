// An alsa-lib external control plugin that presents the AC97 mixer controls an SB Live! shows (card and
// codec names included, the DSP's own controls beside them, no ADC/DAC Loopback), so that the real library
// can be tested without a sound card.
//
// The control values live in a text file named by the `file` parameter, one 64-byte line per control,
// "%-45s %8ld %8ld\n": first the line "card present" (1, or 0 for a card that has gone away: every access
// then fails with ENODEV), then the controls in the order of kControls. Any process may change a value in
// place, as another mixer would; the plugin reads the file at every access and writes only the changed
// line, so an inotify watch on the file tells every open handle of a change, its own writes included, as
// the kernel's events do.
//
// As on some kernels, "3D Control Sigmatel - Depth" is found only by its full id (its number from the
// element list), never by name alone.
//
// The optional `master_max` parameter gives "Master Playback Volume" another top: 63 for the 6-bit Master of
// codecs such as QEMU's STAC9700, 31 by default.

#include <alsa/asoundlib.h>
#include <alsa/control_external.h>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <string>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kLineSize = 64;

struct TestControl {
    const char* name;
    unsigned index;
    snd_ctl_elem_type_t type;
    unsigned count;
    long max; // integer maximum; for an enumeration, the item count
    const char* const* items;
};

constexpr const char* kSources[] = {"Mic", "CD", "Video", "Aux", "Line", "Mix", "Mix Mono", "Phone"};
constexpr const char* kMics[] = {"Mic1", "Mic2"};
constexpr const char* kMonoOut[] = {"Mix", "Mic"};

constexpr snd_ctl_elem_type_t kBool = SND_CTL_ELEM_TYPE_BOOLEAN;
constexpr snd_ctl_elem_type_t kInt = SND_CTL_ELEM_TYPE_INTEGER;
constexpr snd_ctl_elem_type_t kEnum = SND_CTL_ELEM_TYPE_ENUMERATED;

constexpr TestControl kControls[] = {
    {"Master Playback Switch", 0, kBool, 1, 1, nullptr},
    {"Master Playback Volume", 0, kInt, 2, 31, nullptr},
    {"PC Speaker Playback Switch", 0, kBool, 1, 1, nullptr},
    {"PC Speaker Playback Volume", 0, kInt, 1, 15, nullptr},
    {"Phone Playback Switch", 0, kBool, 1, 1, nullptr},
    {"Phone Playback Volume", 0, kInt, 1, 31, nullptr},
    {"Mic Playback Switch", 0, kBool, 1, 1, nullptr},
    {"Mic Playback Volume", 0, kInt, 1, 31, nullptr},
    {"Mic Boost (+20dB)", 0, kBool, 1, 1, nullptr},
    {"Line Playback Switch", 0, kBool, 1, 1, nullptr},
    {"Line Playback Volume", 0, kInt, 2, 31, nullptr},
    {"CD Playback Switch", 0, kBool, 1, 1, nullptr},
    {"CD Playback Volume", 0, kInt, 2, 31, nullptr},
    {"Video Playback Switch", 0, kBool, 1, 1, nullptr},
    {"Video Playback Volume", 0, kInt, 2, 31, nullptr},
    {"Aux Playback Switch", 0, kBool, 1, 1, nullptr},
    {"Aux Playback Volume", 0, kInt, 2, 31, nullptr},
    {"PCM Playback Switch", 0, kBool, 1, 1, nullptr},
    {"PCM Playback Volume", 0, kInt, 2, 31, nullptr},
    {"Capture Source", 0, kEnum, 2, 8, kSources},
    {"Capture Switch", 0, kBool, 1, 1, nullptr},
    {"Capture Volume", 0, kInt, 2, 15, nullptr},
    {"3D Control - Switch", 0, kBool, 1, 1, nullptr},
    {"Mic Select", 0, kEnum, 1, 2, kMics},
    {"Mono Output Select", 0, kEnum, 1, 2, kMonoOut},
    {"3D Control Sigmatel - Depth", 0, kInt, 1, 3, nullptr},
    {"External Amplifier", 0, kBool, 1, 1, nullptr},
    // The DSP's controls of the EMU10K1, beside the codec's.
    {"AC97 Playback Volume", 0, kInt, 2, 100, nullptr},
    {"AC97 Capture Volume", 0, kInt, 2, 100, nullptr},
    {"Wave Playback Volume", 0, kInt, 2, 100, nullptr},
    {"PCM Playback Volume", 1, kInt, 2, 100, nullptr},
};
constexpr unsigned kControlCount = std::size(kControls);
constexpr const char* kDepthByIdOnly = "3D Control Sigmatel - Depth";
constexpr const char* kMasterVolume = "Master Playback Volume";

struct TestCard {
    snd_ctl_ext_t ext{};
    long masterMax = 31;
    int fd = -1;
    int watch = -1;
    std::vector<std::array<long, 2>> seen; // the values last reported, for the events
    std::deque<unsigned> pending;          // controls whose change is still to be reported
};

bool ReadLine(TestCard* card, unsigned line, std::array<long, 2>& values) {
    char text[kLineSize + 1] = {};
    if (pread(card->fd, text, kLineSize, static_cast<off_t>(line) * kLineSize) != kLineSize) {
        return false;
    }
    char* end = nullptr;
    values[0] = std::strtol(text + 45, &end, 10);
    values[1] = std::strtol(end, nullptr, 10);
    return true;
}

bool WriteLine(int fd, unsigned line, const char* name, const std::array<long, 2>& values) {
    char text[kLineSize + 1];
    std::snprintf(text, sizeof text, "%-45s %8ld %8ld\n", name, values[0], values[1]);
    return pwrite(fd, text, kLineSize, static_cast<off_t>(line) * kLineSize) == kLineSize;
}

// 0 when the card is there; -ENODEV when it has gone away.
int Presence(TestCard* card) {
    std::array<long, 2> present{};
    return ReadLine(card, 0, present) && present[0] != 0 ? 0 : -ENODEV;
}

int Values(TestCard* card, snd_ctl_ext_key_t key, std::array<long, 2>& values) {
    const int presence = Presence(card);
    if (presence < 0) {
        return presence;
    }
    return ReadLine(card, static_cast<unsigned>(key) + 1, values) ? 0 : -EIO;
}

void Close(snd_ctl_ext_t* ext) {
    auto* card = static_cast<TestCard*>(ext->private_data);
    close(card->fd);
    close(card->watch);
    delete card;
}

int ElemCount(snd_ctl_ext_t*) {
    return kControlCount;
}

int ElemList(snd_ctl_ext_t*, unsigned offset, snd_ctl_elem_id_t* id) {
    if (offset >= kControlCount) {
        return -EINVAL;
    }
    snd_ctl_elem_id_set_interface(id, SND_CTL_ELEM_IFACE_MIXER);
    snd_ctl_elem_id_set_name(id, kControls[offset].name);
    snd_ctl_elem_id_set_index(id, kControls[offset].index);
    return 0;
}

snd_ctl_ext_key_t FindElem(snd_ctl_ext_t*, const snd_ctl_elem_id_t* id) {
    const unsigned numid = snd_ctl_elem_id_get_numid(id);
    if (numid > 0) {
        return numid <= kControlCount ? numid - 1 : SND_CTL_EXT_KEY_NOT_FOUND;
    }
    const char* name = snd_ctl_elem_id_get_name(id);
    for (unsigned i = 0; i < kControlCount; ++i) {
        if (std::strcmp(name, kControls[i].name) == 0 &&
            snd_ctl_elem_id_get_index(id) == kControls[i].index && std::strcmp(name, kDepthByIdOnly) != 0) {
            return i;
        }
    }
    return SND_CTL_EXT_KEY_NOT_FOUND;
}

int GetAttribute(snd_ctl_ext_t*, snd_ctl_ext_key_t key, int* type, unsigned* access, unsigned* count) {
    *type = kControls[key].type;
    *access = SND_CTL_EXT_ACCESS_READWRITE;
    *count = kControls[key].count;
    return 0;
}

int GetIntegerInfo(snd_ctl_ext_t* ext, snd_ctl_ext_key_t key, long* min, long* max, long* step) {
    *min = 0;
    *max = std::strcmp(kControls[key].name, kMasterVolume) == 0
               ? static_cast<TestCard*>(ext->private_data)->masterMax
               : kControls[key].max;
    *step = 0;
    return 0;
}

int GetEnumeratedInfo(snd_ctl_ext_t*, snd_ctl_ext_key_t key, unsigned* items) {
    *items = static_cast<unsigned>(kControls[key].max);
    return 0;
}

int GetEnumeratedName(snd_ctl_ext_t*, snd_ctl_ext_key_t key, unsigned item, char* name, size_t length) {
    if (kControls[key].items == nullptr || item >= static_cast<unsigned>(kControls[key].max)) {
        return -EINVAL;
    }
    std::snprintf(name, length, "%s", kControls[key].items[item]);
    return 0;
}

int ReadInteger(snd_ctl_ext_t* ext, snd_ctl_ext_key_t key, long* value) {
    std::array<long, 2> values{};
    const int result = Values(static_cast<TestCard*>(ext->private_data), key, values);
    for (unsigned i = 0; result == 0 && i < kControls[key].count; ++i) {
        value[i] = values[i];
    }
    return result;
}

int ReadEnumerated(snd_ctl_ext_t* ext, snd_ctl_ext_key_t key, unsigned* items) {
    std::array<long, 2> values{};
    const int result = Values(static_cast<TestCard*>(ext->private_data), key, values);
    for (unsigned i = 0; result == 0 && i < kControls[key].count; ++i) {
        items[i] = static_cast<unsigned>(values[i]);
    }
    return result;
}

// Stores new values as the kernel's AC97 layer does: an integer is masked to the control's bits (a range
// that is not a whole number of bits is refused outside it), an item the enumeration does not have is
// refused. Returns 1 when a value changed, 0 when none did.
int Store(TestCard* card, snd_ctl_ext_key_t key, std::array<long, 2> values) {
    std::array<long, 2> current{};
    const int result = Values(card, key, current);
    if (result < 0) {
        return result;
    }
    const TestControl& control = kControls[key];
    const long max = std::strcmp(control.name, kMasterVolume) == 0 ? card->masterMax : control.max;
    for (unsigned i = 0; i < control.count; ++i) {
        if (control.type == kEnum && (values[i] < 0 || values[i] >= max)) {
            return -EINVAL;
        }
        const bool wholeBits = (max & (max + 1)) == 0;
        if (control.type != kEnum && wholeBits) {
            values[i] &= max;
        } else if (control.type != kEnum && (values[i] < 0 || values[i] > max)) {
            return -EINVAL;
        }
    }
    if (control.count == 1) {
        values[1] = current[1];
    }
    if (values == current) {
        return 0;
    }
    return WriteLine(card->fd, static_cast<unsigned>(key) + 1, control.name, values) ? 1 : -EIO;
}

int WriteInteger(snd_ctl_ext_t* ext, snd_ctl_ext_key_t key, long* value) {
    const bool stereo = kControls[key].count > 1;
    return Store(static_cast<TestCard*>(ext->private_data), key, {value[0], stereo ? value[1] : 0});
}

int WriteEnumerated(snd_ctl_ext_t* ext, snd_ctl_ext_key_t key, unsigned* items) {
    const bool stereo = kControls[key].count > 1;
    return Store(static_cast<TestCard*>(ext->private_data), key,
                 {static_cast<long>(items[0]), stereo ? static_cast<long>(items[1]) : 0});
}

// Remembers the values now in the file, so that only later changes are reported.
void Snapshot(TestCard* card) {
    card->seen.assign(kControlCount, {});
    for (unsigned i = 0; i < kControlCount; ++i) {
        ReadLine(card, i + 1, card->seen[i]);
    }
}

void SubscribeEvents(snd_ctl_ext_t* ext, int subscribe) {
    auto* card = static_cast<TestCard*>(ext->private_data);
    card->pending.clear();
    if (subscribe != 0) {
        Snapshot(card);
    }
}

int ReadEvent(snd_ctl_ext_t* ext, snd_ctl_elem_id_t* id, unsigned* mask) {
    auto* card = static_cast<TestCard*>(ext->private_data);
    // As the kernel's control device of a card that has gone away: every read fails, and the descriptor,
    // never drained, polls readable for ever.
    const int presence = Presence(card);
    if (presence < 0) {
        return presence;
    }
    // Drain the watch, then compare the file with what was last reported.
    alignas(inotify_event) char buffer[4096];
    bool touched = false;
    while (read(card->watch, buffer, sizeof buffer) > 0) {
        touched = true;
    }
    if (touched && ext->subscribed) {
        for (unsigned i = 0; i < kControlCount; ++i) {
            std::array<long, 2> now{};
            if (ReadLine(card, i + 1, now) && now != card->seen[i]) {
                card->seen[i] = now;
                card->pending.push_back(i);
            }
        }
    }
    if (card->pending.empty()) {
        return -EAGAIN;
    }
    const unsigned control = card->pending.front();
    card->pending.pop_front();
    ElemList(ext, control, id);
    snd_ctl_elem_id_set_numid(id, control + 1);
    *mask = SND_CTL_EVENT_MASK_VALUE;
    return 1;
}

const snd_ctl_ext_callback_t kCallbacks = [] {
    snd_ctl_ext_callback_t callbacks{};
    callbacks.close = Close;
    callbacks.elem_count = ElemCount;
    callbacks.elem_list = ElemList;
    callbacks.find_elem = FindElem;
    callbacks.get_attribute = GetAttribute;
    callbacks.get_integer_info = GetIntegerInfo;
    callbacks.get_enumerated_info = GetEnumeratedInfo;
    callbacks.get_enumerated_name = GetEnumeratedName;
    callbacks.read_integer = ReadInteger;
    callbacks.read_enumerated = ReadEnumerated;
    callbacks.write_integer = WriteInteger;
    callbacks.write_enumerated = WriteEnumerated;
    callbacks.subscribe_events = SubscribeEvents;
    callbacks.read_event = ReadEvent;
    return callbacks;
}();

// Opens the value file, writing a present card with every control at 0 when it does not exist yet.
int OpenValues(const char* path) {
    int fd = open(path, O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd >= 0) {
        bool written = WriteLine(fd, 0, "card present", {1, 0});
        for (unsigned i = 0; i < kControlCount; ++i) {
            written = written && WriteLine(fd, i + 1, kControls[i].name, {0, 0});
        }
        if (!written) {
            close(fd);
            return -EIO;
        }
        return fd;
    }
    fd = open(path, O_RDWR | O_CLOEXEC);
    return fd >= 0 ? fd : -errno;
}

} // namespace

extern "C" {

SND_CTL_PLUGIN_DEFINE_FUNC(orvalo_test) {
    (void)root;
    const char* path = nullptr;
    long masterMax = 31;
    snd_config_iterator_t i, next;
    snd_config_for_each(i, next, conf) {
        snd_config_t* entry = snd_config_iterator_entry(i);
        const char* key = nullptr;
        if (snd_config_get_id(entry, &key) < 0 || std::strcmp(key, "comment") == 0 ||
            std::strcmp(key, "type") == 0) {
            continue;
        }
        if (std::strcmp(key, "file") == 0 && snd_config_get_string(entry, &path) >= 0) {
            continue;
        }
        if (std::strcmp(key, "master_max") == 0 && snd_config_get_integer(entry, &masterMax) >= 0) {
            continue;
        }
        SNDERR("Unknown field %s", key);
        return -EINVAL;
    }
    if (path == nullptr) {
        SNDERR("No file given");
        return -EINVAL;
    }
    auto* card = new TestCard;
    card->masterMax = masterMax;
    card->fd = OpenValues(path);
    card->watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (card->fd < 0 || card->watch < 0 || inotify_add_watch(card->watch, path, IN_MODIFY) < 0) {
        const int error = card->fd < 0 ? card->fd : -errno;
        if (card->fd >= 0) {
            close(card->fd);
        }
        if (card->watch >= 0) {
            close(card->watch);
        }
        delete card;
        return error;
    }
    snd_ctl_ext_t& ext = card->ext;
    ext.version = SND_CTL_EXT_VERSION;
    ext.card_idx = 0;
    std::snprintf(ext.id, sizeof ext.id, "Live");
    std::snprintf(ext.driver, sizeof ext.driver, "EMU10K1");
    std::snprintf(ext.name, sizeof ext.name, "SB Live! Value [CT4832]");
    std::snprintf(ext.longname, sizeof ext.longname, "SB Live! Value [CT4832] (rev.7) at 0xe000, irq 17");
    std::snprintf(ext.mixername, sizeof ext.mixername, "SigmaTel STAC9721,23");
    ext.poll_fd = card->watch;
    ext.callback = &kCallbacks;
    ext.private_data = card;
    const int created = snd_ctl_ext_create(&ext, name, mode);
    if (created < 0) {
        close(card->fd);
        close(card->watch);
        delete card;
        return created;
    }
    *handlep = ext.handle;
    return 0;
}

SND_CTL_PLUGIN_SYMBOL(orvalo_test)

} // extern "C"
