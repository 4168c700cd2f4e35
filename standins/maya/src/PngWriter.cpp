// Writes RGBA read-backs of the offscreen context as PNG pictures (libpng).
#include "MayaOffscreenGL.h"

#include <png.h>

#include <cstdio>
#include <memory>

namespace mayatest {

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const
    {
        if (file) std::fclose(file);
    }
};

bool setError(std::string* error, const std::string& text)
{
    if (error) *error = text;
    return false;
}

}  // namespace

bool writePNG(const std::string& path, const std::vector<std::uint8_t>& rgba, int width, int height,
              std::string* error)
{
    if (width <= 0 || height <= 0)
        return setError(error, "picture size must be positive: " + path);
    if (rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)
        return setError(error, "pixel data does not match the picture size: " + path);

    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    if (!file) return setError(error, "cannot open for writing: " + path);

    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return setError(error, "libpng could not start: " + path);
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return setError(error, "libpng could not start: " + path);
    }
    // libpng reports its errors by jumping back here; nothing below owns
    // memory that the jump would leak.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return setError(error, "libpng failed while writing: " + path);
    }
    png_init_io(png, file.get());
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // OpenGL's rows run bottom-up; a picture's top-down.
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    for (int row = height - 1; row >= 0; --row)
        png_write_row(png, const_cast<png_bytep>(rgba.data() + static_cast<std::size_t>(row) * stride));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    if (std::fflush(file.get()) != 0) return setError(error, "cannot write: " + path);
    return true;
}

}  // namespace mayatest
