#pragma once
// Base of every outside service. Services answer asynchronously: a call returns at once and its
// completion or notification runs later, on the main thread, while the Services hub steps the
// service in its frame step. Only the fakes answer when a test tells them to.

namespace sdk {

class Service {
public:
    virtual ~Service() = default;
    // Steps the service by `seconds` of real (unscaled) time; the Services hub calls it once a
    // frame, game code never does.
    virtual void Tick(double seconds) { (void)seconds; }
};

}  // namespace sdk
