#include "bench/plain_gl.h"

#include <GLES3/gl3.h>

#include "host/graphics/gl_program.h"

namespace Bench {
namespace {

constexpr const char* kVertexShader = R"(#version 300 es
layout(location = 0) in vec4 corner;
out vec2 at;
void main() { gl_Position = vec4(corner.xy, 0.0, 1.0); at = corner.zw; })";

constexpr const char* kFragmentShader = R"(#version 300 es
precision highp float;
uniform sampler2D image;
in vec2 at;
out vec4 pixel;
void main() { pixel = texture(image, at); })";

constexpr std::array kCornersOfTwoTriangles{0, 1, 2, 0, 2, 3};

GLuint Upload(const Engine::Bitmap& bitmap) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.size.x, bitmap.size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.pixels.data());
    return name;
}

GLuint Bound(GLenum binding) {
    GLint name = 0;
    glGetIntegerv(binding, &name);
    return name;
}

}  // namespace

PlainGl::PlainGl(const Engine::Bitmap& background, const Engine::Bitmap& sprite)
    : program(Host::LinkProgram(kVertexShader, kFragmentShader)), textures{Upload(background), Upload(sprite)} {
    glGenVertexArrays(1, &layout);
    glGenBuffers(1, &buffer);
}

void PlainGl::Draw(const std::vector<Engine::Quad>& quads) const {
    const Engine::Quad uv = Engine::Rect{{0, 1}, {1, -1}}.Corners();
    std::vector<Engine::Vec2> vertices;
    for (const Engine::Quad& quad : quads) {
        for (const int corner : kCornersOfTwoTriangles) vertices.insert(vertices.end(), {quad[corner], uv[corner]});
    }

    const GLuint renderersProgram = Bound(GL_CURRENT_PROGRAM);
    const GLuint renderersBuffer = Bound(GL_ARRAY_BUFFER_BINDING);
    glUseProgram(program);
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, vertices.size() * sizeof vertices[0], vertices.data(), GL_STREAM_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, nullptr);

    constexpr GLsizei kPerQuad = kCornersOfTwoTriangles.size();
    glClear(GL_COLOR_BUFFER_BIT);
    glBindTexture(GL_TEXTURE_2D, textures[0]);
    glDrawArrays(GL_TRIANGLES, 0, kPerQuad);
    glBindTexture(GL_TEXTURE_2D, textures[1]);
    glDrawArrays(GL_TRIANGLES, kPerQuad, kPerQuad * static_cast<GLsizei>(quads.size() - 1));

    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, renderersBuffer);
    glUseProgram(renderersProgram);
}

}  // namespace Bench
