/*
 * Flattens a draw list into one buffer of triangles and draws it with one call per run of shapes
 * that share a texture. The lists are built first, without touching OpenGL; then the renderer's
 * program and buffer are noted, replaced for the drawing and bound again.
 */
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

/// Neighbours in the list that share a texture.
struct Run {
    // `first` and `count` are in vertices, not bytes or triangles, as `glDrawArrays` takes them.
    Engine::TextureId texture;
    GLint first;
    GLsizei count = 0;
};

}  // namespace

PlainGl::PlainGl() : program(Host::LinkProgram(kVertexShader, kFragmentShader)) {
    glGenVertexArrays(1, &layout);
    glGenBuffers(1, &buffer);
}

void PlainGl::Draw(const Engine::DrawList& list, const std::function<unsigned(Engine::TextureId)>& nameOf) const {
    std::vector<std::array<Engine::Vec2, 2>> corners;
    std::vector<Run> runs;
    for (const Engine::Shape& shape : list.shapes) {
        // Compares with the last run only, which keeps the drawing order. Textures A, A, B, A make
        // three runs; joining all the As would change what covers what.
        if (runs.empty() || runs.back().texture != shape.texture) {
            runs.push_back({shape.texture, static_cast<GLint>(corners.size())});
        }
        // Cuts the shape into a fan around its first vertex: four vertices give 0 1 2 and 0 2 3.
        // Fewer than three give nothing.
        for (std::uint32_t last = 2; last < shape.vertexCount; ++last) {
            for (const std::uint32_t corner : {0U, last - 1, last}) {
                const Engine::Vertex& vertex = list.vertices[shape.firstVertex + corner];
                // Maps pixels to the range from -1 to 1: in a width of 400, 100 becomes -0.5.
                corners.push_back({vertex.position / Engine::Vec2(list.size) * 2.0F - 1.0F, vertex.uv});
                ++runs.back().count;
            }
        }
    }

    const GLuint renderersProgram = Bound(GL_CURRENT_PROGRAM);
    const GLuint renderersBuffer = Bound(GL_ARRAY_BUFFER_BINDING);
    glUseProgram(program);
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners.size() * sizeof corners[0]), corners.data(),
                 GL_STREAM_DRAW);
    glEnableVertexAttribArray(0);
    // Position and texture coordinate are read as one attribute of four floats, so `Vec2` has to
    // stay two packed floats.
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 0, nullptr);

    glClear(GL_COLOR_BUFFER_BIT);
    for (const Run& run : runs) {
        glBindTexture(GL_TEXTURE_2D, nameOf(run.texture));
        glDrawArrays(GL_TRIANGLES, run.first, run.count);
    }

    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, renderersBuffer);
    glUseProgram(renderersProgram);
}

unsigned PlainGl::Bound(unsigned binding) {
    GLint name = 0;
    glGetIntegerv(binding, &name);
    return name;
}

}  // namespace Bench
