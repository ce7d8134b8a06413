#pragma once
// Textures: the base that materials refer to, images uploaded as 2D textures, and render targets.
#include <cstdint>
#include <string>

#include "engine/render/assets/image.h"
#include "engine/render/device/gpu_resource.h"

namespace engine {

enum class TextureWrapMode { Repeat, Clamp };
enum class FilterMode { Point, Bilinear };

class Texture {
  public:
    virtual ~Texture() = default;

    std::string name;
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;
    FilterMode filterMode = FilterMode::Bilinear;

    virtual int width() const = 0;
    virtual int height() const = 0;

    GpuSlot& gpu() const { return gpu_; }

  private:
    mutable GpuSlot gpu_;
};

/// A texture made from an image; Apply() after changing pixels uploads them again.
class Texture2D final : public Texture {
  public:
    Texture2D() = default;
    explicit Texture2D(Image image) : image_(std::move(image)) {}
    Texture2D(int w, int h, Color32 fill = {255, 255, 255, 255}) : image_(w, h, fill) {}

    int width() const override { return image_.width; }
    int height() const override { return image_.height; }
    const Image& image() const { return image_; }
    void SetImage(Image image) {
        image_ = std::move(image);
        Apply();
    }
    Color32 GetPixel(int x, int y) const { return image_.GetPixel(x, y); }
    void SetPixel(int x, int y, Color32 c) { image_.SetPixel(x, y, c); }
    void Apply() { ++version_; }
    std::uint64_t version() const { return version_; }

  private:
    Image image_;
    std::uint64_t version_ = 1;
};

/// A target that cameras can draw into instead of the frame, and that materials can show.
class RenderTexture final : public Texture {
  public:
    RenderTexture(int w, int h) : width_(w > 0 ? w : 1), height_(h > 0 ? h : 1) {}

    int width() const override { return width_; }
    int height() const override { return height_; }

  private:
    int width_;
    int height_;
};

}  // namespace engine
