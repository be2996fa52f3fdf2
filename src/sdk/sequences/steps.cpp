/*
 * Turns a coroutine into a step source: the promise hands its caller a shared handle, and each
 * step resumes the suspended body up to its next yield.
 */
#include "sdk/sequences/steps.h"

#include <utility>

namespace Vantor {
namespace {

class CoroutineSource final : public IStepSource {
public:
    using Frame = std::coroutine_handle<Steps::promise_type>;

    explicit CoroutineSource(Frame frame) : frame(frame) {}
    // The final suspend keeps a finished frame alive, so it is freed here.
    ~CoroutineSource() override { frame.destroy(); }
    CoroutineSource(const CoroutineSource&) = delete;
    CoroutineSource& operator=(const CoroutineSource&) = delete;

    bool MoveNext() override {
        if (!frame.done()) frame.resume();
        // Taking the failure out throws it once; the next step finds the frame done and returns
        // false.
        if (const auto failure = std::exchange(frame.promise().failure, nullptr)) std::rethrow_exception(failure);
        return !frame.done();
    }
    const std::any& Current() const override { return frame.promise().current; }

private:
    Frame frame;
};

}  // namespace

Steps Steps::promise_type::get_return_object() {
    return std::make_shared<CoroutineSource>(CoroutineSource::Frame::from_promise(*this));
}

}  // namespace Vantor
