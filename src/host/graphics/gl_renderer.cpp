#include "host/graphics/gl_renderer.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <stdexcept>
#include <utility>
#include <vector>

#include <GLES3/gl3.h>
#include <fmt/core.h>
#include <glm/mat2x2.hpp>
#include <glm/matrix.hpp>

#include "host/graphics/batcher.h"
#include "host/graphics/gl_program.h"

namespace Host {
namespace {

using Engine::Bitmap;
using Engine::Vec2i;
using Engine::Vertex;

constexpr const char* kVertexShader = R"(#version 300 es
uniform vec2 pictureSize;
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in float grey;
out vec2 at;
out vec4 tint;
out float drain;
void main() {
    gl_Position = vec4(position / pictureSize * 2.0 - 1.0, 0.0, 1.0);
    at = uv;
    tint = color;
    drain = grey;
})";

// One bilinear sample is smooth down to half size, so the bias keeps each mipmap in use until just beyond that:
// nothing is ever drawn from a level smaller than it appears, and it costs half of what blending two levels does.
constexpr const char* kFragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D image;
in vec2 at;
in vec4 tint;
in float drain;
out vec4 pixel;
void main() {
    vec4 texel = texture(image, at, -0.55);
    float lightness = dot(texel.rgb, vec3(0.299, 0.587, 0.114));
    pixel = vec4(mix(texel.rgb, vec3(lightness), drain), texel.a) * tint;
})";

void BindNewBuffer(GLenum target) {
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(target, buffer);
}

template <class T>
void FillBuffer(GLenum target, const std::vector<T>& items) {
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), GL_STREAM_DRAW);
}

void DescribeAttribute(GLuint location, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
}

void CheckSize(Vec2i size, GLenum limit) {
    GLint largest = 0;
    glGetIntegerv(limit, &largest);
    if (size.x < 1 || size.y < 1 || size.x > largest || size.y > largest) {
        throw std::runtime_error(fmt::format("Cannot draw a picture of {} x {} pixels", size.x, size.y));
    }
}

/// Of pixels whose four channels are alike, one channel.
std::vector<std::uint8_t> OneChannel(const Bitmap& bitmap) {
    std::vector<std::uint8_t> alpha(bitmap.pixels.size() / 4);
    for (std::size_t i = 0; i < alpha.size(); ++i) alpha[i] = bitmap.pixels[4 * i + 3];
    return alpha;
}

GLuint Upload(const Bitmap& bitmap, Engine::TextureUse use) {
    CheckSize(bitmap.size, GL_MAX_TEXTURE_SIZE);
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    const bool mipmaps = use == Engine::TextureUse::Zoomed;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (use == Engine::TextureUse::Coverage) {
        // A quarter of the memory, and every channel reads the one.
        for (const GLenum channel :
             {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        }
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, bitmap.size.x, bitmap.size.y, 0, GL_RED, GL_UNSIGNED_BYTE,
                     OneChannel(bitmap).data());
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.size.x, bitmap.size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     bitmap.pixels.data());
    }
    // Until its mipmaps are made, the full size alone is drawn from.
    if (mipmaps) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    return name;
}

void MakeMipmaps(GLuint texture) {
    constexpr GLint kAllLevels = 1000;
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kAllLevels);
    glGenerateMipmap(GL_TEXTURE_2D);
}

/// Texels to a pixel that the shape takes of its texture along the screen's steeper axis, as OpenGL chooses a mipmap.
float Shrinking(const Engine::DrawList& list, const Engine::Shape& shape, Vec2i textureSize) {
    if (shape.vertexCount < 3) return 0;
    const Vertex* const corner = &list.vertices[shape.firstVertex];
    const glm::mat2 onScreen(corner[1].position - corner[0].position, corner[2].position - corner[0].position);
    const glm::mat2 onTexture((corner[1].uv - corner[0].uv) * Engine::Vec2(textureSize),
                              (corner[2].uv - corner[0].uv) * Engine::Vec2(textureSize));
    // Such a polygon is not worth the doubt.
    if (glm::determinant(onScreen) == 0) return std::numeric_limits<float>::infinity();
    const glm::mat2 perPixel = onTexture * glm::inverse(onScreen);
    return std::max(glm::length(perPixel[0]), glm::length(perPixel[1]));
}

}  // namespace

