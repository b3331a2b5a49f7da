#pragma once

#include "midi/Port.h"
#include "midi/SurfacePorts.h"

#include <string>
#include <variant>
#include <vector>

class FakeSurfacePorts;

// A surface's port as a test drives it: what arrives is queued and wakes the desk through a descriptor of
// its own, as the sequencer's does; what the desk sends is kept.
class FakeSurfacePort final : public midi::Port {
public:
    explicit FakeSurfacePort(FakeSurfacePorts& owner);
    ~FakeSurfacePort() override;
    FakeSurfacePort(const FakeSurfacePort&) = delete;
    FakeSurfacePort& operator=(const FakeSurfacePort&) = delete;

    std::vector<pollfd> PollDescriptors() const override;
    void ConnectTo(const std::string& name) override { connectName = name; }
    void Read(const std::function<void(const midi::Message&)>& received,
              const std::function<void()>& connected) override;
    void Send(const midi::Message& message) override { sent.push_back(message); }

    // A message from the surface, and a surface that connects to the desk's output.
    void Arrive(const midi::Message& message);
    void Plug();

    std::string connectName;
    std::vector<midi::Message> sent;
    int reads = 0; // how often the desk woke to read

private:
    struct Connected {};
    void Wake();

    FakeSurfacePorts& owner_;
    int descriptor_;
    std::vector<std::variant<midi::Message, Connected>> waiting_;
};

// Opens nothing unless a test says the system has a sequencer; a machine without one is the default.
class FakeSurfacePorts final : public midi::SurfacePorts {
public:
    std::unique_ptr<midi::Port> Open() override;

    bool available = false;
    FakeSurfacePort* port = nullptr; // the port the desk holds open, null while there is none
};
