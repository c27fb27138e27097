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
    // didn't (an open stuck on the FIFO), the FIFO is opened from both ends and kept so until
    // this object goes (on Linux that open never blocks): the stuck open returns, and so does
    // every later open of the FIFO, the game's own threads' too.
    bool volta(const std::function<void()>& chamada) {
        auto fim = std::async(std::launch::async, chamada);
        if (fim.wait_for(std::chrono::minutes(1)) == std::future_status::ready) return true;
        if (pontas_ < 0) pontas_ = ::open(fifo_.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC);
        fim.wait();
        return false;
    }

private:
    std::filesystem::path fifo_;
    int pontas_ = -1;
};
