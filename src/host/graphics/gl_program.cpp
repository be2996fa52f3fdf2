/*
 * Builds an OpenGL program from the source of its two shaders, attaching each before the link and
 * reading only the link's result.
 */
#include "host/graphics/gl_program.h"

#include <array>
#include <stdexcept>
#include <string>

#include <GLES3/gl3.h>

namespace Host {
namespace {

void AttachShader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Only marks the shader: OpenGL keeps it as long as the program has it attached.
    glDeleteShader(shader);
}

}  // namespace

unsigned LinkProgram(const char* vertexSource, const char* fragmentSource) {
    const GLuint program = glCreateProgram();
    AttachShader(program, GL_VERTEX_SHADER, vertexSource);
    AttachShader(program, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    // A shader that failed to compile cannot link, so this one check catches both failures.
    if (!linked) {
        std::array<char, 512> message{};
        glGetProgramInfoLog(program, message.size(), nullptr, message.data());
        throw std::runtime_error(std::string("The graphics driver refused a shader: ") + message.data());
    }
    return program;
}

}  // namespace Host
