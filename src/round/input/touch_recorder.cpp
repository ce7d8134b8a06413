/*
 * Captures touches during a round and turns them into a JSON asset that can be loaded again. The
 * recorder's update advances a clock and a frame counter, and each reported touch is stamped with
 * both and appended to a list. Saving copies that list into a sequence, adds the main camera's
 * pose and lens, and writes it as text. Loading parses the text and passes it through the same
 * Read that the asset uses, so ToJson and Read must agree on field names.
 */
#include "round/input/touch_recorder.h"

#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>

#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/log/log.h"
#include "engine/math/json.h"
#include "engine/object/game_object.h"
#include "engine/render/view/camera.h"
#include "engine/time/time.h"
#include "round/input/input_manager.h"

namespace sy {

SY_REGISTER_DATA_ASSET(RecordedTouchSequence);

namespace {

constexpr int LAST_PHASE = static_cast<int>(TouchPhase::Canceled);

}  // namespace

void RecordedTouchSequence::Read(const engine::FieldReader& r) {
    // Reading replaces the records, so an asset that is read twice does not hold them twice.
    data.clear();
    for (const engine::FieldReader& record : r.Array("data")) {
        TouchData t;
        const int phase = record.Get<int>("phase");
        // The range is checked on the plain int, before the cast could produce a phase that the
        // enum does not name.
        if (phase < 0 || phase > LAST_PHASE) record.Fail("phase", "must be 0 to 4");
        t.phase = static_cast<TouchPhase>(phase);
        t.time = record.Get<float>("time");
        t.position = record.Get<engine::Vector3>("position");
        t.fingerId = record.Get<int>("fingerId");
        // Recordings without this field get 0, which playback takes as "go by time".
        t.frame = record.Get<int>("frame", 0);
        data.push_back(t);
    }
    r.Read("cameraFOV", cameraFOV);
    r.Read("cameraPosition", cameraPosition);
    r.Read("cameraRotation", cameraRotation);
    r.Read("cameraNearClip", cameraNearClip);
    r.Read("cameraFarClip", cameraFarClip);
}

std::string RecordedTouchSequence::ToJson() const {
    nlohmann::json records = nlohmann::json::array();
    for (const TouchData& t : data) {
        records.push_back({{"phase", static_cast<int>(t.phase)},
                           {"time", t.time},
                           {"position", t.position},
                           {"fingerId", t.fingerId},
                           {"frame", t.frame}});
    }
    const nlohmann::json j = {{"type", "RecordedTouchSequence"},  {"data", records},
                              {"cameraFOV", cameraFOV},           {"cameraPosition", cameraPosition},
                              {"cameraRotation", cameraRotation}, {"cameraNearClip", cameraNearClip},
                              {"cameraFarClip", cameraFarClip}};
    return j.dump(1);
}

bool RecordedTouchSequence::Save(const std::filesystem::path& file) const {
    std::error_code ec;
    // A bare file name has no folder to make. The error code keeps a failure here from throwing;
    // it then shows up when the stream cannot open the file.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << ToJson();
    // Closing flushes the buffer, so the test below also catches a write that fails only at that
    // point, such as on a full disk.
    out.close();
    if (!out) {
        engine::Log::Error("Could not write the touch recording {0}", file.string());
        return false;
    }
    return true;
}

std::shared_ptr<RecordedTouchSequence> RecordedTouchSequence::LoadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        engine::Log::Error("Touch recording {0} is missing", file.string());
        return nullptr;
    }
    try {
        // The extra parentheses around the first iterator keep this from being parsed as a
        // function declaration.
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const nlohmann::json j = engine::ParseJsonText(text, file.string());
        auto sequence = std::make_shared<RecordedTouchSequence>();
        sequence->Read(engine::FieldReader(j, file.string()));
        return sequence;
    } catch (const std::exception& e) {
        engine::Log::Error("Touch recording {0} is unreadable: {1}", file.string(), e.what());
        return nullptr;
    }
}

void TouchRecorder::OnEnable() {
    InputManager* manager = InputManager::instance();
    if (manager == nullptr) manager = GetComponent<InputManager>();
    if (manager != nullptr) manager->SetTouchRecorder(this);
    // Enabling again discards the previous touches, so a recording has to be saved before that.
    touchDataRecord.clear();
    time = 0.0f;
    frame = 0;
    engine::Log::Info("Starting Time:{0}", engine::Time::realtimeSinceStartup());
}

void TouchRecorder::Update() {
    time += engine::Time::deltaTime();
    ++frame;
}

engine::Vector3 TouchRecorder::GetPosition(const engine::Vector3& screen) {
    const engine::Camera* camera = engine::Camera::main();
    return camera ? camera->ScreenToViewportPoint(screen) : screen;
}

void TouchRecorder::RecordTouchData(TouchPhase phase, int fingerId, const engine::Vector3& inputPosition) {
    engine::Vector3 viewport = GetPosition(inputPosition);
    // Only the place on the screen is kept, not a depth. With a camera covering a 1000 x 500
    // screen, pixel (250, 250) is stored as (0.25, 0.5, 0), which fits other resolutions too.
    viewport.z = 0.0f;
    touchDataRecord.emplace_back(phase, time, viewport, fingerId, frame);
}

RecordedTouchSequence TouchRecorder::MakeSequence() const {
    RecordedTouchSequence sequence;
    sequence.data = touchDataRecord;
    // The camera is read at the time of this call, not when recording began. Without a main camera
    // the sequence keeps its default pose and lens.
    if (const engine::Camera* camera = engine::Camera::main()) {
        sequence.cameraFOV = camera->fieldOfView;
        sequence.cameraPosition = camera->transform().position();
        sequence.cameraRotation = camera->transform().rotation();
        sequence.cameraNearClip = camera->nearClipPlane;
        sequence.cameraFarClip = camera->farClipPlane;
    }
    return sequence;
}

bool TouchRecorder::SaveRecordedData(const std::filesystem::path& file) const {
    // With the default folder, "run.json" becomes "Assets/run.json".
    const std::filesystem::path target =
        file.is_absolute() ? file : std::filesystem::path(saveDirectory) / file;
    return MakeSequence().Save(target);
}

}  // namespace sy
