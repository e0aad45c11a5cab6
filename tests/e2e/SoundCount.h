#pragma once
// Counts the click sounds the library plays: while a SoundCount lives, the library's import of
// PlaySoundA leads to a counter that plays nothing.
#include <string>
#include <vector>

namespace e2e {

class SoundCount {
public:
    SoundCount();
    ~SoundCount();
    SoundCount(const SoundCount&) = delete;
    SoundCount& operator=(const SoundCount&) = delete;

    // The files asked for since the count began, in order.
    std::vector<std::string> Played() const;

private:
    void* original_ = nullptr;
};

}
