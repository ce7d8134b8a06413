/*
 * Keeps the list of enabled cameras and turns a camera's fields and transform into the
 * CameraParams used for drawing. Enabling adds to the list, disabling and destruction take away,
 * and main and allCameras filter it by active object at the time of the call.
 */
#include "engine/render/view/camera.h"

#include <algorithm>

#include "engine/app/screen.h"
#include "engine/assets/field_reader.h"
#include "engine/assets/type_registry.h"
#include "engine/math/insertion_sort.h"
#include "engine/math/json.h"
#include "engine/object/game_object.h"
#include "engine/object/transform.h"
#include "engine/render/assets/texture.h"

namespace engine {

SY_REGISTER_COMPONENT(Camera);

Event<Camera&> Camera::onPreRender;
Event<Camera&> Camera::onPostRender;

namespace {
// Enabled cameras in enable order; kept by OnEnable/OnDisable, so a frame needs no search.
std::vector<Camera*>& EnabledCameras() {
    // Built on first use, so it does not depend on the order in which static objects are set up.
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

void Camera::Read(const FieldReader& r) {
    r.Read("orthographic", orthographic);
    r.Read("fieldOfView", fieldOfView);
    r.Read("orthographicSize", orthographicSize);
    r.Read("nearClipPlane", nearClipPlane);
    r.Read("farClipPlane", farClipPlane);
    r.Read("depth", depth);
    r.Read("cullingMask", cullingMask);
    r.Read("backgroundColor", backgroundColor);
    r.Read("rect", rect);
    // Without the key, clearFlags keeps its present value; an unknown name is reported through
    // Fail.
    if (r.Has("clearFlags")) {
        const auto f = r.Get<std::string>("clearFlags");
        if (f == "SolidColor")
            clearFlags = CameraClearFlags::SolidColor;
        else if (f == "Depth")
            clearFlags = CameraClearFlags::Depth;
        else if (f == "Nothing")
            clearFlags = CameraClearFlags::Nothing;
        else
            r.Fail("clearFlags", "expected \"SolidColor\", \"Depth\" or \"Nothing\", got \"" + f + "\"");
    }
}

CameraParams Camera::Params() const {
    CameraParams p;
    const Transform& t = transform();
    p.position = t.position();
    p.rotation = t.rotation();
    p.orthographic = orthographic;
    p.fieldOfView = fieldOfView;
    p.orthographicSize = orthographicSize;
    p.nearClipPlane = nearClipPlane;
    p.farClipPlane = farClipPlane;
    p.aspectOverride = aspectOverride;
    p.rect = rect;
    p.cullingMask = cullingMask;
    p.clearFlags = clearFlags;
    p.backgroundColor = backgroundColor;
    p.depth = depth;
    p.targetTexture = targetTexture;
    // A window size of 0 is raised to 1, so that an aspect ratio taken from it does not divide by
    // zero.
    p.targetSize = targetTexture ? Vector2Int(targetTexture->width(), targetTexture->height())
                                 : Vector2Int(std::max(1, Screen::width()), std::max(1, Screen::height()));
    return p;
}

Camera::~Camera() {
    // Does nothing if OnDisable already removed it; otherwise the list would keep a dangling
    // pointer.
    std::erase(EnabledCameras(), this);
}

void Camera::OnEnable() {
    auto& cams = EnabledCameras();
    // A second entry would make the camera appear twice in allCameras.
    if (std::find(cams.begin(), cams.end(), this) == cams.end()) cams.push_back(this);
}

void Camera::OnDisable() {
    std::erase(EnabledCameras(), this);
}

Camera* Camera::main() {
    for (Camera* c : EnabledCameras()) {
        if (c->gameObject().CompareTag("MainCamera") && c->gameObject().activeInHierarchy()) return c;
    }
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    allCameras(out);
    return out;
}

void Camera::allCameras(std::vector<Camera*>& out) {
    out.clear();
    for (Camera* c : EnabledCameras()) {
        if (c->gameObject().activeInHierarchy() && !c->IsMarkedForDestroy()) out.push_back(c);
    }
    // Comparing with a strict less-than keeps ties in enable order: depths 1, 0, 1 come out as
    // second, first, third.
    InsertionSort(out, [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
}

}  // namespace engine
