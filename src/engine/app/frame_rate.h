#pragma once
// FrameRate: the frame rate the game asks for. A windowed run on real time waits out what is left of each
// frame's share of a second; 0 or less runs as fast as the display lets it. Runs on fixed steps ignore
// it (their frames are not real time).
namespace engine {

class FrameRate {
  public:
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
};

}  // namespace engine
