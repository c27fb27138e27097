#pragma once
// A FIFO standing where one of the game's files should be, and the calls that must not
// block on it: a broken rule fails within the test's deadline instead of hanging the run.
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <future>
#include <utility>

class SemTravarNoFifo {
public:
    explicit SemTravarNoFifo(std::filesystem::path fifo) : fifo_(std::move(fifo)) {}
    ~SemTravarNoFifo() {
        if (pontas_ >= 0) ::close(pontas_);
    }
    SemTravarNoFifo(const SemTravarNoFifo&) = delete;
    SemTravarNoFifo& operator=(const SemTravarNoFifo&) = delete;

    // Runs `chamada` on a thread of its own; true when it returned within a minute. When it
    // didn't, it is freed, and false. A stuck open returns once the FIFO is opened from both
    // ends (on Linux that open never blocks); a read stuck on it returns, at the end of the
    // file, once those ends are closed and no writer is left. So they are opened and closed
    // in turn until the call is back, then kept open until this object goes: every later
    // open of the FIFO returns, the game's own threads' too.
    bool volta(const std::function<void()>& chamada) {
        auto fim = std::async(std::launch::async, chamada);
        if (fim.wait_for(std::chrono::minutes(1)) == std::future_status::ready) return true;
        do {
            if (pontas_ < 0) {
                pontas_ = ::open(fifo_.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
            } else {
                ::close(pontas_);
                pontas_ = -1;
            }
        } while (fim.wait_for(std::chrono::milliseconds(100)) != std::future_status::ready);
        if (pontas_ < 0) pontas_ = ::open(fifo_.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        return false;
    }

private:
    std::filesystem::path fifo_;
    int pontas_ = -1;
};
