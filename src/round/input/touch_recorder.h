#pragma once
// Recording of a round's touches: TouchRecorder keeps every touch phase that the input manager processes,
// in viewport coordinates with the time (and frame) since recording began, and writes them as a
// RecordedTouchSequence file, together with the camera they were made with. A recording replayed on the
// same level with the same seed plays the same round.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/data_asset.h"
#include "engine/math/types.h"
#include "engine/object/component.h"
#include "round/input/game_touch.h"

namespace sy {

struct TouchData {
    TouchData() = default;
    TouchData(TouchPhase phase, float timestamp, const engine::Vector3& position, int fingerId, int frame = 0)
        : phase(phase), time(timestamp), position(position), fingerId(fingerId), frame(frame) {}

    TouchPhase phase = TouchPhase::Began;
    /// Seconds since recording began.
    float time = 0.0f;
    /// Viewport coordinates (0..1 across the screen), z 0; screen pixels once a playback hands it out.
    engine::Vector3 position{0.0f};
    int fingerId = 0;
    /// Frames since recording began.
    int frame = 0;

    bool operator==(const TouchData&) const = default;
};

class RecordedTouchSequence : public engine::DataAsset {
  public:
    std::vector<TouchData> data;
    float cameraFOV = 60.0f;
    engine::Vector3 cameraPosition{0.0f};
    engine::Quaternion cameraRotation = engine::IdentityQuaternion();
    float cameraNearClip = 0.3f;
    float cameraFarClip = 1000.0f;

    int Length() const { return static_cast<int>(data.size()); }
    TouchData& operator[](int i) { return data.at(static_cast<std::size_t>(i)); }
    const TouchData& operator[](int i) const { return data.at(static_cast<std::size_t>(i)); }

    /// Fields "data" (records of "phase" 0..4, "time", "position", "fingerId", "frame"), "cameraFOV",
    /// "cameraPosition", "cameraRotation", "cameraNearClip", "cameraFarClip".
    void Read(const engine::FieldReader& r) override;
    /// The asset as a JSON document that Read takes back.
    std::string ToJson() const;
    /// Writes ToJson to `file` (folders made as needed); false, logged, when it cannot.
    bool Save(const std::filesystem::path& file) const;
    /// Reads a file that Save wrote; null, logged, when it is missing or malformed.
    static std::shared_ptr<RecordedTouchSequence> LoadFile(const std::filesystem::path& file);
};

class TouchRecorder : public engine::Behaviour {
  public:
    std::vector<TouchData> touchDataRecord;
    float time = 0.0f;
    int frame = 0;
    std::string saveDirectory = "Assets/";

    /// Registers with the input manager and starts an empty recording.
    void OnEnable() override;
    void Update() override;

    /// Keeps one processed phase; `inputPosition` is in screen pixels.
    void RecordTouchData(TouchPhase phase, int fingerId, const engine::Vector3& inputPosition);
    float GetTime() const { return time; }
    /// A screen point as a viewport point of the main camera (unchanged without one).
    static engine::Vector3 GetPosition(const engine::Vector3& screen);
    /// The recording with the main camera's pose and lens.
    RecordedTouchSequence MakeSequence() const;
    /// Writes the recording to `file`; a relative path is taken under `saveDirectory`.
    bool SaveRecordedData(const std::filesystem::path& file) const;
};

}  // namespace sy