/// Takes the drawing in place of the window from when it is made or bound until the window is bound again.
class GlRenderer::Target {
public:
    explicit Target(Vec2i size) : size(size) {
        CheckSize(size, GL_MAX_RENDERBUFFER_SIZE);
        glGenRenderbuffers(1, &pixels);
        glBindRenderbuffer(GL_RENDERBUFFER, pixels);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
        glGenFramebuffers(1, &target);
        glBindFramebuffer(GL_FRAMEBUFFER, target);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, pixels);
    }
    ~Target() {
        glDeleteFramebuffers(1, &target);
        glDeleteRenderbuffers(1, &pixels);
    }
    Target(const Target&) = delete;
    Target& operator=(const Target&) = delete;

    Vec2i Size() const { return size; }
    void Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, target); }

    /// Copies the picture into the window, and binds that.
    void Show() const {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, target);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }

    Bitmap Read() const {
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            throw std::runtime_error("The graphics driver has no room for an off-screen picture");
        }
        return ReadFramebuffer(size);
    }

private:
    Vec2i size;
    GLuint pixels = 0;
    GLuint target = 0;
};

GlRenderer::GlRenderer(std::shared_ptr<GlWindow> window, InPart inPart) : window(std::move(window)), inPart(inPart) {
    const GLuint program = LinkProgram(kVertexShader, kFragmentShader);
    glUseProgram(program);
    pictureSizeUniform = glGetUniformLocation(program, "pictureSize");

    BindNewBuffer(GL_ARRAY_BUFFER);
    BindNewBuffer(GL_ELEMENT_ARRAY_BUFFER);
    DescribeAttribute(0, 2, GL_FLOAT, offsetof(Vertex, position));
    DescribeAttribute(1, 2, GL_FLOAT, offsetof(Vertex, uv));
    DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    DescribeAttribute(3, 1, GL_FLOAT, offsetof(Vertex, grey));

    glDisable(GL_DITHER);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // The rows of a texture in one channel lie end to end, whatever their width.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const Bitmap white{{1, 1}, {255, 255, 255, 255}};
    textures[Engine::kNoTexture] = Upload(white, Engine::TextureUse::AtSize);
    opaque.emplace(Engine::kNoTexture, white);
}

GlRenderer::~GlRenderer() = default;

Engine::TextureId GlRenderer::CreateTexture(Bitmap bitmap, Engine::TextureUse use) {
    const GLuint name = Upload(bitmap, use);
    textures[++lastTexture] = name;
    opaque.emplace(lastTexture, bitmap);
    if (use == Engine::TextureUse::Coverage) oneChannel.insert(lastTexture);
    if (use == Engine::TextureUse::Zoomed && presentedFirst) {
        MakeMipmaps(name);
    } else if (use == Engine::TextureUse::Zoomed) {
        withoutMipmaps[lastTexture] = {.size = bitmap.size};
    }
    return lastTexture;
}

void GlRenderer::UpdateTexture(Engine::TextureId texture, Vec2i topLeft, const Bitmap& patch) {
    glBindTexture(GL_TEXTURE_2D, textures.at(texture));
    if (oneChannel.contains(texture)) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, topLeft.x, topLeft.y, patch.size.x, patch.size.y, GL_RED, GL_UNSIGNED_BYTE,
                        OneChannel(patch).data());
    } else {
        glTexSubImage2D(GL_TEXTURE_2D, 0, topLeft.x, topLeft.y, patch.size.x, patch.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                        patch.pixels.data());
    }
    opaque.at(texture).Update(topLeft, patch);
    texturesUpdated = true;
}

void GlRenderer::DestroyTexture(Engine::TextureId texture) {
    withoutMipmaps.erase(texture);
    opaque.erase(texture);
    oneChannel.erase(texture);
    if (const auto known = textures.extract(texture)) glDeleteTextures(1, &known.mapped());
}

void GlRenderer::MakeMipmapsFor(const Engine::DrawList& list) {
    if (withoutMipmaps.empty()) return;
    // The full size serves a shape until it shrinks to less than half, with the bias of the fragment shader.
    constexpr float kLargestShrinking = 2;
    for (const Engine::Shape& shape : list.shapes) {
        const auto waiting = withoutMipmaps.find(shape.texture);
        if (waiting != withoutMipmaps.end() && Shrinking(list, shape, waiting->second.size) > kLargestShrinking) {
            waiting->second.due = true;
        }
    }
    std::erase_if(withoutMipmaps, [this](const auto& waiting) {
        if (waiting.second.due) MakeMipmaps(textures.at(waiting.first));
        return waiting.second.due;
    });
}

void GlRenderer::Rest() {
    MakeMipmapsFor({});
}

