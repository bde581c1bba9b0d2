// MIDI playback from memory.
#pragma once

#include <string>

namespace ql {

class Sound {
public:
    virtual ~Sound() = default;
    virtual void playMidi(const std::string& midiFile) = 0;
    virtual void stopMusic() = 0;
};

}  // namespace ql
