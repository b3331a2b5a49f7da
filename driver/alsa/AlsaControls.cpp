#include "driver/alsa/AlsaControls.h"

#include "platform/AlsaMessages.h"

#include <alsa/asoundlib.h>
#include <cerrno>
#include <poll.h>

namespace driver {

int ReadCardInfo(snd_ctl_t* handle, const std::string& device, AlsaCardInfo& info) {
    snd_ctl_card_info_t* described = nullptr;
    snd_ctl_card_info_alloca(&described);
    const int result = snd_ctl_card_info(handle, described);
    if (result < 0) {
        return result;
    }
    info = {.device = device,
            .name = snd_ctl_card_info_get_name(described),
            .mixerName = snd_ctl_card_info_get_mixername(described),
            .driver = snd_ctl_card_info_get_driver(described),
            .components = snd_ctl_card_info_get_components(described),
            .id = snd_ctl_card_info_get_id(described)};
    return 0;
}

std::unique_ptr<AlsaControls> AlsaControls::Open(const std::string& device, std::string& error) {
    platform::KeepAlsaMessages();
    platform::TakeAlsaMessage();
    std::unique_ptr<AlsaControls> controls(new AlsaControls);
    const int opened = snd_ctl_open(&controls->handle_, device.c_str(), 0);
    if (opened < 0) {
        controls->handle_ = nullptr;
        // alsa-lib's own word, when it had one, says more than the error number.
        const std::string reason = platform::TakeAlsaMessage();
        error = device + ": " + snd_strerror(opened) + (reason.empty() ? "" : " (" + reason + ")");
        return nullptr;
    }
    const int described = ReadCardInfo(controls->handle_, device, controls->info_);
    if (described < 0) {
        error = device + ": " + snd_strerror(described);
        return nullptr;
    }
    if (!controls->List(error)) {
        return nullptr;
    }
    return controls;
}

AlsaControls::~AlsaControls() {
    for (Element& element : elements_) {
        snd_ctl_elem_value_free(element.value);
        snd_ctl_elem_id_free(element.id);
    }
    if (handle_ != nullptr) {
        snd_ctl_close(handle_);
    }
}

bool AlsaControls::List(std::string& error) {
    snd_ctl_elem_list_t* list = nullptr;
    snd_ctl_elem_list_alloca(&list);
    int result = snd_ctl_elem_list(handle_, list);
    if (result >= 0) {
        result = snd_ctl_elem_list_alloc_space(list, snd_ctl_elem_list_get_count(list));
    }
    if (result >= 0) {
        result = snd_ctl_elem_list(handle_, list);
    }
    if (result < 0) {
        snd_ctl_elem_list_free_space(list);
        error = info_.device + ": " + snd_strerror(result);
        return false;
    }
    const unsigned used = snd_ctl_elem_list_get_used(list);
    for (unsigned i = 0; i < used; ++i) {
        if (snd_ctl_elem_list_get_interface(list, i) != SND_CTL_ELEM_IFACE_MIXER ||
            snd_ctl_elem_list_get_index(list, i) != 0) {
            continue;
        }
        Element element;
        element.name = snd_ctl_elem_list_get_name(list, i);
        if (snd_ctl_elem_id_malloc(&element.id) < 0 || snd_ctl_elem_value_malloc(&element.value) < 0) {
            snd_ctl_elem_id_free(element.id);
            continue;
        }
        snd_ctl_elem_list_get_id(list, i, element.id);
        snd_ctl_elem_value_set_id(element.value, element.id);
        elements_.push_back(std::move(element));
    }
    snd_ctl_elem_list_free_space(list);
    return true;
}

void AlsaControls::Check(int result) {
    if (result == -ENODEV || result == -EBADFD || result == -ENXIO) {
        gone_ = true;
    }
}

std::optional<ControlInfo> AlsaControls::Find(std::string_view name) {
    for (std::size_t i = 0; i < elements_.size(); ++i) {
        if (elements_[i].name != name) {
            continue;
        }
        snd_ctl_elem_info_t* info = nullptr;
        snd_ctl_elem_info_alloca(&info);
        snd_ctl_elem_info_set_id(info, elements_[i].id);
        const int result = snd_ctl_elem_info(handle_, info);
        if (result < 0) {
            Check(result);
            return std::nullopt;
        }
        ControlInfo control;
        control.handle = static_cast<int>(i);
        control.count = snd_ctl_elem_info_get_count(info);
        switch (snd_ctl_elem_info_get_type(info)) {
        case SND_CTL_ELEM_TYPE_BOOLEAN:
            control.kind = ControlInfo::Kind::Boolean;
            control.min = 0;
            control.max = 1;
            break;
        case SND_CTL_ELEM_TYPE_INTEGER:
            control.kind = ControlInfo::Kind::Integer;
            control.min = snd_ctl_elem_info_get_min(info);
            control.max = snd_ctl_elem_info_get_max(info);
            break;
        case SND_CTL_ELEM_TYPE_ENUMERATED:
            control.kind = ControlInfo::Kind::Enumerated;
            control.items = snd_ctl_elem_info_get_items(info);
            control.min = 0;
            control.max = control.items == 0 ? 0 : static_cast<long>(control.items) - 1;
            break;
        default:
            return std::nullopt;
        }
        if (control.count == 0 || control.min > control.max) {
            return std::nullopt;
        }
        return control;
    }
    return std::nullopt;
}

bool AlsaControls::Read(const ControlInfo& control, ControlValues& values) {
    if (gone_) {
        return false;
    }
    snd_ctl_elem_value_t* value = elements_.at(static_cast<std::size_t>(control.handle)).value;
    const int result = snd_ctl_elem_read(handle_, value);
    if (result < 0) {
        Check(result);
        return false;
    }
    const unsigned used = control.count < 2 ? control.count : 2;
    for (unsigned i = 0; i < used; ++i) {
        switch (control.kind) {
        case ControlInfo::Kind::Boolean:
            values[i] = snd_ctl_elem_value_get_boolean(value, i);
            break;
        case ControlInfo::Kind::Integer:
            values[i] = snd_ctl_elem_value_get_integer(value, i);
            break;
        case ControlInfo::Kind::Enumerated:
            values[i] = snd_ctl_elem_value_get_enumerated(value, i);
            break;
        }
    }
    return true;
}

bool AlsaControls::Write(const ControlInfo& control, const ControlValues& values) {
    if (gone_) {
        return false;
    }
    snd_ctl_elem_value_t* value = elements_.at(static_cast<std::size_t>(control.handle)).value;
    // Values beyond the first two (a control with more channels) take the first one's value.
    for (unsigned i = 0; i < control.count; ++i) {
        const long v = values[i < 2 ? i : 0];
        switch (control.kind) {
        case ControlInfo::Kind::Boolean:
            snd_ctl_elem_value_set_boolean(value, i, v);
            break;
        case ControlInfo::Kind::Integer:
            snd_ctl_elem_value_set_integer(value, i, v);
            break;
        case ControlInfo::Kind::Enumerated:
            snd_ctl_elem_value_set_enumerated(value, i, static_cast<unsigned>(v));
            break;
        }
    }
    const int result = snd_ctl_elem_write(handle_, value);
    if (result < 0) {
        Check(result);
        return false;
    }
    return true;
}

int AlsaControls::ChangeDescriptor() {
    // The descriptor of a card that has gone away polls readable for ever, with nothing more to tell.
    if (gone_) {
        return -1;
    }
    if (subscribed_) {
        return changeDescriptor_;
    }
    subscribed_ = true;
    if (snd_ctl_poll_descriptors_count(handle_) != 1 || snd_ctl_nonblock(handle_, 1) < 0 ||
        snd_ctl_subscribe_events(handle_, 1) < 0) {
        return changeDescriptor_;
    }
    pollfd descriptor{};
    if (snd_ctl_poll_descriptors(handle_, &descriptor, 1) == 1) {
        changeDescriptor_ = descriptor.fd;
    }
    return changeDescriptor_;
}

AlsaControls::ChangedControls AlsaControls::TakeChanges() {
    // Without events (not subscribed, or refused) the card cannot tell what changed.
    ChangedControls changed;
    if (changeDescriptor_ < 0) {
        changed.every = true;
        return changed;
    }
    snd_ctl_event_t* event = nullptr;
    snd_ctl_event_alloca(&event);
    while (true) {
        const int result = snd_ctl_read(handle_, event);
        if (result <= 0) {
            Check(result);
            return changed;
        }
        if (snd_ctl_event_get_type(event) != SND_CTL_EVENT_ELEM) {
            continue;
        }
        if (snd_ctl_event_elem_get_mask(event) != SND_CTL_EVENT_MASK_VALUE) {
            changed.every = true;
            continue;
        }
        const unsigned numid = snd_ctl_event_elem_get_numid(event);
        for (std::size_t i = 0; i < elements_.size(); ++i) {
            if (snd_ctl_elem_id_get_numid(elements_[i].id) == numid) {
                changed.handles.push_back(static_cast<int>(i));
            }
        }
    }
}

} // namespace driver