void GlRenderer::Present(const Engine::DrawList& list, Vec2i windowSize, std::span<const Engine::Rect> changed) {
    MakeMipmapsFor(list);
    // The rest are made in a later frame, once this picture is out.
    for (auto& [texture, waiting] : withoutMipmaps) waiting.due = true;
    presentedFirst = true;
    // A shape that did not change may show other pixels of a texture that did.
    const bool whole = std::exchange(texturesUpdated, false) || changed.empty();
    if (inPart == InPart::AsTheWindowAllows && window->ShowsParts()) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        if (whole) {
            // The swap may lose the picture.
            keeper = Keeper::None;
            Draw(list, windowSize);
            return window->Swap();
        }
        const bool over = std::exchange(keeper, Keeper::Window) == Keeper::Window && keptSize == windowSize;
        keptSize = windowSize;
        if (!over) {
            Draw(list, windowSize);
            const Engine::Rect all{{0, 0}, Engine::Vec2(windowSize)};
            return window->ShowParts({&all, 1});
        }
        Draw(list, windowSize, changed);
        const Engine::Vec2 margin((windowSize - list.size) / 2);
        std::vector<Engine::Rect> parts(changed.begin(), changed.end());
        for (Engine::Rect& part : parts) part.min += margin;
        return window->ShowParts(parts);
    }

    // Every picture goes through the copy, so that none differs from the next in the least bit where both are alike.
    bool over = std::exchange(keeper, Keeper::Target) == Keeper::Target;
    if (kept && kept->Size() == windowSize) {
        kept->Bind();
    } else {
        kept = std::make_unique<Target>(windowSize);
        over = false;
    }
    Draw(list, windowSize, over && !whole ? changed : std::span<const Engine::Rect>());
    kept->Show();
    window->Swap();
}

Bitmap GlRenderer::CaptureWindow(const Engine::DrawList& list, Vec2i windowSize) {
    MakeMipmapsFor(list);
    const Target target(windowSize);
    Draw(list, windowSize);
    return target.Read();
}

void GlRenderer::Draw(const Engine::DrawList& list, Vec2i targetSize, std::span<const Engine::Rect> areas) {
    const Vec2i margin = (targetSize - list.size) / 2;
    glViewport(margin.x, margin.y, list.size.x, list.size.y);
    glUniform2f(pictureSizeUniform, static_cast<float>(list.size.x), static_cast<float>(list.size.y));
    FillBuffer(GL_ARRAY_BUFFER, list.vertices);
    // Each area is drawn of the shapes that show in it: those outside it would only be cut away, and those that an
    // opaque shape hides there would only be painted over.
    std::vector<std::vector<Batch>> batchesByArea;
    if (areas.empty()) batchesByArea.push_back(SortIntoBatches(list));
    for (const Engine::Rect& area : areas) batchesByArea.push_back(SortIntoBatches(list, area, &opaque));
    std::vector<std::uint32_t> indices;
    for (const std::vector<Batch>& batches : batchesByArea) {
        for (const Batch& batch : batches) indices.insert(indices.end(), batch.indices.begin(), batch.indices.end());
    }
    FillBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);

    const auto clear = [](const Engine::Color& ground) {
        glClearColor(ground.r * ground.a, ground.g * ground.a, ground.b * ground.a, ground.a);
        glClear(GL_COLOR_BUFFER_BIT);
    };
    std::size_t first = 0;
    const auto paint = [&](const std::vector<Batch>& batches) {
        clear(list.background);
        for (const Batch& batch : batches) {
            const std::size_t count = batch.indices.size();
            const auto texture = textures.find(batch.texture);
            if (texture != textures.end()) {
                glBindTexture(GL_TEXTURE_2D, texture->second);
                glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                               reinterpret_cast<void*>(first * sizeof(std::uint32_t)));
                ++drawCalls;
            }
            first += count;
        }
    };
    // The background is the picture's alone: beside it are the margins, which only a whole picture paints.
    const Engine::Rect whole{{0, 0}, Engine::Vec2(list.size)};
    if (areas.empty()) {
        clear(list.margins);
        areas = {&whole, 1};
    }
    glEnable(GL_SCISSOR_TEST);
    for (std::size_t i = 0; i < areas.size(); ++i) {
        const Vec2i corner = Vec2i(areas[i].min) + margin;
        glScissor(corner.x, corner.y, static_cast<GLsizei>(areas[i].size.x), static_cast<GLsizei>(areas[i].size.y));
        paint(batchesByArea[i]);
    }
    glDisable(GL_SCISSOR_TEST);
}

Bitmap ReadFramebuffer(Vec2i size) {
    const std::ptrdiff_t rowBytes = std::ptrdiff_t{4} * size.x;
    Bitmap bitmap{size, std::vector<std::uint8_t>(rowBytes * size.y)};
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    // OpenGL counts rows from the bottom.
    const auto row = [&](int y) { return bitmap.pixels.begin() + y * rowBytes; };
    for (int y = 0; y < size.y / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(size.y - 1 - y));
    return bitmap;
}

}  // namespace Host
