#pragma once

#include "driver/alsa/ControlSet.h"

#include <memory>
#include <string>
#include <vector>

typedef struct _snd_ctl snd_ctl_t;
typedef struct _snd_ctl_elem_id snd_ctl_elem_id_t;
typedef struct _snd_ctl_elem_value snd_ctl_elem_value_t;

// A card's mixer controls through alsa-lib's control interface. The card's element list is read once, at
// open: a control is found by name among the MIXER elements of index 0 and from then on read and written
// through the full id the list gave (a kernel may rename a control after adding it, which can leave a
// lookup by name alone failing).
namespace driver {

// What the card says about itself.
struct AlsaCardInfo {
    std::string device;     // the name it was opened by, "hw:0"
    std::string name;       // "SB Live! Value [CT4832]"
    std::string mixerName;  // the codec, "SigmaTel STAC9721,23"
    std::string driver;     // "EMU10K1"
    std::string components; // "AC97a:83847609" for a card served by the kernel's AC97 layer
    std::string id;         // "Live": names the card whatever number it gets at the next boot
};

// What the card behind an open control handle says about itself, with the name it was opened by; alsa-lib's
// negative error number when it cannot tell, and 0 when it could.
int ReadCardInfo(snd_ctl_t* handle, const std::string& device, AlsaCardInfo& info);

class AlsaControls : public ControlSet {
public:
    // Opens the control device by its ALSA name; null, with alsa-lib's reason in `error`, when it cannot be
    // opened or listed.
    static std::unique_ptr<AlsaControls> Open(const std::string& device, std::string& error);
    ~AlsaControls() override;
    AlsaControls(const AlsaControls&) = delete;
    AlsaControls& operator=(const AlsaControls&) = delete;

    std::optional<ControlInfo> Find(std::string_view name) override;
    bool Read(const ControlInfo& control, ControlValues& values) override;
    bool Write(const ControlInfo& control, const ControlValues& values) override;
    bool Present() const override { return !gone_; }

    const AlsaCardInfo& Info() const { return info_; }

    // Change events: the control handle's poll descriptor, subscribed on first use; -1 when alsa-lib gives
    // the handle other than exactly one descriptor or refuses the subscription, and once the card has gone
    // away.
    int ChangeDescriptor();
    // Reads the pending events without blocking until none is left: the handles of the controls whose
    // value they name, or every control for an event that says more (a control added, removed or changed
    // in kind), and without events.
    struct ChangedControls {
        bool every = false;
        std::vector<int> handles;
    };
    ChangedControls TakeChanges();

private:
    struct Element {
        std::string name;
        snd_ctl_elem_id_t* id = nullptr;
        snd_ctl_elem_value_t* value = nullptr; // kept with its id, so no access allocates
    };

    AlsaControls() = default;
    bool List(std::string& error);
    // Notes a card that has gone away; every later access fails at once.
    void Check(int result);

    snd_ctl_t* handle_ = nullptr;
    AlsaCardInfo info_;
    std::vector<Element> elements_;
    bool gone_ = false;
    bool subscribed_ = false;
    int changeDescriptor_ = -1;
};

} // namespace driver
