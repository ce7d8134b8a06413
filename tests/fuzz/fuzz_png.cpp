// Image files (PNG, JPEG) as the game decodes pictures it is given.
#include "engine/render/assets/image_decoder.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietGame();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<engine::Image> image =
        engine::ImageDecoder::Decode(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!image) return 0;
    if (image->width <= 0 || image->height <= 0) fuzz::Fail("a decoded image without pixels");
    (void)image->GetPixel(image->width - 1, image->height - 1);
    return 0;
}
