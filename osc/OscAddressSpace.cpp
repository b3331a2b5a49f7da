#include "osc/OscAddressSpace.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace osc {
namespace {

constexpr std::string_view kLabel = "label/";
constexpr std::string_view kDecibels = "/db";
constexpr std::string_view kSubscribe = "subscribe";
constexpr std::string_view kUnsubscribe = "unsubscribe";
constexpr std::string_view kRefresh = "refresh";
constexpr std::string_view kUnitsForm = "units";
constexpr std::string_view kPositionForm = "position";

Request Make(Request::Kind kind) {
    Request request;
    request.kind = kind;
    return request;
}

// The nearest value of the control's range, from a value in its units.
int NearestValue(const desk::Control& control, double units) {
    const double clamped = std::clamp(units, double(control.low), double(control.high));
    return control.low + int(std::lround((clamped - control.low) / control.step)) * control.step;
}

bool IsInteger(const Argument& argument) {
    return argument.type == 'i' || argument.type == 'h';
}

bool IsReal(const Argument& argument) {
    return (argument.type == 'f' || argument.type == 'd') && !std::isnan(argument.real);
}

std::optional<Request> ControlValue(const desk::Control& control, const Argument& argument) {
    Request request = Make(Request::Kind::SetControl);
    request.control = &control;
    if (IsInteger(argument)) {
        request.form = Form::Units;
        request.value = NearestValue(control, double(argument.integer));
    } else if (IsReal(argument)) {
        request.form = Form::Position;
        request.value = NearestValue(control, control.low + std::clamp(argument.real, 0.0, 1.0) *
                                                                (control.high - control.low));
    } else if ((argument.type == 'T' || argument.type == 'F') && control.units == desk::Units::Switch) {
        request.form = Form::Units;
        request.value = argument.type == 'T' ? 1 : 0;
    } else {
        return std::nullopt;
    }
    return request;
}

std::optional<Request> DecibelValue(const desk::Control& control, const Argument& argument) {
    if (!IsInteger(argument) && !IsReal(argument)) {
        return std::nullopt;
    }
    const double decibels = IsInteger(argument) ? double(argument.integer) : argument.real;
    const double bottom = desk::LevelDecibels(control.strip, 0);
    // -inf dB is the fader's bottom, as far down as it goes.
    const double steps = std::isinf(decibels) ? (decibels < 0 ? control.low : control.high)
                                              : (decibels - bottom) / desk::DecibelsPerStep;
    Request request = Make(Request::Kind::SetControl);
    request.control = &control;
    request.value = NearestValue(control, steps);
    request.form = Form::Decibels;
    return request;
}

std::optional<Request> ControlRequest(std::string_view key, const std::vector<Argument>& arguments) {
    const bool decibels = key.ends_with(kDecibels);
    if (decibels) {
        key.remove_suffix(kDecibels.size());
    }
    const desk::Control* control = desk::FindControl(QString::fromUtf8(key.data(), qsizetype(key.size())));
    if (control == nullptr || (decibels && control->role != desk::Role::Volume) || arguments.size() > 1) {
        return std::nullopt;
    }
    if (arguments.empty()) {
        Request request = Make(Request::Kind::AskControl);
        request.control = control;
        if (decibels) {
            request.form = Form::Decibels;
        }
        return request;
    }
    return decibels ? DecibelValue(*control, arguments.front()) : ControlValue(*control, arguments.front());
}

std::optional<Request> LabelRequest(std::string_view name, const std::vector<Argument>& arguments) {
    const auto row = std::find_if(desk::Strips.begin(), desk::Strips.end(),
                                  [name](const desk::StripRow& r) { return name == r.key; });
    if (row == desk::Strips.end() || arguments.size() > 1) {
        return std::nullopt;
    }
    if (arguments.empty()) {
        Request request = Make(Request::Kind::AskLabel);
        request.strip = row->strip;
        return request;
    }
    const Argument& text = arguments.front();
    if (text.type != 's' && text.type != 'S') {
        return std::nullopt;
    }
    const QString label = QString::fromUtf8(text.text.data(), qsizetype(text.text.size()));
    const bool printable = std::all_of(label.begin(), label.end(), [](QChar c) { return c.isPrint(); });
    if (label.size() > kMaxLabelLength || !printable) {
        return std::nullopt;
    }
    Request request = Make(Request::Kind::SetLabel);
    request.strip = row->strip;
    request.label = label;
    return request;
}

// A reply port and a form, each at most once, in either order.
std::optional<Request> SubscribeRequest(Request::Kind kind, const std::vector<Argument>& arguments) {
    Request request = Make(kind);
    for (const Argument& argument : arguments) {
        if (argument.type == 'i' && !request.replyPort && argument.integer > 0 && argument.integer <= 65535) {
            request.replyPort = std::uint16_t(argument.integer);
        } else if (argument.type == 's' && !request.form && argument.text == kUnitsForm) {
            request.form = Form::Units;
        } else if (argument.type == 's' && !request.form && argument.text == kPositionForm) {
            request.form = Form::Position;
        } else {
            return std::nullopt;
        }
    }
    return request;
}

} // namespace

std::optional<Request> ReadRequest(const Message& message) {
    std::string_view address = message.address;
    if (!address.starts_with(kPrefix)) {
        return std::nullopt;
    }
    address.remove_prefix(std::string_view(kPrefix).size());
    if (address == kSubscribe) {
        return SubscribeRequest(Request::Kind::Subscribe, message.arguments);
    }
    if (address == kRefresh) {
        return SubscribeRequest(Request::Kind::Refresh, message.arguments);
    }
    if (address == kUnsubscribe) {
        return message.arguments.empty() ? std::optional(Make(Request::Kind::Unsubscribe)) : std::nullopt;
    }
    if (address.starts_with(kLabel)) {
        return LabelRequest(address.substr(kLabel.size()), message.arguments);
    }
    return ControlRequest(address, message.arguments);
}

Message ControlMessage(const desk::Control& control, int value, Form form) {
    const std::string address = kPrefix + control.key.toStdString();
    if (form == Form::Decibels && control.role == desk::Role::Volume) {
        return {.address = address + std::string(kDecibels),
                .arguments = {Argument::Float(float(*control.Decibels(value)))}};
    }
    if (form == Form::Position) {
        return {
            .address = address,
            .arguments = {Argument::Float(float(value - control.low) / float(control.high - control.low))}};
    }
    return {.address = address, .arguments = {Argument::Int(value)}};
}

Message LabelMessage(desk::Strip strip, const QString& label) {
    return {.address = kPrefix + std::string(kLabel) + desk::RowOf(strip).key,
            .arguments = {Argument::String(label.toStdString())}};
}

} // namespace osc
